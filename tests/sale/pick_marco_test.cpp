// El marco de los picks dentro de la ventana de venta, en la pantalla fuera de pantalla: las
// filas de cada pata con sus corredores, el costo en cada taquilla, la limpieza, la cantidad,
// la salida, y la venta con su boleto impreso en crudo y por la impresora de Qt (el código de
// barras leído con ZBar), sus rechazos y una falla de la base que no deja nada.

#include "sale/pick/FramePick.h"
#include "support/ControlesPorNombre.h"

#include "core/AjustesImpresion.h"
#include "core/Impresion.h"
#include "core/Reloj.h"
#include "core/Windows1252.h"
#include "sale/Form_Venta.h"
#include "sale/ImpresionBoleto.h"
#include "sale/exotic/ImpresoExotico.h"
#include "support/pick_datos.h"
#include "support/DialogosGuion.h"

#include <gtest/gtest.h>
#include <zbar.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace ColoresVenta;
using namespace pick_datos;

namespace {

// Lee los Code 128 de la imagen con ZBar.
QStringList leerCodigos(const QImage& imagen)
{
    // ZBar's Y800 format is one grey byte per pixel with no gaps between rows, while QImage pads
    // each row to a multiple of 4 bytes. That is why the rows are copied one by one, gris.width()
    // bytes each; copying the whole buffer would skew the bars at widths such as 901.
    const QImage gris = imagen.convertToFormat(QImage::Format_Grayscale8);
    QByteArray datos;
    for (int y = 0; y < gris.height(); ++y)
        datos.append(reinterpret_cast<const char*>(gris.constScanLine(y)), gris.width());
    zbar::ImageScanner lector;
    // The order matters: first all symbologies are turned off, then Code 128 alone is turned on.
    // The other way round nothing would be read.
    lector.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    lector.set_config(zbar::ZBAR_CODE128, zbar::ZBAR_CFG_ENABLE, 1);
    // The image points at the bytes of datos and doesn't copy them, so datos has to stay alive and
    // unchanged until the scan is over.
    zbar::Image imagenZbar(static_cast<unsigned>(gris.width()), static_cast<unsigned>(gris.height()), "Y800",
                           datos.constData(), static_cast<unsigned long>(datos.size()));
    lector.scan(imagenZbar);
    QStringList leidos;
    for (auto s = imagenZbar.symbol_begin(); s != imagenZbar.symbol_end(); ++s)
        leidos.append(QString::fromStdString(s->get_data()));
    // Detaches the image from the buffer before both are destroyed. The texts in leidos are
    // already copies.
    imagenZbar.set_data(nullptr, 0);
    return leidos;
}

// Each test gets prepared data, a dollar session, blank printer settings, a fixed clock and a
// window with GULFSTREAM PARK chosen. The printer settings, the PDF output and the clock are
// global to the process, so what SetUp() changes TearDown() has to put back.
class MarcoPick : public ::testing::Test {
public:
    void SetUp() override
    {
        preparar();
        sesion(true);
        // The copy has to be taken before the reset on the next line, since TearDown() restores
        // the settings from it.
        ajustes = AjustesImpresora();
        AjustesImpresora() = {};
        // The printed date and time come from this clock, and crudoPickDos() expects exactly
        // 21-12-2026 and 15:04:05. Changing it here means changing the expected ticket too.
        FijarRelojPC([] { return QDateTime(QDate(2026, 12, 21), QTime(15, 4, 5)); });
        abrir();
    }
    void TearDown() override
    {
        // The window goes first, while the settings and the clock it was opened with are still in
        // place.
        ventana.reset();
        AjustesImpresora() = ajustes;
        FijarSalidaPdf(QString());
        FijarRelojPC({});
        // Dropped here and not in the test that creates it, so that an ASSERT that ends that test
        // early doesn't leave a trigger behind to break later sales. In the other tests IF EXISTS
        // makes it do nothing.
        kt::central().ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS falla_pick"));
    }

    void abrir()
    {
        // Can be called again within a test: the new window replaces the old one, and references
        // taken from v(), f() or casilla() before that are no longer valid. Call sesion() first
        // when the currency changes, as the tests in bolívares do.
        ventana = std::make_unique<Form_Venta>();
        ventana->show();
        // Keyboard focus needs an active window; without this the tests that use setFocus() and
        // focusWidget() would depend on the platform.
        QApplication::setActiveWindow(ventana.get());
        // The button is found by its text, so the test doesn't depend on the position the
        // hippodrome gets in the list.
        for (int i = 0; i < 20; ++i)
            if (ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", i)->text() == QStringLiteral("GULFSTREAM PARK"))
                v().Bton_Hipodromos_Click(i);
        ASSERT_EQ(v().hipodromo().id, 1);
    }

    Form_Venta& v() { return *ventana; }
    FramePick& f() { return *dynamic_cast<FramePick*>(ControlPorNombre<QFrame>(v(), "Frame_Pick6")); }
    QCheckBox& casilla(int pata, int caballo)
    {
        // Legs and horses are counted from 1 in the tests and from 0 in the array: casilla(2, 5)
        // is Check_PS[1][4]. Legs run from 1 to 6 and horses from 1 to 22.
        return *f().Check_PS[static_cast<std::size_t>(pata - 1)][static_cast<std::size_t>(caballo - 1)];
    }
    // Pick 2 a Pick 6 por su botón (Bton_Juegos 3 a 7).
    void elegirPick(int patas) { v().Bton_Juegos_Click(patas + 1); }
    void marcar(int pata, std::initializer_list<int> caballos)
    {
        // It only adds marks and doesn't remove the earlier ones. setChecked() also works on a
        // disabled box, so it is up to the test to choose horses that run.
        for (int c : caballos)
            casilla(pata, c).setChecked(true);
    }
    void teclear(QWidget& destino, Qt::Key tecla, const QString& texto = {})
    {
        // sendEvent() delivers at once and doesn't take ownership, so events on the stack will do.
        // Both halves are needed: a check box changes when the space bar is released, not when it
        // is pressed. The release goes to the same widget even if the press moved the focus.
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(&destino, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(&destino, &soltada);
    }

    // Collects the dialogs the window would show, with text, title and icon, so that no test waits
    // for someone to close them.
    GuionDeDialogos guion;
    AjustesImpresion ajustes;
    // Each test has its own folder, deleted at the end, so a file found in it can only come from
    // that test.
    QTemporaryDir dir;
    std::unique_ptr<Form_Venta> ventana;
};

TEST_F(MarcoPick, LaVentanaTieneElMarcoDelPickConSusControles)
{
    // Has to come before any use of f(), which dereferences the result of this same cast.
    ASSERT_NE(dynamic_cast<FramePick*>(ControlPorNombre<QFrame>(v(), "Frame_Pick6")), nullptr);
    EXPECT_EQ(f().objectName(), QStringLiteral("Frame_Pick6"));
    // The number in parentheses counts from 0: Check_PS6(21) is horse 22 of the sixth leg, the
    // last box of all.
    for (const char* nombre : {"Check_PS1(0)", "Check_PS6(21)", "Label_CAB(5)", "bt_EliminarPS(0)", "Text_CantidadPS",
                               "Text_MontoPKS", "Btn_IncrementarPS", "Btn_RestarPS", "Bton_ProcesarPS", "Btn_SalirPS",
                               "Frame7", "Label16(2)", "Label17"})
        EXPECT_NE(f().findChild<QWidget*>(QString::fromLatin1(nombre)), nullptr) << nombre;
    // La ventana usa los números de pata y los botones de limpiar del marco.
    EXPECT_EQ(ControlPorNombre<QWidget>(v(), "Label_CAB", 2), f().Label_CAB[2]);
    // Compares pointers: the window has to reach the frame's own widget and not another one with
    // the same name.
    EXPECT_EQ(ControlPorNombre<QWidget>(v(), "bt_EliminarPS", 4), f().bt_EliminarPS[4]);
    EXPECT_EQ(f().Bton_ProcesarPS->toolTip(), QStringLiteral("Procesar Jugada"));
    EXPECT_EQ(f().bt_EliminarPS[0]->toolTip(), QStringLiteral("Eliminar la fila seleccionada"));
}

TEST_F(MarcoPick, CadaPataMuestraLosCorredoresDeSuCarreraPorNumero)
{
    // Carrera 2: el 5 retirado; carrera 1: falta el 3 (el 10 sigue), así que la casilla 3 no
    // tiene corredor aunque haya diez filas.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE id_hipodromo = 1 AND carrera = 2 AND nu_caballo = 5"));
    // The horse is moved to hippodrome 99, so it drops out of race 1 without deleting its row.
    // These changes go before elegirPick(), which is what loads the runners.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET id_hipodromo = 99 WHERE id_hipodromo = 1 AND carrera = 1 AND nu_caballo = 3"));
    elegirPick(2);
    ASSERT_TRUE(f().isVisible());
    EXPECT_EQ(v().jugada().modo, 4);
    EXPECT_EQ(ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 8)->text(), QStringLiteral("1"));
    // Race 1 is left with nine runners and race 2 has eight. The scratched horse 5 still counts as
    // a runner although its box is disabled.
    EXPECT_EQ(v().corredores().cantidad, 9 + 8);
    for (int caballo = 1; caballo <= 22; ++caballo) {
        QCheckBox& a = casilla(1, caballo);
        // The box goes by horse number and not by position in the result. With nine rows and no 3,
        // box 10 is enabled and box 3 isn't; filling by position would leave 3 enabled and 10
        // disabled.
        const bool corre1 = caballo <= 10 && caballo != 3;
        EXPECT_EQ(a.isEnabled(), corre1) << caballo;
        EXPECT_EQ(Fondo(a), corre1 ? Gris : MoradoOscuro) << caballo;
        QCheckBox& b = casilla(2, caballo);
        EXPECT_EQ(b.isEnabled(), caballo <= 8 && caballo != 5) << caballo;
        // Three states: red for a scratched horse, grey for one that can be marked and dark purple
        // for a number that doesn't run.
        EXPECT_EQ(Fondo(b), caballo == 5 ? Rojo : caballo <= 8 ? Gris : MoradoOscuro) << caballo;
        for (int pata = 3; pata <= 6; ++pata)
            EXPECT_FALSE(casilla(pata, caballo).isVisible()) << pata;
    }
    EXPECT_TRUE(f().Label_CAB[1]->isVisible());
    EXPECT_FALSE(f().Label_CAB[2]->isVisible());
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

TEST_F(MarcoPick, UnaPataSinCorredoresAvisaYQuedaDeshabilitada)
{
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET id_hipodromo = 99 WHERE id_hipodromo = 1 AND carrera = 2"));
    elegirPick(3);
    // One dialog for the whole leg, not one per box. The other two legs load as usual, which is
    // where the total of 10 + 12 runners further down comes from.
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("NO SE ENCONTRO INFORMACION SOBRE ESA CARRERA"));
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("INTENTE NUEVAMENTE"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    for (int caballo = 1; caballo <= 22; ++caballo) {
        EXPECT_FALSE(casilla(2, caballo).isEnabled());
        EXPECT_EQ(Fondo(casilla(2, caballo)), MoradoOscuro);
    }
    EXPECT_TRUE(casilla(1, 10).isEnabled());
    EXPECT_TRUE(casilla(3, 12).isEnabled());
    EXPECT_EQ(v().corredores().cantidad, 10 + 12);
}

// Sólo ventap3 = 1 abre el pick en la carrera: con un 2 la ventana avisa que no está
// habilitado y no traza las patas.
TEST_F(MarcoPick, UnaColumnaDelPickQueNoEsUnoNoLoHabilita)
{
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET ventap3 = 2 WHERE id_hipodromo = 1 AND carrera = 5"));
    elegirPick(3);
    // Forgets whatever choosing the pick on race 1 may have shown, so that front() is the first
    // warning caused by race 5.
    guion->limpiar();
    ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 8)->setText(QStringLiteral("5"));
    int enter = 13;
    v().Text_datos_V1_KeyPress(8, enter);
    ASSERT_FALSE(guion->mostrados.isEmpty());
    EXPECT_EQ(guion->mostrados.front().texto, QStringLiteral("NO ESTA HABILITADO EL PICK3 PARA ESTA CARRERA"));
    // Field 8 holds the first race and field 9 the last. The 0 shows that the last one wasn't
    // worked out; if race 5 were open to the Pick 3 it would be 5 + 3 - 1 = 7.
    EXPECT_EQ(ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 9)->text(), QStringLiteral("0"));
}

// La casilla de cantidad no toma más cifras de las que muestra.
TEST_F(MarcoPick, LaCantidadNoTomaMasCifrasDeLasQueMuestra)
{
    elegirPick(2);
    EXPECT_EQ(f().Text_CantidadPS->maxLength(), 5);
    // setText() cuts the text at maxLength(), so what is left is the first five digits. Five
    // digits allow up to 99999, the same top that the sale review names in its message.
    f().Text_CantidadPS->setText(QStringLiteral("2000000000"));
    EXPECT_EQ(f().Text_CantidadPS->text(), QStringLiteral("20000"));
}

// El taquillero escribe otra primera carrera y pulsa Enter: las patas siguen a sus carreras.
TEST_F(MarcoPick, OtraPrimeraCarreraVuelveATrazarLasPatas)
{
    // The mark on horse 2 is there to be lost: after the change of race it would belong to another
    // horse with the same number.
    elegirPick(3);
    marcar(1, {2});
    ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 8)->setText(QStringLiteral("7"));
    int enter = 13;
    v().Text_datos_V1_KeyPress(8, enter);
    EXPECT_EQ(ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 9)->text(), QStringLiteral("9"));
    // La carrera 9 no existe: un aviso, y su fila deshabilitada.
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("NO SE ENCONTRO INFORMACION SOBRE ESA CARRERA"));
    EXPECT_FALSE(casilla(1, 2).isChecked());
    EXPECT_TRUE(casilla(1, 12).isEnabled());   // la 7 tiene 12
    EXPECT_FALSE(casilla(2, 9).isEnabled());   // la 8 tiene 8
    EXPECT_TRUE(casilla(2, 8).isEnabled());
    for (int caballo = 1; caballo <= 22; ++caballo)
        EXPECT_FALSE(casilla(3, caballo).isEnabled()) << caballo;
    EXPECT_EQ(v().corredores().cantidad, 12 + 8);
    // Y la venta lo rechaza antes de escribir nada.
    guion->limpiar();
    // Leg 3 has no runners to mark, so the amount is zero as well. The expected message is the one
    // about the races, which is checked earlier.
    marcar(1, {1});
    marcar(2, {1});
    f().Bton_ProcesarPS_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("YA NO SE PUEDE VENDER UN PICK3"));
    EXPECT_EQ(filasGuardadas(), 0);
}

TEST_F(MarcoPick, ElCostoDeCadaPickEnCadaTaquilla)
{
    // Three different prices, so that a pick using the wrong one gives a wrong cost: the Pick 2
    // and the Pick 6 start with factorpk1 and the others with factor.
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET factor = 1, factorpk1 = 2, factorpk2 = 0.5"));
    struct Caso {
        int patas;
        std::vector<std::vector<int>> caballos;
        const char* cantidad;
        double monto;
        const char* dolares;
        const char* bolivares;  // a 45.50
    };
    // For the Pick 4: 3 × 1 × 2 × 2 = 12 combinations, times quantity 2 and factor 1 gives 24
    // dollars, and 24 × 45.5 = Bs 1,092.00. The Pick 6 has 3^6 = 729 combinations, times factor 2
    // gives 1458.
    const Caso casos[] = {
        {2, {{4}, {7}}, "1", 2, "$2.00", "Bs 91.00"},                      // factorpk1 = 2
        {2, {{1, 3}, {5}}, "2", 8, "$8.00", "Bs 364.00"},
        {3, {{1, 2, 3}, {4}, {5, 6}}, "1", 6, "$6.00", "Bs 273.00"},      // factor = 1
        {4, {{1, 2, 3}, {4}, {5, 6}, {7, 8}}, "2", 24, "$24.00", "Bs 1,092.00"},
        {5, {{1}, {1}, {1}, {1}, {1, 2}}, "3", 6, "$6.00", "Bs 273.00"},
        {6, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, "1", 1458, "$1,458.00", "Bs 66,339.00"},
        {3, {{1}, {}, {2}}, "5", 0, "$0.00", "Bs 0.00"},                   // una pata vacía
    };
    for (bool dolar : {true, false}) {
        sesion(dolar);
        abrir();
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(c.patas) + (dolar ? " en dólares" : " en bolívares"));
            // The same window serves all the cases of a currency, so choosing the pick has to
            // clear the legs it shows. If the 4 and the 7 of the first case stayed marked, the
            // second would cost 3 × 2 × 2 × 2 = 24 and not 8.
            elegirPick(c.patas);
            for (std::size_t k = 0; k < c.caballos.size(); ++k)
                for (int caballo : c.caballos[k])
                    casilla(static_cast<int>(k) + 1, caballo).setChecked(true);
            f().Text_CantidadPS->setText(QString::fromLatin1(c.cantidad));
            // The ticket's amount is in dollars in both sessions; only the text of the box changes
            // currency.
            EXPECT_DOUBLE_EQ(v().boleto().monto, c.monto);
            EXPECT_EQ(f().Text_MontoPKS->text(), QString::fromUtf8(dolar ? c.dolares : c.bolivares));
        }
    }
}

TEST_F(MarcoPick, LaCantidadRecalculaAlTeclearYNuncaBajaDeUno)
{
    elegirPick(2);
    marcar(1, {1, 3});
    marcar(2, {5});
    EXPECT_EQ(f().Text_MontoPKS->text(), QStringLiteral("$2.00"));
    f().Text_CantidadPS->setFocus();
    // With the "1" selected the key replaces it; otherwise the text would be a longer number such
    // as "13".
    f().Text_CantidadPS->selectAll();
    teclear(*f().Text_CantidadPS, Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(f().Text_CantidadPS->text(), QStringLiteral("3"));
    EXPECT_EQ(f().Text_MontoPKS->text(), QStringLiteral("$6.00"));  // al teclear, sin otro clic
    // El punto entra (la venta rechaza "3." nombrando la cantidad; nunca se pierde para
    // convertir "1.5" en 15); las letras y el signo no.
    teclear(*f().Text_CantidadPS, Qt::Key_A, QStringLiteral("a"));
    teclear(*f().Text_CantidadPS, Qt::Key_Minus, QStringLiteral("-"));
    teclear(*f().Text_CantidadPS, Qt::Key_Period, QStringLiteral("."));
    EXPECT_EQ(f().Text_CantidadPS->text(), QStringLiteral("3."));
    // Adding one to "3." gives "4": the button takes the whole part and writes back a clean
    // number, without the dot.
    f().Btn_IncrementarPS_Click();
    EXPECT_EQ(f().Text_CantidadPS->text(), QStringLiteral("4"));
    EXPECT_EQ(f().Text_MontoPKS->text(), QStringLiteral("$8.00"));
    // Five steps down from 4 go 3, 2, 1, 1, 1: the button stops at 1. A zero can still come in as
    // text, as happens below, and then the cost is zero.
    for (int i = 0; i < 5; ++i)
        f().Btn_RestarPS_Click();
    EXPECT_EQ(f().Text_CantidadPS->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(v().boleto().monto, 2);
    f().Text_CantidadPS->setText(QStringLiteral("0"));
    EXPECT_EQ(f().Text_MontoPKS->text(), QStringLiteral("$0.00"));
    // El segundo precio, como número.
    v().Label_Factor_Click(7);
    // 2 combinations × quantity 2 × factor 0.5 = 2.
    f().Text_CantidadPS->setText(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(v().jugada().factor, 0.5);
    EXPECT_EQ(f().Text_MontoPKS->text(), QStringLiteral("$2.00"));
}

TEST_F(MarcoPick, LimpiarUnaPataYLasPatasOcultas)
{
    elegirPick(3);
    marcar(1, {1});
    marcar(2, {2, 4});
    marcar(3, {5});
    EXPECT_EQ(f().Text_MontoPKS->text(), QStringLiteral("$2.00"));
    // The argument counts from 0, so 1 clears the second leg. With that leg empty the product is 1
    // × 0 × 1 and the cost drops to zero at once.
    f().bt_EliminarPS_Click(1);
    EXPECT_FALSE(casilla(2, 2).isChecked());
    EXPECT_EQ(Fondo(casilla(2, 2)), Gris);
    EXPECT_EQ(Fondo(casilla(2, 9)), MoradoOscuro);  // la carrera 2 tiene 8: sigue deshabilitada
    EXPECT_EQ(f().Text_MontoPKS->text(), QStringLiteral("$0.00"));

    // Del Pick 3 al Pick 2: la tercera pata se oculta con su marca, que no cuenta.
    marcar(2, {2});
    // Hiding a leg doesn't unmark its boxes, so the calculation has to look only at the legs of
    // the chosen pick and not at all six.
    elegirPick(2);
    EXPECT_FALSE(casilla(3, 5).isVisible());
    EXPECT_TRUE(casilla(3, 5).isChecked());
    marcar(1, {1});
    marcar(2, {2, 3});
    EXPECT_EQ(f().Text_MontoPKS->text(), QStringLiteral("$2.00"));
}

TEST_F(MarcoPick, SalirOcultaElMarcoYDejaElModo)
{
    elegirPick(4);
    EXPECT_EQ(Fondo(*ControlPorNombre<QPushButton>(v(), "Bton_Juegos", 5)), Amarillo);
    f().Btn_SalirPS_Click();
    EXPECT_FALSE(f().isVisible());
    // The mode stays at 6, the Pick 4, although the frame is hidden and all the game buttons are
    // back to grey. Whoever needs to know if the frame is in use can't tell from the mode.
    EXPECT_EQ(v().jugada().modo, 6);
    for (QPushButton* b : ControlesPorNombre<QPushButton>(v(), "Bton_Juegos", 10))
        EXPECT_EQ(Fondo(*b), GrisBoton);
}

// El boleto de un Pick 2 directo en crudo, byte por byte.
QByteArray crudoPickDos(const char* costo)
{
    // The length is given by hand so that the count of bytes is exact: two control bytes plus
    // carriage return and line feed. Most of the ticket's lines end with this sequence.
    const QByteArray e("\x1b\x19\r\n", 4);
    // Converts from UTF-8 to Windows-1252, so the "í" of "30días" goes out as one byte and not
    // two.
    const auto linea = [&](const char* texto) { return aWindows1252(QString::fromUtf8(texto)) + e; };
    QByteArray b;
    b += e;
    b += linea("-------------------------------------    QUIREL HIPISMO");
    b += linea("-------------------------------------");
    b += e;
    b += linea(" KESTO LANE INT");
    b += linea(" J-40123456-7");
    b += e;
    b += linea("CH:LAS MERCEDES");
    b += linea("TAQ: PEDRO LUGO");
    b += linea("F: 21-12-2026H: 15:04:05");  // la hora del equipo, no la de negocio
    b += linea("H: GULFSTREAM PARK C: 1 F: $1");
    b += linea("P2: 4 / 7");
    b += linea("Apuestas: 1");
    // This line and the "Autorizado por" one end in a plain carriage return and line feed, not in
    // the sequence of the others. Passing them through linea() would break the comparison.
    b += "Cant: 1 \r\n";
    b += e;
    b += linea("Boleto: 212211");
    b += linea((QByteArray("Costo: ") + costo).constData());
    b += e;
    b += linea("Boleto caduca a los: 30días");
    b += "Autorizado por Apuestas Vantor\r\n";
    b += e;
    // The literal is split because "d" is a hexadecimal digit: written together, "\x1bd" would be
    // read as a single escape. The lengths, 5 and 4, leave out the closing null.
    b += QByteArray("\x1b" "d" "\x01" "\r\n", 5);
    b += QByteArray("\x1b" "m" "\r\n", 4);
    return b;
}

TEST_F(MarcoPick, VenderImprimeEnCrudoYDejaElMarcoListo)
{
    const QString ruta = dir.filePath(QStringLiteral("lpt1.txt"));
    // With a file path as destination the raw bytes end up in that file, where the test can read
    // them back.
    AjustesImpresora().DestinoImpresion = ruta;
    AjustesImpresora().ImprimirBoletos = 1;
    AjustesImpresora().ImprimirCodigoBarras = 1;  // en crudo no hay código de barras
    elegirPick(2);
    v().Label_Factor_Click(7);  // se vende con el primer precio: se vuelve a elegir
    v().Label_Factor_Click(6);
    marcar(1, {4});
    marcar(2, {7});
    f().Bton_ProcesarPS_Click();

    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.readAll(), crudoPickDos("$1.00"));

    EXPECT_EQ(contarFilas(QStringLiteral("ma_exoticas")), 1);
    EXPECT_EQ(combinacionesGuardadas(QStringLiteral("ma_pks2"), 2), QStringLiteral("4-7"));
    EXPECT_EQ(v().boleto().numeroRegistro, 1);
    EXPECT_EQ(v().boleto().nuBoleto, QStringLiteral("212211"));
    // The three seals end in the ticket number, 212211, and differ in the two digits in front.
    EXPECT_EQ(v().boleto().ClaveSello1, QStringLiteral("51212211"));
    EXPECT_EQ(v().boleto().ClaveSello2, QStringLiteral("11212211"));
    EXPECT_EQ(v().boleto().ClaveSello5, QStringLiteral("11212211"));
    // El marco, listo para el siguiente boleto.
    EXPECT_FALSE(casilla(1, 4).isChecked());
    EXPECT_EQ(Fondo(casilla(1, 4)), Gris);
    EXPECT_EQ(Fondo(casilla(1, 11)), MoradoOscuro);
    EXPECT_EQ(f().Text_CantidadPS->text(), QStringLiteral("1"));
    EXPECT_EQ(f().Text_MontoPKS->text(), QStringLiteral("$0.00"));
    EXPECT_DOUBLE_EQ(v().boleto().monto, 0);
    EXPECT_EQ(v().jugada().modo, 4);
    EXPECT_TRUE(f().isVisible());
}

TEST_F(MarcoPick, TrasVenderConElSegundoPrecioVuelveElPrimeroComoNumero)
{
    // The window is already open at this point, so the sale at these prices depends on
    // elegirPick() reading them again.
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET factorpk1 = 1.5, factorpk2 = 0.5"));
    elegirPick(2);
    v().Label_Factor_Click(7);
    marcar(1, {1, 2});
    marcar(2, {3});
    f().Bton_ProcesarPS_Click();
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT monto, factor FROM ma_exoticas"));
    EXPECT_DOUBLE_EQ(r.valor(0, u"monto").toDouble(), 1);  // 2 combinaciones × 1 × 0.5
    EXPECT_DOUBLE_EQ(r.valor(0, u"factor").toDouble(), 0.5);
    // Had the number stayed at 0.5, the next ticket would be charged at the second price with the
    // first one highlighted.
    EXPECT_DOUBLE_EQ(v().jugada().factor, 1.5);
    EXPECT_EQ(ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 6)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(Fondo(*ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 6)), Amarillo);
    EXPECT_EQ(Fondo(*ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 7)), Amarillo);  // la del segundo precio queda como estaba
}

TEST_F(MarcoPick, EnMonedaNacionalGuardaDolaresEImprimeBolivares)
{
    sesion(false);
    abrir();
    EXPECT_DOUBLE_EQ(v().taquilla().valorDolar, 45.5);
    const QString ruta = dir.filePath(QStringLiteral("lpt1.txt"));
    AjustesImpresora().DestinoImpresion = ruta;
    AjustesImpresora().ImprimirBoletos = 1;
    elegirPick(2);
    marcar(1, {1, 2});
    marcar(2, {3});
    EXPECT_EQ(f().Text_MontoPKS->text(), QStringLiteral("Bs 91.00"));
    f().Bton_ProcesarPS_Click();
    // What is stored is dollars, 2 × 1 × 1 = 2; the Bs 91.00 of the screen and the paper is 2 ×
    // 45.5.
    EXPECT_DOUBLE_EQ(kt::central().consultar(QStringLiteral("SELECT monto FROM ma_exoticas")).valor(0, 0).toDouble(), 2);
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    // The bytes that end the line are part of the search, so a longer amount that merely starts
    // the same wouldn't pass.
    EXPECT_TRUE(bytes.contains("Costo: Bs 91.00\x1b\x19\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("CH:BOLIVAR")) << bytes.toStdString();
}

TEST_F(MarcoPick, PorLaImpresoraDeQtElCodigoDeBarrasEsElNumeroDelBoleto)
{
    const QString pdf = dir.filePath(QStringLiteral("boleto.pdf"));
    // Sends what Qt prints to a PDF file, so no printer is needed. TearDown() clears it.
    FijarSalidaPdf(pdf);
    AjustesImpresora().DestinoImpresion = QStringLiteral("WINDOWS2:");
    AjustesImpresora().ImprimirBoletos = 1;
    AjustesImpresora().ImprimirCodigoBarras = 1;
    AjustesImpresora().TamanoLetra = 10;
    elegirPick(3);
    marcar(1, {2});
    marcar(2, {4, 5});
    marcar(3, {6});
    f().Bton_ProcesarPS_Click();
    EXPECT_TRUE(guion->mostrados.isEmpty());
    QFile archivo(pdf);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archivo.readAll().startsWith("%PDF"));

    // Las mismas líneas del boleto, pintadas como en la impresora, dan el número en Code 128.
    DatosImpresoExotico d;
    d.juego = CodigoJuego::Pick3;
    d.jugada = QStringLiteral("+ 2 / + 4+ 5 / + 6");
    d.aptas = 2;
    d.cantidad = 1;
    d.carrera = 1;
    d.factor = 1;
    d.monto = 2;
    // The number comes from the sale just made and not from a constant, which ties the bar code
    // read at the end to the saved ticket.
    d.nuBoleto = v().boleto().nuBoleto;
    d.fecha = kFecha;
    d.hora = QStringLiteral("15:04:05");
    const LineasBoleto l = LineasBoletoExotico(d);
    QStringList textos;
    for (const PasoImpresora& p : l.impresora)
        if (p.tipo == PasoImpresora::Tipo::Texto)
            textos.append(p.texto);
    EXPECT_TRUE(textos.contains(QStringLiteral("P3: + 2 / + 4+ 5 / + 6")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Aptas.: 2 Cant.: 1")));
    // 11811 dots per metre is about 300 per inch, so the 900 × 1500 image stands for roughly 76 ×
    // 127 mm of paper. A new QImage has undefined content, hence the white fill before painting.
    QImage imagen(900, 1500, QImage::Format_RGB32);
    imagen.setDotsPerMeterX(11811);
    imagen.setDotsPerMeterY(11811);
    imagen.fill(Qt::white);
    {
        // The inner block destroys the painter before the image is read, so that everything
        // painted has reached it.
        QPainter pintor(&imagen);
        PintarBoleto(pintor, l.impresora, d.nuBoleto, true, 10);
    }
    EXPECT_EQ(leerCodigos(imagen), QStringList{QStringLiteral("212211")});
}

TEST_F(MarcoPick, SinImprimirBoletosSeGuardaYSeLimpiaSinImprimir)
{
    const QString ruta = dir.filePath(QStringLiteral("lpt1.txt"));
    AjustesImpresora().DestinoImpresion = ruta;
    // Printing is off but the destination is still set, so a missing file means that nothing was
    // printed and not that there was nowhere to write.
    AjustesImpresora().ImprimirBoletos = 0;
    elegirPick(2);
    marcar(1, {1});
    marcar(2, {2});
    f().Bton_ProcesarPS_Click();
    EXPECT_EQ(contarFilas(QStringLiteral("ma_exoticas")), 1);
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_FALSE(casilla(1, 1).isChecked());
}

TEST_F(MarcoPick, UnRechazoAvisaYNoCambiaNada)
{
    struct Caso {
        const char* nombre;
        std::function<void(MarcoPick&)> antes;
        const char* mensaje;
    };
    // Each change happens once the horses are marked, as if someone else had touched the base
    // between loading and selling. The rejection shows that the sale reads the races again and
    // doesn't rely on what the screen loaded.
    const std::vector<Caso> casos = {
        {"la carrera se cerró al pick tras cargar",
         [](MarcoPick&) { kt::central().ejecutar(QStringLiteral("UPDATE carreras SET ventap2 = 0 WHERE carrera = 1")); },
         "LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA"},
        {"un caballo marcado se retiró tras cargar",
         [](MarcoPick&) {
             kt::central().ejecutar(
                 QStringLiteral("UPDATE carreras SET retirado = 1 WHERE id_hipodromo = 1 AND carrera = 2 AND nu_caballo = 3"));
         },
         "EL CABALLO 3 DE LA CARRERA 2 ESTA RETIRADO"},
        {"más combinaciones que el máximo de la instalación",
         [](MarcoPick&) { InstalacionActual().MaximoCombinaciones = 1; },
         "EL BOLETO TIENE 2 COMBINACIONES Y EL MAXIMO PERMITIDO ES 1. REDUZCA LOS CABALLOS MARCADOS"},
        {"cantidad cero", [](MarcoPick& m) { m.f().Text_CantidadPS->setText(QStringLiteral("0")); },
         "VERIFIQUE LOS DATOS EL MONTO NO PUEDE DAR CERO"},
    };
    for (const Caso& c : casos) {
        // Starts over for each case: if race 1 stayed closed from the first one, the second would
        // get that message and not the one about the scratched horse.
        preparar();
        abrir();
        guion->mostrados.clear();
        elegirPick(2);
        marcar(1, {1, 2});
        marcar(2, {3});
        c.antes(*this);
        f().Bton_ProcesarPS_Click();
        ASSERT_EQ(guion->mostrados.size(), 1) << c.nombre;
        EXPECT_EQ(guion->ultimo(), QString::fromUtf8(c.mensaje)) << c.nombre;
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico) << c.nombre;
        EXPECT_EQ(filasGuardadas(), 0) << c.nombre;
        EXPECT_TRUE(casilla(1, 2).isChecked()) << c.nombre;  // el taquillero puede corregir y volver a intentar
    }
}

TEST_F(MarcoPick, UnaFallaDeLaBaseAMitadDeLasFilasAvisaYNoDejaNada)
{
    // The plays are 1-3, 1-4, 2-3 and 2-4 in that order, so the first two rows go in and the third
    // fails. The zero saved rows checked below prove that those two, and the ticket itself, were
    // undone.
    kt::central().ejecutar(QStringLiteral(
        "CREATE TRIGGER falla_pick BEFORE INSERT ON ma_pks2 FOR EACH ROW BEGIN IF NEW.c1 = 2 THEN "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla de prueba'; END IF; END"));
    AjustesImpresora().DestinoImpresion = dir.filePath(QStringLiteral("lpt1.txt"));
    AjustesImpresora().ImprimirBoletos = 1;
    elegirPick(2);
    marcar(1, {1, 2});
    marcar(2, {3, 4});
    f().Bton_ProcesarPS_Click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    // Only the start is compared, since the rest of the text brings the detail of the failure.
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("El boleto no se guardó: "))) << guion->ultimo().toStdString();
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    EXPECT_EQ(filasGuardadas(), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("lpt1.txt"))));
    EXPECT_TRUE(casilla(2, 4).isChecked());
}

// Un taquillero vende con el teclado: el botón del pick, espacio en las casillas, la cantidad
// y Enter.
TEST_F(MarcoPick, ElTabuladorPasaDelCampoDeCarreraPorLasCasillasEnOrden)
{
    elegirPick(2);  // carrera 1 con 10 caballos, carrera 2 con 8
    QLineEdit& campo = *ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 8);
    campo.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &campo);
    QStringList esperadas;
    // Boxes 11 to 22 of the first leg are disabled and Tab skips them, so after Check_PS1(9) comes
    // Check_PS2(0).
    for (int i = 0; i < 10; ++i)
        esperadas << QStringLiteral("Check_PS1(%1)").arg(i);
    esperadas << QStringLiteral("Check_PS2(0)") << QStringLiteral("Check_PS2(1)");
    for (const QString& nombre : esperadas) {
        // The key goes to whichever widget has the focus at that moment, so each turn starts where
        // the previous one ended.
        teclear(*QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), nombre);
    }
}

TEST_F(MarcoPick, UnaVentaHechaConElTeclado)
{
    elegirPick(2);
    QCheckBox& a = casilla(1, 6);
    a.setFocus();
    teclear(a, Qt::Key_Space, QStringLiteral(" "));
    QCheckBox& b = casilla(2, 8);
    b.setFocus();
    teclear(b, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(a.isChecked());
    EXPECT_TRUE(b.isChecked());
    QLineEdit& cantidad = *f().Text_CantidadPS;
    cantidad.setFocus();
    cantidad.selectAll();
    teclear(cantidad, Qt::Key_2, QStringLiteral("2"));
    // Enter in the quantity doesn't sell: it moves the focus to the process button, and a second
    // Enter there makes the sale.
    teclear(cantidad, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), f().Bton_ProcesarPS);
    teclear(*f().Bton_ProcesarPS, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(guion->mostrados.isEmpty());
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT jugada, monto, cantidad FROM ma_exoticas"));
    ASSERT_EQ(r.filas(), 1);
    // One horse per leg makes it direct, so the text has no plus signs. The amount is 1
    // combination × quantity 2 × factor 1 = 2.
    EXPECT_EQ(r.valor(0, u"jugada").toString(), QStringLiteral("6 / 8"));
    EXPECT_DOUBLE_EQ(r.valor(0, u"monto").toDouble(), 2);
    EXPECT_EQ(r.valor(0, u"cantidad").toLongLong(), 2);
}

}  // namespace
