/*
 * Builds raw print lines out of elements and turns them into printer bytes. The chained builder
 * calls only append elements; no column is worked out until anadirLinea walks them in order.
 * BytesCrudo gathers every line in one string, converts it to Windows-1252 in a single step and
 * then adds the closing codes as bytes.
 */
#include "auction/printouts/ImpresoRemate.h"

#include "core/Montos.h"
#include "core/Windows1252.h"

namespace {

const QString kFinLinea = QStringLiteral("\x1b\x19\r\n");
// The literal is split because "\x1bd" would read the d as another hex digit of the escape. The
// explicit length 5 counts ESC, d, 1, CR and LF.
const QByteArray kAvance("\x1b" "d" "\x01" "\r\n", 5);
const QByteArray kCorte("\x1b" "m" "\r\n", 4);

}  // namespace

LineaRemate& LineaRemate::texto(const QString& t)
{
    elementos.append({ElementoCrudo::Tipo::Texto, t, 0, 0});
    return *this;
}

LineaRemate& LineaRemate::tab(int columna)
{
    elementos.append({ElementoCrudo::Tipo::Tabulador, {}, columna, 0});
    return *this;
}

LineaRemate& LineaRemate::numero(double valor)
{
    elementos.append({ElementoCrudo::Tipo::Numero, {}, 0, valor});
    return *this;
}

void DocumentoRemate::lineasVacias(int cuantas)
{
    for (int i = 0; i < cuantas; ++i)
        crudo.append(LineaRemate());
}

QString NumeroSimple(double valor) { return TextoNumeroSello(valor); }

QString NumeroMoneda(double valor) { return FormatoDolar(valor); }

namespace {

// El texto de la línea con su final ESC EM CR LF (códigos que Windows-1252 deja iguales).
void anadirLinea(QString& texto, const LineaRemate& linea)
{
    // Tab columns are measured from here, since texto may already hold earlier lines of the
    // document.
    qsizetype inicioLinea = texto.size();  // dónde empieza la línea física actual
    for (const ElementoCrudo& e : linea.elementos) {
        switch (e.tipo) {
        case ElementoCrudo::Tipo::Texto:
            texto += e.texto;
            break;
        case ElementoCrudo::Tipo::Numero: {
            const QString n = NumeroSimple(e.numero);
            // 5 becomes " 5 " and -5 becomes "-5 ", so both take the same width.
            if (!n.startsWith(u'-'))
                texto += QLatin1Char(' ');
            texto += n;
            texto += QLatin1Char(' ');
            break;
        }
        case ElementoCrudo::Tipo::Tabulador: {
            // Column where the next character would go: after "ab" it is 3, so tab(5) adds two
            // blanks. Standing exactly on the requested column adds none.
            const qsizetype columna = texto.size() - inicioLinea + 1;
            if (columna > e.columna) {
                // A plain CR LF without ESC EM: this break belongs to the same logical line, and
                // the start moves so later tabs count from the new physical line.
                texto += QStringLiteral("\r\n");
                inicioLinea = texto.size();
                texto += QString(e.columna - 1, QLatin1Char(' '));
            } else {
                texto += QString(e.columna - columna, QLatin1Char(' '));
            }
            break;
        }
        }
    }
    texto += kFinLinea;
}

}  // namespace

QByteArray BytesLinea(const LineaRemate& linea)
{
    QString texto;
    anadirLinea(texto, linea);
    return aWindows1252(texto);
}

QByteArray BytesCrudo(const DocumentoRemate& documento)
{
    QString texto;
    for (const LineaRemate& l : documento.crudo)
        anadirLinea(texto, l);
    QByteArray bytes = aWindows1252(texto);
    bytes += kAvance;
    if (documento.fin == FinCrudo::AvanceYCorte)
        bytes += kCorte;
    return bytes;
}

QString ImpresoraDePerfil(const QString& valor)
{
    const qsizetype coma = valor.indexOf(u',');
    return (coma < 0 ? valor : valor.left(coma)).toUpper();
}
