/*
 * Builds the sale panel of an exotic bet and drives it from marking horses to storing and printing
 * the ticket. The checked boxes are the only record of the selection: seleccion() reads them
 * afresh for the cost and again for the sale. A box that changes, by click or by code, reaches
 * casillaCambiada through the handler its subclass connected, and that repaints it and calls
 * Calcular. Factor, racetrack, runners and dollar value belong to the window (venta_), so costs
 * and sales follow its current state. After a completed sale the panel resets itself for the next
 * ticket.
 */
#include "sale/exotic/FrameExotico.h"

#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FiltrosTeclado.h"
#include "core/Instalacion.h"
#include "core/Montos.h"
#include "core/Sesion.h"
#include "sale/AvisosVenta.h"
#include "sale/Form_Venta.h"
#include "sale/exotic/ImpresionExotica.h"
#include "sale/exotic/VentaExotica.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <optional>

using namespace ColoresVenta;

namespace {

// Los números de la cabecera llevan los colores fijos de los de la ventana, uno por casilla.
static_assert(FrameExotico::kCasillas == kNumerosCaballo);

// Object name in control-array style: "Check_CE1" with i = 0 gives "Check_CE1(0)". The index is
// zero-based, so box (0) is horse 1.
QString conIndice(const char* nombre, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i); }

// Auto-default is off so that Enter does not press one of these buttons merely because it has the
// focus; construir turns it back on for the sale button alone.
QPushButton* boton(QWidget& padre, const QString& nombre, const QString& texto, const QString& tip)
{
    auto* b = new QPushButton(texto, &padre);  // lo borra su padre
    b->setObjectName(nombre);
    b->setToolTip(tip);
    b->setFlat(true);
    b->setAutoDefault(false);
    return b;
}

// Calcular and vender both take the currency from here, so the cost on screen and the request that
// is sold use the same mode. A mask other than 1 means national currency.
ModoMoneda monedaDeTaquilla()
{
    return SesionActual().MascaraUsuario == 1 ? ModoMoneda::Dolar : ModoMoneda::MonedaNacional;
}

}  // namespace

// No parent is given to QFrame, so whoever creates the panel must place it in a parent or delete
// it. Only the controls and the two quantity signals exist after this; the boxes and buttons do
// nothing until the subclass constructor calls conectar.
FrameExotico::FrameExotico(Form_Venta& venta, const Diseno& diseno) : venta_(venta), diseno_(diseno)
{
    construir();
}

void FrameExotico::construir()
{
    setObjectName(QLatin1String(diseno_.marco));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    PonerFondo(*this, QColor(236, 236, 236));
    PonerColorTexto(*this, Negro);
    // Number of box rows to build. It also bounds the reads of diseno_.rejillas, so the design
    // must hold a real name for each of the first n entries; the rest may be null.
    const int n = LlegadasDelJuego(diseno_.juego);

    auto* raiz = new QVBoxLayout(this);  // lo borra el marco
    raiz->setContentsMargins(6, 2, 6, 6);
    raiz->setSpacing(4);

    auto* arriba = new QHBoxLayout;
    titulo_ = new QLabel(QLatin1String(diseno_.titulo), this);
    QFont grande = titulo_->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    titulo_->setFont(grande);
    arriba->addWidget(titulo_);
    arriba->addSpacing(12);
    arriba->addWidget(new QLabel(QStringLiteral("Seleccione los Caballos para la Apuesta"), this));
    arriba->addStretch();
    salir_ = boton(*this, QLatin1String(diseno_.salir), QStringLiteral("Cerrar"), QStringLiteral("Cerrar"));
    arriba->addWidget(salir_);
    raiz->addLayout(arriba);

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(1);
    rejilla->setVerticalSpacing(2);
    const QPalette paleta = QApplication::palette();
    for (int i = 0; i < kCasillas; ++i) {
        auto* numero = new QLabel(QString::number(i + 1), this);
        numero->setAlignment(Qt::AlignCenter);
        numero->setFixedSize(24, 18);
        const ColorNumeroCaballo& c = ColoresNumerosCaballo()[static_cast<std::size_t>(i)];
        // A horse number whose fixed colour is not valid takes the application's palette instead,
        // background and lettering each decided on its own.
        PonerFondo(*numero, c.fondo.isValid() ? c.fondo : paleta.color(QPalette::Window));
        PonerColorTexto(*numero, c.letra.isValid() ? c.letra : paleta.color(QPalette::WindowText));
        numeros_[static_cast<std::size_t>(i)] = numero;
        // Grid layout: row 0 holds the horse numbers and row q + 1 the finish q; column 0 is the
        // finish label, columns 1 to 22 the horses and column 23 the clear button. Horse 7 in
        // second place is therefore row 2, column 7.
        rejilla->addWidget(numero, 0, i + 1);
    }
    for (int q = 0; q < n; ++q) {
        rejilla->addWidget(new QLabel(QString::number(q + 1), this), q + 1, 0);
        Rejilla casillas{};
        for (int i = 0; i < kCasillas; ++i) {
            auto* casilla = new QCheckBox(this);
            casilla->setObjectName(conIndice(diseno_.rejillas[static_cast<std::size_t>(q)], i));
            casilla->setFixedSize(24, 22);
            casilla->setToolTip(QStringLiteral("Caballo %1, llegada %2").arg(i + 1).arg(q + 1));
            PonerFondo(*casilla, Gris);
            casillas[static_cast<std::size_t>(i)] = casilla;
            rejilla->addWidget(casilla, q + 1, i + 1);
        }
        // llegadas() is the size of this list, so it reaches its final value only when the loop
        // ends. limpiar_ grows in step with it, and conectar relies on both sharing the index q.
        rejillas_.append(casillas);
        QPushButton* limpiar = boton(*this, conIndice(diseno_.limpiar, q), QStringLiteral("X"),
                                     QStringLiteral("Limpiar la llegada %1").arg(q + 1));
        limpiar->setFixedWidth(26);
        // Clearing is left to the mouse: the button takes no focus, which agrees with
        // ordenarTabulador leaving it out of the chain.
        limpiar->setFocusPolicy(Qt::NoFocus);
        limpiar_.append(limpiar);
        rejilla->addWidget(limpiar, q + 1, kCasillas + 1);
    }
    raiz->addLayout(rejilla);
    raiz->addStretch();

    auto* abajo = new QHBoxLayout;
    combinar_ = boton(*this, QLatin1String(diseno_.combinar), QStringLiteral("Co&mbinar"), QStringLiteral("Combinar"));
    abajo->addWidget(combinar_);
    abajo->addSpacing(8);
    auto* rotulo = new QLabel(QStringLiteral("Ca&ntidad"), this);
    abajo->addWidget(rotulo);
    cantidad_ = new QLineEdit(QStringLiteral("1"), this);
    cantidad_->setObjectName(QLatin1String(diseno_.cantidad));
    cantidad_->setAlignment(Qt::AlignCenter);
    cantidad_->setFixedWidth(60);
    cantidad_->setMaxLength(kDigitosCantidad);
    rotulo->setBuddy(cantidad_);
    FiltroTeclas::instalar(*cantidad_, SoloNumerosPuntoComa);  // el punto entra: "15.5" se rechaza, nunca es 155
    abajo->addWidget(cantidad_);
    mas_ = boton(*this, QLatin1String(diseno_.mas), QStringLiteral("+"), QStringLiteral("Sumar uno a la cantidad"));
    menos_ = boton(*this, QLatin1String(diseno_.menos), QStringLiteral("-"), QStringLiteral("Restar uno a la cantidad"));
    for (QPushButton* b : {mas_, menos_}) {
        b->setFixedWidth(28);
        b->setFlat(false);
        abajo->addWidget(b);
    }
    abajo->addStretch();
    vender_ = boton(*this, QLatin1String(diseno_.vender), QStringLiteral("&Imprimir"), QLatin1String(diseno_.tipVender));
    // Lets Enter press the sale button once it has the focus, which is where Enter in the quantity
    // field sends it.
    vender_->setAutoDefault(true);
    QFont fuerte = vender_->font();
    fuerte.setBold(true);
    vender_->setFont(fuerte);
    combinar_->setFont(fuerte);
    abajo->addWidget(vender_);
    costo_ = new QLineEdit(QStringLiteral("$0.00"), this);
    costo_->setObjectName(QLatin1String(diseno_.costo));
    costo_->setReadOnly(true);
    // Display only: Calcular writes it, and without focus the tab key does not stop on it.
    costo_->setFocusPolicy(Qt::NoFocus);
    costo_->setAlignment(Qt::AlignCenter);
    costo_->setFixedWidth(150);
    QFont negrita = costo_->font();
    negrita.setBold(true);
    costo_->setFont(negrita);
    PonerFondo(*costo_, MoradoOscuro);
    PonerColorTexto(*costo_, Blanco);
    abajo->addWidget(costo_);
    raiz->addLayout(abajo);

    // La cantidad que se teclea cambia el costo al momento; Enter pasa al botón de venta.
    connect(cantidad_, &QLineEdit::textChanged, this, [this] { Calcular(); });
    connect(cantidad_, &QLineEdit::returnPressed, this, [this] { vender_->setFocus(); });

    // The race field is not known yet at this point, so the chain starts at the first box;
    // showEvent builds it again behind that field.
    ordenarTabulador(nullptr);
}

void FrameExotico::ordenarTabulador(QWidget* primero)
{
    // Orden del tabulador: las casillas por llegada, la cantidad, "+", "-", la venta. Se
    // encadena entero: setTabOrder mueve sólo su segundo control, y mover sólo la primera
    // casilla tras el campo de carrera dejaría la segunda fuera de su sitio.
    QWidget* anterior = primero;
    for (const Rejilla& r : rejillas_)
        for (QCheckBox* c : r) {
            // Without a starting control the first box has no predecessor and simply becomes the
            // start of the chain.
            if (anterior)
                setTabOrder(anterior, c);
            anterior = c;
        }
    for (QWidget* w : std::initializer_list<QWidget*>{cantidad_, mas_, menos_, vender_, combinar_, salir_}) {
        setTabOrder(anterior, w);
        anterior = w;
    }
}

// The chain is rebuilt at each showing, but only if the race field is at that moment a descendant
// of this panel; otherwise the order set by construir stands.
void FrameExotico::showEvent(QShowEvent* evento)
{
    QFrame::showEvent(evento);
    // El campo de carrera lo pone la ventana en la franja de arriba: de él se pasa a la
    // primera casilla.
    if (QWidget* campo = venta_.campoEntrada(diseno_.campoCarrera); campo && isAncestorOf(campo))
        ordenarTabulador(campo);
}

// Gives one list per finish, empty ones included, so the position in the result is the finish.
// Boxes 0 and 4 checked in the first row and box 1 in the second give {{1, 5}, {2}}. Scratched or
// absent horses do not appear after CargarCorredores, because it unchecks them before disabling
// them.
SeleccionExotica FrameExotico::seleccion() const
{
    SeleccionExotica s;
    for (const Rejilla& r : rejillas_) {
        QList<int> caballos;
        for (int i = 0; i < kCasillas; ++i)
            if (r[static_cast<std::size_t>(i)]->isChecked())
                caballos.append(i + 1);
        s.append(caballos);
    }
    return s;
}

// --- casillas --------------------------------------------------------------------------------

void FrameExotico::ponerCasilla(QCheckBox& casilla, bool marcada) { casilla.setChecked(marcada); }

// Arrives from toggled, which Qt emits only on a real change of state, so a box set to the value
// it already had causes neither repainting nor recalculation. The colour is taken from the state
// of the box, not from the caller, and so holds for clicks and for changes made by code.
void FrameExotico::casillaCambiada(int llegada, int indice)
{
    if (llegada < 0 || llegada >= llegadas() || indice < 0 || indice >= kCasillas)
        return;
    QCheckBox& c = *rejillas_[llegada][static_cast<std::size_t>(indice)];
    PonerFondo(c, c.isChecked() ? Amarillo : Gris);
    Calcular();
}

// Disabled boxes are skipped because their red or dark purple tells why the horse cannot be
// chosen; painting them grey would make them look free.
void FrameExotico::grisEnHabilitadas(int llegada)
{
    for (QCheckBox* c : rejillas_[llegada])
        if (c->isEnabled())
            PonerFondo(*c, Gris);
}

// No explicit Calcular is needed: each box that was checked triggers it through its toggled
// signal, and if none was checked the cost has not changed.
void FrameExotico::limpiarLlegada(int llegada)
{
    if (llegada < 0 || llegada >= llegadas())
        return;
    for (QCheckBox* c : rejillas_[llegada])
        ponerCasilla(*c, false);
    grisEnHabilitadas(llegada);
}

// Copies the horses of the first finish to all the others. With 2 and 5 marked first in a
// Trifecta, the second and third finishes also end with exactly 2 and 5.
void FrameExotico::combinar()
{
    const Rejilla& primera = rejillas_.front();
    const qsizetype marcados =
        std::count_if(primera.begin(), primera.end(), [](const QCheckBox* c) { return c->isChecked(); });
    // The check comes before any box is touched, so a rejected combination leaves the whole
    // selection as it was.
    if (auto rechazo = RevisarCombinar(diseno_.juego, marcados)) {
        MsgBox(rechazo->mensaje, Icono::Critico, rechazo->titulo);
        return;
    }
    // The later finishes are emptied first; otherwise horses marked there by hand would be added
    // to the copied ones. The loops start at 1 because the first finish is the source.
    for (int q = 1; q < llegadas(); ++q) {
        for (QCheckBox* c : rejillas_[q])
            ponerCasilla(*c, false);
        grisEnHabilitadas(q);
    }
    for (int i = 0; i < kCasillas; ++i)
        if (primera[static_cast<std::size_t>(i)]->isChecked())
            for (int q = 1; q < llegadas(); ++q)
                ponerCasilla(*rejillas_[q][static_cast<std::size_t>(i)], true);
    Calcular();
}

// Full reset, for when no race's runners apply: unlike limpiarLlegada it also enables the boxes of
// scratched and absent horses. CargarCorredores must run afterwards to restrict them to a race.
void FrameExotico::LimpiarCasillas()
{
    for (int i = 0; i < kCasillas; ++i) {
        for (Rejilla& r : rejillas_) {
            QCheckBox& c = *r[static_cast<std::size_t>(i)];
            ponerCasilla(c, false);
            c.setEnabled(true);
        }
    }
    // Painted in a second pass over all boxes, with no enabled test, since the reds and purples of
    // the previous race must go too.
    for (Rejilla& r : rejillas_)
        for (QCheckBox* c : r)
            PonerFondo(*c, Gris);
}

// With rows for horse 1 running and horse 2 scratched, and none for 3, box 1 is enabled, box 2
// turns red and box 3 dark purple, in each finish. Numbers above 22 have no box and are ignored.
void FrameExotico::CargarCorredores(const Resultado& corredores)
{
    // Por número de caballo: una casilla sólo se habilita si su número tiene fila en la
    // carrera y no está retirado.
    QHash<qint64, bool> retirado;
    for (qsizetype f = 0; f < corredores.filas(); ++f) {
        const qint64 numero = corredores.valor(f, u"nu_caballo").toLongLong();
        const bool r = corredores.valor(f, u"retirado").toLongLong() == 1;
        // If a number appears in more than one row, a single scratched row is enough to keep it
        // scratched, whatever the order of the rows.
        retirado[numero] = retirado.value(numero, false) || r;
    }
    for (int i = 0; i < kCasillas; ++i) {
        const auto fila = retirado.constFind(i + 1);
        for (Rejilla& r : rejillas_) {
            QCheckBox& c = *r[static_cast<std::size_t>(i)];
            // A horse that still runs keeps its mark, so reloading the same race does not lose the
            // selection.
            if (fila != retirado.cend() && !fila.value()) {
                c.setEnabled(true);
                PonerFondo(c, c.isChecked() ? Amarillo : Gris);
                continue;
            }
            // The order matters. Unchecking takes the horse out of seleccion(), and its signal
            // paints the box grey through casillaCambiada; the red or purple must therefore be set
            // last.
            ponerCasilla(c, false);
            c.setEnabled(false);
            PonerFondo(c, fila == retirado.cend() ? MoradoOscuro : Rojo);
        }
    }
}

// --- cantidad y costo ----------------------------------------------------------------------

void FrameExotico::Calcular()
{
    const double monto = CostoMostrado(diseno_.juego, seleccion(), cantidad_->text(), venta_.jugada().factor);
    costo_->setText(TextoCostoExotico(monto, monedaDeTaquilla(), venta_.taquilla().valorDolar));
}

void FrameExotico::sumarCantidad()
{
    cantidad_->setText(CantidadMas(cantidad_->text()));
    // setText emits textChanged only if the text differs; this call refreshes the cost even when
    // it stays the same.
    Calcular();
}

void FrameExotico::restarCantidad()
{
    cantidad_->setText(CantidadMenos(cantidad_->text()));
    Calcular();
}

// --- salir y marcas de los botones ---------------------------------------------------------

void FrameExotico::salir()
{
    hide();
    venta_.LimpiarBJ();
}

// Pressed shows the border by making the button not flat, released hides it. "+" and "-" are left
// out because construir gives them a permanent border, which a release would remove.
void FrameExotico::bordeAlPulsar(QWidget& boton, bool pulsado)
{
    if (auto* b = qobject_cast<QPushButton*>(&boton); b && b != mas_ && b != menos_)
        b->setFlat(!pulsado);
}

// --- venta -------------------------------------------------------------------------------

qint64 FrameExotico::minimoCaballos() const
{
    switch (diseno_.juego) {
    case CodigoJuego::Exacta:
        return venta_.taquilla().minCaballosExacta;
    case CodigoJuego::Trifecta:
        return venta_.taquilla().minCaballosTrifecta;
    default:
        return venta_.taquilla().minCaballosSuperfecta;
    }
}

void FrameExotico::vender(bool revisarCorriendo)
{
    const Sesion& sesion = SesionActual();
    // The request is a snapshot of panel and window taken before the sale starts. Quantity and
    // selection travel unprocessed, and the printed data later takes race and factor from this
    // same request rather than from the controls.
    SolicitudExotica s;
    s.juego = diseno_.juego;
    s.idUsuario = sesion.IdUsuario;
    s.idCentro = sesion.IdCentro;
    s.moneda = monedaDeTaquilla();
    s.valorDolar = venta_.taquilla().valorDolar;
    s.idHipodromo = venta_.hipodromo().id;
    s.carrera = venta_.EnteroCampo(diseno_.campoCarrera);
    s.seleccion = seleccion();
    s.cantidad = cantidad_->text();
    s.factor = venta_.jugada().factor;
    s.cantidadCaballos = venta_.corredores().cantidad;
    s.minimoCaballos = minimoCaballos();
    s.maximoCombinaciones = InstalacionActual().MaximoCombinaciones;
    s.revisarCorriendo = revisarCorriendo;

    const std::optional<VentaExoticaHecha> hecha =
        VenderConAvisos<VentaExoticaRechazada>([&] { return VenderExotica(ConexionCentral(), s); });
    // Without a completed sale nothing is noted, printed or cleared, so the seller can correct the
    // selection and try again.
    if (!hecha)
        return;
    const VentaExoticaHecha& v = *hecha;

    // Done before printing, so that the window already has the stored ticket whatever happens with
    // the printer.
    AnotarBoletoEnVentana(venta_, v.jugada.monto, v.boleto);
    if (AjustesImpresora().ImprimirBoletos == 1) {
        DatosImpresoExotico d = DatosImpresoDeVentana(venta_, v.configuracion.impresionDatos,
                                                      v.configuracion.empresa, v.configuracion.rif);
        d.juego = diseno_.juego;
        // Play, combinations, amount and number come from the completed sale, and date and time
        // from the configuration it used, so the paper matches what was sold.
        d.jugada = v.jugada.jugada;
        d.aptas = v.jugada.aptas;
        d.cantidad = v.jugada.cantidad;
        d.carrera = s.carrera;
        d.factor = s.factor;
        d.monto = v.jugada.monto;
        d.nuBoleto = v.boleto.nuBoleto;
        d.fecha = v.configuracion.fecha;
        d.hora = v.configuracion.hora.toString(QStringLiteral("HH:mm:ss"));
        d.dias = v.configuracion.dias;
        ImprimirBoletoGuardado(d);
    }
    // El boleto ya está guardado: el marco queda listo para el siguiente aunque no se haya
    // podido imprimir (volver a vender la misma selección daría un boleto repetido).
    reiniciarTrasVenta(v.configuracion.factor);
}

// Unlike LimpiarCasillas, it leaves the enabled state alone: the race is still loaded and its
// scratched horses must stay blocked.
void FrameExotico::reiniciarTrasVenta(double factor)
{
    for (int i = 0; i < kCasillas; ++i)
        for (Rejilla& r : rejillas_)
            ponerCasilla(*r[static_cast<std::size_t>(i)], false);
    for (int q = 0; q < llegadas(); ++q)
        grisEnHabilitadas(q);
    cantidad_->setText(QStringLiteral("1"));
    // El primer factor del juego, como número (el de configuracion), y su etiqueta en uso.
    venta_.ElegirFactor(diseno_.primerFactor, factor, true);
    // Last on purpose: the recalculations set off by the boxes and the quantity ran before
    // ElegirFactor, and Calcular reads the factor from the window.
    Calcular();
}
