// La ventana de venta: su objeto de la corrida, carga y cierre, temporizadores, marcos y
// los eventos de sus controles.

#include "sale/Form_Venta.h"

#include "core/Centrado.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Montos.h"
#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "core/Windows1252.h"
#include "sale/AjusteLetra.h"
#include "sale/AvisosVenta.h"
#include "sale/FramesVenta.h"
#include "sale/ImpresionBoleto.h"
#include "sale/wps/BoletoWps.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace ColoresVenta;

namespace {

// QPointer turns null by itself when the window is destroyed, so Instancia() can't return a
// pointer to a deleted window. Being a local static, it is built on first use, whatever the order
// in which the program's globals start.
QPointer<Form_Venta>& unica()
{
    static QPointer<Form_Venta> v;
    return v;
}

// La ventana de la corrida vive hasta que termina el programa.
const RegistroVentana registro(QStringLiteral("Form_Venta"), []() -> QWidget* { return &Form_Venta::Instancia(); });

// Divisor that colocarMarco applies to its coordinates: 3480 / 15 = 232.
constexpr int kTwipsPorPunto = 15;

}  // namespace

Form_Venta::Form_Venta(QWidget* padre) : QMainWindow(padre)
{
    construir();
    estadoDeDiseno();
}

Form_Venta::~Form_Venta() = default;

Form_Venta& Form_Venta::Instancia()
{
    // Built on the first request and reused afterwards, so closing the window keeps the object and
    // its fields.
    if (unica().isNull()) {
        unica() = new Form_Venta;  // la borra el cierre de la aplicación
        // Deleted on aboutToQuit because a widget must not outlive the QApplication. The window is
        // also the context of the connection, so Qt drops it if the window is destroyed earlier.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, unica().data(), [] { delete unica().data(); });
    }
    return *unica();
}

QFrame* Form_Venta::frame(const QString& nombre) const
{
    // Looks only among the direct children of Frame1, so a frame nested deeper isn't found; gives
    // nullptr without Frame1 or without a match.
    return Frame1 ? Frame1->findChild<QFrame*>(nombre, Qt::FindDirectChildrenOnly) : nullptr;
}

// --- carga, cierre y temporizadores --------------------------------------------------------

void Form_Venta::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Loading then would clear the racetrack and the bet in progress.
    if (!evento->spontaneous())
        Form_Load();
}

void Form_Venta::closeEvent(QCloseEvent* evento)
{
    Form_Unload();
    evento->accept();
}

void Form_Venta::resizeEvent(QResizeEvent* evento)
{
    QMainWindow::resizeEvent(evento);
    centrarPrincipal();
}

void Form_Venta::centrarPrincipal()
{
    // A resize can arrive before the frame exists, hence the check. If the window is narrower than
    // the frame, the centred position would be negative; the limit of 0 keeps the left edge
    // visible.
    if (Frame_Principal)
        Frame_Principal->move(std::max(0, izquierdaCentrada(centralWidget()->width(), Frame_Principal->width())), 0);
}

void Form_Venta::Form_Load()
{
    estadoDeDiseno();
    // Cada apertura empieza sin hipódromo elegido: la selección de una apertura anterior no
    // se corresponde con ningún botón ni lista de la nueva.
    hipodromo_.id = 0;
    hipodromo_.nombre.clear();
    jugada_.modo = 0;
    jugada_.campoActivo = 0;
    const Sesion& sesion = SesionActual();
    try {
        // The configuration is opened first because the business date, the factors, the minimum
        // runners and the labels below are read from RsConfiguracion(). A database error at any
        // step skips the rest of the block.
        AbrirConfiguracion();
        AbrirHipodromos();
        DTPicker1->setDate(fechaNegocio());
        const bool dolar = sesion.MascaraUsuario == 1;
        PonerFondo(*Frame_wps, dolar ? ColoresVenta::VerdeDolar : ColoresVenta::AzulNacional);
        Label_tipomoneda->setText(dolar ? QStringLiteral("$") : QStringLiteral("Bs"));
        const Resultado& cfg = RsConfiguracion();
        taquilla_.diasCaducidad = cfg.valor(0, u"dias").toInt();
        jugada_.factor = cfg.valor(0, u"factor").toDouble();
        taquilla_.minCaballosExacta = cfg.valor(0, u"exacta_cantcab").toInt();
        taquilla_.minCaballosTrifecta = cfg.valor(0, u"trifecta_cantcab").toInt();
        taquilla_.minCaballosSuperfecta = cfg.valor(0, u"super_cantcab").toInt();
        const QString factor = TextoNumeroSello(jugada_.factor);
        const QString factor2 = TextoNumeroSello(cfg.valor(0, u"factor2").toDouble());
        // Even positions (0, 2, 4) show factor and odd ones (1, 3, 5) show factor2.
        for (std::size_t i = 0; i < 6; ++i)
            Label_Factor[i]->setText(i % 2 == 0 ? factor : factor2);
        Label_administrador->setText(QStringLiteral("Admin: ") + cfg.valor(0, u"nu_administrador").toString());
        Label_tecnico->setText(QStringLiteral("Técnico: ") + cfg.valor(0, u"nu_tecnico").toString());
        centrarPrincipal();
        Label_Barner->setText(Label_Barner->text() + QLatin1Char(' ') + sesion.NombreCentro + QLatin1Char(' '));
        CargarHipodromo();
        // Only a MascaraUsuario of 0 queries the rate of the centre; any other value stores 0
        // without going to the database.
        taquilla_.valorDolar = sesion.MascaraUsuario != 0 ? 0.0 : ValorDolarCentro(ConexionCentral(), sesion.IdCentro);
    } catch (const ErrorBD& e) {
        MsgBox(QStringLiteral("No se pudo cargar la ventana de venta: ") + e.mensajeUsuario(), Icono::Critico,
               QStringLiteral("Validación del Sistema"));
    }
    // Outside the try on purpose of order: the timers start even after a failed load, so their
    // ticks can refresh the data once the database answers.
    Timer1->start();
    Timer2->start();
    seleccionarCampo(0);
}

void Form_Venta::Form_Unload()
{
    // The window object survives its closing, so without this the timers would go on querying the
    // database with the window hidden.
    Timer1->stop();
    Timer2->stop();
    if (ServiciosPrincipal* principal = VentanaPrincipal()) {
        principal->MostrarBarra(true);
        principal->TituloEtiqueta();  // "MENU PRINCIPAL", sin el centro
    }
}

void Form_Venta::Timer1_Timer()
{
    try {
        AbrirConfiguracionLectura();
    } catch (const ErrorBD&) {
        // El siguiente tic lo intenta de nuevo.
    }
}

void Form_Venta::Timer2_Timer()
{
    const Sesion& sesion = SesionActual();
    try {
        taquilla_.valorDolar = sesion.MascaraUsuario != 0 ? 0.0 : ValorDolarCentro(ConexionCentral(), sesion.IdCentro);
        CargarHipodromo();
    } catch (const ErrorBD&) {
        // El siguiente tic lo intenta de nuevo; el valor anterior sigue.
        return;
    }
    // La conexión responde: las ventas que quedaron en duda se averiguan y se le dicen al
    // taquillero aunque no venda otra.
    AvisarDudasResueltas();
}

void Form_Venta::boton_salir_Click() { close(); }

void Form_Venta::smenu_Click() { close(); }

// --- botones de hipódromo y de juego ---------------------------------------------------------

void Form_Venta::CargarHipodromo()
{
    // The query runs before any button is touched, so if it throws the buttons keep their previous
    // names. Only the first 20 racetracks of the list reach a button.
    hipodromosBotones_ = HipodromosDelDia(ConexionCentral(), fechaNegocio());
    for (int i = 0; i < 20; ++i) {
        QPushButton* b = Bton_Hipodromos[static_cast<std::size_t>(i)];
        b->show();
        if (i < hipodromosBotones_.size()) {
            b->setText(hipodromosBotones_[i].nombre);
            // The id travels as text in the Tag property; resaltarBotonSeleccionado finds the
            // chosen racetrack by it and not by the button's position.
            b->setProperty("Tag", QString::number(hipodromosBotones_[i].id));
        } else {
            // Un botón sin hipódromo del día no conserva el de antes.
            b->setText(QString());
            b->setProperty("Tag", QString());
        }
        // Must follow setText, since the fit depends on the text. It starts from the font of
        // Frame1 each time, so a button shrunk for a long name recovers its size with a short one.
        AjustarLetraAlAncho(*b, Frame1->font());
        b->setToolTip(b->text());
    }
    // Goes last because it compares the Tags just written.
    resaltarBotonSeleccionado();
}

void Form_Venta::resaltarBotonSeleccionado()
{
    // A value of -1, left by LimpiarCAbBTn, means that no button is highlighted, so the colours
    // stay as they are.
    if (botonResaltado_ < 0)
        return;
    // El resaltado sigue al hipódromo elegido aunque la lista del día haya cambiado.
    for (int i = 0; i < 20; ++i) {
        QPushButton* b = Bton_Hipodromos[static_cast<std::size_t>(i)];
        // If the chosen id 7 moves from button 2 to button 5, button 5 turns yellow, button 2 goes
        // back to light blue and botonResaltado_ becomes 5. If the id is no longer in the list, no
        // button is yellow. With id 0 nothing can match.
        const bool elegido = hipodromo_.id > 0 && b->property("Tag").toString() == QString::number(hipodromo_.id);
        PonerFondo(*b, elegido ? ColoresVenta::Amarillo : ColoresVenta::Celeste);
        if (elegido)
            botonResaltado_ = i;
    }
}

void Form_Venta::LimpiarBJ()
{
    for (QPushButton* b : Bton_Juegos)
        PonerFondo(*b, ColoresVenta::GrisBoton);
}

void Form_Venta::LimpiarCAbBTn()
{
    for (QPushButton* b : Bton_Hipodromos)
        PonerFondo(*b, ColoresVenta::Celeste);
    for (EtiquetaClic* l : Label_numero)
        l->hide();
    // Turns off the repainting done by resaltarBotonSeleccionado on each reload of the racetracks.
    botonResaltado_ = -1;
}

// --- marcos de juego -------------------------------------------------------------------------

QFrame* Form_Venta::marcoJuego(int modo) const
{
    switch (modo) {
    case 1:
        return Frame_Exacta;
    case 2:
        return Frame_Trifecta;
    case 3:
        return Frame_Superfecta;
    default:
        // Modes 4 to 8 share a single frame; mode 0 and any unknown mode have none.
        return modo >= 4 && modo <= 8 ? Frame_Pick6 : nullptr;
    }
}

// Reaches the frame's betting operations through its real type. The result is nullptr when the
// mode has no frame or the frame doesn't implement them, so callers test it before use.
OperacionesExoticas* Form_Venta::operaciones(int modo) const { return dynamic_cast<OperacionesExoticas*>(marcoJuego(modo)); }

void Form_Venta::ocultarMarcosJuego()
{
    for (QFrame* m : {Frame_Exacta, Frame_Trifecta, Frame_Superfecta, Frame_Pick6})
        m->hide();
}

void Form_Venta::colocarMarco(QFrame& marco, bool ancho)
{
    // In pixels: left 232, top 96, height 385, and width 665 if ancho or 425 if not. All frames
    // placed here share the same corner, so raise() is what puts this one above the others.
    marco.setGeometry(3480 / kTwipsPorPunto, 1440 / kTwipsPorPunto, (ancho ? 9975 : 6375) / kTwipsPorPunto,
                      5775 / kTwipsPorPunto);
    marco.raise();
}

void Form_Venta::LimpiarCasExactas()
{
    if (OperacionesExoticas* op = operaciones(1))
        op->LimpiarCasillas();
}

void Form_Venta::LimpiarCasTrifecta()
{
    if (OperacionesExoticas* op = operaciones(2))
        op->LimpiarCasillas();
}

void Form_Venta::LimpiarCasSuperfecta()
{
    if (OperacionesExoticas* op = operaciones(3))
        op->LimpiarCasillas();
}

void Form_Venta::LimpiarCasPicks()
{
    // Mode 4 serves for every pick, since marcoJuego gives the same frame for 4 to 8. The same
    // holds for MostraCasillasPicks and CalcularPKS.
    if (OperacionesExoticas* op = operaciones(4))
        op->LimpiarCasillas();
}

void Form_Venta::MostraCasillasPicks()
{
    if (OperacionesExoticas* op = operaciones(4))
        op->MostrarCasillas();
}

void Form_Venta::CalcularExacta()
{
    if (OperacionesExoticas* op = operaciones(1))
        op->Calcular();
}

void Form_Venta::CalcularTrifecta()
{
    if (OperacionesExoticas* op = operaciones(2))
        op->Calcular();
}

void Form_Venta::CalcularSuperfecta()
{
    if (OperacionesExoticas* op = operaciones(3))
        op->Calcular();
}

void Form_Venta::CalcularPKS()
{
    if (OperacionesExoticas* op = operaciones(4))
        op->Calcular();
}

// --- ayudas ----------------------------------------------------------------------------------

QDate Form_Venta::fechaNegocio() const
{
    const Resultado& cfg = RsConfiguracion();
    // Without an open result with at least one row it returns a null QDate, so row 0 is never read
    // when it doesn't exist. horaNegocio follows the same rule with a null QTime.
    return cfg.abierto() && !cfg.vacio() ? cfg.valor(0, u"fecha").toDate() : QDate();
}

QTime Form_Venta::horaNegocio() const
{
    const Resultado& cfg = RsConfiguracion();
    return cfg.abierto() && !cfg.vacio() ? cfg.valor(0, u"hora").toTime() : QTime();
}

double Form_Venta::ValorCampo(int indice) const
{
    return LecturaNumeroInicial(Text_datos_V1[static_cast<std::size_t>(indice)]->text());
}

qint64 Form_Venta::EnteroCampo(int indice) const
{
    const double v = ValorCampo(indice);
    // Returns -1 for a value that isn't a whole number: 12 gives 12, but 3.5, NaN or infinity give
    // -1. The 1e15 limit stays below 2^53, where a double still holds each integer exactly, and
    // well within qint64. Negative whole numbers pass unchanged, so -1 can also come from the
    // field itself.
    if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1e15)
        return -1;
    return static_cast<qint64>(v);
}

QString Form_Venta::TextoMoneda(double monto) const
{
    return TextoMonedaTaquilla(monto, SesionActual().MascaraUsuario == 1 ? ModoMoneda::Dolar : ModoMoneda::MonedaNacional);
}

void Form_Venta::seleccionarCampo(int indice)
{
    QLineEdit* campo = Text_datos_V1[static_cast<std::size_t>(indice)];
    campo->setFocus();
    // With the whole text selected, the next key typed replaces the previous value.
    campo->selectAll();
}

void Form_Venta::escribirCampo(int indice, const QString& texto)
{
    // setText doesn't generate key events, so the text written here doesn't go through
    // Text_datos_V1_KeyPress.
    Text_datos_V1[static_cast<std::size_t>(indice)]->setText(texto);
}

// --- eventos de los controles ----------------------------------------------------------------

bool Form_Venta::eventFilter(QObject* objeto, QEvent* evento)
{
    // The filter sees each event before its control does. Returning false lets the control process
    // it as usual; returning true consumes it.
    const QEvent::Type tipo = evento->type();
    if (objeto == Combo_Hipodromo || objeto == Combo_Hipodromo2 || objeto == Combo_Hipodromo3) {
        // Abrir y cerrar la propia lista desplegable no es perder ni ganar el foco: rellenar
        // la lista ahí borraría el hipódromo que el usuario acaba de elegir en ella.
        if ((tipo == QEvent::FocusIn || tipo == QEvent::FocusOut) &&
            static_cast<QFocusEvent*>(evento)->reason() == Qt::PopupFocusReason)
            return false;
        if (tipo == QEvent::FocusIn) {
            if (objeto == Combo_Hipodromo)
                Combo_Hipodromo_GotFocus();
            else if (objeto == Combo_Hipodromo2)
                Combo_Hipodromo2_GotFocus();
            else
                Combo_Hipodromo3_GotFocus();
        } else if (tipo == QEvent::FocusOut) {
            if (objeto == Combo_Hipodromo)
                Combo_Hipodromo_LostFocus();
            else if (objeto == Combo_Hipodromo2)
                Combo_Hipodromo2_LostFocus();
            else
                Combo_Hipodromo3_LostFocus();
        }
        return false;
    }
    const auto campo = std::find(Text_datos_V1.begin(), Text_datos_V1.end(), objeto);
    if (campo == Text_datos_V1.end())
        return QMainWindow::eventFilter(objeto, evento);
    // The position in the array is the index that the Text_datos_V1 handlers receive; the race
    // field is 0.
    const int indice = static_cast<int>(campo - Text_datos_V1.begin());
    switch (tipo) {
    case QEvent::FocusIn:
        Text_datos_V1_GotFocus(indice);
        return false;
    case QEvent::FocusOut:
        Text_datos_V1_LostFocus(indice);
        return false;
    case QEvent::MouseButtonPress:
        Text_datos_V1_Click(indice);
        return false;
    case QEvent::KeyPress: {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // The key is reduced to a character code: 13 for both Enter keys, 8 for backspace, and the
        // Windows-1252 code for a printable character. Combinations with Ctrl or Alt are left out
        // so that shortcuts such as copy and paste keep working.
        int codigo = 0;
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            codigo = 13;
        else if (tecla->key() == Qt::Key_Backspace)
            codigo = 8;
        else if (tecla->text().size() == 1 && tecla->text().at(0).isPrint() &&
                 !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            codigo = codigoWindows1252(tecla->text().at(0));
        else
            return false;  // flechas, Tab, atajos: su camino normal
        // The handler can change codigo, so the initial value is kept to know afterwards whether
        // the key was rejected, replaced or left alone.
        const int original = codigo;
        Text_datos_V1_KeyPress(indice, codigo);
        // A code of 0 means that the handler rejected the key, so it never reaches the field.
        // Enter is consumed too, because its work has already been done by the handler.
        if (codigo == 0 || original == 13)
            return true;
        if (original == 8)
            return false;  // el retroceso edita el texto
        // If the handler turned 97 (a) into 65 (A), the A is inserted at the cursor, replacing any
        // selection, and the original key is consumed so that both letters don't appear.
        if (codigo != original) {
            (*campo)->insert(QString(caracterWindows1252(codigo)));
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}
