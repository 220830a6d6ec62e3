/*
 * Runs the administration window: it loads the day's tracks, tracks which race is selected and
 * shows that race's runners in parallel arrays indexed by row. Clicking a track stores its id and
 * proposes a race number; the race and the date are read back from their controls when needed.
 * Loading a race fills the rows and numeros_, whose value 0 marks a row without a horse and makes
 * the row handlers ignore it. The controls have to be built before anything else runs, because the
 * loading and painting code dereferences them directly.
 */
#include "admin/ventana/Form_Admin_Win.h"

#include "admin/ventana/ColoresAdmin.h"
#include "core/Centrado.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/ListaRellenable.h"
#include "core/Montos.h"
#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "core/widgets/EtiquetaClic.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace colores_admin;

namespace {
const QString kTituloAdmin = QStringLiteral("ADMINISTRACION DEL SISTEMA");
}

Form_Admin_Win::Form_Admin_Win(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("Form_Admin_Win"));
    // The control pointers start as null and the two calls below dereference them, so construction
    // has to come first.
    construir();
    instalarRellenos();
    Form_Load();
}

void Form_Admin_Win::instalarRellenos()
{
    // The returned closure holds the combo pointer by value, so it remains usable after this
    // function has ended. Combo_HipodromoP is given an empty callback in that position and so gets
    // no white repaint from here.
    const auto blanco = [](QComboBox* c) { return [c] { Colorear(*c, kBlanco); }; };
    RellenarAlEntrar(*Combo_HipodromoP, {[this] { Combo_HipodromoP_GotFocus(); }, {}, TextoAlEntrar::Conservar});
    RellenarAlEntrar(*Combo_grupo, {[this] { Combo_grupo_GotFocus(); }, blanco(Combo_grupo), TextoAlEntrar::Conservar});
    RellenarAlEntrar(*Combo_Grupo3,
                     {[this] { Combo_Grupo3_GotFocus(); }, blanco(Combo_Grupo3), TextoAlEntrar::Conservar});
    RellenarAlEntrar(*Combo2, {[this] { Combo2_GotFocus(); }, blanco(Combo2), TextoAlEntrar::Conservar});
}

Form_Admin_Win::~Form_Admin_Win() = default;

int Form_Admin_Win::Carrera() const
{
    const double n = LecturaNumeroInicial(Combo_Carreras->currentText());
    // The range test comes before the cast so that the value fits an int; a fraction is cut off,
    // so 12.7 gives 12. The "0" that Labelhip_Click writes fails the test and gives 0, meaning no
    // race.
    return n >= 1 && n < 1e9 ? static_cast<int>(n) : 0;
}

QDate Form_Admin_Win::Fecha() const { return DTPicker1->date(); }

// Builds a snapshot from the controls at the moment of the call. A handler that opens a dialog
// should keep the returned copy, since a second call could describe a different race.
CarreraAdmin Form_Admin_Win::carreraElegida() const { return CarreraAdmin{Fecha(), idHipodromo_, Carrera()}; }

bool Form_Admin_Win::hayCarrera() const
{
    // Both parts are needed: right after a track is clicked the id is already set while the race
    // can still be 0.
    if (idHipodromo_ != 0 && Carrera() != 0)
        return true;
    MsgBox(QStringLiteral("NO HAY UNA CARRERA ELEGIDA: ESCOJA EL HIPÓDROMO Y LA CARRERA"), Icono::Exclamacion,
           QStringLiteral("VALIDACIÓN DE DATOS"));
    return false;
}

// Shows the refusal itself, so a caller only has to return when this gives false.
bool Form_Admin_Win::puedeEscribir() const
{
    if (admin::NivelAdministraCarreras(SesionActual().NivelActual))
        return true;
    MsgBox(QStringLiteral("SU NIVEL DE USUARIO NO PERMITE ESTA OPERACIÓN"), Icono::Critico,
           QStringLiteral("Seguridad del Sistema"));
    return false;
}

void Form_Admin_Win::avisarFalla(const std::exception& error, const QString& queNoSeHizo) const
{
    // The pointer form of dynamic_cast gives null for an exception that is not an ErrorBD, and the
    // generic ending is then used. After a lost connection the text leaves out the statement that
    // nothing was saved.
    const auto* bd = dynamic_cast<const ErrorBD*>(&error);
    qWarning("Form_Admin_Win: %s", bd ? qUtf8Printable(bd->mensaje()) : error.what());
    MsgBox(queNoSeHizo + (bd && bd->conexionPerdida()
                              ? QStringLiteral(": SE PERDIÓ LA CONEXIÓN CON EL SERVIDOR. INTENTE NUEVAMENTE.")
                              : QStringLiteral(". NO SE GUARDÓ NINGÚN CAMBIO. INTENTE NUEVAMENTE.")),
           Icono::Critico, kTituloAdmin);
}

void Form_Admin_Win::Form_Load()
{
    CentrarFrameHorizontal(*Frame_Principal);
    try {
        // The configuration is opened first because the working date is read from its first row,
        // not from the computer's clock.
        AbrirConfiguracion();
        AbrirCentrosHipicos();
        AbrirHipodromos();
        const QDate hoy = RsConfiguracion().valor(0, u"fecha").toDate();
        {
            // Setting the date here must not fire the picker's change signals while the window is
            // still loading. The inner braces end the blocker, so later changes by the user are
            // signalled again.
            const QSignalBlocker sinCarga(DTPicker1);
            DTPicker1->setDate(hoy);
        }
        // A panel that does not implement this interface gives null and is skipped, so a simple
        // placeholder widget can stand in its place.
        if (auto* remate = dynamic_cast<OperacionesRemate*>(Frame_Remate))
            remate->PonerFecha(hoy);
        const QList<admin::HipodromoDelDia> hipodromos = admin::HipodromosDelDia(ConexionCentral(), hoy);
        // Stops at whichever runs out first, labels or tracks; with 14 labels, a fifteenth track
        // would not be shown. The id goes into the Tag property, where Labelhip_Click reads it
        // back.
        for (int i = 0; i < kHipodromos && i < hipodromos.size(); ++i) {
            Labelhip[i]->setText(hipodromos[i].nombre);
            Labelhip[i]->setProperty("Tag", QString::number(hipodromos[i].id));
            Labelhip[i]->setToolTip(QString::number(hipodromos[i].id));
            Colorear(*Labelhip[i], kGrisOscuro, kBlanco);
        }
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("NO SE PUDIERON LEER LOS HIPÓDROMOS DEL DÍA"));
    }
    // From here on the code is outside the try, so the selector is painted and the timer starts
    // even when the tracks could not be read.
    Colorear(*Label_bTN[0], kAmarillo);
    ColorBoton(*Label_bTN[1]);
    ColorBoton(*Label_bTN[2]);
    Timer1->start();
}

// Repaints the whole row of labels, which is how the previously selected track loses its yellow.
// Labels without text return to the button colour.
void Form_Admin_Win::pintarHipodromos(int elegido)
{
    for (int i = 0; i < kHipodromos; ++i) {
        if (Labelhip[i]->text().isEmpty())
            ColorBoton(*Labelhip[i]);
        else
            Colorear(*Labelhip[i], i == elegido ? kAmarillo : kGrisOscuro, i == elegido ? kNegro : kBlanco);
    }
}

void Form_Admin_Win::Labelhip_Click(int indice)
{
    // Una etiqueta sin hipódromo no elige nada.
    if (indice < 0 || indice >= kHipodromos || Labelhip[indice]->text().isEmpty())
        return;
    // The race is set to 0 before the track id changes. If the read below throws, Carrera() then
    // reports no race, and the new track is not left paired with the old track's race number.
    Combo_Carreras->setEditText(QStringLiteral("0"));
    idHipodromo_ = Labelhip[indice]->property("Tag").toString().toLongLong();
    pintarHipodromos(indice);
    try {
        const QDate hoy = RsConfiguracion().valor(0, u"fecha").toDate();
        const qint64 carrera = admin::CarreraInicial(ConexionCentral(), idHipodromo_, hoy);
        Combo_Carreras->setEditText(QString::number(carrera));
        if (auto* resultados = dynamic_cast<OperacionesResultados*>(Frame_Procesar))
            resultados->PonerCarrera(carrera);
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("NO SE PUDO LEER LA CARRERA DEL HIPÓDROMO"));
    }
}

void Form_Admin_Win::Label_Titulo_Click() { Frame_Hipodromo->hide(); }

void Form_Admin_Win::Label15_Click(int) { Frame_Hipodromo->show(); }

void Form_Admin_Win::LIMPIAR()
{
    // Resetting numeros_ is what disables a row for the handlers; the label still shows a
    // placeholder number, k + 1, although no horse is behind it.
    for (int k = 0; k < kFilas; ++k) {
        Text_IdCaballo[k]->clear();
        Label_caballos[k]->clear();
        Label_numero[k]->setText(QString::number(k + 1));
        Text_retirado[k]->clear();
        Text_maxventa[k]->clear();
        numeros_[k] = 0;
    }
}

void Form_Admin_Win::CargarCarreraPrincipal()
{
    // The rows are cleared before reading, so a failed load leaves them without horses instead of
    // showing the previous race. The failure is only logged, with no dialog.
    marcas_.EdicionRetiro = 0;
    LIMPIAR();
    try {
        const admin::CarreraCargada carga = admin::CargarCarrera(ConexionCentral(), carreraElegida());
        for (int n = 0; n < carga.corredores.size() && n < kFilas; ++n) {
            const admin::CorredorAdmin& c = carga.corredores[n];
            // A row index is not a horse number: if the runners come as 1, 2 and 4, row 2 holds
            // number 4. Code that acts on a horse must therefore go through numeros_.
            numeros_[n] = c.numero;
            Text_IdCaballo[n]->setText(QString::number(c.idCarrera));
            Label_numero[n]->setText(QString::number(c.numero));
            Label_caballos[n]->setText(c.caballo);
            Text_retirado[n]->setText(QString::number(c.retirado));
            Text_estado[n]->setText(QString::number(c.estado));
        }
        // Index j pairs each flag with its frame, so both arrays must keep the same game order. A
        // race without runners leaves the frame colours as they were.
        if (!carga.corredores.isEmpty())
            for (int j = 0; j < 7; ++j)
                pintarAbrir(j, carga.abierta[j]);
    } catch (const std::exception& e) {
        qWarning("Form_Admin_Win: no se pudo cargar la carrera: %s", e.what());
    }
}

void Form_Admin_Win::pintarAbrir(int juego, bool abierta) { Colorear(*Frame_Abrir[juego], abierta ? kVerdeVenta : kRojo); }

void Form_Admin_Win::pintarRetiro(int fila)
{
    // The withdrawn flag is read from the row's own text box, where the load puts it. While it is
    // 1 the row can be neither blocked nor given a maximum bet.
    const bool retirado = LecturaNumeroInicial(Text_retirado[fila]->text()) == 1;
    Text_ETI_RET[fila]->setVisible(retirado);
    Bton_Bloquear[fila]->setEnabled(!retirado);
    Text_maxventa[fila]->setEnabled(!retirado);
}

void Form_Admin_Win::pintarEstado(int fila)
{
    // Reads the state from the row's box; a value other than 0, 1 or 2 leaves the current colour
    // in place.
    const double estado = LecturaNumeroInicial(Text_estado[fila]->text());
    if (estado == 0)
        Colorear(*Label_numero[fila], kTeal, kBlanco);
    else if (estado == 1)
        Colorear(*Label_numero[fila], kRojo, kBlanco);
    else if (estado == 2)
        Colorear(*Label_numero[fila], kNaranja, kBlanco);
}

void Form_Admin_Win::llenarCentros(QComboBox& combo, bool grupos)
{
    combo.clear();
    Resultado& centros = RsCentrosHipicos();
    for (centros.primero(); !centros.eof(); centros.siguiente())
        combo.addItem(centros.texto(grupos ? u"grupo" : u"ch"));
    centros.primero();
    combo.addItem(QStringLiteral("TODOS"));
}

void Form_Admin_Win::Combo_HipodromoP_GotFocus()
{
    Combo_HipodromoP->clear();
    try {
        const QDate hoy = RsConfiguracion().valor(0, u"fecha").toDate();
        for (const admin::HipodromoDelDia& h : admin::HipodromosDelDia(ConexionCentral(), hoy, false))
            Combo_HipodromoP->addItem(h.nombre);
    } catch (const std::exception& e) {
        qWarning("Form_Admin_Win: %s", e.what());
    }
    // Added outside the try, so the list offers this entry even when the tracks could not be read.
    Combo_HipodromoP->addItem(QStringLiteral("TODOS"));
    Colorear(*Combo_HipodromoP, kAmarilloClaro);
}

void Form_Admin_Win::Combo_HipodromoP_Click() { CargarCarreraPrincipal(); }

void Form_Admin_Win::Combo_grupo_GotFocus()
{
    llenarCentros(*Combo_grupo, true);
    Colorear(*Combo_grupo, kAmarilloClaro);
}

void Form_Admin_Win::Combo_Grupo3_GotFocus()
{
    llenarCentros(*Combo_Grupo3, false);
    Colorear(*Combo_Grupo3, kAmarillo);
}

void Form_Admin_Win::Combo2_GotFocus()
{
    llenarCentros(*Combo2, false);
    Combo2->removeItem(Combo2->count() - 1);  // sin "TODOS": un cupo es de un centro
    Colorear(*Combo2, kAmarilloClaro);
}

bool Form_Admin_Win::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    // Focus events are only observed and still reach the box through the base class at the end;
    // swallowing them would upset the box's own focus handling.
    if (tipo == QEvent::FocusIn) {
        for (QLineEdit* caja : Text_maxventa)
            if (objeto == caja)
                Colorear(*caja, kAmarilloClaro);
    } else if (tipo == QEvent::FocusOut) {
        for (int k = 0; k < kFilas; ++k)
            if (objeto == Text_maxventa[k])
                Text_maxventa_LostFocus(k);
    } else if (tipo == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Returning true stops the event, so Enter moves on to the button instead of adding a line
        // break to the message.
        if (objeto == Text_Mensaje && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            Command15->setFocus();
            return true;
        }
        // The handler's result decides what happens to the key: true consumes it, false lets the
        // box process it as normal typing.
        for (int k = 0; k < kFilas; ++k)
            if (objeto == Text_maxventa[k])
                return Text_maxventa_KeyPress(k, tecla);
    }
    return QWidget::eventFilter(objeto, evento);
}

void Form_Admin_Win::ElegirBoleto(const BoletoElegido& boleto) { Text_boleto->setText(boleto.nuBoleto); }

void Form_Admin_Win::Bton_Procesar_Click()
{
    if (!PanelAdminRegistrado(QLatin1String(PanelesAdmin::Resultados))) {
        MsgBox(QStringLiteral("EL PROCESO DE RESULTADOS NO ESTÁ DISPONIBLE EN ESTA INSTALACIÓN"), Icono::Informacion,
               QStringLiteral("Administración de Carreras"));
        return;
    }
    // El panel se abre a sí mismo (foco, elección de centro); un panel simple sólo se muestra.
    if (auto* resultados = dynamic_cast<OperacionesResultados*>(Frame_Procesar)) {
        resultados->Abrir();
    } else {
        Frame_Procesar->show();
        Frame_Procesar->raise();
    }
}

void Form_Admin_Win::Command8_Click()
{
    QWidget* cerrador = ObtenerVentana(QStringLiteral("Form_CerradorExpres"));
    if (!cerrador) {
        MsgBox(QStringLiteral("EL CERRADOR EXPRES NO ESTÁ DISPONIBLE EN ESTA INSTALACIÓN"), Icono::Informacion,
               QStringLiteral("Administración de Carreras"));
        return;
    }
    cerrador->show();
    cerrador->raise();
}

void Form_Admin_Win::Bton_Salir_Click() { close(); }

void Form_Admin_Win::closeEvent(QCloseEvent* evento)
{
    // The timer stops before control goes back to the main window, whose own timer, bar and title
    // are restored if that window exists.
    Timer1->stop();
    if (ServiciosPrincipal* principal = VentanaPrincipal()) {
        principal->ActivarTimer(true);
        principal->MostrarBarra(true);
        principal->RestaurarTitulo();
    }
    evento->accept();
}

// Una ventana a la vez; se destruye al cerrarse.
static const RegistroVentana registro(QStringLiteral("Form_Admin_Win"), []() -> QWidget* {
    // The QPointer turns null by itself when the window is destroyed, which WA_DeleteOnClose
    // brings about on closing. A request while the window is open gets the same instance, and one
    // after closing builds a new one.
    static QPointer<Form_Admin_Win> abierta;
    if (abierta.isNull()) {
        abierta = new Form_Admin_Win;
        abierta->setAttribute(Qt::WA_DeleteOnClose);
    }
    return abierta.data();
});
