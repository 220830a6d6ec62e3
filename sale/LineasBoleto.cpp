/*
 * Turns the raw-path lines into one byte block, ending with paper feed and cut.
 */
#include "sale/LineasBoleto.h"

#include "core/Windows1252.h"

namespace {

const QByteArray kEscape("\x1b\x19", 2);
const QByteArray kFinLinea("\r\n", 2);
// The literal is split because "d" is a hex digit and would otherwise be read as part of the \x1b
// escape.
const QByteArray kAvance("\x1b" "d" "\x01" "\r\n", 5);
const QByteArray kCorte("\x1b" "m" "\r\n", 4);

}  // namespace

QByteArray BytesCrudos(const QList<LineaCruda>& lineas)
{
    QByteArray bytes;
    for (const LineaCruda& l : lineas) {
        bytes += aWindows1252(l.texto);
        if (l.conEscape)
            bytes += kEscape;
        bytes += kFinLinea;
    }
    bytes += kAvance;
    bytes += kCorte;
    return bytes;
}
