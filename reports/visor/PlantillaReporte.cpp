#include "reports/visor/PlantillaReporte.h"

#include "core/Codigos.h"
#include "core/db/Resultado.h"
#include "reports/CrearBDLocal.h"
#include "reports/datos/ConsultasReporte.h"

#include <QFile>
#include <QRegularExpression>

#include <kainjow/mustache.hpp>

#include <vector>

namespace mus = kainjow::mustache;

PlantillaFaltante::PlantillaFaltante(const QString& ruta)
    : std::runtime_error(ruta.toStdString()), ruta_(ruta)
{
}

PlantillaReporte PlantillaDesdeTexto(const QString& texto)
{
    static const QRegularExpression cabecera(QStringLiteral(R"(^\s*\{\{!\s*tabla:\s*([A-Za-z_0-9]+)\s*\}\})"));
    const QRegularExpressionMatch m = cabecera.match(texto);
    if (!m.hasMatch())
        throw PlantillaInvalida("la plantilla no dice qué tabla de reporte lee");
    const QString tabla = m.captured(1);
    // Sólo las tablas de reportes: el nombre va dentro de una sentencia.
    if (!TablasReporteLocal().contains(tabla))
        throw PlantillaInvalida("la plantilla nombra una tabla que no es de reportes: " + tabla.toStdString());
    return {tabla, texto};
}

PlantillaReporte LeerPlantilla(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.exists())
        throw PlantillaFaltante(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw PlantillaInvalida(("no se pudo leer " + ruta + ": " + archivo.errorString()).toStdString());
    return PlantillaDesdeTexto(QString::fromUtf8(archivo.readAll()));
}

namespace {

bool esNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return true;
    default:
        return false;
    }
}

std::string texto(const QString& s) { return s.toStdString(); }

}  // namespace

QString RenderizarReporte(const PlantillaReporte& plantilla, const Resultado& filas, const QString& parametro1,
                          qint32 parametro2)
{
    const QStringList& columnas = filas.nombresColumnas();
    std::vector<double> sumas(static_cast<std::size_t>(columnas.size()), 0.0);
    std::vector<bool> numericas(static_cast<std::size_t>(columnas.size()), false);

    mus::data lista = mus::data::type::list;
    mus::data primera = mus::data::type::bool_false;
    for (qsizetype f = 0; f < filas.filas(); ++f) {
        mus::data fila;
        for (int c = 0; c < columnas.size(); ++c) {
            const QVariant& v = filas.valor(f, c);
            const std::string nombre = texto(columnas[c]);
            fila.set(nombre, texto(TextoCelda(v)));
            if (esNumero(v)) {
                const auto i = static_cast<std::size_t>(c);
                numericas[i] = true;
                sumas[i] += v.toDouble();
                fila.set(nombre + "_monto", texto(FormatoMonto(v.toDouble())));
            }
        }
        if (f == 0)
            primera = mus::data(fila);
        lista.push_back(fila);
    }
    mus::data total;
    for (int c = 0; c < columnas.size(); ++c)
        if (numericas[static_cast<std::size_t>(c)])
            total.set(texto(columnas[c]) + "_monto", texto(FormatoMonto(sumas[static_cast<std::size_t>(c)])));

    mus::data datos;
    datos.set("filas", lista);
    datos.set("primera", primera);
    datos.set("total", total);
    datos.set("sin_filas", filas.vacio() ? mus::data::type::bool_true : mus::data::type::bool_false);
    datos.set("Parametro1", texto(parametro1));
    datos.set("Parametro2", std::to_string(parametro2));

    mus::mustache motor(texto(plantilla.texto));
    if (!motor.is_valid())
        throw PlantillaInvalida("plantilla con errores: " + motor.error_message());
    const std::string html = motor.render(datos);
    if (!motor.is_valid())
        throw PlantillaInvalida("plantilla con errores: " + motor.error_message());
    return QString::fromStdString(html);
}
