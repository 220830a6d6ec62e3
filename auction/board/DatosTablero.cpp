/*
 * Reads and writes the board's rows in carreras_remate and reads the race's state from carreras;
 * nothing is kept between calls. AbrirFilasRemate creates a race's rows and the readers turn
 * results into FilaTablero. A save is one conditional UPDATE built from kClave, win = 0 and, where
 * required, kAbierta, so no other terminal can slip in between the check and the write. When that
 * UPDATE changes no row, the stored rows are read again and diagnosticar picks the Guardado value
 * that explains it. Placeholders are positional, so SQL fragments and parameter lists must be
 * joined in the same order.
 */
#include "auction/board/DatosTablero.h"

#include "auction/board/ReglasTablero.h"
#include "core/ClaveCuenta.h"
#include "core/NivelesUsuario.h"
#include "core/ReintentarTransaccion.h"
#include "core/db/Conexion.h"

#include <algorithm>
#include <functional>

namespace {

// La carrera sigue abierta para el remate: tiene corredores y todos con venta_rm = 1.
// Parámetros: fecha, carrera, id_hipodromo.
const QString kAbierta = QStringLiteral(
    " AND 1 = (SELECT MIN(c.venta_rm = 1) FROM carreras c"
    " WHERE c.fecha = ? AND c.carrera = ? AND c.id_hipodromo = ?)");

// Condición de las filas de la carrera en el centro. Parámetros: fecha, carrera, id_ch,
// id_hipodromo.
const QString kClave = QStringLiteral(" fecha = ? AND carrera = ? AND id_ch = ? AND id_hipodromo = ?");

const QString kColumnasFila = QStringLiteral(
    "SELECT id_carrera, nu_caballo, caballo, retirado, invalidado, tabla1, mesa1, tabla2, mesa2, pote, win"
    " FROM carreras_remate WHERE");

QVariantList parametrosClave(const CarreraRemate& c)
{
    return {c.fecha, c.carrera, c.idCentro, c.idHipodromo};
}

// Companion of abierta(): both must get the same flag. With false the condition is empty and so is
// this list; a mismatch would leave placeholders without values or values without placeholders.
QVariantList parametrosAbierta(const CarreraRemate& c, bool exigir = true)
{
    return exigir ? QVariantList{c.fecha, c.carrera, c.idHipodromo} : QVariantList{};
}

// With venta_rm 1, 1, 0 the MIN in kAbierta gives 0 and 1 = 0 blocks the UPDATE; with no runners
// MIN is NULL, the comparison is not true, and nothing is written either.
QString abierta(bool exigir) { return exigir ? kAbierta : QString(); }

FilaTablero filaDe(const Resultado& r, qsizetype i)
{
    FilaTablero f;
    f.idCarrera = r.valor(i, u"id_carrera").toLongLong();
    f.nuCaballo = r.valor(i, u"nu_caballo").toInt();
    f.caballo = r.valor(i, u"caballo").toString();
    f.retirado = r.valor(i, u"retirado").toInt();
    f.invalidado = r.valor(i, u"invalidado").toInt();
    f.tabla1 = r.valor(i, u"tabla1").toDouble();
    f.mesa1 = r.valor(i, u"mesa1").toString();
    f.tabla2 = r.valor(i, u"tabla2").toDouble();
    f.mesa2 = r.valor(i, u"mesa2").toString();
    f.pote = r.valor(i, u"pote").toDouble();
    f.win = r.valor(i, u"win").toInt();
    return f;
}

QList<FilaTablero> filasDe(const Resultado& r)
{
    QList<FilaTablero> filas;
    filas.reserve(r.filas());
    for (qsizetype i = 0; i < r.filas(); ++i)
        filas.append(filaDe(r, i));
    return filas;
}

// Una sentencia de guardado, repetida si el servidor la deshizo por un bloqueo mutuo.
qint64 ejecutarGuardado(Conexion& conexion, const QString& sql, const QVariantList& parametros)
{
    return ReintentarTransaccion([&] { return conexion.ejecutar(sql, parametros).filas; });
}

// Por qué una sentencia no cambió ninguna fila: se lee lo guardado. `yaEsta` dice si las
// filas ya tienen el valor pedido (entonces está guardado).
Guardado diagnosticar(Conexion& conexion, const CarreraRemate& carrera, const QList<FilaTablero>& filas,
                      const std::function<bool(const QList<FilaTablero>&)>& yaEsta, bool exigirAbierta = true)
{
    // The order decides which reason wins: missing rows, then a processed race, then a closed one,
    // and the value last. A race both processed and closed is therefore reported as
    // CarreraProcesada.
    if (filas.isEmpty())
        return Guardado::SinFila;
    for (const FilaTablero& f : filas) {
        if (f.win != 0)
            return Guardado::CarreraProcesada;
    }
    if (exigirAbierta && LeerEstadoRemate(conexion, carrera) != EstadoRemate::Abierta)
        return Guardado::CarreraCerrada;
    // The list has at least one element here, which lets yaEsta use front(). If the wanted value
    // is already stored, the caller gets Guardado although its own statement changed nothing.
    return yaEsta(filas) ? Guardado::Guardado : Guardado::ValorCambiado;
}

// Wraps the single row in a list of zero or one so both kinds of save share diagnosticar; a
// vanished row becomes an empty list and comes out as SinFila before yaEsta is called.
Guardado diagnosticarFila(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera,
                          const std::function<bool(const FilaTablero&)>& yaEsta, bool exigirAbierta = true)
{
    const std::optional<FilaTablero> fila = LeerFilaTablero(conexion, carrera, idCarrera);
    QList<FilaTablero> filas;
    if (fila)
        filas.append(*fila);
    return diagnosticar(
        conexion, carrera, filas, [&](const QList<FilaTablero>& f) { return yaEsta(f.front()); }, exigirAbierta);
}

// A column name cannot travel as a ? parameter, so it is pasted into the SQL; taking it from the
// enum keeps it to these two fixed names.
QString columnaMonto(CampoMonto campo)
{
    return campo == CampoMonto::Tabla1 ? QStringLiteral("tabla1") : QStringLiteral("tabla2");
}

QString columnaComprador(CampoComprador campo)
{
    return campo == CampoComprador::Mesa1 ? QStringLiteral("mesa1") : QStringLiteral("mesa2");
}

}  // namespace

QList<HipodromoTablero> HipodromosConCarreras(Conexion& conexion, const QDate& fecha)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT DISTINCT h.id_hipodromo, h.hipodromo FROM hipodromos h"
                       " JOIN carreras c ON c.id_hipodromo = h.id_hipodromo"
                       " WHERE c.fecha = ? AND h.estatus = 1 ORDER BY h.hipodromo"),
        {fecha});
    QList<HipodromoTablero> lista;
    for (qsizetype i = 0; i < r.filas(); ++i)
        lista.append({r.valor(i, u"id_hipodromo").toLongLong(), r.valor(i, u"hipodromo").toString()});
    return lista;
}

std::optional<qint64> BuscarHipodromo(Conexion& conexion, const QString& nombre)
{
    // If two rows share the name, ORDER BY with LIMIT 1 takes the lowest id, so repeated lookups
    // agree.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT id_hipodromo FROM hipodromos WHERE hipodromo = ? ORDER BY id_hipodromo LIMIT 1"),
        {nombre});
    if (r.vacio())
        return std::nullopt;
    return r.valor(0, 0).toLongLong();
}

QList<int> CarrerasConRemate(Conexion& conexion, const QDate& fecha, qint64 idHipodromo, bool soloAbiertas)
{
    QString sql = QStringLiteral("SELECT DISTINCT carrera FROM carreras WHERE fecha = ? AND id_hipodromo = ?");
    if (soloAbiertas)
        sql += QStringLiteral(" AND venta_rm = 1");
    sql += QStringLiteral(" ORDER BY carrera");
    const Resultado r = conexion.consultar(sql, {fecha, idHipodromo});
    QList<int> carreras;
    for (qsizetype i = 0; i < r.filas(); ++i)
        carreras.append(r.valor(i, 0).toInt());
    return carreras;
}

QList<int> CarrerasDelHipodromo(Conexion& conexion, const QDate& fecha, const QString& hipodromo)
{
    // Joins by name instead of by id: hipodromos sharing the name all contribute, and a race
    // number they have in common appears once. BuscarHipodromo would settle on a single one.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT DISTINCT c.carrera FROM carreras c JOIN hipodromos h ON h.id_hipodromo = "
                       "c.id_hipodromo WHERE c.fecha = ? AND h.hipodromo = ? ORDER BY c.carrera"),
        {fecha, hipodromo});
    QList<int> carreras;
    for (qsizetype i = 0; i < r.filas(); ++i)
        carreras.append(r.valor(i, u"carrera").toInt());
    return carreras;
}

EstadoRemate LeerEstadoRemate(Conexion& conexion, const CarreraRemate& carrera)
{
    // Counts the rows and those with venta_rm other than 1. Eight runners with one closed give 8
    // and 1, so Cerrada; 8 and 0 give Abierta. With no rows SUM is NULL and COALESCE makes it 0,
    // so the count must be tested first or an empty race would pass as open.
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT COUNT(*), COALESCE(SUM(venta_rm <> 1), 0) FROM carreras"
                       " WHERE fecha = ? AND carrera = ? AND id_hipodromo = ?"),
        parametrosAbierta(carrera));
    if (r.valor(0, 0).toLongLong() == 0)
        return EstadoRemate::SinCorredores;
    return r.valor(0, 1).toLongLong() == 0 ? EstadoRemate::Abierta : EstadoRemate::Cerrada;
}

QList<CorredorRemate> LeerCorredoresRemate(Conexion& conexion, const CarreraRemate& carrera)
{
    const Resultado corredores = conexion.consultar(
        QStringLiteral("SELECT nu_caballo, retirado FROM carreras WHERE fecha = ? AND carrera = ?"
                       " AND id_hipodromo = ? ORDER BY nu_caballo"),
        parametrosAbierta(carrera));
    QList<CorredorRemate> lista;
    for (qsizetype k = 0; k < corredores.filas(); ++k)
        lista.append({corredores.valor(k, 0).toInt(), corredores.valor(k, 1).toInt()});
    return lista;
}

std::optional<ParametrosRemate> LeerParametrosRemate(Conexion& conexion, qint64 idCentro)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT por_remate, no_aut_3t FROM centroshipicos WHERE id_ch = ?"), {idCentro});
    if (r.vacio())
        return std::nullopt;
    return ParametrosRemate{r.valor(0, 0).toDouble(), r.valor(0, 1).toInt()};
}

// Creates the race's rows if it has none, refreshes the percentage on unprocessed rows, commits,
// and then reads back the result. Check, INSERT and UPDATE share a transaction, so a retry repeats
// the three together.
QList<FilaTablero> AbrirFilasRemate(Conexion& conexion, const CarreraRemate& carrera, double porcentaje)
{
    ReintentarTransaccion([&] {
        Transaccion t(conexion);
        // Sólo la primera apertura crea filas; la clave única (fecha, id_ch, id_hipodromo,
        // carrera, nu_caballo) hace que dos aperturas simultáneas dejen un solo juego: la
        // segunda espera a la primera y sus filas repetidas no cambian nada.
        const bool hayFilas =
            !conexion
                 .consultar(QStringLiteral("SELECT 1 FROM carreras_remate WHERE") + kClave + QStringLiteral(" LIMIT 1"),
                            parametrosClave(carrera))
                 .vacio();
        if (!hayFilas) {
            // Rows start with amounts 0 and buyers empty, copy retirado as it stands now, and lose
            // apostrophes from the horse's name ("D'ORO" becomes "DORO"). The first four
            // parameters fill the SELECT list (race, centre, percentage, hipodromo) and the last
            // three the WHERE. On a repeated key, caballo is set to itself, which turns the
            // duplicate into a no-op instead of an error.
            conexion.ejecutar(
                QStringLiteral(
                    "INSERT INTO carreras_remate (fecha, carrera, nu_caballo, caballo, tabla1, mesa1, tabla2, mesa2,"
                    " pote, tablacasa, invalidado, monto_casa, win, win2, segundolugar, retirado, id_ch, porcentaje,"
                    " pote2, tablacasa2, invalidado2, monto_casa2, tabla3, tabla4, id_hipodromo)"
                    " SELECT c.fecha, ?, c.nu_caballo, REPLACE(c.caballo, '''', ''), 0, '', 0, '', 0, 0, 0, 0, 0, 0,"
                    " 0, c.retirado, ?, ?, 0, 0, 0, 0, 0, 0, ?"
                    " FROM carreras c WHERE c.fecha = ? AND c.carrera = ? AND c.id_hipodromo = ?"
                    " ORDER BY c.id_carrera"
                    " ON DUPLICATE KEY UPDATE caballo = carreras_remate.caballo"),
                {carrera.carrera, carrera.idCentro, porcentaje, carrera.idHipodromo, carrera.fecha, carrera.carrera,
                 carrera.idHipodromo});
        }
        // Una carrera ya procesada conserva el porcentaje con que se liquidó.
        conexion.ejecutar(QStringLiteral("UPDATE carreras_remate SET porcentaje = ? WHERE") + kClave +
                              QStringLiteral(" AND win = 0"),
                          QVariantList{porcentaje} + parametrosClave(carrera));
        t.confirmar();
        return 0;
    });
    return LeerFilasTablero(conexion, carrera);
}

QList<FilaTablero> LeerFilasTablero(Conexion& conexion, const CarreraRemate& carrera)
{
    // The board places rows by their position in this list; id_carrera breaks ties in nu_caballo
    // so the order stays the same between reads.
    return filasDe(conexion.consultar(kColumnasFila + kClave + QStringLiteral(" ORDER BY nu_caballo, id_carrera"),
                                      parametrosClave(carrera)));
}

std::optional<FilaTablero> LeerFilaTablero(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera)
{
    // The race key goes along with id_carrera: an id belonging to another race, centre or date
    // finds nothing instead of returning a foreign row.
    const Resultado r = conexion.consultar(kColumnasFila + QStringLiteral(" id_carrera = ? AND") + kClave,
                                           QVariantList{idCarrera} + parametrosClave(carrera));
    if (r.vacio())
        return std::nullopt;
    return filaDe(r, 0);
}

QString MotivoNoGuardado(Guardado guardado)
{
    switch (guardado) {
    case Guardado::Guardado:
    case Guardado::SinCambio:
        return {};
    case Guardado::CarreraCerrada:
        return QStringLiteral("LA CARRERA ESTA CERRADA PARA EL REMATE, EL VALOR NO SE GUARDO");
    case Guardado::CarreraProcesada:
        return QStringLiteral("EL REMATE DE ESTA CARRERA YA FUE PROCESADO, EL VALOR NO SE GUARDO");
    case Guardado::ValorCambiado:
        return QStringLiteral("OTRO PUESTO CAMBIO ESTE VALOR, EL SUYO NO SE GUARDO. SE MUESTRA EL VALOR GUARDADO");
    case Guardado::SinFila:
        return QStringLiteral("EL CABALLO YA NO ESTA EN EL REMATE, EL VALOR NO SE GUARDO");
    }
    return {};
}

namespace {

// Una casilla de la fila de un caballo, comparada y cambiada en una sentencia: sólo si la
// fila sigue sin liquidar (win 0), la casilla conserva el valor leído (`igualALeido`, la
// comparación de la columna con "?") y, si se exige, la carrera sigue en remate. Si no se
// escribió, la fila releída dice por qué (`yaEsta`: otro puesto ya guardó el mismo valor).
Guardado guardarCasilla(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera, const QString& columna,
                        const QString& igualALeido, const QVariant& leido, const QVariant& nuevo, bool exigirAbierta,
                        const std::function<bool(const FilaTablero&)>& yaEsta)
{
    // For tabla1 the placeholders are the new tabla1, id_carrera, the four of kClave, the tabla1
    // that was read and, if required, the three of kAbierta; the list below follows that order.
    // arg() is applied before the pieces are joined, so it touches just the first one.
    const qint64 filas = ejecutarGuardado(
        conexion,
        QStringLiteral("UPDATE carreras_remate SET %1 = ? WHERE id_carrera = ? AND").arg(columna) + kClave +
            QStringLiteral(" AND win = 0 AND ") + igualALeido + abierta(exigirAbierta),
        QVariantList{nuevo, idCarrera} + parametrosClave(carrera) + QVariantList{leido} +
            parametrosAbierta(carrera, exigirAbierta));
    if (filas == 1)
        return Guardado::Guardado;
    return diagnosticarFila(conexion, carrera, idCarrera, yaEsta, exigirAbierta);
}

}  // namespace

Guardado GuardarMonto(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera, CampoMonto campo,
                      double leido, double nuevo, bool exigirAbierta)
{
    // Returns before touching the database, so an unchanged amount gives SinCambio even in a
    // closed or processed race.
    if (leido == nuevo)
        return Guardado::SinCambio;
    const QString columna = columnaMonto(campo);
    // Example in an open race with leido 50 and nuevo 80: the UPDATE needs tabla1 = 50. If another
    // terminal stored 60 first, no row changes, the re-read 60 is not 80 and the result is
    // ValorCambiado; had it stored 80, the result would be Guardado.
    return guardarCasilla(conexion, carrera, idCarrera, columna, QStringLiteral("%1 = ?").arg(columna), leido, nuevo,
                          exigirAbierta, [&](const FilaTablero& f) {
                              return (campo == CampoMonto::Tabla1 ? f.tabla1 : f.tabla2) == nuevo;
                          });
}

Guardado GuardarComprador(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera, CampoComprador campo,
                          const QString& leido, const QString& nuevo, bool exigirAbierta)
{
    if (leido == nuevo)
        return Guardado::SinCambio;
    const QString columna = columnaComprador(campo);
    // BINARY: un cambio de mayúsculas ("CASA" por "casa") también es un cambio. El valor leído
    // pasa a latin1 antes de compararse byte a byte: si no, "josé" llega en UTF-8 y nunca
    // coincide con lo guardado.
    return guardarCasilla(conexion, carrera, idCarrera, columna,
                          QStringLiteral("BINARY %1 = BINARY CONVERT(? USING latin1)").arg(columna),
                          leido, nuevo, exigirAbierta, [&](const FilaTablero& f) {
                              return (campo == CampoComprador::Mesa1 ? f.mesa1 : f.mesa2) == nuevo;
                          });
}

// Unlike the single-cell saves there is no id_carrera: the pote is repeated on the race's rows,
// and those still holding leido change in one statement.
Guardado GuardarPote(Conexion& conexion, const CarreraRemate& carrera, double leido, double nuevo, bool exigirAbierta)
{
    if (leido == nuevo)
        return Guardado::SinCambio;
    const qint64 filas = ejecutarGuardado(
        conexion,
        QStringLiteral("UPDATE carreras_remate SET pote = ? WHERE") + kClave +
            QStringLiteral(" AND win = 0 AND pote = ?") + abierta(exigirAbierta),
        QVariantList{nuevo} + parametrosClave(carrera) + QVariantList{leido} + parametrosAbierta(carrera, exigirAbierta));
    if (filas > 0)
        return Guardado::Guardado;
    return diagnosticar(
        conexion, carrera, LeerFilasTablero(conexion, carrera),
        [&](const QList<FilaTablero>& f) {
            // Counts as already saved only if every row has the new pote; all_of would be true for
            // an empty list, but diagnosticar has returned SinFila by then.
            return std::all_of(f.begin(), f.end(), [&](const FilaTablero& x) { return x.pote == nuevo; });
        },
        exigirAbierta);
}

// No value read earlier is compared: the row is emptied whatever it holds, provided
// carreras_remate itself has retirado = 1, the race is open and win is 0.
Guardado LimpiarRetirado(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera)
{
    const qint64 filas = ejecutarGuardado(
        conexion,
        QStringLiteral("UPDATE carreras_remate SET tabla1 = 0, tabla2 = 0, mesa1 = '', mesa2 = ''"
                       " WHERE id_carrera = ? AND") +
            kClave + QStringLiteral(" AND retirado = 1 AND win = 0") + kAbierta,
        QVariantList{idCarrera} + parametrosClave(carrera) + parametrosAbierta(carrera));
    if (filas == 1)
        return Guardado::Guardado;
    // In an open race, clearing a row that is already empty ends as Guardado, whether or not the
    // server counts it as changed.
    return diagnosticarFila(conexion, carrera, idCarrera, [](const FilaTablero& f) {
        return f.tabla1 == 0 && f.tabla2 == 0 && f.mesa1.isEmpty() && f.mesa2.isEmpty();
    });
}

// The amounts, the INV buyers, tablacasa and the mark change in a single UPDATE, so the horse is
// never stored half invalidated. As in LimpiarRetirado, what the cells held is not compared.
Guardado InvalidarCaballo(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera)
{
    const qint64 filas = ejecutarGuardado(
        conexion,
        QStringLiteral("UPDATE carreras_remate SET tabla1 = 0, tabla2 = 0, mesa1 = 'INV', mesa2 = 'INV',"
                       " tablacasa = 0, invalidado = 1 WHERE id_carrera = ? AND") +
            kClave + QStringLiteral(" AND win = 0") + kAbierta,
        QVariantList{idCarrera} + parametrosClave(carrera) + parametrosAbierta(carrera));
    if (filas == 1)
        return Guardado::Guardado;
    return diagnosticarFila(conexion, carrera, idCarrera, [](const FilaTablero& f) {
        return f.invalidado == 1 && f.tabla1 == 0 && f.tabla2 == 0 && f.mesa1 == QLatin1String("INV") &&
               f.mesa2 == QLatin1String("INV");
    });
}

Guardado TodosParaLaCasa(Conexion& conexion, const CarreraRemate& carrera)
{
    const QString casa = CompradorCasaGuardado();
    const qint64 filas = ejecutarGuardado(
        conexion,
        QStringLiteral("UPDATE carreras_remate SET mesa1 = ?, mesa2 = ? WHERE") + kClave +
            QStringLiteral(" AND retirado = 0 AND invalidado = 0 AND win = 0") + kAbierta,
        QVariantList{casa, casa} + parametrosClave(carrera) + parametrosAbierta(carrera));
    if (filas > 0)
        return Guardado::Guardado;
    // Retired and invalidated rows count as done because the UPDATE skips them; in an open race
    // where no horse is left running the answer is therefore Guardado, with nothing written.
    return diagnosticar(conexion, carrera, LeerFilasTablero(conexion, carrera), [&](const QList<FilaTablero>& f) {
        return std::all_of(f.begin(), f.end(), [&](const FilaTablero& x) {
            return x.retirado != 0 || x.invalidado != 0 || (x.mesa1 == casa && x.mesa2 == casa);
        });
    });
}

// Tries the typed password on the centre's Gerente accounts in id_usuario order and stops at the
// first match; one matching account is enough.
ClaveGerente VerificarClaveGerente(Conexion& conexion, qint64 idCentro, const QString& claveTecleada,
                                   const QString& claveCifrado)
{
    const Resultado r = conexion.consultar(
        QStringLiteral("SELECT usuario, clave FROM usuarios WHERE nivel = ? AND id_ch = ? ORDER BY id_usuario"),
        {QString(NivelUsuario::Gerente), idCentro});
    if (r.vacio())
        return ClaveGerente::SinGerente;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const CuentaGuardada cuenta{r.valor(i, u"usuario").toString(), r.valor(i, u"clave").toString()};
        // No user name is asked for here, so the account's own is passed as the one entered,
        // leaving the password to decide.
        if (ClaveCoincide(cuenta, cuenta.usuario, claveTecleada, claveCifrado))
            return ClaveGerente::Correcta;
    }
    return ClaveGerente::Incorrecta;
}
