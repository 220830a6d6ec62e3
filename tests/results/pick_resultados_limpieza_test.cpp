// La limpieza del resultado de un pick desde su botón "Limpiar": lo que vuelve a vendido sin
// premio y lo que no se toca (pagados, devoluciones, otros juegos, hipódromos y fechas, el
// dividendo y el registro), los textos de cada juego y los rechazos.

#include "tests/results/pick_resultados_datos.h"
#include "tests/results/pick_resultados_panel.h"

#include "results/picks/LimpiezaPick.h"

#include <gtest/gtest.h>

using namespace panel_picks;
using namespace pick_resultados;

namespace {

// The members are built before SetUp runs, so the panel already exists when preparar() resets the
// base. The dialog script is declared first and so outlives the panel.
class LimpiezaPick : public ::testing::Test {
protected:
    void SetUp() override { preparar(); }
    GuionDeDialogos guion;
    Panel p;

    // Goes through the boxes and the button as a user would, so reading the race numbers and their
    // validation are tested along with the cleaning.
    void limpiar(const MarcoPick& m, const char* primera, const char* ultima)
    {
        const Frame_Picks2::Entrada& e = p.picks->entrada(m);
        e.casillas[m.casillaPrimera()]->setText(QString::fromLatin1(primera));
        e.casillas[m.casillaUltima()]->setText(QString::fromLatin1(ultima));
        e.limpiar->click();
    }
};

// The cleaning acts on estatus 1 of one game. Each of the other tickets differs in one thing:
// already collected, refunded, or sold for another pick.
TEST_F(LimpiezaPick, DevuelveLosBoletosSinPagarYDesmarcaSinTocarLoDemas)
{
    const Boleto ganador = vender(3, "1|3|4", 1, "1", 1);
    const Boleto pagado = vender(3, "1|3|4", 1, "1", 2);
    const Boleto devolucion = vender(3, "5|3|4");
    const Boleto otroJuego = vender(2, "1|3");
    // The processing demands a closed sale, and each pick has its own sale column, so both games
    // are closed separately.
    cerrar(3, 1);
    cerrar(2, 1);
    ProcesarPick(kt::central(), proceso(3, "1|3|4", 20));
    ProcesarPick(kt::central(), proceso(2, "1|3", 20));
    ASSERT_TRUE(pagar(pagado, 2).pagado);
    // Set after the processing. This ticket lost with horse 5 in the first leg, and its refund of
    // 1 must survive the cleaning.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_exoticas SET estatus = 4, cobrado = 1 WHERE id_exotica = ?"),
                           {devolucion.id});

    limpiar(MarcosPick()[1], "1", "3");
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK3 LIMPIADO CON EXITO\nBOLETOS YA PAGADOS QUE NO SE TOCARON: 1"));
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("CONFIRMACION DE LA EXACTA"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Informacion);

    const Estado g = estado(ganador);
    EXPECT_EQ(g.estatus, 0);
    EXPECT_DOUBLE_EQ(g.cobrado, 0);
    EXPECT_EQ(g.llave3, QStringLiteral("0"));
    EXPECT_FALSE(g.llave6.isEmpty());  // llave6 queda
    EXPECT_EQ(estado(pagado).estatus, 2);
    EXPECT_DOUBLE_EQ(estado(pagado).cobrado, 20);
    EXPECT_EQ(estado(devolucion).estatus, 4);
    EXPECT_DOUBLE_EQ(estado(devolucion).cobrado, 1);
    EXPECT_EQ(estado(otroJuego).estatus, 1);
    // The combinations of pick 3 lose their mark while those of pick 2 keep theirs, although both
    // picks start in race 1.
    EXPECT_EQ(marcadas(3), QString());
    EXPECT_EQ(marcadas(2), QStringLiteral("1-3"));
    // One confirmation for each of the two processing runs; the cleaning neither deletes nor adds
    // any.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM confirmaciones_piks")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE carrera = 3 AND div_pick3 = 20")), 12);
    EXPECT_EQ(respuestaCobro(ganador, 1), RespuestaCobro::NoGanador);

    // Limpiar otra vez hace lo mismo y dice lo mismo.
    limpiar(MarcosPick()[1], "1", "3");
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK3 LIMPIADO CON EXITO\nBOLETOS YA PAGADOS QUE NO SE TOCARON: 1"));
}

// The scope is racetrack, game and first race. Tickets of both centers are cleaned, while the pick
// 2 that starts in race 2 keeps its prize even though it shares that race with the cleaned one.
TEST_F(LimpiezaPick, ActuaEnTodosLosCentrosYSoloEnSuHipodromoYPrimeraCarrera)
{
    const Boleto uno = vender(2, "1|3", 1, "1", 1);
    const Boleto dos = vender(2, "1|3", 1, "1", 2);
    const Boleto otraCarrera = vender(2, "3|1", 2);
    cerrar(2, 1);
    cerrar(2, 2);
    ProcesarPick(kt::central(), proceso(2, "1|3", 5));
    ProcesarPick(kt::central(), proceso(2, "3|1", 5, 2));
    p.centros->setCurrentText(kPrincipal);  // la limpieza no lee la lista de centros
    p.admin.hipodromo = 2;
    limpiar(MarcosPick()[0], "1", "2");
    // The success text does not depend on finding tickets: nothing matched at this racetrack, and
    // the message is the same as when two are cleaned below.
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK2 LIMPIADA  CON EXITO"));
    EXPECT_EQ(estado(uno).estatus, 1);  // los boletos son de GULFSTREAM PARK, no de AQUEDUCT
    EXPECT_EQ(marcadas(2), QStringLiteral("1-3,1-3,3-1"));
    p.admin.hipodromo = 1;
    limpiar(MarcosPick()[0], "1", "2");
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK2 LIMPIADA  CON EXITO"));
    EXPECT_EQ(estado(uno).estatus, 0);
    EXPECT_EQ(estado(dos).estatus, 0);
    EXPECT_EQ(estado(otraCarrera).estatus, 1);
    EXPECT_EQ(marcadas(2), QStringLiteral("3-1"));
}

// The cases fail one after another in the validation: a missing or zero race, no racetrack, a
// range that does not fit the number of legs, and a range of the right length that runs past the
// program. Races 4 to 9 are six legs, but the program ends at race 8.
TEST_F(LimpiezaPick, LosRechazosDeCadaJuego)
{
    struct Caso {
        int marco;
        const char* primera;
        const char* ultima;
        qint64 hipodromo;
        const char* mensaje;
    } casos[] = {
        {4, "", "6", 1, "DEBE COLOCAR UN Nº CARRERA VALIDO PARA EL PICK6"},
        {0, "1", "", 1, "DEBE COLOCAR UN Nº CARRERA VALIDO PARA EL PICK2"},
        {2, "0", "4", 1, "DEBE COLOCAR UN Nº CARRERA VALIDO PARA EL PICK4"},
        {3, "1", "5", 0, "DEBE SELECCIONAR UN HIPODROMO"},
        {3, "1", "4", 1, "EL PICK5 QUE EMPIEZA EN LA CARRERA 1 TERMINA EN LA CARRERA 5: VERIFIQUE LA ULTIMA CARRERA"},
        {4, "4", "9", 1, "LAS CARRERAS 4 A 9 DEL PICK6 NO ESTAN TODAS EN EL PROGRAMA DEL 2026-12-21 DE ESTE HIPODROMO"},
    };
    for (const Caso& c : casos) {
        // Empties the recorded dialogs, so that the size check below proves that each rejection
        // shows a single message.
        guion->limpiar();
        p.admin.hipodromo = c.hipodromo;
        limpiar(MarcosPick()[c.marco], c.primera, c.ultima);
        ASSERT_EQ(guion->mostrados.size(), 1) << c.mensaje;
        EXPECT_EQ(guion->ultimo(), QString::fromUtf8(c.mensaje));
        EXPECT_EQ(guion->mostrados.back().titulo, QString::fromUtf8("VALIDACIÓN DE DATOS"));
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    }
    // Los textos de éxito de cada juego, tal cual.
    const char* exitos[] = {"PICK2 LIMPIADA  CON EXITO", "PICK3 LIMPIADO CON EXITO", "PICK4 LIMPIADO CON EXITO",
                            "PICK5 LIMPIADO CON EXITO", "PICK6 LIMPIADO CON EXITO"};
    p.admin.hipodromo = 1;
    for (int i = 0; i < 5; ++i) {
        const MarcoPick& m = MarcosPick()[i];
        // Starting in race 1, the last race equals the number of legs, such as 1 to 4 for pick 4.
        // The temporary QByteArray lives until the call ends, so the pointer is valid inside
        // limpiar.
        limpiar(m, "1", QByteArray::number(m.patas()).constData());
        EXPECT_EQ(guion->ultimo(), QString::fromLatin1(exitos[i]));
    }
}

}  // namespace
