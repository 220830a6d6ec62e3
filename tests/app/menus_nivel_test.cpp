// Los menús y derechos de la ventana principal por nivel, como regla pura: una tabla de
// niveles contra los menús, los botones de la barra y cada acción, sin abrir la ventana.

#include "app/MenusPorNivel.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

// These eleven texts are the domain of the two loops below that ask about one level at a time. The
// near misses differ from a real level by case or by one trailing space, and the null QString
// stands for a user with no level. A level added here also needs its own row in the first test,
// which does not read this list.
const QStringList kNiveles{QStringLiteral("Administrador Oculto"), QStringLiteral("Administrador"),
                           QStringLiteral("Gerente"),              QStringLiteral("Supervisor"),
                           QStringLiteral("Subasta"),              QStringLiteral("Taquilla"),
                           QStringLiteral("Socio"),
                           // Los niveles se comparan exactos: cualquier otro texto es como la taquilla.
                           QStringLiteral("administrador"),        QStringLiteral("Administrador "),
                           QStringLiteral("Cajero"),               QString()};

// Los niveles como la taquilla: todos los que no son uno de los cinco primeros.
const QStringList kComoTaquilla{QStringLiteral("Taquilla"),      QStringLiteral("Socio"),
                                QStringLiteral("administrador"), QStringLiteral("Administrador "),
                                QStringLiteral("Cajero"),        QString()};

// The first list arrives by value, so append changes only the copy and the shared constants keep
// their content. Order and repeats do not matter to the callers, because the results are only
// queried with contains.
QStringList mas(QStringList a, const QStringList& b)
{
    a.append(b);
    return a;
}

// The next three lists are built from this one while the program starts. Constants of one file are
// initialised from top to bottom, so this list and kComoTaquilla must stay above them.
const QStringList kAdministradores{QStringLiteral("Administrador Oculto"), QStringLiteral("Administrador")};
const QStringList kReportes = mas(kAdministradores, {QStringLiteral("Gerente"), QStringLiteral("Supervisor")});
// Two administrators, Gerente and the six texts treated like Taquilla: nine of the eleven levels.
// Supervisor and Subasta are the two left out.
const QStringList kVenta = mas(mas(kAdministradores, {QStringLiteral("Gerente")}), kComoTaquilla);
const QStringList kSubasta = mas(kAdministradores, {QStringLiteral("Gerente"), QStringLiteral("Subasta")});

// The quotes make a trailing space visible in a failure message and show the null level as "".
std::string nombre(const QString& nivel) { return "\"" + nivel.toStdString() + "\""; }

}  // namespace

TEST(MenusPorNivel, MenusYBotonesDeCadaNivel)
{
    // The eight booleans fill MenusNivel by position, so their order must follow its field
    // declarations. Reordering those fields would still compile and would check the wrong menu.
    // Supervisor, for example, expects only actions, reports, configuration and the exit button.
    const struct {
        QString nivel;
        MenusNivel menus;
    } casos[] = {
        // acciones, aplicaciones, administración, reportes, configuración; venta, subasta, salir
        {QStringLiteral("Administrador Oculto"), {true, true, true, true, true, true, true, true}},
        {QStringLiteral("Administrador"), {true, true, true, true, true, true, true, true}},
        {QStringLiteral("Gerente"), {true, true, false, true, true, true, true, true}},
        {QStringLiteral("Supervisor"), {true, false, false, true, true, false, false, true}},
        {QStringLiteral("Subasta"), {true, false, false, false, true, false, true, true}},
        {QStringLiteral("Taquilla"), {true, true, false, false, true, true, false, true}},
        {QStringLiteral("Socio"), {true, true, false, false, true, true, false, true}},
        {QStringLiteral("administrador"), {true, true, false, false, true, true, false, true}},
        {QStringLiteral("Administrador "), {true, true, false, false, true, true, false, true}},
        {QStringLiteral("Cajero"), {true, true, false, false, true, true, false, true}},
        {QString(), {true, true, false, false, true, true, false, true}},
    };
    for (const auto& c : casos) {
        const MenusNivel m = MenusDeNivel(c.nivel);
        EXPECT_EQ(m.acciones, c.menus.acciones) << nombre(c.nivel);
        EXPECT_EQ(m.aplicaciones, c.menus.aplicaciones) << nombre(c.nivel);
        EXPECT_EQ(m.administracion, c.menus.administracion) << nombre(c.nivel);
        EXPECT_EQ(m.reportes, c.menus.reportes) << nombre(c.nivel);
        EXPECT_EQ(m.configuracion, c.menus.configuracion) << nombre(c.nivel);
        // The two button columns state the same rule as kVenta and kSubasta in the next test, so a
        // change of rights has to be made in both places.
        EXPECT_EQ(m.botonVenta, c.menus.botonVenta) << nombre(c.nivel);
        EXPECT_EQ(m.botonSubasta, c.menus.botonSubasta) << nombre(c.nivel);
        EXPECT_EQ(m.botonSalir, c.menus.botonSalir) << nombre(c.nivel);
    }
}

// Seeing a menu and using its entry are separate rights: the table above gives the configuration
// menu to each level, while the Configuracion action here belongs to the two administrators.
TEST(MenusPorNivel, QueNivelesUsanCadaAccion)
{
    // Each row lists who may use the action; a level missing from the list must be refused, not
    // just left unchecked. The text is only a label for failures.
    const struct {
        OpcionPrincipal opcion;
        const char* nombre;
        QStringList permitidos;
    } casos[] = {
        {OpcionPrincipal::DividendosDia, "dd_admin_menu", kNiveles},
        {OpcionPrincipal::SalirMenu, "cerrar_menu", kNiveles},
        {OpcionPrincipal::Venta, "vg_menu", kVenta},
        {OpcionPrincipal::Configuracion, "configuracion_menu", kAdministradores},
        {OpcionPrincipal::AdminPremiacion, "cg_menu", kAdministradores},
        {OpcionPrincipal::CentrosHipicos, "grupos_menu", kAdministradores},
        {OpcionPrincipal::Hipodromos, "hipodromos_menu", kAdministradores},
        {OpcionPrincipal::Carreras, "carreras_menu", kAdministradores},
        {OpcionPrincipal::Usuarios, "cu_menu", kAdministradores},
        {OpcionPrincipal::ControlCarreras, "mcc", kAdministradores},
        {OpcionPrincipal::CuadreDia, "gd_menu", kReportes},
        {OpcionPrincipal::CuadrePorTaquilla, "CT_ADMIN_MENU", kReportes},
        {OpcionPrincipal::BoletosEliminados, "bt_menu", kReportes},
        {OpcionPrincipal::PuertoImpresion, "pimp_menu", kNiveles},
        {OpcionPrincipal::CrearCredenciales, "cc_menu", kNiveles},
        {OpcionPrincipal::BorrarCredenciales, "bdlocalmenu", kNiveles},
        {OpcionPrincipal::Acerca, "acerca_menu", kNiveles},
        {OpcionPrincipal::BotonVenta, "Toolbar1(1)", kVenta},
        {OpcionPrincipal::BotonSubasta, "Toolbar1(2)", kSubasta},
        {OpcionPrincipal::BotonSalir, "Toolbar1(3)", kNiveles},
    };
    // Twenty actions by eleven levels give 220 checks, and EXPECT lets the rest run after a
    // mismatch.
    for (const auto& c : casos)
        for (const QString& nivel : kNiveles)
            EXPECT_EQ(OpcionPermitida(c.opcion, nivel), c.permitidos.contains(nivel)) << c.nombre << " " << nombre(nivel);
}

TEST(MenusPorNivel, QuienVeElMensajeDeMora)
{
    // El "Administrador Oculto" no lo ve.
    const QStringList ven{QStringLiteral("Gerente"), QStringLiteral("Administrador"), QStringLiteral("Supervisor")};
    // Eight of the eleven levels must get false, including "administrador" and "Administrador ",
    // which differ from a listed level only by case or a space.
    for (const QString& nivel : kNiveles)
        EXPECT_EQ(VeMensajeMora(nivel), ven.contains(nivel)) << nombre(nivel);
}
