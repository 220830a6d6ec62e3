/*
 * Gives the report statements their common pieces: stored values turned into text or dates, and
 * SQL fragments to splice in. Marcadores and Claves go together and need the same number of keys,
 * so that each placeholder gets its value.
 */
#include "reports/datos/ConsultasReporte.h"

#include "core/Montos.h"
#include "core/ValoresGuardables.h"
#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

QString TextoCelda(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
        return TextoNumeroSello(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    default:
        return v.toString();
    }
}

std::optional<QDate> FechaGuardada(const QVariant& v)
{
    QDate fecha;
    if (v.typeId() == QMetaType::QDate) {
        fecha = v.toDate();
    } else if (v.typeId() == QMetaType::QString) {
        // Cada forma pide las cuatro cifras del año en su lugar: no se confunden.
        const QString texto = v.toString();
        // "2024-03-05" is read here; "05-03-2024" fails this pattern and is tried again with the
        // day first.
        fecha = QDate::fromString(texto, QLatin1String(kFechaTextoGuardada));
        if (!fecha.isValid())
            fecha = QDate::fromString(texto, QLatin1String(kFechaRangoGuardada));
    }
    if (!fecha.isValid())
        return std::nullopt;
    return fecha;
}

QString TextoFechaReporte(QDate fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy")); }

void ExigirCentroEnReporte(const QString& ch)
{
    const QString rechazo = RechazoTextoCopiado(QStringLiteral("Centro Hípico (%1)").arg(ch), ch, kAnchoCentroReporte);
    if (!rechazo.isEmpty())
        throw ErrorBD(rechazo);
}

QString Marcadores(std::size_t n)
{
    QStringList m;
    for (std::size_t i = 0; i < n; ++i)
        m << QStringLiteral("?");
    // With n at 0 the text is empty, so a caller has to deal with an empty key list before writing
    // IN (...).
    return m.join(QStringLiteral(", "));
}

QVariantList Claves(const std::vector<qint64>& claves)
{
    QVariantList v;
    for (const qint64 c : claves)
        v << c;
    return v;
}

QString SumasBalance(const char* columnaVenta)
{
    // COALESCE turns the NULL that SUM gives over no rows into 0. The sale expression is inserted
    // as SQL text, not bound, so it must be a constant of the code such as "win + place + showj".
    return QStringLiteral("COALESCE(SUM(%1), 0), "
                          "COALESCE(SUM(CASE WHEN estatus IN (2, 3) THEN cobrado ELSE 0 END), 0), "
                          "COALESCE(SUM(CASE WHEN estatus IN (1, 4) THEN cobrado ELSE 0 END), 0)")
        .arg(QLatin1String(columnaVenta));
}
