/*
 * Passes web addresses to a replaceable opener, or to the desktop when none is set.
 */
#include "core/AbrirEnlace.h"

#include "core/Plataforma.h"

#include <QDesktopServices>

#include <utility>

namespace {

std::function<bool(const QUrl&)>& abridor()
{
    // Lives for the whole process and starts empty, so the desktop opens addresses by default.
    static std::function<bool(const QUrl&)> a;
    return a;
}

}  // namespace

bool AbrirDireccion(const QString& direccion)
{
    const QUrl url(direccion.trimmed(), QUrl::StrictMode);
    if (!EsDireccionWeb(url))
        return false;
    return abridor() ? abridor()(url) : QDesktopServices::openUrl(url);
}

void FijarAbridorDirecciones(std::function<bool(const QUrl&)> a) { abridor() = std::move(a); }
