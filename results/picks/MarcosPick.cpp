/*
 * Builds a fixed table of panel frames and works out, from the number of legs, which box holds
 * which datum. The list is built on the first call to MarcosPick and then reused, so the pointers
 * that MarcoPickDeNombre returns stay valid while the program runs. The other functions compose
 * panel texts from a game or a count.
 */
#include "results/picks/MarcosPick.h"

#include "results/picks/ResultadoPick.h"

#include <QStringList>

// Pick 2 puts leg 1 in boxes 1 to 4 and leg 2 in 7 to 10, leaving 5 for the dividend and 6 for the
// last race. Elsewhere the legs follow in fours from box 2: leg 3 with j = 1 gives 4 * 3 - 2 + 1 =
// 11.
int MarcoPick::casillaGanador(int pata, int j) const
{
    if (porFilas())
        return (pata == 1 ? 1 : 7) + j;
    return 4 * pata - 2 + j;
}

int MarcoPick::casillaInicial() const
{
    if (porFilas())
        return 1;
    // The Pick 5 opens on the first race box; the other games that reach this line open on the
    // first winner of leg 1.
    return patas() == 5 ? 0 : 2;
}

namespace {

MarcoPick marco(const char* nombre, const char* frame, const char* casillas, int factor, const char* limpiar,
                const char* procesar, const char* limpiado)
{
    MarcoPick m;
    // The name must be one that JuegoPickDeNombre finds exactly, because the optional is
    // dereferenced with no fallback.
    m.juego = *JuegoPickDeNombre(QString::fromLatin1(nombre));
    m.marco = QLatin1StringView(frame);
    m.casillas = QLatin1StringView(casillas);
    m.factor = factor;
    m.limpiar = QLatin1StringView(limpiar);
    m.procesar = QLatin1StringView(procesar);
    m.limpiado = QLatin1StringView(limpiado);
    return m;
}

}  // namespace

const QList<MarcoPick>& MarcosPick()
{
    static const QList<MarcoPick> marcos{
        marco("PICK2", "Framep2", "Text_DatosP", 3, "Btn_LimpiarPicks2", "BtnPick2", "PICK2 LIMPIADA  CON EXITO"),
        marco("PICK3", "FrameP3", "Text_DatosP3", 4, "Btn_LimpiarPicks3", "BtnPick3", "PICK3 LIMPIADO CON EXITO"),
        marco("PICK4", "FrameP4", "Text_DatosP4", 5, "Btn_LimpiarPicks4", "BtnPick4", "PICK4 LIMPIADO CON EXITO"),
        marco("PICK5", "FrameP5", "Text_DatosP5", 6, "Btn_LimpiarPicks5", "BtnPick5", "PICK5 LIMPIADO CON EXITO"),
        marco("PICK6", "FrameP6", "Text_DatosP6", 7, "Command4", "BtnPick6", "PICK6 LIMPIADO CON EXITO"),
    };
    return marcos;
}

const MarcoPick* MarcoPickDeNombre(QStringView nombre)
{
    for (const MarcoPick& m : MarcosPick())
        if (nombre == m.juego.nombre)
            return &m;
    return nullptr;
}

QString TituloValidacionPick()
{
    return QString::fromUtf8("VALIDACIÓN DE DATOS");
}

QString TituloConfirmacionPick()
{
    return QStringLiteral("CONFIRMACION DE LA EXACTA");
}

QString MensajeCarreraBajaPick(const JuegoPick& juego)
{
    return QStringLiteral("Esta carrera no se puede procesar un PICK ") + QString::number(juego.patas);
}

QString MensajeProcesadoPick(const JuegoPick& juego)
{
    return juego.nombre + QStringLiteral(" PROCESADA CON EXITO");
}

QString NotaPagadosIntactos(qint64 pagados)
{
    if (pagados <= 0)
        return QString();
    return QStringLiteral("\nBOLETOS YA PAGADOS QUE NO SE TOCARON: ") + QString::number(pagados);
}

QStringList FactoresPick()
{
    return {QStringLiteral("0,5"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0,1"),
            QStringLiteral("0,2")};
}
