/*
 * Decides what a horse's withdrawal refunds in full and writes the texts that announce it, without
 * touching the database. EfectoDeRetiro compares the runners left with the minimums; both the
 * confirmation text and the withdrawal transaction use it, so the same numbers give the same
 * outcome in each. The remaining helpers give names, positions per combination and the plain text
 * of the seal.
 */
#include "admin/retiros/ReglasRetiro.h"

namespace admin {

qint64 MinimosExoticos::de(CodigoJuego juego) const
{
    switch (juego) {
    case CodigoJuego::Exacta:
        return exacta;
    case CodigoJuego::Trifecta:
        return trifecta;
    case CodigoJuego::Superfecta:
        return superfecta;
    default:
        // No runner count is below 0, so a game without a minimum isn't refunded in full.
        return 0;
    }
}

// Relies on the three codes being consecutive: Exacta gives 0 + 2, Trifecta 1 + 2 and Superfecta 2
// + 2.
int PuestosExotico(CodigoJuego juego) { return aEntero(juego) - aEntero(CodigoJuego::Exacta) + 2; }

QString NombreExotico(CodigoJuego juego)
{
    switch (juego) {
    case CodigoJuego::Exacta:
        return QStringLiteral("EXACTA");
    case CodigoJuego::Trifecta:
        return QStringLiteral("TRIFECTA");
    case CodigoJuego::Superfecta:
        return QStringLiteral("SUPERFECTA");
    default:
        return QString();
    }
}

QString TextoSelloDevolucion(qint64 carrera, qint64 idCentro)
{
    return QString::number(carrera) + QString::number(idCentro);
}

EfectoRetiro EfectoDeRetiro(qint64 corredoresDespues, const MinimosExoticos& minimos)
{
    EfectoRetiro e;
    // Strictly below: 5 runners keep the win, place and show bets, 4 refund them. With 4 runners
    // and minimums of 3, 4 and 5, only the Superfecta joins juegosCompletos.
    e.carreraCompleta = corredoresDespues < kMinimoCorredoresWps;
    for (const CodigoJuego juego : kJuegosExoticos)
        if (corredoresDespues < minimos.de(juego))
            e.juegosCompletos << juego;
    return e;
}

QString TextoConfirmarRetiro(qint64 caballo, qint64 carrera, qint64 corredoresDespues, const MinimosExoticos& minimos)
{
    QString texto = QStringLiteral("¿RETIRAR EL CABALLO Nº %1 DE LA CARRERA %2?\r\rSUS BOLETOS PASAN A DEVOLUCIÓN.")
                        .arg(caballo)
                        .arg(carrera);
    const EfectoRetiro e = EfectoDeRetiro(corredoresDespues, minimos);
    // The runner count heads the list of full refunds, so it appears only when at least one line
    // follows.
    if (e.carreraCompleta || !e.juegosCompletos.isEmpty())
        texto += QStringLiteral("\r\rLA CARRERA QUEDA CON %1 CABALLOS:").arg(corredoresDespues);
    if (e.carreraCompleta)
        texto += QStringLiteral("\rSE DEVUELVEN TODOS LOS BOLETOS DE GANADOR, PLACE Y SHOW DE LA CARRERA.");
    for (const CodigoJuego juego : e.juegosCompletos)
        texto += QStringLiteral("\rSE DEVUELVEN TODOS LOS BOLETOS DE %1 (MÍNIMO %2 CABALLOS).")
                     .arg(NombreExotico(juego))
                     .arg(minimos.de(juego));
    if (e.carreraCompleta || !e.juegosCompletos.isEmpty())
        texto += QStringLiteral("\rESAS DEVOLUCIONES QUEDAN AUNQUE DESPUÉS SE QUITE EL RETIRO.");
    return texto;
}

QString TextoConfirmarDevolverRetiro(qint64 caballo, qint64 carrera)
{
    return QStringLiteral("¿QUITAR EL RETIRO DEL CABALLO Nº %1 DE LA CARRERA %2?\r\rSUS DEVOLUCIONES SIN PAGAR "
                          "VUELVEN A SER BOLETOS VENDIDOS.")
        .arg(caballo)
        .arg(carrera);
}

QString NombreOperacionRetiro(qint64 caballo, qint64 carrera, bool retirar)
{
    return (retirar ? QStringLiteral("Retirar el caballo Nº %1 de la carrera %2")
                    : QStringLiteral("Quitar el retiro del caballo Nº %1 de la carrera %2"))
        .arg(caballo)
        .arg(carrera);
}

}  // namespace admin
