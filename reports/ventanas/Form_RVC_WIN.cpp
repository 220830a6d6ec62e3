/*
 * Calculates the sales summary of one or more centers over a date range and saves it in the local
 * report database, with no list of its own: the result is seen through the viewer. HayDatos
 * carries the outcome of a run to the print button, and TipoReporte carries the report to open.
 * MostrarVisorReporte also serves other report windows.
 */
#include "reports/ventanas/Form_RVC_WIN.h"

#include "core/Conexiones.h"
#include "core/OperacionLarga.h"
#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "core/widgets/Marcos.h"
#include "reports/datos/BalanceCentros.h"
#include "reports/datos/BaseReportes.h"
#include "reports/ventanas/MensajesReporte.h"
#include "reports/visor/CatalogoReportes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const RegistroVentana registro(QStringLiteral("Form_RVC_WIN"), VentanaReporteUnica<Form_RVC_WIN>);
}

void MostrarVisorReporte(int numero)
{
    // The number is set before the viewer is requested, so it is already in place when that window
    // is obtained and shown.
    NumeroReporte() = numero;
    if (QWidget* visor = ObtenerVentana(QStringLiteral("RPT_Diario_WIN"))) {
        // Showing alone would not bring forward a viewer already open behind other windows, hence
        // the raise and the activation.
        visor->show();
        visor->raise();
        visor->activateWindow();
    }
}

Form_RVC_WIN::Form_RVC_WIN() : VentanaReporte(QStringLiteral("Resumen de Ventas"), false)
{
    DTPicker1 = &fecha("DTPicker1");
    DTPicker2 = &fecha("DTPicker2");
    QLabel& desde = etiqueta("Label1(0)", QStringLiteral("&DESDE"), DTPicker1);
    QLabel& hasta = etiqueta("Label1(1)", QStringLiteral("&HASTA"), DTPicker2);
    Combo_grupo = &cajaCentros("Combo_grupo", true, false);
    Label1_2 = &etiqueta("Label1(2)", QStringLiteral("H&IPICO"), Combo_grupo);
    Command3 = &boton("Command3", QStringLiteral("&Procesar"));
    boton_Impresion = &boton("boton_Impresion", QStringLiteral("I&mprimir"));
    boton_Impresion->hide();
    connect(Command3, &QPushButton::clicked, this, &Form_RVC_WIN::Command3_Click);
    connect(boton_Impresion, &QPushButton::clicked, this, &Form_RVC_WIN::boton_Impresion_Click);

    auto* g = new QGridLayout(this);
    g->addWidget(&desde, 0, 0);
    g->addWidget(DTPicker1, 0, 1);
    g->addWidget(&hasta, 1, 0);
    g->addWidget(DTPicker2, 1, 1);
    g->addWidget(Label1_2, 2, 0);
    g->addWidget(Combo_grupo, 2, 1, 1, 2);
    g->addWidget(Command3, 3, 0);
    g->addWidget(boton_Impresion, 3, 1);
    g->addWidget(Command1, 3, 2);
    ocultarCentroSiEsFijo(*Combo_grupo, *Label1_2);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(marcos::px(7140), marcos::px(3990));
    centrarAlAbrir();
}

void Form_RVC_WIN::Command3_Click()
{
    if (OperacionLargaEnCurso())
        return;
    // Resetting before the work starts means that a rejected or failed run leaves it at 0 instead
    // of keeping the previous result.
    HayDatos = 0;
    TipoReporte = 1;
    const QDate desde = DTPicker1->date();
    const QDate hasta = DTPicker2->date();
    try {
        if (rechazarCentroDeOtroGrupo(Combo_grupo->currentText())) {
            boton_Impresion->hide();
            return;
        }
        const std::vector<CentroReporte> centros =
            CentrosElegidos(centrosVisibles(), SesionActual(), Combo_grupo->currentText());
        const BalanceCentros balance = EjecutarOperacionLarga(
            this, windowTitle(), [&](Conexion& c) { return CalcularBalanceCentros(c, centros, desde, hasta); });
        // The data flag is set only once this save has finished, so an error here leaves it at 0
        // and the print button hidden.
        GuardarBalanceCentros(BaseReportes(), balance, desde, hasta);
        HayDatos = balance.lineas.empty() ? 0 : 1;
    } catch (const ErrorBD& e) {
        boton_Impresion->hide();
        MostrarFallaReporte(e);
        return;
    }
    boton_Impresion->setVisible(HayDatos == 1);
    if (HayDatos == 0)
        MostrarSinRegistros();
}

void Form_RVC_WIN::boton_Impresion_Click()
{
    // Types 1 and 2 are passed on as they are; with any other value, 3 for example, the number
    // already chosen is kept. Command3_Click sets 1, so after processing report 1 opens.
    MostrarVisorReporte(TipoReporte == 1 || TipoReporte == 2 ? TipoReporte : NumeroReporte());
}
