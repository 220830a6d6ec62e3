/*
 * Exercises the user maintenance window and the level rules behind it, against a database that the
 * fixture rebuilds and loads with demo rows before each of its tests. The usual path is to set the
 * session's level, build the window, choose a row or start a new record, fill the boxes, fire a
 * toolbar action, then compare the dialogs recorded by the script object with the rows read back
 * from the usuarios table. The session, the clock and the main window pointer are global state, so
 * the level is set before a window is built and the other two are put back afterwards. The level
 * rules are also checked on their own, without a window or a database.
 */
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"
#include "support/Escenarios.h"

#include "core/Cifrado.h"
#include "core/NivelesUsuario.h"
#include "core/RegistroVentanas.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "masterdata/marco/ColoresCampos.h"
#include "masterdata/usuarios/DatosUsuarios.h"
#include "masterdata/usuarios/Form_Usuarios.h"
#include "masterdata/usuarios/ReglasNiveles.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

const QString kPrincipal = QStringLiteral("LAS MERCEDES");
const QString kBolivares = QStringLiteral("BOLIVAR");
const QString kMensajeCentro = QStringLiteral("DEBE SELECCIONAR UN CH VALIDO");
// Texts are compared whole, so the leading spaces and the exact spelling here and in kRequeridos
// are part of what is expected.
const QString kDuplicado = QStringLiteral("  Ya exíste en otro usuario con este grupo");
const QString kAlmacenado = QStringLiteral("Los datos fueron almacenados satisfactoriamente");
const QString kModificado = QStringLiteral("Los datos fueron Modificados satisfactoriamente");
const QString kEliminado = QStringLiteral("El Registro fue Eliminado Satisfactoriamente");
const QString kRequeridos = QStringLiteral(" Debe llenar los registros en Amarillo necesariamennte");
const QString kNivelSuperior =
    QStringLiteral("No puede crear, modificar ni eliminar usuarios de un nivel superior al suyo.");

// Reads straight from the table instead of through the window, so a check sees what was really
// stored. A login that is not there gives a result with zero rows, which several tests use as
// proof that nothing was created.
Resultado usuario(const QString& login)
{
    return kt::central().consultar(QStringLiteral("SELECT * FROM usuarios WHERE usuario = ?"), {login});
}

// Taken before and after a refused operation: an equal count shows that no row was added or lost.
qint64 cuantos()
{
    return kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM usuarios")).valor(0, 0).toLongLong();
}

// Reads row 0 without checking that there is one, so the login must exist when this is called.
qint64 idDe(const QString& login) { return usuario(login).valor(0, u"id_usuario").toLongLong(); }

// Only the seller and the date matter to the deletion test; race, horse, stake, centre and track
// are fixed values. The date must be in ISO form, such as 2026-12-21, because it is parsed with
// Qt::ISODate.
void venderBoleto(qint64 idUsuario, const QString& fecha)
{
    esc::vender(esc::Directa{.carrera = 1, .caballo = 3, .win = 10, .usuario = idUsuario, .centro = 1,
                             .fecha = QDate::fromString(fecha, Qt::ISODate), .hipodromo = 1});
}

class UsuariosTest : public ::testing::Test {
protected:
    // The order counts: the tables must exist before the demo rows go in. Each test then starts as
    // an Administrador, and one that needs another level calls entrarComo before it builds its
    // window.
    void SetUp() override
    {
        kt::recrearBase();
        kt::cargarDemo();
        entrarComo(QString(NivelUsuario::Administrador));
        // Freezes the PC clock at 21 December 2026, 10:30. The entry date expected for a new user
        // and the sale date that blocks a deletion both rest on this day.
        FijarRelojPC([] { return QDateTime(QDate(2026, 12, 21), QTime(10, 30)); });
    }
    // Replaces the fixed clock with an empty value so that the frozen date does not carry over
    // into later tests.
    void TearDown() override { FijarRelojPC({}); }

    // Starts from a blank session, so nothing set for an earlier level survives a change of level
    // in the middle of a test.
    static void entrarComo(QStringView nivel)
    {
        SesionActual() = Sesion{};
        SesionActual().NivelActual = nivel.toString();
        SesionActual().NombreCentro = kPrincipal;
    }

    // Finds a text box by its object name: 0 is the login, 1 the password and 2 the name.
    // findChild returns null for an unknown name and the callers use the pointer at once, so
    // renaming a widget in the form breaks these tests with a crash and not with a failed check.
    static QLineEdit* caja(Form_Usuarios& v, int i)
    {
        return v.findChild<QLineEdit*>(QStringLiteral("Text_Datos(%1)").arg(i));
    }
    static QComboBox* lista(Form_Usuarios& v, const char* nombre)
    {
        return v.findChild<QComboBox*>(QString::fromLatin1(nombre));
    }

    // The order of the fields matters, because valida fills the structure by position. All seven
    // are strings, so swapping two of them would still compile.
    struct Entrada {
        QString login, clave, nombre, estatus, centro, nivel, mascara;
    };
    // Combos are filled with setEditText and not by picking an item, so a test can type values
    // that are not in the list, such as the level "Jefe". This works only while the combos are
    // editable.
    static void llenar(Form_Usuarios& v, const Entrada& e)
    {
        caja(v, 0)->setText(e.login);
        caja(v, 1)->setText(e.clave);
        caja(v, 2)->setText(e.nombre);
        lista(v, "Combo_estatus")->setEditText(e.estatus);
        lista(v, "Combo_grupo")->setEditText(e.centro);
        lista(v, "Combo_nivel")->setEditText(e.nivel);
        lista(v, "Combo_Mascara")->setEditText(e.mascara);
    }
    // Gives an entry that an Administrador can save as it stands. Tests spoil one field at a time,
    // so a refusal can be traced to that field alone.
    static Entrada valida(const QString& login)
    {
        return {login, QStringLiteral("abcd"), QStringLiteral("NUEVO"), QStringLiteral("Activo"), kBolivares,
                QStringLiteral("Taquilla"), QStringLiteral("Si")};
    }

    // Elige en la rejilla el centro y luego la celda del login.
    static void elegir(Form_Usuarios& v, const QString& centro, const QString& login, int columna = 0)
    {
        // The centre comes first and its handler is called by hand, since the rows searched below
        // are those of the chosen centre.
        lista(v, "Combo_Carreras2")->setEditText(centro);
        v.Combo_Carreras2_Click();
        // The model is fetched after the centre's handler has run, so the loop does not depend on
        // a model the handler may have replaced.
        QTableView* rejilla = v.findChild<QTableView*>(QStringLiteral("DataGrid_Usuarios"));
        QAbstractItemModel* m = rejilla->model();
        for (int f = 0; f < m->rowCount(); ++f) {
            // Column 0 holds the login and identifies the row, whatever column the caller wants to
            // click.
            if (m->data(m->index(f, 0)).toString() == login) {
                // The current cell is set before the click handler runs, so the handler finds the
                // selection in place. A column other than 0 lets a test show that the whole row is
                // chosen from any of its cells.
                rejilla->setCurrentIndex(m->index(f, columna));
                v.DataGrid_Usuarios_Click();
                return;
            }
        }
        // FAIL returns from this helper only. The calling test goes on, so later failures in it
        // may just be the result of a login missing from the grid.
        FAIL() << "la rejilla no lista a " << login.toStdString();
    }
};

TEST_F(UsuariosTest, CreaElUsuarioConLaFilaPosicionalYLaClaveCifrada)
{
    // Only the exact text "Si" is stored as 1: "si" and "No" both give 0. The third case also
    // shows that an empty name is accepted.
    const struct {
        const char* login;
        const char* mascara;
        qint64 esperada;
        const char* nombre;
    } casos[] = {{"nuevo1", "Si", 1, "NUEVO UNO"}, {"nuevo2", "si", 0, "NUEVO DOS"}, {"nuevo3", "No", 0, ""}};
    for (const auto& c : casos) {
        Form_Usuarios v;
        GuionDeDialogos guion;
        // Toolbar buttons go by number in these tests: 1 new, 2 save, 3 modify, 4 search, 5
        // delete, 6 cancel and 7 close. The same numbers are used with habilitado.
        v.Toolbar1_ButtonClick(1);
        Entrada e = valida(QString::fromLatin1(c.login));
        e.mascara = QString::fromLatin1(c.mascara);
        e.nombre = QString::fromLatin1(c.nombre);
        llenar(v, e);
        v.Toolbar1_ButtonClick(2);
        EXPECT_EQ(guion->textos(), QStringList{kAlmacenado}) << c.login;
        EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("Información del Sistema"));
        EXPECT_EQ(guion->mostrados.front().icono, Icono::Informacion);

        const Resultado r = usuario(e.login);
        ASSERT_EQ(r.filas(), 1) << c.login;
        ASSERT_EQ(r.columnas(), 13);
        // Encrypts the typed password again with the test key and expects the same text, which
        // works only while Encriptar gives equal output for equal input. The next check makes sure
        // that this output is not the plain password.
        EXPECT_EQ(r.valor(0, u"clave").toString(), Encriptar(QStringLiteral("abcd"), kt::claveCifrado()));
        EXPECT_NE(r.valor(0, u"clave").toString(), QStringLiteral("abcd"));
        EXPECT_EQ(r.valor(0, u"estatus").toString(), QStringLiteral("Activo"));
        // The centre is typed by name and stored by number: BOLIVAR is 2, while LAS MERCEDES is 1
        // in the other tests.
        EXPECT_EQ(r.valor(0, u"id_ch").toLongLong(), 2);
        EXPECT_EQ(r.valor(0, u"nombre").toString(), e.nombre);
        EXPECT_EQ(r.valor(0, u"nivel").toString(), QStringLiteral("Taquilla"));
        EXPECT_GT(r.valor(0, u"id_usuario").toLongLong(), 8) << "la base numera la fila";
        EXPECT_EQ(r.valor(0, u"fecha_ingreso").toDate(), QDate(2026, 12, 21)) << "la fecha del PC";
        // A null QString equals an empty one, so this accepts either NULL or an empty text in the
        // column.
        EXPECT_EQ(r.valor(0, u"mac").toString(), QString());
        EXPECT_EQ(r.valor(0, u"mascara").toLongLong(), c.esperada) << c.login;

        // Guardado: Guardar apagado, Buscar encendido, la entrada vacía pero habilitada.
        EXPECT_FALSE(v.habilitado(2));
        EXPECT_TRUE(v.habilitado(4));
        EXPECT_FALSE(v.habilitado(6));
        EXPECT_TRUE(caja(v, 0)->isEnabled());
        EXPECT_TRUE(caja(v, 0)->text().isEmpty());
        EXPECT_TRUE(caja(v, 1)->text().isEmpty());
        // Save is called again although its button is off. The dialog count staying at 1 shows
        // that the handler itself does nothing in that state, not just that the button looks
        // disabled.
        v.Toolbar1_ButtonClick(2);
        EXPECT_EQ(guion->mostrados.size(), 1) << "el próximo usuario necesita Nuevo otra vez";
    }
}

// The comparison of logins ignores case and surrounding spaces: " admin " clashes with admin just
// as "ADMIN" does. Every other field is valid, so the duplicate is the only possible reason for
// the refusal.
TEST_F(UsuariosTest, UnLoginQueSoloDifiereEnMayusculasEsDuplicado)
{
    const qint64 antes = cuantos();
    for (const char* login : {"admin", "ADMIN", "Admin", "TaQuIlLa", " admin "}) {
        Form_Usuarios v;
        GuionDeDialogos guion;
        v.Nuevo();
        llenar(v, valida(QString::fromLatin1(login)));
        v.Guardar();
        ASSERT_EQ(guion->mostrados.size(), 1) << login;
        EXPECT_EQ(guion->ultimo(), kDuplicado) << login;
        EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("Información"));
        EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico);
        EXPECT_TRUE(v.habilitado(2)) << "una revisión fallida no cambia botones";
    }
    EXPECT_EQ(cuantos(), antes);

    // La propia sentencia de alta niega el duplicado, aunque nadie lo revisara antes.
    FichaUsuario ficha{QStringLiteral("GERENTE"), QStringLiteral("Activo"), 1, {}, QStringLiteral("Taquilla"),
                       QDate(2026, 12, 21), 1, {}};
    // Calls the database operation directly, without the window's own check. GERENTE differs from
    // the stored gerente only in case and must still come back as a duplicate, with no row added.
    EXPECT_EQ(CrearUsuario(kt::central(), ficha, QStringLiteral("x"), QString(NivelUsuario::Administrador)).desenlace,
              Desenlace::Duplicado);
    EXPECT_EQ(cuantos(), antes);
}

// An unknown centre and an empty one get the same message. Creating and modifying are both
// covered, as each is a separate action of the window.
TEST_F(UsuariosTest, UnCentroQueNoExisteNoDejaGuardarNiModificar)
{
    const qint64 antes = cuantos();
    for (const char* centro : {"NO EXISTE", ""}) {
        Form_Usuarios v;
        GuionDeDialogos guion;
        v.Nuevo();
        Entrada e = valida(QStringLiteral("otro"));
        e.centro = QString::fromLatin1(centro);
        llenar(v, e);
        v.Guardar();
        ASSERT_EQ(guion->mostrados.size(), 1) << centro;
        EXPECT_EQ(guion->ultimo(), kMensajeCentro);
        EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("VALIDACIÓN DE DATOS"));
        EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico);
    }
    EXPECT_EQ(cuantos(), antes);

    Form_Usuarios v;
    elegir(v, kPrincipal, QStringLiteral("taquilla"));
    // Created after the user has been chosen, so the list of texts holds only what Modificar
    // shows.
    GuionDeDialogos guion;
    lista(v, "Combo_grupo")->setEditText(QStringLiteral("NO EXISTE"));
    v.Modificar();
    EXPECT_EQ(guion->textos(), QStringList{kMensajeCentro});
    EXPECT_EQ(usuario(QStringLiteral("taquilla")).valor(0, u"id_ch").toLongLong(), 1);
}

// Each case empties one field and expects the general message plus a yellow mark on that field
// alone. A login made only of spaces counts as empty, and an empty level is refused without
// marking anything.
TEST_F(UsuariosTest, LosCamposObligatoriosVaciosSeMarcanYNadaSeGuarda)
{
    const qint64 antes = cuantos();
    const struct {
        const char* caso;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*vaciar)(Entrada&);
        const char* marcado;  // nullptr: ningún campo se marca
    } casos[] = {
        {"login", [](Entrada& e) { e.login = QStringLiteral("   "); }, "Text_Datos(0)"},
        {"clave", [](Entrada& e) { e.clave.clear(); }, "Text_Datos(1)"},
        {"estatus", [](Entrada& e) { e.estatus.clear(); }, "Combo_estatus"},
        {"nivel", [](Entrada& e) { e.nivel.clear(); }, nullptr},
    };
    for (const auto& c : casos) {
        Form_Usuarios v;
        GuionDeDialogos guion;
        v.Nuevo();
        Entrada e = valida(QStringLiteral("faltan"));
        c.vaciar(e);
        llenar(v, e);
        v.Guardar();
        EXPECT_EQ(guion->textos(), QStringList{kRequeridos}) << c.caso;
        int amarillos = 0;
        for (QWidget* w : v.findChildren<QWidget*>()) {
            // The name test leaves out unnamed children, such as the inner line edit of an
            // editable combo. Without it, one marked combo could be counted twice.
            if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && !w->objectName().isEmpty() &&
                Fondo(*w) == ColoresCampos::Requerido) {
                ++amarillos;
                // For the case that marks nothing, the expected name is empty. Since only named
                // widgets get here, the check is bound to fail and prints which one was wrongly
                // painted.
                EXPECT_EQ(w->objectName(), QString::fromLatin1(c.marcado ? c.marcado : "")) << c.caso;
            }
        }
        // Needed besides the check inside the loop, which never runs if no field is yellow.
        EXPECT_EQ(amarillos, c.marcado ? 1 : 0) << c.caso;
    }
    EXPECT_EQ(cuantos(), antes);
}

// Needs no fixture, as these functions take the levels as arguments. An empty optional means that
// the operation is allowed; otherwise the value tells why it is refused.
TEST(ReglasNiveles, QuienPuedeCrearCambiarYManejarCadaNivel)
{
    using F = std::optional<FallaNivel>;
    const F ok = std::nullopt;
    const QString oculto = QString(NivelUsuario::AdministradorOculto), admin = QString(NivelUsuario::Administrador),
                  gerente = QString(NivelUsuario::Gerente), taquilla = QString(NivelUsuario::Taquilla), socio = QString(NivelUsuario::Socio),
                  supervisor = QString(NivelUsuario::Supervisor), subasta = QString(NivelUsuario::Subasta);
    // Levels are matched exactly, so "administrador" in lower case is not valid. The reason
    // depends on the editor: a hidden level is above an Administrador, while for a hidden
    // administrator it is simply not one that can be given. Editors without rights get SinPermiso
    // even for the Taquilla level.
    const struct {
        QString editor, nivel;
        F esperado;
    } altas[] = {
        {admin, admin, ok},
        {admin, gerente, ok},
        {admin, taquilla, ok},
        {admin, subasta, ok},
        {admin, supervisor, ok},
        {admin, oculto, FallaNivel::NivelSuperior},
        {admin, socio, FallaNivel::NivelNoValido},
        {admin, QStringLiteral("Jefe"), FallaNivel::NivelNoValido},
        {admin, QStringLiteral("administrador"), FallaNivel::NivelNoValido},
        {oculto, admin, ok},
        {oculto, taquilla, ok},
        {oculto, oculto, FallaNivel::NivelNoValido},
        {gerente, taquilla, FallaNivel::SinPermiso},
        {supervisor, taquilla, FallaNivel::SinPermiso},
        {taquilla, taquilla, FallaNivel::SinPermiso},
        {QString(), taquilla, FallaNivel::SinPermiso},
    };
    for (const auto& c : altas)
        EXPECT_EQ(RevisarAlta(c.editor, c.nivel), c.esperado) << c.editor.toStdString() << " crea " << c.nivel.toStdString();

    // A change looks at both the current and the new level. An Administrador may not touch a
    // hidden account even to lower it to Taquilla. Keeping a level that can no longer be assigned
    // is allowed, so Socio to Socio passes while Taquilla to Socio does not; an empty level is
    // refused even when it stays the same.
    const struct {
        QString editor, actual, nuevo;
        F esperado;
    } cambios[] = {
        {admin, taquilla, gerente, ok},
        {admin, admin, admin, ok},
        {admin, admin, taquilla, ok},
        {admin, taquilla, oculto, FallaNivel::NivelSuperior},
        {admin, oculto, oculto, FallaNivel::NivelSuperior},
        {admin, oculto, taquilla, FallaNivel::NivelSuperior},
        {admin, socio, socio, ok},
        {admin, taquilla, socio, FallaNivel::NivelNoValido},
        {admin, QString(), QString(), FallaNivel::NivelNoValido},
        {oculto, oculto, oculto, ok},
        {oculto, oculto, admin, ok},
        {oculto, admin, oculto, FallaNivel::NivelNoValido},
        {gerente, taquilla, taquilla, FallaNivel::SinPermiso},
    };
    for (const auto& c : cambios)
        EXPECT_EQ(RevisarCambio(c.editor, c.actual, c.nuevo), c.esperado)
            << c.editor.toStdString() << ": " << c.actual.toStdString() << " -> " << c.nuevo.toStdString();

    // Handling an account depends only on the editor and the account's current level, with no new
    // level involved. This is why a hidden administrator can handle hidden accounts although that
    // level cannot be given to anyone.
    EXPECT_EQ(RevisarManejo(admin, oculto), FallaNivel::NivelSuperior);
    EXPECT_EQ(RevisarManejo(admin, admin), ok);
    EXPECT_EQ(RevisarManejo(oculto, oculto), ok);
    EXPECT_EQ(RevisarManejo(gerente, taquilla), FallaNivel::SinPermiso);
    // List equality includes the order, so these lines fix the sequence in which the levels are
    // offered as well as their content. The two administrator levels get the same five in a
    // different order.
    EXPECT_EQ(NivelesOfrecidos(admin), (QStringList{admin, gerente, taquilla, subasta, supervisor}));
    EXPECT_EQ(NivelesOfrecidos(oculto), (QStringList{taquilla, subasta, gerente, supervisor, admin}));
    EXPECT_TRUE(NivelesOfrecidos(gerente).isEmpty());
}

// Runs the rules through the window, to check that each reason becomes its own message and that a
// row appears only when the save is confirmed.
TEST_F(UsuariosTest, LaVentanaAplicaLasReglasDeNivelAlCrear)
{
    const struct {
        QString editor, nivel;
        QString mensaje;
    } casos[] = {
        {QString(NivelUsuario::Administrador), QString(NivelUsuario::Gerente), kAlmacenado},
        {QString(NivelUsuario::Administrador), QString(NivelUsuario::AdministradorOculto), kNivelSuperior},
        {QString(NivelUsuario::Administrador), QStringLiteral("Jefe"),
         QStringLiteral("El nivel \"Jefe\" no es válido. Elija un nivel de la lista.")},
        {QString(NivelUsuario::AdministradorOculto), QString(NivelUsuario::Administrador), kAlmacenado},
        {QString(NivelUsuario::Gerente), QString(NivelUsuario::Taquilla),
         QStringLiteral("Su nivel de usuario no le permite administrar usuarios.")},
    };
    int n = 0;
    for (const auto& c : casos) {
        entrarComo(c.editor);
        Form_Usuarios v;
        GuionDeDialogos guion;
        // The counter grows for refused cases too, so each case has its own login, nivel1 to
        // nivel5, and none can fail as a duplicate of an earlier one.
        const QString login = QStringLiteral("nivel%1").arg(++n);
        v.Nuevo();
        Entrada e = valida(login);
        e.nivel = c.nivel;
        llenar(v, e);
        v.Guardar();
        EXPECT_EQ(guion->textos(), QStringList{c.mensaje}) << c.editor.toStdString() << " / " << c.nivel.toStdString();
        EXPECT_EQ(usuario(login).filas(), c.mensaje == kAlmacenado ? 1 : 0);
        if (c.mensaje == kAlmacenado) {
            EXPECT_EQ(usuario(login).valor(0, u"nivel").toString(), c.nivel);
        }
    }
}

// The row to update is the one chosen in the grid, held by its id. The test types another user's
// login before saving, then checks that taquilla changed and gerente did not.
TEST_F(UsuariosTest, ElCambioSeAplicaAlUsuarioEnPantallaPorSuClave)
{
    Form_Usuarios v;
    elegir(v, kPrincipal, QStringLiteral("taquilla"), 3);
    ASSERT_EQ(v.usuarioMostrado(), idDe(QStringLiteral("taquilla"))) << "cualquier celda elige su fila";
    // The window is never shown here, so isVisible would be false for every child. isVisibleTo
    // tells whether the control would appear if its window were shown.
    EXPECT_TRUE(v.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->isVisibleTo(&v));
    EXPECT_EQ(caja(v, 0)->text(), QStringLiteral("taquilla"));
    EXPECT_EQ(lista(v, "Combo_grupo")->currentText(), kPrincipal);
    EXPECT_EQ(lista(v, "Combo_Mascara")->currentText(), QStringLiteral("Si"));
    EXPECT_TRUE(v.habilitado(3));
    EXPECT_TRUE(v.habilitado(5));

    GuionDeDialogos guion;
    caja(v, 0)->setText(QStringLiteral("gerente"));  // el login escrito no elige otro usuario
    caja(v, 2)->setText(QStringLiteral("CAMBIADO"));
    lista(v, "Combo_nivel")->setEditText(QString(NivelUsuario::Supervisor));
    lista(v, "Combo_Mascara")->setEditText(QStringLiteral("No"));
    lista(v, "Combo_grupo")->setEditText(kBolivares);
    v.Toolbar1_ButtonClick(3);
    EXPECT_EQ(guion->textos(), QStringList{kModificado});

    // Finding the row under its old login also shows that the text typed in the login box was not
    // saved as a new login.
    const Resultado t = usuario(QStringLiteral("taquilla"));
    EXPECT_EQ(t.valor(0, u"nombre").toString(), QStringLiteral("CAMBIADO"));
    EXPECT_EQ(t.valor(0, u"nivel").toString(), QStringLiteral("Supervisor"));
    EXPECT_EQ(t.valor(0, u"mascara").toLongLong(), 0);
    EXPECT_EQ(t.valor(0, u"id_ch").toLongLong(), 2);
    // The stored date is the 20th and the clock says the 21st, so a save that wrote today's date
    // would be caught here.
    EXPECT_EQ(t.valor(0, u"fecha_ingreso").toDate(), QDate(2026, 12, 20)) << "la fecha mostrada vuelve igual";
    const Resultado g = usuario(QStringLiteral("gerente"));
    EXPECT_EQ(g.valor(0, u"nombre").toString(), QStringLiteral("GERENTE"));
    EXPECT_EQ(g.valor(0, u"nivel").toString(), QStringLiteral("Gerente"));

    EXPECT_FALSE(v.habilitado(3));
    EXPECT_FALSE(v.habilitado(5));
    EXPECT_FALSE(v.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->isVisibleTo(&v));
    // After a successful change no user is on screen, which usuarioMostrado reports as 0. A test
    // that wants to modify again must choose the row again.
    EXPECT_EQ(v.usuarioMostrado(), 0);
}

// Un texto que la base no guardaría tal como se tecleó se rechaza nombrando su campo, antes
// de cualquier búsqueda (lo primero de todo es ver si el login está repetido) y sin escribir
// nada.
TEST_F(UsuariosTest, UnTextoQueLaBaseNoGuardaSeNiegaConSuCampoAntesDeConsultar)
{
    const struct {
        const char* campo;  // "login", "nombre", "estatus"
        QString texto;
        const char* mensaje;  // comienzo del rechazo; nullptr: se guarda tal como se tecleó
    } casos[] = {
        {"login", QStringLiteral("ana😀"), "El campo \"Usuario\" no admite el carácter \"😀\""},
        {"nombre", QStringLiteral("ANA Ω"), "El campo \"Nombre\" no admite el carácter \"Ω\""},
        {"estatus", QStringLiteral("Activo ✓"), "El campo \"Estatus\" no admite el carácter \"✓\""},
        {"nombre", QStringLiteral("“ANA” € ÑÚ"), nullptr},
        {"login", QStringLiteral("ñandú€"), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const std::string campo = c.campo;
        // Each case runs once as a creation and once as a change, except for the login cases,
        // which only run as a creation. The five cases therefore give eight runs.
        for (const bool alta : {true, false}) {
            if (!alta && campo == "login")
                continue;  // el login no cambia
            Form_Usuarios v;
            GuionDeDialogos guion;
            Entrada e = valida(QStringLiteral("nuevo9"));
            if (alta) {
                v.Toolbar1_ButtonClick(1);
            } else {
                elegir(v, kPrincipal, QStringLiteral("taquilla"));
                e.login = QStringLiteral("taquilla");
                // An empty password is allowed in a change and means that the stored one is kept,
                // so it cannot be the cause of a refusal here.
                e.clave.clear();
            }
            if (campo == "login")
                e.login = c.texto;
            else if (campo == "nombre")
                e.nombre = c.texto;
            else
                e.estatus = c.texto;
            llenar(v, e);
            // The whole table is read in id order, before and after, so rows can be compared by
            // position and a change to any user would show.
            const Resultado antes = kt::central().consultar(QStringLiteral("SELECT * FROM usuarios ORDER BY id_usuario"));
            v.Toolbar1_ButtonClick(alta ? 2 : 3);
            const Resultado despues =
                kt::central().consultar(QStringLiteral("SELECT * FROM usuarios ORDER BY id_usuario"));
            if (!c.mensaje) {
                EXPECT_EQ(guion->textos(), QStringList{alta ? kAlmacenado : kModificado}) << alta;
                const Resultado r = usuario(e.login);
                ASSERT_EQ(r.filas(), 1);
                EXPECT_EQ(r.valor(0, campo == "login" ? u"usuario" : u"nombre").toString(), c.texto);
                kt::central().ejecutar(QStringLiteral("DELETE FROM usuarios WHERE usuario = ?"), {c.texto});
                continue;
            }
            ASSERT_EQ(guion->mostrados.size(), 1) << alta;
            // Only the beginning is compared, so the wording after the refused character can
            // change without breaking the test.
            EXPECT_TRUE(guion->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << guion->ultimo().toStdString();
            EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico);
            EXPECT_EQ(despues.filas(), antes.filas()) << alta;
            for (qsizetype i = 0; i < antes.filas(); ++i)
                EXPECT_EQ(despues.fila(i), antes.fila(i)) << alta << " " << i;
        }
    }
}

// These combos accept free text, so the limit has to be set on their inner line edit. A centre is
// different: its text is only looked up by name, so a strange character there ends in the usual
// message about the centre.
TEST_F(UsuariosTest, LasListasEditablesSeLimitanASuColumna)
{
    Form_Usuarios v;
    EXPECT_EQ(lista(v, "Combo_estatus")->lineEdit()->maxLength(), 45);
    EXPECT_EQ(lista(v, "Combo_nivel")->lineEdit()->maxLength(), 45);
    // Un centro tecleado con un emoji no es ningún centro (no un error de la base).
    GuionDeDialogos guion;
    v.Toolbar1_ButtonClick(1);
    Entrada e = valida(QStringLiteral("nuevo9"));
    e.centro = QStringLiteral("CENTRO 😀");
    llenar(v, e);
    v.Toolbar1_ButtonClick(2);
    EXPECT_EQ(guion->textos(), QStringList{kMensajeCentro});
    EXPECT_EQ(usuario(QStringLiteral("nuevo9")).filas(), 0);
}

TEST_F(UsuariosTest, LaClaveNuncaSeMuestraYSoloCambiaSiSeEscribe)
{
    // The encrypted text is kept from before any change, to be compared after a save that leaves
    // the password box empty.
    const QString guardada = usuario(QStringLiteral("taquilla")).valor(0, u"clave").toString();
    Form_Usuarios v;
    EXPECT_EQ(caja(v, 1)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(caja(v, 1)->maxLength(), 8);
    // En pantalla, un "*" por carácter.
    v.show();
    // displayText gives what the user would see, while text would return the real characters even
    // in password mode.
    caja(v, 1)->setText(QStringLiteral("1234"));
    EXPECT_EQ(caja(v, 1)->displayText(), QStringLiteral("****"));
    caja(v, 1)->clear();
    v.hide();
    elegir(v, kPrincipal, QStringLiteral("taquilla"));
    EXPECT_TRUE(caja(v, 1)->text().isEmpty());
    {
        GuionDeDialogos guion;
        caja(v, 2)->setText(QStringLiteral("SIN CLAVE"));
        v.Modificar();
        EXPECT_EQ(guion->textos(), QStringList{kModificado});
        EXPECT_EQ(usuario(QStringLiteral("taquilla")).valor(0, u"clave").toString(), guardada);
    }
    // The save above left no user on screen, so the row has to be chosen again before the password
    // can be changed.
    elegir(v, kPrincipal, QStringLiteral("taquilla"));
    GuionDeDialogos guion;
    caja(v, 1)->setText(QStringLiteral("nueva9"));
    v.Modificar();
    EXPECT_EQ(guion->textos(), QStringList{kModificado});
    EXPECT_EQ(usuario(QStringLiteral("taquilla")).valor(0, u"clave").toString(),
              Encriptar(QStringLiteral("nueva9"), kt::claveCifrado()));
    // The new password must not appear in any dialog, including the one that confirms the change.
    for (const auto& m : guion->mostrados)
        EXPECT_FALSE(m.texto.contains(QStringLiteral("nueva9")));
}

// An update that changes nothing has two possible causes, equal data or a missing row, and each
// needs its own message. Neither may be reported as a success.
TEST_F(UsuariosTest, UnCambioQueNoCambiaNadaOSobreUnUsuarioBorradoNoDiceExito)
{
    Form_Usuarios v;
    elegir(v, kPrincipal, QStringLiteral("supervisor"));
    {
        GuionDeDialogos guion;
        v.Modificar();
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_EQ(guion->ultimo(), QStringLiteral("No se guardó ningún cambio: el registro ya tenía esos datos."));
        EXPECT_TRUE(v.habilitado(3)) << "sigue en pantalla para cambiarlo";
    }
    // Deletes the row behind the window's back, as another workstation could. The window still
    // holds the id, so both Modificar and Eliminar must find out that the row is gone.
    kt::central().ejecutar(QStringLiteral("DELETE FROM usuarios WHERE usuario = 'supervisor'"));
    const QString inexistente =
        QStringLiteral("No se guardó ningún cambio: el registro ya no existe. Actualice la lista e intente de nuevo.");
    {
        GuionDeDialogos guion;
        caja(v, 2)->setText(QStringLiteral("OTRO"));
        v.Modificar();
        EXPECT_EQ(guion->textos(), QStringList{inexistente});
    }
    GuionDeDialogos guion;
    // The answer is set beforehand because Eliminar asks for confirmation while it runs.
    guion->responder(true);
    v.Eliminar();
    // Only the last text is compared, since the confirmation question is recorded in the same
    // list.
    EXPECT_EQ(guion->ultimo(), inexistente);
    EXPECT_FALSE(guion->textos().contains(kEliminado));
}

// An Administrador can see and select a hidden account, so the protection has to act on the
// operation itself. It is checked first through the window and then by calling the database
// functions directly.
TEST_F(UsuariosTest, UnAdministradorNoTocaUnaCuentaOculta)
{
    const Resultado antes = usuario(QStringLiteral("oculto"));
    Form_Usuarios v;
    elegir(v, kPrincipal, QStringLiteral("oculto"));  // la rejilla la lista igual
    ASSERT_EQ(v.usuarioMostrado(), idDe(QStringLiteral("oculto")));
    {
        GuionDeDialogos guion;
        caja(v, 2)->setText(QStringLiteral("TOMADO"));
        caja(v, 1)->setText(QStringLiteral("x"));
        // Asks for a level that an Administrador may normally give. The refusal must therefore
        // come from the account's current level and not from the new one.
        lista(v, "Combo_nivel")->setEditText(QString(NivelUsuario::Taquilla));
        v.Modificar();
        EXPECT_EQ(guion->textos(), QStringList{kNivelSuperior});
    }
    {
        GuionDeDialogos guion;
        // A yes is ready although no question should come. If the window did ask, the deletion
        // would go ahead and the row comparison below would fail.
        guion->responder(true);
        v.Eliminar();
        EXPECT_EQ(guion->textos(), QStringList{kNivelSuperior}) << "se niega antes de preguntar";
    }
    const Resultado despues = usuario(QStringLiteral("oculto"));
    ASSERT_EQ(despues.filas(), 1);
    EXPECT_EQ(despues.fila(0), antes.fila(0));

    // Nadie se da a sí mismo ni a otro un nivel por encima del suyo.
    elegir(v, kPrincipal, QStringLiteral("taquilla"));
    GuionDeDialogos guion;
    lista(v, "Combo_nivel")->setEditText(QString(NivelUsuario::AdministradorOculto));
    v.Modificar();
    EXPECT_EQ(guion->textos(), QStringList{kNivelSuperior});
    EXPECT_EQ(usuario(QStringLiteral("taquilla")).valor(0, u"nivel").toString(), QStringLiteral("Taquilla"));

    // La operación de la base también lo niega, aunque la ventana no lo revisara.
    FichaUsuario ficha{{}, QStringLiteral("Activo"), 1, QStringLiteral("X"), QString(NivelUsuario::AdministradorOculto),
                       QDate(2026, 12, 21), 1, {}};
    // The level of the editor is passed as an argument, and the function must answer with the
    // level outcome and leave the row in place.
    const Resolucion r =
        ModificarUsuario(kt::central(), idDe(QStringLiteral("oculto")), ficha, std::nullopt, QString(NivelUsuario::Administrador));
    EXPECT_EQ(r.desenlace, Desenlace::Nivel);
    EXPECT_EQ(EliminarUsuario(kt::central(), idDe(QStringLiteral("oculto")), QString(NivelUsuario::Administrador)).desenlace,
              Desenlace::Nivel);
    EXPECT_EQ(usuario(QStringLiteral("oculto")).filas(), 1);
}

TEST_F(UsuariosTest, UnAdministradorOcultoManejaCuentasOcultas)
{
    entrarComo(QString(NivelUsuario::AdministradorOculto));
    Form_Usuarios v;
    elegir(v, kPrincipal, QStringLiteral("oculto"));
    GuionDeDialogos guion;
    caja(v, 2)->setText(QStringLiteral("OCULTO 2"));
    v.Modificar();
    EXPECT_EQ(guion->textos(), QStringList{kModificado});
    EXPECT_EQ(usuario(QStringLiteral("oculto")).valor(0, u"nombre").toString(), QStringLiteral("OCULTO 2"));
    // Hidden is not among the levels offered to this editor, yet saving another field must keep
    // it. This is the unchanged level case of the rules, seen from the window.
    EXPECT_EQ(usuario(QStringLiteral("oculto")).valor(0, u"nivel").toString(), QStringLiteral("Administrador Oculto"));
}

// Guardar con la fecha sin tocar no deshace un ingreso registrado después de mostrar el
// usuario; una fecha que el administrador cambió sólo se escribe si la fila conserva la leída.
TEST_F(UsuariosTest, LaFechaDeIngresoSoloSeEscribeSiElAdministradorLaCambio)
{
    entrarComo(QString(NivelUsuario::Administrador));
    const auto fecha = [] { return usuario(QStringLiteral("taquilla")).valor(0, u"fecha_ingreso").toDate(); };
    // Stands for a login that happens while the window is open: it moves the date in the row after
    // the window has already read it.
    const auto ingresoEntretanto = [] {
        kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET fecha_ingreso = '2026-12-24' WHERE usuario = 'taquilla'"));
    };
    {
        // Starts from a known date, the 1st. The window reads it, the row then moves to the 24th,
        // and saving only the name must leave the 24th in place.
        kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET fecha_ingreso = '2026-12-01' WHERE usuario = 'taquilla'"));
        Form_Usuarios v;
        elegir(v, kPrincipal, QStringLiteral("taquilla"));
        ingresoEntretanto();
        GuionDeDialogos guion;
        caja(v, 2)->setText(QStringLiteral("TAQUILLA NUEVA"));
        v.Modificar();
        EXPECT_EQ(guion->textos(), QStringList{kModificado});
        EXPECT_EQ(fecha(), QDate(2026, 12, 24)) << "sin cambiar la fecha";
        EXPECT_EQ(usuario(QStringLiteral("taquilla")).valor(0, u"nombre").toString(), QStringLiteral("TAQUILLA NUEVA"));
    }
    {
        kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET fecha_ingreso = '2026-12-01' WHERE usuario = 'taquilla'"));
        Form_Usuarios v;
        QDateEdit* picker = v.findChild<QDateEdit*>(QStringLiteral("DTPicker1"));
        ASSERT_NE(picker, nullptr);
        elegir(v, kPrincipal, QStringLiteral("taquilla"));
        // Here the administrator does change the date. The row still holds the 1st that was read,
        // so the 10th is written.
        picker->setDate(QDate(2026, 12, 10));
        GuionDeDialogos guion;
        v.Modificar();
        EXPECT_EQ(fecha(), QDate(2026, 12, 10)) << "cambiada por el administrador";

        // Choosing the row again makes the window read the 10th. The administrator picks the 15th,
        // but the row has moved to the 24th by the time of the save, so the 24th stays.
        elegir(v, kPrincipal, QStringLiteral("taquilla"));
        picker->setDate(QDate(2026, 12, 15));
        ingresoEntretanto();
        v.Modificar();
        EXPECT_EQ(fecha(), QDate(2026, 12, 24)) << "cambiada, pero la fila ya no tenía la leída";
    }
}

TEST_F(UsuariosTest, BorrarPreguntaYNiegaAQuienVendioEnLaFechaDeNegocio)
{
    Form_Usuarios v;
    elegir(v, kPrincipal, QStringLiteral("subasta"));
    {
        GuionDeDialogos guion;
        // Answering no must leave the row stored and the delete button on, so the user can try
        // again.
        guion->responder(false);
        v.Toolbar1_ButtonClick(5);
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_EQ(guion->mostrados.front().tipo, DialogosGuion::Mostrado::Tipo::Pregunta);
        EXPECT_EQ(usuario(QStringLiteral("subasta")).filas(), 1);
        EXPECT_TRUE(v.habilitado(5));
    }
    // Taquilla sells on the day given by the fixed clock and gerente on the day before. Only the
    // first sale must block a deletion, and subasta, with no sales, can be deleted.
    venderBoleto(idDe(QStringLiteral("taquilla")), QStringLiteral("2026-12-21"));
    venderBoleto(idDe(QStringLiteral("gerente")), QStringLiteral("2026-12-20"));  // otra fecha
    const struct {
        const char* login;
        bool borrado;
    } casos[] = {{"subasta", true}, {"taquilla", false}, {"gerente", true}};
    for (const auto& c : casos) {
        const QString login = QString::fromLatin1(c.login);
        elegir(v, kPrincipal, login);
        GuionDeDialogos guion;
        guion->responder(true);
        v.Eliminar();
        EXPECT_EQ(usuario(login).filas(), c.borrado ? 0 : 1) << c.login;
        // The question comes first in the list, so the outcome is read from the last text.
        EXPECT_EQ(guion->ultimo(),
                  c.borrado ? kEliminado
                            : QStringLiteral("No se puede eliminar este usuario: tiene boletos vendidos en la fecha de "
                                             "trabajo."))
            << c.login;
        if (c.borrado) {
            EXPECT_FALSE(v.habilitado(3));
            EXPECT_FALSE(v.habilitado(5));
            EXPECT_EQ(v.usuarioMostrado(), 0);
        }
    }
}

// Hidden accounts are left out when moving through the records and when searching, although the
// grid lists them.
TEST_F(UsuariosTest, LaNavegacionDeUnAdministradorDejaFueraLasCuentasOcultas)
{
    Form_Usuarios v;
    QStringList vistos;
    v.boton_first_Click();
    vistos << caja(v, 0)->text();
    for (int i = 0; i < 10; ++i) {
        v.boton_next_Click();
        // A login is added only when it differs from the last one, so steps that stay on the same
        // record, as at the end of the list, leave no repeats.
        if (vistos.back() != caja(v, 0)->text())
            vistos << caja(v, 0)->text();
    }
    EXPECT_FALSE(vistos.contains(QStringLiteral("oculto")));
    EXPECT_TRUE(vistos.contains(QStringLiteral("admin")));
    // This user belongs to another centre, so its presence shows that the navigation is not
    // limited to one centre.
    EXPECT_TRUE(vistos.contains(QStringLiteral("taquillabs")));
    EXPECT_TRUE(caja(v, 1)->text().isEmpty());
    EXPECT_TRUE(caja(v, 0)->isEnabled());

    GuionDeDialogos guion;
    // Sets the text that the search prompt will receive, so it must come before Buscar.
    guion->escribir(QStringLiteral("gerente"));
    v.Buscar();
    EXPECT_EQ(caja(v, 2)->text(), QStringLiteral("GERENTE"));
    EXPECT_EQ(v.usuarioMostrado(), idDe(QStringLiteral("gerente")));
    // The account exists, but an Administrador who searches for it is told that the code does not
    // exist.
    guion->escribir(QStringLiteral("oculto"));
    v.Buscar();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("El número del código no existe"));
}

TEST_F(UsuariosTest, LasAccionesDeCentroNoTocanNivelesSuperiores)
{
    // Gives every user a mac and an ip, so that it can be seen later which rows were cleared and
    // which were left alone.
    kt::central().ejecutar(QStringLiteral("UPDATE usuarios SET mac = 'AA', ip_pc = '1.2.3.4'"));
    const auto estatus = [](const char* login) { return usuario(QString::fromLatin1(login)).valor(0, u"estatus").toString(); };
    {
        Form_Usuarios v;
        lista(v, "Combo_Carreras2")->setEditText(kPrincipal);
        GuionDeDialogos guion;
        // Command1 suspends the users of the typed centre, Command3 clears their mac and ip, and
        // Command2 makes them active again. All three leave out accounts above the editor's level
        // and users of other centres.
        v.Command1_Click();
        EXPECT_EQ(estatus("admin"), QStringLiteral("Baja"));
        EXPECT_EQ(estatus("taquilla"), QStringLiteral("Baja"));
        EXPECT_EQ(estatus("oculto"), QStringLiteral("Activo")) << "un Administrador no suspende una cuenta oculta";
        EXPECT_EQ(estatus("taquillabs"), QStringLiteral("Activo")) << "otro centro";
        EXPECT_TRUE(guion->mostrados.isEmpty());
        EXPECT_EQ(v.findChild<QTableView*>(QStringLiteral("DataGrid_Usuarios"))->model()->rowCount(), 7);
        v.Command3_Click();
        EXPECT_EQ(usuario(QStringLiteral("taquilla")).valor(0, u"mac").toString(), QString());
        EXPECT_EQ(usuario(QStringLiteral("taquilla")).valor(0, u"ip_pc").toString(), QString());
        EXPECT_EQ(usuario(QStringLiteral("oculto")).valor(0, u"mac").toString(), QStringLiteral("AA"));
        EXPECT_EQ(usuario(QStringLiteral("taquillabs")).valor(0, u"mac").toString(), QStringLiteral("AA"));
        v.Command2_Click();
        EXPECT_EQ(estatus("taquilla"), QStringLiteral("Activo"));
    }
    // Repeats the suspension as a hidden administrator. The hidden account is now reached, while
    // the other centre still stays out.
    entrarComo(QString(NivelUsuario::AdministradorOculto));
    Form_Usuarios v;
    lista(v, "Combo_Carreras2")->setEditText(kPrincipal);
    v.Command1_Click();
    EXPECT_EQ(estatus("oculto"), QStringLiteral("Baja"));
    EXPECT_EQ(estatus("taquillabs"), QStringLiteral("Activo"));
}

// Stands in for the main window and writes down each call as text, so a test can check what the
// form asked of it. Booleans are formatted as numbers, so showing the bar is recorded as "barra 1"
// and hiding it as "barra 0".
class PrincipalFalsa : public ServiciosPrincipal {
public:
    void MostrarBarra(bool v) override { llamadas << QStringLiteral("barra %1").arg(v); }
    void ActivarTimer(bool v) override { llamadas << QStringLiteral("timer %1").arg(v); }
    void RestaurarTitulo() override { llamadas << QStringLiteral("titulo"); }
    void TituloEtiqueta() override { llamadas << QStringLiteral("etiqueta"); }
    QStringList llamadas;
};

TEST_F(UsuariosTest, AlCerrarDevuelveBarraTimerYTituloYSeRegistraPorNombre)
{
    PrincipalFalsa principal;
    // Registers a pointer to a local object. The form lives in the inner block so that it is
    // destroyed while this pointer is still valid.
    FijarVentanaPrincipal(&principal);
    {
        Form_Usuarios v;
        EXPECT_EQ(v.windowTitle(), QStringLiteral("CONTROL DE USUARIOS"));
        v.show();
        v.Toolbar1_ButtonClick(7);
        EXPECT_FALSE(v.isVisible());
    }
    // Clears the global pointer before principal goes out of scope; otherwise later windows would
    // call a destroyed object.
    FijarVentanaPrincipal(nullptr);
    EXPECT_TRUE(principal.llamadas.contains(QStringLiteral("timer 1")));
    EXPECT_TRUE(principal.llamadas.contains(QStringLiteral("barra 1")));
    EXPECT_TRUE(principal.llamadas.contains(QStringLiteral("titulo")));

    // Builds the window from its registered name alone, so the name and the class must stay linked
    // in the registry.
    QWidget* w = ObtenerVentana(QStringLiteral("Form_Usuarios"));
    ASSERT_NE(qobject_cast<Form_Usuarios*>(w), nullptr);
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    // The window would delete itself on closing, but it is never closed here, so the test has to
    // free it.
    delete w;
}

TEST_F(UsuariosTest, AlAbrirLasCajasEstanBloqueadasYLasListasNoYCancelarBloqueaTodo)
{
    Form_Usuarios v;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(caja(v, i)->isEnabled()) << i;
    for (const char* nombre : {"Combo_estatus", "Combo_grupo", "Combo_nivel"})
        EXPECT_TRUE(lista(v, nombre)->isEnabled()) << nombre;
    // The list matches what NivelesOfrecidos gives an Administrador: five levels, with
    // Administrador first.
    EXPECT_EQ(lista(v, "Combo_nivel")->count(), 5);
    EXPECT_EQ(lista(v, "Combo_nivel")->itemText(0), QStringLiteral("Administrador"));
    EXPECT_FALSE(v.findChild<QLabel*>(QStringLiteral("Label1(8)"))->isVisibleTo(&v));

    // Starting a new record opens the boxes and turns on save and cancel. Search goes off until
    // the record is saved or cancelled.
    v.Nuevo();
    EXPECT_TRUE(caja(v, 0)->isEnabled());
    EXPECT_TRUE(v.habilitado(2));
    EXPECT_TRUE(v.habilitado(6));
    EXPECT_FALSE(v.habilitado(4));
    v.Toolbar1_ButtonClick(6);
    EXPECT_FALSE(caja(v, 0)->isEnabled());
    // Cancelling does not return to the opening state: the combos, which were enabled when the
    // window opened, are now locked too.
    EXPECT_FALSE(lista(v, "Combo_nivel")->isEnabled());
    EXPECT_FALSE(v.habilitado(2));
    EXPECT_TRUE(v.habilitado(4));
    EXPECT_FALSE(v.habilitado(6));
}

}  // namespace
