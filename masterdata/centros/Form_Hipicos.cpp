/*
 * Builds the centre maintenance window in code and runs its grid, its two search controls and its
 * navigation set. The constructor creates the menu, the form and the grid row and then loads the
 * data, so the later steps can count on the widgets existing. The full list, the text search and
 * the group filter each replace what the grid shows. Clicking a row or pressing Enter in the
 * search box takes an id_ch from those rows to mostrarCentro, which reopens the navigation set on
 * that centre and has Mostrar fill the form. Database errors caught here go to FallaSilenciosa and
 * leave the window open.
 */
#include "masterdata/centros/Form_Hipicos.h"

#include "core/Centrado.h"
#include "core/Conexiones.h"
#include "core/FiltrosTeclado.h"
#include "core/RegistroVentanas.h"
#include "core/Reloj.h"
#include "masterdata/centros/DatosCentros.h"
#include "masterdata/centros/DatosGrupos.h"
#include "masterdata/centros/ControlesCentros.h"
#include "masterdata/marco/ColoresCampos.h"
#include "masterdata/marco/EnlaceCampos.h"
#include "masterdata/marco/ListasMaestras.h"
#include "masterdata/marco/MensajesMaestros.h"
#include "masterdata/marco/VentanasMaestras.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The split between the two halves of the form: the left column loops up to and including this
// index, and the group-box loops start at the next one.
constexpr std::size_t kUltimaCajaIzquierda = 8;  // cajas 0 a 8: datos del centro; 9 a 24: recuadros

// The box is created without a parent; the layout it is added to in construirFicha gives it one,
// and with it an owner. The index picks both the object name and the kCajas entry, so the order of
// that table fixes what each box holds.
QLineEdit* nuevaCaja(std::size_t i)
{
    auto* caja = new QLineEdit;
    caja->setObjectName(QStringLiteral("Text_Datos(%1)").arg(i));
    // This limits typing only at first: Mostrar raises it when a stored value is longer, and
    // LIMPIAR puts it back.
    caja->setMaxLength(LimiteCaja(i));
    if (esMonto(kCajas[i].lectura))
        caja->setAlignment(Qt::AlignRight);
    ColorearAlFoco(*caja, ColoresCampos::Foco, ColoresCampos::Reposo);
    FiltroTeclas::instalar(*caja, Mayusculas);
    return caja;
}

QToolButton* nuevoBotonGrupo(const QString& nombre, const QString& tip, QStyle::StandardPixmap icono,
                             const QStyle& estilo)
{
    auto* boton = new QToolButton;
    boton->setObjectName(nombre);
    boton->setToolTip(tip);
    boton->setIcon(estilo.standardIcon(icono));
    return boton;
}

}  // namespace

// construir has to come first, because Form_Load uses dtPicker1_ and the grid, and the widget
// pointers are null until then.
Form_Hipicos::Form_Hipicos(QWidget* padre) : MarcoMaestro(QStringLiteral("DataGrid1"), padre)
{
    construir();
    Form_Load();
}

// The boxes and check boxes enabled at the end are created by construirFicha, so the loops cannot
// move above that call.
void Form_Hipicos::construir()
{
    setObjectName(QStringLiteral("Form_Hipicos"));
    setWindowTitle(QStringLiteral("Control de Centro Hipicos"));
    construirMenu();
    construirFicha();
    construirRejilla();

    // Estado al abrir: las cajas 0 a 8, la fecha y el grupo deshabilitados; las cajas 9 a
    // 24 y las casillas habilitadas; la barra sólo con Nuevo y Volver.
    for (std::size_t i = kUltimaCajaIzquierda + 1; i < kNumeroCajas; ++i)
        textDatos_[i]->setEnabled(true);
    for (QCheckBox* casilla : {check1_, check2_, check3_})
        casilla->setEnabled(true);
    habilitar(4, false);
}

void Form_Hipicos::construirMenu()
{
    auto* barraMenu = new QMenuBar(this);
    QMenu* acciones = barraMenu->addMenu(QStringLiteral("Acciones"));
    // Each number is the toolbar index given to boton() and Toolbar1_ButtonClick. The numbering
    // skips 4, which has no menu entry.
    const std::pair<const char*, int> elementos[] = {{"Nuevo", 1},    {"Guardar", 2},  {"Modificar", 3},
                                                     {"Eliminar", 5}, {"Cancelar", 6}, {"Salir", 7}};
    for (const auto& [texto, indice] : elementos) {
        QAction* elemento = acciones->addAction(QString::fromLatin1(texto));
        QAction* boton = this->boton(indice);
        // El elemento sigue el estado de su botón de la barra y hace lo mismo.
        elemento->setEnabled(boton->isEnabled());
        // The menu entry is the context object, so Qt drops the connection when the entry is
        // destroyed. The changed signal fires for other property changes too, and then this sets
        // the same state again.
        connect(boton, &QAction::changed, elemento, [elemento, boton] { elemento->setEnabled(boton->isEnabled()); });
        // The index is copied into the lambda because the array it comes from is local and is gone
        // by the time the entry is triggered.
        connect(elemento, &QAction::triggered, this, [this, i = indice] { Toolbar1_ButtonClick(i); });
    }
    disposicion()->setMenuBar(barraMenu);
}

void Form_Hipicos::construirFicha()
{
    auto* fila = new QHBoxLayout(Frame_Principal());
    auto* izquierda = new QGridLayout;
    fila->addLayout(izquierda, 3);
    // Los recuadros de montos, en dos columnas: SUBASTA, PORCENTAJES y TOPES; OTROS e INCENTIVOS.
    std::array<QVBoxLayout*, 2> derecha = {new QVBoxLayout, new QVBoxLayout};
    for (QVBoxLayout* columna : derecha)
        fila->addLayout(columna, 2);

    // All the boxes must exist before the two layout loops below, which take them by index from
    // textDatos_.
    for (std::size_t i = 0; i < kNumeroCajas; ++i)
        textDatos_[i] = nuevaCaja(i);

    int renglon = 0;
    for (std::size_t i = 0; i <= kUltimaCajaIzquierda; ++i) {
        // Caben enteros un nombre, una razón social o un correo de 26 caracteres.
        textDatos_[i]->setMinimumWidth(textDatos_[i]->fontMetrics().horizontalAdvance(QString(26, QLatin1Char('N'))) + 8);
        izquierda->addWidget(new QLabel(QString::fromUtf8(kCajas[i].rotulo)), renglon, 0);
        izquierda->addWidget(textDatos_[i], renglon++, 1);
    }
    command2_ = new QPushButton(QStringLiteral("Cambiar &Nombre"));
    command2_->setObjectName(QStringLiteral("Command2"));
    // Inside a dialog Qt makes push buttons auto-default, which would let Enter in a field press
    // this one.
    command2_->setAutoDefault(false);
    // Row 0 is the row of the name box, the one this button changes.
    izquierda->addWidget(command2_, 0, 2);

    comboGrupo_ = NuevaListaEditable(QStringLiteral("Combo_grupo"));
    izquierda->addWidget(new QLabel(QStringLiteral("Grupo")), renglon, 0);
    izquierda->addWidget(comboGrupo_, renglon++, 1);
    dtPicker1_ = new QDateEdit;
    dtPicker1_->setObjectName(QStringLiteral("DTPicker1"));
    dtPicker1_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtPicker1_->setCalendarPopup(true);
    izquierda->addWidget(new QLabel(QStringLiteral("Fecha de Ingreso")), renglon, 0);
    izquierda->addWidget(dtPicker1_, renglon++, 1);

    check1_ = new QCheckBox(QStringLiteral("Automatica"));
    check1_->setObjectName(QStringLiteral("Check1"));
    check2_ = new QCheckBox(QStringLiteral("Activar Devolución"));
    check2_->setObjectName(QStringLiteral("Check2"));
    check3_ = new QCheckBox(QStringLiteral("bloqueo al doble ingreso"));
    check3_->setObjectName(QStringLiteral("Check3"));
    auto* recuadroBloqueo = new QGroupBox;
    (new QVBoxLayout(recuadroBloqueo))->addWidget(check3_);
    izquierda->addWidget(recuadroBloqueo, renglon++, 0, 1, 2);
    // renglon now points past the last used row; the stretch there takes the spare height and
    // keeps the rows together at the top.
    izquierda->setRowStretch(renglon, 1);

    // Las cajas 9 a 24 van en sus recuadros, en el orden de la tabla.
    QMap<QString, QFormLayout*> recuadros;
    int creados = 0;
    for (std::size_t i = kUltimaCajaIzquierda + 1; i < kNumeroCajas; ++i) {
        const QString titulo = QString::fromUtf8(kCajas[i].marco);
        // operator[] inserts a null pointer for a title seen for the first time. Because forma is
        // a reference, the assignment below stores the new layout in the map, and later boxes with
        // the same title join it.
        QFormLayout*& forma = recuadros[titulo];
        if (!forma) {
            auto* recuadro = new QGroupBox(titulo);
            forma = new QFormLayout(recuadro);
            // The counter is read before it grows: new titles get 0, 1 and 2 and go to the first
            // column, then 3 and 4 go to the second. The order in which titles first appear in
            // kCajas therefore decides the placing.
            derecha[creados++ < 3 ? 0 : 1]->addWidget(recuadro);
        }
        // Cada caja muestra entero lo que suele guardar (un monto, un número de afiliación).
        textDatos_[i]->setMinimumWidth(textDatos_[i]->fontMetrics().horizontalAdvance(QString(10, QLatin1Char('0'))) + 8);
        forma->addRow(QString::fromUtf8(kCajas[i].rotulo), textDatos_[i]);
    }
    // Both titles must match a marco in kCajas exactly, since value() returns a null pointer for a
    // key that is not in the map.
    recuadros.value(QStringLiteral("SUBASTA"))->addRow(check1_);
    recuadros.value(QStringLiteral("OTROS"))->addRow(check2_);
    for (QVBoxLayout* columna : derecha)
        columna->addStretch();

    // Only the inputs of the record are handed to the base class; the search controls above the
    // grid are not among them.
    for (QLineEdit* caja : textDatos_)
        agregarControlEntrada(caja);
    for (QWidget* control : std::initializer_list<QWidget*>{dtPicker1_, comboGrupo_, check1_, check2_, check3_})
        agregarControlEntrada(control);

    // This chain holds the boxes alone, in index order. The tab order below differs, as it also
    // visits the group, the date, the check boxes and the button.
    QList<QWidget*> cadena(textDatos_.begin(), textDatos_.end());
    EnlaceCampos::instalar(cadena);

    // The end of the range is exclusive, so 8 + 1 copies boxes 0 to 8. The literal indices that
    // follow place each check box next to its group of boxes, and must be revised if kCajas is
    // reordered.
    QList<QWidget*> orden(textDatos_.begin(), textDatos_.begin() + kUltimaCajaIzquierda + 1);
    orden << comboGrupo_ << dtPicker1_ << textDatos_[9] << textDatos_[10] << check1_;
    for (std::size_t i = 11; i <= 21; ++i)
        orden << textDatos_[i];
    orden << check2_ << textDatos_[22] << textDatos_[23] << textDatos_[24] << check3_ << command2_;
    OrdenDeTabulacion(orden);

    AlEntrarYSalir(*comboGrupo_, [this] { Combo_grupo_GotFocus(); }, [this] { Combo_grupo_LostFocus(); });
    connect(command2_, &QPushButton::clicked, this, &Form_Hipicos::Command2_Click);
}

void Form_Hipicos::construirRejilla()
{
    QHBoxLayout* fila = filaRejilla();
    textGrupo_ = new QLineEdit;
    textGrupo_->setObjectName(QStringLiteral("Text_Grupo"));
    FiltroTeclas::instalar(*textGrupo_, SoloLetrasNumeros);
    auto* rotuloHipico = new QLabel(QStringLiteral("Buscar por &Hípico"));
    rotuloHipico->setBuddy(textGrupo_);
    fila->addWidget(rotuloHipico);
    fila->addWidget(textGrupo_, 1);

    combo1_ = NuevaListaEditable(QStringLiteral("Combo1"));
    combo1_->setMinimumContentsLength(20);
    auto* rotuloGrupo = new QLabel(QStringLiteral("Buscar por &Grupo"));
    rotuloGrupo->setBuddy(combo1_);
    fila->addWidget(rotuloGrupo);
    fila->addWidget(combo1_);
    command1_ = nuevoBotonGrupo(QStringLiteral("Command1"), QStringLiteral("Crear Nuevo Grupo"),
                                QStyle::SP_FileDialogNewFolder, *style());
    command3_ = nuevoBotonGrupo(QStringLiteral("Command3"), QStringLiteral("Cambiar Nombre del Grupo"),
                                QStyle::SP_FileDialogDetailedView, *style());
    fila->addWidget(command1_);
    fila->addWidget(command3_);

    connect(textGrupo_, &QLineEdit::textChanged, this, &Form_Hipicos::Text_Grupo_Change);
    // returnPressed covers both Enter keys, so a single key code is enough for the handler.
    connect(textGrupo_, &QLineEdit::returnPressed, this, [this] { Text_Grupo_KeyPress(Qt::Key_Return); });
    AlEntrarYSalir(*combo1_, [this] { Combo1_GotFocus(); });
    // activated reports a choice made by the user, even of the entry already selected;
    // returnPressed on the inner editor covers a name typed by hand.
    connect(combo1_, &QComboBox::activated, this, &Form_Hipicos::Combo1_Click);
    connect(combo1_->lineEdit(), &QLineEdit::returnPressed, this, &Form_Hipicos::Combo1_Click);
    connect(command1_, &QToolButton::clicked, this, &Form_Hipicos::Command1_Click);
    connect(command3_, &QToolButton::clicked, this, &Form_Hipicos::Command3_Click);
    alElegirFila([this] { DataGrid1_Click(); });
}

// The navigation set is opened without a key, so no centre is shown yet and idCentro_ stays at 0.
void Form_Hipicos::Form_Load()
{
    CentrarFormulario(*this);
    abrirNavegacion();
    Llenar_datagrip();
    dtPicker1_->setDate(AhoraPC().date());
}

void Form_Hipicos::Form_Unload() { RestaurarVentanaPrincipal(); }

bool Form_Hipicos::abrirNavegacion(qint64 enCentro)
{
    try {
        AbrirCentrosHipicos();
        navegacion().fijar(RsCentrosHipicos());
        // With enCentro at 0 the search is skipped and the result is false even though the set
        // opened well, so false means failure only to callers that passed a key.
        return enCentro != 0 && navegacion().buscar(u"id_ch", enCentro);
    } catch (const ErrorBD& e) {
        // Emptying the set keeps rows from an earlier opening from being browsed after a failure.
        navegacion().vaciar();
        MensajesMaestros::FallaSilenciosa(e);
        return false;
    }
}

// Besides emptying the form, this undoes what Mostrar did to it: the raised length limits, the
// read-only name box and the key. With idCentro_ at 0, Modificar, Eliminar and Command2_Click
// refuse to act until a centre is shown again.
void Form_Hipicos::LIMPIAR()
{
    MarcoMaestro::LIMPIAR();
    for (std::size_t i = 0; i < kNumeroCajas; ++i)
        textDatos_[i]->setMaxLength(LimiteCaja(i));
    textDatos_[0]->setReadOnly(false);
    dtPicker1_->setDate(AhoraPC().date());
    check1_->setChecked(false);
    check2_->setChecked(false);
    // Check3 conserva su estado.
    idCentro_ = 0;
}

void Form_Hipicos::Llenar_datagrip()
{
    try {
        mostrarEnRejilla(ListaCentros(ConexionCentral()), ColumnasListaCentros());
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
    }
}

// Runs on every change of the text, so the grid follows the typing. The search result has its own
// column set, different from that of the full list.
void Form_Hipicos::Text_Grupo_Change()
{
    try {
        mostrarEnRejilla(BuscarCentros(ConexionCentral(), textGrupo_->text()), ColumnasBusquedaCentros());
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
    }
}

void Form_Hipicos::Text_Grupo_KeyPress(int tecla)
{
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return;
    // Enter muestra el primer centro que lista la búsqueda.
    const Resultado& filas = modeloRejilla().filas();
    if (!filas.abierto() || filas.vacio())
        return;
    mostrarCentro(filas.valor(0, u"id_ch").toLongLong());
}

void Form_Hipicos::DataGrid1_Click()
{
    // La fila elegida se reconoce por su clave id_ch, sea cual sea la celda del clic.
    if (const std::optional<qint64> clave = claveFilaActual(u"id_ch"))
        mostrarCentro(*clave);
}

// If the key is not found, the form and its buttons stay as they were, though the navigation set
// has already been reopened. Mostrar comes last and may still fail, leaving the earlier contents
// in place with the controls unlocked.
bool Form_Hipicos::mostrarCentro(qint64 idCentro)
{
    if (!abrirNavegacion(idCentro))
        return false;
    Botones_Libres();
    Desbloqueo();
    return Mostrar();
}

void Form_Hipicos::Combo_grupo_GotFocus()
{
    RellenarListaGrupos(*comboGrupo_);
    FijarFondo(*comboGrupo_, ColoresCampos::Foco);
}

void Form_Hipicos::Combo_grupo_LostFocus() { FijarFondo(*comboGrupo_, ColoresCampos::Reposo); }

void Form_Hipicos::Combo1_GotFocus() { RellenarListaGrupos(*combo1_); }

// The filter uses the text and not the index, so a typed group name works as well as a chosen one.
void Form_Hipicos::Combo1_Click()
{
    try {
        mostrarEnRejilla(CentrosDelGrupo(ConexionCentral(), combo1_->currentText()), ColumnasCentrosDelGrupo());
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
    }
}

// Being a static object, it is built at program start and ties the window's name to the function
// that creates it.
static const RegistroVentana registro(QStringLiteral("Form_Hipicos"), NuevaVentanaDesechable<Form_Hipicos>);
