/*
 * Sends raw bytes to a print destination and handles the choice of system printer. EnviarCrudo
 * tests the destination in a fixed order: empty and Qt-printer names are refused, then come the
 * default printer, a shared path on this machine, a port, and finally a file path. Printers get a
 * raw CUPS job, while ports and files have the bytes appended. Painted output goes through
 * NuevaImpresoraQt instead, to the default printer or to the PDF path kept by FijarSalidaPdf.
 * Errors are thrown as ErrorImpresion, except in FijarImpresoraPredeterminada, which returns a
 * text.
 */
#include "core/Impresion.h"


#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cups/cups.h>

#include <optional>

namespace {

// La lista de destinos de CUPS, liberada al salir de su ámbito.
class DestinosCups {
public:
    // Relies on destinos_ being declared before cuantos_: its nullptr is set first and
    // cupsGetDests then stores the array there. With the fields swapped, the initializer would
    // wipe that pointer.
    DestinosCups() : cuantos_(cupsGetDests(&destinos_)) {}
    ~DestinosCups() { cupsFreeDests(cuantos_, destinos_); }
    // A copy would free the same CUPS array twice.
    DestinosCups(const DestinosCups&) = delete;
    DestinosCups& operator=(const DestinosCups&) = delete;

    int cuantos() const { return cuantos_; }
    cups_dest_t* datos() { return destinos_; }
    cups_dest_t& operator[](int i) { return destinos_[i]; }
    QString nombre(int i) const { return QString::fromUtf8(destinos_[i].name); }

    // El índice de la cola con ese nombre (sin distinguir mayúsculas, como CUPS), sin
    // instancia; -1 si no está.
    int buscar(const QString& buscado) const
    {
        for (int i = 0; i < cuantos_; ++i) {
            // In CUPS an instance is a saved set of options for a queue, so only the entry without
            // one stands for the queue itself.
            if (destinos_[i].instance == nullptr &&
                nombre(i).compare(buscado, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

private:
    cups_dest_t* destinos_ = nullptr;
    int cuantos_ = 0;
};

QString ultimoErrorCups() { return QString::fromUtf8(cupsLastErrorString()); }

// CUPS numbers its success statuses up to this constant, so a greater value means the last request
// didn't succeed.
bool cupsFallo() { return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE; }

// El nombre exacto de la cola de CUPS; vacío si no está instalada.
QString colaCups(const QString& nombre)
{
    // The search ignores case, so the spelling returned is the one CUPS has and not the caller's.
    // The name is copied into a QString before the list is freed.
    const DestinosCups destinos;
    const int i = destinos.buscar(nombre);
    return i < 0 ? QString() : destinos.nombre(i);
}

// Un trabajo en crudo en la cola: CUPS lo pasa a la impresora sin filtros.
void enviarACola(const QString& cola, const QByteArray& bytes, const QString& destino)
{
    const QByteArray nombre = cola.toUtf8();
    // Logs the last CUPS error and builds the exception. It has to run before any further CUPS
    // call, which could replace that error; this is why the branches below build the error first
    // and cancel afterwards.
    const auto fallo = [&](const QString& paso) {
        qWarning("CUPS, impresora %s: %s", qUtf8Printable(cola), qUtf8Printable(ultimoErrorCups()));
        return ErrorImpresion(QStringLiteral("No se pudo imprimir en %1 (impresora %2): %3.").arg(destino, cola, paso));
    };
    const int trabajo = cupsCreateJob(nullptr, nombre.constData(), "Kesto Lane Int", 0, nullptr);
    if (trabajo == 0)
        throw fallo(QStringLiteral("no se pudo crear el trabajo"));
    const auto cancelar = [&] { cupsCancelJob2(nullptr, nombre.constData(), trabajo, 0); };
    // The final 1 tells CUPS that this is the last document of the job, so it can be printed once
    // it is finished.
    if (cupsStartDocument(nullptr, nombre.constData(), trabajo, "boleto", CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
        const ErrorImpresion error = fallo(QStringLiteral("no se pudo empezar el documento"));
        cancelar();
        throw error;
    }
    if (!bytes.isEmpty() && cupsWriteRequestData(nullptr, bytes.constData(), static_cast<size_t>(bytes.size())) !=
                                HTTP_STATUS_CONTINUE) {
        const ErrorImpresion error = fallo(QStringLiteral("no se pudieron enviar los datos"));
        // Closes the request still open on the default connection, so that the cancellation can be
        // sent over it.
        cupsFinishDocument(nullptr, nombre.constData());
        cancelar();
        throw error;
    }
    // The server's answer to the whole job arrives here, so success in the earlier steps doesn't
    // yet mean that it was accepted.
    if (cupsFinishDocument(nullptr, nombre.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw fallo(QStringLiteral("la impresora no aceptó el trabajo"));
}

// Los puertos de Windows en sus dispositivos de Linux: LPTn: es /dev/lp(n-1) y COMn: es
// /dev/ttyS(n-1).
std::optional<QString> dispositivoDePuerto(const QString& destino)
{
    // The anchors and the number range leave out names such as LPT0: or LPT11:, which EnviarCrudo
    // then treats as file paths. The final colon is optional.
    static const QRegularExpression patron(QStringLiteral("^(LPT|COM)(10|[1-9]):?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = patron.match(destino);
    if (!m.hasMatch())
        return std::nullopt;
    const QString base = m.captured(1).compare(u"LPT", Qt::CaseInsensitive) == 0 ? QStringLiteral("/dev/lp")
                                                                                 : QStringLiteral("/dev/ttyS");
    // For COM10: the captures are "COM" and "10", which gives /dev/ttyS9.
    return base + QString::number(m.captured(2).toInt() - 1);
}

// Escribe los bytes al final de un dispositivo o archivo (un archivo nuevo se crea). El texto
// del sistema (en inglés) va al registro; el mensaje dice qué no se pudo hacer y dónde.
void escribirEnRuta(const QString& ruta, const QByteArray& bytes, const QString& destino)
{
    // When the path was derived from a port, messages show both names, as in "LPT1: (/dev/lp0)".
    const QString nombre = ruta == destino ? destino : QStringLiteral("%1 (%2)").arg(destino, ruta);
    QFile f(ruta);
    const auto fallo = [&](const char* paso) {
        qWarning("Impresión en %s: %s", qUtf8Printable(nombre), qUtf8Printable(f.errorString()));
        return ErrorImpresion(QStringLiteral("No se pudo %1 el destino de impresión %2.")
                                  .arg(QString::fromUtf8(paso), nombre));
    };
    // Append keeps what a file already holds, and Unbuffered makes a failed write show up in
    // write() instead of later.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw fallo("abrir");
    // A short write is a failure as well, because part of the ticket would be missing.
    if (f.write(bytes) != bytes.size())
        throw fallo("escribir en");
    f.close();
    // Closing can fail too, so the file's state is checked once more before the bytes count as
    // delivered.
    if (f.error() != QFileDevice::NoError)
        throw fallo("escribir en");
}

// Holds the one PDF path shared by FijarSalidaPdf and NuevaImpresoraQt; while it is empty, output
// goes to a real printer.
QString& rutaPdf()
{
    static QString ruta;
    return ruta;
}

// Always returns a text. The optional type lets FijarImpresoraPredeterminada return it directly,
// with nullopt left to mean success.
std::optional<QString> fallarEstablecer(int numero, const QString& descripcion)
{
    return QStringLiteral("error: ") + QString::number(numero) + u'\r' + QStringLiteral("Description: ") +
           descripcion;
}

}  // namespace

void EnviarCrudo(const QString& destino, const QByteArray& bytes)
{
    if (destino.isEmpty())
        throw ErrorImpresion(QStringLiteral("No hay un destino de impresión configurado."));
    if (destino == kDestinoImpresoraQt)
        throw ErrorImpresion(
            QStringLiteral("El destino %1 imprime por la impresora del sistema, no en crudo.").arg(destino));
    if (destino == kDestinoPredeterminadaCrudo) {
        // The default printer is looked up on every send, so a change in the system applies from
        // the next ticket.
        const QString cola = Impresora();
        if (cola.isEmpty())
            throw ErrorImpresion(
                QStringLiteral("No se pudo imprimir en %1 porque no hay una impresora predeterminada en este equipo.")
                    .arg(destino));
        enviarACola(cola, bytes, destino);
        return;
    }
    // Matches a double backslash, a machine name, one backslash and a printer name, with no
    // further slashes in either part.
    static const QRegularExpression compartida(QStringLiteral(R"(^\\\\([^\\/]+)\\([^\\/]+)$)"));
    if (const QRegularExpressionMatch m = compartida.match(destino); m.hasMatch()) {
        if (m.captured(1).compare(NombreEquipo(), Qt::CaseInsensitive) != 0)
            throw ErrorImpresion(QStringLiteral("No se pudo imprimir en %1 porque la ruta compartida es de otro "
                                                "equipo; aquí sólo se imprime en las impresoras de este equipo, en "
                                                "un puerto o en un archivo.")
                                     .arg(destino));
        const QString cola = colaCups(m.captured(2));
        if (cola.isEmpty())
            throw ErrorImpresion(
                QStringLiteral("No se pudo imprimir en %1 porque la impresora %2 no está instalada en este equipo.")
                    .arg(destino, m.captured(2)));
        enviarACola(cola, bytes, destino);
        return;
    }
    if (const std::optional<QString> dispositivo = dispositivoDePuerto(destino)) {
        // Opening for append would create a missing file, so an absent port is refused before the
        // ticket can end up in an ordinary file under /dev.
        if (!QFile::exists(*dispositivo))
            throw ErrorImpresion(
                QStringLiteral("No se pudo imprimir en %1 porque el puerto %2 no existe en este equipo.")
                    .arg(destino, *dispositivo));
        escribirEnRuta(*dispositivo, bytes, destino);
        return;
    }
    // Whatever matched none of the forms above is taken as the path of a file.
    escribirEnRuta(destino, bytes, destino);
}

std::unique_ptr<QPrinter> NuevaImpresoraQt()
{
    // The PDF path is tested first, so this output doesn't need an installed printer.
    if (!rutaPdf().isEmpty()) {
        auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impresora->setOutputFormat(QPrinter::PdfFormat);
        impresora->setOutputFileName(rutaPdf());
        return impresora;
    }
    const QString nombre = Impresora();
    if (nombre.isEmpty())
        throw ErrorImpresion(QStringLiteral("No hay una impresora predeterminada en este equipo."));
    // The name may come from CUPS, so Qt can still fail to find it and return a null description.
    const QPrinterInfo info = QPrinterInfo::printerInfo(nombre);
    if (info.isNull())
        throw ErrorImpresion(QStringLiteral("La impresora predeterminada %1 no está disponible.").arg(nombre));
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void FijarSalidaPdf(const QString& ruta) { rutaPdf() = ruta; }

QString Impresora()
{
    // With null arguments CUPS looks for the default printer on the default connection. The result
    // belongs to the caller, so it is freed once the name is copied; if there is none, Qt is
    // asked.
    if (cups_dest_t* predeterminada = cupsGetNamedDest(nullptr, nullptr, nullptr)) {
        const QString nombre = QString::fromUtf8(predeterminada->name);
        cupsFreeDests(1, predeterminada);
        return nombre;
    }
    return QPrinterInfo::defaultPrinterName();
}

QStringList ImpresorasInstaladas() { return QPrinterInfo::availablePrinterNames(); }

std::optional<QString> FijarImpresoraPredeterminada(const QString& nombre)
{
    if (nombre.trimmed().isEmpty())
        return fallarEstablecer(IPP_STATUS_ERROR_NOT_FOUND, QStringLiteral("No se indicó el nombre de la impresora."));
    DestinosCups destinos;
    // Sin ninguna impresora CUPS contesta "no encontrado": es el caso de abajo.
    if (destinos.cuantos() == 0 && cupsFallo() && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
        return fallarEstablecer(static_cast<int>(cupsLastError()),
                                QStringLiteral("No se pudo consultar el servicio de impresión: %1.")
                                    .arg(ultimoErrorCups()));
    const int elegida = destinos.buscar(nombre);
    if (elegida < 0)
        return fallarEstablecer(IPP_STATUS_ERROR_NOT_FOUND,
                                QStringLiteral("La impresora %1 no está instalada en este equipo.").arg(nombre));
    // Clears the mark on every other entry, so that exactly one printer is left as the default.
    for (int i = 0; i < destinos.cuantos(); ++i)
        destinos[i].is_default = i == elegida ? 1 : 0;
    // CUPS saves the list it is given as a whole, so all the entries read above are passed and not
    // just the chosen one.
    if (cupsSetDests2(nullptr, destinos.cuantos(), destinos.datos()) != 0)
        return fallarEstablecer(static_cast<int>(cupsLastError()),
                                QStringLiteral("No se pudo guardar la impresora predeterminada: %1.")
                                    .arg(ultimoErrorCups()));
    return std::nullopt;
}

// EnviarCrudo compares the machine part of a shared path with this same shortened name, so a path
// built by RutaCompartidaPredeterminada is recognised as local.
QString NombreEquipo() { return QSysInfo::machineHostName().left(31); }

QString RutaCompartidaPredeterminada()
{
    // Upper case doesn't prevent the path from being used later, because colaCups finds the queue
    // without regard to case.
    return QStringLiteral("\\\\") + NombreEquipo() + u'\\' + Impresora().toUpper();
}
