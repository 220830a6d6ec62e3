/*
 * Decides whether a win/place/show play can be sold, using only what it is handed. LeerMontosWps
 * turns the three typed texts into amounts, and MontosEnDolares converts amounts into the dollars
 * that the limits are compared in. RevisarVentaWps then applies its checks in a fixed order and
 * returns the first failure, so moving a check changes which message the clerk sees.
 */
#include "sale/wps/ReglasWps.h"

#include "core/Codigos.h"
#include "core/NumerosTecleados.h"

#include <cmath>

namespace {

const QString& tituloRevision()
{
    static const QString t = QStringLiteral("VERIFIQUE E INTENTE DE NUEVO");
    return t;
}

RechazoVenta revision(const char* mensaje, CampoVenta campo)
{
    return {QString::fromUtf8(mensaje), tituloRevision(), campo};
}

// Lo tecleado, en la moneda de la taquilla: un número de 0 en adelante con a lo sumo dos
// decimales, como lo lee la ventana.
bool invalido(const MontoTecleado& monto) { return !monto || !MontoADosDecimales(*monto) || *monto < 0; }

// A maximum of 0 or less means no limit, and the maximum itself is allowed: with 50, an amount of
// 50 passes and 50.01 does not.
bool superaMaximo(double maximo, double monto) { return maximo > 0 && monto > maximo; }

}  // namespace

QString MensajeCarreraCerrada() { return QStringLiteral("LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA"); }

QString TituloValidacion() { return QStringLiteral("Validación del Sistema"); }

std::variant<MontosTecleadosWps, RechazoVenta> LeerMontosWps(QStringView win, QStringView place, QStringView show)
{
    MontosTecleadosWps montos;
    // Each entry refers to a field of montos, so the loop fills the result directly. The array
    // order decides which box is reported when several are wrong.
    const struct {
        QStringView rotulo;
        QStringView texto;
        MontoTecleado& monto;
        CampoVenta campo;
    } cajas[] = {{u"WIN", win, montos.win, CampoVenta::Win},
                 {u"PLACE", place, montos.place, CampoVenta::Place},
                 {u"SHOW", show, montos.show, CampoVenta::Show}};
    for (const auto& c : cajas) {
        const NumeroTecleado n = LeerNumeroTecleado(c.rotulo, c.texto, CajaNumero::Monto);
        if (!n.leido())
            return RechazoVenta{n.rechazo, tituloRevision(), c.campo};
        c.monto = n.valor;
    }
    return montos;
}

MontosWps MontosEnDolares(const RevisionWps& r)
{
    const bool nacional = r.moneda == ModoMoneda::MonedaNacional;
    const auto dolares = [&](const MontoTecleado& m) {
        const double v = m.value_or(0.0);
        // At a rate of 40, 100 becomes 2.5. A zero rate leaves the amount undivided;
        // RevisarVentaWps rejects that case before converting.
        return nacional && r.valorDolar != 0 ? v / r.valorDolar : v;
    };
    return {dolares(r.win), dolares(r.place), dolares(r.show)};
}

std::optional<RechazoVenta> RevisarVentaWps(const RevisionWps& r)
{
    if (r.moneda == ModoMoneda::MonedaNacional && r.valorDolar == 0)
        return RechazoVenta{QStringLiteral("El valor de la divisa no puede ser cero en una taquilla en moneda nacional"),
                            QStringLiteral("Verifique e Intente Nuevamente"), CampoVenta::Ninguno};
    // Has to come before the row is dereferenced below.
    if (!r.corredor)
        return RechazoVenta{QStringLiteral("VERIFIQUE LA INFORMACION INGRESADA COMO NUMERO DE CABALLO O CARRERA"),
                            TituloValidacion(), CampoVenta::Ninguno};
    const CorredorVenta& c = *r.corredor;
    // Only 0 stops here; any other value that is not 1 reaches the later check on venta, after the
    // amounts and the horse.
    if (c.venta == 0)
        return RechazoVenta{MensajeCarreraCerrada(), TituloValidacion(), CampoVenta::Ninguno};

    // Can precede the validity checks: an unread amount converts to 0, and m is not consulted
    // until they have passed.
    const MontosWps m = MontosEnDolares(r);
    const LimitesVenta& l = r.limites;
    if (invalido(r.win))
        return revision("EL MONTO DE WIN NO ES VALIDO", CampoVenta::Win);
    if (invalido(r.show))
        return revision("EL MONTO DE SHOW NO ES VALIDO", CampoVenta::Win);
    if (invalido(r.place))
        return revision("EL MONTO DE PLACE NO ES VALIDO", CampoVenta::Win);
    if (r.caballo <= 0 || r.caballo > l.cabMax)
        return revision("EL NUMERO DE CABALLO NO ES VALIDO", CampoVenta::Win);
    if (c.retirado == 1)
        return revision("EL CABALLO ESTA RETIRADO", CampoVenta::Win);
    if (c.caballo.isEmpty())
        return revision("EL NUMERO DEL CABALLO NO EXISTE PARA ESTA CARRERA", CampoVenta::Win);
    if (c.estado == aEntero(EstadoCaballo::CupoLleno) || c.estado == aEntero(EstadoCaballo::Bloqueado))
        return revision("SE HA LLENADO EL CUPO DE VENTA A ESTE CABALLO", CampoVenta::Win);
    if (superaMaximo(l.maxWin, m.win))
        return revision("EL MONTO EN DIRECTA ES MAYOR AL PERMITIDO POR JUGADA", CampoVenta::Win);
    if (superaMaximo(l.maxPlace, m.place))
        return revision("EL MONTO EN PLACE ES MAYOR AL PERMITIDO POR JUGADA", CampoVenta::Place);
    if (superaMaximo(l.maxShow, m.show))
        return revision("EL SHOW EN PLACE ES MAYOR AL PERMITIDO POR JUGADA", CampoVenta::Show);
    // Amounts within their own maximums can still fail together: 20 + 15 + 10 is 45, over a
    // ceiling of 40. Here 0 does not mean unlimited.
    if (m.total() > l.topeBoleto)
        return revision("EL MONTO ES MAYOR AL PERMITIDO POR JUGADA", CampoVenta::Win);
    // Four running horses are refused and five pass. The read made for selling fills in
    // kMinimoCorriendo without counting, so there the insert enforces this rule.
    if (c.corriendo < kMinimoCorriendo)
        return RechazoVenta{QStringLiteral("NO SE VENDE CON 4 CABALLOS O MENOS"), QStringLiteral("PARAMETROS DE VENTA"),
                            CampoVenta::Ninguno};
    if (c.venta != 1)
        return RechazoVenta{QStringLiteral("LA CARRERA ESTA CERRADA, NO SE PUEDEN HACER CAMBIOS"), TituloValidacion(),
                            CampoVenta::Ninguno};
    // Zero is a valid amount for each box, so an all-zero play is caught only here.
    if (m.total() == 0)
        return revision("DEBE INGRESAR UN MONTO VALIDO EN ALGUNAS DE LAS OPCIONES", CampoVenta::Win);
    return std::nullopt;
}
