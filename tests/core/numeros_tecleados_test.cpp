// La lectura de las cajas de montos y de cantidades: "." y "," son el punto decimal; lo que
// no es cifra ni un punto, más de dos decimales en un monto, un punto en una caja de enteros
// y un número que su forma mostrada no guarda se rechazan con un mensaje que nombra la caja.

#include "core/Montos.h"
#include "core/NumerosTecleados.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The reader explains a rejection in words, so this enum belongs to the test: it says which phrase
// the message must contain. Ninguno marks text that must be accepted.
enum class Motivo { Ninguno, Caracteres, Decimales, Entero, Grande };

TEST(NumerosTecleados, TablaDeCasos)
{
    struct Caso {
        const char* texto;
        CajaNumero caja;
        std::optional<double> valor;
        Motivo motivo;
    };
    // The same text can change outcome with the box: "-5" is refused as Monto and read as -5 as
    // MontoConSigno. The rows also fix which reason wins. "1.5.2" has two separators and counts as
    // bad characters, not as too many decimals; "15." in an Entero box is refused for its point
    // although its value is whole. The size limit counts digits on both sides of the point: 13 + 2
    // = 15 passes, 14 + 2 = 16 does not.
    const Caso casos[] = {
        {"2.5", CajaNumero::Monto, 2.5, Motivo::Ninguno},
        {"2,5", CajaNumero::Monto, 2.5, Motivo::Ninguno},
        {"2.50", CajaNumero::Monto, 2.5, Motivo::Ninguno},
        {"227.5", CajaNumero::Monto, 227.5, Motivo::Ninguno},
        {" 45,5 ", CajaNumero::Monto, 45.5, Motivo::Ninguno},
        {"5.", CajaNumero::Monto, 5.0, Motivo::Ninguno},
        {",5", CajaNumero::Monto, 0.5, Motivo::Ninguno},
        {"007", CajaNumero::Monto, 7.0, Motivo::Ninguno},
        {"0.001", CajaNumero::Monto, std::nullopt, Motivo::Decimales},
        {"1,005", CajaNumero::Monto, std::nullopt, Motivo::Decimales},
        {"-5", CajaNumero::Monto, std::nullopt, Motivo::Caracteres},
        {"5a", CajaNumero::Monto, std::nullopt, Motivo::Caracteres},
        {"+5", CajaNumero::Monto, std::nullopt, Motivo::Caracteres},
        {"1.5.2", CajaNumero::Monto, std::nullopt, Motivo::Caracteres},
        {"1,5.2", CajaNumero::Monto, std::nullopt, Motivo::Caracteres},
        {"1 000", CajaNumero::Monto, std::nullopt, Motivo::Caracteres},
        {"1e20", CajaNumero::Monto, std::nullopt, Motivo::Caracteres},
        {".", CajaNumero::Monto, std::nullopt, Motivo::Caracteres},
        {"5\t", CajaNumero::Monto, 5.0, Motivo::Ninguno},  // blancos alrededor, como los deja el lector
        {"5\n3", CajaNumero::Monto, std::nullopt, Motivo::Caracteres},
        {"99999999999999999999", CajaNumero::Monto, std::nullopt, Motivo::Grande},
        {"999999999999999", CajaNumero::Monto, 999999999999999.0, Motivo::Ninguno},  // 15 cifras
        {"1000000000000000", CajaNumero::Monto, std::nullopt, Motivo::Grande},
        {"1234567890123.45", CajaNumero::Monto, 1234567890123.45, Motivo::Ninguno},  // 15 cifras
        {"12345678901234.56", CajaNumero::Monto, std::nullopt, Motivo::Grande},  // 16: no se muestra como es
        {"-5", CajaNumero::MontoConSigno, -5.0, Motivo::Ninguno},
        {"-5,25", CajaNumero::MontoConSigno, -5.25, Motivo::Ninguno},
        {"--5", CajaNumero::MontoConSigno, std::nullopt, Motivo::Caracteres},
        {"5-", CajaNumero::MontoConSigno, std::nullopt, Motivo::Caracteres},
        {"-", CajaNumero::MontoConSigno, std::nullopt, Motivo::Caracteres},
        {"15", CajaNumero::Entero, 15.0, Motivo::Ninguno},
        {"15.5", CajaNumero::Entero, std::nullopt, Motivo::Entero},
        {"15,5", CajaNumero::Entero, std::nullopt, Motivo::Entero},
        {"15.", CajaNumero::Entero, std::nullopt, Motivo::Entero},
        {"-15", CajaNumero::Entero, std::nullopt, Motivo::Caracteres},
        {"1x", CajaNumero::Entero, std::nullopt, Motivo::Caracteres},
        {"99999999999999999999", CajaNumero::Entero, std::nullopt, Motivo::Grande},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const NumeroTecleado n = LeerNumeroTecleado(u"WIN", QString::fromUtf8(c.texto), c.caja);
        // Both sides are optional, so this checks acceptance and value at once: a rejected text
        // must carry no value, not a 0 that a caller could take for an amount.
        EXPECT_EQ(n.valor, c.valor);
        EXPECT_FALSE(n.vacio);
        if (c.motivo == Motivo::Ninguno) {
            EXPECT_TRUE(n.rechazo.isEmpty()) << n.rechazo.toStdString();
            continue;
        }
        // Cada rechazo nombra la caja y dice que no se hizo nada.
        const std::string mensaje = n.rechazo.toStdString();
        EXPECT_TRUE(n.rechazo.startsWith(QStringLiteral("El campo \"WIN\" admite"))) << mensaje;
        // Two loose fragments are searched instead of a full sentence, so the wording between them
        // may vary.
        EXPECT_TRUE(n.rechazo.contains(QStringLiteral("No se")) && n.rechazo.contains(QStringLiteral("guard"))) << mensaje;
        switch (c.motivo) {
        case Motivo::Caracteres:
            EXPECT_TRUE(n.rechazo.contains(QStringLiteral("no es un número válido"))) << mensaje;
            break;
        case Motivo::Decimales:
            EXPECT_TRUE(n.rechazo.contains(QStringLiteral("a lo sumo dos decimales"))) << mensaje;
            break;
        case Motivo::Entero:
            EXPECT_TRUE(n.rechazo.contains(QStringLiteral("sólo números enteros"))) << mensaje;
            break;
        case Motivo::Grande:
            EXPECT_TRUE(n.rechazo.contains(QStringLiteral("15 cifras significativas"))) << mensaje;
            break;
        // Accepted rows left the loop body at the continue above; this case just completes the
        // switch over the enum.
        case Motivo::Ninguno:
            break;
        }
    }
}

// Blank text is never a rejection: rechazo stays empty under both policies and vacio is set.
// Without a fourth argument the value is 0; with MontoVacio::Rechazar there is none. A caller that
// looks only at rechazo would therefore miss the second case and must check vacio or valor before
// using the number.
TEST(NumerosTecleados, VacioSegunLaCaja)
{
    // Two spaces, not an empty string: blanks have to be trimmed before the text is judged empty.
    const NumeroTecleado cero = LeerNumeroTecleado(u"WIN", u"  ", CajaNumero::Monto);
    EXPECT_TRUE(cero.vacio);
    EXPECT_EQ(cero.valor, 0.0);
    EXPECT_TRUE(cero.rechazo.isEmpty());
    const NumeroTecleado nada = LeerNumeroTecleado(u"WIN", u"", CajaNumero::Entero, MontoVacio::Rechazar);
    EXPECT_TRUE(nada.vacio);
    EXPECT_FALSE(nada.valor.has_value());
    EXPECT_TRUE(nada.rechazo.isEmpty());
}

// Writing covers a wider range than reading: a 16-digit amount is refused when typed, yet 9e19
// must still print its 20 digits. That value does not fit in a qint64, so a conversion through a
// 64-bit integer would break this row. At the other end, 1.5e-16 becomes a plain "0", and 10 gets
// no decimal part.
TEST(NumerosTecleados, TextoDeCajaSinExponente)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {2.5, "2.5"},
        {10, "10"},
        {999999999999999.0, "999999999999999"},
        {9e19, "90000000000000000000"},
        {-1e20, "-100000000000000000000"},
        {1.5e-16, "0"},
        {0, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TextoNumeroCaja(c.valor).toStdString(), c.texto);
    }
}

}  // namespace
