/*
 * Ranks the user levels and decides from those ranks whether an editor may create, change or
 * handle an account. The Revisar functions return the first rule broken, or nullopt when the
 * action is allowed, and TextoFallaNivel turns that result into the message to show. Nothing is
 * stored between calls; kRangos is the one table behind every rank comparison.
 */
#include "masterdata/usuarios/ReglasNiveles.h"

#include "core/NivelesUsuario.h"

#include <array>
#include <utility>

namespace {
using namespace NivelUsuario;

constexpr std::array<std::pair<QLatin1StringView, int>, 7> kRangos = {{
    {AdministradorOculto, 5},
    {Administrador, 4},
    {Gerente, 3},
    {Supervisor, 2},
    {Taquilla, 1},
    {Subasta, 1},
    {Socio, 1},
}};
}  // namespace

// Matching is exact, including case and spaces, so a variant spelling gets 0 and ranks below every
// real level.
int RangoNivel(QStringView nivel)
{
    for (const auto& [nombre, rango] : kRangos) {
        if (nivel == nombre)
            return rango;
    }
    return 0;
}

bool AdministraUsuarios(QStringView nivelEditor)
{
    return esNivelAdministrador(nivelEditor);
}

QStringList NivelesOfrecidos(QStringView nivelEditor)
{
    // Socio is left out here although it ranks below Administrador, so this editor can keep that
    // level on an account but not assign it.
    if (nivelEditor == Administrador)
        return {Administrador, Gerente, Taquilla, Subasta, Supervisor};
    if (nivelEditor == AdministradorOculto)
        return nivelesOfrecidosUsuario();
    return {};
}

// An unknown editor has rank 0 and gets all seven levels back; Administrador gets only
// AdministradorOculto.
QStringList NivelesSuperiores(QStringView nivelEditor)
{
    const int propio = RangoNivel(nivelEditor);
    QStringList arriba;
    for (const auto& [nombre, rango] : kRangos) {
        if (rango > propio)
            arriba << nombre;
    }
    return arriba;
}

std::optional<FallaNivel> RevisarAlta(QStringView nivelEditor, QStringView nivelNuevo)
{
    if (!AdministraUsuarios(nivelEditor))
        return FallaNivel::SinPermiso;
    if (RangoNivel(nivelNuevo) > RangoNivel(nivelEditor))
        return FallaNivel::NivelSuperior;
    // Unknown text has rank 0 and passes the rank test above, so this list check is what rejects
    // it.
    if (!NivelesOfrecidos(nivelEditor).contains(nivelNuevo))
        return FallaNivel::NivelNoValido;
    return std::nullopt;
}

std::optional<FallaNivel> RevisarManejo(QStringView nivelEditor, QStringView nivelActual)
{
    if (!AdministraUsuarios(nivelEditor))
        return FallaNivel::SinPermiso;
    if (RangoNivel(nivelActual) > RangoNivel(nivelEditor))
        return FallaNivel::NivelSuperior;
    return std::nullopt;
}

std::optional<FallaNivel> RevisarCambio(QStringView nivelEditor, QStringView nivelActual, QStringView nivelNuevo)
{
    if (auto falla = RevisarManejo(nivelEditor, nivelActual))
        return falla;
    if (RangoNivel(nivelNuevo) > RangoNivel(nivelEditor))
        return FallaNivel::NivelSuperior;
    // Requiring a rank above 0 stops an unrecognised stored level from being kept just because it
    // is unchanged.
    const bool conserva = nivelNuevo == nivelActual && RangoNivel(nivelActual) > 0;
    if (!conserva && !NivelesOfrecidos(nivelEditor).contains(nivelNuevo))
        return FallaNivel::NivelNoValido;
    return std::nullopt;
}

QString TextoFallaNivel(FallaNivel falla, QStringView nivel)
{
    switch (falla) {
    case FallaNivel::SinPermiso:
        return QStringLiteral("Su nivel de usuario no le permite administrar usuarios.");
    case FallaNivel::NivelNoValido:
        return QStringLiteral("El nivel \"%1\" no es válido. Elija un nivel de la lista.").arg(nivel);
    case FallaNivel::NivelSuperior:
        return QStringLiteral("No puede crear, modificar ni eliminar usuarios de un nivel superior al suyo.");
    }
    return {};
}
