/*
 * Runs the SQL that reads and changes the race cards, the catalogue of horse names and the purges.
 * The functions that change an existing race or horse open a Transaccion, lock the rows with FOR
 * UPDATE, count tickets where a deletion is at stake, write, and call confirmar as their last
 * database step, so an exception on the way leaves before it. Expected outcomes, such as a
 * repeated number or existing tickets, come back as a state in the result, while an unexpected row
 * count is thrown as ErrorBD.
 */
#include "masterdata/carreras/CarrerasDatos.h"

#include "core/ValoresGuardables.h"
#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"
#include "masterdata/carreras/BoletosCarrera.h"

#include <QStringList>

namespace carreras {
namespace {

// The question marks are filled by position, so deLaCarrera and delCorredor must list their values
// in this same order: date, racetrack id, race and, for one horse, its number. kDelCorredor is
// built from this string and must stay below it, because the two are initialised in the order they
// are written.
const QString kDeLaCarrera = QStringLiteral(" WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?");
const QString kDelCorredor = kDeLaCarrera + QStringLiteral(" AND nu_caballo = ?");

QVariantList deLaCarrera(const IdCarrera& c) { return {c.fecha, c.idHipodromo, c.carrera}; }

QVariantList delCorredor(const IdCarrera& c, qint64 numero) { return deLaCarrera(c) << numero; }

// Clave de la fila del caballo, bloqueada hasta el fin de la transacción.
std::optional<qint64> bloquearCorredor(Conexion& conexion, const IdCarrera& c, qint64 numero)
{
    // If a number is on several rows of the race, the ORDER BY settles on the lowest id_carrera,
    // so renaming and deleting act on one definite row.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT id_carrera FROM carreras") + kDelCorredor
            + QStringLiteral(" ORDER BY id_carrera LIMIT 1 FOR UPDATE"),
        delCorredor(c, numero));
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toLongLong();
}

// Filas de la carrera, bloqueadas hasta el fin de la transacción.
qint64 bloquearCarrera(Conexion& conexion, const IdCarrera& c)
{
    // The ids are read only to lock the rows and count them; zero means the race has no rows.
    return static_cast<qint64>(
        conexion.consultar(QStringLiteral("SELECT id_carrera FROM carreras") + kDeLaCarrera + QStringLiteral(" FOR UPDATE"),
                           deLaCarrera(c))
            .filas());
}

// Throws when a statement meant for one row touched none or several. Callers run it before
// confirmar, while the transaction is still open.
void exigirUnaFila(const Ejecucion& e, const char* que)
{
    if (e.filas != 1)
        throw ErrorBD(QStringLiteral("%1: se esperaba una fila y cambiaron %2").arg(QLatin1String(que)).arg(e.filas));
}

// The purges measure their limit against this stored date, not against the clock of the PC.
QDate fechaDeNegocio(Conexion& conexion)
{
    const Resultado r = conexion.consultar(QStringLiteral("SELECT fecha FROM configuracion LIMIT 1"));
    if (r.vacio())
        throw ErrorBD(QStringLiteral("La tabla configuracion no tiene fila"));
    return r.valor(0, 0).toDate();
}

// Builds the value list of an INSERT: marcadores(3) gives "?, ?, ?" and zero gives an empty
// string.
QString marcadores(qsizetype cuantos)
{
    QStringList m;
    for (qsizetype i = 0; i < cuantos; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

}  // namespace

std::optional<qint64> IdHipodromo(Conexion& conexion, const QString& nombre)
{
    // Un texto que la base no guarda no es el nombre de ningún hipódromo.
    if (nombre.isEmpty() || CaracterNoGuardable(nombre))
        return std::nullopt;
    // If two racetracks share the name, the lowest id wins.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT id_hipodromo FROM hipodromos WHERE hipodromo = ? ORDER BY id_hipodromo LIMIT 1"),
        {nombre});
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toLongLong();
}

QStringList HipodromosActivos(Conexion& conexion)
{
    const Resultado r =
        conexion.consultar(QStringLiteral("SELECT hipodromo FROM hipodromos WHERE estatus = 1 ORDER BY hipodromo"));
    QStringList nombres;
    for (qsizetype i = 0; i < r.filas(); ++i)
        nombres << r.valor(i, 0).toString();
    return nombres;
}

// LOCATE gives a position counted from 1, or 0 when the text is absent: "RIO" in "CORSARIO" gives
// 6. The empty text gives 1 for a name, which is why it lists the whole catalogue.
QStringList BuscarNombres(Conexion& conexion, const QString& texto)
{
    // LOCATE busca el texto tal cual: "%" y "_" no son comodines.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT nombre FROM caballos WHERE LOCATE(?, nombre) > 0 ORDER BY nombre"), {texto});
    QStringList nombres;
    for (qsizetype i = 0; i < r.filas(); ++i)
        nombres << r.valor(i, 0).toString();
    return nombres;
}

qint64 NumeroPropuesto(Conexion& conexion, const IdCarrera& c)
{
    const Resultado r =
        conexion.consultar(QStringLiteral("SELECT nu_caballo FROM carreras") + kDeLaCarrera, deLaCarrera(c));
    QList<qint64> numeros;
    for (qsizetype i = 0; i < r.filas(); ++i)
        numeros << r.valor(i, 0).toLongLong();
    return ProponerNumero(numeros);
}

QList<Corredor> CorredoresDeCarrera(Conexion& conexion, const IdCarrera& c)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT id_carrera, nu_caballo, caballo, retirado FROM carreras") + kDeLaCarrera
            + QStringLiteral(" ORDER BY nu_caballo, id_carrera"),
        deLaCarrera(c));
    QList<Corredor> corredores;
    for (qsizetype i = 0; i < r.filas(); ++i)
        corredores << Corredor{r.valor(i, 0).toLongLong(), r.valor(i, 1).toLongLong(), r.valor(i, 2).toString(),
                               r.valor(i, 3).toLongLong() != 0};
    return corredores;
}

// The four columns come in the order that modeloCarrera_ declares in Form_Carreras; change both
// together.
Resultado GrillaDeCarrera(Conexion& conexion, const IdCarrera& c)
{
    return conexion.consultar(QStringLiteral("SELECT id_carrera, nu_caballo, caballo, hora FROM carreras")
                                  + kDeLaCarrera + QStringLiteral(" ORDER BY nu_caballo, id_carrera"),
                              deLaCarrera(c));
}

Alta GuardarCorredor(Conexion& conexion, const CorredorNuevo& corredor)
{
    Transaccion t(conexion);
    if (bloquearCorredor(conexion, corredor.carrera, corredor.numero))
        return Alta{Alta::Estado::NumeroRepetido, 0, false};

    // Element 0 is dropped because the key is sent as NULL and read back from nuevaClave. A list
    // of 5 values would give 4 marks and bind elements 1 to 4. The INSERT names no columns, so the
    // list must follow the column order of the table.
    const QVariantList fila = FilaNuevoCorredor(corredor);
    const Ejecucion alta = conexion.ejecutar(
        QStringLiteral("INSERT INTO carreras VALUES (NULL, %1)").arg(marcadores(fila.size() - 1)), fila.mid(1));
    exigirUnaFila(alta, "Alta del caballo");

    Alta resultado{Alta::Estado::Guardado, alta.nuevaClave, false};
    const Resultado existe = conexion.consultar(
        QStringLiteral("SELECT id_caballo FROM caballos WHERE nombre = ? LIMIT 1 FOR UPDATE"), {corredor.caballo});
    // The name is added in the same transaction as the horse, so a failure here also leaves the
    // new carreras row unconfirmed.
    if (existe.vacio()) {
        exigirUnaFila(conexion.ejecutar(QStringLiteral("INSERT INTO caballos VALUES (NULL, ?, ?)"),
                                        {corredor.caballo, corredor.carrera.fecha}),
                      "Alta del nombre");
        resultado.nombreNuevo = true;
    }
    t.confirmar();
    return resultado;
}

qint64 CambiarHora(Conexion& conexion, const IdCarrera& c, QTime hora)
{
    Transaccion t(conexion);
    // The result is the number of locked rows, not the count reported by the UPDATE, so saving the
    // same hour again still returns how many horses the race has.
    const qint64 filas = bloquearCarrera(conexion, c);
    if (filas > 0)
        conexion.ejecutar(QStringLiteral("UPDATE carreras SET hora = ?") + kDeLaCarrera,
                          QVariantList{hora} + deLaCarrera(c));
    t.confirmar();
    return filas;
}

bool RenombrarCorredor(Conexion& conexion, const IdCarrera& c, qint64 numero, const QString& nombre)
{
    Transaccion t(conexion);
    const std::optional<qint64> id = bloquearCorredor(conexion, c, numero);
    if (!id)
        return false;
    // The affected count is not examined: true means that the row was found and locked, even if
    // the name was already the same.
    conexion.ejecutar(QStringLiteral("UPDATE carreras SET caballo = ? WHERE id_carrera = ?"), {nombre, *id});
    t.confirmar();
    return true;
}

Baja EliminarCarrera(Conexion& conexion, const IdCarrera& c)
{
    Transaccion t(conexion);
    if (bloquearCarrera(conexion, c) == 0)
        return Baja{Baja::Estado::NoExiste, 0, 0};
    // Tickets are counted after the lock and before the DELETE, so the rows of the race cannot be
    // changed by another transaction between the two.
    if (const qint64 boletos = BoletosDeCarrera(conexion, c); boletos > 0)
        return Baja{Baja::Estado::TieneBoletos, 0, boletos};
    const Ejecucion e = conexion.ejecutar(QStringLiteral("DELETE FROM carreras") + kDeLaCarrera, deLaCarrera(c));
    t.confirmar();
    return Baja{e.filas > 0 ? Baja::Estado::Eliminado : Baja::Estado::NoExiste, e.filas, 0};
}

Baja EliminarCorredor(Conexion& conexion, const IdCarrera& c, qint64 numero)
{
    Transaccion t(conexion);
    const std::optional<qint64> id = bloquearCorredor(conexion, c, numero);
    if (!id)
        return Baja{Baja::Estado::NoExiste, 0, 0};
    if (const qint64 boletos = BoletosDeCorredor(conexion, c, numero); boletos > 0)
        return Baja{Baja::Estado::TieneBoletos, 0, boletos};
    // Deletes by key, so only the row locked above goes, even if its number is repeated.
    const Ejecucion e = conexion.ejecutar(QStringLiteral("DELETE FROM carreras WHERE id_carrera = ?"), {*id});
    exigirUnaFila(e, "Baja del caballo");
    t.confirmar();
    return Baja{Baja::Estado::Eliminado, e.filas, 0};
}

qint64 EliminarNombre(Conexion& conexion, const QString& nombre)
{
    return conexion.ejecutar(QStringLiteral("DELETE FROM caballos WHERE nombre = ?"), {nombre}).filas;
}

Purga PurgarCarrerasViejas(Conexion& conexion, QDate antesDe)
{
    Transaccion t(conexion);
    Purga p;
    p.fechaNegocio = fechaDeNegocio(conexion);
    // The limit may equal the business date, because the DELETE uses a strict "<". With a business
    // date of 10 March, a limit of 10 March removes rows up to 9 March, and 11 March is refused.
    if (antesDe > p.fechaNegocio) {
        p.estado = Purga::Estado::FechaPosterior;
        return p;
    }
    // Boletos que aún están en las tablas del día y cuyas carreras se borrarían.
    const QString conBoletos = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM ma_principal WHERE fecha < ?) + (SELECT COUNT(*) FROM ma_exoticas WHERE fecha < ?)");
    // Like the DELETE below, this covers all racetracks, so a single older ticket in either table
    // stops the whole purge.
    p.boletos = conexion.consultar(conBoletos, {antesDe, antesDe}).valor(0, 0).toLongLong();
    if (p.boletos > 0) {
        p.estado = Purga::Estado::TieneBoletos;
        return p;
    }
    p.carreras = conexion.ejecutar(QStringLiteral("DELETE FROM carreras WHERE fecha < ?"), {antesDe}).filas;
    t.confirmar();
    return p;
}

Purga PurgarRematesYBitacora(Conexion& conexion, QDate antesDe)
{
    Transaccion t(conexion);
    Purga p;
    p.fechaNegocio = fechaDeNegocio(conexion);
    if (antesDe > p.fechaNegocio) {
        p.estado = Purga::Estado::FechaPosterior;
        return p;
    }
    // Both deletions are confirmed together; if the second throws, the first is not confirmed
    // either.
    p.bitacora = conexion.ejecutar(QStringLiteral("DELETE FROM bitacora WHERE fecha < ?"), {antesDe}).filas;
    p.remates = conexion.ejecutar(QStringLiteral("DELETE FROM carreras_remate WHERE fecha < ?"), {antesDe}).filas;
    t.confirmar();
    return p;
}

}  // namespace carreras
