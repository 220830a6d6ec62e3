/*
 * Shows and prints the horses withdrawn on the business date at one racecourse. The file registers
 * a factory for the frame, and the constructor builds the controls and ties the buttons and the
 * cashier's menu action to the slots. Search and print each read the configuration, turn the combo
 * text into an id and query the central database on their own, so the printed sheet does not come
 * from what the list shows. Database and printer failures end in a message to the user instead of
 * leaving the slots.
 */
#include "sale/payment/Frame_Retirado.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Impresion.h"
#include "core/ListaEditable.h"
#include "core/Sesion.h"
#include "core/widgets/Marcos.h"
#include "sale/Form_Venta.h"
#include "sale/FramesVenta.h"
#include "sale/ImpresionBoleto.h"
#include "sale/payment/BoletoCobro.h"
#include "sale/payment/ListasTaquilla.h"
#include "sale/payment/ResumenTaquilla.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace marcos;

namespace {

// Constructing this namespace-scope object does the registration at program start, so nothing else
// in the file refers to it. The registered name and the frame's objectName both come from
// FramesVenta::Retirado and so cannot drift apart.
const RegistroFrameVenta registro(QString::fromLatin1(FramesVenta::Retirado), [](Form_Venta& venta) -> QFrame* {
    return new Frame_Retirado(venta);  // lo adopta la ventana
});

}  // namespace

Frame_Retirado::Frame_Retirado(Form_Venta& venta)
{
    setObjectName(QString::fromLatin1(FramesVenta::Retirado));
    prepararMarco(*this, 6975, 7215);

    QLabel& titulo = rotulo(*this, QStringLiteral("RETIRADOS DEL DIA"), 120, 60, 6735, 360);
    titulo.setAlignment(Qt::AlignCenter);
    QLabel& etiqueta = rotulo(*this, QStringLiteral("&Hipodromo"), 120, 480, 3000, 300);
    Combo_Hipodromo3 = new QComboBox(this);  // lo borra el marco
    Combo_Hipodromo3->setObjectName(QStringLiteral("Combo_Hipodromo3"));
    PrepararListaEditable(*Combo_Hipodromo3);
    colocar(*Combo_Hipodromo3, 120, 780, 3000, 405);
    // The buddy makes the label's mnemonic work: Alt+H moves the focus to the combo, which a plain
    // label could not do.
    etiqueta.setBuddy(Combo_Hipodromo3);
    Command7 = &boton(*this, "Command7", QStringLiteral("&Buscar"), QStringLiteral("Buscar"), 3240, 740, 1100, 480);
    Command8 = &boton(*this, "Command8", QStringLiteral("&Imprimir"), QStringLiteral("HOJA DEL DIA"), 4440, 740, 1100, 480);
    Command9 = &boton(*this, "Command9", QStringLiteral("&Salir"), QStringLiteral("SALIR"), 5640, 740, 1100, 480);

    ListView1 = new QTreeWidget(this);  // lo borra el marco
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral("CARRERA"), QStringLiteral("CABALLOS")});
    ListView1->setColumnWidth(0, px(1500));
    ListView1->setColumnWidth(1, px(1440));
    // Sizes are in the same design units as the frame: 1380 + 5700 = 7080 fits the height of 7215,
    // and 120 + 6735 = 6855 fits the width of 6975. Growing the list means growing the frame, here
    // and in ret_menu_Click.
    colocar(*ListView1, 120, 1380, 6735, 5700);

    connect(Command7, &QPushButton::clicked, this, &Frame_Retirado::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Frame_Retirado::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Frame_Retirado::Command9_Click);
    // The menu action may be null, in which case the frame is built without this way of opening
    // it.
    if (QAction* ret = venta.mandosCobro().ret_menu)
        connect(ret, &QAction::triggered, this, &Frame_Retirado::ret_menu_Click);
}

// Opens the frame above its siblings. The list is not cleared here, so reopening still shows the
// last search until the next one.
void Frame_Retirado::ret_menu_Click()
{
    show();
    raise();
    // The size repeats the one given to prepararMarco, so both must change together. The fit to
    // the container comes afterwards because colocar sets the geometry outright and would undo it.
    colocar(*this, 4320, 1200, 6975, 7215);
    ajustarAlContenedor(*this);
}

void Frame_Retirado::Command9_Click() { hide(); }

void Frame_Retirado::Limpiar_ListView1() { ListView1->clear(); }

void Frame_Retirado::Command7_Click()
{
    // Clearing before the query means that a failed search leaves an empty list, not rows from an
    // earlier racecourse.
    Limpiar_ListView1();
    try {
        const QDate fecha = LeerConfiguracionCobro(ConexionCentral()).fecha;
        // Text matching no racecourse gives id 0, and the query still runs with it.
        const qint64 id = IdHipodromoPorNombre(RsHipodromos(), Combo_Hipodromo3->currentText());
        for (const RetiradosCarrera& carrera : RetiradosDelDia(ConexionCentral(), fecha, id))
            new QTreeWidgetItem(ListView1, {QString::number(carrera.carrera), carrera.textoCaballos()});  // de la lista
    } catch (const ErrorBD& e) {
        MostrarFallaBD(e, QStringLiteral("No se pudo buscar los retirados"));
    }
}

// Works without a previous search, since it gathers its own data. Reading and printing have
// separate try blocks: a database failure returns before anything is sent to the printer, and each
// failure gets its own message.
void Frame_Retirado::Command8_Click()
{
    const Sesion& sesion = SesionActual();
    ResumenRetirados resumen;
    resumen.nombreCentro = sesion.NombreCentro;
    resumen.nombreUsuario = sesion.NombreUsuario;
    resumen.hipodromo = Combo_Hipodromo3->currentText();
    try {
        const ConfiguracionCobro configuracion = LeerConfiguracionCobro(ConexionCentral());
        // La hoja lleva la fecha de los retiros que lista: la de negocio.
        resumen.fecha = configuracion.fecha;
        resumen.hora = configuracion.hora;
        resumen.carreras = RetiradosDelDia(ConexionCentral(), configuracion.fecha,
                                           IdHipodromoPorNombre(RsHipodromos(), resumen.hipodromo));
    } catch (const ErrorBD& e) {
        MostrarFallaBD(e, QStringLiteral("No se pudo imprimir el resumen de retirados"));
        return;
    }
    try {
        ImprimirBoleto(LineasResumenRetirados(resumen), QString());
    } catch (const ErrorImpresion& e) {
        MsgBox(QStringLiteral("No se pudo imprimir el resumen de retirados: ") + e.mensaje(), Icono::Exclamacion,
               QStringLiteral("Validación del Sistema"));
    }
}
