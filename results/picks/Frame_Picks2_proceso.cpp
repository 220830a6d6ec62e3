// Los botones "Procesar Carrera" y "Limpiar" de los cinco marcos de entrada.

#include "results/picks/Frame_Picks2.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Instalacion.h"
#include "core/OperacionLarga.h"
#include "core/PanelesAdmin.h"
#include "core/Sesion.h"
#include "results/picks/LimpiezaPick.h"
#include "results/picks/ProcesoPick.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

void rechazar(const QString& mensaje)
{
    MsgBox(mensaje, Icono::Critico, TituloValidacionPick());
}

// Una falla de la base: la transacción se deshizo y no quedó nada escrito.
void fallaBD(const ErrorBD& e, const QString& queNoSeHizo)
{
    // A lost connection gets a fixed text; for other failures the database's own message is shown.
    const QString causa = e.conexionPerdida() ? QStringLiteral("SE PERDIO LA CONEXION CON EL SERVIDOR CENTRAL")
                                              : e.mensaje();
    MsgBox(queNoSeHizo + QStringLiteral(": NO SE GUARDO NINGUN CAMBIO. INTENTE NUEVAMENTE \n") + causa, Icono::Critico,
           QStringLiteral("ADMINISTRACION DEL SISTEMA"));
}

}  // namespace

// Collects the boxes as typed, has them checked, and only then converts them into the request that
// ProcesarPick runs. The boxes are not cleared afterwards, whether it succeeds or fails, so the
// operator can correct and repeat.
void Frame_Picks2::procesar(const MarcoPick& m)
{
    // A click that arrives while a long operation is running is dropped without a message.
    if (OperacionLargaEnCurso())
        return;
    const Entrada& e = entrada(m);
    EntradaPick tecleado;
    tecleado.primera = NumeroDeCasilla(e.casillas[m.casillaPrimera()]->text());
    tecleado.ultima = NumeroDeCasilla(e.casillas[m.casillaUltima()]->text());
    // Legs count from 1 in the table but are stored from 0: the winners of leg 1 end up in
    // patas[0]. Each leg contributes its kGanadoresPorPata values in box order.
    for (int k = 1; k <= m.patas(); ++k) {
        GanadoresPata pata{};
        for (int j = 0; j < kGanadoresPorPata; ++j)
            pata[j] = static_cast<int>(NumeroDeCasilla(e.casillas[m.casillaGanador(k, j)]->text()));
        tecleado.patas.append(pata);
    }
    tecleado.dividendo = e.casillas[m.casillaDividendo()]->text();
    tecleado.factor = e.factor->currentText();

    // Works on the raw dividend and factor texts, so it has to come before their conversion below.
    // When the objection concerns the dividend, the focus goes to that box.
    if (const auto rechazo = RevisarEntradaPick(m.juego, tecleado, admin_.IdHipodromo())) {
        rechazar(rechazo->mensaje);
        if (rechazo->focoDividendo)
            e.casillas[m.casillaDividendo()]->setFocus();
        return;
    }

    SolicitudProcesoPick s;
    s.tramo = TramoPick{m.juego, admin_.IdHipodromo(), tecleado.primera, tecleado.ultima};
    s.patas = tecleado.patas;
    // The stored dividend already includes the factor; the request has no separate field for it.
    s.dividendo = DividendoPickConFactor(DividendoTecleado(tecleado.dividendo), FactorTecleado(tecleado.factor));
    s.centro = centroDelPanelDeResultados();
    s.idUsuario = SesionActual().IdUsuario;
    s.claveSello = InstalacionActual().ClaveCifrado;
    try {
        // The lambda holds s by reference, which is valid because the call hands back the finished
        // result while s is still in scope. The work uses the connection it receives as c.
        const ProcesoPickHecho hecho =
            EjecutarOperacionLarga(this, QStringLiteral("Procesar el %1").arg(m.juego.nombre),
                                   [&s](Conexion& c) { return ProcesarPick(c, s); });
        MsgBox(MensajeProcesadoPick(m.juego) + NotaPagadosIntactos(hecho.pagadosIntactos), Icono::Informacion,
               TituloConfirmacionPick());
    } catch (const PickNoProcesado& rechazo) {
        // A refusal by the process carries its own text and is shown like a validation error;
        // database failures take the other path and state that nothing was saved.
        rechazar(rechazo.mensaje());
    } catch (const ErrorBD& falla) {
        fallaBD(falla, QStringLiteral("NO SE PROCESO EL ") + m.juego.nombre);
    }
}

// Needs only the game, the track and the two races; winners, dividend and factor are not read. It
// clears the stored result of the pick, not the boxes on screen.
void Frame_Picks2::limpiar(const MarcoPick& m)
{
    if (OperacionLargaEnCurso())
        return;
    const Entrada& e = entrada(m);
    const TramoPick tramo{m.juego, admin_.IdHipodromo(), NumeroDeCasilla(e.casillas[m.casillaPrimera()]->text()),
                          NumeroDeCasilla(e.casillas[m.casillaUltima()]->text())};
    // The races are checked before the track, so with both wrong the operator sees the race
    // message first.
    if (const auto rechazo = RevisarCarrerasPick(m.juego, tramo.primera, tramo.ultima)) {
        rechazar(rechazo->mensaje);
        return;
    }
    if (tramo.idHipodromo == 0) {
        rechazar(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
        return;
    }
    try {
        const LimpiezaPickHecha hecho =
            EjecutarOperacionLarga(this, QStringLiteral("Limpiar el %1").arg(m.juego.nombre),
                                   [&tramo](Conexion& c) { return LimpiarPick(c, tramo); });
        MsgBox(QString(m.limpiado) + NotaPagadosIntactos(hecho.pagadosIntactos), Icono::Informacion, TituloConfirmacionPick());
    } catch (const PickNoProcesado& rechazo) {
        rechazar(rechazo.mensaje());
    } catch (const ErrorBD& falla) {
        fallaBD(falla, QStringLiteral("NO SE LIMPIO EL ") + m.juego.nombre);
    }
}

// The indices follow the same rule as entrada(), legs minus two: Pick 2 is 0 and Pick 6 is 4.
// Reordering the table would make these buttons act on another game.
void Frame_Picks2::BtnPick2_Click() { procesar(MarcosPick()[0]); }
void Frame_Picks2::BtnPick3_Click() { procesar(MarcosPick()[1]); }
void Frame_Picks2::BtnPick4_Click() { procesar(MarcosPick()[2]); }
void Frame_Picks2::BtnPick5_Click() { procesar(MarcosPick()[3]); }
void Frame_Picks2::BtnPick6_Click() { procesar(MarcosPick()[4]); }
void Frame_Picks2::Btn_LimpiarPicks2_Click() { limpiar(MarcosPick()[0]); }
void Frame_Picks2::Btn_LimpiarPicks3_Click() { limpiar(MarcosPick()[1]); }
void Frame_Picks2::Btn_LimpiarPicks4_Click() { limpiar(MarcosPick()[2]); }
void Frame_Picks2::Btn_LimpiarPicks5_Click() { limpiar(MarcosPick()[3]); }
void Frame_Picks2::Command4_Click() { limpiar(MarcosPick()[4]); }
