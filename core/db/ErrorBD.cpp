#include "core/db/ErrorBD.h"

ErrorBD::ErrorBD(const QString& mensaje, const QString& estadoSql, int codigoNativo)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje), estadoSql_(estadoSql),
      codigoNativo_(codigoNativo)
{
}

bool ErrorBD::conexionPerdida() const
{
    // 08xxx: excepciones de conexión. 2006/2013: el servidor se fue / se perdió durante la
    // consulta; 2002/2003: no se puede conectar; 2055: perdida en una llamada al sistema;
    // 5013/5014: lectura o escritura del conector en un socket que el servidor ya cerró
    // (tubería rota).
    return estadoSql_.startsWith(QLatin1String("08")) || codigoNativo_ == 2006 || codigoNativo_ == 2013
        || codigoNativo_ == 2002 || codigoNativo_ == 2003 || codigoNativo_ == 2055 || codigoNativo_ == 5013
        || codigoNativo_ == 5014;
}

ErrorBD ErrorBD::DelControlador(const QString& textoControlador, const QString& contexto, const QString& estadoSql,
                                int codigoNativo)
{
    ErrorBD e(textoControlador, estadoSql, codigoNativo);
    e.contexto_ = contexto;
    return e;
}

QString ErrorBD::mensajeUsuario() const
{
    if (conexionPerdida())
        return QStringLiteral("Se perdió la conexión con el servidor central de datos.");
    if (!contexto_.isEmpty())
        return contexto_;
    return mensaje_;
}
