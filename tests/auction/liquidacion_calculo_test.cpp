// Liquidación pura del remate de una carrera: tablas de casos.
#include "auction/settlement/Liquidacion.h"

#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>

namespace {

using Motivo = RechazoLiquidacion::Motivo;

// One horse with its amount and buyer in each of the two rounds. The defaults allow short rows:
// {1, 200, casa} leaves round two at 0 with no buyer. The last two flags are easy to confuse by
// position: a row ending in 0, 1 after the second buyer is invalidated, and one ending in 0, 0, 1
// is withdrawn.
struct Caballo {
    int nu;
    double t1;
    QString m1;
    double t2 = 0;
    QString m2 = {};
    double tablacasa = 0;
    int invalidado = 0;
    int retirado = 0;
};

// An empty {} means no pot, 10 % commission and no result. A nonzero win2 next to win describes a
// tie, and segundo matters when the winner was invalidated.
struct Carrera {
    double pote = 0;
    double porcentaje = 10;
    int win = 0;
    int win2 = 0;
    int segundo = 0;
};

// Copies the race values into each row, because the settlement reads them from the rows and
// rejects a race whose rows disagree. Rows keep the order of the horses, which the debtor list
// depends on.
QList<FilaRemate> filas(const Carrera& c, const QList<Caballo>& caballos)
{
    QList<FilaRemate> r;
    for (const Caballo& k : caballos) {
        FilaRemate f;
        f.nuCaballo = k.nu;
        f.caballo = QStringLiteral("CABALLO %1").arg(k.nu);
        f.tabla1 = k.t1;
        f.mesa1 = k.m1;
        f.tabla2 = k.t2;
        f.mesa2 = k.m2;
        f.tablacasa = k.tablacasa;
        f.invalidado = k.invalidado;
        f.retirado = k.retirado;
        f.pote = c.pote;
        f.porcentaje = c.porcentaje;
        f.win = c.win;
        f.win2 = c.win2;
        f.segundolugar = c.segundo;
        r.append(f);
    }
    return r;
}

const QString casa = QStringLiteral("casa");
const QString pedro = QStringLiteral("PEDRO");
const QString juan = QStringLiteral("JUAN");

// Tres caballos: 1 PEDRO 200 / JUAN 100, 2 ? 300 / ? 50, 3 JUAN 100 / PEDRO 50; 10 %.
// Bruto T1 600, T2 200; neto T1 540, T2 180; pote 100 -> premio 820.
struct CasoMonto {
    const char* caso;
    Carrera carrera;
    // Position decides where each buyer goes: m2a is horse 2 in round one, m1b is horse 2 in round
    // two and m2b is horse 1 in round two.
    QString m2a, m1b, m2b;  // compradores del caballo 2 (tanda 1 y 2) y tanda 2 del caballo 1
    double montoCasa;
    int ganador;
};

TEST(LiquidacionCalculo, MontoDeLaCasaConGanadorUnico)
{
    // With money in both rounds, each one carries half of the pot. If the house holds horse 2 only
    // in round one it collects 540 + 50 = 590; holding it in both gives 540 + 180 + 100 = 820, the
    // whole prize.
    const CasoMonto casos[] = {
        {"sin resultado", {100, 10, 0, 0, 0}, casa, pedro, juan, 0, 0},
        {"casa en la tanda 1", {100, 10, 2, 0, 0}, casa, pedro, juan, 540 + 50, 2},
        {"casa en la tanda 2", {100, 10, 2, 0, 0}, pedro, casa, juan, 180 + 50, 2},
        {"casa en las dos tandas", {100, 10, 2, 0, 0}, casa, casa, juan, 540 + 180 + 100, 2},
        {"otro comprador en las dos", {100, 10, 2, 0, 0}, pedro, pedro, juan, 0, 2},
        {"Casa, CASA y 999 son la casa", {100, 10, 2, 0, 0}, QStringLiteral("999"), QStringLiteral("CASA"), juan,
         540 + 180 + 100, 2},
        {"casa con blanco no es la casa", {100, 10, 2, 0, 0}, QStringLiteral("casa "), QStringLiteral("Casa1"), juan,
         0, 2},
        {"la casa no tiene el ganador", {100, 10, 1, 0, 0}, casa, casa, juan, 0, 1},
    };
    for (const CasoMonto& c : casos) {
        const auto r = LiquidarCarreraRemate(filas(c.carrera, {
                                                                  {1, 200, pedro, 100, c.m2b},
                                                                  {2, 300, c.m2a, 50, c.m1b},
                                                                  {3, 100, juan, 50, pedro},
                                                              }));
        // ASSERT leaves the whole test, so a rejected case also stops the cases after it.
        ASSERT_FALSE(r.rechazada()) << c.caso;
        const Liquidacion& l = r.liquidacion;
        EXPECT_DOUBLE_EQ(l.brutoT1, 600) << c.caso;
        EXPECT_DOUBLE_EQ(l.brutoT2, 200) << c.caso;
        EXPECT_DOUBLE_EQ(l.netoT1, 540) << c.caso;
        EXPECT_DOUBLE_EQ(l.netoT2, 180) << c.caso;
        EXPECT_DOUBLE_EQ(l.premio, 820) << c.caso;
        EXPECT_DOUBLE_EQ(l.montoCasa, c.montoCasa) << c.caso;
        EXPECT_EQ(l.ganador, c.ganador) << c.caso;
        // GanadorUnico is also the value expected for the row with no result, where ganador is 0.
        // It cannot be used to tell whether a race has been decided; tieneResultado answers that.
        EXPECT_EQ(l.caso, CasoMontoCasa::GanadorUnico) << c.caso;
        // Ganancia: comisiones − compras de la casa − pote + monto de la casa.
        EXPECT_DOUBLE_EQ(l.ganancia, 60 + 20 - l.casaJugadoT1 - l.casaJugadoT2 - 100 + c.montoCasa) << c.caso;
    }
}

TEST(LiquidacionCalculo, TandaDosVaciaYPorcentajeDeEjemplo)
{
    // La casa tiene el ganador en la tanda 1 y la tanda 2 no vendió: todo el pote es suyo.
    const auto r = LiquidarCarreraRemate(filas({40, 10, 1, 0, 0}, {{1, 200, casa}, {2, 300, pedro}}));
    ASSERT_FALSE(r.rechazada());
    // Round two has no net money, so it takes no share of the pot. Round one nets 500 - 50 = 450
    // and receives the full 40 instead of 20.
    EXPECT_DOUBLE_EQ(r.liquidacion.netoT2, 0);
    EXPECT_DOUBLE_EQ(r.liquidacion.montoCasa, 450 + 40);
    EXPECT_DOUBLE_EQ(r.liquidacion.comisionT1, 50);
    // 200 de la casa, 300 de PEDRO: la deuda es bruta.
    EXPECT_EQ(r.liquidacion.deudores, (QList<DeudaComprador>{{pedro, 300}}));
    // Purchases by the house are added up here and do not appear among the debtors.
    EXPECT_DOUBLE_EQ(r.liquidacion.comprasCasa, 200);
    // Commission 50, less 200 bought by the house, less the pot of 40, plus the 490 it collects: a
    // gain of 300.
    EXPECT_DOUBLE_EQ(r.liquidacion.ganancia, 50 - 200 - 40 + 490);
}

TEST(LiquidacionCalculo, ParticipacionDeLaCasa)
{
    // tablacasa 50 sobre 100 + 100 jugados del ganador de otro comprador: 25 % del premio.
    auto f = filas({0, 10, 1, 0, 0}, {{1, 100, pedro, 100, juan, 50}, {2, 100, juan}});
    auto r = LiquidarCarreraRemate(f);
    ASSERT_FALSE(r.rechazada());
    // tablacasa is measured against the gross amount played on the winner in both rounds: 50 /
    // (100 + 100) = 25 %.
    EXPECT_DOUBLE_EQ(r.liquidacion.participacionCasa, 25);
    // Gross 200 and 100 at 10 % net 180 + 90 = 270, so the share is 67.5. The expected value uses
    // the returned premio, so this line checks the percentage and not the prize itself.
    EXPECT_DOUBLE_EQ(r.liquidacion.montoCasa, r.liquidacion.premio * 25 / 100);

    // Participación sin monto jugado en el caballo ganador: división por cero, rechazada.
    f = filas({0, 10, 1, 0, 0}, {{1, 0, pedro, 0, juan, 50, 0, 1}, {2, 100, juan}});
    r = LiquidarCarreraRemate(f);
    // The winner is marked as withdrawn, so its zero amounts are not reported as a blank horse and
    // the calculation reaches 50 / 0. This must be an ASSERT because rechazo is dereferenced next.
    ASSERT_TRUE(r.rechazada());
    EXPECT_EQ(r.rechazo->motivo, Motivo::DivisionPorCero);
    EXPECT_EQ(r.rechazo->nuCaballo, 1);
}

TEST(LiquidacionCalculo, Empate)
{
    // Here the number in each name is the round and the letter is the horse: m1a and m2a are the
    // buyers of horse 1, m1b and m2b those of horse 2. Each winning play of the house adds 115,
    // whichever round or horse it comes from.
    struct Caso {
        const char* caso;
        QString m1a, m2a, m1b, m2b;
        double montoCasa;
    };
    // Caballos 1 y 2 empatados; 4 jugadas ganadoras; premio 360 + 100 = 460, 115 por jugada.
    const Caso casos[] = {
        {"la casa no gana", pedro, juan, juan, pedro, 0},
        {"una jugada de la casa", casa, juan, juan, pedro, 115},
        {"dos de la casa, en la misma tanda", casa, juan, QStringLiteral("999"), pedro, 230},
        {"tres de la casa", casa, casa, casa, pedro, 345},
    };
    for (const Caso& c : casos) {
        const auto r = LiquidarCarreraRemate(filas({100, 10, 1, 2, 0}, {
                                                                          {1, 100, c.m1a, 100, c.m2a},
                                                                          {2, 100, c.m1b, 100, c.m2b},
                                                                          {3, 0, QStringLiteral("RET"), 0,
                                                                           QStringLiteral("RET"), 0, 0, 1},
                                                                      }));
        ASSERT_FALSE(r.rechazada()) << c.caso;
        EXPECT_EQ(r.liquidacion.caso, CasoMontoCasa::Empate) << c.caso;
        // Expected in all four rows, even when the house holds none of the winning plays.
        EXPECT_TRUE(r.liquidacion.guardaPote()) << c.caso;
        EXPECT_EQ(r.liquidacion.caballosGanadores, (QList<int>{1, 2})) << c.caso;
        EXPECT_DOUBLE_EQ(r.liquidacion.premio, 460) << c.caso;
        EXPECT_DOUBLE_EQ(r.liquidacion.montoCasa, c.montoCasa) << c.caso;
    }
    // Empate sin ninguna jugada de los ganadores: rechazado, no un infinito.
    const auto r = LiquidarCarreraRemate(filas({100, 10, 7, 8, 0}, {{1, 100, pedro}, {2, 100, juan}}));
    // Horses 7 and 8 are not in the race, so the prize would be divided among zero plays.
    ASSERT_TRUE(r.rechazada());
    EXPECT_EQ(r.rechazo->motivo, Motivo::DivisionPorCero);
}

// Separates the number declared as winner from the horses that actually collect. With win 3 and no
// horse 3, ganador stays 3 but caballosGanadores is empty and the house gets 0.
TEST(LiquidacionCalculo, GanadorInvalidadoYNumerosSaltados)
{
    // With no pot, the house collects the net of round one. All three horses give 400 gross and
    // 360 net; without horse 1 it is 300 and 270, and without horse 2 it is 200 and 180. The last
    // row has a second place that must be ignored, because the winner is still valid.
    struct Caso {
        const char* caso;
        Carrera carrera;
        int invalidado;  // caballo invalidado
        int ganador;
        double montoCasa;
        QList<int> ganadoras;
    };
    // Caballos 1, 2 y 4 (no hay 3); la casa compró el 4 en la tanda 1.
    const Caso casos[] = {
        {"gana el 4 por su número", {0, 10, 4, 0, 0}, 0, 4, 360, {4}},
        {"win 3 no es la tercera fila", {0, 10, 3, 0, 0}, 0, 3, 0, {}},
        {"el 1 ganó invalidado: cuenta el segundo", {0, 10, 1, 0, 4}, 1, 4, 270, {4}},
        {"invalidado sin segundo lugar", {0, 10, 1, 0, 0}, 1, 0, 0, {}},
        {"invalidado otro caballo: nada cambia", {0, 10, 4, 0, 2}, 2, 4, 180, {4}},
    };
    for (const Caso& c : casos) {
        // Rebuilt for each case, since the loop below overwrites the invalidated horse.
        QList<Caballo> caballos{{1, 100, pedro}, {2, 200, juan}, {4, 100, casa}};
        for (Caballo& k : caballos) {
            // Horse numbers start at 1, so an invalidado of 0 touches none. The replacement keeps
            // the number but sets the amounts to 0, which is what lowers the gross.
            if (k.nu == c.invalidado)
                k = {k.nu, 0, QStringLiteral("INV"), 0, QStringLiteral("INV"), 0, 1};
        }
        const auto r = LiquidarCarreraRemate(filas(c.carrera, caballos));
        ASSERT_FALSE(r.rechazada()) << c.caso;
        EXPECT_EQ(r.liquidacion.ganador, c.ganador) << c.caso;
        EXPECT_EQ(r.liquidacion.caballosGanadores, c.ganadoras) << c.caso;
        EXPECT_DOUBLE_EQ(r.liquidacion.montoCasa, c.montoCasa) << c.caso;
    }
}

TEST(LiquidacionCalculo, CompradoresRetInvYVacios)
{
    // RET e INV son deudores como cualquiera (con 0); un monto sin comprador cuenta en los
    // totales pero no en ninguna deuda; un comprador nuevo después no hereda ese monto.
    const auto r = LiquidarCarreraRemate(filas({0, 10, 0, 0, 0}, {
                                                                     {1, 150, QString(), 70, pedro},
                                                                     {2, 0, QStringLiteral("RET"), 0,
                                                                      QStringLiteral("RET"), 0, 0, 1},
                                                                     {3, 0, QStringLiteral("INV"), 0,
                                                                      QStringLiteral("INV"), 0, 1},
                                                                     {4, 80, juan, 30, pedro},
                                                                 }));
    ASSERT_FALSE(r.rechazada());
    const Liquidacion& l = r.liquidacion;
    EXPECT_DOUBLE_EQ(l.brutoT1, 230);
    EXPECT_DOUBLE_EQ(l.netoT1, 207);
    // The comparison depends on order: buyers appear as they are first met, row by row and round
    // one before round two. PEDRO comes first through his 70 in horse 1, and the 30 from horse 4
    // is added to that entry. RET, present in both rounds, gives a single entry.
    EXPECT_EQ(l.deudores, (QList<DeudaComprador>{{pedro, 100},
                                                  {QStringLiteral("RET"), 0},
                                                  {QStringLiteral("INV"), 0},
                                                  {juan, 80}}));
    // Gross is 230 + 100 = 330; the 150 with no buyer is left out, which gives 180.
    EXPECT_DOUBLE_EQ(l.totalCompradores, 180);
    EXPECT_DOUBLE_EQ(l.montoCasa, 0);
    EXPECT_FALSE(l.tieneResultado());
}

TEST(LiquidacionCalculo, MuchosCompradores)
{
    // Sin límite de compradores: 120 compradores distintos.
    QList<Caballo> caballos;
    // The C and D prefixes keep the buyers of the two rounds apart: 60 horses by 2 names are 120
    // debtors, and 60 by 10 + 5 is 900.
    for (int i = 1; i <= 60; ++i)
        caballos.append({i, 10, QStringLiteral("C%1").arg(i), 5, QStringLiteral("D%1").arg(i)});
    const auto r = LiquidarCarreraRemate(filas({0, 10, 0, 0, 0}, caballos));
    ASSERT_FALSE(r.rechazada());
    EXPECT_EQ(r.liquidacion.deudores.size(), 120);
    EXPECT_DOUBLE_EQ(r.liquidacion.totalCompradores, 900);
}

TEST(LiquidacionCalculo, Rechazos)
{
    struct Caso {
        const char* caso;
        // This member shares its name with the helper only inside the struct; the table below
        // still calls the function.
        QList<FilaRemate> filas;
        Motivo motivo;
        int caballo;
    };
    // Starts from three rows that agree and changes only the last one, so the horse reported must
    // be 3. The parameter is auto because each case passes a different lambda.
    auto distinto = [](auto cambiar) {
        auto f = filas({10, 10, 1, 0, 0}, {{1, 100, pedro}, {2, 100, juan}, {3, 100, juan}});
        cambiar(f[2]);
        return f;
    };
    // Horse 0 means that the rejection concerns the whole race, as with no rows or a pot that
    // cannot be shared. A zero amount without the withdrawn or invalidated flag counts as blank,
    // and so does a negative one.
    const Caso casos[] = {
        {"sin filas", {}, Motivo::SinFilas, 0},
        {"caballo en blanco", filas({}, {{1, 100, pedro}, {2, 0, juan}, {3, 100, juan}}), Motivo::CaballoEnBlanco, 2},
        {"monto negativo", filas({}, {{1, -5, pedro}}), Motivo::CaballoEnBlanco, 1},
        {"pote distinto", distinto([](FilaRemate& f) { f.pote = 11; }), Motivo::ValoresDistintos, 3},
        {"win distinto", distinto([](FilaRemate& f) { f.win = 2; }), Motivo::ValoresDistintos, 3},
        {"win2 distinto", distinto([](FilaRemate& f) { f.win2 = 2; }), Motivo::ValoresDistintos, 3},
        {"porcentaje distinto", distinto([](FilaRemate& f) { f.porcentaje = 12; }), Motivo::ValoresDistintos, 3},
        // La casa ganó, pero con un 100 % ninguna tanda tiene neto: el pote no se puede repartir.
        {"pote sin tandas con dinero", filas({10, 100, 1, 0, 0}, {{1, 100, casa}}), Motivo::DivisionPorCero, 0},
    };
    for (const Caso& c : casos) {
        const auto r = LiquidarCarreraRemate(c.filas);
        ASSERT_TRUE(r.rechazada()) << c.caso;
        EXPECT_EQ(r.rechazo->motivo, c.motivo) << c.caso;
        EXPECT_EQ(r.rechazo->nuCaballo, c.caballo) << c.caso;
        // Each rejection must carry some text; only the blank horse message is compared word for
        // word, just below.
        EXPECT_FALSE(r.rechazo->mensaje.isEmpty()) << c.caso;
    }
    EXPECT_EQ(LiquidarCarreraRemate(filas({}, {{2, 0, juan}})).rechazo->mensaje,
              QStringLiteral("No se puede dejar caballos en blanco en la tabla grande,verifique la informacion"));
}

}  // namespace
