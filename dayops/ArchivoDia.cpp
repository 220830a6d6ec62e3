/*
 * Copies one date's working rows into their history tables inside a single transaction and turns
 * the outcome into a short report. ArchivarDia takes the configuration lock, refuses while a race
 * of that date is open, and then runs archivarPar on each pair: existing history rows are
 * refreshed first and absent ones inserted after. The daily totals come last, and nothing is kept
 * unless confirmar is reached. Refusals and database errors travel back in the result, which
 * InformeArchivo reads.
 */
#include "dayops/ArchivoDia.h"

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"
#include "dayops/CandadoDia.h"
#include "dayops/TablasDia.h"
#include "dayops/TotalesCentros.h"
#include "core/ReintentarTransaccion.h"

#include <QStringList>

namespace {

// Columnas que se copian en una fila de historia que ya está: todas menos la identidad de la fila.
QStringList columnasAlDia(const ParDia& par)
{
    QStringList columnas = ColumnasDe(par);
    // The key is taken out because the UPDATE joins on it together with fecha; both are already
    // equal on any matched pair, so setting them would add nothing.
    columnas.removeAll(QString(par.clave));
    columnas.removeAll(QStringLiteral("fecha"));
    return columnas;
}

qint64 ponerAlDia(Conexion& c, const ParDia& par, QDate fecha)
{
    QStringList sets;
    QStringList iguales;
    for (const QString& col : columnasAlDia(par)) {
        sets.append(QStringLiteral("h.%1 = w.%1").arg(col));
        // <=> treats two NULLs as equal. With a plain =, a change from NULL to 5 would give NULL,
        // NOT (NULL) would not be true, and the row would keep its old value.
        iguales.append(QStringLiteral("h.%1 <=> w.%1").arg(col));
    }
    // La vida de un boleto sólo avanza: una fila de historia ya pagada queda como está.
    const QString pagado = par.boleto ? QStringLiteral(" AND h.estatus NOT IN (2, 3)") : QString();
    return c.ejecutar(QStringLiteral("UPDATE %1 h JOIN %2 w ON h.fecha = w.fecha AND h.%3 = w.%3 SET %4 "
                                     "WHERE w.fecha = ?%5 AND NOT (%6)")
                          .arg(par.historia, par.trabajo, par.clave, sets.join(u", "), pagado,
                               iguales.join(u" AND ")),
                      {fecha})
        .filas;
}

qint64 copiarNuevas(Conexion& c, const ParDia& par, QDate fecha)
{
    const QString columnas = ColumnasDe(par).join(u", ");
    QStringList deW;
    for (const QString& col : ColumnasDe(par))
        deW.append(QStringLiteral("w.") + col);
    // NOT EXISTS lets the archive be run again: rows whose fecha and key are already in history
    // aren't inserted twice.
    return c.ejecutar(QStringLiteral("INSERT INTO %1 (id_archivo, %2) SELECT NULL, %3 FROM %4 w WHERE w.fecha = ? "
                                     "AND NOT EXISTS (SELECT 1 FROM %1 h WHERE h.fecha = w.fecha AND h.%5 = w.%5)")
                          .arg(par.historia, columnas, deW.join(u", "), par.trabajo, par.clave),
                      {fecha})
        .filas;
}

}  // namespace

QString RechazoCarrerasAbiertas(QDate fecha)
{
    return QStringLiteral("NO SE PUEDEN GUARDAR LAS VENTAS DEL %1: hay carreras de ese día abiertas para la venta. "
                          "Cierre todas las carreras primero.")
        .arg(fecha.toString(QStringLiteral("yyyy-MM-dd")));
}

namespace {

// Un par dentro de la transacción del archivo, con la fila de configuración ya bloqueada.
ResultadoPar archivarPar(Conexion& conexion, const ParDia& par, QDate fecha)
{
    ResultadoPar r;
    r.fila = par.fila;
    r.trabajo =
        conexion.consultar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fecha = ?").arg(par.trabajo), {fecha})
            .valor(0, 0)
            .toLongLong();
    if (r.trabajo > 0) {
        r.alDia = ponerAlDia(conexion, par, fecha);
        r.copiadas = copiarNuevas(conexion, par, fecha);
        // With 10 working rows and 3 copied, 7 were already there. alDia counts only those of the
        // 7 that differed, and paid tickets are left out of it.
        r.omitidas = r.trabajo - r.copiadas;
    }
    return r;
}

}  // namespace

QString PasoTotalesArchivo() { return QStringLiteral("Totales por centro hípico"); }

ResultadoArchivo ArchivarDia(Conexion& conexion, QDate fecha, const Avance& avance)
{
    try {
        return ReintentarTransaccion([&] {
            // Built anew on each attempt, so a repeated transaction doesn't carry over pairs from
            // the failed one.
            ResultadoArchivo r;
            Transaccion t(conexion);
            BloquearConfiguracion(conexion);
            if (HayCarrerasAbiertas(conexion, fecha)) {
                r.rechazo = RechazoCarrerasAbiertas(fecha);
                return r;
            }
            for (const ParDia& par : ParesDia()) {
                ContarPaso(avance, par.fila + 1, kParesDia, QStringLiteral("Guardando %1").arg(par.titulo));
                r.pares.append(archivarPar(conexion, par, fecha));
            }
            ContarPaso(avance, 0, 0, PasoTotalesArchivo());
            r.totales = EscribirTotalesCentros(conexion, fecha);
            t.confirmar();
            return r;
        });
    } catch (const ErrorBD& e) {
        // La transacción se deshizo: ni la historia ni los totales cambiaron.
        ResultadoArchivo r;
        // Una conexión perdida se dice en castellano, no con el texto del controlador.
        r.fallo = e.conexionPerdida() ? e.mensajeUsuario() : e.mensaje();
        return r;
    }
}

QString InformeArchivo(const ResultadoArchivo& resultado)
{
    QStringList lineas;
    for (const ResultadoPar& p : resultado.pares) {
        if (p.trabajo == 0)
            continue;
        lineas.append(QStringLiteral("%1: %2 copiadas, %3 ya guardadas, %4 puestas al día")
                          .arg(ParDeFila(p.fila).titulo)
                          .arg(p.copiadas)
                          .arg(p.omitidas)
                          .arg(p.alDia));
    }
    // A refused or failed run has no pairs either, so its report is an empty text.
    if (resultado.completo())
        lineas.append(QStringLiteral("Totales por centro hípico: %1").arg(resultado.totales));
    return lineas.join(u'\n');
}
