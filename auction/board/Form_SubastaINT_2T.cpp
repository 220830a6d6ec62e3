// El tablero de remate: la carga de carreras, su estado abierto o cerrado, la calculadora y
// la salida.


#include "auction/board/Form_SubastaINT_2T.h"

#include "auction/ContextoTableroRemate.h"
#include "auction/board/AvisosTablero.h"
#include "auction/board/ColoresTablero.h"
#include "auction/board/ReglasTablero.h"
#include "core/Centrado.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FechaNegocio.h"
#include "core/Instalacion.h"
#include "core/ListaRellenable.h"
#include "core/Montos.h"
#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "core/widgets/EtiquetaClic.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cmath>

using namespace ColoresTablero;

namespace {

// Un solo tablero abierto: abrirlo de nuevo lo trae al frente con su carrera; cerrado, el
// siguiente empieza vacío.
const RegistroVentana registro(QStringLiteral("Form_SubastaINT_2T"), []() -> QWidget* {
    // The QPointer goes back to null when the window is destroyed, which WA_DeleteOnClose makes
    // happen on closing; the next call then builds a fresh board instead of returning a dangling
    // pointer.
    static QPointer<Form_SubastaINT_2T> abierto;
    if (abierto.isNull()) {
        abierto = new Form_SubastaINT_2T;
        abierto->setAttribute(Qt::WA_DeleteOnClose);
    }
    return abierto.data();
});

// Número del texto de la lista de carreras: su número inicial, redondeado; 0 si no hay.
int numeroDeCarrera(const QString& texto)
{
    const double valor = LecturaNumeroInicialComa(texto);
    // NaN would pass both range comparisons, hence the isfinite test. A value of 0.4 gets through
    // but rounds to 0, which the caller reads as no race, just like a rejected one.
    if (!std::isfinite(valor) || valor <= 0 || valor > 32767)
        return 0;
    return static_cast<int>(std::lround(valor));
}
}  // namespace

Form_SubastaINT_2T::Form_SubastaINT_2T(QWidget* padre) : QMainWindow(padre)
{
    setObjectName(QStringLiteral("Form_SubastaINT_2T"));
    setWindowTitle(QStringLiteral("Remate Internacional"));
    construir();
    Form_Load();
}

Form_SubastaINT_2T::~Form_SubastaINT_2T() = default;

EstadoTablero Form_SubastaINT_2T::estado() const
{
    return {NumeroCarrera, IdHipodromo,   FechaCarrera, CarreraCerrada != 0,
            ModoTanda2,    MontoFinal,    static_cast<int>(renglones.size())};
}

CarreraRemate Form_SubastaINT_2T::carreraActual() const
{
    // Built from the members at each call, so FechaCarrera, NumeroCarrera and IdHipodromo have to
    // be set before anything queries with it; the centre comes from the session.
    return {FechaCarrera, NumeroCarrera, SesionActual().IdCentro, IdHipodromo};
}

// --- carga -----------------------------------------------------------------------------

void Form_SubastaINT_2T::Form_Load()
{
    try {
        AbrirHipodromos();
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDIERON LEER LOS HIPODROMOS"), e);
    }
    TablaPequena = 0;
    CentrarFrameHorizontal(*Frame_Principal);
    Label_Barner[1]->setText(Label_Barner[1]->text() + QStringLiteral(" C.H. ") + SesionActual().NombreCentro +
                             QStringLiteral(" "));
    LimpiarTG();
}

void Form_SubastaINT_2T::ac_menu_Click() { Image1_Click(); }

void Form_SubastaINT_2T::Image1_Click()
{
    Frame_OpenRace->setVisible(true);
    // Gives 425 by 201 pixels. The resize goes before the centring so that the frame is centred
    // with its final size.
    Frame_OpenRace->resize(6375 / 15, 3015 / 15);
    CentrarFrameEnFrame(*Frame_OpenRace, *Frame_Principal);
    Frame_OpenRace->raise();
    Combo_Hipodromo->setFocus();
}

void Form_SubastaINT_2T::Image4_Click() { Frame_OpenRace->hide(); }

void Form_SubastaINT_2T::Combo_Hipodromo_GotFocus()
{
    try {
        // Read before clear(), so a failure to get the date leaves the previous list in place.
        // Emptying before filling keeps repeated focus from piling up duplicates.
        const QDate fecha = FechaNegocio(RsConfiguracion());
        Combo_Hipodromo->clear();
        for (const HipodromoTablero& h : HipodromosConCarreras(ConexionCentral(), fecha))
            Combo_Hipodromo->addItem(h.nombre, h.idHipodromo);
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDIERON LEER LOS HIPODROMOS"), e);
    }
    PonerFondo(*Combo_Hipodromo, AmarilloCasa);
}

void Form_SubastaINT_2T::Combo_Hipodromo_LostFocus() { PonerFondo(*Combo_Hipodromo, AzulLista); }

void Form_SubastaINT_2T::Combo_Hipodromo_Click()
{
    try {
        FechaCarrera = FechaNegocio(RsConfiguracion());
        const std::optional<qint64> id = BuscarHipodromo(ConexionCentral(), Combo_Hipodromo->currentText());
        // Cleared before id is tested, so a name that is not found leaves an empty race list and
        // not the one of the previous hipodromo.
        Combo_C_hip->clear();
        if (!id)
            return;
        for (const int carrera : CarrerasConRemate(ConexionCentral(), FechaCarrera, *id, true))
            Combo_C_hip->addItem(QString::number(carrera));
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDIERON LEER LAS CARRERAS"), e);
    }
}

void Form_SubastaINT_2T::Bton_AbriC_Click()
{
    CarreraElegida = 1;
    NumeroCarrera = numeroDeCarrera(Combo_C_hip->currentText());
    if (NumeroCarrera == 0) {
        AvisarTablero(QStringLiteral("DEBE SELECCIONAR UNA CARRERA"));
        return;
    }
    // Zeroed before the lookup: if it fails or finds nothing, the 0 makes Timer2_Timer skip its
    // query and the arrow buttons ask for a hipodromo, instead of going on with the previous one.
    IdHipodromo = 0;
    std::optional<qint64> id;
    try {
        id = BuscarHipodromo(ConexionCentral(), Combo_Hipodromo->currentText());
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO BUSCAR EL HIPODROMO"), e);
        return;
    }
    if (!id) {
        AvisarTablero(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
        return;
    }
    IdHipodromo = *id;
    Label_Hipodromo->setText(Combo_Hipodromo->currentText());
    cargarSecuencia();
}

void Form_SubastaINT_2T::Btn_Left_Click()
{
    CarreraElegida = 1;
    if (NumeroCarrera == 1) {
        AvisarTablero(QStringLiteral("NO SE PUEDE IR MAS ATRAS"));
        return;
    }
    --NumeroCarrera;
    if (IdHipodromo != 0)
        cargarSecuencia();
    else
        AvisarTablero(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
}

void Form_SubastaINT_2T::Btn_Right_Click()
{
    CarreraElegida = 1;
    if (NumeroCarrera == 0) {
        AvisarTablero(QStringLiteral("NO SE PUEDE IR MAS ATRAS"));
        return;
    }
    // There is no upper limit: a number past the last race has no rows in carreras, so
    // LeerEstadoRemate gives SinCorredores and the board shows CERRADO.
    ++NumeroCarrera;
    if (IdHipodromo != 0)
        cargarSecuencia();
    else
        AvisarTablero(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
}

void Form_SubastaINT_2T::cargarSecuencia()
{
    // The order matters: LimpiarTG paints Label_estado grey, so it goes before CargarCarrera,
    // which may turn it red; Cuadrar finds horses by the nuCaballo that CargarCarrera puts in each
    // row. CargarCarrera reports its own failure without rethrowing, so Cuadrar runs even then.
    LIMPIAR();
    LimpiarTG();
    CargarCarrera();
    Cuadrar();
    Frame_OpenRace->hide();
}

void Form_SubastaINT_2T::LIMPIAR()
{
    cargando_ = true;
    for (Renglon& r : renglones) {
        r.Text_IdCaballo->clear();
        r.Label_caballos->clear();
        r.Text_Tabla1->clear();
        r.Text_Tabla2->clear();
        r.Text_Mesa1->clear();
        r.Text_Mesa2->clear();
        r.Text_retirado->clear();
        r.Text_ETI_RET->hide();
        r.nuCaballo = 0;
        r.leida = {};
    }
    Text_Pote->clear();
    cargando_ = false;
}

// Backgrounds go first because PonerLetraLegible works from the colour already set. On Verde (35,
// 109, 87) the luminance is about 0.12: white contrasts 6.2 to 1 and black 3.4, so white is
// chosen; on VerdeClaro it is 0.715, with white 1.4 and black 15.3, so black.
void Form_SubastaINT_2T::LimpiarTG()
{
    PonerFondo(*this, Gris);
    PonerFondo(*Frame_Principal, Gris);
    PonerFondo(*Label1, Verde);
    PonerFondo(*Label_estado, Gris);
    PonerFondo(*Label2, Verde);
    PonerFondo(*Label3, VerdeClaro);
    PonerFondo(*Label5, VerdeClaro);
    PonerFondo(*Label4, Azul);
    PonerFondo(*Label6, Azul);
    PonerFondo(*Label_Barner[0], Azul);
    PonerFondo(*Label_Barner[1], Verde);
    PonerFondo(*Label_carrera, Verde);
    // Sobre cada fondo de color, la letra que se lee: blanca sobre el verde oscuro y el azul.
    for (QWidget* l : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(Label_Barner[0]), static_cast<QWidget*>(Label_Barner[1]),
                       static_cast<QWidget*>(Label_carrera)})
        PonerLetraLegible(*l);
}

void Form_SubastaINT_2T::CargarCarrera()
{
    try {
        AbrirConfiguracion();
        // Has to precede the first carreraActual(), which takes this date into the key of the
        // queries below.
        FechaCarrera = FechaNegocio(RsConfiguracion());
        Label_carrera->setText(QStringLiteral("Carrera:  ") + QString::number(NumeroCarrera));
        const EstadoRemate estado = LeerEstadoRemate(ConexionCentral(), carreraActual());
        aplicarEstado(estado);
        LIMPIAR();
        // Read before AbrirFilasRemate, which writes the percentage into the unprocessed rows. If
        // the centre has no row, the percentage and ModoTanda2 keep their earlier values.
        if (const auto parametros = LeerParametrosRemate(ConexionCentral(), SesionActual().IdCentro)) {
            ParametrosActuales().PorcentajeRemate = parametros->porcentaje;
            ModoTanda2 = parametros->modoTanda2;
        }
        AbrirFilasRemate(ConexionCentral(), carreraActual(), ParametrosActuales().PorcentajeRemate);
        MostrarCarrera(NumeroCarrera);
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO CARGAR LA CARRERA"), e);
    }
}

void Form_SubastaINT_2T::MostrarCarrera(int carrera)
{
    CarreraRemate clave = carreraActual();
    clave.carrera = carrera;
    const QList<FilaTablero> filas = LeerFilasTablero(ConexionCentral(), clave);
    // ponerRenglon indexes renglones by k without checking, so there must be at least as many
    // board rows as stored ones; a race with 18 horses needs 18.
    asegurarRenglones(static_cast<int>(filas.size()));
    leyendoCarrera_ = true;
    for (int k = 0; k < filas.size(); ++k)
        ponerRenglon(k, filas[k]);
    leyendoCarrera_ = false;
    cargando_ = true;
    // GuardarPote writes the pote across the race's rows, so one is enough and the last is taken;
    // with no rows back() must not be called, so the cell is emptied.
    Text_Pote->setText(filas.isEmpty() ? QString() : TextoMontoTablero(filas.back().pote));
    cargando_ = false;
    recalcularTanda(1);
    recalcularTanda(2);
}

// Un renglón desde su fila guardada. Un caballo retirado muestra su fila vacía y la guarda
// así (la regla de la marca de retirado).
void Form_SubastaINT_2T::ponerRenglon(int k, const FilaTablero& fila)
{
    Renglon& r = renglones[static_cast<size_t>(k)];
    cargando_ = true;
    r.leida = fila;
    r.nuCaballo = fila.nuCaballo;
    r.Text_Invalidado->setText(QString::number(fila.invalidado));
    r.Text_IdCaballo->setText(QString::number(fila.idCarrera));
    r.Label_caballos->setText(fila.caballo);
    cargando_ = false;
    if (fila.retirado == 1) {
        r.Text_ETI_RET->setText(QStringLiteral("RETIRADO"));
        PonerFondo(*r.Text_ETI_RET, Morado);
    }
    // Set with cargando_ down, unlike the texts before and after, so the change of the retired
    // mark is not taken as mere loading; the row's id, number and label must be in place by then.
    r.Text_retirado->setText(QString::number(fila.retirado));
    // Nothing of a retired horse's stored amounts or buyers is written into the cells.
    if (fila.retirado == 1)
        return;
    cargando_ = true;
    r.Text_Tabla1->setText(fila.tabla1 > 0 ? TextoMontoTablero(fila.tabla1) : QString());
    r.Text_Mesa1->setText(fila.mesa1);
    r.Text_Tabla2->setText(fila.tabla2 > 0 ? TextoMontoTablero(fila.tabla2) : QString());
    r.Text_Mesa2->setText(fila.mesa2);
    cargando_ = false;
}

// Brings the marks on the board into line with carreras, which may have changed since the rows
// were copied into carreras_remate, then applies the state and starts the polling.
void Form_SubastaINT_2T::Cuadrar()
{
    try {
        AbrirConfiguracionLectura();
        FechaCarrera = FechaNegocio(RsConfiguracion2());
        Label_carrera->setText(QStringLiteral("Carrera:  ") + QString::number(NumeroCarrera));
        const EstadoRemate estado = LeerEstadoRemate(ConexionCentral(), carreraActual());
        // Cada corredor marca el renglón de su número de caballo.
        for (const CorredorRemate& corredor : LeerCorredoresRemate(ConexionCentral(), carreraActual())) {
            const int nu = corredor.nuCaballo;
            const int retirado = corredor.retirado;
            for (size_t i = 0; i < renglones.size(); ++i) {
                Renglon& r = renglones[i];
                // An empty Text_IdCaballo means an unused row, skipped even if the numbers match.
                // The loop has no break, so every row with that number is marked.
                if (r.nuCaballo != nu || r.Text_IdCaballo->text().isEmpty())
                    continue;
                if (retirado == 1) {
                    // Being retired overrides being invalidated: the invalid mark is taken off
                    // before the retired one is put on.
                    r.Text_Invalidado->setText(QStringLiteral("0"));
                    r.Text_retirado->setText(QStringLiteral("1"));
                    r.Text_ETI_RET->setText(QStringLiteral("RETIRADO"));
                    PonerFondo(*r.Text_ETI_RET, Morado);
                    r.Text_ETI_RET->show();
                } else {
                    r.Text_retirado->setText(QString::number(retirado));
                    // Only a row without the invalid mark loses its label; an invalidated horse
                    // that is not retired in the program keeps it as it was.
                    if (r.marcas.invalidado == 0) {
                        r.Text_ETI_RET->hide();
                        r.Text_retirado->setText(QStringLiteral("0"));
                    }
                }
            }
        }
        aplicarEstado(estado);
        Timer2->start();
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO LEER EL ESTADO DE LA CARRERA"), e);
    }
}

// Abierta: celdas libres; cerrada (o sin corredores): celdas bloqueadas y "CERRADO" en rojo.
void Form_SubastaINT_2T::aplicarEstado(EstadoRemate estado)
{
    // SinCorredores is treated like Cerrada, so the cells open up only for a race that has
    // runners, all with venta_rm = 1.
    const bool abierta = estado == EstadoRemate::Abierta;
    Label_estado->setText(abierta ? QString() : QStringLiteral("CERRADO"));
    PonerFondo(*Label_estado, abierta ? Gris : Rojo);
    for (Renglon& r : renglones) {
        for (QLineEdit* c : {r.Text_Tabla1, r.Text_Tabla2, r.Text_Mesa1, r.Text_Mesa2})
            c->setReadOnly(!abierta);
        // A disabled widget gets no mouse events, so the row number stops reacting to clicks while
        // the race is closed.
        r.Label_numero->setEnabled(abierta);
    }
    Text_Pote->setReadOnly(!abierta);
    CarreraCerrada = abierta ? 0 : 1;
    if (abierta)
        Frame_Mensaje->hide();
}

// Cada 5 segundos mientras hay una carrera a la vista: si se cerró (o se volvió a abrir),
// el tablero lo muestra y bloquea o libera sus celdas.
void Form_SubastaINT_2T::Timer2_Timer()
{
    if (NumeroCarrera == 0 || IdHipodromo == 0)
        return;
    try {
        const bool cerrada = LeerEstadoRemate(ConexionCentral(), carreraActual()) != EstadoRemate::Abierta;
        // Acts just on a change: with CarreraCerrada 0 and a closed race read, true differs from
        // false and the cells lock; on equal states nothing is repainted.
        if (cerrada != (CarreraCerrada == 1))
            aplicarEstado(cerrada ? EstadoRemate::Cerrada : EstadoRemate::Abierta);
    } catch (const std::exception&) {
        // El siguiente tic lo intenta de nuevo; la carrera sigue como se mostró.
    }
}

bool Form_SubastaINT_2T::iniciarCalculadora()
{
    // Splits the setting into program and arguments, respecting quotes: a line such as calc -x
    // gives calc and one argument. A blank setting gives an empty list, and takeFirst() needs at
    // least one element.
    QStringList partes = QProcess::splitCommand(InstalacionActual().ProgramaCalculadora);
    if (partes.isEmpty())
        return false;
    const QString programa = partes.takeFirst();
    return QProcess::startDetached(programa, partes);
}

void Form_SubastaINT_2T::cal_menu_Click()
{
    if (!iniciarCalculadora())
        AvisarTablero(QStringLiteral("NO SE PUDO INICIAR LA CALCULADORA \"%1\"; REVISE EL PROGRAMA DE LA CALCULADORA "
                                     "EN LA CONFIGURACION DE LA INSTALACION")
                          .arg(InstalacionActual().ProgramaCalculadora));
}

void Form_SubastaINT_2T::Image2_Click() { cal_menu_Click(); }

void Form_SubastaINT_2T::salirsubasta_menu_Click() { close(); }

void Form_SubastaINT_2T::closeEvent(QCloseEvent* evento)
{
    TablaPequena = 0;
    // Stopped here so no further tic queries the race while the closed window awaits deletion.
    Timer2->stop();
    QMainWindow::closeEvent(evento);
}
