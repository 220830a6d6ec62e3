#include "auction/board/ReglasTablero.h"

#include "core/AnchosColumnas.h"
#include "core/Codigos.h"
#include "core/Montos.h"
#include "core/ValoresGuardables.h"

#include <cmath>
#include <limits>

std::optional<double> MontoCelda(QStringView texto)
{
    return LeerNumeroTecleado(QStringView(), texto, CajaNumero::MontoConSigno).valor;
}

NumeroTecleado LeerCasillaTablero(ColumnaTablero columna, QStringView texto)
{
    const CajaNumero caja = columna == ColumnaTablero::Pote ? CajaNumero::MontoConSigno : CajaNumero::Monto;
    return LeerNumeroTecleado(NombreCasilla(columna), texto, caja);
}

NumeroTecleado LeerCasillaHoja(ColumnaTablero columna, QStringView texto)
{
    return LeerNumeroTecleado(NombreCasilla(columna), texto, CajaNumero::Entero);
}

double MontoCeldaOCero(QStringView texto) { return MontoCelda(texto).value_or(0.0); }

int LargoComprador()
{
    static_assert(AnchoDeColumna("carreras_remate", "mesa1") == AnchoDeColumna("carreras_remate", "mesa2"));
    return AnchoDeColumna("carreras_remate", "mesa1");
}

QString NombreCasilla(ColumnaTablero columna)
{
    switch (columna) {
    case ColumnaTablero::Tabla1:
        return QStringLiteral("Tanda 1");
    case ColumnaTablero::Mesa1:
        return QStringLiteral("Mesa de la Tanda 1");
    case ColumnaTablero::Tabla2:
        return QStringLiteral("Tanda 2");
    case ColumnaTablero::Mesa2:
        return QStringLiteral("Mesa de la Tanda 2");
    case ColumnaTablero::Pote:
        break;
    }
    return QStringLiteral("Pote");
}

QString RechazoComprador(ColumnaTablero columna, QStringView texto)
{
    return RechazoTexto(NombreCasilla(columna), texto, LargoComprador());
}

QString RechazoMonto(ColumnaTablero columna, double monto) { return RechazoNumero(NombreCasilla(columna), monto); }

double MitadTanda2(double monto)
{
    double mitad = monto / 2;
    const double entero = std::nearbyint(monto);  // la mitad al par
    if (std::fmod(std::fabs(entero), 2.0) == 1.0)
        mitad += 0.5;
    return mitad;
}

QString TextoMontoTablero(double monto) { return TextoNumeroCaja(monto); }

QString TotalNetoTanda(const QList<double>& montos, double porcentaje, bool redondearCasa)
{
    double casa = 0;
    double suma = 0;
    for (const double monto : montos) {
        if (monto > 0) {
            casa += monto * porcentaje / 100;
            suma += monto;
        }
    }
    if (redondearCasa)
        casa = static_cast<double>(RedondearMontoEntero(casa));
    const double neto = suma - casa;
    return neto < 0 ? QStringLiteral("0") : TextoMontoTablero(neto);
}

QString TotalNetoRecalculado(const QList<double>& montos, double porcentaje)
{
    double suma = 0;
    for (const double monto : montos)
        suma += monto - (monto * porcentaje) / 100;
    return RedondearMonto(suma);
}

QString CompradorTanda1(const QString& texto)
{
    const QString minusculas = texto.toLower();
    return minusculas == QLatin1String("c") ? CompradorCasaGuardado() : minusculas;
}

QString CompradorTanda2(const QString& texto)
{
    return texto == QLatin1String("c") || texto == QLatin1String("C") ? CompradorCasaGuardado() : texto;
}

QString CompradorCasaGuardado() { return QStringLiteral("casa"); }

std::optional<qint64> LeerMontoFinal(QStringView respuesta)
{
    const std::optional<double> valor = LeerMonto(respuesta, MontoVacio::Rechazar);
    if (!valor)
        return std::nullopt;
    const double entero = std::nearbyint(*valor);
    // Más allá de 2^53 un double ya no distingue enteros vecinos.
    constexpr double kLimite = 9007199254740992.0;
    if (!std::isfinite(entero) || std::fabs(entero) > kLimite)
        return std::nullopt;
    return static_cast<qint64>(entero);
}

double PoteDeMontoFinal(qint64 montoFinal, double netoTanda1, double netoTanda2)
{
    return static_cast<double>(montoFinal) - (netoTanda1 + netoTanda2);
}

std::optional<double> LeerPorcentaje(QStringView respuesta)
{
    const std::optional<double> valor = LeerMonto(respuesta, MontoVacio::Rechazar);
    if (!valor || *valor < 0)
        return std::nullopt;
    return valor;
}
