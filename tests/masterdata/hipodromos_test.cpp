/*
 * Drives Form_Hipodromos through its toolbar, grid and limits panel, and checks both the dialogs
 * shown and the rows stored. The usual path is to pick a racecourse in the grid or start a new
 * one, fill in the widgets, call the action and then query the base. A GuionDeDialogos is mostly
 * kept to one step or loop pass, so that its record holds the dialogs of that step alone. The
 * limits belong to a class and not to a racecourse: the panel opens on the class typed in the
 * combo and saves to hipodromos_reglas. Several tests keep one form over many steps, and there
 * each step starts from the screen and the rows the previous one left.
 */
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"
#include "support/Escenarios.h"

#include "core/RegistroVentanas.h"
#include "masterdata/hipodromos/DatosHipodromos.h"
#include "masterdata/hipodromos/Form_Hipodromos.h"
#include "masterdata/marco/ColoresCampos.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Compared for equality with the dialog texts, so the leading and trailing blanks and the spelling
// are part of what is tested.
const QString kAlmacenado = QStringLiteral("Los datos fueron almacenados satisfactoriamente");
const QString kModificado = QStringLiteral("Los datos fueron Modificados satisfactoriamente");
const QString kEliminado = QStringLiteral("El Registro fue Eliminado Satisfactoriamente");
const QString kNombreOcupado = QStringLiteral(" El nombre ya exíste en otro registro");
const QString kFallaAlta = QStringLiteral("El número del código no es valido o ya existe ");
const QString kSinCambios = QStringLiteral("No se guardó ningún cambio: el registro ya tenía esos datos.");

// A result with no rows is how the tests see that a racecourse has been deleted.
Resultado hipodromo(qint64 id)
{
    return kt::central().consultar(QStringLiteral("SELECT * FROM hipodromos WHERE id_hipodromo = ?"), {id});
}

// The comparison is left to the base, and the text is bound as a parameter, so typographic quotes
// and accents need no escaping. Finding one row by the typed text also shows that it was stored
// once.
Resultado hipodromoPorNombre(const QString& nombre)
{
    return kt::central().consultar(QStringLiteral("SELECT * FROM hipodromos WHERE hipodromo = ?"), {nombre});
}

// Compared before and after a refused action to show that no row was added or lost.
qint64 cuantos()
{
    return kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM hipodromos")).valor(0, 0).toLongLong();
}

class HipodromosTest : public ::testing::Test {
protected:
    // The demo leaves four racecourses with keys 1 to 4, on which the row counts and keys in the
    // tests rest. Rebuilding first keeps them free of rows from an earlier test.
    void SetUp() override
    {
        kt::recrearBase();
        kt::cargarDemo();
    }

    // These helpers find widgets by object name, and findChild returns null when no name matches.
    // Upper and lower case count: the name box is Text_Datos, the limit boxes are Text_datos2.
    static QLineEdit* nombre(Form_Hipodromos& v) { return v.findChild<QLineEdit*>(QStringLiteral("Text_Datos(0)")); }
    static QComboBox* estatus(Form_Hipodromos& v) { return v.findChild<QComboBox*>(QStringLiteral("Combo1")); }
    static QComboBox* clase(Form_Hipodromos& v) { return v.findChild<QComboBox*>(QStringLiteral("Combo_Clase")); }
    // The index picks the limit: 0 is exacta, 1 trifecta, 8 win, 9 place and 10 show, as the
    // checks against hipodromos_reglas and the panel bear out.
    static QLineEdit* limite(Form_Hipodromos& v, int i)
    {
        return v.findChild<QLineEdit*>(QStringLiteral("Text_datos2(%1)").arg(i));
    }
    static QTableView* rejilla(Form_Hipodromos& v) { return v.findChild<QTableView*>(QStringLiteral("DataGrid1")); }

    // Muestra el hipódromo con un clic en la celda (fila del id, columna dada) de la rejilla.
    static void elegir(Form_Hipodromos& v, qint64 id, int columna = 1)
    {
        QAbstractItemModel* m = rejilla(v)->model();
        for (int f = 0; f < m->rowCount(); ++f) {
            if (m->data(m->index(f, 0)).toString() == QString::number(id)) {
                // The cell has to be current before the handler runs, since DataGrid1_Click is
                // given no row.
                rejilla(v)->setCurrentIndex(m->index(f, columna));
                v.DataGrid1_Click();
                return;
            }
        }
        FAIL() << "la rejilla no lista el hipódromo " << id;
    }
};

TEST_F(HipodromosTest, LaRejillaListaLosHipodromosConSuClase)
{
    // No class has key 9, so this fifth row is in the table but not in the grid, which still lists
    // four.
    kt::central().ejecutar(QStringLiteral("INSERT INTO hipodromos (hipodromo, estatus, id_clase) VALUES ('SIN CLASE', 1, 9)"));
    Form_Hipodromos v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Hipódromos"));
    QAbstractItemModel* m = rejilla(v)->model();
    ASSERT_EQ(m->rowCount(), 4) << "un hipódromo sin fila de clase no se lista";
    ASSERT_EQ(m->columnCount(), 4);
    const char* encabezados[] = {" ID ", " HIPODROMO ", " ESTATUS ", " CLASE "};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), QString::fromLatin1(encabezados[c]));
    EXPECT_EQ(m->data(m->index(0, 2), Qt::TextAlignmentRole).toInt(), static_cast<int>(Qt::AlignCenter));
    // Both numbers are integers, so the expected width is 266, with the fraction dropped.
    EXPECT_EQ(rejilla(v)->columnWidth(1), 4000 / 15);

    // setText emits textChanged, and that alone has to apply the filter. The model pointer taken
    // earlier is read again afterwards, so the filter must refresh that model and not put another
    // in its place.
    v.findChild<QLineEdit*>(QStringLiteral("Text_Hipodromo"))->setText(QStringLiteral("PARK"));
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(v.navegacion().filas().filas(), 2) << "la navegación recorre la lista mostrada";
    // Last means the last of the two filtered rows, which is the racecourse with key 4.
    v.boton_last_Click();
    EXPECT_EQ(nombre(v)->text(), QStringLiteral("SANTA ANITA PARK"));
    EXPECT_EQ(v.IdHipodromo(), 4);
}

TEST_F(HipodromosTest, CreaElHipodromoActivoRecortadoYConSuClase)
{
    Form_Hipodromos v;
    // At rest the name is locked and the class is not, since the limits panel can be opened from
    // the class without picking a racecourse.
    EXPECT_FALSE(nombre(v)->isEnabled());
    EXPECT_TRUE(clase(v)->isEnabled());
    GuionDeDialogos guion;
    // The toolbar is addressed by number: 1 starts a new racecourse, 2 saves it, 3 modifies, 4
    // searches and 5 deletes. habilitado() takes the same numbers.
    v.Toolbar1_ButtonClick(1);
    EXPECT_TRUE(nombre(v)->isEnabled());
    EXPECT_FALSE(v.habilitado(5)) << "sin hipódromo en pantalla no hay qué borrar";
    nombre(v)->setText(QStringLiteral("  PALERMO  "));
    // Typed to show that it is ignored: a new racecourse is stored with estatus 1 whatever this
    // combo says, while the same word in a modification stores 0.
    estatus(v)->setEditText(QStringLiteral("Baja"));
    v.Combo_Clase_GotFocus();
    EXPECT_EQ(clase(v)->count(), 4);
    EXPECT_EQ(clase(v)->itemText(3), QStringLiteral("TODOS"));
    EXPECT_EQ(Fondo(*clase(v)), ColoresCampos::Foco);
    clase(v)->setEditText(QStringLiteral("B"));
    v.Toolbar1_ButtonClick(2);
    EXPECT_EQ(guion->textos(), QStringList{kAlmacenado});
    const Resultado r = hipodromoPorNombre(QStringLiteral("PALERMO"));
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.valor(0, u"estatus").toLongLong(), 1) << "un hipódromo nuevo empieza activo";
    // The combo holds the letter and the table holds the key: B is class 2.
    EXPECT_EQ(r.valor(0, u"id_clase").toLongLong(), 2);
    // After a save the form goes back to rest, with the name empty and locked and the save button
    // off, so a second press cannot store the racecourse again.
    EXPECT_FALSE(nombre(v)->isEnabled());
    EXPECT_TRUE(nombre(v)->text().isEmpty());
    EXPECT_FALSE(v.habilitado(2));
    EXPECT_EQ(rejilla(v)->model()->rowCount(), 5);
}

TEST_F(HipodromosTest, UnNombreRepetidoVacioOUnaClaseInvalidaNoCrean)
{
    const qint64 antes = cuantos();
    const struct {
        const char* caso;
        const char* nombre;
        const char* clase;
        // With "PARK" in the filter AQUEDUCT is not listed, yet its name is still refused:
        // duplicates are looked for in the table and not in the rows on display.
        const char* filtro;
        QString mensaje;
    } casos[] = {
        {"igual", "AQUEDUCT", "A", "", kNombreOcupado},
        {"otras mayúsculas", "Aqueduct", "A", "", kNombreOcupado},
        {"fuera del filtro", "AQUEDUCT", "A", "PARK", kNombreOcupado},
        {"vacío", "   ", "A", "", QStringLiteral(" Debe llenar los registros en Amarillo necesariamennte")},
        {"clase TODOS", "NUEVO", "TODOS", "", kFallaAlta},
        {"clase vacía", "NUEVO", "", "", kFallaAlta},
    };
    for (const auto& c : casos) {
        Form_Hipodromos v;
        v.findChild<QLineEdit*>(QStringLiteral("Text_Hipodromo"))->setText(QString::fromLatin1(c.filtro));
        GuionDeDialogos guion;
        // Starts the new racecourse before the fields are filled, because the name is locked until
        // then.
        v.Nuevo();
        nombre(v)->setText(QString::fromLatin1(c.nombre));
        clase(v)->setEditText(QString::fromLatin1(c.clase));
        v.Guardar();
        EXPECT_EQ(guion->textos(), QStringList{c.mensaje}) << c.caso;
        EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico) << c.caso;
        // The save button stays on after a refusal, so the user can correct the field and try
        // again.
        EXPECT_TRUE(v.habilitado(2)) << c.caso;
    }
    EXPECT_EQ(cuantos(), antes);
}

TEST_F(HipodromosTest, UnNombreQueLaBaseNoGuardaSeNiegaConSuCampoYSuLimite)
{
    const struct {
        QString texto;
        const char* mensaje;  // comienzo del rechazo; nullptr: se guarda tal como se tecleó
    } casos[] = {
        {QStringLiteral("PALERMO 🐎"), "El campo \"Hipódromo\" no admite el carácter \"🐎\" (U+1F40E)"},
        {QStringLiteral("ΣΑΝ ΙΣΙΔΡΟ"), "El campo \"Hipódromo\" no admite el carácter \"Σ\""},
        {QStringLiteral("“PALERMO” – SAN ISIDRO € ÑÚ"), nullptr},
        {QString(100, QLatin1Char('P')), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Each text is tried both as a new racecourse and as a change to number 3, because the two
        // paths must refuse or store it alike.
        for (const bool alta : {true, false}) {
            // Puts back what the previous pass stored. After a text is saved as a new racecourse,
            // the row above key 4 has to go, or renaming number 3 to the same text would be
            // refused as a duplicate. After a rename, number 3 needs its old name again for the
            // checks below.
            kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET hipodromo = 'LA RINCONADA' WHERE id_hipodromo = 3"));
            kt::central().ejecutar(QStringLiteral("DELETE FROM hipodromos WHERE id_hipodromo > 4"));
            const qint64 antes = cuantos();
            Form_Hipodromos v;
            GuionDeDialogos guion;
            if (alta) {
                v.Toolbar1_ButtonClick(1);
                clase(v)->setEditText(QStringLiteral("B"));
            } else {
                elegir(v, 3, 1);
            }
            nombre(v)->setText(c.texto);
            v.Toolbar1_ButtonClick(alta ? 2 : 3);
            if (!c.mensaje) {
                EXPECT_EQ(guion->textos(), QStringList{alta ? kAlmacenado : kModificado}) << alta;
                EXPECT_EQ(hipodromoPorNombre(c.texto).filas(), 1) << alta;
                continue;
            }
            // Stops here if the count is wrong, because ultimo() is read next. One dialog means
            // that the refusal is not followed by a success notice.
            ASSERT_EQ(guion->mostrados.size(), 1) << alta;
            EXPECT_TRUE(guion->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << guion->ultimo().toStdString();
            EXPECT_EQ(cuantos(), antes);
            // For a change this shows that number 3 kept its name; for a new racecourse, that no
            // other row was touched.
            EXPECT_EQ(hipodromoPorNombre(QStringLiteral("LA RINCONADA")).filas(), 1) << alta;
        }
    }
    Form_Hipodromos v;
    EXPECT_EQ(nombre(v)->maxLength(), 100);
    // Una clase tecleada con un emoji no es ninguna clase (no un error de la base).
    GuionDeDialogos guion;
    // B is a real class, so a lookup that dropped the emoji would open its panel instead of
    // refusing.
    clase(v)->setEditText(QStringLiteral("B😀"));
    v.Command1_Click();
    EXPECT_EQ(guion->textos(), QStringList{QStringLiteral("La clase \"B😀\" no existe. Elija una clase de la lista.")});
}

TEST_F(HipodromosTest, ElCambioSeAplicaAlHipodromoEnPantalla)
{
    Form_Hipodromos v;
    elegir(v, 3, 1);  // un clic en el nombre elige su fila por la clave
    ASSERT_EQ(v.IdHipodromo(), 3);
    EXPECT_EQ(nombre(v)->text(), QStringLiteral("LA RINCONADA"));
    EXPECT_EQ(estatus(v)->currentText(), QStringLiteral("Activo"));
    EXPECT_EQ(clase(v)->currentText(), QStringLiteral("C"));
    EXPECT_TRUE(v.habilitado(3));
    EXPECT_TRUE(v.habilitado(5));

    {
        // The braces end this script before the next one starts. No field has been edited since
        // the click, so the row already holds what is on screen.
        GuionDeDialogos guion;
        v.Modificar();
        EXPECT_EQ(guion->textos(), QStringList{kSinCambios}) << "sin cambios no hay mensaje de éxito";
    }
    // These run in a row on the same form without choosing number 3 again, so a refusal has to
    // leave it on screen. "aqueduct" clashes with AQUEDUCT, key 2, because the duplicate check
    // ignores case.
    const struct {
        const char* caso;
        const char* nombre;
        const char* clase;
        QString mensaje;
    } negados[] = {
        {"nombre de otro", "aqueduct", "C", kNombreOcupado},
        {"clase TODOS", "LA RINCONADA 2", "TODOS",
         QStringLiteral("La clase \"TODOS\" no existe. Elija una clase de la lista.")},
        {"nombre vacío", "  ", "C", QStringLiteral(" Debe llenar los registros en Amarillo necesariamennte")},
    };
    for (const auto& c : negados) {
        GuionDeDialogos guion;
        // Both boxes are written on each pass, because a refusal leaves the rejected text in them.
        nombre(v)->setText(QString::fromLatin1(c.nombre));
        clase(v)->setEditText(QString::fromLatin1(c.clase));
        v.Modificar();
        EXPECT_EQ(guion->textos(), QStringList{c.mensaje}) << c.caso;
        EXPECT_EQ(hipodromo(3).valor(0, u"hipodromo").toString(), QStringLiteral("LA RINCONADA")) << c.caso;
    }

    GuionDeDialogos guion;
    // One save covers the three conversions: the name loses its outer blanks, Baja becomes 0 and
    // class A becomes key 1.
    nombre(v)->setText(QStringLiteral(" VALENCIA "));
    estatus(v)->setEditText(QStringLiteral("Baja"));
    clase(v)->setEditText(QStringLiteral("A"));
    v.Toolbar1_ButtonClick(3);
    EXPECT_EQ(guion->textos(), QStringList{kModificado});
    const Resultado r = hipodromo(3);
    EXPECT_EQ(r.valor(0, u"hipodromo").toString(), QStringLiteral("VALENCIA"));
    EXPECT_EQ(r.valor(0, u"estatus").toLongLong(), 0);
    EXPECT_EQ(r.valor(0, u"id_clase").toLongLong(), 1);
    // Another racecourse is read as well, to show that the update touched only the key on screen.
    EXPECT_EQ(hipodromo(2).valor(0, u"hipodromo").toString(), QStringLiteral("AQUEDUCT"));
    EXPECT_FALSE(nombre(v)->isEnabled());
    EXPECT_FALSE(v.habilitado(3));
    EXPECT_FALSE(v.habilitado(5));
    // Key 0 stands for no racecourse on screen, which is why modify and delete are off.
    EXPECT_EQ(v.IdHipodromo(), 0);
}

TEST_F(HipodromosTest, BorrarPreguntaYNiegaUnHipodromoConBoletosDelDia)
{
    // Two tickets with different outcomes: this one falls on the working date and blocks
    // racecourse 1, the next is from an earlier day and does not block number 4. Designated
    // initialisers must follow the order in which the struct declares its fields, hence the
    // different order in each.
    esc::vender(esc::Exotica{.centro = 1, .fecha = QDate(2026, 12, 21), .hipodromo = 1, .carrera = 1, .usuario = 5,
                             .juego = 2});
    esc::vender(esc::Directa{.carrera = 1, .caballo = 1, .win = 5, .usuario = 5, .centro = 1,
                             .fecha = QDate(2026, 11, 30), .hipodromo = 4});
    Form_Hipodromos v;
    elegir(v, 3);
    {
        GuionDeDialogos guion;
        // The answer is no: the question is the only dialog, and the row must still be there.
        guion->responder(false);
        v.Toolbar1_ButtonClick(5);
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("confirmar"));
        EXPECT_EQ(hipodromo(3).filas(), 1);
    }
    // Number 3 has no ticket, number 1 has one on the working date and number 4 has one on another
    // day, so two of the four racecourses go.
    const struct {
        qint64 id;
        bool borrado;
    } casos[] = {{3, true}, {1, false}, {4, true}};
    for (const auto& c : casos) {
        // Chosen again on each pass because a deletion clears the screen and shifts the rows below
        // it.
        elegir(v, c.id);
        GuionDeDialogos guion;
        guion->responder(true);
        v.Eliminar();
        EXPECT_EQ(hipodromo(c.id).filas(), c.borrado ? 0 : 1) << c.id;
        // Only the last dialog is compared, since the confirmation may come before it.
        EXPECT_EQ(guion->ultimo(),
                  c.borrado ? kEliminado
                            : QStringLiteral("No se puede eliminar este hipódromo: tiene boletos vendidos en la fecha "
                                             "de trabajo."))
            << c.id;
    }
    EXPECT_FALSE(v.habilitado(5));

    // Sin hipódromo en pantalla nada se borra, aunque se llame la acción directamente.
    GuionDeDialogos guion;
    // A yes is ready in case the question is asked, so that only the absence of a racecourse on
    // screen can stop the deletion.
    guion->responder(true);
    v.Nuevo();
    v.Eliminar();
    EXPECT_FALSE(guion->textos().contains(kEliminado));
    // Four at the start less numbers 3 and 4; the last call removed none.
    EXPECT_EQ(cuantos(), 2);
}

TEST_F(HipodromosTest, LosLimitesPasanPorElLectorDeMontos)
{
    Form_Hipodromos v;
    clase(v)->setEditText(QStringLiteral("B"));
    v.Command1_Click();
    auto* panel = v.findChild<QFrame*>(QStringLiteral("FrameReglas"));
    // The form is never shown, so isVisible() would be false even with the panel open. isVisibleTo
    // asks whether the panel would be seen if the form were.
    ASSERT_TRUE(panel->isVisibleTo(&v));
    EXPECT_EQ(v.findChild<QLabel*>(QStringLiteral("N(13)"))->text(), QStringLiteral("B"));
    EXPECT_EQ(limite(v, 0)->text(), QStringLiteral("6000")) << "exacta";
    EXPECT_EQ(limite(v, 8)->text(), QStringLiteral("3000")) << "win";
    EXPECT_EQ(limite(v, 10)->text(), QStringLiteral("1500")) << "show";
    EXPECT_EQ(Fondo(*limite(v, 4)), ColoresCampos::ReposoLimites);

    // Como toda caja de montos: "." y "," son el punto decimal; lo demás se rechaza nombrando la
    // caja (antes "-5" se decía "no es un número" y "1500.555" se guardaba).
    const QString kSoloCifras = QStringLiteral("El campo \"Limite Pago Exactas\" admite sólo cifras y un punto decimal "
                                               "(\".\" o \",\"): \"%1\" no es un número válido. No se guardó ningún "
                                               "cambio.");
    // Outer blanks are dropped, so " 7 " is 7, but an inner one is refused, as in "1 500". One
    // separator is read as the decimal point, so "1500,50" is 1500.5, while "1,2,3" has two and is
    // refused.
    const struct {
        const char* texto;
        std::optional<double> guardado;
        QString mensaje;  // vacío: el aviso de la caja vacía
    } casos[] = {
        {"1500,50", 1500.5, {}},
        {"1500.50", 1500.5, {}},
        {" 7 ", 7.0, {}},
        {"abc", std::nullopt, kSoloCifras.arg(u"abc")},
        {"12abc", std::nullopt, kSoloCifras.arg(u"12abc")},
        {"1,2,3", std::nullopt, kSoloCifras.arg(u"1,2,3")},
        {"", std::nullopt, {}},
        {"-5", std::nullopt, kSoloCifras.arg(u"-5")},
        {"1 500", std::nullopt, kSoloCifras.arg(u"1 500")},
        {"1500.555", std::nullopt,
         QStringLiteral("El campo \"Limite Pago Exactas\" admite a lo sumo dos decimales: \"1500.555\" tiene más. No "
                        "se guardó ningún cambio.")},
    };
    for (const auto& c : casos) {
        GuionDeDialogos guion;
        limite(v, 0)->setText(QString::fromLatin1(c.texto));
        // Box 9 is place. It is set along with exacta because the button saves the limits of the
        // class together, and a valid exacta must carry it along.
        limite(v, 9)->setText(QStringLiteral("2222"));
        // Read on each pass because the accepted cases change it: after " 7 " the stored value is
        // 7, and the refusals that follow must leave it at 7.
        const double antes = kt::central()
                                 .consultar(QStringLiteral("SELECT exacta FROM hipodromos_reglas WHERE id_clase = 2"))
                                 .valor(0, 0)
                                 .toDouble();
        v.Btn_GuardarGeneral_Click();
        const Resultado r = kt::central().consultar(QStringLiteral("SELECT exacta, place FROM hipodromos_reglas WHERE id_clase = 2"));
        ASSERT_EQ(guion->mostrados.size(), 1) << c.texto;
        if (c.guardado) {
            EXPECT_DOUBLE_EQ(r.valor(0, u"exacta").toDouble(), *c.guardado) << c.texto;
            EXPECT_DOUBLE_EQ(r.valor(0, u"place").toDouble(), 2222) << c.texto;
            // Only asks for some text, because the notice can differ: "1500.50" is the 1500.5
            // stored by the case before it, so that save changes nothing.
            EXPECT_NE(guion->ultimo(), QString()) << c.texto;
        } else {
            EXPECT_DOUBLE_EQ(r.valor(0, u"exacta").toDouble(), antes) << c.texto << ": nada se guarda";
            // An empty box has a notice of its own, marked in the table by an empty mensaje; its
            // %1 becomes an empty pair of quotes.
            EXPECT_EQ(guion->ultimo(),
                      !c.mensaje.isEmpty()
                          ? c.mensaje
                          : QStringLiteral("El valor \"%1\" de \"Limite Pago Exactas\" no es un número válido. Use "
                                           "sólo cifras y una coma o un punto decimal.")
                                .arg(QString::fromLatin1(c.texto)))
                << c.texto;
            EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico);
        }
    }
    // El filtro de teclas deja pasar el punto: "2.5" tecleado guarda 2.5, no 25.
    {
        GuionDeDialogos guion;
        limite(v, 0)->clear();
        limite(v, 0)->setFocus();
        for (const QChar tecla : QStringLiteral("2.5")) {
            // The characters go in as key events because setText does not pass through the key
            // filter. The key code is left unknown, since a line edit inserts the text of the
            // event.
            QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(tecla));
            QApplication::sendEvent(limite(v, 0), &pulsada);
        }
        EXPECT_EQ(limite(v, 0)->text(), QStringLiteral("2.5"));
        v.Btn_GuardarGeneral_Click();
        EXPECT_EQ(guion->textos(), QStringList{kAlmacenado});
        EXPECT_DOUBLE_EQ(kt::central()
                             .consultar(QStringLiteral("SELECT exacta FROM hipodromos_reglas WHERE id_clase = 2"))
                             .valor(0, 0)
                             .toDouble(),
                         2.5);
    }
    const Resultado otras = kt::central().consultar(QStringLiteral("SELECT exacta FROM hipodromos_reglas WHERE id_clase <> 2"));
    EXPECT_DOUBLE_EQ(otras.valor(0, 0).toDouble(), 10000) << "sólo cambia la clase del panel";

    // Un límite que se mostraría con exponente o con más de 15 cifras no se guarda: ni
    // ese ni ningún otro de la clase.
    limite(v, 0)->setText(QStringLiteral("7"));
    // The first has twenty digits. The second is well below the ceiling but has sixteen
    // significant digits, fourteen before the comma and two after. The third is stopped earlier,
    // because a letter is not part of an amount.
    for (const char* texto : {"99999999999999999999", "12345678901234,56", "1e5"}) {
        GuionDeDialogos guion;
        limite(v, 9)->setText(QStringLiteral("3333"));
        limite(v, 1)->setText(QString::fromLatin1(texto));
        v.Btn_GuardarGeneral_Click();
        ASSERT_EQ(guion->mostrados.size(), 1) << texto;
        // Wrapped in std::string because comparing two char pointers would compare addresses and
        // not text.
        if (std::string(texto) == "1e5") {
            EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("El campo \"Limite Pago Trifectas\" admite sólo cifras")))
                << "no es un monto";
        } else {
            EXPECT_EQ(guion->ultimo(), QStringLiteral("El campo \"Limite Pago Trifectas\" admite números de a lo sumo 15 "
                                                      "cifras significativas, menores que 1000000000000000 en valor "
                                                      "absoluto. No se guardó ningún cambio."));
        }
        const Resultado r =
            kt::central().consultar(QStringLiteral("SELECT trifecta, place FROM hipodromos_reglas WHERE id_clase = 2"));
        EXPECT_LT(r.valor(0, u"trifecta").toDouble(), 1e15) << texto;
        EXPECT_DOUBLE_EQ(r.valor(0, u"place").toDouble(), 2222) << texto;
    }
    // Fifteen nines, the largest whole number under the ceiling. A double holds it exactly, so the
    // stored value can be compared with plain equality.
    limite(v, 1)->setText(QStringLiteral("999999999999999"));
    // Replaces the 3333 left by the refused saves, which would otherwise be stored now.
    limite(v, 9)->setText(QStringLiteral("2222"));
    {
        GuionDeDialogos guion;
        v.Btn_GuardarGeneral_Click();
        EXPECT_EQ(guion->textos(), QStringList{kAlmacenado}) << "15 cifras se guardan";
        EXPECT_EQ(kt::central()
                      .consultar(QStringLiteral("SELECT trifecta FROM hipodromos_reglas WHERE id_clase = 2"))
                      .valor(0, 0)
                      .toDouble(),
                  999999999999999.0);
        // Opens the panel again so that the box is filled from the base and not left with the
        // typed text.
        v.Command1_Click();
        EXPECT_EQ(limite(v, 1)->text(), QStringLiteral("999999999999999")) << "se muestra como se tecleó";
    }

    GuionDeDialogos guion;
    // The save just before already stored 7 for exacta, so this one finds nothing to change.
    limite(v, 0)->setText(QStringLiteral("7"));
    v.Btn_GuardarGeneral_Click();
    EXPECT_EQ(guion->textos(), QStringList{kSinCambios}) << "los mismos valores no se anuncian como guardados";
    // click() goes through the button's signal, so it also tests that the button is connected,
    // which a direct call to a handler would not.
    v.findChild<QPushButton*>(QStringLiteral("Btn_Salir"))->click();
    EXPECT_FALSE(panel->isVisibleTo(&v));
}

TEST_F(HipodromosTest, ElPanelNoSeAbreConUnaClaseQueNoExiste)
{
    Form_Hipodromos v;
    // The same form is used for both texts, so the panel must stay closed after each refusal. The
    // empty class is named in the notice as an empty pair of quotes.
    for (const char* texto : {"TODOS", ""}) {
        GuionDeDialogos guion;
        clase(v)->setEditText(QString::fromLatin1(texto));
        v.Command1_Click();
        EXPECT_EQ(guion->textos(),
                  QStringList{QStringLiteral("La clase \"%1\" no existe. Elija una clase de la lista.").arg(QString::fromLatin1(texto))});
        EXPECT_FALSE(v.findChild<QFrame*>(QStringLiteral("FrameReglas"))->isVisibleTo(&v));
    }
    // La operación de la base tampoco informa éxito para una clase que no existe.
    ValoresLimites valores{};
    // Called without the form, so the refusal has to come from the data function itself and not
    // from the check made before the panel opens.
    EXPECT_EQ(GuardarLimites(kt::central(), QStringLiteral("TODOS"), valores).desenlace, DesenlaceHipodromo::NoExiste);
}

TEST_F(HipodromosTest, BuscarPorNombreYRegistroDeLaVentana)
{
    Form_Hipodromos v;
    {
        GuionDeDialogos guion;
        guion->escribir(QStringLiteral("AQUEDUCT"));
        v.Toolbar1_ButtonClick(4);
        EXPECT_EQ(guion->mostrados.front().texto, QStringLiteral("Ingrese el nombre del hipódromo  a buscar "));
        EXPECT_EQ(v.IdHipodromo(), 2);
        // A racecourse that is found is left open for editing, as after a click in the grid.
        EXPECT_TRUE(nombre(v)->isEnabled());
    }
    GuionDeDialogos guion;
    // The search is exact about case: AQUEDUCT was found above and its lower-case form is not,
    // although the duplicate check treats the two as equal.
    guion->escribir(QStringLiteral("aqueduct"));
    v.Buscar();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("La nacionalidad no existe"));
    EXPECT_EQ(v.navegacion().posicion(), 0);

    // The window is asked for by name from the registry, and the cast checks that the name leads
    // to this class; it gives null for another type.
    QWidget* w = ObtenerVentana(QStringLiteral("Form_Hipodromos"));
    ASSERT_NE(qobject_cast<Form_Hipodromos*>(w), nullptr);
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    // WA_DeleteOnClose frees the window when it is closed. This one is never closed, so the test
    // deletes it.
    delete w;
}

}  // namespace
