// Lo que la base central guarda tal como se tecleó: textos en sus columnas latin1 (que el
// servidor tiene como Windows-1252) dentro de sus anchos, y números cuya forma mostrada se
// lee de vuelta como el mismo valor. La regla se revisa contra el servidor real, y los anchos
// de columna a los que el programa limita sus cajas, contra el esquema.

#include "support/BaseDePrueba.h"

#include "core/AnchosColumnas.h"
#include "core/Montos.h"
#include "core/ValoresGuardables.h"
#include "core/db/ErrorBD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string u8(const QString& s) { return s.toStdString(); }

TEST(ValoresGuardables, TextosSegunElJuegoDeLaBaseYElAncho)
{
    const struct {
        QString texto;
        int ancho;
        bool guardable;
    } casos[] = {
        {QStringLiteral("JOSÉ PEÑA"), 45, true},
        {QStringLiteral("precio 5 €"), 45, true},                  // € es 0x80
        {QStringLiteral("“casa” ‘mía’ – … ™ Œ Ÿ ž"), 45, true},     // comillas tipográficas y el resto de 0x80-0x9F
        {QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D), 5, true},  // los cinco sin definir
        {QStringLiteral("ÿ¡¿ßÆ"), 5, true},
        {QStringLiteral("dos\nlíneas\t"), 20, true},               // la base los guarda; lo tecleado no (abajo)
        {QString(), 0, true},
        {QString(45, QLatin1Char('x')), 45, true},                 // justo el ancho
        {QString(46, QLatin1Char('x')), 45, false},                // uno más
        {QString(4, QChar(0xE9)), 4, true},                        // cada letra acentuada cuenta una
        {QStringLiteral("mesa 😀"), 45, false},                    // fuera del plano básico
        {QStringLiteral("Ωmega"), 45, false},                      // griego
        {QString(QChar(0x80)), 45, false},                         // un control C1 que no es uno de los cinco
        {QStringLiteral("µ").toUpper(), 45, false},                // la mayúscula de "µ" es griega
        {QString(QChar(0xD83D)), 45, false},                       // media pareja sustituta de UTF-16, suelta
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(u8(c.texto));
        EXPECT_EQ(TextoGuardable(c.texto, c.ancho), c.guardable);
        EXPECT_EQ(RechazoTextoCopiado(u"Contacto", c.texto, c.ancho).isEmpty(), c.guardable);
        // Un texto tecleado tampoco admite caracteres de control.
        EXPECT_EQ(RechazoTexto(u"Contacto", c.texto, c.ancho).isEmpty(), c.guardable && !CaracterDeControl(c.texto));
    }
}

// Un texto tecleado o pegado no se guarda con caracteres de control (por debajo de U+0020, y
// U+007F): el mensaje nombra el campo y el carácter. Lo ya guardado que se copia a otra tabla
// sí los lleva, como los guarda la base.
TEST(ValoresGuardables, LosCaracteresDeControlTecleadosSeNieganNombrandoElCampo)
{
    const struct {
        QString texto;
        const char* mensaje;  // comienzo del rechazo; nullptr: se guarda
    } casos[] = {
        {QStringLiteral("A\tB"), "El campo \"Centro Hípico\" no admite el tabulador (U+0009)"},
        {QStringLiteral("A\nB"), "El campo \"Centro Hípico\" no admite el salto de línea (U+000A)"},
        {QStringLiteral("A\r\nB"), "El campo \"Centro Hípico\" no admite el retorno de carro (U+000D)"},
        {QStringLiteral("A") + QChar(0) + QStringLiteral("B"), "El campo \"Centro Hípico\" no admite el carácter de control (U+0000)"},
        {QStringLiteral("A\x1F"), "El campo \"Centro Hípico\" no admite el carácter de control (U+001F)"},
        {QStringLiteral("A\x7F"), "El campo \"Centro Hípico\" no admite el carácter de control (U+007F)"},
        {QStringLiteral("\x0B😀"), "El campo \"Centro Hípico\" no admite el carácter de control (U+000B)"},
        {QStringLiteral("A B ~ ¡"), nullptr},                      // el espacio, U+007E y U+00A1
        {QString(QChar(0xA0)), nullptr},                           // el espacio duro es de Windows-1252
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(u8(c.texto));
        const QString rechazo = RechazoTexto(u"Centro Hípico", c.texto, 100);
        const QString oculto = RechazoTextoOculto(u"Clave de anulación", c.texto, 100);
        if (!c.mensaje) {
            EXPECT_EQ(rechazo, QString());
            EXPECT_EQ(oculto, QString());
            EXPECT_EQ(CaracterDeControl(c.texto), std::nullopt);
            continue;
        }
        EXPECT_TRUE(rechazo.startsWith(QString::fromUtf8(c.mensaje))) << u8(rechazo);
        EXPECT_TRUE(rechazo.endsWith(QStringLiteral("No se guardó ningún cambio."))) << u8(rechazo);
        // El campo enmascarado lo niega sin repetir nada de lo tecleado.
        EXPECT_EQ(oculto, QStringLiteral("El campo \"Clave de anulación\" no admite tabuladores, saltos de línea ni "
                                         "otros caracteres de control. No se guardó ningún cambio."));
        EXPECT_FALSE(oculto.contains(c.texto)) << u8(oculto);
        EXPECT_NE(CaracterDeControl(c.texto), std::nullopt);
    }
    // Un nombre ya guardado con un tabulador se copia igual a las tablas de los reportes.
    EXPECT_EQ(RechazoTextoCopiado(u"Centro Hípico", u"A\tB", 45), QString());
    EXPECT_TRUE(TextoGuardable(u"A\tB", 45));
}

TEST(ValoresGuardables, ElMensajeNombraElCampoYSuLimite)
{
    const QString largo = RechazoTexto(u"Contacto ", QString(101, QLatin1Char('a')), 100);
    EXPECT_EQ(largo, QStringLiteral("El campo \"Contacto\" admite a lo sumo 100 caracteres (tiene 101). No se guardó "
                                    "ningún cambio."));
    const QString emoji = RechazoTexto(u"Comprador", QStringLiteral("ana 😀"), 45);
    EXPECT_TRUE(emoji.startsWith(QStringLiteral("El campo \"Comprador\" no admite el carácter \"😀\" (U+1F600)")))
        << u8(emoji);
    EXPECT_TRUE(emoji.endsWith(QStringLiteral("No se guardó ningún cambio."))) << u8(emoji);
    EXPECT_EQ(CaracterNoGuardable(u"añ€Ωb"), QStringLiteral("Ω"));
    EXPECT_EQ(CaracterNoGuardable(u"añ€b"), std::nullopt);
}

TEST(ValoresGuardables, NumerosQueSeMuestranYSeLeenComoSonGuardables)
{
    const struct {
        double valor;
        bool guardable;
    } casos[] = {
        {0, true},
        {-0.0, true},
        {2.5, true},
        {0.1, true},
        {-1500.75, true},
        {999999999999999, true},            // 15 cifras
        {99999999999999.9, true},           // 15 cifras significativas
        {0.000000000000001, true},          // 1e-15 se escribe sin exponente
        {1e15, false},                      // "1E+15"
        {1e20, false},                      // 99999999999999999999 tal como se lee
        {-1e20, false},
        {1e-16, false},                     // "1E-16"
        {1234567890.1234567, false},        // 17 cifras: se lee de vuelta como 1234567890.12346
        {0.1 + 0.2, false},                 // 0.30000000000000004 se muestra como 0.3
        {std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(NumeroGuardable(c.valor), c.guardable);
        EXPECT_EQ(RechazoNumero(u"Tope por boleto", c.valor).isEmpty(), c.guardable);
        if (c.guardable) {
            EXPECT_EQ(LeerMonto(TextoNumeroSello(c.valor)), c.valor);
        }
    }
    EXPECT_EQ(RechazoNumero(u"Tope por boleto", 1e20),
              QStringLiteral("El campo \"Tope por boleto\" admite números de a lo sumo 15 cifras significativas, "
                             "menores que 1000000000000000 en valor absoluto. No se guardó ningún cambio."));
}

TEST(ValoresGuardables, EnterosQueCabenEnSuColumna)
{
    const struct {
        double valor;
        bool cabe;
    } casos[] = {
        {0, true},           {2147483647, true},  {-2147483648.0, true},
        {2147483648.0, false}, {-2147483649.0, false}, {1e20, false},
        {std::numeric_limits<double>::infinity(), false}, {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(RechazoEntero(u"Cab Max", c.valor).isEmpty(), c.cabe);
    }
    EXPECT_EQ(RechazoEntero(u"Cab Max", 1e10),
              QStringLiteral("El campo \"Cab Max\" admite números enteros de -2147483648 a 2147483647. No se guardó "
                             "ningún cambio."));
}

// --- contra el servidor ---------------------------------------------------------------------

TEST(ValoresGuardablesEnLaBase, CadaAnchoEsElDeSuColumnaLatin1)
{
    for (const AnchoColumna& a : kAnchosColumnas) {
        const QString tabla = QString::fromLatin1(a.tabla.data(), static_cast<qsizetype>(a.tabla.size()));
        const QString columna = QString::fromLatin1(a.columna.data(), static_cast<qsizetype>(a.columna.size()));
        SCOPED_TRACE(u8(tabla + QLatin1Char('.') + columna));
        const Resultado r = kt::central().consultar(
            QStringLiteral("SELECT character_maximum_length AS l, character_set_name AS s FROM information_schema.columns "
                           "WHERE table_schema = DATABASE() AND table_name = ? AND column_name = ?"),
            {tabla, columna});
        ASSERT_EQ(r.filas(), 1);
        EXPECT_EQ(r.valor(0, u"l").toLongLong(), a.ancho);
        EXPECT_EQ(u8(r.valor(0, u"s").toString()), "latin1");
    }
    static_assert(AnchoDeColumna("carreras_remate", "mesa1") == 45);
    EXPECT_THROW(AnchoDeColumna("carreras_remate", "no_existe"), std::logic_error);
}

TEST(ValoresGuardablesEnLaBase, LaBaseGuardaLoQueLaReglaAceptaYRechazaLoDemas)
{
    Conexion& c = kt::central();
    c.ejecutar(QStringLiteral("CREATE TEMPORARY TABLE textos (t varchar(10) NOT NULL) DEFAULT CHARSET=latin1"));
    // Cada carácter que la regla acepta entra y vuelve tal como era.
    for (char32_t u = 1; u < 0x3000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const QString texto = QString::fromUcs4(&u, 1);
        if (!TextoGuardable(texto, 10))
            continue;
        c.ejecutar(QStringLiteral("DELETE FROM textos"));
        c.ejecutar(QStringLiteral("INSERT INTO textos VALUES (?)"), {texto});
        ASSERT_EQ(c.consultar(QStringLiteral("SELECT t FROM textos")).valor(0, 0).toString(), texto)
            << "U+" << std::hex << static_cast<unsigned>(u);
    }
    // Lo que rechaza, el servidor también lo rechaza: demasiado largo, o fuera del juego de
    // caracteres, igual en una comparación que en una escritura.
    for (const QString& texto : {QString(11, QLatin1Char('a')), QStringLiteral("😀"), QStringLiteral("Ω"),
                                 QString(QChar(0x80)), QString(QChar(0x2028))}) {
        SCOPED_TRACE(u8(texto));
        ASSERT_FALSE(TextoGuardable(texto, 10));
        EXPECT_THROW(c.ejecutar(QStringLiteral("INSERT INTO textos VALUES (?)"), {texto}), ErrorBD);
    }
    EXPECT_THROW(c.consultar(QStringLiteral("SELECT COUNT(*) FROM textos WHERE t = ?"), {QStringLiteral("😀")}),
                 ErrorBD);
    c.ejecutar(QStringLiteral("DROP TEMPORARY TABLE textos"));
}

}  // namespace
