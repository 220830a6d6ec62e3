/*
 * Defines the Exacta, Trifecta and Superfecta panels on top of the shared behaviour of
 * FrameExotico. Each game has a constant design with its control names and indexes, a registration
 * that lets the sale window create the panel by name, and a class whose constructor gives the base
 * controls their own names and hands its handlers to conectar. A signal goes from the control to
 * the named handler, which only adds the finish or option and passes the call to the base. The
 * base must build the controls first, because the subclasses take them from it.
 */
#include "sale/exotic/FramesExoticos.h"

#include "sale/FramesVenta.h"

#include <QPushButton>

namespace {

// Un botón oculto junto al de venta del marco: no toma foco ni es el botón por omisión, y un
// control oculto no recibe clics ni teclas.
QPushButton* ordenAlterna(QPushButton& vecino, const QString& nombre)
{
    // Shares the parent of the neighbouring button, that is, the panel itself, which deletes it.
    // It is added to no layout.
    auto* b = new QPushButton(vecino.parentWidget());
    b->setObjectName(nombre);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setDefault(false);
    // An explicit hide also keeps it hidden when the panel is shown later; Qt shows with the
    // parent only the children that were not hidden on purpose.
    b->hide();
    return b;
}


// The values are matched to Diseno by position, so a field added or moved there must be moved here
// too. The last three are the race field (5), the first factor label (0) and the border on
// pressing (true). The null names are the finishes an Exacta lacks; construir stops before them.
const FrameExotico::Diseno kExacta{CodigoJuego::Exacta,
                                   FramesVenta::Exacta,
                                   "EXACTA",
                                   {"Check_CE1", "Check_CE2", nullptr, nullptr},
                                   "Text_CanExacta",
                                   "Command2",
                                   "Command3",
                                   "Text_ME",
                                   "bt_Eliminar",
                                   "Btn_Combinar",
                                   "Bt_Salirexacta",
                                   "Bt_ImprimirExacta",
                                   "Imprimir Exacta",
                                   5,
                                   0,
                                   true};

// Three finishes, so only the fourth name is null. With the final false, conectar makes no pressed
// or released connections, and the constructor can leave those handlers unset.
const FrameExotico::Diseno kTrifecta{CodigoJuego::Trifecta,
                                     FramesVenta::Trifecta,
                                     "TRIFECTA",
                                     {"Check_CT1", "Check_CT2", "Check_CT3", nullptr},
                                     "Text_CantidadTF",
                                     "Btn_IncrementarTF",
                                     "Btn_RestarTF",
                                     "Text_MontoTF",
                                     "bt_EliminarTF",
                                     "Btn_CombinarTF",
                                     "Btn_SalirTf",
                                     "Bton_ProcesarTrifecta",
                                     "Imprimir Trifecta",
                                     6,
                                     2,
                                     false};

// The only design that fills the four row names, the maximum the array in Diseno admits. Its race
// field is 7 and its first factor label 4.
const FrameExotico::Diseno kSuperfecta{CodigoJuego::Superfecta,
                                       FramesVenta::Superfecta,
                                       "SUPERFECTA",
                                       {"Check_CSF1", "Check_CSF2", "Check_CSF3", "Check_CSF4"},
                                       "Text_CantidadSF",
                                       "Btn_IncrementarSF",
                                       "Btn_RestarSF",
                                       "Text_MontoSF",
                                       "bt_EliminarSF",
                                       "Btn_CombinarSF",
                                       "Btn_SalirSF",
                                       "Bton_ProcesarSF",
                                       "Imprimir Exacta",
                                       7,
                                       4,
                                       false};

// Built during static initialisation; no panel is created then, only when the registered function
// is called with a window. The panel it returns has no parent, so its owner is whoever receives
// it. The name is the same constant as the design's marco, which keeps registration and object
// name equal.
const RegistroFrameVenta registroExacta(QString::fromLatin1(FramesVenta::Exacta),
                                        [](Form_Venta& venta) -> QFrame* { return new FrameExacta(venta); });
const RegistroFrameVenta registroTrifecta(QString::fromLatin1(FramesVenta::Trifecta),
                                          [](Form_Venta& venta) -> QFrame* { return new FrameTrifecta(venta); });
const RegistroFrameVenta registroSuperfecta(QString::fromLatin1(FramesVenta::Superfecta),
                                            [](Form_Venta& venta) -> QFrame* { return new FrameSuperfecta(venta); });

}  // namespace

// --- Exacta ------------------------------------------------------------------------------------

FrameExacta::FrameExacta(Form_Venta& venta)
    : FrameExotico(venta, kExacta), Check_CE1(rejillas_[0]), Check_CE2(rejillas_[1]), Text_CanExacta(cantidad_),
      Text_ME(costo_), Command2(mas_), Command3(menos_), Btn_Combinar(combinar_), Bt_Salirexacta(salir_),
      Bt_ImprimirExacta(vender_), Bt_ImprimirExactav2(ordenAlterna(*vender_, QStringLiteral("Bt_ImprimirExactav2"))),
      Command6(ordenAlterna(*vender_, QStringLiteral("Command6")))
{
    Bt_ImprimirExactav2->setIcon(vender_->icon());
    Bt_ImprimirExactav2->setToolTip(QStringLiteral("Imprimir Exacta"));
    Bt_ImprimirExactav2->setFlat(true);
    Command6->setText(QStringLiteral("Command6"));
    // The two alternate orders are connected here by hand, since conectar knows only the controls
    // that all three games share.
    connect(Bt_ImprimirExactav2, &QPushButton::clicked, this, &FrameExacta::Bt_ImprimirExactav2_Click);
    connect(Command6, &QPushButton::clicked, this, &FrameExacta::Command6_Click);
    Manejadores<FrameExacta> m;
    // The position in this array is the finish: entry 0 receives the boxes of rejillas_[0] and
    // entry 1 those of rejillas_[1]. Swapping them would repaint the wrong row when a box changes.
    m.casillas = {&FrameExacta::Check_CE1_Click, &FrameExacta::Check_CE2_Click};
    m.limpiar = &FrameExacta::bt_Eliminar_Click;
    m.combinar = &FrameExacta::Btn_Combinar_Click;
    m.mas = &FrameExacta::Command2_Click;
    m.menos = &FrameExacta::Command3_Click;
    m.salir = &FrameExacta::Bt_Salirexacta_Click;
    m.vender = &FrameExacta::Bt_ImprimirExacta_Click;
    m.limpiarAbajo = &FrameExacta::bt_Eliminar_MouseDown;
    m.limpiarArriba = &FrameExacta::bt_Eliminar_MouseUp;
    // These two arrays must keep the order combine, exit, sell, the one in which conectar lists
    // its buttons. With another order, pressing one button would draw the border on a different
    // one.
    m.abajo = {&FrameExacta::Btn_Combinar_MouseDown, &FrameExacta::Bt_Salirexacta_MouseDown,
               &FrameExacta::Bt_ImprimirExacta_MouseDown};
    m.arriba = {&FrameExacta::Btn_Combinar_MouseUp, &FrameExacta::Bt_Salirexacta_MouseUp,
                &FrameExacta::Bt_ImprimirExacta_MouseUp};
    // Called once and after m is complete: conectar copies the handlers into the connections, so
    // later changes to m would have no effect, and a second call would run each handler twice.
    conectar(*this, m);
}

// Index is the zero-based box, and the finish is fixed by the handler: box 6 here becomes
// casillaCambiada(0, 6), horse 7 in first place. It runs on toggled, so marks made by combinar or
// removed by a reset also pass through.
void FrameExacta::Check_CE1_Click(int Index) { casillaCambiada(0, Index); }
void FrameExacta::Check_CE2_Click(int Index) { casillaCambiada(1, Index); }
// Here Index is the finish, not a horse: "bt_Eliminar(1)" empties the second row.
void FrameExacta::bt_Eliminar_Click(int Index) { limpiarLlegada(Index); }
void FrameExacta::Btn_Combinar_Click() { combinar(); }
void FrameExacta::Command2_Click() { sumarCantidad(); }
void FrameExacta::Command3_Click() { restarCantidad(); }
void FrameExacta::Bt_Salirexacta_Click() { salir(); }
// The handler without parameters matters. Connected straight to vender(bool), clicked would pass
// its checked value, false for a button like this, and the check of running horses would be
// skipped; called this way, the default true applies.
void FrameExacta::Bt_ImprimirExacta_Click() { vender(); }
// La primera orden alterna vende como la orden del marco (sus textos de jugada y su precio
// de c1 × c2 para una combinada de tres o más caballos no se hacen: cobraría combinaciones
// que no se escriben); la segunda, sin la revisión de caballos contra exacta_cantcab. Las dos
// conservan la revisión del valor del dólar: sin él, una taquilla en moneda nacional
// guardaría montos que no son dólares.
void FrameExacta::Bt_ImprimirExactav2_Click() { vender(); }
void FrameExacta::Command6_Click() { vender(false); }

void FrameExacta::bt_Eliminar_MouseDown(int Index)
{
    // The index must be checked before the list is read, since QList does not tolerate one out of
    // range.
    if (Index >= 0 && Index < limpiar_.size())
        bordeAlPulsar(*limpiar_[Index], true);
}

void FrameExacta::bt_Eliminar_MouseUp(int Index)
{
    if (Index >= 0 && Index < limpiar_.size())
        bordeAlPulsar(*limpiar_[Index], false);
}

// The six handlers below come in pairs, pressed and released. Qt also emits released when the
// mouse leaves the button while held, so the border does not stay drawn if the click is abandoned.
void FrameExacta::Btn_Combinar_MouseDown() { bordeAlPulsar(*Btn_Combinar, true); }
void FrameExacta::Btn_Combinar_MouseUp() { bordeAlPulsar(*Btn_Combinar, false); }
void FrameExacta::Bt_Salirexacta_MouseDown() { bordeAlPulsar(*Bt_Salirexacta, true); }
void FrameExacta::Bt_Salirexacta_MouseUp() { bordeAlPulsar(*Bt_Salirexacta, false); }
void FrameExacta::Bt_ImprimirExacta_MouseDown() { bordeAlPulsar(*Bt_ImprimirExacta, true); }
void FrameExacta::Bt_ImprimirExacta_MouseUp() { bordeAlPulsar(*Bt_ImprimirExacta, false); }

// --- Trifecta ----------------------------------------------------------------------------------

FrameTrifecta::FrameTrifecta(Form_Venta& venta)
    : FrameExotico(venta, kTrifecta), Check_CT1(rejillas_[0]), Check_CT2(rejillas_[1]), Check_CT3(rejillas_[2]),
      Text_CantidadTF(cantidad_), Text_MontoTF(costo_), Btn_IncrementarTF(mas_), Btn_RestarTF(menos_),
      Btn_CombinarTF(combinar_), Btn_SalirTf(salir_), Bton_ProcesarTrifecta(vender_)
{
    // The handlers not assigned stay null: the fourth finish, which conectar's loop does not
    // reach, and those for pressing, which it does not read because kTrifecta has marcaAlPulsar
    // false. Turning that flag on would require filling them first.
    Manejadores<FrameTrifecta> m;
    m.casillas = {&FrameTrifecta::Check_CT1_Click, &FrameTrifecta::Check_CT2_Click, &FrameTrifecta::Check_CT3_Click};
    m.limpiar = &FrameTrifecta::bt_EliminarTF_Click;
    m.combinar = &FrameTrifecta::Btn_CombinarTF_Click;
    m.mas = &FrameTrifecta::Btn_IncrementarTF_Click;
    m.menos = &FrameTrifecta::Btn_RestarTF_Click;
    m.salir = &FrameTrifecta::Btn_SalirTf_Click;
    m.vender = &FrameTrifecta::Bton_ProcesarTrifecta_Click;
    conectar(*this, m);
}

// The same scheme as in Exacta, with the finish fixed per handler: box 0 of Check_CT3 gives
// casillaCambiada(2, 0), horse 1 in third place.
void FrameTrifecta::Check_CT1_Click(int Index) { casillaCambiada(0, Index); }
void FrameTrifecta::Check_CT2_Click(int Index) { casillaCambiada(1, Index); }
void FrameTrifecta::Check_CT3_Click(int Index) { casillaCambiada(2, Index); }
void FrameTrifecta::bt_EliminarTF_Click(int Index) { limpiarLlegada(Index); }
void FrameTrifecta::Btn_CombinarTF_Click() { combinar(); }
void FrameTrifecta::Btn_IncrementarTF_Click() { sumarCantidad(); }
void FrameTrifecta::Btn_RestarTF_Click() { restarCantidad(); }
void FrameTrifecta::Btn_SalirTf_Click() { salir(); }
// Sells with the default argument, so the running horses are checked against the minimum; this
// game has no alternate order that omits it.
void FrameTrifecta::Bton_ProcesarTrifecta_Click() { vender(); }

// --- Superfecta --------------------------------------------------------------------------------

FrameSuperfecta::FrameSuperfecta(Form_Venta& venta)
    : FrameExotico(venta, kSuperfecta), Check_CSF1(rejillas_[0]), Check_CSF2(rejillas_[1]), Check_CSF3(rejillas_[2]),
      Check_CSF4(rejillas_[3]), Text_CantidadSF(cantidad_), Text_MontoSF(costo_), Btn_IncrementarSF(mas_),
      Btn_RestarSF(menos_), Btn_CombinarSF(combinar_), Btn_SalirSF(salir_), Bton_ProcesarSF(vender_)
{
    // All four finishes have a handler here, in the order of the rows; the pressing handlers stay
    // null, as kSuperfecta does not mark its buttons.
    Manejadores<FrameSuperfecta> m;
    m.casillas = {&FrameSuperfecta::Check_CSF1_Click, &FrameSuperfecta::Check_CSF2_Click,
                  &FrameSuperfecta::Check_CSF3_Click, &FrameSuperfecta::Check_CSF4_Click};
    m.limpiar = &FrameSuperfecta::bt_EliminarSF_Click;
    m.combinar = &FrameSuperfecta::Btn_CombinarSF_Click;
    m.mas = &FrameSuperfecta::Btn_IncrementarSF_Click;
    m.menos = &FrameSuperfecta::Btn_RestarSF_Click;
    m.salir = &FrameSuperfecta::Btn_SalirSF_Click;
    m.vender = &FrameSuperfecta::Bton_ProcesarSF_Click;
    conectar(*this, m);
}

// Finishes 0 to 3 are fixed by these four handlers: box 21 of Check_CSF4 gives casillaCambiada(3,
// 21), horse 22 in fourth place, the last box of the grid.
void FrameSuperfecta::Check_CSF1_Click(int Index) { casillaCambiada(0, Index); }
void FrameSuperfecta::Check_CSF2_Click(int Index) { casillaCambiada(1, Index); }
void FrameSuperfecta::Check_CSF3_Click(int Index) { casillaCambiada(2, Index); }
void FrameSuperfecta::Check_CSF4_Click(int Index) { casillaCambiada(3, Index); }
void FrameSuperfecta::bt_EliminarSF_Click(int Index) { limpiarLlegada(Index); }
// Replaces whatever was marked in finishes two to four with the horses of the first, once the base
// accepts how many are marked.
void FrameSuperfecta::Btn_CombinarSF_Click() { combinar(); }
void FrameSuperfecta::Btn_IncrementarSF_Click() { sumarCantidad(); }
void FrameSuperfecta::Btn_RestarSF_Click() { restarCantidad(); }
void FrameSuperfecta::Btn_SalirSF_Click() { salir(); }
void FrameSuperfecta::Bton_ProcesarSF_Click() { vender(); }
