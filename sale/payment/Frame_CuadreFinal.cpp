/*
 * Shows a cashier's sales summary, for the whole business day or for a chosen date, track and
 * race, and prints what is on screen. Totalizar_Dia and bton_buscar_Click each build a
 * FiltroCuadre, pass it to CalcularCuadre and write the outcome with escribirCifras. Both then
 * record in mostradas_ which date, track and race the figures belong to, and printing relies on
 * that record. The 21 boxes of Label_Resultados are addressed by index, so their numbering ties
 * together the layout, the writing and the printing.
 */
#include "sale/payment/Frame_CuadreFinal.h"

#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Impresion.h"
#include "core/ListaEditable.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "core/widgets/Marcos.h"
#include "sale/Form_Venta.h"
#include "sale/FramesVenta.h"
#include "sale/ImpresionBoleto.h"
#include "sale/payment/BoletoCobro.h"
#include "sale/payment/DatosRecibo.h"
#include "sale/payment/FormatoTaquilla.h"
#include "sale/payment/ListasTaquilla.h"
#include "sale/payment/ResumenTaquilla.h"
#include "sale/payment/TotalesTaquilla.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace marcos;

namespace {

// The factory receives the sale window and returns a new frame; the constructor does all the
// wiring to the window's controls.
const RegistroFrameVenta registro(QString::fromLatin1(FramesVenta::CuadreFinal), [](Form_Venta& venta) -> QFrame* {
    return new Frame_CuadreFinal(venta);  // lo adopta la ventana
});

const QColor kAzulOscuro{0, 0, 128};
const QColor kRojoOscuro{128, 0, 0};

// Las carreras que ofrece la lista de la búsqueda.
QStringList carrerasDeLaLista()
{
    // The list holds "TODAS", then "01" to "16" padded to two digits, an entry with the control
    // character U+0001, and "201" to "216". todasLasCarreras does not match the control character
    // entry, so choosing it sends that text through the race number validation.
    QStringList l{QStringLiteral("TODAS")};
    for (int i = 1; i <= 16; ++i)
        l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    l << QString(QChar(1));
    for (int i = 201; i <= 216; ++i)
        l << QString::number(i);
    return l;
}

// Casilla del resultado de cada lugar: caballo, caballo del empate, win, place, show.
constexpr std::array<std::array<int, 5>, 3> kCasillasResultado = {{
    {9, 18, 12, 13, 14},
    {10, 19, -1, 15, 16},
    {11, 20, -1, -1, 17},
}};

QString carreraElegida(const QComboBox& combo)
{
    return combo.currentText();
}

// A blank field means the same as "TODAS". The comparison is exact, so any other text, including
// "todas" in lower case, is treated as a race number.
bool todasLasCarreras(const QString& texto)
{
    return texto.isEmpty() || texto == QLatin1String("TODAS");
}

}  // namespace

Frame_CuadreFinal::Frame_CuadreFinal(Form_Venta& venta) : venta_(venta)
{
    setObjectName(QString::fromLatin1(FramesVenta::CuadreFinal));
    prepararMarco(*this, 7935, 8535);

    QLabel& titulo = rotulo(*this, QStringLiteral("RESUMEN DE VENTAS DEL DIA"), 120, 60, 7700, 360);
    titulo.setAlignment(Qt::AlignCenter);
    QFont negrita = titulo.font();
    negrita.setBold(true);
    titulo.setFont(negrita);

    QLabel& etiquetaFecha = rotulo(*this, QStringLiteral("&Fecha"), 120, 480, 2200, 300);
    DTPicker1 = new QDateEdit(this);  // lo borra el marco
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    colocar(*DTPicker1, 120, 780, 2200, 405);
    etiquetaFecha.setBuddy(DTPicker1);
    QLabel& etiquetaHipodromo = rotulo(*this, QStringLiteral("&Hipodromo"), 2440, 480, 2800, 300);
    Combo_Hipodromo2 = new QComboBox(this);  // lo borra el marco
    Combo_Hipodromo2->setObjectName(QStringLiteral("Combo_Hipodromo2"));
    PrepararListaEditable(*Combo_Hipodromo2);
    // The constructor adds only this entry; the search turns whatever text is in the box into an
    // id by name.
    Combo_Hipodromo2->addItem(QStringLiteral("TODOS"));
    colocar(*Combo_Hipodromo2, 2440, 780, 2800, 405);
    etiquetaHipodromo.setBuddy(Combo_Hipodromo2);
    QLabel& etiquetaCarrera = rotulo(*this, QStringLiteral("&Carrera"), 5360, 480, 1300, 300);
    Combo_Carrera = new QComboBox(this);  // lo borra el marco
    Combo_Carrera->setObjectName(QStringLiteral("Combo_Carrera"));
    PrepararListaEditable(*Combo_Carrera);
    Combo_Carrera->addItems(carrerasDeLaLista());
    // Adding items to an empty combo box selects the first one, so the selection is removed and
    // the text blanked to start without a race.
    Combo_Carrera->setCurrentIndex(-1);
    Combo_Carrera->setEditText(QString());
    colocar(*Combo_Carrera, 5360, 780, 1300, 405);
    etiquetaCarrera.setBuddy(Combo_Carrera);
    bton_buscar = &boton(*this, "bton_buscar", QStringLiteral("&Buscar"), QStringLiteral("Buscar"), 6780, 740, 1000, 480);

    rotulo(*this, QStringLiteral("Cantidad"), 5400, 1380, 1300, 300);
    const char* filas[] = {"Venta:", "Premios Pagados:", "Por Pagar", "Saldo:", "Monto en Caja:"};
    const char* ayudas[] = {"BOLETOS VENDIDOS", "BOLETOS PAGOS", "BOLETOS POR PAGAR", "BOLETOS ANULADOS"};
    // All the boxes are created before any is placed. Indexes 0 to 4 are amounts, 5 to 8 are
    // counts, and 9 to 20 hold the race result, 21 in total.
    for (int i = 0; i < 21; ++i) {
        auto* casilla = new QLineEdit(this);  // lo borra el marco
        casilla->setObjectName(nombreIndice("Label_Resultados", i));
        casilla->setReadOnly(true);
        // Without focus the boxes stay out of the Tab order, which then runs only through the
        // search controls and the buttons.
        casilla->setFocusPolicy(Qt::NoFocus);
        casilla->setAlignment(Qt::AlignCenter);
        Label_Resultados[static_cast<std::size_t>(i)] = casilla;
    }
    for (int i = 0; i < 5; ++i) {
        const int y = 1720 + i * 600;
        rotulo(*this, QString::fromUtf8(filas[i]), 120, y, 2400, 480);
        QLineEdit* monto = Label_Resultados[static_cast<std::size_t>(i)];
        colocar(*monto, 2640, y, 2600, 480);
        ColoresVenta::PonerFondo(*monto, kAzulOscuro);
        ColoresVenta::PonerColorTexto(*monto, ColoresVenta::Blanco);
        // The count of row i is box i + 5, so row 0 pairs boxes 0 and 5. The fifth row has no
        // count, which leaves room there for the print button at the same height, 1720 + 4 * 600 =
        // 4120.
        if (i < 4) {
            QLineEdit* cantidad = Label_Resultados[static_cast<std::size_t>(i + 5)];
            colocar(*cantidad, 5400, y, 1300, 480);
            cantidad->setToolTip(QString::fromUtf8(ayudas[i]));
            // The count beside "Saldo:" is the number of cancelled tickets, not a count of that
            // amount, so it gets its own colours.
            ColoresVenta::PonerFondo(*cantidad, i == 3 ? ColoresVenta::Blanco : kAzulOscuro);
            ColoresVenta::PonerColorTexto(*cantidad, i == 3 ? kRojoOscuro : ColoresVenta::Blanco);
        }
    }
    Bton_ImprimirRV = &boton(*this, "Bton_ImprimirRV", QStringLiteral("&Imprimir"), QStringLiteral("HOJA DEL DIA"), 5400,
                             1720 + 4 * 600, 1300, 480);

    const int arribaResultado = 5000;
    const char* columnas[] = {"Caballos", "WIN", "PLACE", "SHOW"};
    const int xColumna[] = {1500, 3300, 4800, 6300};
    for (int c = 0; c < 4; ++c)
        rotulo(*this, QString::fromUtf8(columnas[c]), xColumna[c], arribaResultado, 1400, 300);
    const char* lugares[] = {"1er Lugar", "2do Lugar", "3er Lugar"};
    const int xCasilla[] = {1500, 2400, 3300, 4800, 6300};
    const int anchoCasilla[] = {800, 800, 1400, 1400, 1400};
    for (int f = 0; f < 3; ++f) {
        const int y = arribaResultado + 360 + f * 540;
        rotulo(*this, QString::fromUtf8(lugares[f]), 120, y, 1300, 480);
        for (std::size_t c = 0; c < 5; ++c) {
            const int indice = kCasillasResultado[static_cast<std::size_t>(f)][c];
            // An index of -1 marks a dividend that does not exist for that place: second place has
            // no win, and third has neither win nor place. The remaining 5 + 4 + 3 cells use boxes
            // 9 to 20 once each.
            if (indice >= 0)
                colocar(*Label_Resultados[static_cast<std::size_t>(indice)], xCasilla[c], y, anchoCasilla[c], 480);
        }
    }
    Bton_SalirFEV = &boton(*this, "Bton_SalirFEV", QStringLiteral("&Salir"), QStringLiteral("SALIR"), 6780,
                           1720 + 4 * 600, 1000, 480);

    setTabOrder(DTPicker1, Combo_Hipodromo2);
    setTabOrder(Combo_Hipodromo2, Combo_Carrera);
    setTabOrder(Combo_Carrera, bton_buscar);
    setTabOrder(bton_buscar, Bton_ImprimirRV);
    setTabOrder(Bton_ImprimirRV, Bton_SalirFEV);

    connect(bton_buscar, &QPushButton::clicked, this, &Frame_CuadreFinal::bton_buscar_Click);
    connect(Bton_ImprimirRV, &QPushButton::clicked, this, &Frame_CuadreFinal::Bton_ImprimirRV_Click);
    connect(Bton_SalirFEV, &QPushButton::clicked, this, &Frame_CuadreFinal::Bton_SalirFEV_Click);
    const MandosCobro mandos = venta.mandosCobro();
    // Either control may be missing from the window, so each is tested before connecting.
    if (mandos.boton_cuadrefinal)
        connect(mandos.boton_cuadrefinal, &QPushButton::clicked, this, &Frame_CuadreFinal::boton_cuadrefinal_Click);
    if (mandos.tpt_menu_opciones)
        connect(mandos.tpt_menu_opciones, &QAction::triggered, this, &Frame_CuadreFinal::tpt_menu_opciones_Click);
}

// Shows the frame at a fixed position, or centred when asked. The adjustment to the container goes
// last because it has to work on the final size and position.
void Frame_CuadreFinal::abrir(bool centrar)
{
    show();
    raise();
    dimensionar(*this, 7935, 8535);
    move(px(3120), px(480));
    if (centrar)
        mostrarCentrado(*this);
    ajustarAlContenedor(*this);
}

void Frame_CuadreFinal::boton_cuadrefinal_Click()
{
    abrir(false);
    // Only this entry point blanks the race; opening from the menu leaves the earlier text. The
    // totals are the same either way, because Totalizar_Dia does not read the search fields.
    Combo_Carrera->setEditText(QString());
    Totalizar_Dia();
}

void Frame_CuadreFinal::tpt_menu_opciones_Click()
{
    abrir(true);
    Totalizar_Dia();
}

void Frame_CuadreFinal::Bton_SalirFEV_Click() { hide(); }

// Totals the business day for the current user, leaving track, race and the remaining filter
// fields at their defaults.
void Frame_CuadreFinal::Totalizar_Dia()
{
    const Resultado& configuracion = RsConfiguracion();
    FiltroCuadre filtro;
    filtro.idUsuario = SesionActual().IdUsuario;
    try {
        // Uses the loaded configuration if it has a row and otherwise asks the database, which is
        // why this sits inside the try.
        filtro.fecha = configuracion.abierto() && !configuracion.vacio()
                           ? configuracion.valor(0, u"fecha").toDate()
                           : LeerConfiguracionCobro(ConexionCentral()).fecha;
        const CuadreTaquilla cuadre = CalcularCuadre(ConexionCentral(), filtro);
        escribirCifras(cuadre, true);
    } catch (const ErrorBD& e) {
        MostrarFallaBD(e, QStringLiteral("No se pudo totalizar el día"));
        return;
    }
    // Reached only when the figures were written. After an error, mostradas_ keeps describing the
    // older figures still on screen.
    mostradas_ = CifrasMostradas{filtro.fecha, QString(), QString()};
}

void Frame_CuadreFinal::bton_buscar_Click()
{
    // An id of 0 stands for no particular track. That is accepted for all races, but a single race
    // needs a track, since its number alone does not identify it.
    const qint64 idHipodromo = IdHipodromoPorNombre(RsHipodromos(), Combo_Hipodromo2->currentText());
    const QString carrera = carreraElegida(*Combo_Carrera);
    const bool unaCarrera = !todasLasCarreras(carrera);
    if (unaCarrera && idHipodromo == 0) {
        MsgBox(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"), Icono::Critico, QStringLiteral("VALIDACIÓN DE DATOS"));
        return;
    }
    FiltroCuadre filtro;
    filtro.idUsuario = SesionActual().IdUsuario;
    filtro.fecha = DTPicker1->date();
    filtro.idHipodromo = idHipodromo;
    // This search sets the ConCantidad rule explicitly, whereas Totalizar_Dia keeps the filter's
    // default, so the two need not give the same count for the same day.
    filtro.regla = CuentaVentaSinMonto::ConCantidad;
    if (unaCarrera) {
        // The text may have been typed by hand, so it is validated first. The limit of nine digits
        // keeps the conversion far from overflow, and "05" becomes 5.
        const std::optional<QString> numero = NumeroBoletoTecleado(carrera);
        if (!numero || numero->size() > 9) {
            MsgBox(QStringLiteral("EL NUMERO DE CARRERA NO ES VALIDO"), Icono::Critico,
                   QStringLiteral("VALIDACIÓN DE DATOS"));
            return;
        }
        filtro.carrera = numero->toLongLong();
    }
    try {
        // Only dates before the business date count as historic; the business date itself does
        // not. The date is read again here instead of being taken from the loaded configuration.
        filtro.historico = filtro.fecha < LeerConfiguracionCobro(ConexionCentral()).fecha;
        if (filtro.carrera) {
            if (const auto llegada = LeerLlegadaCarrera(ConexionCentral(), filtro.fecha, idHipodromo, *filtro.carrera))
                escribirResultado(*llegada);
        }
        // Figures for all races are converted to the till's currency; those for a single race are
        // written in dollars.
        escribirCifras(CalcularCuadre(ConexionCentral(), filtro), !filtro.carrera.has_value());
    } catch (const ErrorBD& e) {
        MostrarFallaBD(e, QStringLiteral("No se pudo buscar el resumen"));
        return;
    }
    // The track is stored as the text shown, and the race stays blank when all were asked for,
    // ready for the printed heading.
    mostradas_ = CifrasMostradas{filtro.fecha, Combo_Hipodromo2->currentText(), unaCarrera ? carrera : QString()};
}

void Frame_CuadreFinal::escribirCifras(const CuadreTaquilla& c, bool convertir)
{
    // Passing 1 selects the dollar format whatever the user's own setting is, and the rate is then
    // ignored.
    const int mascara = convertir ? SesionActual().MascaraUsuario : 1;
    const auto monto = [&](double dolares) { return MontoTaquilla(dolares, mascara, venta_.taquilla().valorDolar); };
    // The amount of the ticket being sold is rewritten in the sale window with the same mask as
    // the figures.
    venta_.PonerTextoMonto(monto(venta_.boleto().monto));
    // The order is that of boxes 0 to 8: five amounts, then four counts. Bton_ImprimirRV_Click
    // reads the boxes back by the same indexes, so a change here also changes the printed sheet.
    const std::array<QString, 9> textos = {
        monto(c.venta),          monto(c.pagado),          monto(c.porPagar),
        monto(c.saldo()),        monto(c.caja()),          QString::number(c.cantVenta),
        QString::number(c.cantPagado), QString::number(c.cantPorPagar), QString::number(c.anulados),
    };
    for (std::size_t i = 0; i < textos.size(); ++i)
        Label_Resultados[i]->setText(textos[i]);
}

void Frame_CuadreFinal::escribirResultado(const LlegadaCarrera& l)
{
    const auto casilla = [&](int indice) { return Label_Resultados[static_cast<std::size_t>(indice)]; };
    for (std::size_t i = 0; i < 3; ++i) {
        // Each place owns two neighbouring entries of caballos. For second place, i = 1, entries 2
        // and 3 go to boxes 10 and 19.
        casilla(kCasillasResultado[i][0])->setText(QString::number(l.caballos[i * 2]));
        casilla(kCasillasResultado[i][1])->setText(QString::number(l.caballos[i * 2 + 1]));
    }
    // Only the dividends of the first horse in each place have a box; those of a tied horse are
    // not shown.
    casilla(12)->setText(DividendoDoble(l.divWin1a));
    casilla(13)->setText(DividendoDoble(l.divPlace1a));
    casilla(14)->setText(DividendoDoble(l.divShow1a));
    casilla(15)->setText(DividendoDoble(l.divPlace2a));
    casilla(16)->setText(DividendoDoble(l.divShow2a));
    casilla(17)->setText(DividendoDoble(l.divShow3a));
}

// Prints the summary from the text already in the boxes without calculating again, so the paper
// matches the screen, currency included. With printing turned off in the settings it returns
// without a message.
void Frame_CuadreFinal::Bton_ImprimirRV_Click()
{
    if (AjustesImpresora().ImprimirBoletos != 1)
        return;
    const Sesion& sesion = SesionActual();
    const Resultado& configuracion = RsConfiguracion();
    const bool hayConfiguracion = configuracion.abierto() && !configuracion.vacio();
    ResumenVentas resumen;
    resumen.nombreCentro = sesion.NombreCentro;
    resumen.nombreUsuario = sesion.NombreUsuario;
    // Without a loaded configuration the hour is left as a null QTime instead of being taken from
    // the PC clock.
    resumen.hora = hayConfiguracion ? configuracion.valor(0, u"hora").toTime() : QTime();
    resumen.fechaPC = AhoraPC().date();
    // La fecha impresa es la de las cifras que se ven, no siempre la de negocio.
    if (mostradas_) {
        resumen.fecha = mostradas_->fecha;
        resumen.hipodromo = mostradas_->hipodromo;
        resumen.carrera = mostradas_->carrera;
    } else {
        // Used when no totals have been written yet: the business date if loaded, otherwise the
        // date in the picker.
        resumen.fecha = hayConfiguracion ? configuracion.valor(0, u"fecha").toDate() : DTPicker1->date();
    }
    // Copies as many boxes as cifras has entries, starting at 0, so its size must follow the order
    // set in escribirCifras.
    for (std::size_t i = 0; i < resumen.cifras.size(); ++i)
        resumen.cifras[i] = Label_Resultados[i]->text();
    try {
        ImprimirBoleto(LineasResumenVentas(resumen), QString());
    } catch (const ErrorImpresion& e) {
        MsgBox(QStringLiteral("No se pudo imprimir el resumen de ventas: ") + e.mensaje(), Icono::Exclamacion,
               QStringLiteral("Validación del Sistema"));
    }
}
