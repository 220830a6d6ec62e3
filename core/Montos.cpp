#include "core/Montos.h"

#include "core/Codigos.h"

#include <cmath>

qint64 RedondearMontoEntero(double monto)
{
    if (!std::isfinite(monto))
        throw ErrorMonto("El monto no es un número válido");
    bool cabe = false;
    const qint64 entero = TextoDecimal(monto, 0).toLongLong(&cabe);
    if (!cabe)
        throw ErrorMonto("El monto es demasiado grande para redondearlo");
    return entero;
}

QString RedondearMonto(double monto)
{
    return QString::number(RedondearMontoEntero(monto));
}

QString RedondearMonto(QStringView monto)
{
    const std::optional<double> valor = LeerMonto(monto);
    if (!valor) {
        throw ErrorMonto(
            QStringLiteral("El monto \"%1\" no es un número válido").arg(monto).toStdString());
    }
    return RedondearMonto(*valor);
}

QString RedondearMonto(const QString& monto)
{
    return RedondearMonto(QStringView(monto));
}
