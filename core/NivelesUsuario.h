#pragma once

#include <QLatin1StringView>
#include <QStringList>
#include <QStringView>

// Niveles de usuario: columna `nivel` de usuarios. Se comparan como textos exactos.

namespace NivelUsuario {
inline constexpr QLatin1StringView AdministradorOculto("Administrador Oculto");
inline constexpr QLatin1StringView Administrador("Administrador");
inline constexpr QLatin1StringView Gerente("Gerente");
inline constexpr QLatin1StringView Supervisor("Supervisor");
inline constexpr QLatin1StringView Taquilla("Taquilla");
inline constexpr QLatin1StringView Subasta("Subasta");
inline constexpr QLatin1StringView Socio("Socio");
}  // namespace NivelUsuario

// Niveles que ofrece la lista de la ventana de usuarios, en su orden.
QStringList nivelesOfrecidosUsuario();

// Niveles de gerencia, los que abren la conexión local de reportes.
bool esNivelGerencia(QStringView nivel);

// Niveles de administrador: "Administrador Oculto" y "Administrador", exactos.
bool esNivelAdministrador(QStringView nivel);
