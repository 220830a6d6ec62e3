/*
 * Runs the payment of a ticket at the till: search, answer on screen, payment and receipt. Enter
 * leads to buscar, which keeps the ticket in boleto_ only when it can be paid; the pay button then
 * works from that copy and not from the typed text. Any change to the number discards boleto_ and
 * hides the answer, so what is paid is what was last searched. Once PagarBoleto has succeeded, a
 * failure while printing is reported but does not undo the payment.
 */
#include "sale/payment/Frame_CobroBoleto.h"

#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FiltrosTeclado.h"
#include "core/Impresion.h"
#include "core/Instalacion.h"
#include "core/Sesion.h"
#include "core/widgets/Marcos.h"
#include "sale/Form_Venta.h"
#include "sale/FramesVenta.h"
#include "sale/ImpresionBoleto.h"
#include "sale/VentaEnDuda.h"
#include "sale/payment/AnulacionTaquilla.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/DatosRecibo.h"
#include "sale/payment/FormatoTaquilla.h"
#include "sale/payment/PagoBoleto.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace marcos;

namespace {

// The factory also creates the AnulacionTaquilla that works with this frame, giving it the frame
// so that both share one lifetime.
const RegistroFrameVenta registro(QString::fromLatin1(FramesVenta::CobroBoleto), [](Form_Venta& venta) -> QFrame* {
    auto* marco = new Frame_CobroBoleto(venta);  // lo adopta la ventana
    new AnulacionTaquilla(venta, marco);          // lo borra el marco
    return marco;
});

const QColor kGrisOscuro{0x40, 0x40, 0x40};

// Both the amount offered after a search and the prize on the receipt pass through here, so they
// use the same currency and rate.
QString montoMostrado(double dolares, const Form_Venta& venta)
{
    return MontoTaquilla(dolares, SesionActual().MascaraUsuario, venta.taquilla().valorDolar);
}

}  // namespace

Frame_CobroBoleto::Frame_CobroBoleto(Form_Venta& venta) : venta_(venta)
{
    setObjectName(QString::fromLatin1(FramesVenta::CobroBoleto));
    prepararMarco(*this, 7815, 4575);

    QLabel& titulo = rotulo(*this, QStringLiteral("COBRAR UN BOLETO"), 120, 60, 7500, 400);
    titulo.setAlignment(Qt::AlignCenter);
    QFont grande = titulo.font();
    grande.setBold(true);
    grande.setPointSize(12);
    titulo.setFont(grande);

    QLabel& etiqueta = rotulo(*this, QStringLiteral("CODIGO DEL BOLETO A &COBRAR"), 240, 600, 7300, 360);
    Text_boletoCobro = new QLineEdit(this);  // lo borra el marco
    Text_boletoCobro->setObjectName(QStringLiteral("Text_boletoCobro"));
    Text_boletoCobro->setMaxLength(30);
    Text_boletoCobro->setFont(grande);
    colocar(*Text_boletoCobro, 240, 1000, 5400, 600);
    etiqueta.setBuddy(Text_boletoCobro);
    Command5 = &boton(*this, "Command5", QStringLiteral("&Limpiar"), QStringLiteral("LIMPIAR"), 5760, 1000, 900, 600);
    Bto_SalirFCB = &boton(*this, "Bto_SalirFCB", QStringLiteral("&Salir"), QStringLiteral("SALIR"), 6720, 1000, 900, 600);

    Label_MCB = &rotulo(*this, QStringLiteral("MENSAJE"), 240, 1800, 7300, 600);
    Label_MCB->setObjectName(QStringLiteral("Label_MCB"));
    Label_MCB->setAlignment(Qt::AlignCenter);
    Label_MCB->setFont(grande);
    Label_PCB = &rotulo(*this, QStringLiteral("MONTO"), 240, 2500, 7300, 700);
    Label_PCB->setObjectName(QStringLiteral("Label_PCB"));
    Label_PCB->setAlignment(Qt::AlignCenter);
    QFont monto = grande;
    monto.setPointSize(16);
    Label_PCB->setFont(monto);
    // Alt+G: la P es del "Procesar" de la venta, que sigue visible bajo el panel.
    Boton_Cobrar_Boleto2 = &boton(*this, "Boton_Cobrar_Boleto2", QStringLiteral("Pa&gar"), QStringLiteral("PAGAR EL BOLETO"),
                                  2700, 3400, 2400, 800);
    Label_MCB->hide();
    Label_PCB->hide();
    Boton_Cobrar_Boleto2->hide();
    // After the code, Tab goes straight to the pay button, ahead of the clear and exit buttons
    // that were created before it.
    setTabOrder(Text_boletoCobro, Boton_Cobrar_Boleto2);
    setTabOrder(Boton_Cobrar_Boleto2, Command5);
    setTabOrder(Command5, Bto_SalirFCB);

    FiltroTeclas::instalar(*Text_boletoCobro, SoloLetrasNumeros);
    // El lector de código de barras escribe el número y Enter, como el teclado.
    connect(Text_boletoCobro, &QLineEdit::returnPressed, this, [this] {
        // returnPressed carries no key code, so 13 is supplied to reuse the path that handles
        // typed keys. It needs a variable because the handler takes the code by reference and may
        // change it.
        int tecla = 13;
        Text_boletoCobro_KeyPress(tecla);
    });
    // textChanged also fires when the code clears the field, not just when the user types;
    // Boton_Cobrar_Boleto2_Click has to allow for this.
    connect(Text_boletoCobro, &QLineEdit::textChanged, this, &Frame_CobroBoleto::Text_boletoCobro_Change);
    connect(Command5, &QPushButton::clicked, this, &Frame_CobroBoleto::Command5_Click);
    connect(Bto_SalirFCB, &QPushButton::clicked, this, &Frame_CobroBoleto::Bto_SalirFCB_Click);
    connect(Boton_Cobrar_Boleto2, &QPushButton::clicked, this, &Frame_CobroBoleto::Boton_Cobrar_Boleto2_Click);
    // The window's button and menu entry are both optional; each is connected only if present, and
    // both end in abrir.
    const MandosCobro mandos = venta.mandosCobro();
    if (mandos.boton_cobrar)
        connect(mandos.boton_cobrar, &QPushButton::clicked, this, &Frame_CobroBoleto::boton_cobrar_Click);
    if (mandos.cobrar_menu_opciones)
        connect(mandos.cobrar_menu_opciones, &QAction::triggered, this, &Frame_CobroBoleto::cobrar_menu_opciones_Click);
}

void Frame_CobroBoleto::abrir()
{
    show();
    raise();
    dimensionar(*this, 7815, 4575);
    Text_boletoCobro->setFocus();
    mostrarCentrado(*this);
}

void Frame_CobroBoleto::boton_cobrar_Click() { abrir(); }

void Frame_CobroBoleto::cobrar_menu_opciones_Click() { abrir(); }

void Frame_CobroBoleto::Bto_SalirFCB_Click() { hide(); }

// Clearing a field that holds text fires textChanged, which hides the old answer and drops
// boleto_; nothing more needs resetting here.
void Frame_CobroBoleto::Command5_Click()
{
    Text_boletoCobro->clear();
    Text_boletoCobro->setFocus();
}

void Frame_CobroBoleto::Text_boletoCobro_Change()
{
    // La respuesta en pantalla siempre es la del número del campo.
    Label_MCB->hide();
    Label_PCB->hide();
    Boton_Cobrar_Boleto2->hide();
    // Hiding the button is not enough: without this reset, a ticket found earlier would remain
    // payable behind a different number.
    boleto_.reset();
}

void Frame_CobroBoleto::Text_boletoCobro_LostFocus() {}

void Frame_CobroBoleto::Text_boletoCobro_KeyPress(int& KeyAscii)
{
    KeyAscii = SoloLetrasNumeros(KeyAscii);
    // The test uses the filtered code, so the search depends on SoloLetrasNumeros letting 13
    // through.
    if (KeyAscii == 13)
        buscar();
}

void Frame_CobroBoleto::mostrarRespuesta(const QString& texto)
{
    Label_MCB->setText(texto);
    Label_MCB->show();
}

// Looks up the typed number and decides what the cashier may do with it. The state of the previous
// search is cleared first, so if the query fails the method returns with boleto_ empty and nothing
// can be paid.
void Frame_CobroBoleto::buscar()
{
    EstatusCobro = 0;
    BoletoPasado = 0;
    HipodromoCobro = 0;
    CarreraCobro = 0;
    CaballoCobro = 0;
    boleto_.reset();
    ColoresVenta::PonerColorTexto(*Label_MCB, kGrisOscuro);

    const Sesion& sesion = SesionActual();
    ResultadoBusqueda r;
    try {
        r = BuscarBoletoCobro(ConexionCentral(), Text_boletoCobro->text(),
                              ContextoTaquilla{sesion.IdUsuario, sesion.IdCentro, InstalacionActual().ClaveCifrado});
    } catch (const ErrorBD& e) {
        MostrarFallaBD(e, QStringLiteral("No se pudo buscar el boleto"));
        return;
    }
    // These values are noted whenever a ticket was found, even if it turns out to be altered or to
    // belong to someone else.
    if (r.boleto) {
        BoletoExotico = r.boleto->exotico() ? 1 : 0;
        BoletoPasado = r.boleto->pasado() ? 1 : 0;
        JuegoCobro = r.boleto->juego;
        CaballoCobro = r.boleto->caballo;
    }
    // Copies the window's current ticket, changes only the keys and the number, and hands it back,
    // so its other fields survive. The block reads r.boleto without testing it and so requires
    // that claves never arrive without a ticket.
    if (r.claves) {
        BoletoVentana anotado = venta_.boleto();
        anotado.ClaveSello1 = r.claves->clave1;
        anotado.ClaveSello2 = r.claves->clave2;
        anotado.ClaveSello5 = r.claves->clave5;
        anotado.nuBoleto = r.boleto->nuBoleto;
        venta_.AnotarBoleto(anotado);
    }
    // A broken seal ends the search with its own message box, before boleto_ could be filled.
    if (r.respuesta == RespuestaCobro::Alterado) {
        MsgBox(MensajeFallaSello(r.falla), Icono::Critico, QStringLiteral("Seguridad del Sistema"));
        return;
    }
    // For a ticket that does not belong to this till, the status stays at 0, and the race and
    // track stay at 0 too.
    if (r.boleto && r.respuesta != RespuestaCobro::NoPertenece) {
        EstatusCobro = r.boleto->estatus;
        FechaVentaCobro = r.boleto->fechaVenta;
        CarreraCobro = r.boleto->carrera;
        HipodromoCobro = r.boleto->hipodromo;
    }

    // Only Ganador and Retirado store boleto_ and offer the pay button. The other answers at most
    // show a text.
    switch (r.respuesta) {
    case RespuestaCobro::Ganador:
    case RespuestaCobro::Retirado:
        boleto_ = r.boleto;
        mostrarRespuesta(TextoRespuestaCobro(r.respuesta));
        Label_PCB->setText(montoMostrado(r.boleto->cobrado, venta_));
        Label_PCB->show();
        Boton_Cobrar_Boleto2->show();
        break;
    case RespuestaCobro::NoEncontrado:
    case RespuestaCobro::NoPertenece:
    case RespuestaCobro::NoGanador:
    case RespuestaCobro::Caducado:
    case RespuestaCobro::YaPagado:
        mostrarRespuesta(TextoRespuestaCobro(r.respuesta));
        Boton_Cobrar_Boleto2->hide();
        break;
    // Alterado has already returned above and is listed to keep the switch complete; OtroEstatus
    // writes no answer of its own.
    case RespuestaCobro::Alterado:
    case RespuestaCobro::OtroEstatus:
        break;
    }
}

void Frame_CobroBoleto::Boton_Cobrar_Boleto2_Click()
{
    // Payment needs both a ticket kept by buscar and a status of 1 or 4. The status is set to 0
    // after each payment that returns a result or ends in doubt, so a repeated click stops here.
    if (!boleto_ || (EstatusCobro != 1 && EstatusCobro != 4)) {
        limpiarBoleto();
        return;
    }
    const Sesion& sesion = SesionActual();
    // With a rate of 0, a prize of 10 dollars would be shown as 0 in national currency. Dollar
    // tills do not use the rate and skip this check. The ticket is kept, so the cashier can try
    // again once there is a rate.
    if (sesion.MascaraUsuario != 1 && venta_.taquilla().valorDolar == 0) {
        // Sin valor del dólar la taquilla no sabe cuánto entregar.
        MsgBox(QStringLiteral("El valor de la divisa no puede ser cero en una taquilla en moneda nacional"),
               Icono::Critico, QStringLiteral("Verifique e Intente Nuevamente"));
        return;
    }
    ResultadoPago pago;
    try {
        pago = PagarBoleto(ConexionCentral(), *boleto_, sesion.IdUsuario);
    } catch (const BoletoEnDuda& e) {
        // Ni pagado ni sin pagar: no se vuelve a pagar desde aquí; la búsqueda lo dirá.
        EstatusCobro = 0;
        Boton_Cobrar_Boleto2->hide();
        Label_PCB->hide();
        Label_MCB->hide();
        MsgBox(MensajePagoEnDuda(e.nuBoleto()), Icono::Critico, QStringLiteral("Validación del Sistema"));
        // The number stays in the field and receives the focus, so pressing Enter repeats the
        // search and shows how the ticket ended up.
        limpiarBoleto();
        return;
    } catch (const ErrorBD& e) {
        // Here boleto_ and the status are left untouched, so the button can be pressed again
        // without a new search.
        MostrarFallaBD(e, QStringLiteral("EL BOLETO NO SE PAGO"));
        return;
    }
    // The copy must be taken before the field is cleared: clear() fires textChanged, whose handler
    // resets boleto_, and the receipt still needs the ticket.
    const BoletoCobro boleto = *boleto_;
    EstatusCobro = 0;
    BoletoPasado = 0;
    Text_boletoCobro->clear();
    Boton_Cobrar_Boleto2->hide();

    // No receipt is printed for a ticket that was not paid. For a paid one, both the TicketCobro
    // parameter and the printer setting must be 1; otherwise the payment ends without paper or
    // message.
    if (!pago.pagado) {
        MsgBox(MensajeBoletoNoPagado(pago), Icono::Exclamacion, QStringLiteral("Validación del Sistema"));
    } else if (ParametrosActuales().TicketCobro.trimmed() == QLatin1String("1") &&
               AjustesImpresora().ImprimirBoletos == 1) {
        imprimirRecibo(boleto, pago.monto, pago.fechaCobro);
    }
    limpiarBoleto();
}

// Runs after the payment is done, so each failure message first says that the ticket was paid;
// otherwise the cashier might think the money is still owed.
void Frame_CobroBoleto::imprimirRecibo(const BoletoCobro& boleto, double monto, QDate fechaPago)
{
    const QString fallo = QStringLiteral("EL BOLETO FUE PAGADO, PERO NO SE PUDO IMPRIMIR EL RECIBO");
    DatosRecibo datos;
    try {
        datos = LeerDatosRecibo(ConexionCentral(), boleto);
    } catch (const ErrorBD& e) {
        MostrarFallaBD(e, fallo);
        return;
    }
    const Sesion& sesion = SesionActual();
    Recibo recibo;
    recibo.nombreCentro = sesion.NombreCentro;
    recibo.juego = boleto.juego;
    recibo.nombreUsuario = sesion.NombreUsuario;
    // The date is the one returned by the payment, while the hour comes from the configuration
    // read for the receipt.
    recibo.fecha = fechaPago;
    recibo.hora = datos.hora;
    recibo.hipodromo = datos.hipodromo;
    recibo.carrera = boleto.carrera;
    recibo.nuBoleto = boleto.nuBoleto;
    // datos.llegada may be empty when the race has no matching row; the optional is passed on as
    // it is.
    recibo.lineaDividendo = LineaDividendoRecibo(datos.llegada, boleto.idJuego, boleto.caballo);
    recibo.premio = montoMostrado(monto, venta_);
    try {
        ImprimirBoleto(LineasRecibo(recibo), QString());
    } catch (const ErrorImpresion& e) {
        MsgBox(fallo + QStringLiteral(": ") + e.mensaje(), Icono::Exclamacion, QStringLiteral("Validación del Sistema"));
    }
}

// Forgets the ticket but leaves the typed number and the labels alone; callers that want those
// gone clear or hide them first.
void Frame_CobroBoleto::limpiarBoleto()
{
    boleto_.reset();
    BoletoExotico = 0;
    HipodromoCobro = 0;
    CarreraCobro = 0;
    CaballoCobro = 0;
    JuegoCobro.clear();
    Text_boletoCobro->setFocus();
}
