/*
 * Loads and saves five print settings kept as one delimited line, and holds the copy that this
 * process shares. Reading decodes the whole file, then takes the fields one after another from a
 * single reader, so the order of the calls is the file format. Writing validates the values,
 * builds the line in that same order and only then touches the disk. Saving does not update the
 * shared copy; only the read without arguments fills it from here.
 */
#include "core/AjustesImpresion.h"

#include "core/Instalacion.h"
#include "core/Montos.h"
#include "core/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace {

constexpr int kMinimo16 = std::numeric_limits<qint16>::min();
constexpr int kMaximo16 = std::numeric_limits<qint16>::max();

// Lectura delimitada de archivos de texto secuenciales: los campos se separan por comas o
// por fines de línea; un campo entre comillas dobles va hasta la comilla siguiente (puede
// llevar comas) y lo que haya tras ella hasta el separador no cuenta; un campo sin
// comillas va hasta el separador, sin blancos a los lados.
class LectorDelimitado {
public:
    explicit LectorDelimitado(QString texto) : texto_(std::move(texto)) {}

    // El campo siguiente; nullopt si no quedan más o el último está incompleto (una
    // comilla sin cerrar).
    std::optional<QString> siguiente()
    {
        // Line ends are skipped here along with blanks, so empty lines before a field vanish.
        // Commas are not skipped: in "a,,b" the second call stops at once on the comma and returns
        // an empty field.
        while (pos_ < texto_.size() && esBlanco(texto_[pos_], true))
            ++pos_;
        // Nothing left after the last separator means no field, so "a," yields one field, not two.
        // An empty last value therefore has to be quoted to be seen.
        if (pos_ >= texto_.size())
            return std::nullopt;
        QString valor;
        if (texto_[pos_] == u'"') {
            // A doubled quote is not an escape: the first quote found closes the field, and
            // problemaTexto refuses quotes in the texts to be saved for that reason.
            const qsizetype cierre = texto_.indexOf(u'"', pos_ + 1);
            if (cierre < 0)
                return std::nullopt;
            valor = texto_.mid(pos_ + 1, cierre - pos_ - 1);
            pos_ = cierre + 1;
            while (pos_ < texto_.size() && !esSeparador(texto_[pos_]))
                ++pos_;
        } else {
            const qsizetype inicio = pos_;
            while (pos_ < texto_.size() && !esSeparador(texto_[pos_]))
                ++pos_;
            valor = texto_.mid(inicio, pos_ - inicio).trimmed();
        }
        // Takes a single separator, with CR LF counted as one, so the next call starts right at
        // the following field.
        saltarSeparador();
        return valor;
    }

private:
    static bool esBlanco(QChar c, bool tambienFinDeLinea)
    {
        return c == u' ' || c == u'\t' || (tambienFinDeLinea && (c == u'\r' || c == u'\n'));
    }
    static bool esSeparador(QChar c) { return c == u',' || c == u'\r' || c == u'\n'; }

    void saltarSeparador()
    {
        if (pos_ >= texto_.size())
            return;
        const QChar c = texto_[pos_++];
        if (c == u'\r' && pos_ < texto_.size() && texto_[pos_] == u'\n')
            ++pos_;
    }

    QString texto_;
    qsizetype pos_ = 0;
};

// Accepts a whole number with an optional sign, from -32768 to 32767: "+10" gives 10, while "1.5",
// "40000" and an empty text give nullopt.
std::optional<int> entero16(const QString& texto)
{
    static const QRegularExpression patron(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = texto.trimmed();
    if (!patron.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    // ok is false when the digits do not fit even in 64 bits, so the range test alone would not be
    // enough.
    if (!ok || n < kMinimo16 || n > kMaximo16)
        return std::nullopt;
    return static_cast<int>(n);
}

// Returns an empty text when the value can be saved; ProblemaAjustesImpresion relies on that.
QString problemaTexto(const QString& campo, const QString& texto)
{
    if (texto.contains(u'"') || texto.contains(u'\r') || texto.contains(u'\n'))
        return QStringLiteral("%1 no puede llevar comillas dobles ni saltos de línea.").arg(campo);
    // Encodes and decodes the text again: a character that Windows-1252 lacks does not come back
    // the same, and would be read from the file as something else.
    if (desdeWindows1252(aWindows1252(texto)) != texto)
        return QStringLiteral("%1 lleva caracteres que no se pueden guardar en el archivo de impresión.")
            .arg(campo);
    return {};
}

QString problemaNumero(const QString& campo, int valor)
{
    if (valor < kMinimo16 || valor > kMaximo16)
        return QStringLiteral("%1 debe ser un número entre %2 y %3.").arg(campo).arg(kMinimo16).arg(kMaximo16);
    return {};
}

}  // namespace

AjustesImpresion& AjustesImpresora()
{
    static AjustesImpresion ajustes;
    return ajustes;
}

QString ArchivoAjustesImpresion() { return CarpetaConfiguracion() + QStringLiteral("/QL2.bin"); }

void LeerAjustesImpresion(const QString& archivo, AjustesImpresion& ajustes)
{
    QFile f(archivo);
    // Tested apart from open() so that a computer with no saved settings gets its own message.
    if (!f.exists())
        throw ErrorAjustesImpresion(QStringLiteral("No existe el archivo de ajustes de impresión %1.").arg(archivo));
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorAjustesImpresion(
            QStringLiteral("No se pudo leer el archivo de ajustes de impresión %1: %2.").arg(archivo, f.errorString()));
    LectorDelimitado lector(desdeWindows1252(f.readAll()));

    // Each call advances the reader; the number passed in only labels the error and does not
    // select a field.
    const auto campo = [&](int numero) {
        std::optional<QString> valor = lector.siguiente();
        if (!valor)
            throw ErrorAjustesImpresion(
                QStringLiteral("El archivo de ajustes de impresión %1 está incompleto: falta el valor %2 de 5.")
                    .arg(archivo, QString::number(numero)));
        return *valor;
    };
    const auto numero = [&](int posicion) {
        const QString texto = campo(posicion);
        const std::optional<int> n = entero16(texto);
        if (!n)
            throw ErrorAjustesImpresion(
                QStringLiteral("El valor %2 del archivo de ajustes de impresión %1 no es un número entero: «%3».")
                    .arg(archivo, QString::number(posicion), texto));
        return *n;
    };

    // These calls must stay in file order, because each one takes whatever comes next. Anything
    // after the fifth value is ignored.
    ajustes.DestinoImpresion = campo(1);
    ajustes.ImprimirBoletos = numero(2);
    ajustes.ImprimirCodigoBarras = numero(3);
    ajustes.TamanoLetra = numero(4);
    ajustes.NombreImpresora = campo(5);
}

AjustesImpresion LeerAjustesImpresion(const QString& archivo)
{
    AjustesImpresion ajustes;
    LeerAjustesImpresion(archivo, ajustes);
    return ajustes;
}

void LeerAjustesImpresion() { LeerAjustesImpresion(ArchivoAjustesImpresion(), AjustesImpresora()); }

std::optional<QString> ProblemaAjustesImpresion(const AjustesImpresion& a)
{
    // The whole list is built before the loop, so all five checks run, and the first problem in
    // field order is the one reported.
    for (const QString& problema :
         {problemaTexto(QStringLiteral("El puerto de impresión"), a.DestinoImpresion),
          problemaNumero(QStringLiteral("La impresión de ticket"), a.ImprimirBoletos),
          problemaNumero(QStringLiteral("El código de barras"), a.ImprimirCodigoBarras),
          problemaNumero(QStringLiteral("El tamaño de letra"), a.TamanoLetra),
          problemaTexto(QStringLiteral("El nombre de la impresora"), a.NombreImpresora)}) {
        if (!problema.isEmpty())
            return problema;
    }
    return std::nullopt;
}

QByteArray LineaAjustesImpresion(const AjustesImpresion& a)
{
    if (const std::optional<QString> problema = ProblemaAjustesImpresion(a))
        throw ErrorAjustesImpresion(*problema);
    // Texts are always quoted, so a comma inside a printer name survives, and an empty name is
    // written as a pair of quotes that reads back as empty rather than as a missing value.
    const QString linea = u'"' + a.DestinoImpresion + QStringLiteral("\",") + QString::number(a.ImprimirBoletos) +
                          u',' + QString::number(a.ImprimirCodigoBarras) + u',' + QString::number(a.TamanoLetra) +
                          QStringLiteral(",\"") + a.NombreImpresora + QStringLiteral("\"\r\n");
    return aWindows1252(linea);
}

void EscribirAjustesImpresion(const QString& archivo, const AjustesImpresion& ajustes)
{
    // Built before anything on disk is touched: settings that cannot be saved throw here, with no
    // folder created.
    const QByteArray linea = LineaAjustesImpresion(ajustes);
    const auto fallo = [&](const QString& motivo) {
        return ErrorAjustesImpresion(
            QStringLiteral("No se pudo guardar el archivo de ajustes de impresión %1: %2.").arg(archivo, motivo));
    };
    const QString carpeta = QFileInfo(archivo).absolutePath();
    if (!QDir().mkpath(carpeta))
        throw fallo(QStringLiteral("no se pudo crear la carpeta %1").arg(carpeta));
    // Se escribe en un archivo nuevo junto al otro, que sólo lo reemplaza si se escribió
    // entero. Sin búfer, para que una escritura corta se vea aquí y no se pierda al cerrar.
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fallo(f.errorString());
    if (f.write(linea) != linea.size() || !f.flush()) {
        // The reason is taken before cancelWriting, which sets an error of its own. A short write
        // may leave no error set, hence the fixed text.
        const QString motivo =
            f.error() != QFileDevice::NoError ? f.errorString() : QStringLiteral("escritura incompleta");
        f.cancelWriting();
        throw fallo(motivo);
    }
    if (!f.commit())
        throw fallo(f.errorString());
}

std::optional<int> LeerTamanoLetra(QStringView texto)
{
    // Halves go to the even number under the default rounding mode: "10.5" gives 10 and "11.5"
    // gives 12.
    const double valor = std::nearbyint(LecturaNumeroInicial(texto));
    // The range is tested on the rounded double, before the cast, since converting a value that
    // int cannot hold is undefined. "32767.4" passes as 32767; "32767.5" rounds to 32768 and gives
    // nullopt.
    if (!std::isfinite(valor) || valor < kMinimo16 || valor > kMaximo16)
        return std::nullopt;
    return static_cast<int>(valor);
}
