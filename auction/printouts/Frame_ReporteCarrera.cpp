/*
 * Lets the user choose a date, a track and a race, and print the full report, the short one or the
 * tickets. Entering the track list refills it, picking a track refills the races, and the print
 * buttons read the controls when pressed. Both lists are filled for the date FechaNegocioRemate()
 * gives, while the prints take the date in DTPicker1. The board context is held by reference, so
 * it must outlive the panel.
 */
#include "auction/printouts/Frame_ReporteCarrera.h"

#include "auction/ContextoTableroRemate.h"
#include "auction/board/DatosTablero.h"
#include "auction/printouts/PanelesRemate.h"
#include "auction/printouts/ReportesRemate.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The hexadecimal notes list blue, green and red, the reverse of QColor's arguments: 80 FF FF is
// 255, 255, 128.
const QColor kAmarilloClaro(255, 255, 128);  // &H0080FFFF
const QColor kAzulClaro(201, 231, 250);       // &H00FAE7C9

// Works on a copy of the palette, so the control's other colours are kept. Both roles are set
// because which one paints a combo depends on the style and on whether it is editable.
void colorFondo(QWidget& control, const QColor& color)
{
    QPalette paleta = control.palette();
    paleta.setColor(QPalette::Base, color);
    paleta.setColor(QPalette::Button, color);
    control.setPalette(paleta);
}

}  // namespace

Frame_ReporteCarrera::Frame_ReporteCarrera(ContextoTableroRemate& tablero, QWidget* padre)
    : QFrame(padre), tablero_(tablero)
{
    setObjectName(QStringLiteral("Frame_ReporteCarrera"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    ColocarTwips(*this, 0, 0, 6735, 3135);

    auto* titulo = new QLabel(QStringLiteral("REPORTE POR CARRERA"), this);
    QFont grande = titulo->font();
    grande.setBold(true);
    titulo->setFont(grande);
    titulo->setAlignment(Qt::AlignCenter);
    ColocarTwips(*titulo, 120, 120, 6000, 400);

    ColocarTwips(*new QLabel(QStringLiteral("Fecha"), this), 120, 600, 2200, 300);
    ColocarTwips(*new QLabel(QStringLiteral("Hipodromo"), this), 2440, 600, 2800, 300);
    ColocarTwips(*new QLabel(QStringLiteral("Carrera"), this), 5360, 600, 1300, 300);

    DTPicker1 = new QDateEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPicker1->setDate(FechaNegocioRemate());
    ColocarTwips(*DTPicker1, 120, 900, 2200, 405);

    Combo_Hipo2 = new QComboBox(this);
    Combo_Hipo2->setObjectName(QStringLiteral("Combo_Hipo2"));
    // The list is filled on entry rather than here, so building the panel needs no query and each
    // entry shows the tracks as they are then.
    RellenarAlEntrar(*Combo_Hipo2,
                     {[this] { Combo_Hipo2_GotFocus(); }, [this] { Combo_Hipo2_LostFocus(); }, TextoAlEntrar::Conservar});
    ColocarTwips(*Combo_Hipo2, 2440, 900, 2800, 405);
    // The activated signal comes only from the user's choice, so the clear and addItem calls of a
    // refill do not run Combo_Hipo2_Click or empty the race list. Choosing the same track again
    // does read its races anew.
    connect(Combo_Hipo2, &QComboBox::activated, this, &Frame_ReporteCarrera::Combo_Hipo2_Click);

    Combo_Carreras = new QComboBox(this);
    Combo_Carreras->setObjectName(QStringLiteral("Combo_Carreras"));
    PrepararListaEditable(*Combo_Carreras);
    ColocarTwips(*Combo_Carreras, 5360, 900, 1300, 405);

    const QString tablaGrande = QStringLiteral("REPORTE DE LA CARRERA POR LA TICKERA TABLA GRANDE");
    // Takes the member pointer by reference and assigns it, so the three calls must come before
    // the connections and the tab order that use those members. Only the horizontal position
    // varies within the row.
    auto boton = [this](QPushButton*& b, const char* nombre, const QString& texto, const QString& ayuda, int x) {
        b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(ayuda);
        b->setAutoDefault(true);
        ColocarTwips(*b, x, 1600, 2000, 600);
    };
    boton(Command6, "Command6", QStringLiteral("Completo"), tablaGrande, 120);
    boton(Command_rpt_resumido, "Command_rpt_resumido", QStringLiteral("Resumido"), tablaGrande, 2360);
    boton(Command7, "Command7", QStringLiteral("Tickets"), QStringLiteral("TICKETS TABLA GRANDE"), 4600);
    connect(Command6, &QPushButton::clicked, this, &Frame_ReporteCarrera::Command6_Click);
    connect(Command_rpt_resumido, &QPushButton::clicked, this, &Frame_ReporteCarrera::Command_rpt_resumido_Click);
    connect(Command7, &QPushButton::clicked, this, &Frame_ReporteCarrera::Command7_Click);

    Image7 = new QPushButton(QStringLiteral("X"), this);
    Image7->setObjectName(QStringLiteral("Image7"));
    Image7->setToolTip(QStringLiteral("Cerrar"));
    Image7->setFlat(true);
    ColocarTwips(*Image7, 6300, 60, 360, 360);
    connect(Image7, &QPushButton::clicked, this, &Frame_ReporteCarrera::Image7_Click);

    // Each pair starts with the control that ended the previous one; Qt builds the chain from
    // these calls in order, so a new control must be inserted between two pairs.
    setTabOrder(DTPicker1, Combo_Hipo2);
    setTabOrder(Combo_Hipo2, Combo_Carreras);
    setTabOrder(Combo_Carreras, Command6);
    setTabOrder(Command6, Command_rpt_resumido);
    setTabOrder(Command_rpt_resumido, Command7);
    hide();
}

void Frame_ReporteCarrera::Combo_Hipo2_GotFocus()
{
    try {
        // The query runs before the list is cleared, so if it fails the earlier tracks remain
        // available.
        const QList<HipodromoTablero> hipodromos = HipodromosConCarreras(ConexionCentral(), FechaNegocioRemate());
        Combo_Hipo2->clear();
        for (const HipodromoTablero& h : hipodromos)
            Combo_Hipo2->addItem(h.nombre);
    } catch (const ErrorBD& e) {
        MsgBox(QStringLiteral("No se pudo leer la lista de hipódromos: %1").arg(e.mensaje()), Icono::Critico);
    }
    // Outside the try block, so the control is marked as active even when the reading failed.
    colorFondo(*Combo_Hipo2, kAmarilloClaro);
}

void Frame_ReporteCarrera::Combo_Hipo2_LostFocus() { colorFondo(*Combo_Hipo2, kAzulClaro); }

void Frame_ReporteCarrera::Combo_Hipo2_Click()
{
    // Read once, so the board context and the race query get the same date.
    const QDate fecha = FechaNegocioRemate();
    tablero_.FijarFechaCarrera(fecha);
    // Cleared before the query, unlike the track list: if the reading fails, no races of the
    // previously chosen track are left beside the new one.
    Combo_Carreras->clear();
    try {
        for (const int carrera : CarrerasDelHipodromo(ConexionCentral(), fecha, Combo_Hipo2->currentText()))
            Combo_Carreras->addItem(QString::number(carrera));
    } catch (const ErrorBD& e) {
        MsgBox(QStringLiteral("No se pudo leer la lista de carreras: %1").arg(e.mensaje()), Icono::Critico);
    }
}

void Frame_ReporteCarrera::Command6_Click()
{
    // Takes the current text rather than the selected index, so a race typed by hand counts as
    // well as one picked from the list.
    ImprimirReporteCompleto({DTPicker1->date(), NumeroCarreraDeTexto(Combo_Carreras->currentText()),
                             Combo_Hipo2->currentText()},
                            tablero_);
}

void Frame_ReporteCarrera::Command_rpt_resumido_Click()
{
    ImprimirReporteResumido({DTPicker1->date(), NumeroCarreraDeTexto(Combo_Carreras->currentText()),
                             Combo_Hipo2->currentText()},
                            tablero_);
}

void Frame_ReporteCarrera::Command7_Click()
{
    // The tickets take the same three values as the reports but do not need the board context.
    ImprimirBoletosRemate(
        {DTPicker1->date(), NumeroCarreraDeTexto(Combo_Carreras->currentText()), Combo_Hipo2->currentText()});
}

// Only hides the panel, so the date, track and race are still there when it is shown again.
void Frame_ReporteCarrera::Image7_Click() { hide(); }
