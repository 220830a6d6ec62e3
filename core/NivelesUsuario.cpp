/*
 * Classifies a user's level by exact text comparison; the management test builds on the
 * administrator test, so both administrator levels also count as management.
 */
#include "core/NivelesUsuario.h"

QStringList nivelesOfrecidosUsuario()
{
    return {NivelUsuario::Taquilla, NivelUsuario::Subasta, NivelUsuario::Gerente,
            NivelUsuario::Supervisor, NivelUsuario::Administrador};
}

bool esNivelGerencia(QStringView nivel)
{
    return esNivelAdministrador(nivel) || nivel == NivelUsuario::Supervisor || nivel == NivelUsuario::Gerente;
}

bool esNivelAdministrador(QStringView nivel)
{
    return nivel == NivelUsuario::AdministradorOculto || nivel == NivelUsuario::Administrador;
}
