// Las filas de las patas del marco del pick: las casillas y sus clics, la limpieza, la carga
// de los corredores de cada carrera, la cantidad, el costo y la salida.

#include "sale/pick/FramePick.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/db/ErrorBD.h"
#include "sale/Form_Venta.h"
#include "sale/exotic/ImpresoExotico.h"
#include "sale/exotic/JugadaExotica.h"
#include "sale/pick/JuegosPick.h"
#include "sale/wps/ConsultasVenta.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>

using namespace ColoresVenta;

// --- casillas --------------------------------------------------------------------------------

void FramePick::Check_PS1_Click(int Index) { casillaCambiada(0, Index); }
void FramePick::Check_PS2_Click(int Index) { casillaCambiada(1, Index); }
void FramePick::Check_PS3_Click(int Index) { casillaCambiada(2, Index); }
void FramePick::Check_PS4_Click(int Index) { casillaCambiada(3, Index); }
void FramePick::Check_PS5_Click(int Index) { casillaCambiada(4, Index); }
void FramePick::Check_PS6_Click(int Index) { casillaCambiada(5, Index); }

void FramePick::casillaCambiada(int pata, int indice)
{
    // The click slots are public and pass their index straight through, so the range is checked
    // here before touching the array.
    if (pata < 0 || pata >= kPatas || indice < 0 || indice >= kCaballosPorPata)
        return;
    QCheckBox& c = *Check_PS[static_cast<std::size_t>(pata)][static_cast<std::size_t>(indice)];
    // The box already has its new state when toggled arrives, so the colour follows isChecked
    // directly.
    PonerFondo(c, c.isChecked() ? Amarillo : Gris);
    CalcularPKS();
}

void FramePick::grisEnHabilitadas(int pata)
{
    for (QCheckBox* c : Check_PS[static_cast<std::size_t>(pata)])
        if (c->isEnabled())
            PonerFondo(*c, Gris);
}

void FramePick::deshabilitarPata(int pata, const QColor& color)
{
    for (QCheckBox* c : Check_PS[static_cast<std::size_t>(pata)]) {
        c->setChecked(false);
        c->setEnabled(false);
        // Paint last: unchecking a marked box fires casillaCambiada, which would leave it grey
        // over the requested colour.
        PonerFondo(*c, color);
    }
}

void FramePick::bt_EliminarPS_Click(int Index)
{
    if (Index < 0 || Index >= kPatas)
        return;
    // Each box that was marked recalculates the cost through its toggled signal; unmarked ones
    // emit nothing.
    for (QCheckBox* c : Check_PS[static_cast<std::size_t>(Index)])
        c->setChecked(false);
    grisEnHabilitadas(Index);
}

void FramePick::LimpiarCasPicks()
{
    const int n = patasEnJuego();
    if (n == 0)
        return;
    for (int i = 0; i < kCaballosPorPata; ++i) {
        for (int k = 0; k < kPatas; ++k) {
            QCheckBox& c = *Check_PS[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
            // Legs beyond the pick are only hidden. Their marks remain, and CalcularPKS leaves
            // them out by taking the first n lists.
            c.setVisible(k < n);
            if (k < n) {
                c.setChecked(false);
                // Hasta que la carga de corredores diga qué números corren.
                c.setEnabled(false);
            }
        }
    }
    // Needed even after unchecking: a box that was red or purple and unmarked emits no signal, so
    // nothing else would turn it grey.
    for (int k = 0; k < n; ++k)
        for (QCheckBox* c : Check_PS[static_cast<std::size_t>(k)])
            PonerFondo(*c, Gris);
}

void FramePick::MostraCasillasPicks()
{
    // The count starts from zero even when the mode is not a pick; each leg loaded below adds its
    // rows.
    venta_.PonerCantidadCaballos(0);
    const std::optional<JuegoPick> juego = JuegoPickDeModo(venta_.jugada().modo);
    if (!juego)
        return;
    const qint64 primera = venta_.EnteroCampo(8);
    // Declared outside the try so the handler knows which leg was being loaded when the error
    // came.
    int pata = 0;
    try {
        AbrirConfiguracion();
        if (RsConfiguracion().vacio())
            throw ErrorBD(QStringLiteral("No hay ninguna fila en la configuración del sistema."));
        const QDate fecha = RsConfiguracion().valor(0, u"fecha").toDate();
        for (; pata < juego->patas; ++pata) {
            // Legs take consecutive races: a first race of 4 in a three-leg pick loads 4, 5 and 6.
            // A first race below 1 skips the query and follows the same path as a race without
            // runners.
            const QList<CorredorCarrera> corredores =
                primera < 1 ? QList<CorredorCarrera>()
                            : CorredoresDeCarrera(ConexionCentral(), fecha, venta_.hipodromo().id, primera + pata);
            if (corredores.isEmpty()) {
                deshabilitarPata(pata, MoradoOscuro);
                MsgBox(QStringLiteral("NO SE ENCONTRO INFORMACION SOBRE ESA CARRERA"), Icono::Critico,
                       QStringLiteral("INTENTE NUEVAMENTE"));
                // If the focus is in a text field, its content is selected so the next keystroke
                // replaces it. The loop then goes on with the following leg.
                if (auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                    campo->selectAll();
                continue;
            }
            venta_.PonerCantidadCaballos(venta_.corredores().cantidad + static_cast<int>(corredores.size()));
            // Por número de caballo: con dos filas del mismo número manda la retirada.
            QHash<qint64, bool> retirado;
            for (const CorredorCarrera& c : corredores)
                retirado[c.numero] = retirado.value(c.numero, false) || c.retirado != 0;
            for (int i = 0; i < kCaballosPorPata; ++i) {
                QCheckBox& c = *Check_PS[static_cast<std::size_t>(pata)][static_cast<std::size_t>(i)];
                const auto fila = retirado.constFind(i + 1);
                const bool corre = fila != retirado.cend() && !fila.value();
                // Only boxes that cannot run lose their mark, so reloading the same races keeps
                // the choices still valid. Uncheck before painting, because the signal paints the
                // box grey.
                if (!corre)
                    c.setChecked(false);
                c.setEnabled(corre);
                // A number with no row is purple and one whose row is withdrawn is red; a runner
                // is yellow or grey according to its mark.
                PonerFondo(c, corre ? (c.isChecked() ? Amarillo : Gris) : (fila == retirado.cend() ? MoradoOscuro : Rojo));
            }
        }
    } catch (const ErrorBD& e) {
        // Legs already loaded stay usable. If reading the configuration fails, pata is still 0 and
        // every leg of the pick is disabled.
        for (int k = pata; k < juego->patas; ++k)
            deshabilitarPata(k, MoradoOscuro);
        MsgBox(e.conexionPerdida()
                   ? QStringLiteral("Se perdió la conexión con el servidor central; no se pudieron cargar los caballos "
                                    "del pick. Intente de nuevo.")
                   : QStringLiteral("No se pudieron cargar los caballos del pick: ") + e.mensajeUsuario(),
               Icono::Critico, QStringLiteral("INTENTE NUEVAMENTE"));
    }
}

// --- cantidad, costo y salida ------------------------------------------------------------------

void FramePick::CalcularPKS()
{
    // The amount is stored in the window first and the text below is made from that stored value,
    // so outside a pick mode the field simply shows the window's current amount.
    if (const int n = patasEnJuego(); n > 0)
        venta_.PonerMontoBoleto(CostoMostradoPick(patas().first(n), Text_CantidadPS->text(), venta_.jugada().factor));
    Text_MontoPKS->setText(TextoCostoExotico(venta_.boleto().monto, moneda(), venta_.taquilla().valorDolar));
}

void FramePick::Btn_IncrementarPS_Click()
{
    Text_CantidadPS->setText(CantidadMas(Text_CantidadPS->text()));
    // setText emits textChanged only if the text differs, so this call covers the case where the
    // quantity stays the same.
    CalcularPKS();
}

void FramePick::Btn_RestarPS_Click()
{
    Text_CantidadPS->setText(CantidadMenos(Text_CantidadPS->text()));
    CalcularPKS();
}

void FramePick::Btn_SalirPS_Click()
{
    // The frame is hidden, not destroyed, so its widgets and connections remain for the next time
    // it is shown.
    hide();
    venta_.LimpiarBJ();
}
