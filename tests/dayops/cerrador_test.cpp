/*
 * Exercises the closing of races, both by the timed sweep and by hand, against the central
 * database and through the Form_CerradorExpres window. A typical test creates races, pins the
 * clock with dia::fijarHora, triggers a sweep, a change or a time shift by direct call or through
 * a window handler, and then reads the carreras table back with the small query helpers. Steps
 * within a test work on the same rows, so later expectations depend on what earlier steps left
 * behind and cannot be reordered freely. Window tests find controls by object name, which makes
 * those names part of what is checked.
 */
#include "dia_datos.h"
#include "support/DialogosGuion.h"
#include "support/RatonListas.h"

#include "dayops/CierreCarreras.h"
#include "dayops/Form_CerradorExpres.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The field order must follow the column order of the query in banderas, because the struct is
// filled positionally and a swap would compile unnoticed.
struct Banderas {
    int venta, venta_rm, p2, p3, p4, p5, p6;
};

// A race has one row per horse, so MAX folds them: 1 means at least one horse row still has that
// game open, and 0 means none does. The date is part of the key because the same track and race
// number also exist on another day.
Banderas banderas(qint64 hipodromo, qint64 carrera, QDate fecha = dia::kHoy)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT MAX(venta), MAX(venta_rm), MAX(ventap2), MAX(ventap3), MAX(ventap4), MAX(ventap5), "
                       "MAX(ventap6), MIN(venta) FROM carreras WHERE id_hipodromo = ? AND carrera = ? AND fecha = ?"),
        {hipodromo, carrera, fecha});
    const auto v = [&](int c) { return r.valor(0, c).toInt(); };
    return {v(0), v(1), v(2), v(3), v(4), v(5), v(6)};
}

bool abierta(qint64 hipodromo, qint64 carrera, QDate fecha = dia::kHoy)
{
    return banderas(hipodromo, carrera, fecha).venta == 1;
}

// Since the flags are maxima, a single horse row left open in a single game is enough to make this
// false.
bool todoCerrado(qint64 hipodromo, qint64 carrera)
{
    const Banderas b = banderas(hipodromo, carrera);
    return b.venta == 0 && b.venta_rm == 0 && b.p2 == 0 && b.p3 == 0 && b.p4 == 0 && b.p5 == 0 && b.p6 == 0;
}

// Reads today's rows only and reduces the horse rows to their earliest start time.
QTime hora(qint64 hipodromo, qint64 carrera)
{
    return kt::central()
        .consultar(QStringLiteral("SELECT MIN(hora) FROM carreras WHERE id_hipodromo = ? AND carrera = ? AND fecha = ?"),
                   {hipodromo, carrera, dia::kHoy})
        .valor(0, 0)
        .toTime();
}

// The start times are placed around 15:00 so that moving the clock by a minute or a second changes
// which races are due. Track 1 is GULFSTREAM PARK with three races today, and track 2 is AQUEDUCT
// with one.
class CerradorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dia::prepararDia();
        dia::crearCarrera(1, 1, QTime(14, 58, 0));
        dia::crearCarrera(1, 2, QTime(14, 58, 30));
        dia::crearCarrera(1, 3, QTime(15, 30, 0));
        dia::crearCarrera(2, 1, QTime(15, 0, 0));
        // A sweep that compared only the time of day and forgot the date would close this race.
        dia::crearCarrera(1, 1, QTime(8, 0, 0), dia::kAyer);  // otra fecha, ya muy pasada
    }
};

// The clock counts in whole minutes, and a race is due once its start is earlier than the current
// minute. At 14:58:59 the minute is 14:58, so 14:58:00 is not yet earlier; at 14:59:00 both
// 14:58:00 and 14:58:30 are.
TEST_F(CerradorTest, BarridoEnElLimiteDelMinuto)
{
    dia::fijarHora(QTime(14, 58, 59));
    EXPECT_EQ(CerrarCarrerasVencidas(kt::central()), 0);
    EXPECT_TRUE(abierta(1, 1));

    dia::fijarHora(QTime(14, 59, 0));
    // The result counts rows changed, not races: 2 races by 4 horses gives 8.
    EXPECT_EQ(CerrarCarrerasVencidas(kt::central()), 8);  // carreras 1 y 2, cuatro caballos cada una
    EXPECT_TRUE(todoCerrado(1, 1));
    EXPECT_TRUE(todoCerrado(1, 2));  // con salida a las 14:58:30
    EXPECT_TRUE(abierta(1, 3));
    EXPECT_TRUE(abierta(2, 1));
    EXPECT_TRUE(abierta(1, 1, dia::kAyer));  // las otras fechas quedan intactas
}

// The sweep has to test every game flag when it looks for races to close. If it looked at venta
// only, this race would be skipped and its Pick 3 would stay on sale.
TEST_F(CerradorTest, BarridoCierraCualquierJuegoAbierto)
{
    // Sólo una marca de pick sigue abierta: igual la carrera se cierra para cada juego.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0, venta_rm = 0, ventap2 = 0, ventap4 = 0, "
                                          "ventap5 = 0, ventap6 = 0 WHERE carrera = 1 AND id_hipodromo = 1"));
    dia::fijarHora(QTime(15, 0, 0));
    CerrarCarrerasVencidas(kt::central());
    EXPECT_EQ(banderas(1, 1).p3, 0);
    EXPECT_TRUE(abierta(2, 1));  // 15:00 no es antes de 15:00
}

// Calls the tick handler directly, so the result does not depend on the real timer firing. The
// grid is refilled only when a tick closes something, and then with the whole day, including races
// still open.
TEST_F(CerradorTest, VentanaTickCierraYMuestraTodas)
{
    GuionDeDialogos guion;
    Form_CerradorExpres v;
    auto* grid = v.findChild<QTableView*>(QStringLiteral("DataGrid1"));
    EXPECT_TRUE(v.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    dia::fijarHora(QTime(9, 0));
    v.Timer1_Timer();
    EXPECT_EQ(grid->model()->rowCount(), 0);  // nada cerrado: la rejilla no se toca
    dia::fijarHora(QTime(14, 59, 10));
    v.Timer1_Timer();
    EXPECT_FALSE(abierta(1, 1));
    EXPECT_EQ(grid->model()->rowCount(), 4);  // todas las carreras del día
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" HIPODROMO "));
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral(" E. "));
    // The sweep runs unattended, so a tick that closes races must not raise a dialog.
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

// A click stops the timer and turns the frame red; a double click starts it again and turns it
// green. The colour is the operator's sign of whether automatic closing is running.
TEST_F(CerradorTest, InterruptorDelCierreAutomatico)
{
    Form_CerradorExpres v;
    auto* timer = v.findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* marco = v.findChild<QFrame*>(QStringLiteral("Frame_Cerrador"));
    v.Frame_Cerrador_Click();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(marco->palette().color(QPalette::Window), QColor(255, 0, 0));
    // "Verificar Cierre" igual cierra las carreras vencidas con el reloj apagado.
    dia::fijarHora(QTime(15, 1));
    v.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    EXPECT_FALSE(abierta(2, 1));
    v.Frame_Cerrador_DblClick();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(marco->palette().color(QPalette::Window), QColor(0, 255, 0));
}

// Closing race 3 through venta alone leaves its ventap3 flag set, yet it must be listed as closed:
// the lists judge state by venta. Yesterday's race must not appear in any count.
TEST_F(CerradorTest, ListasPorHipodromoYEstado)
{
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE id_hipodromo = 1 AND carrera = 3"));
    const struct {
        ListaCarreras lista;
        const char* hipodromo;
        int filas;
    } casos[] = {
        {ListaCarreras::Todas, "TODOS", 4},      {ListaCarreras::Abiertas, "TODOS", 3},
        {ListaCarreras::Cerradas, "TODOS", 1},   {ListaCarreras::Todas, "GULFSTREAM PARK", 3},
        {ListaCarreras::Abiertas, "AQUEDUCT", 1}, {ListaCarreras::Todas, "GULFSTREM", 0},
        {ListaCarreras::Todas, "", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ListarCarreras(kt::central(), c.lista, QString::fromUtf8(c.hipodromo)).filas(), c.filas)
            << c.hipodromo << " " << static_cast<int>(c.lista);
    const Resultado abiertas = ListarCarreras(kt::central(), ListaCarreras::Abiertas, QStringLiteral("GULFSTREAM PARK"));
    EXPECT_EQ(abiertas.columnas(), 5);
    EXPECT_EQ(abiertas.valor(0, 1).toLongLong(), 1);  // por hora de salida
    // Each track appears once however many races it has, in alphabetical order: AQUEDUCT comes
    // first although its id is 2 and its race starts later.
    EXPECT_EQ(HipodromosDelDia(kt::central()), (QStringList{QStringLiteral("AQUEDUCT"), QStringLiteral("GULFSTREAM PARK")}));
    EXPECT_EQ(CarrerasAbiertasDe(kt::central(), QStringLiteral("GULFSTREAM PARK")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// Command6 closes and Command7 opens. The steps form a sequence on race 3, where repeating a
// change must report that nothing changed, so moving a row of the table alters the expected
// messages.
TEST_F(CerradorTest, CerrarYAbrirUnaCarreraAMano)
{
    GuionDeDialogos guion;
    Form_CerradorExpres v;
    auto* hip = v.findChild<QComboBox*>(QStringLiteral("Combo_Hip"));
    auto* carrera = v.findChild<QComboBox*>(QStringLiteral("Combo1"));
    // setEditText only writes the text and selects no list item, so the handlers must work from
    // what is typed.
    hip->setEditText(QStringLiteral("GULFSTREAM PARK"));

    const struct {
        const char* texto;
        const char* boton;
        const char* mensaje;
    } pasos[] = {
        {"Todas", "Command6", "Debe seleccionar una carrera valida"},
        {"", "Command7", "Debe seleccionar una carrera valida"},
        {"3", "Command6", "Carrera cerrada con éxito"},
        {"3", "Command6", "La carrera 3 ya estaba cerrada; no se cambió nada."},
        {"3", "Command7", "Carrera abierta con éxito"},
        {"3", "Command7", "La carrera 3 ya estaba abierta; no se cambió nada."},
        {"9", "Command6", "No existe la carrera 9 de GULFSTREAM PARK el 21/12/2026."},
    };
    for (const auto& p : pasos) {
        carrera->setEditText(QString::fromUtf8(p.texto));
        v.findChild<QPushButton*>(QLatin1String(p.boton))->click();
        EXPECT_EQ(guion->ultimo(), QString::fromUtf8(p.mensaje)) << p.texto << " " << p.boton;
    }
    // Reabrir abre sólo ganador/place/show y exóticas, el remate y Pick 2.
    const Banderas b = banderas(1, 3);
    EXPECT_EQ(b.venta, 1);
    EXPECT_EQ(b.venta_rm, 1);
    EXPECT_EQ(b.p2, 1);
    // Pick 4 was cleared by the manual close, and reopening does not bring it back.
    EXPECT_EQ(b.p4, 0);

    // Un nombre de hipódromo que no es ninguno: no pasa nada y no se muestra nada.
    guion->limpiar();
    hip->setEditText(QStringLiteral("TODOS"));
    carrera->setEditText(QStringLiteral("1"));
    v.Command6_Click();
    EXPECT_TRUE(guion->mostrados.isEmpty());
    EXPECT_TRUE(abierta(1, 1));
}

// Reopening by hand gives no lasting exemption: the sweep looks only at flags and start time, so
// at 15:40 a race due at 15:30 is closed again.
TEST_F(CerradorTest, ReabiertaPasadaLaHoraLaCierraElSiguienteBarrido)
{
    dia::fijarHora(QTime(15, 40));
    CerrarCarrerasVencidas(kt::central());
    EXPECT_EQ(AbrirCarrera(kt::central(), 1, 3, dia::kHoy), CambioCarrera::Hecho);
    CerrarCarrerasVencidas(kt::central());
    EXPECT_FALSE(abierta(1, 3));
}

// Button 0 adds the chosen minutes and button 1 subtracts them. The times build on each other:
// race 1 goes from 14:58 to 15:03 with +5, then back to 14:58 when all races move by -5.
TEST_F(CerradorTest, DesplazarHorasYMinutosParaLaProxima)
{
    GuionDeDialogos guion;
    Form_CerradorExpres v;
    auto* hip = v.findChild<QComboBox*>(QStringLiteral("Combo_Hip"));
    auto* carrera = v.findChild<QComboBox*>(QStringLiteral("Combo1"));
    auto* tiempo = v.findChild<QComboBox*>(QStringLiteral("Combo_Tiempo"));
    auto* minutos = v.findChild<QLabel*>(QStringLiteral("Label_mp"));
    hip->setEditText(QStringLiteral("GULFSTREAM PARK"));
    dia::fijarHora(QTime(14, 48));

    tiempo->setEditText(QStringLiteral("00"));
    v.Btn_Minutes_Click(0);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Debe seleccionar unos minutos para poder incrementar ó disminuir"));

    tiempo->setEditText(QStringLiteral("05"));
    carrera->setEditText(QStringLiteral("1"));
    v.Btn_Minutes_Click(0);
    EXPECT_EQ(hora(1, 1), QTime(15, 3));
    EXPECT_EQ(hora(1, 2), QTime(14, 58, 30));
    EXPECT_EQ(minutos->text(), QStringLiteral("10"));  // próxima salida a las 14:58:30, siendo las 14:48

    carrera->setEditText(QStringLiteral("Todas"));
    v.Btn_Minutes_Click(1);
    EXPECT_EQ(hora(1, 1), QTime(14, 58));
    EXPECT_EQ(hora(1, 2), QTime(14, 53, 30));
    EXPECT_EQ(hora(1, 3), QTime(15, 25));
    EXPECT_EQ(hora(2, 1), QTime(15, 0));  // el otro hipódromo no se mueve

    // "TODAS" en mayúsculas no es "Todas": nada se mueve y se muestra la falla.
    guion->limpiar();
    carrera->setEditText(QStringLiteral("TODAS"));
    v.Btn_Minutes_Click(0);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Error actualizando la carrera:  "));
    EXPECT_EQ(hora(1, 1), QTime(14, 58));

    // Un corrimiento que pasa de la medianoche no mueve nada, ni siquiera las carreras anteriores.
    tiempo->setEditText(QStringLiteral("59"));
    // Race 3 at 23:30 plus 59 minutes would wrap to 00:29. The message names race 3, while race 1
    // keeps 14:58, so the shift is all or nothing for the track.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET hora = '23:30:00' WHERE id_hipodromo = 1 AND carrera = 3"));
    carrera->setEditText(QStringLiteral("Todas"));
    v.Btn_Minutes_Click(0);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Error actualizando la carrera: 3 "));
    EXPECT_EQ(hora(1, 1), QTime(14, 58));
    // El mayor número entero de minutos, en cualquier sentido, tampoco mueve nada.
    for (const int boton : {0, 1}) {
        guion->limpiar();
        // This is the largest 32-bit int. Turning it into seconds multiplies it by 60, which no
        // longer fits in that type, so the range has to be checked before a wrapped value could
        // look like a valid time.
        tiempo->setEditText(QStringLiteral("2147483647"));
        v.Btn_Minutes_Click(boton);
        EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("Error actualizando la carrera: "))) << boton;
        EXPECT_EQ(hora(1, 1), QTime(14, 58));
    }

    // Las carreras cerradas no se mueven; los minutos para la salida se vuelven negativos una
    // vez que pasó.
    dia::fijarHora(QTime(15, 3));
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE id_hipodromo = 1 AND carrera <> 1"));
    // Only race 1 at 14:58 is still open on this track, and 14:58 minus 15:03 is -5.
    EXPECT_EQ(MinutosProximaCarrera(kt::central(), 1), -5);
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE id_hipodromo = 1"));
    // With no open race there is no value at all, which keeps it distinct from 0, a race starting
    // this minute. The open race at track 2 does not count.
    EXPECT_EQ(MinutosProximaCarrera(kt::central(), 1), std::nullopt);
}

// Both times lose their seconds before subtracting, instead of the difference being rounded. 15:00
// minus 14:48:59 is 12, though just over 11 minutes remain, and 15:00:30 minus 15:03 is -3, though
// only two and a half have passed.
TEST(MinutosCarrera, CortadosAMinutos)
{
    EXPECT_EQ(MinutosHasta(QTime(15, 0), QTime(14, 48, 59)), 12);
    EXPECT_EQ(MinutosHasta(QTime(15, 0, 30), QTime(15, 3)), -3);
    // The number is read from the leading digits and whatever follows is ignored; text with no
    // leading digits gives 0, meaning no race.
    EXPECT_EQ(NumeroCarreraTecleado(QStringLiteral("5 ")), 5);
    EXPECT_EQ(NumeroCarreraTecleado(QStringLiteral("Todas")), 0);
    EXPECT_EQ(NumeroCarreraTecleado(QStringLiteral("12b")), 12);
}

}  // namespace

// Works outside the fixture and creates its own races. The window is shown, activated and its
// pending events processed first, because real mouse selection needs a visible window.
TEST(CerradorRaton, LoElegidoConElRatonSeQueda)
{
    dia::prepararDia();
    dia::crearCarrera(1, 1, QTime(14, 58, 0));
    dia::crearCarrera(1, 2, QTime(14, 58, 30));
    dia::crearCarrera(2, 1, QTime(15, 0, 0));
    GuionDeDialogos guion;
    Form_CerradorExpres v;
    v.show();
    v.activateWindow();
    QApplication::processEvents();
    auto* hip = v.findChild<QComboBox*>(QStringLiteral("Combo_Hip"));
    auto* carrera = v.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_TRUE(ElegirConRaton(*hip, QStringLiteral("GULFSTREAM PARK")));
    EXPECT_EQ(hip->currentText(), QStringLiteral("GULFSTREAM PARK"));
    ASSERT_TRUE(ElegirConRaton(*carrera, QStringLiteral("2")));
    EXPECT_EQ(carrera->currentText(), QStringLiteral("2"));
    // Checked again because picking a race must not reset the track already chosen.
    EXPECT_EQ(hip->currentText(), QStringLiteral("GULFSTREAM PARK"));
    // Lo elegido cierra esa carrera, como si se hubiera tecleado.
    v.findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Carrera cerrada con éxito"));
    EXPECT_FALSE(abierta(1, 2));
    EXPECT_TRUE(abierta(1, 1));
}
