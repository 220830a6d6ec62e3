// Los marcos de cobro, anulación y cuadre en la ventana de venta, fuera de pantalla: el número
// tecleado o leído por el lector de código de barras, el pago con su recibo en crudo, la
// anulación con sus preguntas, el cuadre y su hoja del día, las listas y los retirados; el
// pago y la anulación que pierden la conexión en su escritura o en su COMMIT.

#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "core/NumerosBoleto.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "core/widgets/ModeloResultado.h"
#include "sale/Form_Venta.h"
#include "sale/FramesVenta.h"
#include "sale/payment/AnulacionBoleto.h"
#include "sale/payment/AnulacionTaquilla.h"
#include "sale/payment/Frame_Boletos.h"
#include "sale/payment/Frame_CobroBoleto.h"
#include "sale/payment/Frame_CuadreFinal.h"
#include "sale/payment/Frame_Retirado.h"
#include "sale/payment/PagoBoleto.h"
#include "support/ControlesPorNombre.h"
#include "support/CortesConexion.h"
#include "support/DialogosGuion.h"
#include "support/cobro_datos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <QHeaderView>

#include <algorithm>

using namespace cobro;

namespace {

// Terminator sent after each printed text line. The sheet tests append it to the text they look
// for, so a match also proves that the line ends there: "VENTA : $8.00" followed by more digits
// would not pass.
QByteArray fin() { return QByteArray("\x1b\x19\r\n", 4); }
// The literal is split after \x1b because a hex escape takes every hex digit that follows. Written
// together, the "d" would be read as part of the number.
QByteArray corteFinal() { return QByteArray("\x1b" "d\x01\r\n\x1bm\r\n"); }

// Builds the expected print as Latin-1 bytes, with fin() after each text. An empty string still
// yields a terminator, so {"A", ""} gives 1 + 4 + 4 = 9 bytes; that is how blank lines are
// expressed.
QByteArray lineas(const QStringList& textos)
{
    QByteArray b;
    for (const QString& t : textos)
        b += t.toLatin1() + fin();
    return b;
}

// Runs the real sale window against the test database with three things replaced: dialogs are
// answered by a script, the printer is a file and the PC clock is fixed. Session, centre
// parameters and print settings are process-wide, so SetUp copies them before changing them and
// TearDown puts them back.
class MarcosCobroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database comes first because the races are inserted into it. Races 3 and 4 both
        // exist today, so a test can move a ticket from one to the other or list both.
        prepararBase();
        crearCarrera(kHoy, 3);
        crearCarrera(kHoy, 4);
        // The copies are taken before the first assignment below; taken later, they would hold
        // this test's values and pass them on to the next test.
        sesion_ = SesionActual();
        parametros_ = ParametrosActuales();
        ajustes_ = AjustesImpresora();
        Sesion& s = SesionActual();
        s.IdUsuario = kUsuario;
        s.IdCentro = kCentro;
        s.NombreCentro = QStringLiteral("LAS MERCEDES");
        s.NombreUsuario = QStringLiteral("PEDRO LUGO");
        // With 1 the window shows amounts in dollars, as the "$" texts below expect. The national
        // currency test sets it to 0 and gets "Bs".
        s.MascaraUsuario = 1;
        // The receipt needs both this value and ImprimirBoletos at 1;
        // SinReciboConfiguradoElBoletoSePagaIgual turns off one at a time.
        ParametrosActuales().TicketCobro = QStringLiteral("1");
        // Starts from default settings, so nothing configured earlier in the process reaches the
        // output. The destination and the print switch are then the two values that differ.
        AjustesImpresora() = {};
        // Pointing the printer at a file lets the tests compare the raw bytes that would have gone
        // to the device.
        AjustesImpresora().DestinoImpresion = destino();
        AjustesImpresora().ImprimirBoletos = 1;
        // The PC clock is one day ahead of the business day on purpose. Payments and sheets must
        // carry 2026-12-21, so a 22 in any result means the date was taken from the PC.
        FijarRelojPC([] { return QDateTime(QDate(2026, 12, 22), QTime(8, 0)); });
        // The window is built last, once session, parameters, printer and clock are in place, so
        // whatever it reads while being built already has the test's values.
        ventana_ = std::make_unique<Form_Venta>();
        ventana_->show();
        // QApplication::focusWidget() answers for the active window. Off screen nobody activates
        // it, and without this the focus checks would see null.
        QApplication::setActiveWindow(ventana_.get());
    }
    // The window goes first, while the session and settings it worked with are still in place.
    // Restoring the globals earlier would let its destruction run against another session.
    void TearDown() override
    {
        ventana_.reset();
        FijarRelojPC({});
        SesionActual() = sesion_;
        ParametrosActuales() = parametros_;
        AjustesImpresora() = ajustes_;
    }

    Form_Venta& venta() { return *ventana_; }
    // Finds a frame by its FramesVenta name and casts it with qobject_cast, so a frame of another
    // class counts as a failure just like a missing one. The failure message carries the name.
    template <typename T>
    T& marco(const char* nombre)
    {
        T* m = qobject_cast<T*>(venta().frame(QString::fromLatin1(nombre)));
        EXPECT_NE(m, nullptr) << nombre;
        return *m;
    }
    Frame_CobroBoleto& cobro() { return marco<Frame_CobroBoleto>(FramesVenta::CobroBoleto); }
    Frame_CuadreFinal& cuadre() { return marco<Frame_CuadreFinal>(FramesVenta::CuadreFinal); }

    QString destino() const { return dir_.filePath(QStringLiteral("impresora.txt")); }
    // A file that does not exist reads as empty, so "nothing was printed" can be checked with
    // isEmpty() without asking whether the file was ever created.
    QByteArray impreso() const
    {
        QFile f(destino());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Called between two prints of one test, so that the first sheet cannot satisfy a check meant
    // for the second.
    void borrarImpreso() const { QFile::remove(destino()); }

    // Como un teclado o un lector de código de barras: cada carácter y luego Enter.
    static void escribir(QWidget& w, const QString& texto)
    {
        for (const QChar c : texto) {
            // The field takes its text from the last argument; the key code just has to be
            // plausible. "7" goes as Key_7 with text "7", while "-" goes as Key_A with text "-",
            // which still tests how the field treats the sign.
            QKeyEvent p(QEvent::KeyPress, c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : Qt::Key_A,
                        Qt::NoModifier, QString(c));
            // sendEvent delivers before returning, so the event can live on the stack and the
            // field is up to date for the next character.
            QApplication::sendEvent(&w, &p);
        }
    }
    // Qt tells the two keys apart: Key_Return is the one on the main keyboard and Key_Enter the
    // one on the numeric pad, which also arrives with KeypadModifier. The cashier may use either.
    static void enter(QWidget& w, Qt::Key tecla)
    {
        QKeyEvent p(QEvent::KeyPress, tecla, tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier,
                    QStringLiteral("\r"));
        QApplication::sendEvent(&w, &p);
    }
    // One complete search as the cashier does it: empty the field, type the number, press Enter.
    // Without the clear, the digits would be added to the number of the previous search.
    void buscar(const QString& numero, Qt::Key tecla = Qt::Key_Return)
    {
        cobro().Text_boletoCobro->clear();
        escribir(*cobro().Text_boletoCobro, numero);
        enter(*cobro().Text_boletoCobro, tecla);
    }

    // Script and record of the dialogs. Texts and answers are queued before the action that opens
    // the dialogs and are used up in order; mostrados keeps what was shown, inputs included, until
    // limpiar().
    GuionDeDialogos guion;

private:
    // Each test has its own fixture object and so its own directory, deleted with it. A print from
    // one test cannot be read by another.
    QTemporaryDir dir_;
    Sesion sesion_;
    ParametrosCentro parametros_;
    AjustesImpresion ajustes_;
    // Held by pointer because the window must be created after SetUp has prepared the session and
    // destroyed before TearDown restores it.
    std::unique_ptr<Form_Venta> ventana_;
};

TEST_F(MarcosCobroTest, ElMenuYLosBotonesAbrenLosMarcos)
{
    // The menu entry and the button must lead to the same frame. The exit button is pressed in
    // between, so the second opening is proved from a closed frame.
    ControlPorNombre<QAction>(venta(), "cobrar_menu_opciones")->trigger();
    EXPECT_TRUE(cobro().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), cobro().Text_boletoCobro);
    cobro().Bto_SalirFCB->click();
    EXPECT_FALSE(cobro().isVisible());
    ControlPorNombre<QPushButton>(venta(), "boton_cobrar")->click();
    EXPECT_TRUE(cobro().isVisible());

    ControlPorNombre<QPushButton>(venta(), "boton_cuadrefinal")->click();
    EXPECT_TRUE(cuadre().isVisible());
    // With no sales, amounts read "$0.00" and counts read "0": box 0 is money and box 8 is a
    // count.
    EXPECT_EQ(cuadre().Label_Resultados[0]->text(), QStringLiteral("$0.00"));
    EXPECT_EQ(cuadre().Label_Resultados[8]->text(), QStringLiteral("0"));
    // Compares pointers: the control found by name in the window must be the same object that the
    // frame exposes, not a second one with an equal name.
    EXPECT_EQ(ControlPorNombre<QDateEdit>(venta(), "DTPicker1"), cuadre().DTPicker1);
    // The frame opens on the business day, although the PC clock says the 22nd.
    EXPECT_EQ(cuadre().DTPicker1->date(), kHoy);

    auto& boletos = marco<Frame_Boletos>(FramesVenta::Boletos);
    ControlPorNombre<QPushButton>(venta(), "Boton_Buscar")->click();
    EXPECT_TRUE(boletos.isVisible());
    auto& retirados = marco<Frame_Retirado>(FramesVenta::Retirado);
    ControlPorNombre<QAction>(venta(), "ret_menu")->trigger();
    EXPECT_TRUE(retirados.isVisible());
    EXPECT_EQ(ControlPorNombre<QComboBox>(venta(), "Combo_Hipodromo3"), retirados.Combo_Hipodromo3);
}

TEST_F(MarcosCobroTest, ElNumeroTecleadoOLeidoPorElLectorBuscaElBoleto)
{
    const Vendido v = venderDirecta({});
    // The prize is written straight into the ticket's row, with no race result loaded; the search
    // shows the amount kept in that row.
    premiarDirecta(v, 1234.5);
    // Repeats the whole search with both Enter keys on the same ticket. Searching changes nothing
    // in the ticket, so the second round must give the same answer.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        buscar(v.numero, enter);
        EXPECT_EQ(cobro().Label_MCB->text(), QStringLiteral("BOLETO GANADOR"));
        // isHidden() looks at the label's own state. isVisible() would also need every parent to
        // be shown, and this test searches without opening the frame.
        EXPECT_FALSE(cobro().Label_MCB->isHidden());
        EXPECT_EQ(cobro().Label_PCB->text(), QStringLiteral("$1,234.50"));
        EXPECT_FALSE(cobro().Label_PCB->isHidden());
        EXPECT_FALSE(cobro().Boton_Cobrar_Boleto2->isHidden());
        // 1 is the status of a prize still to be paid. Race 3 and horse 5 below come from the
        // default sale of venderDirecta({}).
        EXPECT_EQ(cobro().EstatusCobro, 1);
        EXPECT_EQ(cobro().CarreraCobro, 3);
        EXPECT_EQ(cobro().CaballoCobro, 5);
        EXPECT_EQ(cobro().JuegoCobro, QStringLiteral("DIRECTA"));
        EXPECT_EQ(venta().boleto().nuBoleto, v.numero);
        EXPECT_EQ(venta().boleto().ClaveSello1, QStringLiteral("51") + v.numero);
    }
    // Cualquier cambio del número oculta la respuesta.
    cobro().Text_boletoCobro->setText(v.numero + QStringLiteral("9"));
    // Appending a "9" leaves an answer that belongs to another number. If the button stayed, a
    // click would pay a ticket different from the one in the field.
    EXPECT_TRUE(cobro().Label_MCB->isHidden());
    EXPECT_TRUE(cobro().Label_PCB->isHidden());
    EXPECT_TRUE(cobro().Boton_Cobrar_Boleto2->isHidden());
    // Los signos no entran en el campo.
    cobro().Text_boletoCobro->clear();
    // Each sign is dropped as it is typed and the digits around it stay, so "1-2.3" ends as "123".
    escribir(*cobro().Text_boletoCobro, QStringLiteral("1-2.3"));
    EXPECT_EQ(cobro().Text_boletoCobro->text(), QStringLiteral("123"));
}

TEST_F(MarcosCobroTest, UnSelloAlteradoAvisaSinMostrarMonto)
{
    const Vendido v = venderDirecta({});
    premiarDirecta(v, 50);
    // Changes the race behind the program's back, leaving the rest of the row as sold. Race 4
    // exists, so the row still points to a real race and it is the seal that gives the change
    // away.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET carrera = 4 WHERE numero = ?"), {v.clave});
    buscar(v.numero);
    // Fatal on purpose: ultimo() and back() below read the last dialog, so there must be one.
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Este boleto presenta una alteración en el numero de carrera, "
                                              "verificar bien los datos del boleto"));
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("Seguridad del Sistema"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    EXPECT_TRUE(cobro().Label_PCB->isHidden());
    EXPECT_TRUE(cobro().Boton_Cobrar_Boleto2->isHidden());

    // A number that matches no ticket is answered in the frame's label, unlike the altered seal,
    // which opens a critical dialog.
    buscar(QStringLiteral("1122199"));
    EXPECT_EQ(cobro().Label_MCB->text(), QStringLiteral("VERIFIQUE EL NUMERO DEL BOLETO"));
}

TEST_F(MarcosCobroTest, PagarImprimeElReciboEnCrudoYDejaElPanelListo)
{
    // The receipt prints each dividend doubled: 2.1 gives "G: 4.2", 1.5 gives "P: 3" and 1.05
    // gives "S: 2.1".
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET llegada1a = 5, llegada2a = 2, llegada3a = 1, "
                                          "div_win1a = 2.1, div_place1a = 1.5, div_show1a = 1.05 WHERE carrera = 3"));
    const Vendido v = venderDirecta({});
    premiarDirecta(v, 1234.5);
    buscar(v.numero);
    cobro().Boton_Cobrar_Boleto2->click();

    // Reads the row back from the database instead of trusting the window, which could show a
    // payment that was not stored.
    const Resultado fila =
        kt::central().consultar(QStringLiteral("SELECT estatus, fecha_cobro FROM ma_principal WHERE numero = ?"), {v.clave});
    EXPECT_EQ(fila.valor(0, u"estatus").toInt(), 2);
    EXPECT_EQ(fila.valor(0, u"fecha_cobro").toString(), QStringLiteral("2026-12-21"));
    // The whole receipt byte by byte: fifteen lines, three of them blank at the end, and then the
    // cut. The date and time are those of the business clock, not the 08:00 of the PC.
    const QByteArray esperado =
        lineas({QStringLiteral("            ----- RECIBO DE PAGO -----"), QString(), "LAS MERCEDES",
                "Juego: DIRECTA", "Taquilla: PEDRO LUGO", "F: 21-12-2026 H: 09:30:15", "H: GULFSTREAM PARK C: 3",
                "BOLETO: " + v.numero, "Dividendos: G: 4.2 P: 3 S: 2.1", QString(37, QLatin1Char('-')),
                "PREMIO : $1,234.50", QString(37, QLatin1Char('-')), QString(), QString(), QString()}) +
        corteFinal();
    // Equality over the whole file also proves that the receipt was printed once and that nothing
    // else went out with it.
    EXPECT_EQ(impreso(), esperado);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_TRUE(cobro().Text_boletoCobro->text().isEmpty());
    EXPECT_TRUE(cobro().Boton_Cobrar_Boleto2->isHidden());
    EXPECT_TRUE(cobro().Label_MCB->isHidden());
    // The data of the paid ticket must be gone along with the labels; otherwise the next action
    // could still refer to it.
    EXPECT_EQ(cobro().EstatusCobro, 0);
    EXPECT_EQ(cobro().CarreraCobro, 0);
    EXPECT_TRUE(cobro().JuegoCobro.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), cobro().Text_boletoCobro);

    // Searching again reads the stored state, so a second payment is refused at the search itself.
    buscar(v.numero);
    EXPECT_EQ(cobro().Label_MCB->text(), QStringLiteral("BOLETO YA PAGADO"));
}

TEST_F(MarcosCobroTest, UnGanadorSePagaSoloConElTeclado)
{
    const Vendido v = venderDirecta({});
    premiarDirecta(v, 25);
    // Opened through the button because a widget inside a hidden frame cannot hold the focus.
    ControlPorNombre<QPushButton>(venta(), "boton_cobrar")->click();
    ASSERT_EQ(QApplication::focusWidget(), cobro().Text_boletoCobro);
    buscar(v.numero);
    // Del número se pasa con Tab al botón de pagar, y Enter lo pulsa.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(cobro().Text_boletoCobro, &tab);
    // Fatal because the next Enter is sent to the button directly; without this check the payment
    // would pass even if Tab led elsewhere.
    ASSERT_EQ(QApplication::focusWidget(), cobro().Boton_Cobrar_Boleto2);
    // A QPushButton answers Return when it is default or autoDefault; otherwise Space is its key.
    // This fails if the button loses that property.
    enter(*cobro().Boton_Cobrar_Boleto2, Qt::Key_Return);
    EXPECT_EQ(contar(QStringLiteral("SELECT estatus FROM ma_principal WHERE numero = ?"), {v.clave}), 2);
    EXPECT_EQ(QApplication::focusWidget(), cobro().Text_boletoCobro);
}

TEST_F(MarcosCobroTest, SinReciboConfiguradoElBoletoSePagaIgual)
{
    // Each pair switches off one of the two settings and leaves the other on, so both are shown to
    // be necessary for a receipt. The payment must be stored in both rounds.
    for (const auto& [ticket, imprimir] : {std::pair{"0", 1}, std::pair{"1", 0}}) {
        ParametrosActuales().TicketCobro = QString::fromLatin1(ticket);
        AjustesImpresora().ImprimirBoletos = imprimir;
        const Vendido v = venderExotica({});
        premiarExotica(v, 30);
        buscar(v.numero);
        cobro().Boton_Cobrar_Boleto2->click();
        EXPECT_EQ(contar(QStringLiteral("SELECT estatus FROM ma_exoticas WHERE id_exotica = ?"), {v.clave}), 2);
        EXPECT_TRUE(impreso().isEmpty());
    }
}

TEST_F(MarcosCobroTest, UnPagoHechoEnOtraTaquillaSeAvisaYNoSeRepite)
{
    const Vendido v = venderDirecta({});
    premiarDirecta(v, 12);
    buscar(v.numero);
    // The change comes after the search, so the window still holds a payable ticket with its
    // button visible. The payment has to check the row again and not rely on what was found.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 2 WHERE numero = ?"), {v.clave});
    cobro().Boton_Cobrar_Boleto2->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("EL BOLETO NO SE PAGO: BOLETO YA PAGADO"));
    EXPECT_TRUE(impreso().isEmpty());
}

// El pago cuya conexión se corta al mandar su cambio, o su COMMIT antes de que salga o después
// de que el servidor lo aplicó: pagado, la ventana lo da por pagado e imprime su recibo; sin
// pagar, dice que no se pagó y deja pagarlo otra vez; sin poder saberlo, dice que no se supo,
// sin recibo ni botón de pagar, y la búsqueda siguiente dice lo guardado.
TEST_F(MarcosCobroTest, UnPagoQuePierdeLaConexionDiceLoQueQuedoGuardado)
{
    const QString perdida =
        QStringLiteral("EL BOLETO NO SE PAGO: se perdió la conexión con el servidor central; intente de nuevo.");
    // pagado is what the database must hold at the end; sabido is whether the till could find it
    // out. They are separate because the last case is paid and yet the window cannot say so.
    const struct {
        const char* caso;
        PuntoDeFalla corte;
        bool pagado;
        bool sabido;
    } casos[] = {
        {"cambio que no salió", CortarUnaVez(QStringLiteral("UPDATE ma_principal"), PasoSentencia::AntesDeEnviar),
         false, true},
        {"COMMIT que no salió", CortarUnaVez(QStringLiteral("COMMIT"), PasoSentencia::AntesDeEnviar), false, true},
        {"COMMIT aplicado", CortarUnaVez(QStringLiteral("COMMIT"), PasoSentencia::TrasAplicar), true, true},
        {"COMMIT aplicado sin poder saberlo",
         CortarSinDejarAveriguar(QStringLiteral("COMMIT"), PasoSentencia::TrasAplicar,
                                 QStringLiteral("SELECT estatus, fecha_cobro")),
         true, false},
    };
    // The database is not rebuilt between cases; each one sells a new ticket and asks for it by
    // its key.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Vendido v = venderDirecta({});
        premiarDirecta(v, 88);
        buscar(v.numero);
        ASSERT_FALSE(cobro().Boton_Cobrar_Boleto2->isHidden());
        // Paper and dialogs are emptied just before the click, so the checks below see what this
        // case produced and nothing from the earlier ones.
        borrarImpreso();
        guion->limpiar();
        // The cut is in place just for the click. Left on, it could also hit the queries the test
        // makes afterwards on this same connection.
        kt::central().ponerPuntoDeFalla(c.corte);
        cobro().Boton_Cobrar_Boleto2->click();
        kt::central().ponerPuntoDeFalla({});

        const qint64 estatus = contar(QStringLiteral("SELECT estatus FROM ma_principal WHERE numero = ?"), {v.clave});
        EXPECT_EQ(estatus, c.pagado ? 2 : 1);
        // The doubtful case goes first because its pagado is also true; tested later, it would
        // fall into the branch that expects a receipt.
        if (!c.sabido) {
            EXPECT_EQ(guion->textos(), QStringList{MensajePagoEnDuda(v.numero)});
            EXPECT_TRUE(impreso().isEmpty());
            EXPECT_TRUE(cobro().Boton_Cobrar_Boleto2->isHidden());
            // The cut is already removed, so this search reaches the server and resolves the
            // doubt: the COMMIT had been applied.
            buscar(v.numero);
            EXPECT_EQ(cobro().Label_MCB->text(), QStringLiteral("BOLETO YA PAGADO"));
        } else if (c.pagado) {
            // The reply to the COMMIT was lost but the payment was stored. For the cashier it is
            // an ordinary payment, with its receipt and no warning.
            EXPECT_TRUE(guion->mostrados.isEmpty()) << u8(guion->ultimo());
            EXPECT_TRUE(impreso().contains("RECIBO DE PAGO"));
            EXPECT_TRUE(impreso().contains(("BOLETO: " + v.numero).toLatin1()));
        } else {
            // Comparing the whole list demands exactly this one message, with no second dialog.
            EXPECT_EQ(guion->textos(), QStringList{perdida});
            EXPECT_TRUE(impreso().isEmpty());
            // El botón sigue: el segundo intento paga, con su recibo.
            ASSERT_FALSE(cobro().Boton_Cobrar_Boleto2->isHidden());
            cobro().Boton_Cobrar_Boleto2->click();
            EXPECT_EQ(contar(QStringLiteral("SELECT estatus FROM ma_principal WHERE numero = ?"), {v.clave}), 2);
            EXPECT_TRUE(impreso().contains("RECIBO DE PAGO"));
        }
    }
}

TEST_F(MarcosCobroTest, UnaTaquillaEnMonedaNacionalPagaEnDolaresLoQueMuestraConvertido)
{
    SesionActual().MascaraUsuario = 0;
    Directa d;
    d.fecha = kHoy.addDays(-1);
    const QString numero = NumeroBoleto(TipoBoleto::GanadorPlaceShow, d.fecha, 4);
    archivarDirecta(numero, d, 1, 10);
    // The balance already leaves out the prize to be paid: 100 sold - 0 paid - 10 pending = 90.
    // That is why paying it must not change the balance.
    kt::central().ejecutar(QStringLiteral("INSERT INTO ventas_general (id, id_ch, fecha, venta, cobrado, saldo, "
                                          "monto_porpagar) VALUES (1, 1, ?, 100, 0, 90, 10)"),
                           {d.fecha});

    // With the rate at 0 the prize cannot be converted. The payment is refused before touching the
    // row, whose status stays at 1.
    esc::fijarValorDolar(kCentro, 0);
    venta().Timer2_Timer();  // la ventana vuelve a leer la divisa de su centro
    buscar(numero);
    cobro().Boton_Cobrar_Boleto2->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("El valor de la divisa no puede ser cero en una taquilla en moneda nacional"));
    EXPECT_EQ(contar(QStringLiteral("SELECT estatus FROM map_ventaspasadas")), 1);

    // The 10 dollar prize at a rate of 40 is shown as Bs 400.00. The totals below still move 10,
    // because the database keeps dollars.
    esc::fijarValorDolar(kCentro, 40);
    venta().Timer2_Timer();
    buscar(numero);
    EXPECT_EQ(cobro().Label_PCB->text(), QStringLiteral("Bs 400.00"));
    cobro().Boton_Cobrar_Boleto2->click();
    EXPECT_EQ(contar(QStringLiteral("SELECT estatus FROM map_ventaspasadas")), 2);
    const Resultado t = kt::central().consultar(QStringLiteral("SELECT cobrado, saldo, monto_porpagar FROM ventas_general"));
    EXPECT_DOUBLE_EQ(t.valor(0, u"cobrado").toDouble(), 10);
    EXPECT_DOUBLE_EQ(t.valor(0, u"saldo").toDouble(), 90);
    EXPECT_DOUBLE_EQ(t.valor(0, u"monto_porpagar").toDouble(), 0);
    EXPECT_TRUE(impreso().contains("PREMIO : Bs 400.00"));
}

TEST_F(MarcosCobroTest, LaAnulacionPreguntaCodigoMotivoYConfirmacion)
{
    // The cancellation object is a child of the window. Having it lets the test call it directly,
    // besides the menu and the button, which lead to the same questions.
    auto* anulacion = venta().findChild<AnulacionTaquilla*>();
    ASSERT_NE(anulacion, nullptr);
    const Vendido v = venderDirecta({});

    // The answers are queued in the order of the questions: ticket code first, then reason. An
    // empty reason ends the operation before any confirmation is asked.
    guion->escribir(v.numero);
    guion->escribir(QString());
    ControlPorNombre<QAction>(venta(), "anular_menu")->trigger();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("No se puede realizar la operación sin un motivo"));
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("Verificación del Sistema"));

    guion->escribir(v.numero);
    guion->escribir(QStringLiteral("CLIENTE SE ARREPINTIO"));
    guion->responder(false);
    ControlPorNombre<QPushButton>(venta(), "Btn_AnularBoletos")->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("EL BOLETO NO SE ANULO"));
    // The last dialog is the notice that nothing was cancelled; the question it follows is the one
    // before it, hence size - 2.
    const auto& pregunta = guion->mostrados.at(guion->mostrados.size() - 2);
    EXPECT_EQ(pregunta.tipo, DialogosGuion::Mostrado::Tipo::Pregunta);
    EXPECT_EQ(pregunta.titulo, QStringLiteral("¿Los datos están Correctos?"));
    EXPECT_TRUE(pregunta.texto.contains(QStringLiteral("POR UN MONTO DE  10")));
    // The ticket is loaded into the window to build the question, even when the answer is no. The
    // log stays empty, as the next check shows.
    EXPECT_DOUBLE_EQ(venta().boleto().monto, 10);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora")), 0);

    guion->escribir(v.numero);
    guion->escribir(QStringLiteral("CLIENTE SE ARREPINTIO"));
    guion->responder(true);
    anulacion->Qanularboleto();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("BOLETO ANULADO CON EXITO"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Informacion);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora WHERE motivo = 'CLIENTE SE ARREPINTIO'")), 1);
    // Cancelling removes the ticket from the day's table and leaves its trace in bitacora, so the
    // count drops to zero.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")), 0);

    // El campo del motivo no admite más que su columna: un motivo de 300 caracteres queda en
    // 255 en la caja misma, y esos 255 son los que guarda la bitácora.
    const Vendido otro = venderDirecta({});
    guion->escribir(otro.numero);
    guion->escribir(QString(300, QLatin1Char('M')));
    guion->responder(true);
    anulacion->Qanularboleto();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("BOLETO ANULADO CON EXITO"));
    // The record has not been cleared since the start of the test, so the dialog is found by its
    // title and not by its position.
    const auto motivo = std::find_if(guion->mostrados.begin(), guion->mostrados.end(), [](const auto& m) {
        return m.titulo == QStringLiteral("INGRESE EL MOTIVO");
    });
    ASSERT_NE(motivo, guion->mostrados.end());
    EXPECT_EQ(motivo->largoMaximo, 255);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora WHERE motivo = ?"), {QString(255, QLatin1Char('M'))}),
              1);

    // Un motivo que la base no guardaría se rechaza nombrando su campo antes de buscar el
    // boleto, y no se anula nada; los signos de Windows-1252 se conservan tal como se teclearon.
    const Vendido tercero = venderDirecta({});
    guion->limpiar();
    guion->escribir(tercero.numero);
    guion->escribir(QStringLiteral("CLIENTE 😀"));
    anulacion->Qanularboleto();
    ASSERT_EQ(guion->mostrados.size(), 3);  // las dos entradas y el aviso
    EXPECT_TRUE(guion->ultimo().startsWith(
        QStringLiteral("El campo \"Motivo de la anulación\" no admite el carácter \"😀\" (U+1F600)")))
        << guion->ultimo().toStdString();
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    // The two earlier tickets were cancelled and removed; the one left is this one, untouched by
    // the rejected reason.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")), 1);
    guion->escribir(tercero.numero);
    // The curly quotes, the euro sign and the dash exist in Windows-1252 but not in Latin-1, so
    // they would be lost if the reason went through Latin-1 on its way to the database.
    guion->escribir(QStringLiteral("“CLIENTE” € – ÑÚ"));
    guion->responder(true);
    anulacion->Qanularboleto();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("BOLETO ANULADO CON EXITO"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora WHERE motivo = ?"), {QStringLiteral("“CLIENTE” € – ÑÚ")}),
              1);

    // Un código que no empieza por una cifra termina sin decir nada.
    guion->limpiar();
    guion->escribir(QStringLiteral("X12"));
    guion->escribir(QStringLiteral("MOTIVO"));
    anulacion->Qanularboleto();
    EXPECT_EQ(guion->mostrados.size(), 2);  // las dos entradas
}

// La anulación de la taquilla cuya conexión se corta en su registro o en su COMMIT dice lo que
// quedó guardado: anulado, "BOLETO ANULADO CON EXITO"; sin anular, que no se anuló; sin poder
// saberlo, que no se supo.
TEST_F(MarcosCobroTest, UnaAnulacionQuePierdeLaConexionDiceLoQueQuedoGuardado)
{
    auto* anulacion = venta().findChild<AnulacionTaquilla*>();
    ASSERT_NE(anulacion, nullptr);
    // Same pair as in the payment: anulado is what is stored and sabido whether the till can find
    // it out.
    const struct {
        const char* caso;
        PuntoDeFalla corte;
        bool anulado;
        bool sabido;
    } casos[] = {
        {"registro que no salió", CortarUnaVez(QStringLiteral("INSERT INTO bitacora"), PasoSentencia::AntesDeEnviar),
         false, true},
        {"COMMIT que no salió", CortarUnaVez(QStringLiteral("COMMIT"), PasoSentencia::AntesDeEnviar), false, true},
        {"COMMIT aplicado", CortarUnaVez(QStringLiteral("COMMIT"), PasoSentencia::TrasAplicar), true, true},
        {"COMMIT aplicado sin poder saberlo",
         CortarSinDejarAveriguar(QStringLiteral("COMMIT"), PasoSentencia::TrasAplicar,
                                 QStringLiteral("SELECT (SELECT COUNT(*) FROM bitacora")),
         true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Vendido v = venderDirecta({});
        guion->limpiar();
        guion->escribir(v.numero);
        guion->escribir(QStringLiteral("CLIENTE SE ARREPINTIO"));
        // The confirmation is accepted in every case, so whatever stops the cancellation is the
        // cut and not the answer.
        guion->responder(true);
        kt::central().ponerPuntoDeFalla(c.corte);
        anulacion->Qanularboleto();
        kt::central().ponerPuntoDeFalla({});
        // The doubt is tested first because that case also has anulado at true; the other order
        // would expect the success message.
        EXPECT_EQ(guion->ultimo(), !c.sabido ? MensajeAnulacionEnDuda(v.numero)
                                   : c.anulado
                                       ? QStringLiteral("BOLETO ANULADO CON EXITO")
                                       : QStringLiteral("EL BOLETO NO SE ANULO: se perdió la conexión con el servidor "
                                                        "central; intente de nuevo."));
        // Ticket and log entry must change together: cancelled is 0 tickets and 1 entry, not
        // cancelled is 1 ticket and 0 entries. Any other pair would mean a cancellation stored
        // halfway.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE numero = ?"), {v.clave}),
                  c.anulado ? 0 : 1);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora WHERE numero = ?"), {v.clave}), c.anulado ? 1 : 0);
    }
}

TEST_F(MarcosCobroTest, ElCuadreLaBusquedaYLaHojaDelDiaConLaFechaConsultada)
{
    // Hoy: una venta de 10 y un premio por pagar de 20; ayer (en el histórico): ventas de 5 y 3
    // en las carreras 3 y 4, pagado 7 en la 3.
    const Vendido hoy = venderDirecta({});
    premiarDirecta(hoy, 20);
    const QDate ayer = kHoy.addDays(-1);
    Directa d;
    d.fecha = ayer;
    d.win = 5;
    archivarDirecta(QStringLiteral("1122001"), d, 2, 7);
    d.win = 3;
    d.carrera = 4;
    archivarDirecta(QStringLiteral("1122002"), d, 0, 0);
    // SetUp creates today's races only. Yesterday's race 3 has to exist for the UPDATE below to
    // have a row to fill with results.
    crearCarrera(ayer, 3);
    // The sheet shows the dividends doubled: 3.5, 2.1 and 1.2 for the first place give 7, 4.2 and
    // 2.4; 1.8 and 1.1 for the second give 3.6 and 2.2; 1.05 for the third gives 2.1. llegada1b,
    // the 6, appears after them.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET llegada1a = 2, llegada1b = 6, llegada2a = 4, "
                                          "llegada3a = 1, div_win1a = 3.5, div_place1a = 2.1, div_show1a = 1.2, "
                                          "div_place2a = 1.8, div_show2a = 1.1, div_show3a = 1.05 "
                                          "WHERE fecha = ? AND carrera = 3"),
                           {ayer});

    ControlPorNombre<QAction>(venta(), "tpt_menu_opciones")->trigger();
    // Reads the boxes anew on each call, so the same lambda serves before and after every search.
    const auto casillas = [&] {
        QStringList t;
        for (QLineEdit* c : cuadre().Label_Resultados)
            t << c->text();
        return t;
    };
    // Sold 10, paid 0, pending 20. The fourth box subtracts both, 10 - 0 - 20 = -10, and the fifth
    // subtracts what was paid, 10 - 0 = 10. Then come the counts.
    EXPECT_EQ(casillas().mid(0, 9), QStringList({"$10.00", "$0.00", "$20.00", "-$10.00", "$10.00", "1", "0", "1", "0"}));

    cuadre().DTPicker1->setDate(ayer);
    cuadre().Combo_Hipodromo2->setEditText(QStringLiteral("TODOS"));
    cuadre().Combo_Carrera->setEditText(QStringLiteral("03"));
    cuadre().bton_buscar->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
    // A rejected search must leave the previous figures on screen, still those of today.
    EXPECT_EQ(casillas().at(0), QStringLiteral("$10.00"));

    cuadre().Combo_Hipodromo2->setEditText(QStringLiteral("GULFSTREAM PARK"));
    cuadre().bton_buscar->click();
    // Race "03" is taken as 3: sold 5, paid 7, so 5 - 7 = -2 in both balances because nothing is
    // pending. The sale of 3 in race 4 stays out.
    EXPECT_EQ(casillas(), QStringList({"$5.00", "$7.00", "$0.00", "-$2.00", "-$2.00", "1", "1", "0", "0", "2", "4",
                                       "1", "7", "4.2", "2.4", "3.6", "2.2", "2.1", "6", "0", "0"}));

    // A control character is not empty and is not a number, so it must be refused and not be taken
    // as "no race chosen".
    cuadre().Combo_Carrera->setEditText(QString(QChar(1)));
    guion->limpiar();
    cuadre().bton_buscar->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("EL NUMERO DE CARRERA NO ES VALIDO"));

    cuadre().Combo_Carrera->setEditText(QStringLiteral("TODAS"));
    cuadre().bton_buscar->click();
    // With every race in, the sales are 5 + 3 = 8 and the tickets 2; the 7 paid leave 8 - 7 = 1.
    EXPECT_EQ(casillas().mid(0, 6), QStringList({"$8.00", "$7.00", "$0.00", "$1.00", "$1.00", "2"}));

    // La hoja lleva la fecha de las cifras que se ven (ayer), el hipódromo y "todas".
    cuadre().Bton_ImprimirRV->click();
    const QByteArray hoja = impreso();
    EXPECT_TRUE(hoja.contains(QByteArray("FECHA: 20-12-2026") + fin())) << hoja.toStdString();
    EXPECT_TRUE(hoja.contains(QByteArray("H.: GULFSTREAM PARK C.: todas") + fin()));
    EXPECT_TRUE(hoja.contains(QByteArray("VENTA : $8.00") + fin()));
    // The length is given because the sequence contains a zero byte; without it QByteArray would
    // stop there and compare just the first two bytes.
    EXPECT_TRUE(hoja.contains(QByteArray("\x1bp\x00\x19\xfa\r\n", 7)));
    EXPECT_TRUE(hoja.endsWith(corteFinal()));

    // El botón "Reporte" vuelve al día de negocio y vacía la carrera; la hoja, también.
    borrarImpreso();
    ControlPorNombre<QPushButton>(venta(), "boton_cuadrefinal")->click();
    EXPECT_TRUE(cuadre().Combo_Carrera->currentText().isEmpty());
    cuadre().Bton_ImprimirRV->click();
    EXPECT_TRUE(impreso().contains(QByteArray("FECHA: 21-12-2026") + fin()));
    // With no race chosen the sheet has no racecourse line at all, instead of printing it blank.
    EXPECT_FALSE(impreso().contains("H.: "));

    borrarImpreso();
    // This sheet obeys the print switch, unlike the one for scratched horses.
    AjustesImpresora().ImprimirBoletos = 0;
    cuadre().Bton_ImprimirRV->click();
    EXPECT_TRUE(impreso().isEmpty());
}

TEST_F(MarcosCobroTest, LasListasDeVentasYPagos)
{
    auto& m = marco<Frame_Boletos>(FramesVenta::Boletos);
    // Two win/place/show tickets, one of them already paid, and an exotic still unpaid: each list
    // below must give a different count, so a wrong filter shows.
    const Vendido a = venderDirecta({});
    venderDirecta({});
    premiarDirecta(a, 9, 2);
    venderExotica({});
    AbrirConfiguracion();
    m.Command10->click();
    EXPECT_EQ(m.DataGrid1->model()->rowCount(), 2);
    EXPECT_EQ(m.DataGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" CAR. "));
    // Integer division: the column must be at least 73 pixels wide.
    EXPECT_GE(m.DataGrid1->columnWidth(7), 1100 / 15);
    m.Command12->click();
    EXPECT_EQ(m.DataGrid1->model()->rowCount(), 1);
    // Changes the lists from win/place/show to exotics; the buttons are the same, and so the
    // headers must change as well.
    m.Option1[1]->setChecked(true);
    m.Command10->click();
    EXPECT_EQ(m.DataGrid1->model()->rowCount(), 1);
    EXPECT_EQ(m.DataGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" JUGADA "));
    // Cada encabezado se lee entero con la letra de la rejilla (" ESTATUS ", " COBRADO "...).
    for (int i = 0; i < m.DataGrid1->model()->columnCount(); ++i) {
        // sectionSizeHint is the width the header needs for its text and font, so a narrower
        // column would cut the title.
        EXPECT_GE(m.DataGrid1->columnWidth(i), m.DataGrid1->horizontalHeader()->sectionSizeHint(i)) << i;
    }
    m.Command12->click();
    // No exotic has been paid. The list comes out with no rows but keeps its six columns.
    EXPECT_EQ(m.DataGrid1->model()->rowCount(), 0);
    EXPECT_EQ(m.DataGrid1->model()->columnCount(), 6);
}

TEST_F(MarcosCobroTest, LosRetiradosYSuHoja)
{
    auto& m = marco<Frame_Retirado>(FramesVenta::Retirado);
    // Two horses in one race and one in another, to check that horses are joined with commas and
    // that each race has its own row.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE carrera = 3 AND nu_caballo IN (2, 5)"));
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE carrera = 4 AND nu_caballo = 6"));
    AbrirHipodromos();
    m.Combo_Hipodromo3->setEditText(QStringLiteral("GULFSTREAM PARK"));
    m.Command7->click();
    // Fatal because topLevelItem() returns null for a row that does not exist, and the lines below
    // use the result directly.
    ASSERT_EQ(m.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(m.ListView1->topLevelItem(0)->text(0), QStringLiteral("3"));
    EXPECT_EQ(m.ListView1->topLevelItem(0)->text(1), QStringLiteral("2,5"));
    EXPECT_EQ(m.ListView1->topLevelItem(1)->text(1), QStringLiteral("6"));

    AjustesImpresora().ImprimirBoletos = 0;  // esta hoja no lo mira
    m.Command8->click();
    const QByteArray hoja = impreso();
    EXPECT_TRUE(hoja.contains(QByteArray("C(3) : 2,5") + fin())) << hoja.toStdString();
    // This sheet writes the date as year-month-day, while the balance sheet writes 21-12-2026.
    // They are different formats, not a shared one.
    EXPECT_TRUE(hoja.contains(QByteArray("FECHA: 2026-12-21") + fin()));

    // A racecourse that does not exist must empty the list; the horses of the previous search
    // would otherwise pass for its own.
    m.Combo_Hipodromo3->setEditText(QStringLiteral("NO EXISTE"));
    m.Command7->click();
    EXPECT_EQ(m.ListView1->topLevelItemCount(), 0);
}

}  // namespace
