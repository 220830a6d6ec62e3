/*
 * Turns the user's level into a scope, reads the centers within it, and resolves the text of the
 * center box against that list. The choice is made on rows already filtered by scope, so a name
 * outside it finds nothing. CentroDeOtroGrupo returns to the database only to tell a center of
 * another group from a name that does not exist.
 */
#include "reports/datos/CentrosReporte.h"

#include "core/NivelesUsuario.h"
#include "core/db/Conexion.h"

AlcanceCentros AlcancePorNivel(const QString& nivel)
{
    if (esNivelAdministrador(nivel))
        return AlcanceCentros::Todos;
    if (nivel == QLatin1String("Supervisor"))
        return AlcanceCentros::Grupo;
    // A level that matches neither test gets the narrowest scope.
    return AlcanceCentros::Propio;
}

bool CentroFijoPorNivel(const QString& nivel)
{
    return nivel == QLatin1String("Gerente") || nivel == QLatin1String("Taquilla");
}

std::vector<CentroReporte> CentrosVisibles(Conexion& conexion, const Sesion& sesion)
{
    // The reads by index below follow this order, from 0 for id_ch to 5 for por_casa.
    const QString columnas = QStringLiteral("SELECT id_ch, ch, id_grupo, valor_dolar, por_ch, por_casa FROM centroshipicos ");
    Resultado r;
    switch (AlcancePorNivel(sesion.NivelActual)) {
    case AlcanceCentros::Todos:
        r = conexion.consultar(columnas + QStringLiteral("ORDER BY id_ch"));
        break;
    case AlcanceCentros::Grupo:
        r = conexion.consultar(columnas + QStringLiteral("WHERE id_grupo = ? ORDER BY id_ch"), {sesion.IdGrupo});
        break;
    case AlcanceCentros::Propio:
        r = conexion.consultar(columnas + QStringLiteral("WHERE id_ch = ?"), {sesion.IdCentro});
        break;
    }
    std::vector<CentroReporte> centros;
    for (qsizetype i = 0; i < r.filas(); ++i)
        centros.push_back({r.valor(i, 0).toLongLong(), r.valor(i, 1).toString(), r.valor(i, 2).toLongLong(),
                           r.valor(i, 3).toDouble(), r.valor(i, 4).toDouble(), r.valor(i, 5).toDouble()});
    return centros;
}

std::optional<CentroReporte> CentroElegido(const std::vector<CentroReporte>& visibles, const Sesion& sesion,
                                           const QString& textoCaja, CajaVacia vacia)
{
    const bool fijo = CentroFijoPorNivel(sesion.NivelActual);
    // With a fixed level the box text is ignored: a "Taquilla" user gets its own center even if
    // the box holds another name.
    if (!fijo && textoCaja.isEmpty() && vacia == CajaVacia::NingunCentro)
        return std::nullopt;
    const bool propio = fijo || textoCaja.isEmpty();
    // The own center is matched by id and a typed one by exact name; if neither is in the visible
    // list the result is nullopt.
    for (const CentroReporte& c : visibles)
        if (propio ? c.id == sesion.IdCentro : c.ch == textoCaja)
            return c;
    return std::nullopt;
}

std::vector<CentroReporte> CentrosElegidos(const std::vector<CentroReporte>& visibles, const Sesion& sesion,
                                           const QString& textoCaja)
{
    if (CentroFijoPorNivel(sesion.NivelActual) || textoCaja.isEmpty() || textoCaja == QLatin1String("TODOS"))
        return visibles;
    // Centers that share a name all go in, whereas CentroElegido stops at the first.
    std::vector<CentroReporte> uno;
    for (const CentroReporte& c : visibles)
        if (c.ch == textoCaja)
            uno.push_back(c);
    return uno;
}

bool CentroDeOtroGrupo(Conexion& conexion, const std::vector<CentroReporte>& visibles, const Sesion& sesion,
                       const QString& textoCaja)
{
    if (AlcancePorNivel(sesion.NivelActual) != AlcanceCentros::Grupo || textoCaja.isEmpty() ||
        textoCaja == QLatin1String("TODOS"))
        return false;
    for (const CentroReporte& c : visibles)
        if (c.ch == textoCaja)
            return false;
    return !conexion.consultar(QStringLiteral("SELECT 1 FROM centroshipicos WHERE ch = ? LIMIT 1"), {textoCaja}).vacio();
}
