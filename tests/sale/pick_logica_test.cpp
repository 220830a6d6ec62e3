// La lógica pura del pick: combinaciones, monto y costo mostrado en cada taquilla, texto de
// la jugada, orden de las filas y las revisiones de la venta.

#include "core/Montos.h"
#include "sale/pick/JuegosPick.h"
#include "sale/pick/JugadaPick.h"
#include "sale/exotic/ImpresoExotico.h"
#include "sale/exotic/OrdenCombinaciones.h"
#include "sale/pick/RevisionPick.h"

#include "support/textos_jugada.h"
#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using textos_jugada::patas;

// "1-4,1-5" -> {{1,4},{1,5}}
QList<QList<int>> filas(const char* texto)
{
    // split() keeps empty pieces and toInt() gives 0 for text it can't read, so an empty text
    // yields {{0}}, one row holding a zero, and not an empty list.
    QList<QList<int>> f;
    for (const QString& fila : QString::fromLatin1(texto).split(u',')) {
        QList<int> caballos;
        for (const QString& c : fila.split(u'-'))
            caballos.append(c.toInt());
        f.append(caballos);
    }
    return f;
}

// The rows follow a pattern that helps when editing them: legs are the mode minus 2, the code is
// the mode plus 1, and columnasFila() is 10 plus two per leg. Mode 5 has 3 legs, code 6 and 16
// columns.
TEST(JuegosPick, CadaModoTieneSuJuego)
{
    struct Caso {
        int modo;
        int patas;
        int codigo;
        const char* tabla;
        const char* columna;
        const char* prefijo;
        const char* sinCarreras;
        int columnas;
    };
    const Caso casos[] = {
        {4, 2, 5, "ma_pks2", "ventap2", "P2", "YA NO SE PUEDE VENDER UN PICK2", 14},
        {5, 3, 6, "ma_pks3", "ventap3", "P3", "YA NO SE PUEDE VENDER UN PICK3", 16},
        {6, 4, 7, "ma_pks4", "ventap4", "P4", "YA NO SE PUEDE VENDER UN PICK4", 18},
        {7, 5, 8, "ma_pks5", "ventap5", "P5", "YA NO SE PUEDE VENDER UN PICK5", 20},
        {8, 6, 9, "ma_pks6", "ventap6", "P6", "YA NO SE PUEDE VENDER UN PICK6", 22},
    };
    for (const Caso& c : casos) {
        const std::optional<JuegoPick> j = JuegoPickDeModo(c.modo);
        ASSERT_TRUE(j) << c.modo;
        EXPECT_EQ(j->patas, c.patas);
        EXPECT_EQ(aEntero(j->codigo), c.codigo);
        EXPECT_EQ(j->tabla(), QLatin1StringView(c.tabla));
        EXPECT_EQ(j->columnaVenta, QLatin1StringView(c.columna));
        EXPECT_EQ(j->prefijo, QLatin1StringView(c.prefijo));
        EXPECT_EQ(MensajeSinCarrerasPick(*j), QString::fromLatin1(c.sinCarreras));
        EXPECT_EQ(j->columnasFila(), c.columnas);
    }
    // 3 and 9 sit right next to the valid range, so a bound that is off by one shows up here.
    // These modes give an empty optional.
    for (int modo : {-1, 0, 1, 3, 9})
        EXPECT_FALSE(JuegoPickDeModo(modo)) << modo;
    // El primer precio tras una venta: factorpk1 en el Pick 2 y el Pick 6, factor en los demás.
    const double primeros[] = {2, 1, 1, 1, 2};
    // The two prices passed are 1 and 2, so the result tells which argument was chosen. The array
    // starts at mode 4, hence modo - 4: mode 8 reads position 4, which is 2.
    for (int modo = 4; modo <= 8; ++modo)
        EXPECT_DOUBLE_EQ(PrimerFactorPick(*JuegoPickDeModo(modo), 1, 2), primeros[modo - 4]) << modo;
}

// The count is the product of the horses in each leg, and the amount is that count times quantity
// times factor. For "1 2 3|4|5 6|7 8" with quantity 2 and factor 0.5: 3 × 1 × 2 × 2 = 12
// combinations, and 12 × 2 × 0.5 = 12.
TEST(JugadaPick, CombinacionesYMontoDeCadaPick)
{
    struct Caso {
        const char* patas;
        qint64 cantidad;
        double factor;
        qint64 combinaciones;
        double monto;
    };
    const Caso casos[] = {
        {"4|7", 1, 1, 1, 1},                      // Pick 2 directo
        {"1 3|5", 2, 1, 2, 4},                    // Pick 2 múltiple
        {"1 2 3|4 5", 1, 0.5, 6, 3},              // Pick 2, factor 0.5
        {"4|7|1", 3, 0.5, 1, 1.5},                // Pick 3: monto uno y medio
        {"1 2 3|4|5 6|7 8", 2, 0.5, 12, 12},      // Pick 4 del ejemplo: 3, 1, 2, 2 caballos
        {"1|2|3|4|5", 1, 2, 1, 2},                // Pick 5
        {"1 2 3|1 2 3|1 2 3|1 2 3|1 2 3|1 2 3", 1, 1, 729, 729},  // Pick 6 de tres por pata
        {"1 2|3 4|5 6", 1, 0.1, 8, 0.8},          // factor 0.1: 8 filas igual
        {"1|", 1, 1, 0, 0},                       // pata vacía
    };
    for (const Caso& c : casos) {
        const PatasPick p = patas(c.patas);
        const qint64 combinaciones = CombinacionesPick(p);
        EXPECT_EQ(combinaciones, c.combinaciones) << c.patas;
        EXPECT_DOUBLE_EQ(MontoPick(combinaciones, c.cantidad, c.factor), c.monto) << c.patas;
    }
    // No legs at all count as 0, not as the 1 of an empty product, so a play without legs has no
    // amount.
    EXPECT_EQ(CombinacionesPick({}), 0);

    // 22 caballos en las seis patas: más de 16 y de 32 bits de cuenta intermedia sin desbordar.
    QList<int> todos;
    for (int h = 1; h <= 22; ++h)
        todos.append(h);
    EXPECT_EQ(CombinacionesPick(PatasPick(6, todos)), 113379904);
}

// A play is direct when each leg has exactly one horse. As soon as one leg has two, every horse
// takes a "+ " in front, even in the legs with a single one: "1 3|5" gives "+ 1+ 3 / + 5".
TEST(JugadaPick, TextoDeLaJugada)
{
    struct Caso {
        const char* patas;
        const char* jugada;
        bool directa;
    };
    const Caso casos[] = {
        {"4|7", "4 / 7", true},
        {"4|7|1", "4 / 7 / 1", true},
        {"1 3|5", "+ 1+ 3 / + 5", false},
        {"8|1 2|3 4 5|6 7", "+ 8 / + 1+ 2 / + 3+ 4+ 5 / + 6+ 7", false},
        {"12|22|1|3|10|11", "12 / 22 / 1 / 3 / 10 / 11", true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(JugadaPick(patas(c.patas)), QString::fromLatin1(c.jugada)) << c.patas;
        EXPECT_EQ(EsJugadaDirecta(patas(c.patas)), c.directa) << c.patas;
    }
}

// The quantity arrives as the text of its box. Text that isn't a whole number above zero ("abc",
// "1.5", "-1") gives a cost of 0 and no error.
TEST(JugadaPick, CostoMostradoYSuTextoEnCadaTaquilla)
{
    struct Caso {
        const char* patas;
        const char* cantidad;
        double factor;
        ModoMoneda moneda;
        double valorDolar;
        double monto;
        const char* texto;
    };
    // The amount stays in dollars in both currencies; the exchange value enters only in the text.
    // 729 × 1 × 0.5 = 364.5 dollars is shown as 364.5 × 45.5 = Bs 16,584.75. The dollar rows carry
    // an exchange value of 0 and still show their amount.
    const Caso casos[] = {
        // Pick 4 del ejemplo: 3, 1, 2 y 2 caballos, cantidad 2, factor 0.5.
        {"1 2 3|4|5 6|7 8", "2", 0.5, ModoMoneda::Dolar, 0, 12, "$12.00"},
        {"1 2 3|4|5 6|7 8", "2", 0.5, ModoMoneda::MonedaNacional, 40, 12, "Bs 480.00"},
        {"4|7", "1", 1, ModoMoneda::Dolar, 0, 1, "$1.00"},
        {"1 3|5", "2", 1, ModoMoneda::MonedaNacional, 45.5, 4, "Bs 182.00"},
        {"1 2 3|1 2 3|1 2 3|1 2 3|1 2 3|1 2 3", "2", 1, ModoMoneda::Dolar, 0, 1458, "$1,458.00"},
        {"1 2 3|1 2 3|1 2 3|1 2 3|1 2 3|1 2 3", "1", 0.5, ModoMoneda::MonedaNacional, 45.5, 364.5, "Bs 16,584.75"},
        {"1|", "1", 1, ModoMoneda::Dolar, 0, 0, "$0.00"},                   // una pata vacía
        {"1|2", "0", 1, ModoMoneda::Dolar, 0, 0, "$0.00"},
        {"1|2", "-1", 1, ModoMoneda::Dolar, 0, 0, "$0.00"},                 // nunca negativo
        {"1|2", "1.5", 1, ModoMoneda::Dolar, 0, 0, "$0.00"},
        {"1|2", "abc", 1, ModoMoneda::Dolar, 0, 0, "$0.00"},
        {"1 2|3", "3", 1, ModoMoneda::MonedaNacional, 0, 6, "Bs 0.00"},  // el valor aún en cero
    };
    for (const Caso& c : casos) {
        const double monto = CostoMostradoPick(patas(c.patas), QString::fromLatin1(c.cantidad), c.factor);
        EXPECT_DOUBLE_EQ(monto, c.monto) << c.patas << " x " << c.cantidad;
        EXPECT_EQ(TextoCostoExotico(monto, c.moneda, c.valorDolar), QString::fromLatin1(c.texto)) << c.patas;
    }
}

// Las filas de las patas salen en el orden común de las jugadas múltiples.
TEST(JugadaPick, FilasDeLasPatasEnElOrdenDeEscritura)
{
    struct Caso {
        const char* patas;
        const char* filas;
    };
    // The leg that changes fastest depends on how many there are. With two it is the last (1-4,
    // 1-5, 2-4); with three it is the first, then the second, then the third (1-3-5, 2-3-5,
    // 1-4-5); in the four-leg case the second moves first, then the fourth, then the third. The
    // lists are compared in order, so the right rows in another order fail.
    const Caso casos[] = {
        {"1 2 3|4 5", "1-4,1-5,2-4,2-5,3-4,3-5"},
        {"1 4|2 5 7|3", "1-2-3,4-2-3,1-5-3,4-5-3,1-7-3,4-7-3"},
        {"1 2|3 4|5 6", "1-3-5,2-3-5,1-4-5,2-4-5,1-3-6,2-3-6,1-4-6,2-4-6"},
        {"8|1 2|3 4 5|6 7",
         "8-1-3-6,8-2-3-6,8-1-3-7,8-2-3-7,8-1-4-6,8-2-4-6,8-1-4-7,8-2-4-7,8-1-5-6,8-2-5-6,8-1-5-7,8-2-5-7"},
        {"5|1 2|9", "5-1-9,5-2-9"},
        {"9|5|1 2", "9-5-1,9-5-2"},
        {"4|7|1|3|2|6", "4-7-1-3-2-6"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CombinacionesMultiples(patas(c.patas)), filas(c.filas)) << c.patas;
}

// --- revisiones de la venta --------------------------------------------------------------------

// Un hipódromo con carreras 1 a 8, cada una con los caballos 1 a 8 abiertos al pick.
LecturaPick lecturaAbierta(qint64 primera, int patasEnJuego, int ultima = 8)
{
    // There is one entry per leg, in order, so position k belongs to leg k + 1. Races after the
    // last one are added without runners: lecturaAbierta(7, 3) gives races 7 and 8 with eight
    // horses each, and race 9 empty.
    LecturaPick l;
    l.ultimaCarrera = ultima;
    for (qint64 r = primera; r < primera + patasEnJuego; ++r) {
        CarreraPata c{r, {}};
        if (r <= ultima)
            for (int h = 1; h <= 8; ++h)
                c.corredores.append({h, 0, 0, 1});
        l.carreras.append(c);
    }
    return l;
}

// Starting point of the rejection cases: a Pick 3 on races 3, 4 and 5 with 2 × 1 × 1 = 2
// combinations. It has to stay sellable, or those cases would fail for a reason other than the one
// they name.
RevisionPick revisionPick3(const char* p = "1 2|3|4")
{
    RevisionPick r;
    r.juego = *JuegoPickDeModo(5);
    r.primeraCarrera = 3;
    r.patas = patas(p);
    r.cantidad = QStringLiteral("1");
    r.factor = 1;
    r.maximoCombinaciones = 50000;
    r.lectura = lecturaAbierta(3, 3);
    return r;
}

TEST(RevisionPick, UnaJugadaVendibleNoSeRechaza)
{
    EXPECT_EQ(RevisarVentaPick(revisionPick3()), std::nullopt);
    RevisionPick r = revisionPick3();
    r.moneda = ModoMoneda::MonedaNacional;
    r.valorDolar = 45.5;
    r.primeraCarrera = 6;  // 8 - 6 = 2: alcanza justo para tres patas
    r.lectura = lecturaAbierta(6, 3);
    EXPECT_EQ(RevisarVentaPick(r), std::nullopt);
}

// RevisarVentaPick() returns a single rejection, so the cases with two faults show which check
// comes first: a zero exchange value wins over a first race without rows, and that one wins over a
// zero quantity.
TEST(RevisionPick, CadaRevisionRechazaEnSuOrden)
{
    const RechazoPick carrera{QStringLiteral("VERIFIQUE LA INFORMACION INGRESADA COMO NUMERO DE CABALLO O CARRERA"),
                              QStringLiteral("Validación del Sistema")};
    const RechazoPick cero{QStringLiteral("VERIFIQUE LOS DATOS EL MONTO NO PUEDE DAR CERO"),
                           QStringLiteral("Verifique el Hipodromo")};
    const RechazoPick cerrada{QStringLiteral("LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA"),
                              QStringLiteral("Validación del Sistema")};
    const RechazoPick sinInformacion{QStringLiteral("NO SE ENCONTRO INFORMACION SOBRE ESA CARRERA"),
                                     QStringLiteral("INTENTE NUEVAMENTE")};
    const auto validacion = [](const char* m) {
        return RechazoPick{QString::fromLatin1(m), QStringLiteral("Validación del Sistema")};
    };
    struct Caso {
        const char* nombre;
        std::function<void(RevisionPick&)> cambio;
        RechazoPick rechazo;
    };
    // The case with abierta = 2 touches horse 6, which isn't marked in the play: one runner of the
    // first race with a value other than 1 is enough to close it. A quantity of 0 gets the
    // zero-amount message, while text, negatives and decimals get the one about the quantity.
    const std::vector<Caso> casos = {
        {"divisa en cero antes que la carrera sin filas",
         [](RevisionPick& r) {
             r.moneda = ModoMoneda::MonedaNacional;
             r.valorDolar = 0;
             r.lectura.carreras.clear();
         },
         {QStringLiteral("El valor de la divisa no puede ser cero en una taquilla en moneda nacional"),
          QStringLiteral("Verifique e Intente Nuevamente")}},
        {"primera carrera sin filas antes que el monto en cero",
         [](RevisionPick& r) {
             r.lectura.carreras[0].corredores.clear();
             r.cantidad = QStringLiteral("0");
         },
         carrera},
        {"primera carrera cerrada", [](RevisionPick& r) { r.lectura.carreras[0].corredores[0].abierta = 0; },
         cerrada},
        {"sólo 1 abre: un 2 en la columna del pick es cerrada",
         [](RevisionPick& r) { r.lectura.carreras[0].corredores[5].abierta = 2; }, cerrada},
        {"no quedan carreras: Pick 3 desde la 7 de 8",
         [](RevisionPick& r) {
             // A Pick 3 needs two races after its first, and from 7 to 8 there is only one. The
             // zero quantity is a second fault, there to show that the races are checked before
             // the amount.
             r.primeraCarrera = 7;
             r.lectura = lecturaAbierta(7, 3);
             r.cantidad = QStringLiteral("0");
         },
         {QStringLiteral("YA NO SE PUEDE VENDER UN PICK3"), QStringLiteral("Verifique el Hipodromo")}},
        {"pata vacía", [](RevisionPick& r) { r.patas[1].clear(); }, cero},
        {"cantidad 0", [](RevisionPick& r) { r.cantidad = QStringLiteral("0"); }, cero},
        {"cantidad que no es un número", [](RevisionPick& r) { r.cantidad = QStringLiteral("abc"); },
         {QStringLiteral("LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"), QStringLiteral("Verifique el Hipodromo")}},
        {"cantidad con punto decimal", [](RevisionPick& r) { r.cantidad = QStringLiteral("15.5"); },
         {QStringLiteral("LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"), QStringLiteral("Verifique el Hipodromo")}},
        {"factor en cero", [](RevisionPick& r) { r.factor = 0; }, cero},
        {"cantidad negativa", [](RevisionPick& r) { r.cantidad = QStringLiteral("-1"); },
         {QStringLiteral("LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"), QStringLiteral("Verifique el Hipodromo")}},
        {"cantidad con decimales", [](RevisionPick& r) { r.cantidad = QStringLiteral("1.5"); },
         {QStringLiteral("LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"), QStringLiteral("Verifique el Hipodromo")}},
        {"cantidad más allá de la casilla", [](RevisionPick& r) { r.cantidad = QStringLiteral("2000000000"); },
         {QStringLiteral("LA CANTIDAD NO PUEDE PASAR DE 99999"), QStringLiteral("Verifique el Hipodromo")}},
        {"más combinaciones que el máximo",
         [](RevisionPick& r) {
             r.patas = patas("1 2 3 4|1 2 3|1 2 3 4 5 6 7 8");  // 96
             r.maximoCombinaciones = 95;
         },
         validacion("EL BOLETO TIENE 96 COMBINACIONES Y EL MAXIMO PERMITIDO ES 95. REDUZCA LOS CABALLOS MARCADOS")},
        {"justo el máximo pasa a la revisión siguiente",
         [](RevisionPick& r) {
             // Again 4 × 3 × 8 = 96 combinations, now equal to the limit, which is allowed. Horse
             // 9 isn't in the reading of race 5, so a later check rejects the play and proves that
             // the limit let it through.
             r.patas = patas("1 2 3 4|1 2 3|1 2 3 4 5 6 7 9");
             r.maximoCombinaciones = 96;
         },
         validacion("EL CABALLO 9 NO CORRE EN LA CARRERA 5")},
        {"caballo 0", [](RevisionPick& r) { r.patas[1] = {0, 3}; }, carrera},
        {"caballo 23", [](RevisionPick& r) { r.patas[2] = {23}; }, carrera},
        {"caballos repetidos", [](RevisionPick& r) { r.patas[0] = {2, 2}; }, carrera},
        {"pata sin corredores", [](RevisionPick& r) { r.lectura.carreras[1].corredores.clear(); }, sinInformacion},
        {"las patas cerradas al pick siguen revisando sus caballos",
         [](RevisionPick& r) {
             // Leg 3 is race 5, and its marked horse 4 is at index 3. Closing that whole race to
             // the pick causes no rejection, but the scratched horse is still found.
             for (CorredorPata& c : r.lectura.carreras[2].corredores)
                 c.abierta = 0;
             r.lectura.carreras[2].corredores[3].retirado = 1;
         },
         validacion("EL CABALLO 4 DE LA CARRERA 5 ESTA RETIRADO")},
        {"caballo retirado en la segunda pata", [](RevisionPick& r) { r.lectura.carreras[1].corredores[2].retirado = 1; },
         validacion("EL CABALLO 3 DE LA CARRERA 4 ESTA RETIRADO")},
        {"caballo bloqueado en la tercera pata", [](RevisionPick& r) { r.lectura.carreras[2].corredores[3].estado = 1; },
         validacion("EL CABALLO 4 DE LA CARRERA 5 ESTA BLOQUEADO")},
        {"el cupo lleno del ganador no cierra el pick",
         [](RevisionPick& r) {
             // An estado of 1 blocks a horse and 2 doesn't. Horse 9 is added to have something to
             // reject: the message names it and not horse 4.
             r.lectura.carreras[2].corredores[3].estado = 2;
             r.patas[2] = {4, 9};
         },
         validacion("EL CABALLO 9 NO CORRE EN LA CARRERA 5")},
        {"caballo que no corre", [](RevisionPick& r) { r.patas[2] = {4, 9}; },
         validacion("EL CABALLO 9 NO CORRE EN LA CARRERA 5")},
    };
    for (const Caso& c : casos) {
        RevisionPick r = revisionPick3();
        c.cambio(r);
        const std::optional<RechazoPick> rechazo = RevisarVentaPick(r);
        ASSERT_TRUE(rechazo) << c.nombre;
        EXPECT_EQ(rechazo->mensaje, c.rechazo.mensaje) << c.nombre;
        EXPECT_EQ(rechazo->titulo, c.rechazo.titulo) << c.nombre;
    }
}

// El pick se abre en su primera carrera: las patas siguientes con su columna del pick en 0
// (o en cualquier otro valor) no lo cierran.
TEST(RevisionPick, SoloLaPrimeraCarreraAbreElPick)
{
    for (int valor : {0, 2}) {
        RevisionPick r = revisionPick3();
        // Starts at 1 to leave the first race open; the same change in race 3 would close the
        // sale.
        for (qsizetype k = 1; k < r.lectura.carreras.size(); ++k)
            for (CorredorPata& c : r.lectura.carreras[k].corredores)
                c.abierta = valor;
        EXPECT_EQ(RevisarVentaPick(r), std::nullopt) << valor;
    }
}

// With 8 as the last race, a pick of n legs can start no later than 8 - (n - 1): race 7 for two
// legs, 6 for three and 3 for six. The cases take that race and the one after it.
TEST(RevisionPick, PocasCarrerasSegunElPick)
{
    struct Caso {
        int modo;
        qint64 primera;
        bool vende;
    };
    // Carreras hasta la 8.
    const Caso casos[] = {{4, 8, false}, {4, 7, true}, {5, 7, false}, {5, 6, true}, {8, 3, true}, {8, 4, false}};
    for (const Caso& c : casos) {
        RevisionPick r;
        r.juego = *JuegoPickDeModo(c.modo);
        r.primeraCarrera = c.primera;
        r.patas = PatasPick(r.juego.patas, QList<int>{1});
        r.cantidad = QStringLiteral("1");
        r.factor = 1;
        r.maximoCombinaciones = 50000;
        // A play that runs past race 8 also has legs without runners here. The expected message is
        // still the one about no races left, so that check goes before the search for runners in
        // each leg.
        r.lectura = lecturaAbierta(c.primera, r.juego.patas);
        const std::optional<RechazoPick> rechazo = RevisarVentaPick(r);
        // The extra parentheses around RechazoPick{...} keep the preprocessor from taking its
        // comma as a separator of macro arguments.
        if (c.vende)
            EXPECT_EQ(rechazo, std::nullopt) << c.modo << " desde " << c.primera;
        else
            EXPECT_EQ(rechazo, (RechazoPick{MensajeSinCarrerasPick(r.juego), QStringLiteral("Verifique el Hipodromo")}))
                << c.modo << " desde " << c.primera;
    }
}

}  // namespace
