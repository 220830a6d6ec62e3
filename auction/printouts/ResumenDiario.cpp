/*
 * Builds the printable daily summary of one racetrack from figures already grouped per race.
 * TotalizarHipodromo and the race blocks share GananciaCarrera, so a race counts in the total with
 * the same gain it prints. LineasResumenDiario fills one DocumentoRemate with the report twice,
 * once through linea and once through texto, so a change of content has to be made on both sides.
 * Nothing is settled here: montoCasa and pote are taken as given.
 */
#include "auction/printouts/ResumenDiario.h"

#include "auction/printouts/LineasLiquidacion.h"

namespace {

const QString kGuiones31(31, QLatin1Char('-'));

}  // namespace

double PremiosCarrera(const VentaCarreraRemate& c) { return c.venta - c.comision + c.pote; }

// With comision 300, casaJugado 200, montoCasa 850 and pote 100 the gain is 300 - 200 + 850 - 100
// = 850. It can be negative.
double GananciaCarrera(const VentaCarreraRemate& c) { return c.comision - c.casaJugado + c.montoCasa - c.pote; }

TotalesHipodromo TotalizarHipodromo(const HipodromoRemate& hipodromo)
{
    TotalesHipodromo t;
    for (const VentaCarreraRemate& c : hipodromo.carreras) {
        t.venta += c.venta;
        t.casaJugado += c.casaJugado;
        t.casaGanado += c.montoCasa;
        t.ganancia += GananciaCarrera(c);
        // Overwritten on each pass, so the last race in the list decides and the list has to come
        // in race order; an empty list leaves 0.
        t.ultimoGanador = c.win;
    }
    return t;
}

DocumentoRemate LineasResumenDiario(const EncabezadoResumenDiario& e, const HipodromoRemate& hipodromo)
{
    const QString fecha = QStringLiteral("FECHA: ") + e.fecha.toString(QStringLiteral("yyyy-MM-dd"));
    const QString centro = QStringLiteral("CENTRO HIPICO ") + e.nombreCentro;
    DocumentoRemate d;
    d.linea(QString(12, QLatin1Char(' ')) + QStringLiteral("RPT REMATE FINAL"));
    d.linea(centro);
    d.linea(fecha);
    d.linea(QStringLiteral("HORA: ") + TextoHoraRemate(e.horaPC));

    d.bloque();
    // The texto header carries horaNegocio, while the linea header above carries horaPC.
    for (const QString& t : {QStringLiteral("        RPT REMATE FINAL "), centro, fecha,
                             QStringLiteral("HORA: ") + TextoHoraRemate(e.horaNegocio),
                             QStringLiteral("HIPODROMO: ") + hipodromo.nombre})
        d.texto(t);

    bool primero = true;
    for (const VentaCarreraRemate& c : hipodromo.carreras) {
        // A race without sales prints no block but still enters the totals: one with a pote of 50
        // and nothing else lowers Ganancia Final by 50.
        if (!(c.venta > 0))
            continue;
        const QString carrera = QStringLiteral("Carrera") + QString::number(c.carrera);
        const QString ganador = QStringLiteral("Cab Ganador: ") + QString::number(c.win);
        // Both layouts print this list, so its order is the order on paper. ganador is kept apart
        // because the texto side repeats it after the list.
        const QStringList valores{
            QStringLiteral("Venta: ") + NumeroSimple(c.venta),
            QStringLiteral("Porcentaje: ") + NumeroSimple(c.comision),
            QStringLiteral("Casa Jugado: ") + NumeroSimple(c.casaJugado),
            QStringLiteral("Casa Ganado: ") + NumeroSimple(c.montoCasa),
            QStringLiteral("Premios: ") + NumeroSimple(PremiosCarrera(c)),
            QStringLiteral("Tablazo: "),
            QStringLiteral("Pote: ") + NumeroSimple(c.pote),
            ganador,
            QStringLiteral("Porcentaje de la Jugada: ") + NumeroSimple(c.porcentaje),
            QStringLiteral("Monto para la Casa: ") + NumeroSimple(c.montoCasa),
        };
        const QString ganancia = QStringLiteral("Ganancia: ") + NumeroSimple(GananciaCarrera(c));

        // The blank line goes between printed blocks; primero changes after the sales check, so
        // skipped races at the start leave no gap.
        if (!primero)
            d.lineasVacias(1);
        primero = false;
        d.linea(carrera);
        for (const QString& v : valores)
            d.linea(v);
        d.linea(ganancia);
        d.linea(kGuiones31);

        d.texto(QStringLiteral("."));
        d.texto(kGuiones31);
        d.texto(carrera);
        d.texto(kGuiones31);
        for (const QString& v : valores)
            d.texto(v);
        d.texto(ganador);
        d.texto(ganancia);
    }

    const TotalesHipodromo t = TotalizarHipodromo(hipodromo);
    const QStringList totales{
        QStringLiteral("Venta Final: ") + NumeroSimple(t.venta),
        QStringLiteral("Casa Jugado Final: ") + NumeroSimple(t.casaJugado),
        QStringLiteral("Casa Ganado Final: ") + NumeroSimple(t.casaGanado),
        QStringLiteral("Ganancia Final: ") + NumeroSimple(t.ganancia),
        QStringLiteral("Tablazo Final: 0"),
        QStringLiteral("Por Rematador: 0"),
    };
    for (const QString& l : totales)
        d.linea(l);
    d.lineasVacias(3);

    d.texto(kGuiones31);
    for (const QString& l : totales)
        d.texto(l);
    d.texto(QStringLiteral("Cab Ganador: ") + QString::number(t.ultimoGanador));
    return d;
}
