/*
 * Groups the auction rows of a race by buyer and lays out one slip for each. BoletosCompradores
 * must run first: its sums and horse lists are what LineasBoletosCompradores prints. Each slip is
 * written twice, once as raw lines and once as Qt steps, with different wording and spacing, so a
 * change of content has to be made in both.
 */
#include "auction/printouts/LineasBoletos.h"

QList<BoletoComprador> BoletosCompradores(const QList<FilaRemate>& filas)
{
    QList<BoletoComprador> boletos;
    auto anotar = [&boletos](const QString& comprador, double monto, const QString& marca, const QString& caballo) {
        if (comprador.isEmpty())
            return;
        // The linear search keeps the buyers in order of first appearance. The comparison is
        // exact, so a difference in case or blanks opens another slip.
        for (BoletoComprador& b : boletos) {
            if (b.comprador == comprador) {
                b.suma += monto;
                // If Ana has Rayo for 100 in round 1 and Luna for 50 in round 2, her slip ends
                // with 150 and "(1)Rayo :  (2)Luna".
                b.caballos += QStringLiteral(" :  ") + marca + caballo;
                return;
            }
        }
        boletos.append({comprador, monto, marca + caballo});
    };
    // A buyer who took the same horse in both rounds gets it listed twice, once with each mark.
    for (const FilaRemate& f : filas) {
        anotar(f.mesa1, f.tabla1, QStringLiteral("(1)"), f.caballo);
        anotar(f.mesa2, f.tabla2, QStringLiteral("(2)"), f.caballo);
    }
    return boletos;
}

QList<DocumentoRemate> LineasBoletosCompradores(const EncabezadoRemate& e, const QList<BoletoComprador>& boletos)
{
    const QString fecha = e.fecha.toString(QStringLiteral("yyyy-MM-dd"));
    const QString hora = QStringLiteral("HORA: ") + TextoHoraRemate(e.hora);
    const QString carrera = QString::number(e.carrera);
    QList<DocumentoRemate> documentos;
    for (const BoletoComprador& b : boletos) {
        // Built once so that both paths show the same debt text.
        const QString deuda = b.comprador + QStringLiteral("      Debe      ") + NumeroSimple(b.suma);
        DocumentoRemate d;
        d.fin = FinCrudo::SoloAvance;
        d.linea(QString(12, QLatin1Char(' ')) + QStringLiteral("JUGADO REMATE"));
        d.linea(QStringLiteral("Ch.") + e.nombreCentro);
        d.linea(QStringLiteral("FECHA: ") + fecha);
        d.linea(hora);
        d.linea(QStringLiteral("CARRERA: ") + carrera);
        d.linea(QStringLiteral("  JUGADOR        MONTO        "));
        d.linea(deuda);
        d.lineasVacias(1);
        d.linea(QStringLiteral("  CABALLOS JUGADOS        "));
        d.linea(b.caballos);
        d.lineasVacias(8);

        d.bloque();
        // Each empty string is a text step of its own: these are the blank lines between the rows,
        // and the last three leave room at the foot.
        for (const QString& t : {QStringLiteral("   BOLETO REMATE"), QString(), QStringLiteral("Ch. ") + e.nombreCentro,
                                 QString(), QStringLiteral("F.: ") + fecha, QString(), QStringLiteral("C.: ") + carrera,
                                 QString(), hora, QString(), QStringLiteral(" JUGADOR           MONTO  "), QString(),
                                 deuda, QString(), QStringLiteral("  CABALLOS JUGADOS        "), QString(), b.caballos,
                                 QString(), QString(), QString()})
            d.texto(t);
        documentos.append(d);
    }
    return documentos;
}
