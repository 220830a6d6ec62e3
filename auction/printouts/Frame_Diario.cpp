/*
 * Lets the user pick a date and print that day's auction summary. The constructor builds and
 * places the controls, connects the two buttons and leaves the panel hidden, so its owner has to
 * show it. The date is read when the print button is pressed.
 */
#include "auction/printouts/Frame_Diario.h"

#include "auction/printouts/PanelesRemate.h"
#include "auction/printouts/ReportesRemate.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

Frame_Diario::Frame_Diario(QWidget* padre) : QFrame(padre)
{
    setObjectName(QStringLiteral("Frame_Diario"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    ColocarTwips(*this, 0, 0, 6615, 2415);

    auto* titulo = new QLabel(QStringLiteral("REPORTE DIARIO"), this);
    QFont grande = titulo->font();
    grande.setBold(true);
    titulo->setFont(grande);
    titulo->setAlignment(Qt::AlignCenter);
    ColocarTwips(*titulo, 120, 120, 6000, 400);

    ColocarTwips(*new QLabel(QStringLiteral("Fecha"), this), 360, 800, 1000, 300);
    DTPicker2 = new QDateEdit(this);
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    DTPicker2->setCalendarPopup(true);
    DTPicker2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The date is set only on construction, so closing and reopening the panel keeps the last one
    // chosen.
    DTPicker2->setDate(FechaNegocioRemate());
    ColocarTwips(*DTPicker2, 1440, 760, 2400, 405);

    Command4 = new QPushButton(QStringLiteral("Imprimir"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setAutoDefault(true);
    ColocarTwips(*Command4, 4200, 700, 2000, 600);
    connect(Command4, &QPushButton::clicked, this, &Frame_Diario::Command4_Click);

    Image3 = new QPushButton(QStringLiteral("X"), this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setToolTip(QStringLiteral("Cerrar"));
    Image3->setFlat(true);
    ColocarTwips(*Image3, 6180, 60, 360, 360);
    connect(Image3, &QPushButton::clicked, this, &Frame_Diario::Image3_Click);

    setTabOrder(DTPicker2, Command4);
    // An explicitly hidden child stays hidden when its parent is shown, so the panel does not
    // appear along with the board.
    hide();
}

void Frame_Diario::Command4_Click() { ImprimirResumenDiarioRemate(DTPicker2->date()); }

void Frame_Diario::Image3_Click() { hide(); }
