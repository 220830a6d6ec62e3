#include "core/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool CargarTraduccionesQt(QCoreApplication& aplicacion)
{
    auto* traductor = new QTranslator(&aplicacion);  // la aplicación es su dueña
    if (!traductor->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("No se encontró la traducción de Qt al español (paquete qt6-translations-l10n).");
        delete traductor;
        return false;
    }
    return QCoreApplication::installTranslator(traductor);
}
