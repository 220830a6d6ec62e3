/*
 * Drives the Form_Hipicos window through its own widgets and handlers, then compares the dialogs
 * it raises and the rows it leaves in the database with exact expected values. The fixture
 * rebuilds the demo data, fixes the PC clock and sets the user level before each test, so no test
 * depends on the rows left by another. A typical test opens the window, creates a GuionDeDialogos
 * that supplies answers and records messages, fills or picks a record, calls a handler and checks
 * both screen and tables. Answers have to be queued before the handler that asks for them runs.
 * Box numbers are shared by the form, kCajas and kFicha, so a change in their order affects all
 * three.
 */
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"
#include "support/Escenarios.h"

#include "core/RegistroVentanas.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "masterdata/centros/CamposCentro.h"
#include "masterdata/centros/Form_Hipicos.h"
#include "masterdata/marco/ColoresCampos.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// These texts are compared whole, including leading blanks, capitals and spelling, so a change of
// wording in the window has to be repeated here.
const QString kAlmacenado = QStringLiteral("Los datos fueron almacenados satisfactoriamente");
const QString kModificado = QStringLiteral("Los datos fueron Modificados satisfactoriamente");
const QString kEliminado = QStringLiteral("El Registro fue Eliminado Satisfactoriamente");
const QString kPregunta = QStringLiteral(" ¿Esta usted seguro de querer borrar este registro?");
const QString kExiste = QStringLiteral(" El Centro Hípico ya exíste");
const QString kRequeridos = QStringLiteral(" Debe llenar los registros en Amarillo necesariamennte");
const QString kCambios = QStringLiteral("Los cambios han sido hechos con éxito");
// Expected in two places: Modificar on a record whose boxes were not changed, and a rename to the
// name the centre already has.
const QString kSinCambios = QStringLiteral("No se guardó ningún cambio: el registro ya tenía esos datos.");
const QString kInexistente =
    QStringLiteral("No se guardó ningún cambio: el registro ya no existe. Actualice la lista e intente de nuevo.");
const QString kConBoletos =
    QStringLiteral("No se puede eliminar este centro hípico: tiene boletos vendidos en la fecha de trabajo.");
const QString kSuperior =
    QStringLiteral("No se puede eliminar este centro hípico: tiene usuarios de un nivel superior al suyo.");
const QString kSinPermiso =
    QStringLiteral("Su nivel de usuario no le permite modificar los centros hípicos ni sus grupos.");
// Expected when Modificar runs while no stored centre is on screen, whatever has been typed in the
// name box.
const QString kNinguno =
    QStringLiteral("Muestre primero el centro hípico (con los botones de navegación o la lista).");
const QString kNombreVacio = QStringLiteral("Debe escribir el nuevo nombre; no se hizo ningún cambio.");

// Builds the notice for a required amount left empty or blank. The text goes in as it was typed,
// so three blanks in box 16 appear as three blanks between the quotes. Both values are replaced in
// a single arg call, so a percent sign inside one of them is not taken for a marker.
QString invalido(const char* rotulo, const QString& texto)
{
    return QStringLiteral("El valor \"%1\" de \"%2\" no es un número válido. Use sólo cifras y una coma o un punto "
                          "decimal.")
        .arg(texto, QString::fromUtf8(rotulo));
}

// Una ficha válida, caja por caja.
const std::array<const char*, kNumeroCajas> kFicha = {
    "  CENTRO NUEVO  ", "PEDRO PEREZ", "0212-555", "KLN", "J-1", "AV 1", "nuevo@kesto.example", "ENCARGADO",
    "0414-1",           "12,5",        "3",        "40",  "60",  "0",   "1500,50",             "800",
    "400.25",           "20000",       "AF-0009",  "36,5", "10", "100", "1",                   "2",
    "3"};

// Returns the whole row, so a test can check any column. The search uses the stored name: after
// saving kFicha, whose name has blanks at both ends, it has to be asked for CENTRO NUEVO without
// them.
Resultado centro(const QString& nombre)
{
    return kt::central().consultar(QStringLiteral("SELECT * FROM centroshipicos WHERE ch = ?"), {nombre});
}

// Reads by key, which still finds the row after a rename and shows by an empty result that it was
// deleted.
Resultado centroPorId(qint64 id)
{
    return kt::central().consultar(QStringLiteral("SELECT * FROM centroshipicos WHERE id_ch = ?"), {id});
}

using esc::contar;

// The demo data has two centres, so tests expect 2 after a refusal and 1 after a deletion.
qint64 centros() { return contar(QStringLiteral("SELECT COUNT(*) FROM centroshipicos")); }

// Delivers one key press straight to the widget and returns once it has been handled. The code
// matters for keys such as Enter and Backspace, the text for characters to be inserted. sendEvent
// does not take ownership, so the event can live on the stack.
void tecla(QWidget& w, int codigo, const QString& texto)
{
    QKeyEvent pulsada(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(&w, &pulsada);
}

// Shared setup and widget lookup for the tests. The lookups go by object name and give a null
// pointer if a widget is renamed; the tests use the result without checking it, so those names are
// part of the contract with the window.
class CentrosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the base is recreated first, so the demo rows load without leftovers
        // from the previous test.
        kt::recrearBase();
        kt::cargarDemo();
        // 21 December 2026 is the date a new window proposes and the day that decides which
        // tickets block a deletion, so the tests with dates rely on this value.
        FijarRelojPC([] { return QDateTime(QDate(2026, 12, 21), QTime(10, 30)); });
        // The session outlives a test, and the permission test leaves another level in it, so the
        // level is set again each time.
        SesionActual().NivelActual = QStringLiteral("Administrador");
    }
    // Replaces the fixed clock with an empty function, so the 2026 date does not carry over into
    // tests outside this fixture.
    void TearDown() override { FijarRelojPC({}); }

    static QLineEdit* caja(Form_Hipicos& v, std::size_t i)
    {
        // The number is part of the object name: box 14 is looked up as Text_Datos(14).
        return v.findChild<QLineEdit*>(QStringLiteral("Text_Datos(%1)").arg(i));
    }
    static QComboBox* grupo(Form_Hipicos& v) { return v.findChild<QComboBox*>(QStringLiteral("Combo_grupo")); }
    static QCheckBox* casilla(Form_Hipicos& v, int n)
    {
        return v.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(n));
    }
    static QDateEdit* fecha(Form_Hipicos& v) { return v.findChild<QDateEdit*>(QStringLiteral("DTPicker1")); }
    static QTableView* rejilla(Form_Hipicos& v) { return v.findChild<QTableView*>(QStringLiteral("DataGrid1")); }

    // Types a complete valid record without saving it. setText skips key handling, so nothing is
    // upper-cased on the way, and it works on disabled boxes too. A test that wants one bad value
    // calls this first and then overwrites a single box, which leaves that box as the only cause
    // of a refusal.
    static void llenar(Form_Hipicos& v)
    {
        for (std::size_t i = 0; i < kNumeroCajas; ++i)
            caja(v, i)->setText(QString::fromUtf8(kFicha[i]));
        // Changes only the text of the combo and selects no item, so the group has to be found by
        // its name when saving.
        grupo(v)->setEditText(QStringLiteral("GRUPO CENTRAL"));
        fecha(v)->setDate(QDate(2026, 3, 15));
        casilla(v, 1)->setChecked(true);
        // One box stays clear while the other two are ticked, so the stored flags are not all
        // equal and a swapped column would show.
        casilla(v, 2)->setChecked(false);
        casilla(v, 3)->setChecked(true);
    }

    // Un clic en la celda del nombre de la fila del centro: la fila se reconoce por su clave.
    static void elegir(Form_Hipicos& v, qint64 id)
    {
        QAbstractItemModel* m = rejilla(v)->model();
        for (int f = 0; f < m->rowCount(); ++f) {
            // Column 0 holds the centre's key only while the list is unfiltered; after a search it
            // holds the group's. This helper is therefore for a grid without search text.
            if (m->data(m->index(f, 0)).toLongLong() == id) {
                // Column 1 is used because column 0 is hidden.
                rejilla(v)->setCurrentIndex(m->index(f, 1));
                // Moving the current cell is not a click, so the handler is called by hand.
                v.DataGrid1_Click();
                return;
            }
        }
        // FAIL leaves only this helper, not the test that called it, so the checks after the call
        // still run and may fail as well.
        FAIL() << "la rejilla no lista el centro " << id;
    }
};

TEST_F(CentrosTest, AlAbrirMuestraLaListaYElEstadoInicial)
{
    Form_Hipicos v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Control de Centro Hipicos"));
    // Buttons are numbered from 1 and the array from 0, hence i - 1 below. Only buttons 1 and 7,
    // new record and close, are available before a centre is shown.
    const bool esperados[] = {true, false, false, false, false, false, true};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(v.habilitado(i), esperados[i - 1]) << "botón " << i;
    // Boxes 0 to 8 start disabled and 9 to 24 enabled; button 1 is what opens the first group.
    for (std::size_t i = 0; i < kNumeroCajas; ++i)
        EXPECT_EQ(caja(v, i)->isEnabled(), i >= 9) << "caja " << i;
    EXPECT_FALSE(grupo(v)->isEnabled());
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(casilla(v, n)->isEnabled()) << n;
    EXPECT_EQ(fecha(v)->date(), QDate(2026, 12, 21)) << "la fecha del PC";
    EXPECT_EQ(caja(v, 3)->maxLength(), 4);
    EXPECT_EQ(caja(v, 4)->maxLength(), 45);
    EXPECT_EQ(caja(v, 6)->maxLength(), 255);

    QAbstractItemModel* m = rejilla(v)->model();
    // An assertion that stops the test, since the lines below read cells and headers that must
    // exist.
    ASSERT_EQ(m->rowCount(), 2);
    ASSERT_EQ(m->columnCount(), 8);
    // The first heading is empty because that column carries the key and is hidden.
    const char* encabezados[] = {"", " CENTRO HÍPICO ", " CONTACTO ", " TELEFONO ", " F.INGRESO ", " POR CH ", " POR CASA ",
                                 " POR ADMIN "};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(encabezados[c])) << c;
    EXPECT_TRUE(rejilla(v)->isColumnHidden(0));
    // Integer division: the minimum is 166 pixels here and 66 for the date column below.
    EXPECT_GE(rejilla(v)->columnWidth(1), 2500 / 15);
    // " F.INGRESO " y sus fechas se leen enteros con la letra de la rejilla.
    EXPECT_GE(rejilla(v)->columnWidth(4), rejilla(v)->horizontalHeader()->sectionSizeHint(4));
    EXPECT_GE(rejilla(v)->columnWidth(4), 1000 / 15);
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("BOLIVAR")) << "por nombre";
    // The navigation buttons have their own set of rows, apart from the grid's model, so its size
    // is checked separately.
    EXPECT_EQ(v.navegacion().filas().filas(), 2);

    // El menú "Acciones" sigue el estado de los botones.
    const QList<QAction*> elementos = v.findChild<QMenuBar*>()->actions().front()->menu()->actions();
    // The entries are read by position below, so a different count has to stop the test.
    ASSERT_EQ(elementos.size(), 6);
    EXPECT_EQ(elementos[0]->text(), QStringLiteral("Nuevo"));
    EXPECT_FALSE(elementos[1]->isEnabled());
    // The same entry is read before and after Nuevo, which shows that the menu follows the state
    // and is not set just once.
    v.Nuevo();
    EXPECT_TRUE(elementos[1]->isEnabled()) << "Guardar";
}

TEST_F(CentrosTest, CadaRotuloSeLeeEntero)
{
    Form_Hipicos v;
    v.show();
    // Widths are only meaningful once the layout has run, so the window is shown and its pending
    // events are handled before measuring.
    QApplication::processEvents();
    for (const CajaCentro& c : kCajas) {
        const QString texto = QString::fromUtf8(c.rotulo);
        const QLabel* rotulo = nullptr;
        // Labels are matched by text, and hidden ones are skipped because their width says nothing
        // about what the user sees.
        for (const QLabel* l : v.findChildren<QLabel*>())
            if (l->text() == texto && l->isVisible())
                rotulo = l;
        ASSERT_NE(rotulo, nullptr) << c.rotulo;
        // sizeHint is the width the text needs in the current font; a narrower label would cut it
        // off.
        EXPECT_GE(rotulo->width(), rotulo->sizeHint().width()) << c.rotulo;
    }
}

// Follows a new record from button 1 to the stored row, then checks the state the window is left
// in: cleared, locked and with its lists refreshed.
TEST_F(CentrosTest, GuardaElCentroNuevoConSusColumnasYLosMontosConComa)
{
    Form_Hipicos v;
    GuionDeDialogos guion;
    v.Toolbar1_ButtonClick(1);
    EXPECT_TRUE(caja(v, 0)->isEnabled());
    EXPECT_TRUE(grupo(v)->isEnabled());
    EXPECT_FALSE(v.habilitado(5)) << "no hay centro en pantalla que borrar";
    llenar(v);
    v.Toolbar1_ButtonClick(2);
    ASSERT_EQ(guion->textos(), QStringList{kAlmacenado});
    EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("Información del Sistema"));

    // The blanks around the name in kFicha are gone from the table, so the search uses the trimmed
    // name.
    const Resultado r = centro(QStringLiteral("CENTRO NUEVO"));
    ASSERT_EQ(r.filas(), 1) << "el nombre se guarda sin blancos en los extremos";
    // The expected values are what the typed texts should become: "12,5" is stored as 12.5,
    // "1500,50" as 1500.5 and "400.25" as 400.25, so comma and point both count as the decimal
    // mark. GRUPO CENTRAL is stored as its key, 1.
    const struct {
        const char* columna;
        QVariant valor;
    } esperados[] = {
        {"contacto", QStringLiteral("PEDRO PEREZ")},
        {"telefono", QStringLiteral("0212-555")},
        {"name_empresa", QStringLiteral("KLN")},
        {"rif_empresa", QStringLiteral("J-1")},
        {"direccion_empresa", QStringLiteral("AV 1")},
        {"correo", QStringLiteral("nuevo@kesto.example")},
        {"encargado", QStringLiteral("ENCARGADO")},
        {"telefono_enc", QStringLiteral("0414-1")},
        {"id_grupo", qint64{1}},
        {"fecha_ingreso", QDate(2026, 3, 15)},
        {"por_remate", 12.5},
        {"por_rematecasa", 3.0},
        {"por_ch", 40.0},
        {"por_casa", 60.0},
        {"por_admin", 0.0},
        {"ticket_cobro", qint64{1}},
        {"apuesta_maxwin", 1500.5},
        {"apuesta_maxplace", 800.0},
        {"apuesta_maxshow", 400.25},
        {"maxapagarjuegos", 20000.0},
        {"nu_afiliacion", QStringLiteral("AF-0009")},
        {"no_aut_3t", qint64{1}},
        {"valor_dolar", 36.5},
        {"por_dev", 10.0},
        {"activar_dev", qint64{0}},
        {"montomindev", 100.0},
        {"incentivo_ca", 1.0},
        {"incentivo_cb", 2.0},
        {"incentivo_cc", 3.0},
        {"bloqueo", qint64{1}},
        {"tlf_empresa", QString()},  // columnas que la ventana no escribe
        {"VerBoletosTaq", qint64{0}},
    };
    for (const auto& e : esperados)
        EXPECT_EQ(r.valor(0, QString::fromLatin1(e.columna)), e.valor) << e.columna;

    EXPECT_FALSE(caja(v, 0)->isEnabled()) << "la ficha queda bloqueada";
    EXPECT_TRUE(caja(v, 0)->text().isEmpty());
    // Clearing the form resets Check1 but leaves Check3 as it was, so the next new record starts
    // with the last value of Check3.
    EXPECT_TRUE(casilla(v, 3)->isChecked()) << "Check3 conserva su estado";
    EXPECT_FALSE(casilla(v, 1)->isChecked());
    EXPECT_FALSE(v.habilitado(2));
    EXPECT_TRUE(v.habilitado(3));
    EXPECT_FALSE(v.habilitado(5));
    EXPECT_EQ(rejilla(v)->model()->rowCount(), 3);
    // El centro nuevo queda al final del conjunto de navegación.
    v.boton_last_Click();
    // By name it would stand between BOLIVAR and LAS MERCEDES. Finding it last shows that a saved
    // centre is added at the end of the navigation set and not sorted in.
    EXPECT_EQ(caja(v, 0)->text(), QStringLiteral("CENTRO NUEVO"));
    // The amount typed as "1500,50" comes back with a point and without the trailing zero.
    EXPECT_EQ(caja(v, 14)->text(), QStringLiteral("1500.5"));
}

TEST_F(CentrosTest, LosMontosQueNoSonNumerosSeNieganConSuCampoYNoSeGuardaNada)
{
    // Como toda caja de montos: cifras y un punto decimal ("." o ","), a lo sumo dos decimales;
    // lo demás se rechaza nombrando la caja (antes "36.505" se guardaba).
    const auto soloCifras = [](const char* rotulo, const char* texto) {
        // The expected text names the box by its label and repeats what was typed. It is spelled
        // out here, not taken from the window's code, so a change there is noticed.
        return QStringLiteral("El campo \"%1\" admite sólo cifras y un punto decimal (\".\" o \",\"): \"%2\" no es un "
                              "número válido. No se guardó ningún cambio.")
            .arg(QString::fromUtf8(rotulo), QString::fromLatin1(texto));
    };
    // The cases cover letters, two points, a comma together with a point, a sign, a percent sign,
    // blanks and too many decimals. "36.505" is a readable number but has three decimals, so it
    // gets the other message.
    const struct {
        std::size_t caja;
        const char* texto;
        QString mensaje;  // vacío: el aviso del monto requerido vacío
    } casos[] = {
        {14, "12abc", soloCifras("Apuesta Max Win", "12abc")},
        {9, "ABC", soloCifras("% Descuento", "ABC")},
        {19, "1.2.3", soloCifras("Valor Dolar", "1.2.3")},
        {11, "1,000.5", soloCifras("% Centro Hípico", "1,000.5")},
        {22, "-1", soloCifras("H. Clase A", "-1")},
        {19, "", {}},
        {16, "   ", {}},
        {20, "5%", soloCifras("Por Devolución", "5%")},
        {19, "36.505",
         QStringLiteral("El campo \"Valor Dolar\" admite a lo sumo dos decimales: \"36.505\" tiene más. No se guardó "
                        "ningún cambio.")},
    };
    // Each case has its own window and script, so neither a message nor a typed text passes to the
    // next one.
    for (const auto& c : casos) {
        Form_Hipicos v;
        GuionDeDialogos guion;
        v.Nuevo();
        llenar(v);
        caja(v, c.caja)->setText(QString::fromLatin1(c.texto));
        v.Guardar();
        // A null mensaje selects the notice for empty required amounts, built from the label in
        // kCajas; otherwise the listed message is expected. Comparing the whole list also proves
        // that a single dialog appeared.
        EXPECT_EQ(guion->textos(), QStringList{c.mensaje.isEmpty()
                                                   ? invalido(kCajas[c.caja].rotulo, QString::fromLatin1(c.texto))
                                                   : c.mensaje})
            << c.caja << " " << c.texto;
        EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico);
        EXPECT_EQ(centros(), 2) << c.texto;
        EXPECT_TRUE(v.habilitado(2)) << "la ficha sigue abierta para corregir";
        // The rejected text stays in the box exactly as typed, so the user can correct it.
        EXPECT_EQ(caja(v, c.caja)->text(), QString::fromLatin1(c.texto));
    }

    // En un cambio tampoco se guarda 0 en lugar del texto.
    Form_Hipicos v;
    GuionDeDialogos guion;
    // Centre 1 has 500 as its Max Win amount, and the last check expects that same number after
    // the refused change.
    elegir(v, 1);
    caja(v, 14)->setText(QStringLiteral("QUINIENTOS"));
    v.Modificar();
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("El campo \"Apuesta Max Win\" admite sólo cifras")));
    EXPECT_EQ(centroPorId(1).valor(0, u"apuesta_maxwin").toDouble(), 500.0);
}

// Lo que la base no guardaría tal como se tecleó se rechaza nombrando la caja y su límite,
// antes de escribir o siquiera buscar nada: un emoji, un texto más largo que su columna (la
// caja del correo toma 255 caracteres, su columna 100), un monto que se leería de vuelta como
// otro número. Los signos de Windows-1252 y un texto del ancho justo de la columna se conservan.
TEST_F(CentrosTest, LoQueLaBaseNoGuardaTalCualSeNiegaConSuCampoYSuLimite)
{
    // Exactly as long as the contact and e-mail columns allow, so it must be accepted, while the
    // e-mail case with 101 characters must not.
    const QString cien(100, QLatin1Char('A'));
    // The limit for amounts counts significant figures on both sides of the decimal mark:
    // "12345678901234,56" has 14 + 2 = 16 and is refused, while fifteen nines are accepted. The
    // length case uses box 6 because it takes more characters than its column.
    const struct {
        std::size_t caja;
        QString texto;
        const char* mensaje;  // comienzo del rechazo; nullptr: se guarda tal como se tecleó
    } casos[] = {
        {1, QStringLiteral("JUAN 😀"), "El campo \"Contacto\" no admite el carácter \"😀\" (U+1F600)"},
        {0, QStringLiteral("CENTRO 😀"), "El campo \"Centro Hípico\" no admite el carácter \"😀\""},
        {5, QStringLiteral("AV Ω 3"), "El campo \"Dirección\" no admite el carácter \"Ω\" (U+03A9)"},
        {6, QString(101, QLatin1Char('c')), "El campo \"Correo\" admite a lo sumo 100 caracteres (tiene 101)."},
        {14, QStringLiteral("99999999999999999999"),
         "El campo \"Apuesta Max Win\" admite números de a lo sumo 15 cifras significativas"},
        {19, QStringLiteral("12345678901234,56"), "El campo \"Valor Dolar\" admite números de a lo sumo 15 cifras"},
        {1, QStringLiteral("“PEDRO” ‘EL CHINO’ 5 € – ÑAÑA…"), nullptr},
        {1, cien, nullptr},
        {6, cien, nullptr},
        {14, QStringLiteral("999999999999999"), nullptr},
        {1, QStringLiteral("JUAN\tPEREZ"), "El campo \"Contacto\" no admite el tabulador (U+0009)"},
        {5, QStringLiteral("AV 1\nPISO 2"), "El campo \"Dirección\" no admite el salto de línea (U+000A)"},
        {7, QStringLiteral("ANA\x7F"), "El campo \"Encargado\" no admite el carácter de control (U+007F)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Each text goes through both ways of writing, a new record and a change to centre 1,
        // since both have to apply the same rule.
        for (const bool alta : {true, false}) {
            // An accepted text leaves CENTRO NUEVO in the table. Without this the next insert
            // would be refused as a duplicate and the count of two centres would not hold.
            kt::central().ejecutar(QStringLiteral("DELETE FROM centroshipicos WHERE ch = 'CENTRO NUEVO'"));
            // Read again on each round, because an accepted change in an earlier case has already
            // altered centre 1 and the base is not rebuilt between cases.
            const Resultado antes = centroPorId(1);
            Form_Hipicos v;
            GuionDeDialogos guion;
            if (alta) {
                v.Nuevo();
                llenar(v);
            } else if (c.caja == 0) {
                // The name box is read-only once a centre is shown, so cases for box 0 only apply
                // to a new record.
                continue;  // el nombre se cambia con su botón
            } else {
                elegir(v, 1);
            }
            caja(v, c.caja)->setText(c.texto);
            // Proves that the box did not shorten or alter the text. Otherwise the refusal below
            // would be about a different value.
            ASSERT_EQ(caja(v, c.caja)->text(), c.texto) << "la caja lo admite";
            alta ? v.Guardar() : v.Modificar();
            if (!c.mensaje) {
                ASSERT_EQ(guion->textos(), QStringList{alta ? kAlmacenado : kModificado}) << alta;
                const Resultado r = alta ? centro(QStringLiteral("CENTRO NUEVO")) : centroPorId(1);
                ASSERT_EQ(r.filas(), 1);
                const QVariant guardado = r.valor(0, QString::fromLatin1(kCajas[c.caja].columna));
                // Amounts are compared as numbers because their written form may change on the
                // way; other texts must come back character by character.
                if (esMonto(kCajas[c.caja].lectura))
                    EXPECT_EQ(guardado.toDouble(), c.texto.toDouble()) << alta;
                else
                    EXPECT_EQ(guardado.toString(), c.texto) << alta;
                continue;
            }
            ASSERT_EQ(guion->mostrados.size(), 1) << alta;
            EXPECT_TRUE(guion->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << guion->ultimo().toStdString();
            EXPECT_TRUE(guion->ultimo().endsWith(QStringLiteral("No se guardó ningún cambio.")));
            EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico);
            EXPECT_EQ(centros(), 2) << alta;
            // The whole row is compared, so a change that wrote the other columns and refused only
            // the bad one would be caught.
            EXPECT_EQ(centroPorId(1).fila(0), antes.fila(0)) << alta;
            EXPECT_EQ(caja(v, c.caja)->text(), c.texto) << "lo tecleado queda para corregir";
        }
    }
}

// Un tabulador pegado en el nombre del centro (o escrito en la caja del nombre nuevo) se
// niega con el mensaje que nombra el campo, y no se guarda nada.
TEST_F(CentrosTest, UnNombreConUnTabuladorPegadoSeNiegaYNoSeGuardaNada)
{
    Form_Hipicos v;
    v.show();
    // The focus calls below need an active window.
    QApplication::setActiveWindow(&v);
    const QString tabulador = QStringLiteral("El campo \"Centro Hípico\" no admite el tabulador (U+0009)");
    {
        // Each half has its own block, so the first script is gone before the second one starts
        // with an empty list of messages.
        GuionDeDialogos guion;
        v.Nuevo();
        llenar(v);
        QApplication::clipboard()->setText(QStringLiteral("CENTRO\tNUEVO"));
        caja(v, 0)->setFocus();
        // The pasted text has to replace the name typed by llenar, not be added to it.
        caja(v, 0)->selectAll();
        caja(v, 0)->paste();
        ASSERT_EQ(caja(v, 0)->text(), QStringLiteral("CENTRO\tNUEVO")) << "la caja lo admite al pegarlo";
        v.Guardar();
        ASSERT_EQ(guion->mostrados.size(), 1) << guion->textos().join(u'|').toStdString();
        EXPECT_TRUE(guion->ultimo().startsWith(tabulador)) << guion->ultimo().toStdString();
        EXPECT_TRUE(guion->ultimo().endsWith(QStringLiteral("No se guardó ningún cambio.")));
        EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico);
        EXPECT_EQ(centros(), 2);
        // The wildcard stands for whatever might come between the two words, so a row saved with
        // the tab changed into something else would be counted too.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM centroshipicos WHERE ch LIKE 'CENTRO%NUEVO'")), 0);
    }
    {
        GuionDeDialogos guion;
        elegir(v, 2);
        guion->responder(true);
        // The new name is typed in a dialog, not in the form, so this path needs its own check of
        // the same rule.
        guion->escribir(QStringLiteral("centro\tnuevo"));
        v.Command2_Click();
        EXPECT_TRUE(guion->ultimo().startsWith(tabulador)) << guion->ultimo().toStdString();
        EXPECT_EQ(centroPorId(2).valor(0, u"ch").toString(), QStringLiteral("BOLIVAR"));
    }
}

TEST_F(CentrosTest, CadaCajaDeTextoSeLimitaASuColumnaSalvoLasDeLimitePropio)
{
    Form_Hipicos v;
    v.Nuevo();
    // Boxes 3 and 6 do not follow their columns: box 3 takes 4 characters and box 6 takes 255
    // although its column holds 100, so a long e-mail is stopped on saving and not while typing.
    const struct {
        std::size_t caja;
        int limite;
    } casos[] = {
        {0, 100}, {1, 100}, {2, 45}, {3, 4}, {4, 45}, {5, 255}, {6, 255}, {7, 25}, {8, 25}, {18, 45},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(caja(v, c.caja)->maxLength(), c.limite) << c.caja;
        caja(v, c.caja)->setText(QString(300, QLatin1Char('x')));
        // setText cuts the text at maxLength, so 300 letters end up as exactly the limit.
        EXPECT_EQ(caja(v, c.caja)->text().size(), c.limite) << c.caja;
    }
    // Clearing the form must not bring back the default limits.
    v.Cancelar();
    EXPECT_EQ(caja(v, 1)->maxLength(), 100) << "también tras limpiar";
}

TEST_F(CentrosTest, LosPorcentajesVaciosValenCeroYLosRequeridosNo)
{
    Form_Hipicos v;
    GuionDeDialogos guion;
    v.Nuevo();
    llenar(v);
    // The percentages and the maximum payout are stored as 0 when left empty. The required
    // amounts, such as boxes 16 and 19, are left filled here because an empty one stops the save.
    for (std::size_t i : {9, 10, 11, 12, 13, 17})
        caja(v, i)->clear();
    // An empty affiliation number is accepted as well and stored as empty text.
    caja(v, 18)->clear();
    v.Guardar();
    ASSERT_EQ(guion->textos(), QStringList{kAlmacenado});
    const Resultado r = centro(QStringLiteral("CENTRO NUEVO"));
    for (const char* columna : {"por_remate", "por_rematecasa", "por_ch", "por_casa", "por_admin", "maxapagarjuegos"})
        EXPECT_EQ(r.valor(0, QString::fromLatin1(columna)).toDouble(), 0.0) << columna;
    EXPECT_EQ(r.valor(0, u"nu_afiliacion").toString(), QString());
}

TEST_F(CentrosTest, UnNombreRepetidoOVacioNoSeGuarda)
{
    // A repeated name is recognised without regard to capitals or outer blanks. Both an empty and
    // a blank name are refused with the same message, but only the empty one colours the box;
    // marca holds that difference.
    const struct {
        const char* nombre;
        QString mensaje;
        bool marca;
    } casos[] = {
        {"LAS MERCEDES", kExiste, false},
        {"  LAS MERCEDES ", kExiste, false},
        {"las mercedes", kExiste, false},
        {"", kRequeridos, true},
        {"    ", kRequeridos, false},
    };
    for (const auto& c : casos) {
        Form_Hipicos v;
        GuionDeDialogos guion;
        v.Nuevo();
        llenar(v);
        // Nuevo may leave another colour in the box, so it is put back to rest and the later check
        // sees only what Guardar did.
        FijarFondo(*caja(v, 0), ColoresCampos::Reposo);
        caja(v, 0)->setText(QString::fromLatin1(c.nombre));
        v.Guardar();
        EXPECT_EQ(guion->textos(), QStringList{c.mensaje}) << c.nombre;
        EXPECT_EQ(guion->mostrados.front().icono, Icono::Critico);
        EXPECT_EQ(Fondo(*caja(v, 0)) == ColoresCampos::Requerido, c.marca) << c.nombre;
        EXPECT_EQ(centros(), 2) << c.nombre;
        EXPECT_TRUE(v.habilitado(2));
    }
}

TEST_F(CentrosTest, ElGrupoSeBuscaPorNombreYTodosEsUnNombreMas)
{
    const struct {
        const char* texto;
        bool grupoTodos;
        qint64 esperado;
    } casos[] = {
        {"GRUPO CENTRAL", false, 1}, {"grupo central", false, 1}, {"NO EXISTE", false, 0},
        {"", false, 0},              {"TODOS", false, 0},         {"TODOS", true, 2},
    };
    for (const auto& c : casos) {
        kt::central().ejecutar(QStringLiteral("DELETE FROM centroshipicos WHERE ch = 'CENTRO NUEVO'"));
        kt::central().ejecutar(QStringLiteral("DELETE FROM grupos WHERE id_grupo > 1"));
        if (c.grupoTodos)
            kt::central().ejecutar(QStringLiteral("INSERT INTO grupos VALUES (2, 'TODOS', '', '')"));
        Form_Hipicos v;
        GuionDeDialogos guion;
        v.Nuevo();
        llenar(v);
        grupo(v)->setEditText(QString::fromLatin1(c.texto));
        v.Guardar();
        ASSERT_EQ(guion->textos(), QStringList{kAlmacenado}) << c.texto;
        EXPECT_EQ(centro(QStringLiteral("CENTRO NUEVO")).valor(0, u"id_grupo").toLongLong(), c.esperado) << c.texto;
    }
}

TEST_F(CentrosTest, MuestraElCentroElegidoYLoModificaPorSuClave)
{
    // The row is changed before the window opens, so what it loads already has both flags set and
    // they can be told apart from the Check1 flag.
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET bloqueo = 1, activar_dev = 1 WHERE id_ch = 2"));
    Form_Hipicos v;
    GuionDeDialogos guion;
    elegir(v, 2);
    ASSERT_EQ(v.IdCentro(), 2);
    EXPECT_EQ(caja(v, 0)->text(), QStringLiteral("BOLIVAR"));
    EXPECT_TRUE(caja(v, 0)->isReadOnly()) << "el nombre se cambia con su botón";
    // The box takes only 4 characters from the keyboard, yet a longer stored name is shown whole.
    // The check after saving makes sure that an unrelated change does not shorten it.
    EXPECT_EQ(caja(v, 3)->text(), QStringLiteral("KESTO LANE OCCIDENTE C.A.")) << "se muestra entero";
    EXPECT_EQ(caja(v, 19)->text(), QStringLiteral("45.5"));
    EXPECT_EQ(caja(v, 18)->text(), QStringLiteral("AF-0002"));
    EXPECT_EQ(grupo(v)->currentText(), QStringLiteral("GRUPO CENTRAL"));
    EXPECT_EQ(fecha(v)->date(), QDate(2026, 2, 10));
    EXPECT_FALSE(casilla(v, 1)->isChecked());
    EXPECT_TRUE(casilla(v, 2)->isChecked());
    EXPECT_TRUE(casilla(v, 3)->isChecked());
    EXPECT_TRUE(v.habilitado(3));
    EXPECT_TRUE(v.habilitado(4));
    EXPECT_TRUE(v.habilitado(5));
    EXPECT_FALSE(v.habilitado(2));

    caja(v, 1)->setText(QStringLiteral("OTRA PERSONA"));
    caja(v, 19)->setText(QStringLiteral("46,25"));
    caja(v, 14)->setText(QStringLiteral("350"));
    v.Toolbar1_ButtonClick(3);
    ASSERT_EQ(guion->textos(), QStringList{kModificado});
    // Read by key after the save: the three edited boxes have changed, with "46,25" stored as
    // 46.25, and the columns nobody touched keep their values.
    const Resultado r = centroPorId(2);
    EXPECT_EQ(r.valor(0, u"contacto").toString(), QStringLiteral("OTRA PERSONA"));
    EXPECT_EQ(r.valor(0, u"valor_dolar").toDouble(), 46.25);
    EXPECT_EQ(r.valor(0, u"apuesta_maxwin").toDouble(), 350.0);
    EXPECT_EQ(r.valor(0, u"ch").toString(), QStringLiteral("BOLIVAR"));
    EXPECT_EQ(r.valor(0, u"name_empresa").toString(), QStringLiteral("KESTO LANE OCCIDENTE C.A.")) << "sin recortar";
    EXPECT_EQ(r.valor(0, u"ticket_cobro").toLongLong(), 1);
    EXPECT_EQ(centroPorId(1).valor(0, u"contacto").toString(), QStringLiteral("MARIA PEREZ")) << "el otro no cambia";
    // A successful change locks the record, so a centre has to be chosen again before another
    // edit.
    EXPECT_FALSE(caja(v, 1)->isEnabled());
    EXPECT_FALSE(v.habilitado(3));
    EXPECT_FALSE(v.habilitado(5));

    // La navegación ya ve el cambio: Modificar de nuevo no devuelve valores viejos.
    guion->limpiar();
    // Going to the last centre and back makes the window fill its boxes again from the navigation
    // set. If that set were not refreshed, the old contact would return and the next Modificar
    // would write it back.
    v.boton_last_Click();
    EXPECT_EQ(caja(v, 1)->text(), QStringLiteral("MARIA PEREZ"));
    v.boton_first_Click();
    EXPECT_EQ(caja(v, 1)->text(), QStringLiteral("OTRA PERSONA"));
    v.Modificar();
    EXPECT_EQ(guion->textos(), QStringList{kSinCambios}) << "nada cambió: no hay mensaje de éxito";
}

TEST_F(CentrosTest, ModificarSinCentroOConElCentroBorradoNoInformaExito)
{
    Form_Hipicos v;
    GuionDeDialogos guion;
    v.Nuevo();
    llenar(v);
    // The typed name is that of an existing centre, but Modificar goes by the key of the record on
    // screen, and after Nuevo there is none.
    caja(v, 0)->setText(QStringLiteral("LAS MERCEDES"));
    v.Modificar();
    EXPECT_EQ(guion->textos(), QStringList{kNinguno}) << "el nombre tecleado no elige el centro";
    EXPECT_EQ(centroPorId(1).valor(0, u"contacto").toString(), QStringLiteral("MARIA PEREZ"));

    guion->limpiar();
    elegir(v, 2);
    // Removes the row behind the window's back, as another user could. The update then finds
    // nothing to change, and the message must say so and not report success.
    kt::central().ejecutar(QStringLiteral("DELETE FROM centroshipicos WHERE id_ch = 2"));
    v.Modificar();
    EXPECT_EQ(guion->textos(), QStringList{kInexistente});
    EXPECT_EQ(centros(), 1);
}

TEST_F(CentrosTest, CambiarNombreLoMantieneUnicoYLlevaSusCupos)
{
    Form_Hipicos v;
    elegir(v, 2);
    const QString pregunta = QStringLiteral("¿Desea cambiar el nombre de este negocio?");
    // The cases share one window and run in order; only the last one changes the name, so the
    // earlier ones all start from BOLIVAR. An empty respuesta is a cancelled dialog, which ends
    // without a message, unlike a blank name, which gets one. Names are trimmed and upper-cased
    // before comparing: " las mercedes " collides with centre 1, while "bolivar" is the centre's
    // own name and counts as no change.
    const struct {
        const char* caso;
        bool si;
        std::optional<QString> respuesta;
        QStringList mensajes;
        const char* nombreFinal;
    } casos[] = {
        {"No", false, std::nullopt, {pregunta}, "BOLIVAR"},
        {"cancelado", true, std::nullopt, {pregunta, QStringLiteral("ingrese el nuevo nombre")},
         "BOLIVAR"},
        {"vacío", true, QStringLiteral("   "), {pregunta, QStringLiteral("ingrese el nuevo nombre"), kNombreVacio},
         "BOLIVAR"},
        {"ocupado", true, QStringLiteral(" las mercedes "),
         {pregunta, QStringLiteral("ingrese el nuevo nombre"), kExiste}, "BOLIVAR"},
        {"igual", true, QStringLiteral("bolivar"),
         {pregunta, QStringLiteral("ingrese el nuevo nombre"), kSinCambios}, "BOLIVAR"},
        {"nuevo", true, QStringLiteral("  centro del lago "),
         {pregunta, QStringLiteral("ingrese el nuevo nombre"), kCambios}, "CENTRO DEL LAGO"},
    };
    for (const auto& c : casos) {
        GuionDeDialogos guion;
        // Both answers are queued before the handler runs, because it asks the question and
        // requests the name within the same call.
        guion->responder(c.si);
        guion->escribir(c.respuesta);
        v.Command2_Click();
        EXPECT_EQ(guion->textos(), c.mensajes) << c.caso;
        EXPECT_EQ(centroPorId(2).valor(0, u"ch").toString(), QString::fromLatin1(c.nombreFinal)) << c.caso;
    }
    EXPECT_EQ(centroPorId(1).valor(0, u"ch").toString(), QStringLiteral("LAS MERCEDES"));
    // That table refers to the centre by name and not by key, so a rename has to update it too.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM venta_cupo_ganadores WHERE ch = 'CENTRO DEL LAGO'")), 1)
        << "la fila de cupos sigue al centro";
    EXPECT_EQ(caja(v, 0)->text(), QStringLiteral("CENTRO DEL LAGO"));
    // Box and grid show the new name at once, without opening the window again.
    EXPECT_EQ(rejilla(v)->model()->data(rejilla(v)->model()->index(0, 1)).toString(),
              QStringLiteral("CENTRO DEL LAGO"));
}

TEST_F(CentrosTest, ElNombreNuevoQueLaBaseNoGuardaSeNiegaEnLaCajaDeSuAncho)
{
    Form_Hipicos v;
    elegir(v, 2);
    const QString pregunta = QStringLiteral("¿Desea cambiar el nombre de este negocio?");
    const struct {
        QString respuesta;
        const char* mensaje;  // nullptr: se renombra
        const char* nombreFinal;
    } casos[] = {
        {QStringLiteral("centro 😀"), "El campo \"Centro Hípico\" no admite el carácter \"😀\"", "BOLIVAR"},
        // La mayúscula de "µ" es griega: se revisa el nombre tal como se guardaría.
        {QStringLiteral("centro µ"), "El campo \"Centro Hípico\" no admite el carácter \"Μ\" (U+039C)",
         "BOLIVAR"},
        {QStringLiteral("centro ñandú €"), nullptr, "CENTRO ÑANDÚ €"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta.toStdString());
        GuionDeDialogos guion;
        guion->responder(true);
        guion->escribir(c.respuesta);
        v.Command2_Click();
        // A full attempt shows the question, the name box and the result, in that order. The test
        // has to stop on another count because the next line reads the second entry.
        ASSERT_EQ(guion->mostrados.size(), 3);
        EXPECT_EQ(guion->mostrados[1].largoMaximo, 100) << "la caja del nombre tiene el ancho de la columna";
        if (c.mensaje)
            EXPECT_TRUE(guion->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << guion->ultimo().toStdString();
        else
            EXPECT_EQ(guion->ultimo(), kCambios);
        // An accepted name is stored in capitals, accented letters included. A refused one leaves
        // BOLIVAR, which is what the next case starts from.
        EXPECT_EQ(centroPorId(2).valor(0, u"ch").toString(), QString::fromUtf8(c.nombreFinal));
    }
}

TEST_F(CentrosTest, EliminaElCentroConSusUsuariosTrasConfirmar)
{
    Form_Hipicos v;
    elegir(v, 2);
    {
        // First answers No: the centre must stay in the table and on screen, so the second attempt
        // can go on without choosing it again.
        GuionDeDialogos guion;
        guion->responder(false);
        v.Toolbar1_ButtonClick(5);
        EXPECT_EQ(guion->textos(), QStringList{kPregunta});
        EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("confirmar"));
        EXPECT_EQ(centros(), 2) << "No deja todo como estaba";
        EXPECT_EQ(v.IdCentro(), 2);
    }
    GuionDeDialogos guion;
    guion->responder(true);
    v.Toolbar1_ButtonClick(5);
    // The extra parentheses keep the comma inside the braces from being read as a separator
    // between macro arguments.
    EXPECT_EQ(guion->textos(), (QStringList{kPregunta, kEliminado}));
    EXPECT_TRUE(centroPorId(2).vacio());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM usuarios WHERE id_ch = 2")), 0);
    // The deletion is limited to the chosen centre: its users go, the seven of centre 1 stay.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM usuarios WHERE id_ch = 1")), 7) << "los de otro centro quedan";
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM venta_cupo_ganadores WHERE ch = 'BOLIVAR'")),
              0);
    EXPECT_FALSE(caja(v, 10)->isEnabled());
    EXPECT_FALSE(v.habilitado(4));
    EXPECT_FALSE(v.habilitado(5));
    EXPECT_EQ(rejilla(v)->model()->rowCount(), 1);
    // The navigation set has to lose the row as well, or the buttons could bring a deleted centre
    // back on screen.
    EXPECT_EQ(v.navegacion().filas().filas(), 1) << "el borrado ya no se navega";
}

TEST_F(CentrosTest, NoEliminaUnCentroConBoletosDelDiaNiConUsuariosDeNivelSuperior)
{
    const struct {
        const char* caso;
        std::function<void()> boleto;  // escribe un boleto, o nada
        qint64 centro;
        QString mensaje;
    } casos[] = {
        {"boleto del día del centro, de un vendedor que ya no está",
         [] {
             // User 99 is not among the centre's users, so this ticket can only be found through
             // its centre.
             esc::vender(esc::Directa{.carrera = 1, .caballo = 1, .win = 5, .usuario = 99, .centro = 2,
                                      .fecha = QDate(2026, 12, 21), .hipodromo = 1});
         },
         2, kConBoletos},
        {"exótico del día de un usuario del centro vendido con otro centro",
         [] {
             // The reverse case: the ticket carries centre 1 but was sold by user 6 of centre 2,
             // so it can only be found through its user.
             esc::vender(esc::Exotica{.centro = 1, .fecha = QDate(2026, 12, 21), .hipodromo = 1, .carrera = 1,
                                      .usuario = 6, .juego = 2});
         },
         2, kConBoletos},
        {"usuario Administrador Oculto", {}, 1, kSuperior},
    };
    for (const auto& c : casos) {
        // Both ticket tables are emptied, so each refusal comes from the ticket written by its own
        // case.
        esc::vaciar({"ma_principal", "ma_exoticas"});
        // An empty std::function converts to false, and calling it would throw. The last case has
        // no ticket because its obstacle is a user.
        if (c.boleto)
            c.boleto();
        Form_Hipicos v;
        elegir(v, c.centro);
        GuionDeDialogos guion;
        guion->responder(true);
        v.Eliminar();
        // The refusal comes after the confirmation: the user is asked first, and the conditions
        // are reported once the answer is Yes.
        EXPECT_EQ(guion->textos(), (QStringList{kPregunta, c.mensaje})) << c.caso;
        EXPECT_EQ(centros(), 2) << c.caso;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM usuarios")), 8) << c.caso;
    }

    // Un boleto de otra fecha no impide el borrado.
    kt::central().ejecutar(QStringLiteral("DELETE FROM ma_exoticas"));
    // One day before the fixed date, so it does not count as a ticket of the working day.
    esc::vender(esc::Directa{.carrera = 1, .caballo = 1, .win = 5, .usuario = 6, .centro = 2,
                             .fecha = QDate(2026, 12, 20), .hipodromo = 1});
    Form_Hipicos v;
    elegir(v, 2);
    GuionDeDialogos guion;
    guion->responder(true);
    v.Eliminar();
    EXPECT_EQ(guion->ultimo(), kEliminado);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")), 1) << "los boletos no se tocan";
}

TEST_F(CentrosTest, SoloLosAdministradoresEscribenCentrosYGrupos)
{
    // The empty level is included, so a session without a level is refused as well.
    for (const char* nivel : {"Gerente", "Supervisor", "Taquilla", ""}) {
        SesionActual().NivelActual = QString::fromLatin1(nivel);
        Form_Hipicos v;
        elegir(v, 2);
        // Gives Modificar a real difference to save, so a refusal cannot be confused with the
        // notice that nothing changed.
        caja(v, 1)->setText(QStringLiteral("CAMBIO"));
        GuionDeDialogos guion;
        // More answers than needed are queued on purpose. If a permission check ran after a
        // question, the operation would go on and show up in the messages or in the tables.
        for (int i = 0; i < 8; ++i)
            guion->responder(true);
        guion->escribir(QStringLiteral("NOMBRE"));
        v.Modificar();
        v.Eliminar();
        v.Command2_Click();
        v.Command1_Click();
        v.Command3_Click();
        v.Nuevo();
        llenar(v);
        v.Guardar();
        // Seven handlers are called and exactly six refusals are expected, with no question among
        // them, so at least one call ends without a dialog.
        EXPECT_EQ(guion->textos(), QStringList(6, kSinPermiso)) << nivel;
        EXPECT_EQ(centros(), 2);
        EXPECT_EQ(centroPorId(2).valor(0, u"contacto").toString(), QStringLiteral("ANA RODRIGUEZ"));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM grupos")), 1);
    }
    // Under Administrador this same deletion of centre 1 is refused because of a user of a higher
    // level; here it goes through.
    SesionActual().NivelActual = QStringLiteral("Administrador Oculto");
    Form_Hipicos v;
    elegir(v, 1);
    GuionDeDialogos guion;
    guion->responder(true);
    v.Eliminar();
    EXPECT_EQ(guion->ultimo(), kEliminado) << "el Administrador Oculto maneja todos los usuarios";
}

TEST_F(CentrosTest, LaBusquedaYLaTeclaEnterMuestranElCentro)
{
    Form_Hipicos v;
    auto* buscar = v.findChild<QLineEdit*>(QStringLiteral("Text_Grupo"));
    QAbstractItemModel* m = rejilla(v)->model();
    // The text is looked for inside name, contact and telephone. A percent sign is taken literally
    // and finds nothing, and an empty text brings back the full list.
    const struct {
        const char* texto;
        int filas;
    } casos[] = {{"BOLIV", 1}, {"MARIA", 1}, {"0261", 1}, {"%", 0}, {"", 2}, {"L", 2}};
    for (const auto& c : casos) {
        buscar->setText(QString::fromLatin1(c.texto));
        EXPECT_EQ(m->rowCount(), c.filas) << c.texto;
    }
    buscar->setText(QStringLiteral("BOLIV"));
    // In a filtered list the hidden column holds the group's key, here 1, while the centre's is 2.
    // The click therefore has to identify the centre by something else in the row.
    EXPECT_EQ(m->data(m->index(0, 0)).toLongLong(), 1) << "la columna oculta lleva el grupo";
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" CENTRO HÍPICO "));
    rejilla(v)->setCurrentIndex(m->index(0, 0));
    v.DataGrid1_Click();
    EXPECT_EQ(v.IdCentro(), 2) << "el clic muestra el centro de la fila, no el de la clave del grupo";
    // The form is cleared first, so the name checked afterwards can only come from the Enter key.
    v.LIMPIAR();
    v.Text_Grupo_KeyPress(Qt::Key_Return);
    EXPECT_EQ(caja(v, 0)->text(), QStringLiteral("BOLIVAR"));
}

TEST_F(CentrosTest, NavegaPorLosCentrosEnOrdenDeNombre)
{
    Form_Hipicos v;
    v.boton_first_Click();
    EXPECT_EQ(caja(v, 0)->text(), QStringLiteral("BOLIVAR"));
    EXPECT_TRUE(caja(v, 0)->isEnabled());
    EXPECT_TRUE(v.habilitado(4));
    v.boton_next_Click();
    EXPECT_EQ(caja(v, 0)->text(), QStringLiteral("LAS MERCEDES"));
    EXPECT_EQ(caja(v, 19)->text(), QStringLiteral("1"));
    v.boton_next_Click();
    EXPECT_EQ(v.IdCentro(), 1) << "pasado el final se queda en el último";
    // The first step goes back to BOLIVAR, and the second has nowhere to go and stays there.
    v.boton_previous_Click();
    v.boton_previous_Click();
    EXPECT_EQ(v.IdCentro(), 2);
}

TEST_F(CentrosTest, TecladoColoresYMayusculasDeLasCajas)
{
    Form_Hipicos v;
    v.show();
    // Focus and its colours only work in a shown and active window.
    QApplication::setActiveWindow(&v);
    v.Nuevo();
    QLineEdit& c0 = *caja(v, 0);
    EXPECT_TRUE(c0.hasFocus());
    EXPECT_EQ(Fondo(c0), ColoresCampos::Foco);
    tecla(c0, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(c0.text(), QStringLiteral("A"));
    // En las cajas de montos el punto tecleado entra como el decimal.
    caja(v, 19)->clear();
    // The characters are sent one by one because setText would skip the key handling under test.
    // With an unknown key code, only the text of the event counts.
    for (const QChar c : QStringLiteral("2.5"))
        tecla(*caja(v, 19), Qt::Key_unknown, QString(c));
    EXPECT_EQ(caja(v, 19)->text(), QStringLiteral("2.5"));
    c0.setFocus();
    caja(v, 1)->setText(QStringLiteral("PEDRO"));
    tecla(c0, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(caja(v, 1)->hasFocus());
    // The whole text is selected on arrival, so typing replaces it.
    EXPECT_EQ(caja(v, 1)->selectedText(), QStringLiteral("PEDRO"));
    EXPECT_EQ(Fondo(c0), ColoresCampos::Reposo);
    // Backspace has text to erase here, so it does its usual work. In box 24, which this test
    // never fills, it goes back to the previous box.
    tecla(*caja(v, 1), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(caja(v, 1)->hasFocus()) << "Retroceso con texto no mueve";
    caja(v, 24)->setFocus();
    tecla(*caja(v, 24), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(caja(v, 24)->hasFocus()) << "Enter en la última no mueve";
    tecla(*caja(v, 24), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(caja(v, 23)->hasFocus());

    grupo(v)->setFocus();
    EXPECT_EQ(grupo(v)->count(), 2);
    EXPECT_EQ(grupo(v)->itemText(1), QStringLiteral("TODOS"));
    EXPECT_EQ(Fondo(*grupo(v)), ColoresCampos::Foco);
    c0.setFocus();
    EXPECT_EQ(Fondo(*grupo(v)), ColoresCampos::Reposo);
}

// Takes the place of the main window and writes down each call as text, so one comparison checks
// which calls were made, with what value and in what order.
class PrincipalFalsa : public ServiciosPrincipal {
public:
    // The bool is written as a number, so true gives "barra 1".
    void MostrarBarra(bool visible) override { llamadas << QStringLiteral("barra %1").arg(visible); }
    void ActivarTimer(bool activo) override { llamadas << QStringLiteral("timer %1").arg(activo); }
    void RestaurarTitulo() override { llamadas << QStringLiteral("titulo"); }
    void TituloEtiqueta() override { llamadas << QStringLiteral("etiqueta"); }
    QStringList llamadas;
};

TEST_F(CentrosTest, AlCerrarDevuelveLaBarraElTimerYElTituloYSeRegistra)
{
    // Declared outside the inner block so that it outlives the window, which calls it while
    // closing.
    PrincipalFalsa principal;
    FijarVentanaPrincipal(&principal);
    {
        Form_Hipicos v;
        v.show();
        v.Toolbar1_ButtonClick(7);
        EXPECT_FALSE(v.isVisible());
    }
    // The object is local to this test, so the global pointer is withdrawn before it goes out of
    // scope.
    FijarVentanaPrincipal(nullptr);
    // The list has to match entirely: closing and then destroying the window produces one set of
    // calls, not two.
    EXPECT_EQ(principal.llamadas, (QStringList{"timer 1", "barra 1", "titulo"}));

    // Asks the registry for the window by name, which checks that the class is registered under
    // it.
    QWidget* w = ObtenerVentana(QStringLiteral("Form_Hipicos"));
    ASSERT_NE(qobject_cast<Form_Hipicos*>(w), nullptr);
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    // It deletes itself only when closed, and it is never closed here, so the test has to free it.
    delete w;
}

}  // namespace
