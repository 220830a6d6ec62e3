#include "sale/pick/RevisionPick.h"

#include <algorithm>
#include <cmath>

namespace {

RechazoPick validacion(const QString& mensaje) { return {mensaje, TituloValidacionSistema()}; }
RechazoPick verifique(const QString& mensaje) { return {mensaje, TituloVerifiqueHipodromo()}; }

RechazoPick carreraOCaballo()
{
    return validacion(QStringLiteral("VERIFIQUE LA INFORMACION INGRESADA COMO NUMERO DE CABALLO O CARRERA"));
}

// Abierta para el pick: con filas, y todas con su columna de venta del pick en 1.
bool abierta(const CarreraPata& c)
{
    return !c.corredores.isEmpty() &&
           std::all_of(c.corredores.begin(), c.corredores.end(), [](const CorredorPata& f) { return f.abierta == 1; });
}

bool caballosValidos(const QList<int>& pata)
{
    int anterior = 0;
    for (int caballo : pata) {
        if (caballo <= anterior || caballo > kCaballosPorPata)
            return false;
        anterior = caballo;
    }
    return true;
}

std::optional<RechazoPick> revisarCaballo(const CarreraPata& c, int caballo)
{
    // Con dos filas del mismo número manda la que no se puede vender.
    bool hay = false;
    bool retirado = false;
    bool bloqueado = false;
    for (const CorredorPata& f : c.corredores) {
        if (f.numero == caballo) {
            hay = true;
            retirado = retirado || f.retirado != 0;
            bloqueado = bloqueado || f.estado == 1;
        }
    }
    if (!hay)
        return validacion(QStringLiteral("EL CABALLO %1 NO CORRE EN LA CARRERA %2").arg(caballo).arg(c.carrera));
    if (retirado)
        return validacion(QStringLiteral("EL CABALLO %1 DE LA CARRERA %2 ESTA RETIRADO").arg(caballo).arg(c.carrera));
    if (bloqueado)
        return validacion(QStringLiteral("EL CABALLO %1 DE LA CARRERA %2 ESTA BLOQUEADO").arg(caballo).arg(c.carrera));
    return std::nullopt;
}

}  // namespace

std::optional<RechazoPick> RevisarVentaPick(const RevisionPick& r)
{
    const int n = r.juego.patas;
    const LecturaPick& l = r.lectura;

    if (r.moneda == ModoMoneda::MonedaNacional && !(r.valorDolar > 0))
        return RechazoPick{QStringLiteral("El valor de la divisa no puede ser cero en una taquilla en moneda nacional"),
                           QStringLiteral("Verifique e Intente Nuevamente")};

    if (l.carreras.isEmpty() || l.carreras.front().corredores.isEmpty())
        return carreraOCaballo();
    if (!abierta(l.carreras.front()))
        return validacion(QStringLiteral("LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA"));

    if (l.ultimaCarrera - r.primeraCarrera < n - 1)
        return verifique(MensajeSinCarrerasPick(r.juego));

    // Una cantidad vacía o 0 da un monto de cero, con ese mensaje; cualquier otra que no sea
    // un entero escrito con cifras (un punto decimal, letras, "-") tiene el suyo.
    const qint64 combinaciones = r.patas.size() >= n ? CombinacionesPick(r.patas.first(n)) : 0;
    if (CantidadExcedida(r.cantidad))
        return verifique(MensajeCantidadExcedida());
    if (CantidadNoEntera(r.cantidad))
        return verifique(MensajeCantidadNoEntera());
    const std::optional<qint64> cantidad = LeerCantidad(r.cantidad);
    if (combinaciones == 0 || !cantidad || !(std::isfinite(r.factor) && r.factor > 0))
        return verifique(QStringLiteral("VERIFIQUE LOS DATOS EL MONTO NO PUEDE DAR CERO"));
    if (!MontoADosDecimales(r.factor))
        return verifique(MensajePrecioConDecimales());
    if (auto rechazo = RevisarMaximoCombinaciones(combinaciones, r.maximoCombinaciones))
        return RechazoPick{rechazo->mensaje, rechazo->titulo};

    for (int k = 0; k < n; ++k) {
        if (!caballosValidos(r.patas[k]))
            return carreraOCaballo();
        const CarreraPata c = k < l.carreras.size() ? l.carreras[k] : CarreraPata{r.primeraCarrera + k, {}};
        if (c.corredores.isEmpty())
            return RechazoPick{QStringLiteral("NO SE ENCONTRO INFORMACION SOBRE ESA CARRERA"),
                               QStringLiteral("INTENTE NUEVAMENTE")};
        // Sólo la primera carrera abre el pick; las demás patas basta con que existan y
        // que sus caballos corran.
        for (int caballo : r.patas[k])
            if (auto rechazo = revisarCaballo(c, caballo))
                return rechazo;
    }
    return std::nullopt;
}
