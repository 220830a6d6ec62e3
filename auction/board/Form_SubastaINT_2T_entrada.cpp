// El tablero de remate: montos, compradores y pote tecleados, sus movimientos y sus cambios.

#include "auction/board/AvisosTablero.h"
#include "auction/board/CeldasTablero.h"
#include "auction/board/ColoresTablero.h"
#include "auction/board/Form_SubastaINT_2T.h"
#include "auction/board/GuardadoCasilla.h"
#include "auction/board/ReglasTablero.h"
#include "core/Conexiones.h"
#include "core/Montos.h"
#include "core/Sesion.h"
#include "core/ValoresGuardables.h"
#include "core/widgets/EtiquetaClic.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

using namespace ColoresTablero;

namespace {

// With ModoTanda2 at 1 or 2, Enter in a tanda 1 cell also fills the tanda 2 cell of the same row;
// with another value tanda 2 is left alone.
bool modoCopiaTanda2(int modo) { return modo == 1 || modo == 2; }

}  // namespace

// --- teclado ------------------------------------------------------------------------------

QLineEdit* Form_SubastaINT_2T::celda(CeldaTablero c) const { return CampoDeCelda(renglones, Text_Pote, c); }

// Lleva el foco a la celda y selecciona su texto; una celda deshabilitada no lo toma.
bool Form_SubastaINT_2T::irA(CeldaTablero desde, CeldaTablero hacia)
{
    QLineEdit* destino = celda(hacia);
    // A retired row has its amount cells disabled, so a move to one ends here with false, before
    // PasarFoco is called and with the focus where it was.
    if (!destino || !destino->isEnabled())
        return false;
    PasarFoco(celda(desde), *destino, [this, desde] { dejarCelda(desde); });
    return true;
}

// Both ways out of a cell end here, the FocusOut event and the callback irA hands to PasarFoco, so
// the save on leaving is written once per column.
void Form_SubastaINT_2T::dejarCelda(CeldaTablero c)
{
    switch (c.columna) {
    case ColumnaTablero::Tabla1:
        Text_Tabla1_LostFocus(c.fila);
        break;
    case ColumnaTablero::Mesa1:
        Text_Mesa1_LostFocus(c.fila);
        break;
    case ColumnaTablero::Tabla2:
        Text_Tabla2_LostFocus(c.fila);
        break;
    case ColumnaTablero::Mesa2:
        Text_Mesa2_LostFocus(c.fila);
        break;
    case ColumnaTablero::Pote:
        Text_Pote_LostFocus();
        break;
    }
}

// Snapshot in row order for DestinoEnter, taken at the moment of the key: whether the row shows a
// horse name, and whether its marks void it.
QList<RenglonTablero> Form_SubastaINT_2T::estadoNavegacion() const
{
    QList<RenglonTablero> estado;
    for (const Renglon& r : renglones) {
        estado.append({!r.Label_caballos->text().isEmpty(),
                       r.marcas.anulado()});
    }
    return estado;
}

// Runs before the QLineEdit sees the event. Returning false lets the field go on with it;
// returning true consumes it. Objects that are not board cells go to the base class.
bool Form_SubastaINT_2T::eventFilter(QObject* objeto, QEvent* evento)
{
    const std::optional<CeldaTablero> cual = CeldaDeCampo(renglones, Text_Pote, objeto);
    if (!cual)
        return QMainWindow::eventFilter(objeto, evento);
    const int i = cual->fila;
    if (evento->type() == QEvent::FocusOut) {
        // The cell is saved first, then false lets the field do its own focus handling.
        dejarCelda(*cual);
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    // The cast can be dereferenced because CeldaDeCampo has already matched this object to one of
    // the board's line edits.
    const TeclaCasilla tecla =
        LeerTeclaCasilla(*static_cast<const QKeyEvent*>(evento), *qobject_cast<QLineEdit*>(objeto));
    if (tecla.manejador == TeclaCasilla::Manejador::Abajo) {
        Celda_KeyDown(*cual, tecla.codigo);
        return true;
    }
    if (tecla.manejador != TeclaCasilla::Manejador::Pulsada)
        return false;
    const int codigo = tecla.codigo;
    switch (cual->columna) {
    case ColumnaTablero::Tabla1:
        Text_Tabla1_KeyPress(i, codigo);
        break;
    case ColumnaTablero::Mesa1:
        Text_Mesa1_KeyPress(i, codigo);
        break;
    case ColumnaTablero::Tabla2:
        Text_Tabla2_KeyPress(i, codigo);
        break;
    case ColumnaTablero::Mesa2:
        Text_Mesa2_KeyPress(i, codigo);
        break;
    case ColumnaTablero::Pote:
        Text_Pote_KeyPress(codigo);
        break;
    }
    // A Pulsada key is consumed even when its handler does nothing with it, as the amount handlers
    // do while the race is closed.
    return true;
}

// Codes 37 to 40 are left, up, right and down; other codes return without moving. With code 40 in
// row 2, DestinoFlecha is asked for the cell below, and an empty answer leaves the focus in place.
void Form_SubastaINT_2T::Celda_KeyDown(CeldaTablero desde, int codigo)
{
    Flecha flecha = Flecha::Izquierda;
    switch (codigo) {
    case 37:
        flecha = Flecha::Izquierda;
        break;
    case 38:
        flecha = Flecha::Arriba;
        break;
    case 39:
        flecha = Flecha::Derecha;
        break;
    case 40:
        flecha = Flecha::Abajo;
        break;
    default:
        return;
    }
    if (const auto destino = DestinoFlecha(desde, flecha, static_cast<int>(renglones.size())))
        irA(desde, *destino);
}

void Form_SubastaINT_2T::Text_Tabla1_KeyPress(int i, int tecla)
{
    if (CarreraCerrada != 0)
        return;
    Renglon& r = renglones[static_cast<size_t>(i)];
    if (tecla == kTeclaEnter) {
        // Un monto que no se guardaría no propone mitad: al dejar la celda se avisa de él.
        // La mitad sale del monto de la tanda 1 ya guardado: si éste se niega (otro puesto
        // lo cambió), la tanda 2 queda como estaba, en el tablero y en la fila.
        const std::optional<QString> mitad = MitadPropuesta(ReglasCasillasTablero(), r.Text_Tabla1->text());
        // The order of the tests matters: guardarMonto comes last, so it runs here only when a
        // copy will follow. Otherwise the amount is saved on leaving the cell. After a save here,
        // leaving finds the amount equal to r.leida and does not write it again.
        if (modoCopiaTanda2(ModoTanda2) && mitad && guardarMonto(i, CampoMonto::Tabla1)) {
            // The flag tells Text_Tabla2_Change that this text is a copy to be saved at once, not
            // typing. That handler clears it, but QLineEdit signals no change when the text is
            // already the same, so it is also cleared after setText; left at 1, the next typed
            // character would be saved as a copy.
            CopiaTabla2 = 1;
            r.Text_Tabla2->setText(*mitad);
            CopiaTabla2 = 0;
        }
        if (const auto destino = DestinoEnter({ColumnaTablero::Tabla1, i}, estadoNavegacion()))
            irA({ColumnaTablero::Tabla1, i}, *destino);
    } else if (tecla == kTeclaRetroceso && r.Text_Tabla1->text().isEmpty()) {
        // Going back is only for an empty cell, so erasing the last character does not also move
        // the focus.
        if (const auto destino = DestinoRetroceso({ColumnaTablero::Tabla1, i}))
            irA({ColumnaTablero::Tabla1, i}, *destino);
    }
}

// Nothing is saved directly here: the amount is stored when irA leaves the cell. Any other key, or
// Backspace with text in the cell, leaves destino empty and the focus still.
void Form_SubastaINT_2T::Text_Tabla2_KeyPress(int i, int tecla)
{
    if (CarreraCerrada != 0)
        return;
    const Renglon& r = renglones[static_cast<size_t>(i)];
    std::optional<CeldaTablero> destino;
    if (tecla == kTeclaEnter)
        destino = DestinoEnter({ColumnaTablero::Tabla2, i}, estadoNavegacion());
    else if (tecla == kTeclaRetroceso && r.Text_Tabla2->text().isEmpty())
        destino = DestinoRetroceso({ColumnaTablero::Tabla2, i});
    if (destino)
        irA({ColumnaTablero::Tabla2, i}, *destino);
}

void Form_SubastaINT_2T::Text_Mesa1_KeyPress(int i, int tecla)
{
    Renglon& r = renglones[static_cast<size_t>(i)];
    if (tecla == kTeclaEnter) {
        // The buyer is rewritten before anything else, so the saved text and the one copied to
        // tanda 2 are the same.
        r.Text_Mesa1->setText(CompradorTanda1(r.Text_Mesa1->text()));
        // The last two rows never copy their buyer: with 20 rows ultima is 17, so rows 0 to 17
        // copy and 18 and 19 do not. The size is cast to int before subtracting, so fewer than
        // three rows give a negative limit and no copy.
        const int ultima = static_cast<int>(renglones.size()) - 3;
        // La copia a la tanda 2, igual: sólo tras guardar el comprador de la tanda 1.
        if (i <= ultima && modoCopiaTanda2(ModoTanda2) && guardarComprador(i, CampoComprador::Mesa1)) {
            // Same handshake as CopiaTabla2, read by Text_Mesa2_Change.
            CopiaMesa2 = 1;
            r.Text_Mesa2->setText(r.Text_Mesa1->text());
            CopiaMesa2 = 0;
        }
        if (const auto destino = DestinoEnter({ColumnaTablero::Mesa1, i}, estadoNavegacion()))
            irA({ColumnaTablero::Mesa1, i}, *destino);
    } else if (tecla == kTeclaRetroceso && r.Text_Mesa1->text().isEmpty()) {
        irA({ColumnaTablero::Mesa1, i}, *DestinoRetroceso({ColumnaTablero::Mesa1, i}));
    }
}

void Form_SubastaINT_2T::Text_Mesa2_KeyPress(int i, int tecla)
{
    Renglon& r = renglones[static_cast<size_t>(i)];
    if (tecla == kTeclaEnter) {
        // CopiaMesa2 is 0 here, so this change only recolours the amount; the buyer is saved on
        // leaving.
        r.Text_Mesa2->setText(CompradorTanda2(r.Text_Mesa2->text()));
        if (const auto destino = DestinoEnter({ColumnaTablero::Mesa2, i}, estadoNavegacion()))
            irA({ColumnaTablero::Mesa2, i}, *destino);
    } else if (tecla == kTeclaRetroceso && r.Text_Mesa2->text().isEmpty()) {
        irA({ColumnaTablero::Mesa2, i}, *DestinoRetroceso({ColumnaTablero::Mesa2, i}));
    }
}

// Enter saves the pote without moving the focus. Leaving the field later calls guardarPote again,
// which does not rewrite an unchanged amount.
void Form_SubastaINT_2T::Text_Pote_KeyPress(int tecla)
{
    if (tecla == kTeclaEnter)
        guardarPote();
}

// --- cambios de las celdas --------------------------------------------------------------

void Form_SubastaINT_2T::recalcularTanda(int tanda)
{
    // Adds up what the cells show, not r.leida, so the total follows the typing before it is
    // saved.
    QList<double> montos;
    for (const Renglon& r : renglones)
        montos.append(MontoCeldaOCero((tanda == 1 ? r.Text_Tabla1 : r.Text_Tabla2)->text()));
    QLineEdit* total = tanda == 1 ? text_total_t1 : text_total_t2;
    try {
        total->setText(TotalNetoTanda(montos, ParametrosActuales().PorcentajeRemate, MontoFinal == 1));
    } catch (const std::exception&) {
        // Una participación que no se puede redondear deja el total anterior.
    }
}

void Form_SubastaINT_2T::Text_Tabla1_Change(int) { recalcularTanda(1); }

void Form_SubastaINT_2T::Text_Tabla2_Change(int i)
{
    recalcularTanda(2);
    if (CopiaTabla2 == 1) {
        // Cleared before saving because a denied save puts the stored row back on the board, which
        // can change this cell and enter this handler again; with the flag still at 1 it would
        // save once more.
        CopiaTabla2 = 0;
        guardarMonto(i, CampoMonto::Tabla2);
    }
}

void Form_SubastaINT_2T::Text_Mesa1_Change(int i)
{
    const Renglon& r = renglones[static_cast<size_t>(i)];
    ColorearPorComprador(*r.Text_Tabla1, r.Text_Mesa1->text());
}

void Form_SubastaINT_2T::Text_Mesa2_Change(int i)
{
    const Renglon& r = renglones[static_cast<size_t>(i)];
    ColorearPorComprador(*r.Text_Tabla2, r.Text_Mesa2->text());
    if (CopiaMesa2 == 1) {
        CopiaMesa2 = 0;
        guardarComprador(i, CampoComprador::Mesa2);
    }
}

// Reads the two tanda totals from their fields, so they must be up to date first. Totals of 100
// and 80 with a pote of 20 show 200, in the format of FormatoDolar.
void Form_SubastaINT_2T::Text_Pote_Change()
{
    Text_TotalTabla->setText(FormatoDolar(MontoCeldaOCero(text_total_t1->text()) +
                                          MontoCeldaOCero(text_total_t2->text()) + MontoCeldaOCero(Text_Pote->text())));
}

void Form_SubastaINT_2T::Text_Invalidado_Change(int i)
{
    Renglon& r = renglones[static_cast<size_t>(i)];
    // Two separate marks: text "0" sets invalidadoPuesto but is not an invalidation.
    // Text_retirado_Change looks at invalidadoPuesto to decide whether the label may be hidden.
    r.marcas.invalidadoPuesto = !r.Text_Invalidado->text().isEmpty();
    r.marcas.invalidado = LecturaNumeroInicial(r.Text_Invalidado->text());
    if (r.marcas.invalidado == 1) {
        r.Text_ETI_RET->setText(QStringLiteral("INVALIDADO"));
        PonerFondo(*r.Text_ETI_RET, RojoInvalidado);
        r.Text_ETI_RET->show();
        r.Text_ETI_RET->raise();
    } else {
        r.Text_ETI_RET->hide();
    }
}

void Form_SubastaINT_2T::Text_retirado_Change(int i)
{
    Renglon& r = renglones[static_cast<size_t>(i)];
    r.marcas.retirado = LecturaNumeroInicial(r.Text_retirado->text());
    if (r.marcas.retirado == 1) {
        r.Text_ETI_RET->show();
        r.Text_ETI_RET->raise();
        // While cargando_ is true guardarCelda returns without saving, so emptying the cells
        // causes no cell saves. The earlier value is restored, not false, because this can run
        // inside a load that had already set it.
        const bool antes = cargando_;
        cargando_ = true;
        for (QLineEdit* c : {r.Text_Tabla1, r.Text_Tabla2, r.Text_Mesa1, r.Text_Mesa2})
            c->clear();
        cargando_ = antes;
        r.Text_Tabla1->setEnabled(false);
        r.Text_Tabla2->setEnabled(false);
        // Clearing the cells did not touch r.leida, so it still tells what is stored: one nonzero
        // amount or one buyer is enough to need the write.
        const FilaTablero& f = r.leida;
        const bool limpia = f.tabla1 == 0 && f.tabla2 == 0 && f.mesa1.isEmpty() && f.mesa2.isEmpty();
        if (r.Text_IdCaballo->text().isEmpty() || limpia)
            return;
        // Se guarda sea cual sea el nivel; si la carrera ya no admite cambios queda como está.
        try {
            if (LimpiarRetirado(ConexionCentral(), carreraActual(), f.idCarrera) == Guardado::Guardado) {
                // The row in memory is emptied only after the database accepted it; otherwise it
                // keeps the stored values that later saves compare against.
                r.leida.tabla1 = r.leida.tabla2 = 0;
                r.leida.mesa1.clear();
                r.leida.mesa2.clear();
            }
        } catch (const std::exception&) {
            // La próxima carga lo intenta de nuevo.
        }
    } else {
        r.Text_Tabla1->setEnabled(true);
        r.Text_Tabla2->setEnabled(true);
        if (!r.marcas.invalidadoPuesto) {
            r.Text_ETI_RET->hide();
            // Without the blocker, writing "0" would run this same handler again.
            const QSignalBlocker bloqueo(r.Text_retirado);
            r.Text_retirado->setText(QStringLiteral("0"));
        }
    }
}

// Runs on every exit, changed or not; GuardarCasilla compares with r.leida and writes only a
// different value.
void Form_SubastaINT_2T::Text_Tabla1_LostFocus(int i) { guardarMonto(i, CampoMonto::Tabla1); }

void Form_SubastaINT_2T::Text_Tabla2_LostFocus(int i) { guardarMonto(i, CampoMonto::Tabla2); }

void Form_SubastaINT_2T::Text_Mesa1_LostFocus(int i) { guardarComprador(i, CampoComprador::Mesa1); }

void Form_SubastaINT_2T::Text_Mesa2_LostFocus(int i) { guardarComprador(i, CampoComprador::Mesa2); }

void Form_SubastaINT_2T::Text_Pote_LostFocus() { guardarPote(); }
