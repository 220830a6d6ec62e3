/*
 * Reads typed amounts and buyers and computes the board's totals, without keeping state. The
 * amount readers all go through LeerNumeroTecleado and differ in the kind of box, the field name
 * and how a blank is treated. The two net totals follow different rules: one ignores amounts that
 * are not positive and stops at zero, the other adds every amount and rounds the result.
 */
#include "auction/board/ReglasTablero.h"

#include "core/AnchosColumnas.h"
#include "core/Montos.h"
#include "core/ValoresGuardables.h"

#include <cmath>
#include <limits>

std::optional<double> MontoCelda(QStringView texto)
{
    // Only the value is kept and the rejection message is dropped, so no field name is needed.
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
    // One length serves both buyer columns; if their widths ever differ, the build stops here.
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
    // nearbyint sends halves to the even number under the default rounding mode: 4.5 becomes 4, so
    // the result is 2.25, while 13.4 becomes 13, odd, and gives 6.7 + 0.5. fabs lets negative odd
    // numbers match 1.0 as well, since fmod keeps the sign.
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
    // The share is rounded once, on the sum: 14 and 14 at 10% give 2.8, rounded to 3, so the net
    // is 25. Rounding each 1.4 separately would give 26.
    if (redondearCasa)
        casa = static_cast<double>(RedondearMontoEntero(casa));
    const double neto = suma - casa;
    return neto < 0 ? QStringLiteral("0") : TextoMontoTablero(neto);
}

QString TotalNetoRecalculado(const QList<double>& montos, double porcentaje)
{
    double suma = 0;
    // No amount is filtered out, so a negative one lowers the total.
    for (const double monto : montos)
        suma += monto - (monto * porcentaje) / 100;
    return RedondearMonto(suma);
}

QString CompradorTanda1(const QString& texto)
{
    // The whole name is lowered, so "Ana" is returned as "ana"; CompradorTanda2 keeps it as typed.
    const QString minusculas = texto.toLower();
    return minusculas == QLatin1String("c") ? CompradorCasaGuardado() : minusculas;
}

QString CompradorTanda2(const QString& texto)
{
    return texto == QLatin1String("c") || texto == QLatin1String("C") ? CompradorCasaGuardado() : texto;
}

QString CompradorCasaGuardado() { return QStringLiteral("casa"); }

namespace {

// La respuesta de una caja de entrada del tablero, leída como toda caja de montos; el vacío
// también se rechaza nombrando el campo.
NumeroTecleado leerRespuesta(QStringView campo, QStringView respuesta)
{
    // A blank has to be rejected here because these answers have no default; its message is then
    // replaced by one that says nothing was saved.
    NumeroTecleado leido = LeerNumeroTecleado(campo, respuesta, CajaNumero::Monto, MontoVacio::Rechazar);
    if (leido.vacio)
        leido.rechazo =
            QStringLiteral("El campo \"%1\" no puede quedar vacío. No se guardó ningún cambio.").arg(campo);
    return leido;
}

}  // namespace

NumeroTecleado LeerMontoFinal(QStringView respuesta)
{
    // A rejected answer has no value to round and passes through with its message. 10.5 becomes 10
    // and 11.5 becomes 12.
    NumeroTecleado leido = leerRespuesta(u"Monto final", respuesta);
    // A lo sumo 15 cifras: el entero cabe sin pérdida en 64 bits.
    if (leido.valor)
        leido.valor = std::nearbyint(*leido.valor);
    return leido;
}

double PoteDeMontoFinal(qint64 montoFinal, double netoTanda1, double netoTanda2)
{
    // The result may be negative: a final amount of 100 with nets of 70 and 50 leaves -20.
    return static_cast<double>(montoFinal) - (netoTanda1 + netoTanda2);
}

NumeroTecleado LeerPorcentaje(QStringView respuesta) { return leerRespuesta(u"Porcentaje del remate", respuesta); }
