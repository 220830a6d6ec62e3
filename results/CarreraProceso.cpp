/*
 * Gathers what has to be known about a race before its results are processed, and supplies the
 * lock and checks used while processing. LeerEstadoCarrera makes its reads in turn and stops at
 * the first that refuses, leaving the later fields at their defaults. Since the race may change
 * after that read, BloquearCarrera looks at the sale flag again under a lock, and ExigirCorredores
 * checks the horses with the lock held. CondicionCarrera and ParametrosCarrera are a pair: three
 * placeholders and their values in the same order.
 */
#include "results/CarreraProceso.h"

#include "core/db/Conexion.h"

double ReglasClase::topeDe(JuegoResultado juego) const
{
    switch (juego) {
    case JuegoResultado::Exacta:
        return exacta;
    case JuegoResultado::Trifecta:
        return trifecta;
    case JuegoResultado::Superfecta:
        return superfecta;
    case JuegoResultado::GanadorPlaceShow:
        break;
    }
    // Win, place and show have three separate caps, held in limites, so the 0 returned for that
    // game is not a cap.
    return 0;
}

namespace {

// Columna que dice que el juego ya se procesó: nombres fijos, nunca del usuario.
QString columnaProcesada(JuegoResultado juego)
{
    // A column name cannot be bound as a query parameter, so the result is pasted into the SQL
    // text.
    switch (juego) {
    case JuegoResultado::GanadorPlaceShow:
        return QStringLiteral("div_win1a");
    case JuegoResultado::Exacta:
        return QStringLiteral("div_exacta");
    case JuegoResultado::Trifecta:
        return QStringLiteral("div_trifecta");
    case JuegoResultado::Superfecta:
        return QStringLiteral("div_superfecta");
    }
    return QStringLiteral("div_win1a");
}

}  // namespace

QDate FechaNegocio(Conexion& conexion)
{
    const Resultado r = conexion.consultar(QStringLiteral("SELECT fecha FROM configuracion LIMIT 1"));
    // Without a configuration row the result is a null QDate, not an error.
    return r.vacio() ? QDate() : r.valor(0, 0).toDate();
}

QString CondicionCarrera(const QString& alias)
{
    // Alias "m" gives "m.fecha = ? AND m.id_hipodromo = ? AND m.carrera = ?"; an empty alias gives
    // the bare column names.
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("%1fecha = ? AND %1id_hipodromo = ? AND %1carrera = ?").arg(a);
}

QVariantList ParametrosCarrera(const CarreraProceso& carrera)
{
    return {carrera.fecha, carrera.hipodromo, carrera.carrera};
}

bool BloquearCarrera(Conexion& conexion, const CarreraProceso& carrera)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT venta FROM carreras WHERE %1 FOR UPDATE").arg(CondicionCarrera(QString())),
        ParametrosCarrera(carrera));
    // The query has already locked the matching rows, so returning early leaves none of them
    // unlocked. One row with venta 1 is enough to count the race as open; no rows at all gives
    // false.
    for (qsizetype i = 0; i < r.filas(); ++i)
        if (r.valor(i, 0).toLongLong() == 1)
            return true;
    return false;
}

void ExigirCorredores(Conexion& conexion, const CarreraProceso& carrera, const QList<CaballoTecleado>& caballos)
{
    // Throwing, rather than returning the message, takes control out of the processing before it
    // writes.
    if (const auto rechazo = RevisarCaballosLlegada(conexion, carrera.fecha, carrera.hipodromo, caballos))
        throw RechazoProceso(*rechazo);
}

EstadoCarrera LeerEstadoCarrera(Conexion& conexion, qint64 hipodromo, int carrera, const QString& eleccionCentro,
                                JuegoResultado juego)
{
    EstadoCarrera e;
    e.carrera = {FechaNegocio(conexion), hipodromo, carrera};
    const Resultado reglas = conexion.consultar(
        QStringLiteral("SELECT h.id_clase, r.win, r.place, r.showj, r.exacta, r.trifecta, r.superfecta "
                       "FROM hipodromos h JOIN hipodromos_reglas r ON r.id_clase = h.id_clase "
                       "WHERE h.id_hipodromo = ?"),
        {hipodromo});
    if (reglas.vacio()) {
        e.rechazo = QStringLiteral("LA CLASE DEL HIPODROMO NO TIENE SUS LIMITES DE PAGO, REVISE EL HIPODROMO");
        return e;
    }
    e.reglas.clase = reglas.valor(0, u"id_clase").toInt();
    e.reglas.limites = {reglas.valor(0, u"win").toDouble(), reglas.valor(0, u"place").toDouble(),
                        reglas.valor(0, u"showj").toDouble()};
    e.reglas.exacta = reglas.valor(0, u"exacta").toDouble();
    e.reglas.trifecta = reglas.valor(0, u"trifecta").toDouble();
    e.reglas.superfecta = reglas.valor(0, u"superfecta").toDouble();

    if (!EsTodosLosCentros(eleccionCentro)) {
        // If several centres share the name, the one with the lowest id_ch is taken, so the choice
        // is the same each time.
        const Resultado centro = conexion.consultar(
            QStringLiteral("SELECT id_ch FROM centroshipicos WHERE ch = ? ORDER BY id_ch LIMIT 1"), {eleccionCentro});
        if (centro.vacio()) {
            e.rechazo = QStringLiteral("EL CENTRO HIPICO \"%1\" NO EXISTE, ELIJALO DE LA LISTA").arg(eleccionCentro);
            return e;
        }
        e.centro = centro.valor(0, 0).toLongLong();
    }

    // An aggregate query returns one row even when nothing matches, and COALESCE turns its NULL
    // into 0, so row 0 can be read without a check. Rows with venta 0, 1, 0 give 1, an open race;
    // a race without rows counts as neither open nor processed.
    const Resultado estado = conexion.consultar(
        QStringLiteral("SELECT COALESCE(MAX(venta = 1), 0), COALESCE(MAX(%1 > 0), 0) FROM carreras WHERE %2")
            .arg(columnaProcesada(juego), CondicionCarrera(QString())),
        ParametrosCarrera(e.carrera));
    // This return comes before procesada is filled, so its false says nothing about a race that is
    // still open.
    if (estado.valor(0, 0).toLongLong() == 1) {
        e.rechazo = kMensajeCarreraAbierta;
        return e;
    }
    e.procesada = estado.valor(0, 1).toLongLong() == 1;
    return e;
}
