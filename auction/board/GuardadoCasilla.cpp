/*
 * Decides whether what was typed in a cell may be stored, stores it, and returns either the
 * updated row or a denial with its notice. The board and the sheet share this path and differ only
 * in the ReglasCasillas they pass: who may write, the denial text, how an amount is read and
 * whether the race must be open. GuardarCasilla checks in a fixed order: unchanged value, user
 * level, content, then the database. Its caller must keep the returned row as the new reference,
 * since the next comparison starts from it.
 */
#include "auction/board/GuardadoCasilla.h"

#include "auction/board/ReglasTablero.h"
#include "core/NivelesUsuario.h"

namespace {

// The pote counts as an amount, so it follows the amount rules for both level and reading.
bool esMonto(ColumnaTablero columna)
{
    return columna == ColumnaTablero::Tabla1 || columna == ColumnaTablero::Tabla2 || columna == ColumnaTablero::Pote;
}

// Each restricted level loses one kind of cell: Supervisor cannot change amounts or the pote but
// can change buyers, and Socio the reverse. Other levels pass for both.
bool permiteTablero(QStringView nivel, ColumnaTablero columna)
{
    return nivel != (esMonto(columna) ? NivelUsuario::Supervisor : NivelUsuario::Socio);
}

QString negadoTablero(ColumnaTablero columna)
{
    // Must come before esMonto, which is also true for the pote and would give the general amounts
    // notice.
    if (columna == ColumnaTablero::Pote)
        return QStringLiteral("SU NIVEL DE USUARIO NO PERMITE CAMBIAR EL POTE, EL VALOR NO SE GUARDO");
    if (esMonto(columna))
        return QStringLiteral("SU NIVEL DE USUARIO NO PERMITE CAMBIAR MONTOS, EL VALOR NO SE GUARDO");
    return QStringLiteral("SU NIVEL DE USUARIO NO PERMITE CAMBIAR COMPRADORES, EL VALOR NO SE GUARDO");
}

bool permiteHoja(QStringView nivel, ColumnaTablero) { return esNivelAdministrador(nivel); }

QString negadoHoja(ColumnaTablero)
{
    return QStringLiteral("SOLO UN ADMINISTRADOR PUEDE CORREGIR EL REMATE, EL VALOR NO SE GUARDO");
}

// The row in a denial is left at its default, so callers must not keep it; the board reads the
// stored one again.
CasillaGuardada negada(QString aviso, bool carreraCerrada = false)
{
    CasillaGuardada r;
    r.paso = CasillaGuardada::Paso::Negada;
    r.aviso = std::move(aviso);
    r.carreraCerrada = carreraCerrada;
    return r;
}

}  // namespace

// Only these two results mean the race takes no more changes; another denial leaves it open on the
// board.
bool CierraLaCarrera(Guardado guardado)
{
    return guardado == Guardado::CarreraCerrada || guardado == Guardado::CarreraProcesada;
}

ReglasCasillas ReglasCasillasTablero() { return {permiteTablero, negadoTablero, LeerCasillaTablero, true}; }

ReglasCasillas ReglasCasillasHoja() { return {permiteHoja, negadoHoja, LeerCasillaHoja, false}; }

CasillaGuardada GuardarCasilla(Conexion& conexion, const ReglasCasillas& reglas, QStringView nivel,
                               const CarreraRemate& carrera, const FilaTablero& leida, ColumnaTablero columna,
                               const QString& texto)
{
    const bool monto = esMonto(columna);
    double* leidoMonto = nullptr;
    QString* leidoComprador = nullptr;
    CasillaGuardada hecho;
    // Works on a copy, so leida stays intact. The switch points exactly one of the two pointers at
    // the field for this column, which holds the previous value until the write succeeds.
    hecho.fila = leida;
    switch (columna) {
    case ColumnaTablero::Tabla1:
        leidoMonto = &hecho.fila.tabla1;
        break;
    case ColumnaTablero::Tabla2:
        leidoMonto = &hecho.fila.tabla2;
        break;
    case ColumnaTablero::Pote:
        leidoMonto = &hecho.fila.pote;
        break;
    case ColumnaTablero::Mesa1:
        leidoComprador = &hecho.fila.mesa1;
        break;
    case ColumnaTablero::Mesa2:
        leidoComprador = &hecho.fila.mesa2;
        break;
    }
    if (monto) {
        const std::optional<double> escrito = MontoCelda(texto);
        // Comes before the level check so that a user without permission can pass through an
        // untouched cell without a notice. Text that is not an amount falls through and is denied
        // further on.
        if (escrito && *escrito == *leidoMonto)
            return hecho;
    } else if (texto == *leidoComprador) {
        return hecho;
    }
    if (!reglas.permite(nivel, columna))
        return negada(reglas.negadoPorNivel(columna));
    // Lo que no es un monto que se guarde tal cual (pegado con letras, más decimales de los
    // que admite la casilla, 20 cifras) y el comprador que la base no guardaría tal cual se
    // avisan nombrando la casilla; la ventana vuelve a lo guardado, para que el aviso no se
    // repita en cada salida de la casilla.
    NumeroTecleado tecleado;
    if (monto) {
        tecleado = reglas.leerMonto(columna, texto);
        // Past this point an amount column has a value in tecleado, which the writes below
        // dereference.
        if (!tecleado.leido())
            return negada(tecleado.rechazo);
    } else if (const QString rechazo = RechazoComprador(columna, texto); !rechazo.isEmpty()) {
        return negada(rechazo);
    }
    Guardado g = Guardado::Guardado;
    switch (columna) {
    case ColumnaTablero::Tabla1:
    case ColumnaTablero::Tabla2:
        // The previous value goes along with the new one: with 30 read and "45" typed, 30 and 45
        // are passed, and fila.tabla1 becomes 45 only if the write is accepted.
        g = GuardarMonto(conexion, carrera, leida.idCarrera,
                         columna == ColumnaTablero::Tabla1 ? CampoMonto::Tabla1 : CampoMonto::Tabla2, *leidoMonto,
                         *tecleado.valor, reglas.exigirAbierta);
        break;
    case ColumnaTablero::Pote:
        // Takes no idCarrera, because the pote belongs to the race and not to one row.
        g = GuardarPote(conexion, carrera, *leidoMonto, *tecleado.valor, reglas.exigirAbierta);
        break;
    case ColumnaTablero::Mesa1:
    case ColumnaTablero::Mesa2:
        g = GuardarComprador(conexion, carrera, leida.idCarrera,
                             columna == ColumnaTablero::Mesa1 ? CampoComprador::Mesa1 : CampoComprador::Mesa2,
                             *leidoComprador, texto, reglas.exigirAbierta);
        break;
    }
    if (const QString motivo = MotivoNoGuardado(g); !motivo.isEmpty())
        return negada(motivo, CierraLaCarrera(g));
    if (monto)
        *leidoMonto = *tecleado.valor;
    else
        *leidoComprador = texto;
    hecho.paso = CasillaGuardada::Paso::Guardada;
    return hecho;
}

// Reads with the same rule used for saving, so an amount that would be denied proposes nothing;
// neither does zero or a negative one.
std::optional<QString> MitadPropuesta(const ReglasCasillas& reglas, QStringView textoTanda1)
{
    const std::optional<double> monto = reglas.leerMonto(ColumnaTablero::Tabla1, textoTanda1).valor;
    if (!monto || *monto <= 0)
        return std::nullopt;
    return TextoMontoTablero(MitadTanda2(*monto));
}
