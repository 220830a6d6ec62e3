/*
 * Runs the racecourse window: a grid with name search, an entry area for one racecourse, and a
 * panel laid over it for the payment limits of a class. Loading a list fills both the grid and the
 * navigation, Mostrar copies the current navigation row into the fields, and idHipodromo_ records
 * which row is on screen. Modificar and Eliminar act on that key and refuse to run while it is 0.
 * A successful save, change or deletion of a racecourse clears the fields, resets the key and
 * reloads the list.
 */
#include "masterdata/hipodromos/Form_Hipodromos.h"

#include "core/AnchosColumnas.h"
#include "core/Centrado.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FiltrosTeclado.h"
#include "core/Montos.h"
#include "core/NumerosTecleados.h"
#include "core/RegistroVentanas.h"
#include "core/ValoresGuardables.h"
#include "masterdata/hipodromos/DatosHipodromos.h"
#include "masterdata/marco/ColoresCampos.h"
#include "masterdata/marco/EnlaceCampos.h"
#include "masterdata/marco/ListasMaestras.h"
#include "masterdata/marco/MensajesMaestros.h"
#include "masterdata/marco/VentanasMaestras.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

const QString kTituloSistema = MensajesMaestros::TituloSistema;
const QString kTodos = QStringLiteral("TODOS");
// Sizes in this window are divided by 15 to get pixels; the division is on integers, so 9400
// becomes 626 and 8700 becomes 580.
constexpr int kTwipsPorPixel = 15;

void avisarFallaAlta()
{
    MsgBox(QStringLiteral("El número del código no es valido o ya existe "), Icono::Critico,
           QStringLiteral("Información"));
}

void avisarNombreOcupado()
{
    MsgBox(QStringLiteral(" El nombre ya exíste en otro registro"), Icono::Critico, QStringLiteral("Información"));
}

void avisarClaseInvalida(const QString& clase)
{
    MsgBox(QStringLiteral("La clase \"%1\" no existe. Elija una clase de la lista.").arg(clase), Icono::Critico,
           kTituloSistema);
}

void avisarNingunoEnPantalla()
{
    MsgBox(QStringLiteral("Muestre primero el hipódromo (con los botones de navegación, la búsqueda o la lista)."),
           Icono::Exclamacion, kTituloSistema);
}

const QList<ColumnaRejilla> kColumnas = {
    {QStringLiteral("id_hipodromo"), QStringLiteral(" ID "), 1000, Qt::AlignCenter},
    {QStringLiteral("hipodromo"), QStringLiteral(" HIPODROMO "), 4000, std::nullopt},
    {QStringLiteral("estatus"), QStringLiteral(" ESTATUS "), 1000, Qt::AlignCenter},
    {QStringLiteral("clase"), QStringLiteral(" CLASE "), 1000, Qt::AlignCenter},
};

}  // namespace

Form_Hipodromos::Form_Hipodromos(QWidget* padre) : MarcoMaestro(QStringLiteral("DataGrid1"), padre)
{
    construir();
    construirReglas();
    Form_Load();
}

void Form_Hipodromos::construir()
{
    setObjectName(QStringLiteral("Form_Hipodromos"));
    setWindowTitle(QStringLiteral("Hipódromos"));
    setMinimumSize(9400 / kTwipsPorPixel, 8700 / kTwipsPorPixel);

    auto* forma = new QFormLayout(Frame_Principal());
    textDatos0_ = new QLineEdit;
    textDatos0_->setObjectName(QStringLiteral("Text_Datos(0)"));
    // The box stops typing at the column width; nombreGuardable checks against the same width
    // again at save time, together with whatever else RechazoTexto rejects.
    textDatos0_->setMaxLength(AnchoDeColumna("hipodromos", "hipodromo"));
    combo1_ = NuevaListaEditable(QStringLiteral("Combo1"), {QStringLiteral("Activo"), QStringLiteral("Baja")});
    comboClase_ = NuevaListaEditable(QStringLiteral("Combo_Clase"), {});
    forma->addRow(QStringLiteral("Hipódromo"), textDatos0_);
    forma->addRow(QStringLiteral("Estatus"), combo1_);
    forma->addRow(QStringLiteral("Clase"), comboClase_);
    command1_ = new QPushButton(QStringLiteral("REGLAS"));
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setAutoDefault(false);
    forma->addRow(QString(), command1_);
    ColorearAlFoco(*textDatos0_, ColoresCampos::Foco, ColoresCampos::Reposo);
    // Entering the class list reloads it from the database; AlEntrarYSalir ignores popup focus, so
    // opening or closing the drop-down does not trigger a reload.
    AlEntrarYSalir(*comboClase_, [this] { Combo_Clase_GotFocus(); });

    agregarControlEntrada(textDatos0_);
    agregarControlEntrada(combo1_);
    agregarControlEntrada(comboClase_);
    // Al abrir, la caja de texto está deshabilitada y las listas habilitadas.
    combo1_->setEnabled(true);
    comboClase_->setEnabled(true);
    OrdenDeTabulacion({textDatos0_, combo1_, comboClase_, command1_});

    textHipodromo_ = new QLineEdit;
    textHipodromo_->setObjectName(QStringLiteral("Text_Hipodromo"));
    filaRejilla()->addWidget(new QLabel(QStringLiteral("Buscar por nombre")));
    filaRejilla()->addWidget(textHipodromo_, 1);

    connect(textHipodromo_, &QLineEdit::textChanged, this, &Form_Hipodromos::Text_Hipodromo_Change);
    connect(command1_, &QPushButton::clicked, this, &Form_Hipodromos::Command1_Click);
    alElegirFila([this] { DataGrid1_Click(); });
}

// Builds the limits panel hidden and outside any layout, as a direct child of the window;
// Command1_Click gives it its position and raises it over the fields. The filled background keeps
// what lies below from showing through.
void Form_Hipodromos::construirReglas()
{
    frameReglas_ = new QFrame(this);
    frameReglas_->setObjectName(QStringLiteral("FrameReglas"));
    frameReglas_->setFrameShape(QFrame::Box);
    frameReglas_->setAutoFillBackground(true);
    auto* rejillaReglas = new QGridLayout(frameReglas_);
    n13_ = new QLabel;
    n13_->setObjectName(QStringLiteral("N(13)"));
    QFont grande = n13_->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    n13_->setFont(grande);
    rejillaReglas->addWidget(new QLabel(QStringLiteral("Clase")), 0, 0);
    rejillaReglas->addWidget(n13_, 0, 1);
    QList<QWidget*> cadena;
    for (std::size_t i = 0; i < kLimitesClase; ++i) {
        auto* caja = new QLineEdit;
        caja->setObjectName(QStringLiteral("Text_datos2(%1)").arg(i));
        caja->setAlignment(Qt::AlignCenter);
        // ColorearAlFoco paints only on focus changes, so the resting colour has to be set once
        // here.
        FijarFondo(*caja, ColoresCampos::ReposoLimites);
        ColorearAlFoco(*caja, ColoresCampos::Foco, ColoresCampos::ReposoLimites);
        FiltroTeclas::instalar(*caja, SoloNumerosPuntoComa);
        // Row 0 holds the class name, so box 0 sits in row 1 and box 10 in row 11; the buttons
        // then take row 12 and the stretch row 13.
        const int fila = static_cast<int>(i) + 1;
        rejillaReglas->addWidget(new QLabel(QString(kLimites[i].rotulo)), fila, 0);
        rejillaReglas->addWidget(caja, fila, 1);
        textDatos2_[i] = caja;
        cadena << caja;
    }
    EnlaceCampos::instalar(cadena);
    btnGuardarGeneral_ = new QPushButton(QStringLiteral("GUARDAR CAMBIOS"));
    btnGuardarGeneral_->setObjectName(QStringLiteral("Btn_GuardarGeneral"));
    btnSalir_ = new QPushButton(QStringLiteral("SALIR"));
    btnSalir_->setObjectName(QStringLiteral("Btn_Salir"));
    btnGuardarGeneral_->setAutoDefault(false);
    btnSalir_->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnGuardarGeneral_);
    botones->addWidget(btnSalir_);
    rejillaReglas->addLayout(botones, static_cast<int>(kLimitesClase) + 1, 0, 1, 2);
    rejillaReglas->setRowStretch(static_cast<int>(kLimitesClase) + 2, 1);
    connect(btnGuardarGeneral_, &QPushButton::clicked, this, &Form_Hipodromos::Btn_GuardarGeneral_Click);
    connect(btnSalir_, &QPushButton::clicked, this, &Form_Hipodromos::Btn_Salir_Click);
    frameReglas_->hide();
}

void Form_Hipodromos::Form_Load()
{
    CentrarFormulario(*this);
    Llenar_datagrip();
}

// Sets the key to 0 so that Modificar and Eliminar have no target while a new racecourse is being
// typed; Guardar does not read the key.
void Form_Hipodromos::Nuevo()
{
    fijarBotones({{2, true}, {3, false}, {4, false}, {5, false}, {6, true}});
    Desbloqueo();
    LIMPIAR();
    idHipodromo_ = 0;
    textDatos0_->setFocus();
}

void Form_Hipodromos::Botones_Libres() { fijarBotones({{2, false}, {3, true}, {4, true}, {5, true}}); }

bool Form_Hipodromos::Mostrar()
{
    try {
        const NavegacionRegistros& n = navegacion();
        // The four fields are read before LIMPIAR, so an ErrorBD while reading leaves the screen
        // and the current key as they were.
        const qint64 clave = n.campo(u"id_hipodromo").toLongLong();
        const QString nombre = n.texto(u"hipodromo");
        const qint64 estatus = n.campo(u"estatus").toLongLong();
        const QString clase = n.texto(u"clase");
        LIMPIAR();
        Botones_Libres();
        idHipodromo_ = clave;
        // A status other than 1 is shown as Baja, and Modificar then writes 0 for it unless Activo
        // is chosen.
        FijarTextoLista(*combo1_, estatus == 1 ? QStringLiteral("Activo") : QStringLiteral("Baja"));
        textDatos0_->setText(nombre);
        FijarTextoLista(*comboClase_, clase);
        return true;
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
        return false;
    }
}

void Form_Hipodromos::Buscar()
{
    buscarEnNavegacion(QStringLiteral("Ingrese el nombre del hipódromo  a buscar "), QStringLiteral("hipodromo"),
                       QStringLiteral("La nacionalidad no existe"));
}

bool Form_Hipodromos::nombreGuardable(const QString& nombre)
{
    const QString rechazo = RechazoTexto(u"Hipódromo", nombre, AnchoDeColumna("hipodromos", "hipodromo"));
    if (rechazo.isEmpty())
        return true;
    MensajesMaestros::NoGuardable(rechazo);
    EnfocarYSeleccionar(*textDatos0_);
    return false;
}

// Adds a racecourse from the fields. The new row is stored as active whatever the status list
// shows, because CrearHipodromo writes estatus 1 itself.
void Form_Hipodromos::Guardar()
{
    const QString nombre = textDatos0_->text().trimmed();
    const QString clase = comboClase_->currentText();
    if (!nombreGuardable(nombre))
        return;
    try {
        Conexion& con = ConexionCentral();
        // The class id is looked up first but judged last, so a taken or empty name is reported
        // before a missing class.
        const std::optional<qint64> idClase = IdClasePorNombre(con, clase);
        if (NombreHipodromoOcupado(con, nombre)) {
            avisarNombreOcupado();
            return;
        }
        if (nombre.isEmpty()) {
            QList<QWidget*> vacios{textDatos0_};
            if (combo1_->currentText().isEmpty())
                vacios << combo1_;
            MensajesMaestros::Requeridos(vacios);
            return;
        }
        if (!idClase) {
            avisarFallaAlta();
            return;
        }
        const ResolucionHipodromo r = CrearHipodromo(con, nombre, *idClase);
        // The name was free a moment ago, yet another session may have taken it since; the INSERT
        // checks again and this branch reports it.
        if (r.desenlace == DesenlaceHipodromo::Duplicado) {
            avisarNombreOcupado();
            return;
        }
        MensajesMaestros::Almacenado();
        Llenar_datagrip();
        LIMPIAR();
        Bloquear_Text();
        idHipodromo_ = 0;
        fijarBotones({{2, false}, {3, false}, {4, true}, {5, false}, {6, false}});
    } catch (const ErrorBD& e) {
        // Only a lost connection gets the database message; other database errors share the
        // warning used for a missing class.
        if (e.conexionPerdida())
            MensajesMaestros::ErrorBase(e);
        else
            avisarFallaAlta();
    }
}

// Writes the fields over the racecourse in idHipodromo_. Whether the name is taken is decided by
// ModificarHipodromo inside its transaction, which leaves out the row itself, so changing "norte"
// to "Norte" is not a duplicate.
void Form_Hipodromos::Modificar()
{
    if (idHipodromo_ == 0) {
        avisarNingunoEnPantalla();
        return;
    }
    const QString nombre = textDatos0_->text().trimmed();
    const QString clase = comboClase_->currentText();
    // The text is compared exactly: anything but Activo, an empty text included, is stored as 0.
    const int estatus = combo1_->currentText() == QStringLiteral("Activo") ? 1 : 0;
    if (nombre.isEmpty()) {
        MensajesMaestros::Requeridos({textDatos0_});
        return;
    }
    if (!nombreGuardable(nombre))
        return;
    try {
        Conexion& con = ConexionCentral();
        const std::optional<qint64> idClase = IdClasePorNombre(con, clase);
        if (!idClase) {
            avisarClaseInvalida(clase);
            return;
        }
        const ResolucionHipodromo r = ModificarHipodromo(con, idHipodromo_, nombre, estatus, *idClase);
        switch (r.desenlace) {
        case DesenlaceHipodromo::Hecho:
            MensajesMaestros::Modificado();
            LIMPIAR();
            Bloquear_Text();
            idHipodromo_ = 0;
            Llenar_datagrip();
            fijarBotones({{3, false}, {5, false}});
            return;
        case DesenlaceHipodromo::Duplicado:
            avisarNombreOcupado();
            return;
        default:
            MensajesMaestros::NoCambiado(r.desenlace);
            return;
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

// Deletes the racecourse on screen after a confirmation. Refusals leave the fields and the key
// untouched, so the user still sees the record concerned.
void Form_Hipodromos::Eliminar()
{
    if (idHipodromo_ == 0) {
        avisarNingunoEnPantalla();
        return;
    }
    if (!MensajesMaestros::ConfirmarBorrado())
        return;
    try {
        const ResolucionHipodromo r = EliminarHipodromo(ConexionCentral(), idHipodromo_);
        switch (r.desenlace) {
        case DesenlaceHipodromo::Hecho:
            MensajesMaestros::Eliminado();
            Bloquear_Text();
            LIMPIAR();
            idHipodromo_ = 0;
            Llenar_datagrip();
            fijarBotones({{3, false}, {4, false}, {5, false}});
            return;
        case DesenlaceHipodromo::TieneBoletos:
            MsgBox(QStringLiteral("No se puede eliminar este hipódromo: tiene boletos vendidos en la fecha de trabajo."),
                   Icono::Critico, kTituloSistema);
            return;
        default:
            MensajesMaestros::RegistroInexistente();
            return;
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

void Form_Hipodromos::Cancelar()
{
    fijarBotones({{2, false}, {3, false}, {4, true}, {5, false}, {6, false}});
    LIMPIAR();
    Bloquear_Text();
    idHipodromo_ = 0;
}

// Grid and navigation get the same rows, so while a search filter is active the navigation walks
// only the matches.
void Form_Hipodromos::listar(const QString& filtro)
{
    try {
        Resultado filas = ListaHipodromos(ConexionCentral(), filtro);
        // The navigation takes the rows before std::move hands them to the grid; in the opposite
        // order it would receive a moved-from result.
        navegacion().fijar(filas);
        mostrarEnRejilla(std::move(filas), kColumnas);
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
    }
}

void Form_Hipodromos::Llenar_datagrip() { listar({}); }

// Runs a query on each text change; clearing the box passes an empty filter, which brings back the
// full list.
void Form_Hipodromos::Text_Hipodromo_Change() { listar(textHipodromo_->text()); }

void Form_Hipodromos::DataGrid1_Click()
{
    try {
        // La fila elegida se reconoce por su clave, sea cual sea la celda del clic.
        const std::optional<qint64> clave = claveFilaActual(u"id_hipodromo");
        if (!clave)
            return;
        // Navigation is reloaded without the filter, so after picking a row from a search the user
        // can move through the whole list. The row is then located by key, since its position in
        // the filtered grid may differ from its position here.
        navegacion().fijar(ListaHipodromos(ConexionCentral()));
        if (!navegacion().buscar(u"id_hipodromo", *clave))
            return;
        Botones_Libres();
        Desbloqueo();
        Mostrar();
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
    }
}

void Form_Hipodromos::Combo_Clase_GotFocus()
{
    // Las clases de la base y "TODOS" al final.
    RellenarLista(*comboClase_, [] { return ClasesHipodromo(ConexionCentral()) << kTodos; });
    FijarFondo(*comboClase_, ColoresCampos::Foco);
}

void Form_Hipodromos::Command1_Click()
{
    const QString clase = comboClase_->currentText();
    try {
        const std::optional<ValoresLimites> limites = LimitesDeClase(ConexionCentral(), clase);
        if (!limites) {
            avisarClaseInvalida(clase);
            return;
        }
        frameReglas_->setGeometry(120 / kTwipsPorPixel, 120 / kTwipsPorPixel, 9135 / kTwipsPorPixel,
                                  8415 / kTwipsPorPixel);
        frameReglas_->raise();
        frameReglas_->show();
        // Btn_GuardarGeneral_Click reads this label back as the class to save, so it must hold the
        // name whose limits were loaded, even if the list changes later.
        n13_->setText(clase);
        for (std::size_t i = 0; i < kLimitesClase; ++i)
            textDatos2_[i]->setText(TextoNumeroCaja((*limites)[i]));
        textDatos2_[0]->setFocus();
        textDatos2_[0]->selectAll();
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

// Reads and checks the eleven boxes before touching the database, so a bad amount stops at its own
// box and nothing is saved. Valid values go out in a single UPDATE. The panel stays open
// afterwards and closes with SALIR.
void Form_Hipodromos::Btn_GuardarGeneral_Click()
{
    const QString clase = n13_->text();
    ValoresLimites limites{};
    for (std::size_t i = 0; i < kLimitesClase; ++i) {
        const QString texto = textDatos2_[i]->text();
        // Como toda caja de montos: cifras y un punto decimal ("." o ","), a lo sumo dos
        // decimales y un número que se muestra como es; el vacío no es un límite.
        const NumeroTecleado monto =
            LeerNumeroTecleado(QString(kLimites[i].rotulo), texto, CajaNumero::Monto, MontoVacio::Rechazar);
        if (!monto.leido()) {
            if (monto.vacio)
                MensajesMaestros::MontoInvalido(QStringLiteral("\"%1\"").arg(kLimites[i].rotulo), texto);
            else
                MensajesMaestros::NoGuardable(monto.rechazo);
            textDatos2_[i]->setFocus();
            textDatos2_[i]->selectAll();
            return;
        }
        limites[i] = *monto.valor;
    }
    try {
        const ResolucionHipodromo r = GuardarLimites(ConexionCentral(), clase, limites);
        switch (r.desenlace) {
        case DesenlaceHipodromo::Hecho:
            MensajesMaestros::Almacenado();
            return;
        case DesenlaceHipodromo::SinCambios:
            MensajesMaestros::SinCambios();
            return;
        // Reached when the class name no longer matches a row, for example if it was renamed or
        // deleted while the panel was open.
        default:
            avisarClaseInvalida(clase);
            return;
        }
    } catch (const ErrorBD& e) {
        MensajesMaestros::ErrorBase(e);
    }
}

// Hides the panel without saving; pending edits are replaced by the stored values when
// Command1_Click next opens it.
void Form_Hipodromos::Btn_Salir_Click() { frameReglas_->hide(); }

// Static initialisation registers the window under its name together with the function that
// creates it.
static const RegistroVentana registro(QStringLiteral("Form_Hipodromos"), NuevaVentanaDesechable<Form_Hipodromos>);
