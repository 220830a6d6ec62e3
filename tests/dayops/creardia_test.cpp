/*
 * Tests day creation on a small day that has been sold, partly paid and closed, first by calling
 * CrearDia directly and then through Command1_Click of the settings window. The fixture leaves the
 * day unarchived, so a test that wants creation to succeed first calls guardarYPasarDia, which
 * archives the day and then moves the business date. Refusals are judged by the reason given and
 * by the working rows, which must stay as they were. The database and the installation keys are
 * shared by the whole process, and SetUp writes both again before each test.
 */
#include "dia_datos.h"
#include "support/DialogosGuion.h"

#include "core/Sesion.h"
#include "dayops/ArchivoDia.h"
#include "dayops/CrearDia.h"
#include "dayops/Form_ConfiguracionGeneral.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kCreado = QStringLiteral("SE HA CREADO EL DIA CON EXITO");

// Adds up the rows of the ten working tables that creation has to empty. The fixture gives 11: two
// win/place/show tickets, one exotic and eight combination rows.
qint64 filasTrabajo()
{
    qint64 n = 0;
    for (const char* t : {"ma_principal", "ma_exoticas", "ma_pks2", "ma_pks3", "ma_pks4", "ma_pks5", "ma_pks6",
                          "ma_exactas_det", "ma_trifecta_det", "ma_sf_det"})
        n += dia::contar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));
    return n;
}

class CrearDiaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first, because it empties the tables that the following lines fill.
        dia::prepararDia();
        SesionActual().NivelActual = QStringLiteral("Administrador Oculto");
        dia::crearCarrera(1, 1, QTime(12, 0));
        // crearCarrera leaves the games open, and one open game is enough for CrearDia to refuse.
        dia::cerrarTodo();
        // The paid amount of 30 is what the "premio cambiado" case looks for later.
        dia::venderWps(1, 10, 1, 30);
        // A second centre, so that archiving leaves two rows in ventas_general and one of them can
        // be removed alone.
        dia::venderWps(2, 4);
        ultimaExotica_ = dia::venderExotica(1, 6);
        dia::combinaciones(1);
        // Acts as a marker: creation sets tracks back to 1, so MIN(estatus) reads 1 after a
        // success and 0 after a refusal.
        kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET estatus = 0 WHERE id_hipodromo = 2"));
    }

    // Archiva el día y luego pasa la fecha de negocio, como lo hace el administrador.
    static void guardarYPasarDia()
    {
        ASSERT_TRUE(ArchivarDia(kt::central(), dia::kHoy).completo());
        kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET fecha = ?"), {dia::kHoy.addDays(1)});
    }

    // The id_exotica of the fixture's exotic ticket, the base for checking that exotic numbering
    // goes on.
    qint64 ultimaExotica_ = 0;
};

TEST_F(CrearDiaTest, VaciaLasTablasYEmpiezaLaNumeracionEnUno)
{
    guardarYPasarDia();
    const ResultadoCrearDia r = CrearDia(kt::central());
    ASSERT_TRUE(r.creado) << r.motivo.toStdString();
    EXPECT_EQ(filasTrabajo(), 0);
    EXPECT_EQ(dia::contar(QStringLiteral("SELECT MIN(estatus) FROM hipodromos")), 1);
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), 2);  // la historia queda intacta
    EXPECT_EQ(dia::filasDe("ventas_general"), 2);
    // La numeración de ganador/place/show empieza en 1; la de exóticas sigue.
    EXPECT_EQ(dia::venderWps(1, 2, 0, 0, dia::kHoy.addDays(1)), 1);
    EXPECT_GT(dia::venderExotica(1, 2, 0, 0, dia::kHoy.addDays(1)), ultimaExotica_);
    // Los índices del proyecto se quedan (la tabla se vacía, no se borra).
    EXPECT_GT(dia::contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.statistics WHERE table_schema = "
                                         "DATABASE() AND table_name = 'ma_principal' AND index_name = 'idx_centro'")),
              0);

    // Crearlo dos veces deja el mismo estado (quitando antes los boletos de prueba de arriba).
    kt::central().ejecutar(QStringLiteral("DELETE FROM ma_principal"));
    kt::central().ejecutar(QStringLiteral("DELETE FROM ma_exoticas"));
    ASSERT_TRUE(CrearDia(kt::central()).creado);
    EXPECT_EQ(dia::venderWps(1, 2, 0, 0, dia::kHoy.addDays(1)), 1);
}

TEST_F(CrearDiaTest, RechazosSinTocarNada)
{
    // Each preparar leaves the day one condition short of being creatable, and motivo is a
    // fragment that the reason must contain.
    const struct {
        const char* caso;
        std::function<void()> preparar;
        const char* motivo;
    } casos[] = {
        {"sin guardar", [] {}, "no están guardadas"},
        {"premio cambiado despues de guardar",
         [] {
             guardarYPasarDia();
             // The archive keeps 30 while the working row now says 31, so the copy no longer
             // matches.
             kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET cobrado = 31 WHERE cobrado = 30"));
         },
         "cambiaron después"},
        {"fila de otra fecha sin guardar",
         [] {
             guardarYPasarDia();
             // Only kHoy was archived, so a row dated kAyer has no copy.
             dia::venderWps(1, 3, 0, 0, dia::kAyer);
         },
         "no están guardadas"},
        {"faltan los totales",
         [] {
             guardarYPasarDia();
             kt::central().ejecutar(QStringLiteral("DELETE FROM ventas_general WHERE id_ch = 2"));
         },
         "faltan los totales"},
        {"carrera abierta",
         [] {
             guardarYPasarDia();
             // A single pick flag left on counts as an open race, even with ordinary sales closed.
             kt::central().ejecutar(QStringLiteral("UPDATE carreras SET ventap6 = 1"));
         },
         "sigue abierta"},
        {"sin cambiar la fecha",
         [] {
             // Archived, but the business date does not move. The combination rows stay, so the
             // count before and after is 8, not 0.
             ASSERT_TRUE(ArchivarDia(kt::central(), dia::kHoy).completo());
             kt::central().ejecutar(QStringLiteral("DELETE FROM ma_principal"));
             kt::central().ejecutar(QStringLiteral("DELETE FROM ma_exoticas"));
         },
         "se repetirían"},
    };
    for (const auto& c : casos) {
        // The framework ran SetUp once for the whole test; each case needs its own fresh day,
        // since the one before may have archived it or moved the date.
        SetUp();
        c.preparar();
        // Counted after preparar, because some cases add or delete working rows themselves.
        const qint64 antes = filasTrabajo();
        const ResultadoCrearDia r = CrearDia(kt::central());
        EXPECT_FALSE(r.creado) << c.caso;
        EXPECT_TRUE(r.motivo.contains(QString::fromUtf8(c.motivo))) << c.caso << ": " << r.motivo.toStdString();
        EXPECT_EQ(filasTrabajo(), antes) << c.caso;
        EXPECT_EQ(dia::contar(QStringLiteral("SELECT MIN(estatus) FROM hipodromos")), 0) << c.caso;
    }
}

TEST_F(CrearDiaTest, VentanaPideConfirmacionYClaveExacta)
{
    guardarYPasarDia();
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    // Ways of stopping that must show no message: answering no, a short key, a key with a trailing
    // space (the comparison does not trim) and no key given.
    const struct {
        bool si;
        std::optional<QString> clave;
    } silenciosos[] = {
        {false, std::nullopt},
        {true, QStringLiteral("12345")},
        {true, QStringLiteral("12345* ")},
        {true, std::nullopt},
    };
    for (const auto& s : silenciosos) {
        guion->limpiar();
        guion->responder(s.si);
        // Answering no ends the dialogue before the key box, so no key is scripted for it.
        if (s.si)
            guion->escribir(s.clave);
        v.Command1_Click();
        EXPECT_EQ(guion->mostrados.size(), s.si ? 2 : 1);  // sólo la pregunta y la caja de la clave
        EXPECT_GT(filasTrabajo(), 0);
    }
    // The script still holds the last round, which answered yes: the question in front, the key
    // box at the back.
    EXPECT_EQ(guion->mostrados.front().texto, QStringLiteral(" ¿Esta usted seguro de querer crear el día?"));
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("Seguridad del Sistema"));

    guion->responder(true);
    guion->escribir(dia::kClaveCrear);
    v.Command1_Click();
    EXPECT_EQ(guion->ultimo(), kCreado);
    EXPECT_EQ(filasTrabajo(), 0);
}

TEST_F(CrearDiaTest, VentanaMuestraElRechazo)
{
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    guion->responder(true);
    guion->escribir(dia::kClaveCrear);
    // The key is right, but the fixture's day was never archived, so the refusal comes from
    // CrearDia itself.
    v.Command1_Click();
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("NO SE PUEDE CREAR EL DIA")));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
}

TEST_F(CrearDiaTest, SinClaveInstaladaNoSeCrea)
{
    guardarYPasarDia();
    // With the day archived and the date moved, the missing installation key is the one thing left
    // that can stop creation, and the message must name its setting.
    InstalacionActual().ClaveCrearDia.clear();
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    guion->responder(true);
    guion->escribir(QString());
    v.Command1_Click();
    EXPECT_TRUE(guion->ultimo().contains(QStringLiteral("clave_crear_dia")));
    EXPECT_GT(filasTrabajo(), 0);
}

}  // namespace
