/*
 * Tests the coloured indicators that compare the working tables with their archive, and the
 * deletion of an archived day. The fixture leaves a closed day with sales but no archive, and the
 * tests call ArchivarDia when they need one. Deletion is tried both through BorrarArchivo and
 * through the buttons of the settings window, where the answers are scripted before the click and
 * the last message is read after it. The rule behind the refusals is that an archive may go only
 * while its working rows still exist, since otherwise it is the last copy.
 */
#include "dia_datos.h"
#include "support/DialogosGuion.h"

#include "core/Sesion.h"
#include "dayops/ArchivoDia.h"
#include "dayops/BorrarArchivo.h"
#include "dayops/ColoresArchivo.h"
#include "dayops/EstadoArchivo.h"
#include "dayops/Form_ConfiguracionGeneral.h"

#include <QFrame>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kBorrado = QStringLiteral("SE HA BORRADO LA VENTA CON EXITO, VUELVA A GUARDARLAS");
const QColor kRojo(255, 0, 0);
const QColor kVerde(0, 255, 0);
const QColor kNaranja(255, 128, 0);

// Frames are found by object name and row number, as in "Frame_Juegos2(10)". Frame_Juegos shows
// the working rows and Frame_Juegos2 the archive; row 0 is win/place/show and row 10 the daily
// totals. The window owns the frame, so the pointer dies with it.
QFrame* marco(QWidget& v, const char* nombre, int fila)
{
    return v.findChild<QFrame*>(QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(fila));
}

// Reads the colour set in the palette, so the window does not have to be shown on screen.
QColor color(QWidget& v, const char* nombre, int fila) { return marco(v, nombre, fila)->palette().color(QPalette::Window); }

TEST(ColoresIndicador, TresColores)
{
    // The first argument is the archived count, the second the working count. No archive is red
    // even when there was nothing to archive; equal counts are green; any other difference is
    // orange.
    EXPECT_EQ(ColorHistoria(0, 0), ColorIndicador::Rojo);
    EXPECT_EQ(ColorHistoria(0, 5), ColorIndicador::Rojo);
    EXPECT_EQ(ColorHistoria(5, 5), ColorIndicador::Verde);
    EXPECT_EQ(ColorHistoria(5, 10), ColorIndicador::Naranja);
    EXPECT_EQ(ColorHistoria(3, 0), ColorIndicador::Naranja);  // archivado, sin filas de trabajo
    // Working rows have nothing to be compared with, so they are either absent, red, or present,
    // green.
    EXPECT_EQ(ColorTrabajo(0), ColorIndicador::Rojo);
    EXPECT_EQ(ColorTrabajo(1), ColorIndicador::Verde);
    EXPECT_EQ(ColorDe(ColorIndicador::Naranja), kNaranja);
}

class EstadoBorradoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dia::prepararDia();
        SesionActual().NivelActual = QStringLiteral("Administrador");
        dia::crearCarrera(1, 1, QTime(12, 0));
        dia::cerrarTodo();
        // Both tickets belong to centre 1, so archiving leaves a single row in ventas_general.
        dia::venderWps(1, 10);
        dia::venderWps(1, 5);
        dia::venderExotica(1, 20);
        dia::combinaciones(1);
    }
};

TEST_F(EstadoBorradoTest, IndicadoresDelPanel)
{
    // Created before the windows so that it catches whatever they show; the last check needs it to
    // have caught nothing.
    GuionDeDialogos guion;
    {
        // Lives in its own block because the panel is painted on opening: the state after
        // archiving is read from a second window.
        Form_ConfiguracionGeneral v;
        EXPECT_EQ(color(v, "Frame_Juegos", 0), kVerde);
        EXPECT_EQ(marco(v, "Frame_Juegos", 0)->toolTip(), QStringLiteral("2"));
        EXPECT_EQ(color(v, "Frame_Juegos2", 0), kRojo);
        EXPECT_EQ(marco(v, "Frame_Juegos2", 0)->toolTip(), QStringLiteral("0"));
        EXPECT_EQ(color(v, "Frame_Juegos2", 10), kRojo);
    }
    ASSERT_TRUE(ArchivarDia(kt::central(), dia::kHoy).completo());
    dia::venderWps(1, 7);  // vendido después del archivo
    Form_ConfiguracionGeneral v;
    // Two rows archived against three working rows gives orange, and the tooltip gives the
    // archived count, 2.
    EXPECT_EQ(color(v, "Frame_Juegos2", 0), kNaranja);
    EXPECT_EQ(marco(v, "Frame_Juegos2", 0)->toolTip(), QStringLiteral("2"));
    // The late sale touched only win/place/show, so the other nine pairs still match, one row on
    // each side.
    for (int fila = 1; fila < 10; ++fila)
        EXPECT_EQ(color(v, "Frame_Juegos2", fila), kVerde) << fila;
    EXPECT_EQ(color(v, "Frame_Juegos2", 10), kVerde);
    EXPECT_EQ(marco(v, "Frame_Juegos2", 10)->toolTip(), QStringLiteral("1"));
    // La revisión cuenta la fecha leída al abrir, no la del selector.
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET fecha = ?"), {dia::kAyer});
    // Nothing is archived for kAyer, so counting with the new date would turn this frame red. It
    // stays orange because the window keeps the date it read on opening.
    v.VerficarVentas();
    EXPECT_EQ(color(v, "Frame_Juegos2", 0), kNaranja);
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

TEST_F(EstadoBorradoTest, BorrarUnParYLosTotales)
{
    ASSERT_TRUE(ArchivarDia(kt::central(), dia::kHoy).completo());
    // A row of another date in the same archive table, to prove that deletion filters by date.
    esc::insertar(QStringLiteral("ma_pks2_old"), {{QStringLiteral("id_sf"), 999}, {QStringLiteral("fecha"), dia::kAyer}});

    // The number picks the archive: 2 is ma_pks2_old, 3 is ma_pks3_old and 10 is the daily totals.
    EXPECT_TRUE(BorrarArchivo(kt::central(), 2, dia::kHoy).borrado);
    EXPECT_EQ(dia::filasDe("ma_pks2_old"), 0);
    EXPECT_EQ(dia::filasDe("ma_pks2_old", dia::kAyer), 1);  // las otras fechas se quedan
    EXPECT_EQ(dia::filasDe("ma_pks3_old"), 1);              // las otras tablas se quedan
    EXPECT_TRUE(BorrarArchivo(kt::central(), 10, dia::kHoy).borrado);
    EXPECT_EQ(dia::filasDe("ventas_general"), 0);
    // Borrar lo que no tiene filas igual sale bien.
    EXPECT_TRUE(BorrarArchivo(kt::central(), 2, dia::kHoy).borrado);

    // Cuando ya no están las filas de trabajo, el archivo es la única copia: se niega.
    kt::central().ejecutar(QStringLiteral("DELETE FROM ma_pks3"));
    // The archived PK3 row is still there but its working row is gone, so the reason must name PK3
    // and the row must survive.
    const ResultadoBorrado r = BorrarArchivo(kt::central(), 3, dia::kHoy);
    EXPECT_FALSE(r.borrado);
    EXPECT_TRUE(r.motivo.startsWith(QStringLiteral("NO SE PUEDE BORRAR PK3")));
    EXPECT_EQ(dia::filasDe("ma_pks3_old"), 1);
    // Writes the totals again, since they were deleted above and the next check needs them.
    ASSERT_TRUE(ArchivarDia(kt::central(), dia::kHoy).completo());
    kt::central().ejecutar(QStringLiteral("DELETE FROM ma_principal"));
    kt::central().ejecutar(QStringLiteral("DELETE FROM ma_exoticas"));
    // With no win/place/show or exotic rows left, the totals could not be made again, so they are
    // refused as well.
    EXPECT_FALSE(BorrarArchivo(kt::central(), 10, dia::kHoy).borrado);
    EXPECT_EQ(dia::filasDe("ventas_general"), 1);
}

TEST_F(EstadoBorradoTest, Command3BorraLosDosHistoricosOninguno)
{
    ASSERT_TRUE(ArchivarDia(kt::central(), dia::kHoy).completo());
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;

    guion->responder(true);
    // The leading space makes the key wrong: the entry is compared as typed.
    guion->escribir(QStringLiteral(" 54321"));
    // Clicks the real button once, to prove that it is connected; the later steps call the handler
    // directly.
    v.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    EXPECT_EQ(guion->mostrados.size(), 2);  // clave errada: en silencio
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 2);

    // Las filas de trabajo de ganador/place/show ya no están: no se borra ninguno de los dos
    // archivos.
    kt::central().ejecutar(QStringLiteral("DELETE FROM ma_principal"));
    guion->limpiar();
    guion->responder(true);
    guion->escribir(dia::kClaveBorrar);
    v.Command3_Click();
    // The exotic rows still exist and could be deleted on their own, yet both archives stay
    // because the pair is handled as one.
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("NO SE PUEDE BORRAR WPS")));
    EXPECT_EQ(dia::filasDe("maex_ventaspasadas"), 1);
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 2);

    // Puts back two working rows like the fixture's, so that the archive is no longer the only
    // copy.
    dia::venderWps(1, 10);
    dia::venderWps(1, 5);
    guion->responder(true);
    guion->escribir(dia::kClaveBorrar);
    v.Command3_Click();
    EXPECT_EQ(guion->ultimo(), kBorrado);
    EXPECT_EQ(dia::filasDe("maex_ventaspasadas"), 0);
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 0);
    EXPECT_EQ(dia::filasDe("ma_pks2_old"), 1);       // los archivos de detalle se quedan
    EXPECT_EQ(dia::filasDe("ventas_general"), 1);    // y los totales del día
    EXPECT_EQ(color(v, "Frame_Juegos2", 0), kVerde);  // el panel no se vuelve a pintar

    guion->responder(true);
    guion->escribir(dia::kClaveBorrar);
    // Row 10 asks for the same key and deletes only the totals that Command3 left in place.
    v.Btn_Borrar_Click(10);
    EXPECT_EQ(guion->ultimo(), kBorrado);
    EXPECT_EQ(dia::filasDe("ventas_general"), 0);
}

TEST_F(EstadoBorradoTest, BorrarLoQueNoSeGuardoDiceQueNoHayNada)
{
    // Nada guardado del día: ningún botón de borrar anuncia un borrado.
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    // The date in the message is the business date, kHoy, written as day, month and year.
    const QString nada = QStringLiteral("NO HAY NADA GUARDADO DEL 21/12/2026 QUE BORRAR; NO SE BORRÓ NADA");
    const struct {
        const char* caso;
        std::function<void()> pulsar;
    } casos[] = {
        {"las dos ventas", [&] { v.Command3_Click(); }},
        {"un par", [&] { v.Btn_Borrar_Click(2); }},
        {"los totales", [&] { v.Btn_Borrar_Click(10); }},
    };
    // The key is right and the working rows exist, so neither can be the cause: the message comes
    // from the empty archive. BorrarArchivo itself reports success when there are no rows, so the
    // window has to tell the two apart.
    for (const auto& c : casos) {
        guion->limpiar();
        guion->responder(true);
        guion->escribir(dia::kClaveBorrar);
        c.pulsar();
        EXPECT_EQ(guion->ultimo(), nada) << c.caso;
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Exclamacion) << c.caso;
    }
    // Guardado y borrado una vez, la segunda vez tampoco queda nada que borrar.
    ASSERT_TRUE(ArchivarDia(kt::central(), dia::kHoy).completo());
    guion->limpiar();
    guion->responder(true);
    guion->escribir(dia::kClaveBorrar);
    v.Command3_Click();
    EXPECT_EQ(guion->ultimo(), kBorrado);
    guion->limpiar();
    guion->responder(true);
    guion->escribir(dia::kClaveBorrar);
    // The working rows are still there, so this is not a refusal to protect the last copy; the
    // first round simply left nothing.
    v.Command3_Click();
    EXPECT_EQ(guion->ultimo(), nada);
}

}  // namespace
