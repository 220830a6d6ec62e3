/*
 * Lays out the three settlement reports from figures already calculated; it adds up nothing
 * itself. Each public function creates a document and passes it through the same private blocks in
 * printing order: heading, horses (left out of the short report), debtors and summary. Every block
 * appends to the raw lines and to the Qt steps together, so the two paths advance in parallel
 * although their wording and separators differ.
 */
#include "auction/printouts/LineasLiquidacion.h"

namespace {

const QString kGuiones40(40, QLatin1Char('-'));
const QString kGuiones34(34, QLatin1Char('-'));
const QString kGuiones30(30, QLatin1Char('-'));

// The variant affects just the Qt steps: deudores drops the leading dots for Resumido, and resumen
// uses another layout for Tablero. The raw lines of those blocks are the same in the three
// reports.
enum class Variante { Completo, Tablero, Resumido };

// Encabezado: el título en crudo va en la columna 13; por la impresora de Qt, tal cual.
void encabezado(DocumentoRemate& d, const EncabezadoRemate& e, const QString& tituloCrudo,
                const QString& tituloImpresora)
{
    // These four lines are identical in both paths; the title is kept apart because each path
    // receives its own.
    const QStringList resto{QStringLiteral("CENTRO HIPICO ") + e.nombreCentro,
                            QStringLiteral("FECHA: ") + e.fecha.toString(QStringLiteral("yyyy-MM-dd")),
                            QStringLiteral("HORA: ") + TextoHoraRemate(e.hora),
                            QStringLiteral("CARRERA: ") + QString::number(e.carrera)};
    // tab(13) on an empty line gives 12 blanks before the title.
    d.linea(LineaRemate().tab(13).texto(tituloCrudo));
    d.bloque();
    d.texto(tituloImpresora);
    for (const QString& l : resto) {
        d.linea(l);
        d.texto(l);
    }
}

void caballos(DocumentoRemate& d, const QList<FilaRemate>& filas)
{
    for (const FilaRemate& f : filas) {
        // The number is substituted before the name is joined, so a "%1" inside a horse's name
        // would stay as it is. A round without a buyer still prints its line, with the name empty.
        const QStringList lineas{
            QStringLiteral("CABALLO : (%1)").arg(f.nuCaballo) + f.caballo,
            QStringLiteral("T1 :   ") + f.mesa1 + QStringLiteral("   ") + NumeroSimple(f.tabla1),
            QStringLiteral("T2 :   ") + f.mesa2 + QStringLiteral("   ") + NumeroSimple(f.tabla2),
        };
        // Each horse opens its own block, which sets the font size again before its three lines.
        d.bloque();
        for (const QString& l : lineas) {
            d.linea(l);
            d.texto(l);
        }
    }
}

void deudores(DocumentoRemate& d, const Liquidacion& l, Variante v)
{
    d.lineasVacias(3);
    d.bloque();
    // Three lines with a dot separate this block from the horses; the short report has no horses
    // before it.
    if (v != Variante::Resumido) {
        for (int i = 0; i < 3; ++i)
            d.texto(QStringLiteral("."));
    }
    for (const DeudaComprador& deuda : l.deudores) {
        // With "Ana" the next column is 4, so 7 blanks lead to column 11; " Debe " ends at 16 and
        // 8 more blanks reach column 25. A name of 10 characters still fits, while one of 11 sends
        // " Debe " to a new physical line. The number puts its own blank at 25, so a positive
        // amount starts at 26.
        d.linea(LineaRemate().texto(deuda.comprador).tab(11).texto(QStringLiteral(" Debe ")).tab(25).numero(deuda.monto));
        d.texto(deuda.comprador + QStringLiteral("   Debe   ") + NumeroSimple(deuda.monto));
    }
    d.lineasVacias(1);
    d.linea(kGuiones40);
    d.texto(kGuiones34);
    LineaRemate total = LineaRemate().texto(QStringLiteral("Total: ")).tab(25);
    // Without debtors the total is left blank instead of showing 0, and the Qt line below follows
    // the same rule.
    if (l.hayDeudores())
        total.numero(l.totalCompradores);
    d.linea(total);
    d.texto(QStringLiteral("Total:  ") + (l.hayDeudores() ? NumeroSimple(l.totalCompradores) : QString()));
    d.texto(QStringLiteral("."));
    d.texto(QStringLiteral("."));
}

void resumen(DocumentoRemate& d, const Liquidacion& l, Variante v)
{
    const bool tablero = v == Variante::Tablero;
    // The texts with figures are prepared once and shared by the raw list and both Qt layouts, so
    // the amounts cannot differ between paths.
    const QString ganador = QStringLiteral("CABALLO GANADOR: ") + QString::number(l.ganador);
    const QString jugado1 = QStringLiteral("T1 : ") + NumeroMoneda(l.brutoT1);
    const QString jugado2 = QStringLiteral("T2 : ") + NumeroMoneda(l.brutoT2);
    const QString neto1 = QStringLiteral("T1 : ") + NumeroMoneda(l.netoT1);
    const QString neto2 = QStringLiteral("T2 : ") + NumeroMoneda(l.netoT2);
    const QString premio = QStringLiteral("PREMIO : ") + NumeroMoneda(l.premio);
    const QString cabCasa = QStringLiteral("CAB CASA : ") + NumeroMoneda(l.comprasCasa);
    const QString montoCasa = QStringLiteral("MONTO CASA : ") + NumeroMoneda(l.montoCasa);
    const QString pote = QStringLiteral("POTE: ") + NumeroMoneda(l.pote);
    const QString ganancia = QStringLiteral("GANANCIA: ") + NumeroMoneda(l.ganancia);

    d.lineasVacias(1);
    // One raw layout serves the three reports, which is why the variant is not consulted here.
    for (const QString& linea : {QStringLiteral("MONTO JUGADO"), ganador, jugado1, jugado2,
                                 QStringLiteral("MONTO A REPARTIR"), neto1, neto2, premio, cabCasa, montoCasa, pote,
                                 ganancia, kGuiones30})
        d.linea(linea);
    d.lineasVacias(3);

    d.bloque();
    // The order of the figures is the same in both layouts; what changes is the headings and the
    // extra rules around the prize in the second one.
    const QStringList impresora =
        tablero ? QStringList{kGuiones30, QStringLiteral("*MONTO JUGADO*"), kGuiones30, ganador, jugado1, jugado2,
                              QStringLiteral("MONTO A REPARTIR"), neto1, neto2, premio, cabCasa, montoCasa, pote,
                              kGuiones30, ganancia, kGuiones30}
                : QStringList{kGuiones30, QStringLiteral("||| MONTO JUGADO |||"), kGuiones30, ganador, jugado1,
                              jugado2, QStringLiteral("||| MONTO A REPARTIR |||"), neto1, neto2, kGuiones30, premio,
                              kGuiones30, cabCasa, montoCasa, pote, kGuiones30, ganancia, kGuiones30};
    for (const QString& linea : impresora)
        d.texto(linea);
}

}  // namespace

// Without an AM/PM mark in the format, hh runs from 00 to 23: three in the afternoon prints as
// "15:00:00".
QString TextoHoraRemate(const QTime& hora) { return hora.toString(QStringLiteral("hh:mm:ss")); }

DocumentoRemate LineasReporteCompleto(const EncabezadoRemate& e, const QList<FilaRemate>& filas, const Liquidacion& l)
{
    DocumentoRemate d;
    // The two titles differ on purpose of path: the raw one carries "TG" and the Qt one does not.
    encabezado(d, e, QStringLiteral("REPORTE REMATE TG"), QStringLiteral("  REPORTE REMATE"));
    caballos(d, filas);
    deudores(d, l, Variante::Completo);
    resumen(d, l, Variante::Completo);
    return d;
}

DocumentoRemate LineasReporteTablero(const EncabezadoRemate& e, const QList<FilaRemate>& filas, const Liquidacion& l)
{
    DocumentoRemate d;
    encabezado(d, e, QStringLiteral("REPORTE REMATE"), QStringLiteral("REPORTE REMATE"));
    caballos(d, filas);
    deudores(d, l, Variante::Tablero);
    resumen(d, l, Variante::Tablero);
    return d;
}

DocumentoRemate LineasReporteResumido(const EncabezadoRemate& e, const Liquidacion& l)
{
    DocumentoRemate d;
    encabezado(d, e, QStringLiteral("REPORTE REMATE TG"), QStringLiteral("     REPORTE REMATE TG"));
    deudores(d, l, Variante::Resumido);
    resumen(d, l, Variante::Resumido);
    return d;
}
