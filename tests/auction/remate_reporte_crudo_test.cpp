// Piezas puras de lo impreso por el tablero: líneas en crudo con tabuladores y números, finales
// de documento, formas de los números y el nombre de la impresora del perfil.
#include "auction/printouts/ImpresoRemate.h"

#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>

namespace {

// Checks the building blocks of the raw printouts without a printer: how a line turns into bytes,
// how a document ends, how numbers are written and how the printer name is taken from the profile.
// Lines are assembled by chaining texts, tabs and numbers, and BytesLinea adds the line ending.
TEST(RemateCrudo, LineasConTabuladoresYNumeros)
{
    const QByteArray fin("\x1b\x19\r\n", 4);
    struct Caso {
        const char* caso;
        LineaRemate linea;
        QByteArray bytes;
    };
    // Columns count from 1. "Total: " ends at column 7, so tab 25 adds 17 spaces. After ten
    // letters tab 11 adds none; after eleven it has been passed, so a plain CR LF and ten spaces
    // follow. Numbers carry a trailing space, and a leading one unless the minus sign takes its
    // place.
    const Caso casos[] = {
        {"total a la columna 25", LineaRemate().texto(QStringLiteral("Total: ")).tab(25).numero(1500),
         "Total: " + QByteArray(17, ' ') + " 1500 " + fin},
        {"número negativo", LineaRemate().numero(-2.5), "-2.5 " + fin},
        {"tabulador en la columna actual", LineaRemate().texto(QStringLiteral("ABCDEFGHIJ")).tab(11).texto(QStringLiteral("X")),
         "ABCDEFGHIJX" + fin},
        {"tabulador pasado: línea nueva", LineaRemate().texto(QStringLiteral("ABCDEFGHIJK")).tab(11).texto(QStringLiteral("X")),
         "ABCDEFGHIJK\r\n" + QByteArray(10, ' ') + "X" + fin},
        {"dos tabuladores tras el salto",
         LineaRemate().texto(QStringLiteral("ABCDEFGHIJKL")).tab(11).texto(QStringLiteral(" Debe ")).tab(25).numero(3),
         "ABCDEFGHIJKL\r\n" + QByteArray(10, ' ') + " Debe " + QByteArray(8, ' ') + " 3 " + fin},
        {"Windows-1252", LineaRemate().texto(QStringLiteral("NIÑO")), "NI\xd1O" + fin},
        {"línea vacía", LineaRemate(), fin},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BytesLinea(c.linea), c.bytes) << c.caso;
}

TEST(RemateCrudo, FinalesDeDocumento)
{
    DocumentoRemate d;
    d.linea(QStringLiteral("A"));
    // Five bytes for the line, five for the feed and four for the final command make 14.
    // SoloAvance drops those last four, leaving 10.
    EXPECT_EQ(BytesCrudo(d), QByteArray("A\x1b\x19\r\n\x1b" "d\x01\r\n\x1b" "m\r\n", 14));
    d.fin = FinCrudo::SoloAvance;
    EXPECT_EQ(BytesCrudo(d), QByteArray("A\x1b\x19\r\n\x1b" "d\x01\r\n", 10));
}

TEST(RemateCrudo, FormasDeLosNumeros)
{
    EXPECT_EQ(NumeroSimple(1500), QStringLiteral("1500"));
    EXPECT_EQ(NumeroSimple(1500.5), QStringLiteral("1500.5"));
    // In binary the sum is slightly above 0.3, so the number has to be rounded before it is
    // written.
    EXPECT_EQ(NumeroSimple(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(NumeroMoneda(1234.5), QStringLiteral("$1,234.50"));
    // The minus sign goes before the currency symbol.
    EXPECT_EQ(NumeroMoneda(-319.95), QStringLiteral("-$319.95"));
}

TEST(RemateCrudo, ImpresoraDelPerfil)
{
    // Only the part before the first comma counts, in upper case.
    EXPECT_EQ(ImpresoraDePerfil(QStringLiteral("Ticket Printer 2,winspool,Ne01:")), QStringLiteral("TICKET PRINTER 2"));
    // Sin ",": el valor entero (antes era un error).
    EXPECT_EQ(ImpresoraDePerfil(QStringLiteral("Tickets")), QStringLiteral("TICKETS"));
    EXPECT_EQ(ImpresoraDePerfil(QString()), QString());
}

}  // namespace
