/*
 * Hands out the shared local report connection, opening it and creating the database or its tables
 * on first need.
 */
#include "reports/datos/BaseReportes.h"

#include "core/Conexiones.h"
#include "reports/CrearBDLocal.h"

namespace {
constexpr int kBaseDesconocida = 1049;
}

Conexion& BaseReportes()
{
    Conexion& local = ConexionLocal();
    static bool tablasRevisadas = false;
    if (!local.abierta()) {
        tablasRevisadas = false;
        try {
            local.abrir(ConstruirCadenaLocal(InstalacionActual()));
        } catch (const ErrorBD& e) {
            // Only an unknown database leads to creation; other failures, such as a refused login,
            // go up unchanged.
            if (e.codigoNativo() != kBaseDesconocida)
                throw;
            CrearBDLocal();
            local.abrir(ConstruirCadenaLocal(InstalacionActual()));
        }
    }
    // Checked once per opening; the flag is set only after success, so a failed check is repeated
    // on the next call.
    if (!tablasRevisadas) {
        CompletarBDLocal(local);
        tablasRevisadas = true;
    }
    return local;
}

Resultado FilasTablaReporte(Conexion& base, const QString& tabla)
{
    // Column 1 is the autonumbered key in these tables, so rows come back in insertion order.
    return base.consultar(QStringLiteral("SELECT * FROM ") + IdentificadorSql(tabla) + QStringLiteral(" ORDER BY 1"));
}
