/*
 * Calculates the balance of each taquilla for one center and date, saves it in the local report
 * database and then shows it with a closing total. The print button depends on the outcome: it
 * appears only after a run with lines and is hidden on every early exit. Printing only opens the
 * viewer with this window's report number, so the saving has to come before it.
 */
#include "reports/ventanas/Form_RPT_CuadreTaqWIn.h"

#include "core/Conexiones.h"
#include "core/Montos.h"
#include "core/OperacionLarga.h"
#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "core/widgets/Marcos.h"
#include "reports/datos/BalanceTaquillas.h"
#include "reports/datos/BaseReportes.h"
#include "reports/ventanas/Form_RVC_WIN.h"
#include "reports/ventanas/MensajesReporte.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const RegistroVentana registro(QStringLiteral("Form_RPT_CuadreTaqWIn"), VentanaReporteUnica<Form_RPT_CuadreTaqWIn>);

// Creating the item with the list as parent appends it at the end, so the closing rows appear in
// the order of the calls. The key is kept in the user role of the first column, where it
// identifies the row without being displayed.
QTreeWidgetItem& filaDeCierre(QTreeWidget& lista, const char* clave, const QString& texto)
{
    auto* fila = new QTreeWidgetItem(&lista, {texto});  // lo borra la lista
    fila->setData(0, Qt::UserRole, QLatin1String(clave));
    return *fila;
}

}  // namespace

Form_RPT_CuadreTaqWIn::Form_RPT_CuadreTaqWIn() : VentanaReporte(QStringLiteral("CUADRE POR TAQUILLA"), true)
{
    DTPicker1 = &fecha("DTPicker1");
    QLabel& etiquetaFecha = etiqueta("Label_F", QStringLiteral("&FECHA"), DTPicker1);
    Combo_grupo = &cajaCentros("Combo_grupo", false, true);
    Label_H = &etiqueta("Label_H", QStringLiteral("&HÍPICO"), Combo_grupo);
    Boton_procesar = &boton("Boton_procesar", QStringLiteral("&Procesar "));
    boton_Impresion = &boton("boton_Impresion", QStringLiteral("I&mprimir"));
    // There is nothing to print until a run has produced lines.
    boton_Impresion->hide();
    connect(Boton_procesar, &QPushButton::clicked, this, &Form_RPT_CuadreTaqWIn::Boton_procesar_Click);
    connect(boton_Impresion, &QPushButton::clicked, this, &Form_RPT_CuadreTaqWIn::boton_Impresion_Click);
    // The amounts take columns 1 to 5, and the total row counts on that.
    ListView3 = &lista("ListView3", {{QStringLiteral("TAQUILLA"), 1500},
                                     {QStringLiteral("VENTA"), 1450, Qt::AlignRight},
                                     {QStringLiteral("PREMIOS"), 1450, Qt::AlignRight},
                                     {QStringLiteral("POR PAGAR"), 1450, Qt::AlignRight},
                                     {QStringLiteral("SALDO"), 1450, Qt::AlignRight},
                                     {QStringLiteral("MONTO CAJA"), 1440, Qt::AlignRight}});

    auto* g = new QGridLayout(this);
    g->addWidget(&etiquetaFecha, 0, 0);
    g->addWidget(DTPicker1, 0, 1);
    g->addWidget(Label_H, 0, 2);
    g->addWidget(Combo_grupo, 0, 3);
    g->addWidget(Boton_procesar, 1, 0);
    g->addWidget(boton_Impresion, 1, 1);
    g->addWidget(Command1, 1, 3, Qt::AlignRight);
    g->addWidget(ListView3, 2, 0, 1, 4);
    ocultarCentroSiEsFijo(*Combo_grupo, *Label_H);
    // These flags replace the whole set and leave out the maximize button, in keeping with the
    // fixed size set next.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(marcos::px(10155), marcos::px(8400));
    centrarAlAbrir();
}

void Form_RPT_CuadreTaqWIn::Limpiar_ListView3() { ListView3->clear(); }

void Form_RPT_CuadreTaqWIn::Boton_procesar_Click()
{
    if (OperacionLargaEnCurso())
        return;
    Limpiar_ListView3();
    // It starts empty and stays so when no center is found; the steps below then work with zero
    // lines.
    BalanceTaquillas balance;
    try {
        if (rechazarCentroDeOtroGrupo(Combo_grupo->currentText())) {
            // Without this, the button of an earlier run would remain beside a list that has just
            // been cleared.
            boton_Impresion->hide();
            return;
        }
        // Here an empty box means the user's own center, unlike in the cancelled tickets window.
        const std::optional<CentroReporte> centro =
            CentroElegido(centrosVisibles(), SesionActual(), Combo_grupo->currentText(), CajaVacia::CentroPropio);
        const QDate fecha = DTPicker1->date();
        if (centro)
            balance = EjecutarOperacionLarga(
                this, windowTitle(), [&](Conexion& c) { return CalcularBalanceTaquillas(c, *centro, fecha); });
        // Saving comes before the rows are added: if it fails, the handler runs and no taquilla
        // line is shown. An empty balance is passed on too.
        GuardarBalanceTaquillas(BaseReportes(), balance);
    } catch (const ErrorBD& e) {
        boton_Impresion->hide();
        MostrarFallaReporte(e, *ListView3);
        return;
    }
    for (const LineaTaquilla& l : balance.lineas)
        agregarFila(*ListView3, {l.usuario, TextoNumeroSello(l.cifras.venta), TextoNumeroSello(l.cifras.cobrado),
                                 TextoNumeroSello(l.cifras.porPagar), TextoNumeroSello(l.saldo), TextoNumeroSello(l.caja)});
    // The three closing rows are added even with no lines, so the list is never empty at this
    // point.
    filaDeCierre(*ListView3, "Space", QString());
    filaDeCierre(*ListView3, "Line", QStringLiteral("------------------"));
    QTreeWidgetItem& total = filaDeCierre(*ListView3, "Total", QStringLiteral("Total:"));
    total.setForeground(0, QColor(255, 0, 0));
    // The totals are added from the numbers of the balance, not from the texts already formatted
    // in the list.
    const TotalesTaquillas t = SumarTaquillas(balance.lineas);
    const double sumas[] = {t.venta, t.cobrado, t.porPagar, t.saldo, t.caja};
    // Sum 0, the sale, goes to column 1 and sum 4, the cash amount, to column 5; column 0 keeps
    // the "Total:" text. Alignment is set on each cell of this row.
    for (int c = 0; c < 5; ++c) {
        total.setText(c + 1, FormatoDolar(sumas[c]));
        total.setTextAlignment(c + 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    ajustarColumnas(*ListView3);
    // The test looks at the balance because the closing rows would make a count of the list
    // misleading.
    const bool hayFilas = !balance.lineas.empty();
    boton_Impresion->setVisible(hayFilas);
    if (!hayFilas)
        MostrarSinRegistros();
}

void Form_RPT_CuadreTaqWIn::boton_Impresion_Click() { MostrarVisorReporte(2); }
