// El tablero de remate: el guardado de la casilla que se deja y del pote, y lo guardado
// que se vuelve a mostrar cuando se niega.

#include "auction/board/AvisosTablero.h"
#include "auction/board/Form_SubastaINT_2T.h"
#include "auction/board/GuardadoCasilla.h"
#include "auction/board/ReglasTablero.h"
#include "core/Conexiones.h"
#include "core/Sesion.h"

#include <QLineEdit>

bool Form_SubastaINT_2T::nivelGuardaCompradores() const
{
    return ReglasCasillasTablero().permite(SesionActual().NivelActual, ColumnaTablero::Mesa1);
}

void Form_SubastaINT_2T::avisarNegado(const QString& aviso, bool carreraCerrada)
{
    AvisarTablero(aviso);
    if (carreraCerrada)
        aplicarEstado(EstadoRemate::Cerrada);
}

// Muestra por qué no se guardó; true si no se guardó.
bool Form_SubastaINT_2T::rechazado(Guardado guardado)
{
    const QString motivo = MotivoNoGuardado(guardado);
    if (motivo.isEmpty())
        return false;
    avisarNegado(motivo, CierraLaCarrera(guardado));
    return true;
}

void Form_SubastaINT_2T::mostrarRenglonGuardado(int i)
{
    Renglon& r = renglones[static_cast<size_t>(i)];
    try {
        if (const auto fila = LeerFilaTablero(ConexionCentral(), carreraActual(), r.leida.idCarrera)) {
            ponerRenglon(i, *fila);
            recalcularTanda(1);
            recalcularTanda(2);
        }
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO LEER EL CABALLO GUARDADO"), e);
    }
}

// La casilla que se deja, con las reglas del tablero: nullopt si una falla de la base no
// dejó guardarla (ya avisada); si se negó, ya se avisó y la carrera quedó cerrada si ya no
// admite cambios.
std::optional<CasillaGuardada> Form_SubastaINT_2T::guardarCasilla(const FilaTablero& leida, ColumnaTablero columna,
                                                                  const QString& texto)
{
    try {
        CasillaGuardada hecho = GuardarCasilla(ConexionCentral(), ReglasCasillasTablero(), SesionActual().NivelActual,
                                               carreraActual(), leida, columna, texto);
        if (!hecho.guardada())
            avisarNegado(hecho.aviso, hecho.carreraCerrada);
        return hecho;
    } catch (const std::exception& e) {
        AvisarNoGuardado(e);
        return std::nullopt;
    }
}

bool Form_SubastaINT_2T::guardarCelda(int i, ColumnaTablero columna)
{
    Renglon& r = renglones[static_cast<size_t>(i)];
    if (cargando_ || leyendoCarrera_ || r.Text_IdCaballo->text().isEmpty())
        return true;
    const std::optional<CasillaGuardada> hecho = guardarCasilla(r.leida, columna, celda({columna, i})->text());
    if (!hecho)
        return false;
    if (!hecho->guardada()) {
        mostrarRenglonGuardado(i);
        return false;
    }
    r.leida = hecho->fila;
    return true;
}

bool Form_SubastaINT_2T::guardarMonto(int i, CampoMonto campo)
{
    return guardarCelda(i, campo == CampoMonto::Tabla1 ? ColumnaTablero::Tabla1 : ColumnaTablero::Tabla2);
}

bool Form_SubastaINT_2T::guardarComprador(int i, CampoComprador campo)
{
    return guardarCelda(i, campo == CampoComprador::Mesa1 ? ColumnaTablero::Mesa1 : ColumnaTablero::Mesa2);
}

void Form_SubastaINT_2T::mostrarPoteGuardado()
{
    try {
        const QList<FilaTablero> filas = LeerFilasTablero(ConexionCentral(), carreraActual());
        const double pote = filas.isEmpty() ? 0 : filas.back().pote;
        for (Renglon& r : renglones)
            r.leida.pote = pote;
        Text_Pote->setText(filas.isEmpty() ? QString() : TextoMontoTablero(pote));
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO LEER EL POTE GUARDADO"), e);
    }
}

void Form_SubastaINT_2T::guardarPote()
{
    if (NumeroCarrera == 0 || IdHipodromo == 0 || renglones.front().Text_IdCaballo->text().isEmpty())
        return;
    const std::optional<CasillaGuardada> hecho =
        guardarCasilla(renglones.front().leida, ColumnaTablero::Pote, Text_Pote->text());
    if (!hecho)
        return;
    if (!hecho->guardada()) {
        mostrarPoteGuardado();
        return;
    }
    for (Renglon& r : renglones)
        r.leida.pote = hecho->fila.pote;
}
