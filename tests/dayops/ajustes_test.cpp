/*
 * Checks how the texts typed into the general settings window become typed values, and what saving
 * them does to the configuracion row. The LecturaAjustes tests call the reading functions
 * directly, with no window. The AjustesTest tests open the window on a freshly prepared day, edit
 * its boxes, save, and then read the row back from the central database. Messages are captured by
 * a dialog script instead of being answered by a person, so a test can look at both the text shown
 * and the stored row. The session level and the registered main window are shared state, set
 * before a test acts and, for the main window, cleared afterwards.
 */
#include "dia_datos.h"
#include "support/DialogosGuion.h"

#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "dayops/AjustesGenerales.h"
#include "dayops/DatosAjustes.h"
#include "dayops/Form_ConfiguracionGeneral.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Compared whole against the last message shown, so "exito" without its accent is part of what is
// expected.
const QString kExito = QStringLiteral("Los cambios se han realizado con exito");

TEST(LecturaAjustes, NumeroPlanoComoLoLeeElCampo)
{
    // Blanks are skipped even between digits (" 3 0 " is 30, "- 3" is -3) and reading stops at the
    // first character that does not fit, so "12 dias" is 12. Only the point is a decimal here:
    // "1,5" stops at the comma and gives 1. With no leading number the result is 0, not an error.
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"30", 30},   {" 3 0 ", 30},  {"12 dias", 12}, {"-4", -4},   {"+7", 7},  {"2.5", 2.5},
        {"1,5", 1},   {"", 0},        {"abc", 0},      {"- 3", -3},  {".5", 0.5}, {"7.", 7},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(LeerNumeroPlano(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

// Thirteen texts that are all accepted, in Text_Datos order. A case replaces one of them, so a
// rejection can only come from the replaced text. Each call returns a new list, and no case
// inherits the change of the one before.
QStringList textosBase()
{
    return {QStringLiteral("30"), QStringLiteral("2"),   QStringLiteral("16"), QStringLiteral(" 0212 555 "),
            QStringLiteral("0414"), QStringLiteral("3"), QStringLiteral("4"),  QStringLiteral("5"),
            QStringLiteral("1"),  QStringLiteral("0,5"), QStringLiteral("1"),  QStringLiteral("0.5"),
            QStringLiteral("5000")};
}

TEST(LecturaAjustes, CadaCampoSegunSuLectura)
{
    // Two ways of reading are mixed here. Fields 0 and 5 take the leading number, so empty is 0
    // and "2.5" comes out as 3, rounded rather than cut to 2. Fields 1, 8, 9, 10 and 12 need the
    // whole text to be a valid decimal and reject an empty box or trailing words.
    const struct {
        int campo;  // índice en Text_Datos
        const char* texto;
        QVariant esperado;  // inválido: rechazado
    } casos[] = {
        {0, "", QVariant(qint64{0})},          // la duración vacía guarda 0
        {0, "12 dias", QVariant(qint64{12})},  // número seguido de una palabra
        {5, "", QVariant(qint64{0})},          // mínimo de caballos vacío
        {1, "", QVariant()},                   // Valor Ganador vacío se rechaza
        {1, "dos", QVariant()},
        {1, "2,5", QVariant(2.5)},
        {1, "2.5", QVariant(2.5)},             // el punto es el decimal, como la coma
        {8, "-1,5", QVariant(-1.5)},           // factor negativo
        {12, "1.000,5", QVariant()},           // sin separador de miles
        {12, "0.001", QVariant()},             // a lo sumo dos decimales
        {9, "+1", QVariant()},                 // sólo cifras, un "-" inicial y el punto
        {10, "1 5", QVariant()},
        {0, "2.5", QVariant(qint64{3})},       // la duración sigue con el número inicial
        {5, "3 caballos", QVariant(qint64{3})},
        {2, "16", QVariant(qint64{16})},
        {2, "dieciseis", QVariant()},
        {3, " 0212 555 ", QVariant(QStringLiteral(" 0212 555 "))},  // teléfono tal cual, con sus blancos
    };
    for (const auto& c : casos) {
        QStringList textos = textosBase();
        textos[c.campo] = QString::fromUtf8(c.texto);
        const LecturaAjustes r = LeerAjustesDeTextos(dia::kHoy, textos);
        // A default QVariant is invalid and marks an expected rejection. QVariant(qint64{0}) is
        // valid, so a duration stored as 0 is not confused with a refused one.
        if (!c.esperado.isValid()) {
            EXPECT_FALSE(r.ajustes.has_value()) << c.campo << " " << c.texto;
            EXPECT_FALSE(r.error.isEmpty());
            continue;
        }
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(r.ajustes.has_value()) << c.campo << " " << c.texto << " " << r.error.toStdString();
        // The result holds one slot ahead of the texts, hence the + 1: text 12 is checked at
        // position 13.
        EXPECT_EQ((*r.ajustes)[static_cast<std::size_t>(c.campo + 1)], c.esperado) << c.campo << " " << c.texto;
    }
}

// Un ajuste se rechaza, nombrando su campo y su límite, cuando su columna no lo guardaría tal
// como se tecleó; la lectura del número inicial de los campos simples se mantiene ("abc" es 0).
TEST(LecturaAjustes, LoQueSuColumnaNoGuardaTalCualSeNiega)
{
    // Limits are tried on both sides: 2147483647 is read and 3000000000 refused, 45 characters
    // pass and 46 do not. "12345678901234,56" is well below 1000000000000000 but has 14 + 2 = 16
    // significant digits, so it is the digit count that refuses it.
    const struct {
        int campo;  // índice en Text_Datos
        QString texto;
        const char* mensaje;  // rechazo; nullptr: se lee
    } casos[] = {
        {12, QStringLiteral("99999999999999999999"),
         "El campo \"Tope por boleto\" admite números de a lo sumo 15 cifras significativas, menores que "
         "1000000000000000 en valor absoluto. No se guardó ningún cambio."},
        {1, QStringLiteral("12345678901234,56"), "El campo \"Valor Ganador\" admite números de a lo sumo 15"},
        {12, QStringLiteral("999999999999999"), nullptr},
        {0, QStringLiteral("99999999999999999999"),
         "El campo \"Duración de los Boletos\" admite números enteros de -2147483648 a 2147483647. No se guardó "
         "ningún cambio."},
        {0, QStringLiteral("2147483647"), nullptr},
        {0, QStringLiteral("abc"), nullptr},
        {2, QStringLiteral("3000000000"), "El campo \"Cab Max\" admite números enteros de -2147483648 a 2147483647."},
        {3, QStringLiteral("0212 😀"), "El campo \"Telf. Administración\" no admite el carácter \"😀\""},
        {4, QString(46, QLatin1Char('4')), "El campo \"Telf. Técnicos\" admite a lo sumo 45 caracteres (tiene 46)."},
        {4, QString(45, QLatin1Char('4')), nullptr},
        {3, QStringLiteral("“0212” € – ñ"), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        QStringList textos = textosBase();
        textos[c.campo] = c.texto;
        const LecturaAjustes r = LeerAjustesDeTextos(dia::kHoy, textos);
        if (!c.mensaje) {
            ASSERT_TRUE(r.ajustes.has_value()) << r.error.toStdString();
            continue;
        }
        EXPECT_FALSE(r.ajustes.has_value());
        // Only the beginning is compared, so a case may give a shortened message.
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(c.mensaje))) << r.error.toStdString();
    }
}

// Records what the settings window asks of the main window. The flags start as false, so finding
// them true proves the call was made, and for the bar and the timer that it was made with true.
class ServiciosDePrueba : public ServiciosPrincipal {
public:
    void MostrarBarra(bool v) override { barra = v; }
    void ActivarTimer(bool v) override { timer = v; }
    void RestaurarTitulo() override { titulo = true; }
    void TituloEtiqueta() override { ADD_FAILURE() << "sólo la ventana de venta pone la etiqueta como título"; }
    bool barra = false;
    bool timer = false;
    bool titulo = false;
};

class AjustesTest : public ::testing::Test {
protected:
    // One test below lowers NivelActual, so the level is set again before each test.
    void SetUp() override
    {
        dia::prepararDia();
        SesionActual().NivelActual = QStringLiteral("Administrador");
    }
    // Looks the box up by its object name, such as "Text_Datos(3)". findChild gives null when no
    // child has that name, so i must be the index of an existing box.
    static QLineEdit* campo(QWidget& v, int i) { return v.findChild<QLineEdit*>(QStringLiteral("Text_Datos(%1)").arg(i)); }
    // Queries on each call, so the result shows the row at that moment and not as the window
    // loaded it.
    static Resultado fila()
    {
        return kt::central().consultar(QStringLiteral("SELECT * FROM configuracion"));
    }
};

TEST_F(AjustesTest, CargaMuestraLosValoresGuardados)
{
    // Declared before the window, so the script is in place while the constructor runs and
    // outlives the window.
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    EXPECT_EQ(v.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->date(), dia::kHoy);
    const QStringList esperados = {QStringLiteral("30"), QStringLiteral("2"), QStringLiteral("16"),
                                   QStringLiteral("0212-555-0100"), QStringLiteral("0212-555-0199"),
                                   QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("1"),
                                   QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("0.5"),
                                   QStringLiteral("5000")};
    for (int i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(campo(v, i)->text(), esperados[i]) << i;
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

// The window loads dias as 30 and never edits it. If saving wrote all the boxes, the 7 set
// meanwhile by the other station would go back to 30.
TEST_F(AjustesTest, GuardaSoloLoCambiado)
{
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    v.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(dia::kHoy.addDays(1));
    campo(v, 1)->setText(QStringLiteral("2.5"));  // el punto es el decimal: 2.5, no 25
    campo(v, 3)->setText(QStringLiteral(" 0412 "));
    campo(v, 8)->setText(QStringLiteral("-2"));
    // Otra estación cambia un ajuste que esta ventana no toca: se conserva.
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET dias = 7"));
    // Goes through the real button, which also checks that it is connected; the tests below call
    // the handler directly.
    v.findChild<QPushButton*>(QStringLiteral("Btn_GuardarGeneral"))->click();
    EXPECT_EQ(guion->ultimo(), kExito);
    const Resultado r = fila();
    EXPECT_EQ(r.valor(0, u"fecha").toDate(), dia::kHoy.addDays(1));
    EXPECT_DOUBLE_EQ(r.valor(0, u"valor_ganador").toDouble(), 2.5);
    EXPECT_EQ(r.valor(0, u"nu_administrador").toString(), QStringLiteral(" 0412 "));
    EXPECT_DOUBLE_EQ(r.valor(0, u"factor").toDouble(), -2);
    EXPECT_EQ(r.valor(0, u"dias").toLongLong(), 7);
}

// The second save uses the same window, showing that a save with nothing to write does not prevent
// a later one.
TEST_F(AjustesTest, GuardarSinCambiarNadaNoAnunciaCambios)
{
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    v.Btn_GuardarGeneral_Click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("No se guardó ningún cambio: la configuración ya tenía esos valores."));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Exclamacion);
    // Con un cambio, sí.
    campo(v, 0)->setText(QStringLiteral("9"));
    v.Btn_GuardarGeneral_Click();
    EXPECT_EQ(guion->ultimo(), kExito);
}

// Field 0 holds a valid change, so dias still being 30 shows that one bad box stops the whole
// save.
TEST_F(AjustesTest, UnCampoDecimalVacioNoGuardaNada)
{
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    campo(v, 0)->setText(QStringLiteral("9"));
    campo(v, 12)->clear();
    v.Btn_GuardarGeneral_Click();
    EXPECT_NE(guion->ultimo(), kExito);
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    EXPECT_EQ(fila().valor(0, u"dias").toLongLong(), 30);
}

TEST_F(AjustesTest, LaVentanaNiegaLoQueLaBaseNoGuardaTalCualYNoGuardaNada)
{
    const struct {
        int campo;
        QString texto;
        const char* mensaje;  // comienzo del rechazo; nullptr: se guarda tal como se tecleó
    } casos[] = {
        {12, QStringLiteral("99999999999999999999"), "El campo \"Tope por boleto\" admite números de a lo sumo 15"},
        {9, QStringLiteral("1e20"),
         "El campo \"Factor 2\" admite sólo cifras, un \"-\" inicial y un punto decimal (\".\" o \",\"): \"1e20\" no es "
         "un número válido. No se guardó ningún cambio."},
        {12, QStringLiteral("5000.005"),
         "El campo \"Tope por boleto\" admite a lo sumo dos decimales: \"5000.005\" tiene más. No se guardó ningún "
         "cambio."},
        {1, QStringLiteral("2,5x"), "El campo \"Valor Ganador\" admite sólo cifras, un \"-\" inicial y un punto"},
        {3, QStringLiteral("0212 😀"), "El campo \"Telf. Administración\" no admite el carácter \"😀\""},
        {3, QStringLiteral("“0212” € – ñ"), nullptr},
    };
    // The row is not reset between cases. The accepted case is last because it stores 9 in dias; a
    // window opened after it would load 9, and typing 9 again would no longer be a change.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        GuionDeDialogos guion;
        Form_ConfiguracionGeneral v;
        const Resultado antes = fila();
        EXPECT_EQ(campo(v, 3)->maxLength(), 45);
        EXPECT_EQ(campo(v, 4)->maxLength(), 45);
        campo(v, c.campo)->setText(c.texto);
        // A valid change beside the refused one: comparing the full row afterwards proves that it
        // was not saved on its own.
        campo(v, 0)->setText(QStringLiteral("9"));
        v.Btn_GuardarGeneral_Click();
        if (!c.mensaje) {
            EXPECT_EQ(guion->ultimo(), kExito);
            EXPECT_EQ(fila().valor(0, u"nu_administrador").toString(), c.texto);
            continue;
        }
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_TRUE(guion->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << guion->ultimo().toStdString();
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
        EXPECT_EQ(fila().fila(0), antes.fila(0)) << "nada se guardó";
    }
}

// The window loaded valor_ganador as 2, the other station stores 3 and this one types 4. Unlike a
// change to an untouched setting, this conflict refuses everything, including the unrelated change
// to dias.
TEST_F(AjustesTest, OtraEstacionCambioElMismoAjuste)
{
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET valor_ganador = 3"));
    campo(v, 1)->setText(QStringLiteral("4"));
    campo(v, 0)->setText(QStringLiteral("9"));
    v.Btn_GuardarGeneral_Click();
    EXPECT_NE(guion->ultimo(), kExito);
    EXPECT_TRUE(guion->ultimo().contains(QStringLiteral("Otra estación")));
    const Resultado r = fila();
    EXPECT_DOUBLE_EQ(r.valor(0, u"valor_ganador").toDouble(), 3);
    EXPECT_EQ(r.valor(0, u"dias").toLongLong(), 30);  // nada de lo guardado entró
}

TEST_F(AjustesTest, SinNivelDeAdministradorNoGuarda)
{
    GuionDeDialogos guion;
    Form_ConfiguracionGeneral v;
    // Lowered after the window is built, so the refusal has to come from a check made when saving.
    SesionActual().NivelActual = QStringLiteral("Taquilla");
    campo(v, 0)->setText(QStringLiteral("9"));
    v.Btn_GuardarGeneral_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral(" Usted no posee acceso a esta parte del sistema"));
    EXPECT_EQ(fila().valor(0, u"dias").toLongLong(), 30);
}

TEST_F(AjustesTest, CerrarRestauraLaVentanaPrincipalYElRegistroLaAbre)
{
    GuionDeDialogos guion;
    ServiciosDePrueba principal;
    FijarVentanaPrincipal(&principal);
    QWidget* v = ObtenerVentana(QStringLiteral("Form_ConfiguracionGeneral"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(ObtenerVentana(QStringLiteral("Form_ConfiguracionGeneral")), v);  // una instancia mientras está abierta
    v->show();
    v->findChild<QPushButton*>(QStringLiteral("Btn_Salir"))->click();
    // No event loop runs here, so deletions postponed with deleteLater would stay queued. They are
    // delivered while principal still exists and is still registered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(principal.barra);
    EXPECT_TRUE(principal.timer);
    EXPECT_TRUE(principal.titulo);
    // principal is a local variable, so its address must not stay registered once the test ends.
    FijarVentanaPrincipal(nullptr);
}

}  // namespace
