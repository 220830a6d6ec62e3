#include "core/db/ErrorBD.h"

ErrorBD::ErrorBD(const QString& mensaje, const QString& estadoSql, int codigoNativo)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje), estadoSql_(estadoSql),
      codigoNativo_(codigoNativo)
{
}

bool ErrorBD::conexionPerdida() const
{
    // 08xxx: connection exceptions. 2006/2013: server gone away / lost during query.
    return estadoSql_.startsWith(QLatin1String("08")) || codigoNativo_ == 2006 || codigoNativo_ == 2013
        || codigoNativo_ == 2002 || codigoNativo_ == 2003;
}
