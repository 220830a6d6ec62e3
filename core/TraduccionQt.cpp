/*
 * Sets Spanish as the application's language and fills gaps in Qt's own translation.
 * PonerIdiomaEspanol sets the default locale, then installs Qt's translation if it loads, and last
 * a small translator that answers from a fixed table. Qt asks the most recently installed
 * translator first, so the table wins and whatever it lacks falls through to Qt's file.
 */
#include "core/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTime>
#include <QTranslator>

#include <cstring>

namespace {

// Textos de los diálogos de Qt (archivos, impresión) que su traducción al español deja en
// inglés: contexto, texto original y su texto en español.
struct TextoQt {
    const char* contexto;
    const char* original;
    const char* espanol;
};

// Context and original must match Qt's source strings byte for byte, "%1" included; a row that
// differs is never found and its text stays untranslated.
constexpr TextoQt kTextosFaltantes[] = {
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "File", "Archivo"},
    {"QAbstractFileIconProvider", "%1 File", "Archivo %1"},
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QAbstractFileIconProvider", "Alias", "Alias"},
    {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
    {"QAbstractFileIconProvider", "File Folder", "Carpeta"},
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara"},
    {"QPrintSettingsOutput", "Off", "Desactivada"},
    {"QPrintSettingsOutput", "Long side binding", "Encuadernado por el lado largo"},
    {"QPrintSettingsOutput", "Short side binding", "Encuadernado por el lado corto"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indique páginas o intervalos separados por comas. Un intervalo son dos números separados por un guion. Por "
     "ejemplo, 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
    {"QPrintPropertiesWidget", "Advanced", "Avanzado"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Hay opciones que chocan entre sí. Corríjalas."},
};

// Responde sólo los textos de la tabla; los demás los responde la traducción de Qt.
class TextosFaltantes : public QTranslator {
public:
    using QTranslator::QTranslator;

    // A null string tells Qt that this translator has no answer, and the search moves on to the
    // next one. That is why "Alias" has a row although its Spanish text is the same: it ends the
    // search here.
    QString translate(const char* contexto, const char* original, const char* /*desambiguacion*/,
                      int /*n*/) const override
    {
        if (!contexto || !original)
            return {};
        for (const TextoQt& t : kTextosFaltantes)
            if (std::strcmp(t.contexto, contexto) == 0 && std::strcmp(t.original, original) == 0)
                return QString::fromUtf8(t.espanol);
        return {};
    }
    // The base class answers true when no translation file was loaded, as is the case here.
    // Answering false makes Qt treat the table as a translator with content.
    bool isEmpty() const override { return false; }
};

}  // namespace

QLocale IdiomaDelPrograma() { return QLocale(QLocale::Spanish, QLocale::Venezuela); }

bool PonerIdiomaEspanol(QCoreApplication& aplicacion)
{
    // Both values outlive the call: repeated calls install nothing more and return the result of
    // the first.
    static bool puesto = false;
    static bool conTraduccion = false;
    if (puesto)
        return conTraduccion;
    // Set before loading, so a missing translation is not tried again on later calls.
    puesto = true;
    QLocale::setDefault(IdiomaDelPrograma());
    auto* qt = new QTranslator(&aplicacion);  // la aplicación es su dueña
    conTraduccion = qt->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (conTraduccion) {
        QCoreApplication::installTranslator(qt);
    } else {
        qWarning("No se encontró la traducción de Qt al español (paquete qt6-translations-l10n).");
        // Never installed, so it can be deleted at once instead of lingering until the application
        // ends.
        delete qt;
    }
    // Se consulta antes que la de Qt: lo que ésta deja en inglés.
    QCoreApplication::installTranslator(new TextosFaltantes(&aplicacion));
    return conTraduccion;
}

// Names the locale explicitly, so the format is right even before PonerIdiomaEspanol has changed
// the default.
QString TextoHoraReloj(const QTime& hora) { return IdiomaDelPrograma().toString(hora, QLocale::ShortFormat); }
