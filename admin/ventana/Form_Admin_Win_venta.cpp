// La venta de la carrera: abrir y cerrar juegos, el monitor, los resúmenes del día, el cuadre
// por taquilla y el mensaje a las taquillas.

#include "admin/resumen/ConsultasResumen.h"
#include "admin/ventana/ColoresAdmin.h"
#include "admin/ventana/Form_Admin_Win.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/ImagenAyuda.h"
#include "core/Montos.h"
#include "core/ValoresGuardables.h"
#include "core/widgets/EtiquetaClic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

using namespace colores_admin;

namespace {
const QString kTituloCarreras = QStringLiteral("Administración de Carreras");
const QString kTituloAdmin = QStringLiteral("ADMINISTRACION DEL SISTEMA");

// Replaces the whole content, so repeated refreshes do not pile up lines and an empty list of
// lines leaves the control empty. Any selection is lost on the way.
void llenar(QListWidget& lista, const QStringList& lineas)
{
    lista.clear();
    lista.addItems(lineas);
}
}  // namespace

// Takes a snapshot of the check boxes by game index, the same index that Frame_Abrir and
// pintarAbrir use.
std::array<bool, 7> Form_Admin_Win::juegosMarcados() const
{
    std::array<bool, 7> juegos{};
    for (int j = 0; j < 7; ++j)
        juegos[j] = Checks[j]->isChecked();
    return juegos;
}

// Opens or closes the marked games of the chosen race. Each check that fails leaves before the
// write, and the squares are repainted only after the write succeeds, so the colours do not
// announce a change that was not stored.
void Form_Admin_Win::fijarVenta(bool abrir)
{
    // Records the requested direction before the checks, so it changes even when the method leaves
    // early.
    marcas_.EstadoVenta = abrir ? 1 : 0;
    if (!puedeEscribir() || !hayCarrera())
        return;
    // Read once, before any dialog, so the games written and the games repainted are the same set.
    const std::array<bool, 7> juegos = juegosMarcados();
    // Sin un juego marcado no hay nada que abrir ni cerrar: no se escribe ni se anuncia nada.
    if (std::none_of(juegos.begin(), juegos.end(), [](bool marcado) { return marcado; })) {
        MsgBox(abrir ? QStringLiteral("NO HA MARCADO NINGUN JUEGO PARA ABRIR; NO SE CAMBIÓ NADA")
                     : QStringLiteral("NO HA MARCADO NINGUN JUEGO PARA CERRAR; NO SE CAMBIÓ NADA"),
               Icono::Exclamacion, kTituloCarreras);
        return;
    }
    const CarreraAdmin carrera = carreraElegida();
    try {
        // The question is asked only when opening a race already processed; when closing, the
        // short circuit skips even the query. Answering no leaves without writing.
        if (abrir && admin::CarreraProcesada(ConexionCentral(), carrera) &&
            !Preguntar(QStringLiteral("Esta apunto de abrir una carrera ya procesada"),
                       QStringLiteral("VERIFIQUE EL PROCESO"), Icono::Critico))
            return;
        // A result of 0 means that no race matched, which is told apart from a database failure,
        // reported by exception.
        if (admin::FijarVenta(ConexionCentral(), carrera, juegos, abrir) == 0) {
            MsgBox(QStringLiteral("LA CARRERA %1 NO EXISTE EN ESA FECHA; NO SE CAMBIÓ NADA").arg(carrera.carrera),
                   Icono::Exclamacion, kTituloCarreras);
            return;
        }
    } catch (const std::exception& e) {
        qWarning("Form_Admin_Win: venta: %s", e.what());
        MsgBox(QStringLiteral("INTENTE NUEVAMENTE "), Icono::Critico, kTituloAdmin);
        return;
    }
    // Only the marked games change colour. With Directa and Pick2 marked, squares 0 and 2 are
    // repainted and the other five keep their state.
    for (int j = 0; j < 7; ++j)
        if (juegos[j])
            pintarAbrir(j, abrir);
    MsgBox(QStringLiteral("Los cambios se han realizado con exito"), Icono::Informacion, kTituloCarreras);
}

void Form_Admin_Win::Bton_GuardarCambios_Click() { fijarVenta(true); }

void Form_Admin_Win::Bton_GuardarCambios2_Click() { fijarVenta(false); }

// Refreshes the monitor for the chosen race and pool. Both lists come from the same query result,
// so the totals match the lines above them even if sales arrive meanwhile.
void Form_Admin_Win::VerVenta()
{
    // Any value other than 0 and 1 is treated as Show, so a fourth pool would need its own branch
    // here.
    const admin::PoolMonitor pool = marcas_.VistaVenta == 0   ? admin::PoolMonitor::Win
                                    : marcas_.VistaVenta == 1 ? admin::PoolMonitor::Place
                                                      : admin::PoolMonitor::Show;
    const double valor = admin::ValorGanador(ConexionCentral());
    const QList<admin::VentaCaballo> ventas = admin::VentasPorCaballo(ConexionCentral(), carreraElegida(), pool);
    llenar(*Listado, admin::LineasMonitor(ventas));
    llenar(*List_total, admin::TotalesMonitor(ventas, valor));
}

// A failure is only logged, because a dialog on a timer would return every 10 seconds; the lists
// keep their content and the next tick tries again.
void Form_Admin_Win::Timer1_Timer()
{
    try {
        VerVenta();
    } catch (const std::exception& e) {
        qWarning("Form_Admin_Win: monitor: %s", e.what());
    }
}

void Form_Admin_Win::Label_bTN_Click(int indice)
{
    // Stored before the query because VerVenta takes the pool from here, as do the later timer
    // refreshes.
    marcas_.VistaVenta = indice;
    for (int k = 0; k < 3; ++k)
        if (k == indice)
            Colorear(*Label_bTN[k], kAmarillo);
        else
            ColorBoton(*Label_bTN[k]);
    try {
        VerVenta();
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("NO SE PUDO LEER LA VENTA DE LA CARRERA"));
    }
}

void Form_Admin_Win::Frame5_Click()
{
    // sender() is null when the method is called directly and not by a signal, and then Frame5 is
    // painted. The sender has to be a widget, since the result of the cast is used without a
    // check.
    Colorear(*qobject_cast<QWidget*>(sender() ? sender() : Frame5), kRojo);
    Timer1->stop();
}

void Form_Admin_Win::Frame5_DblClick()
{
    Colorear(*qobject_cast<QWidget*>(sender() ? sender() : Frame5), kVerde);
    // Starting the timer does not refresh at once: the first reading comes after a full interval.
    Timer1->start();
}

void Form_Admin_Win::Bton_Ventas_Dia_Click()
{
    try {
        // Called first because the value below is taken from row 0 of RsConfiguracion.
        AbrirConfiguracion();
        const double valor = RsConfiguracion().valor(0, u"valor_ganador").toDouble();
        llenar(*list_resume_diario,
               admin::LineasResumen(admin::LeerResumenDia(ConexionCentral(), Fecha()), valor, false));
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("NO SE PUDO LEER EL RESUMEN DEL DÍA"));
    }
}

void Form_Admin_Win::Command1_Click()
{
    try {
        AbrirConfiguracion();
        const double valor = RsConfiguracion().valor(0, u"valor_ganador").toDouble();
        // The summary is read once and used for both the check and the lines, so the colour of the
        // square refers to the same figures that are listed.
        const admin::ResumenDia resumen = admin::LeerResumenDia(ConexionCentral(), Fecha());
        Colorear(*Frame_verificacion, admin::ResumenCuadra(resumen, valor) ? kVerde : kRojo);
        llenar(*list_resume_diario, admin::LineasResumen(resumen, valor, true));
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("NO SE PUDO LEER EL RESUMEN DEL DÍA"));
    }
}

void Form_Admin_Win::Limpiar_ListView3() { ListView3->clear(); }

void Form_Admin_Win::Command17_Click()
{
    // Cleared before anything can fail, so an unknown centre or a query error leaves an empty
    // table and not the figures of the previous one.
    Limpiar_ListView3();
    try {
        // The date comes from the configuration, not from the date selector of the race bar.
        const QDate fecha = RsConfiguracion().valor(0, u"fecha").toDate();
        const admin::CuadreCaja cuadre = admin::LeerCuadreCaja(ConexionCentral(), Combo_Grupo3->currentText(), fecha);
        if (!cuadre.centroEncontrado) {
            MsgBox(QStringLiteral("NO HAY UN CENTRO HÍPICO CON ESE NOMBRE"), Icono::Exclamacion,
                   QStringLiteral("VALIDACIÓN DE DATOS"));
            return;
        }
        // Adds one row at the end of the table, which owns the item from its construction. Without
        // a cashier only the first column gets text. The row also carries a tag in UserRole: the
        // user name by default, replaced below for the special rows.
        const auto fila = [this](const QString& texto, const admin::CuadreTaquillero* t) {
            auto* item = new QTreeWidgetItem(ListView3);
            item->setText(0, texto);
            item->setData(0, Qt::UserRole, texto);
            if (t) {
                const double montos[] = {t->venta, t->pagado, t->porPagar, t->saldo(), t->caja()};
                for (int c = 0; c < 5; ++c)
                    item->setText(c + 1, FormatoDolar(montos[c]));
            }
            return item;
        };
        for (const admin::CuadreTaquillero& t : cuadre.taquilleros)
            fila(t.usuario, &t);
        // The tag tells the separator rows and the total apart from the cashiers without relying
        // on the visible text, which is empty in this one.
        fila(QString(), nullptr)->setData(0, Qt::UserRole, QStringLiteral("Space"));
        fila(QStringLiteral("------------------"), nullptr)->setData(0, Qt::UserRole, QStringLiteral("Line"));
        QTreeWidgetItem* total = fila(QStringLiteral("Total:"), &cuadre.total);
        total->setData(0, Qt::UserRole, QStringLiteral("Total"));
        // Covers the six columns, the text and its five amounts.
        for (int c = 0; c < 6; ++c)
            total->setForeground(c, kRojo);
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("NO SE PUDO HACER EL CUADRE DE CAJA"));
    }
}

// La imagen de ayuda de la pestaña "CUADRE DE CAJA".
void Form_Admin_Win::Image2_Click()
{
    MostrarAyuda(QStringLiteral("Aqui se coloca el monto del remate, cuando queda para la casa la mitad en un Empate"));
}

void Form_Admin_Win::Image4_Click()
{
    // The panel is outside any layout, so its geometry is set here, and raise puts it above the
    // other controls of the page. The text is reloaded on each opening, which discards a draft
    // left by closing without sending.
    Frame_Mensaje->setGeometry(16, 136, 561, 249);
    Frame_Mensaje->show();
    Frame_Mensaje->raise();
    Text_Mensaje->setPlainText(RsConfiguracion().valor(0, u"mensajetaq").toString());
}

void Form_Admin_Win::Command15_Click()
{
    if (!puedeEscribir())
        return;
    const QString mensaje = Text_Mensaje->toPlainText();
    // An empty result means the text is accepted; otherwise it is the message to show, and nothing
    // is written.
    if (const QString rechazo = RechazoTexto(u"Mensaje General a las Taquillas y Gerentes", mensaje, admin::kLargoMensaje);
        !rechazo.isEmpty()) {
        MsgBox(rechazo, Icono::Critico, kTituloAdmin);
        return;
    }
    try {
        if (!admin::GuardarMensaje(ConexionCentral(), mensaje)) {
            MsgBox(QStringLiteral("NO HAY FILA DE CONFIGURACIÓN; EL MENSAJE NO SE ENVIÓ"), Icono::Critico, kTituloAdmin);
            return;
        }
        // Reloads the configuration after saving, because Image4_Click fills the box from it and
        // would otherwise show the previous message.
        AbrirConfiguracion();
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("EL MENSAJE NO SE ENVIÓ"));
        return;
    }
    // Reached only on success; after a failure the panel stays open with the text, ready for
    // another try.
    Frame_Mensaje->hide();
}

// Clears the box and the stored message, then reloads the configuration for the same reason as
// when sending. The panel stays open, so a new message can be written straight away.
void Form_Admin_Win::Image6_Click()
{
    if (!puedeEscribir())
        return;
    Text_Mensaje->clear();
    try {
        if (!admin::BorrarMensajes(ConexionCentral())) {
            MsgBox(QStringLiteral("NO HAY FILA DE CONFIGURACIÓN; EL MENSAJE NO SE BORRÓ"), Icono::Critico, kTituloAdmin);
            return;
        }
        AbrirConfiguracion();
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("EL MENSAJE NO SE BORRÓ"));
        return;
    }
    MsgBox(QStringLiteral("Mensaje Borrado"), Icono::Informacion, QStringLiteral("Los cambios se han realizado con exito"));
}

// Only hides the panel: nothing is saved or sent.
void Form_Admin_Win::Image5_Click() { Frame_Mensaje->hide(); }
