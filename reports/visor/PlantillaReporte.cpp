/*
 * Turns a mustache template and the rows of a query into the HTML of a report. LeerPlantilla loads
 * the file and PlantillaDesdeTexto takes from its first tag the table it reads, accepting known
 * report tables alone. RenderizarReporte then formats the cells, adds up the numeric columns by
 * currency and hands everything to the mustache engine. Problems come out as exceptions:
 * PlantillaFaltante for a file that isn't there, PlantillaInvalida for one that can't be used.
 */
#include "reports/visor/PlantillaReporte.h"

#include "core/Montos.h"
#include "core/db/Resultado.h"
#include "reports/CrearBDLocal.h"
#include "reports/datos/Balances.h"
#include "reports/datos/ConsultasReporte.h"

#include <QFile>
#include <QRegularExpression>

#include <kainjow/mustache.hpp>

#include <iterator>
#include <optional>
#include <vector>

namespace mus = kainjow::mustache;

PlantillaFaltante::PlantillaFaltante(const QString& ruta)
    : std::runtime_error(ruta.toStdString()), ruta_(ruta)
{
}

PlantillaReporte PlantillaDesdeTexto(const QString& texto)
{
    // The tag must open the text, with nothing but blanks before it: "{{! tabla: rpt_diario }}"
    // yields rpt_diario. For mustache it is a comment, so it can stay in the stored text without
    // showing up in the report.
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

// A missing file and an unreadable one throw different types, so a caller can tell them apart.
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

// Goes by the type of the value, not its content: a text "12" isn't a number and isn't added up.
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

// Las monedas en el orden de los totales.
constexpr ModoMoneda kMonedas[] = {ModoMoneda::Dolar, ModoMoneda::MonedaNacional};

// Must agree with the order of kMonedas; a mode other than Dolar falls in the second slot.
std::size_t indiceMoneda(ModoMoneda m) { return m == ModoMoneda::Dolar ? 0 : 1; }

// Las sumas en centavos de las columnas numéricas de las filas de una moneda.
struct SumasMoneda {
    bool hayFilas = false;
    // One slot per column of the result, text columns included, so the column number serves as the
    // index.
    std::vector<qint64> centavos;
};

}  // namespace

// Row keys come from the column names: a numeric column x gives x, x_monto and x_moneda, and a
// date gives x and x_fecha. Renaming a column in the query therefore breaks the templates that use
// it.
QString RenderizarReporte(const PlantillaReporte& plantilla, const QString& titulo, const Resultado& filas,
                          const QString& parametro1, qint32 parametro2)
{
    const QStringList& columnas = filas.nombresColumnas();
    const auto n = static_cast<std::size_t>(columnas.size());
    // -1 when the result has no such column; its rows then count as dollars.
    const int columnaMoneda = static_cast<int>(columnas.indexOf(QStringLiteral("tipomoneda")));
    std::vector<bool> numericas(n, false);
    SumasMoneda sumas[std::size(kMonedas)];
    for (SumasMoneda& m : sumas)
        m.centavos.assign(n, 0);

    mus::data lista = mus::data::type::list;
    // Stays false when there are no rows, so a section on "primera" isn't drawn.
    mus::data primera = mus::data::type::bool_false;
    for (qsizetype f = 0; f < filas.filas(); ++f) {
        const ModoMoneda moneda =
            columnaMoneda < 0 ? ModoMoneda::Dolar : MonedaDeTipo(filas.valor(f, columnaMoneda).toString());
        SumasMoneda& suma = sumas[indiceMoneda(moneda)];
        suma.hayFilas = true;
        mus::data fila;
        for (int c = 0; c < columnas.size(); ++c) {
            const QVariant& v = filas.valor(f, c);
            const std::string nombre = texto(columnas[c]);
            fila.set(nombre, texto(TextoCelda(v)));
            if (esNumero(v)) {
                const auto i = static_cast<std::size_t>(c);
                // One numeric cell is enough to mark the column, and the mark is shared by both
                // currencies. A currency with rows but no number in that column therefore gets a
                // total of 0.
                numericas[i] = true;
                // Adding whole cents avoids the drift of summing doubles: 10.10 and 0.20 become
                // 1010 + 20 = 1030, which is 10.30 in the total.
                suma.centavos[i] += CentavosDeMonto(v.toDouble());
                fila.set(nombre + "_monto", texto(FormatoMonto(v.toDouble())));
                fila.set(nombre + "_moneda", texto(TextoMonedaTaquilla(v.toDouble(), moneda)));
            }
            if (const std::optional<QDate> fecha = FechaGuardada(v))
                fila.set(nombre + "_fecha", texto(TextoFechaReporte(*fecha)));
        }
        if (f == 0)
            primera = mus::data(fila);
        lista.push_back(fila);
    }
    mus::data totales = mus::data::type::list;
    for (const ModoMoneda moneda : kMonedas) {
        const SumasMoneda& suma = sumas[indiceMoneda(moneda)];
        // A currency without rows gets no totals entry, instead of one full of zeros.
        if (!suma.hayFilas)
            continue;
        mus::data total;
        total.set("moneda", texto(TextoTipoMoneda(moneda)));
        for (std::size_t i = 0; i < n; ++i) {
            if (!numericas[i])
                continue;
            // Los centavos caben sin pérdida en un double: el monto es exacto al centavo.
            const double monto = static_cast<double>(suma.centavos[i]) / 100.0;
            const std::string nombre = texto(columnas[static_cast<int>(i)]);
            total.set(nombre + "_monto", texto(FormatoMonto(monto)));
            total.set(nombre + "_moneda", texto(TextoMonedaTaquilla(monto, moneda)));
        }
        totales.push_back(total);
    }

    mus::data datos;
    datos.set("titulo", texto(titulo));
    datos.set("filas", lista);
    datos.set("primera", primera);
    datos.set("totales", totales);
    datos.set("sin_filas", filas.vacio() ? mus::data::type::bool_true : mus::data::type::bool_false);
    datos.set("Parametro1", texto(parametro1));
    datos.set("Parametro2", std::to_string(parametro2));

    // The engine parses the template on construction, so syntax errors are caught before
    // rendering.
    mus::mustache motor(texto(plantilla.texto));
    if (!motor.is_valid())
        throw PlantillaInvalida("plantilla con errores: " + motor.error_message());
    const std::string html = motor.render(datos);
    // Checked again because rendering can also set an error, and the HTML would then be
    // incomplete.
    if (!motor.is_valid())
        throw PlantillaInvalida("plantilla con errores: " + motor.error_message());
    return QString::fromStdString(html);
}
