// Reglas puras del tablero de remate: mitad de la tanda 2, totales netos, compradores, monto
// final y movimientos del teclado.
#include "auction/board/NavegacionTablero.h"
#include "auction/board/ReglasTablero.h"
#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>

// The expected halves fit one rule: take half of the amount, then add 0.5 if the amount, rounded
// half to even, is odd. 15 gives 7.5 + 0.5 = 8, and 13.4 rounds to 13 and gives 6.7 + 0.5 = 7.2.
// The ties pin the rounding: 2.5 counts as 2 and 3.5 as 4, both even, so they are simply halved.
// Rounding halves up would break 2.5 and 4.5; truncating would break 3.5.
TEST(SubastaReglas, MitadParaLaTanda2)
{
    const struct {
        double monto;
        double mitad;
    } casos[] = {{15, 8}, {14, 7}, {13.4, 7.2}, {2.5, 1.25}, {1, 1}, {3.5, 1.75}, {4.5, 2.25}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(MitadTanda2(c.monto), c.mitad) << c.monto;
}

// TotalNetoTanda and TotalNetoRecalculado treat the same figures differently: 100 at 150 % is "0"
// from the first and "-50" from the second. The recalculated total also rounds its half upwards,
// 262.5 to 263, where half to even would give 262.
TEST(SubastaReglas, TotalesNetosDeUnaTanda)
{
    // 100 + 55 al 10 %: participación 15,5, neto 139,5; redondeada la participación, 139.
    EXPECT_EQ(TotalNetoTanda({100, 55, 0}, 10, false), QStringLiteral("139.5"));
    // The flag rounds the share before it is subtracted: 15.5 becomes 16 and 155 - 16 = 139.
    // Rounding the net itself could not give this, since 139.5 would go to 140.
    EXPECT_EQ(TotalNetoTanda({100, 55, 0}, 10, true), QStringLiteral("139"));
    // Un porcentaje mayor de 100 deja el neto negativo: se muestra 0.
    EXPECT_EQ(TotalNetoTanda({100}, 150, false), QStringLiteral("0"));
    EXPECT_EQ(TotalNetoTanda({}, 10, false), QStringLiteral("0"));
    // Tras un cambio de porcentaje: 175 + 87,5 = 262,5 se muestra 263; el negativo queda.
    EXPECT_EQ(TotalNetoRecalculado({200, 100}, 12.5), QStringLiteral("263"));
    EXPECT_EQ(TotalNetoRecalculado({100}, 150), QStringLiteral("-50"));
}

TEST(SubastaReglas, MontosDeCeldaYMontoFinal)
{
    EXPECT_EQ(MontoCelda(u"12,5"), 12.5);
    EXPECT_EQ(MontoCelda(u"0,5"), 0.5);
    // An empty cell is a valid zero, not a failed reading; nullopt is kept for text that is no
    // number, such as the one below.
    EXPECT_EQ(MontoCelda(u""), 0.0);
    EXPECT_EQ(MontoCelda(u"1,2,3"), std::nullopt);
    // Same text as above, but here the unreadable amount collapses to 0, so a caller cannot tell
    // it from an empty cell.
    EXPECT_EQ(MontoCeldaOCero(u"1,2,3"), 0.0);
    // El monto final y el porcentaje se leen como toda caja de montos: "." y "," son el punto
    // decimal; lo demás (un "-", letras, más de dos decimales, 20 cifras, el vacío) se rechaza
    // nombrando el campo, y antes "-5" daba un monto final y "1.005" un porcentaje.
    const struct {
        // A pointer to the reader lets one table drive both LeerMontoFinal and LeerPorcentaje,
        // which share a signature but name different fields in their messages.
        NumeroTecleado (*leer)(QStringView);
        const char16_t* texto;
        std::optional<double> valor;  // nullopt: rechazado
        const char* rechazo;          // comienzo del mensaje
    } casos[] = {
        {LeerMontoFinal, u"300", 300, nullptr},
        {LeerMontoFinal, u"2,5", 2, nullptr},  // la mitad al par
        {LeerMontoFinal, u"3.5", 4, nullptr},
        {LeerMontoFinal, u"40000", 40000, nullptr},  // más allá de un entero de 16 bits
        {LeerMontoFinal, u"", std::nullopt, "El campo \"Monto final\" no puede quedar vacío."},
        {LeerMontoFinal, u"abc", std::nullopt, "El campo \"Monto final\" admite sólo cifras y un punto decimal"},
        {LeerMontoFinal, u"-5", std::nullopt, "El campo \"Monto final\" admite sólo cifras y un punto decimal"},
        {LeerMontoFinal, u"1e400", std::nullopt, "El campo \"Monto final\" admite sólo cifras"},
        {LeerMontoFinal, u"2.555", std::nullopt, "El campo \"Monto final\" admite a lo sumo dos decimales"},
        {LeerMontoFinal, u"99999999999999999999", std::nullopt,
         "El campo \"Monto final\" admite números de a lo sumo 15 cifras significativas"},
        {LeerPorcentaje, u"12,5", 12.5, nullptr},
        {LeerPorcentaje, u"12.5", 12.5, nullptr},
        {LeerPorcentaje, u"-1", std::nullopt, "El campo \"Porcentaje del remate\" admite sólo cifras y un punto"},
        {LeerPorcentaje, u"diez", std::nullopt, "El campo \"Porcentaje del remate\" admite sólo cifras"},
        {LeerPorcentaje, u"1.005", std::nullopt, "El campo \"Porcentaje del remate\" admite a lo sumo dos decimales"},
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf16(c.texto);
        SCOPED_TRACE(texto.toStdString());
        const NumeroTecleado leido = c.leer(texto);
        EXPECT_EQ(leido.valor, c.valor);
        // A null rechazo marks an accepted text; its message must then be empty, so value and
        // message can never both be set.
        if (c.rechazo) {
            EXPECT_TRUE(leido.rechazo.startsWith(QString::fromUtf8(c.rechazo))) << leido.rechazo.toStdString();
            EXPECT_TRUE(leido.rechazo.endsWith(QStringLiteral("No se guardó ningún cambio.")));
        } else {
            EXPECT_TRUE(leido.rechazo.isEmpty());
        }
    }
    // El pote es el monto final menos los netos de las dos tandas, nunca menos el pote viejo.
    EXPECT_DOUBLE_EQ(PoteDeMontoFinal(300, 175, 87.5), 37.5);
}

// Tanda 1 lowercases the buyer while tanda 2 keeps the case as typed. In both, a lone "C" stands
// for the house and becomes "casa".
TEST(SubastaReglas, Compradores)
{
    EXPECT_EQ(CompradorTanda1(QStringLiteral("Pedro")), QStringLiteral("pedro"));
    EXPECT_EQ(CompradorTanda1(QStringLiteral("C")), QStringLiteral("casa"));
    EXPECT_EQ(CompradorTanda1(QStringLiteral("CASA")), QStringLiteral("casa"));
    EXPECT_EQ(CompradorTanda2(QStringLiteral("Pedro")), QStringLiteral("Pedro"));
    EXPECT_EQ(CompradorTanda2(QStringLiteral("C")), QStringLiteral("casa"));
    // The shortcut needs the whole text to be "C"; a name that merely starts with that letter is
    // left alone.
    EXPECT_EQ(CompradorTanda2(QStringLiteral("cc")), QStringLiteral("cc"));
}

// Arrows stop at the edges instead of wrapping. The last row they reach is the row count minus 3:
// index 13 of 16 and 17 of 20.
TEST(SubastaReglas, FlechasYLimitesDelTeclado)
{
    using C = ColumnaTablero;
    const struct {
        CeldaTablero desde;
        Flecha flecha;
        std::optional<CeldaTablero> destino;
    } casos[] = {
        {{C::Tabla1, 0}, Flecha::Arriba, std::nullopt},
        {{C::Tabla1, 5}, Flecha::Arriba, CeldaTablero{C::Tabla1, 4}},
        {{C::Mesa2, 12}, Flecha::Abajo, CeldaTablero{C::Mesa2, 13}},
        {{C::Mesa2, 13}, Flecha::Abajo, std::nullopt},
        {{C::Tabla1, 3}, Flecha::Izquierda, std::nullopt},
        {{C::Tabla1, 3}, Flecha::Derecha, CeldaTablero{C::Mesa1, 3}},
        {{C::Mesa1, 3}, Flecha::Izquierda, CeldaTablero{C::Tabla1, 3}},
        {{C::Mesa1, 3}, Flecha::Derecha, CeldaTablero{C::Tabla2, 3}},
        {{C::Tabla2, 3}, Flecha::Izquierda, CeldaTablero{C::Mesa1, 3}},
        {{C::Mesa2, 3}, Flecha::Derecha, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DestinoFlecha(c.desde, c.flecha, 16), c.destino) << int(c.desde.columna) << " " << c.desde.fila;
    // Con 20 renglones el teclado baja hasta el 17.
    EXPECT_EQ(DestinoFlecha({C::Tabla1, 16}, Flecha::Abajo, 20), (CeldaTablero{C::Tabla1, 17}));
}

// Rows 0 to 7 have a horse and row 5 is skipped. Enter goes from amount to buyer in the same row,
// then to the next row's amount.
TEST(SubastaReglas, EnterSaltaRetiradosYTerminaEnLaTanda2OElPote)
{
    using C = ColumnaTablero;
    QList<RenglonTablero> r(16);
    for (int i = 0; i < 8; ++i)
        r[i].tieneCaballo = true;
    r[5].saltar = true;  // retirado
    EXPECT_EQ(DestinoEnter({C::Tabla1, 3}, r), (CeldaTablero{C::Mesa1, 3}));
    EXPECT_EQ(DestinoEnter({C::Tabla1, 14}, r), std::nullopt);
    EXPECT_EQ(DestinoEnter({C::Mesa1, 4}, r), (CeldaTablero{C::Tabla1, 6}));
    // Row 8 has no horse, so tanda 1 ends here and entry continues at the top of tanda 2.
    EXPECT_EQ(DestinoEnter({C::Mesa1, 7}, r), (CeldaTablero{C::Tabla2, 0}));  // último caballo
    EXPECT_EQ(DestinoEnter({C::Mesa1, 13}, r), (CeldaTablero{C::Tabla2, 0}));
    EXPECT_EQ(DestinoEnter({C::Mesa1, 14}, r), std::nullopt);
    EXPECT_EQ(DestinoEnter({C::Mesa2, 4}, r), (CeldaTablero{C::Tabla2, 6}));
    EXPECT_EQ(DestinoEnter({C::Mesa2, 13}, r), (CeldaTablero{C::Pote, 0}));
    // Unlike tanda 1, tanda 2 does not stop at the last horse: row 13 has none and is still
    // visited.
    EXPECT_EQ(DestinoEnter({C::Mesa2, 12}, r), (CeldaTablero{C::Tabla2, 13}));
    r[13].saltar = true;
    // With row 13 now skipped, no row is left below 12, so Enter goes straight to the pot.
    EXPECT_EQ(DestinoEnter({C::Mesa2, 12}, r), (CeldaTablero{C::Pote, 0}));
    EXPECT_EQ(DestinoRetroceso({C::Tabla1, 0}), std::nullopt);
    // Backspace undoes the Enter order, from an amount to the previous row's buyer. It receives no
    // row list, so it cannot jump over skipped rows.
    EXPECT_EQ(DestinoRetroceso({C::Tabla1, 2}), (CeldaTablero{C::Mesa1, 1}));
    EXPECT_EQ(DestinoRetroceso({C::Mesa2, 2}), (CeldaTablero{C::Tabla2, 2}));
}

TEST(ReglasTablero, CadaCasillaSeNombraYSeRevisaComoSeGuarda)
{
    using C = ColumnaTablero;
    const struct {
        C columna;
        const char* nombre;
    } casos[] = {{C::Tabla1, "Tanda 1"}, {C::Mesa1, "Mesa de la Tanda 1"}, {C::Tabla2, "Tanda 2"},
                 {C::Mesa2, "Mesa de la Tanda 2"}, {C::Pote, "Pote"}};
    for (const auto& c : casos) {
        EXPECT_EQ(NombreCasilla(c.columna), QString::fromLatin1(c.nombre));
        EXPECT_TRUE(RechazoMonto(c.columna, 1e20).startsWith(QStringLiteral("El campo \"%1\"").arg(c.nombre)));
        EXPECT_TRUE(RechazoMonto(c.columna, 1500.25).isEmpty());
    }
    EXPECT_EQ(LargoComprador(), 45);
    EXPECT_TRUE(RechazoComprador(C::Mesa1, QString(45, QLatin1Char('a'))).isEmpty());
    // Accented letters, curly quotes and the euro sign pass; they all exist in Windows-1252. The
    // emoji further down does not, and is rejected although it is far below the 45 limit.
    EXPECT_TRUE(RechazoComprador(C::Mesa1, QStringLiteral("josé “€”")).isEmpty());
    EXPECT_TRUE(RechazoComprador(C::Mesa1, QString(46, QLatin1Char('a'))).contains(QStringLiteral("a lo sumo 45")));
    EXPECT_TRUE(RechazoComprador(C::Mesa2, QStringLiteral("😀")).startsWith(QStringLiteral("El campo \"Mesa de la Tanda 2\"")));
}
