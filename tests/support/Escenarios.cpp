/*
 * Writes test scenarios straight into the database: business day, centres, users, racetracks,
 * races, tickets, prizes and payments. Most inserts pass through armar, which turns a column list
 * into SQL text and bound values. Selling inserts the row first, because the ticket number is
 * computed from its key and the seals from that number. The resulting Vendido carries key and
 * number on to the prize functions and to pagar. Functions that take a connection write through it
 * and join a transaction the caller already has open.
 */
#include "support/Escenarios.h"

#include "core/Cifrado.h"
#include "core/Codigos.h"
#include "sale/NumeracionBoletos.h"
#include "sale/exotic/BoletoExotico.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/SellosCobro.h"
#include "sale/wps/SellosWps.h"

#include <optional>
#include <stdexcept>

namespace esc {

namespace {

// The three parts run in parallel: the marker at position i belongs to the column and the value at
// position i.
struct Sentencia {
    QString columnas;
    QString marcas;
    QVariantList valores;
};

// For carrera and caballo it gives "carrera, caballo", "?, ?" and the two values in that order.
// Names are joined into the text because markers can bind values but not identifiers.
Sentencia armar(const Columnas& columnas)
{
    Sentencia s;
    QStringList nombres;
    QStringList marcas;
    for (const Columna& c : columnas) {
        nombres << c.nombre;
        marcas << QStringLiteral("?");
        // Un texto nulo se guarda vacío, como el valor por omisión de las columnas de texto.
        const bool textoNulo = c.valor.typeId() == QMetaType::QString && c.valor.toString().isNull();
        s.valores << (textoNulo ? QVariant(QStringLiteral("")) : c.valor);
    }
    s.columnas = nombres.join(QStringLiteral(", "));
    s.marcas = marcas.join(QStringLiteral(", "));
    return s;
}

// Escribe el número y los sellos que da la venta en la fila recién insertada.
void numerarDirecta(const Directa& d, qint64 clave, Vendido& v, Conexion& c)
{
    // The number needs the row's key, which is why this runs after the insert. It is also left in
    // v, so the caller gets it without reading the row again.
    v.numero = NumeroBoletoWps(d.fecha, clave);
    if (!d.sellar) {
        c.ejecutar(QStringLiteral("UPDATE %1 SET nu_boleto = ? WHERE numero = ?").arg(d.tabla), {v.numero, clave});
        return;
    }
    // The seals cover the horse, the three bet amounts, the race, the centre and the number, so
    // the number must already be final here.
    const SellosWps s = SellarBoletoWps(
        ClavesSelloBoletoWps(d.caballo, ApuestaGanadorPlaceShow(d.win, d.place, d.showj), d.carrera, d.centro, v.numero),
        v.numero);
    c.ejecutar(QStringLiteral("UPDATE %1 SET nu_boleto = ?, llave = ?, llave2 = ?, llave5 = ? WHERE numero = ?").arg(d.tabla),
               {v.numero, s.llave, s.llave2, s.llave5, clave});
}

void numerarExotica(const Exotica& x, qint64 clave, Vendido& v, Conexion& c)
{
    v.numero = NumeroBoletoExotico(x.fecha, clave);
    if (!x.sellar) {
        c.ejecutar(QStringLiteral("UPDATE %1 SET nu_boleto = ? WHERE id_exotica = ?").arg(x.tabla), {v.numero, clave});
        return;
    }
    // The game code is checked just when sealing. The exception leaves before vender confirms, so
    // a transaction opened there is not committed.
    const std::optional<CodigoJuego> juego = codigoJuegoDesdeEntero(static_cast<int>(x.juego));
    if (!juego)
        throw std::invalid_argument("juego desconocido");
    const SellosExotico s = SellarBoletoExotico(
        ClavesSelloBoletoExotico(*juego, TextoMontoExotico(x.monto), x.carrera, x.centro, v.numero), v.numero);
    // Exotic tickets keep their first seal in llave1, where direct ones use llave.
    c.ejecutar(QStringLiteral("UPDATE %1 SET nu_boleto = ?, llave1 = ?, llave2 = ?, llave5 = ? WHERE id_exotica = ?")
                   .arg(x.tabla),
               {v.numero, s.llave1, s.llave2, s.llave5, clave});
}

}  // namespace

std::string u8(const QString& s) { return s.toStdString(); }

// Takes a whole query, not a table name, and reads the first column of its first row. It goes
// through kt::central() even when the scenario was written on another connection.
qint64 contar(const QString& sql, const QVariantList& parametros)
{
    return kt::central().consultar(sql, parametros).valor(0, 0).toLongLong();
}

// Empties the tables in the order given, which matters if one refers to another.
void vaciar(std::initializer_list<const char*> tablas, Conexion& c)
{
    for (const char* tabla : tablas)
        c.ejecutar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
}

void insertar(const QString& tabla, const Columnas& columnas, Conexion& c)
{
    const Sentencia s = armar(columnas);
    c.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, s.columnas, s.marcas), s.valores);
}

// siguiente is an SQL expression evaluated by the server, not a value.
qint64 claveDeSecuencia(const QString& siguiente, Conexion& c)
{
    return c.consultar(QStringLiteral("SELECT ") + siguiente).valor(0, 0).toLongLong();
}

// RETURNING hands back the stored key in the same statement, whether the caller supplied it or the
// table generated it.
qint64 insertarConClave(const QString& tabla, const Columnas& columnas, const QString& clave, Conexion& c)
{
    const Sentencia s = armar(columnas);
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4").arg(tabla, s.columnas, s.marcas, clave);
    // Dentro de una transacción: fuera de ella una escritura no devuelve filas.
    if (c.enTransaccion())
        return c.consultar(sql, s.valores).valor(0, 0).toLongLong();
    // Without a transaction of the caller's, this one has to be confirmed here; in the other
    // branch the commit stays with the caller.
    Transaccion t(c);
    const qint64 valor = c.consultar(sql, s.valores).valor(0, 0).toLongLong();
    t.confirmar();
    return valor;
}

// --- Día de negocio, centros, usuarios, hipódromos ------------------------------------

void crearDia(const DiaNegocio& d, Conexion& c)
{
    // An invalid hora is left out of the insert, so the column takes its default. The columns in
    // otras must not repeat those listed here, since SQL rejects an insert that names a column
    // twice.
    Columnas columnas{{QStringLiteral("id_configuracion"), 1}, {QStringLiteral("fecha"), d.fecha}};
    if (d.hora.isValid())
        columnas.append({QStringLiteral("hora"), d.hora});
    insertar(QStringLiteral("configuracion"), columnas + d.otras, c);
}

// The UPDATE has no WHERE, so it changes each row of configuracion. An invalid hora keeps the
// stored one. Values are appended in the same order as their assignments, and they do not pass
// through armar, so a null text is not turned into an empty one.
void fijarDia(const DiaNegocio& d, Conexion& c)
{
    QStringList asignaciones{QStringLiteral("fecha = ?")};
    QVariantList valores{d.fecha};
    if (d.hora.isValid()) {
        asignaciones << QStringLiteral("hora = ?");
        valores << d.hora;
    }
    for (const Columna& o : d.otras) {
        asignaciones << o.nombre + QStringLiteral(" = ?");
        valores << o.valor;
    }
    c.ejecutar(QStringLiteral("UPDATE configuracion SET %1").arg(asignaciones.join(QStringLiteral(", "))), valores);
}

void crearCentros(std::initializer_list<Centro> centros, Conexion& c)
{
    for (const Centro& centro : centros)
        insertar(QStringLiteral("centroshipicos"),
                 Columnas{{QStringLiteral("id_ch"), centro.id}, {QStringLiteral("ch"), centro.nombre}} + centro.otras, c);
}

void crearUsuarios(std::initializer_list<Usuario> usuarios, Conexion& c)
{
    for (const Usuario& u : usuarios)
        insertar(QStringLiteral("usuarios"),
                 {{QStringLiteral("id_usuario"), u.id},
                          {QStringLiteral("usuario"), u.usuario},
                          {QStringLiteral("id_ch"), u.centro},
                          {QStringLiteral("nivel"), u.nivel},
                          {QStringLiteral("nombre"), u.nombre},
                          {QStringLiteral("estatus"), u.estatus},
                          {QStringLiteral("mascara"), u.mascara}},
                 c);
}

void crearHipodromos(std::initializer_list<Hipodromo> hipodromos, Conexion& c)
{
    for (const Hipodromo& h : hipodromos)
        insertar(QStringLiteral("hipodromos"),
                 {{QStringLiteral("id_hipodromo"), h.id},
                  {QStringLiteral("hipodromo"), h.nombre},
                  {QStringLiteral("estatus"), h.estatus},
                  {QStringLiteral("id_clase"), h.clase}},
                 c);
}

// --- Carreras -------------------------------------------------------------------------

QList<Corredor> corredores(qint64 desde, qint64 hasta)
{
    // Both ends are included: 1 to 3 gives runners 1, 2 and 3. If desde is greater than hasta the
    // list is empty.
    QList<Corredor> r;
    for (qint64 n = desde; n <= hasta; ++n)
        r.append(Corredor{n, {}, 0, 0});
    return r;
}

QList<Corredor> corredores(std::initializer_list<qint64> numeros)
{
    QList<Corredor> r;
    for (const qint64 n : numeros)
        r.append(Corredor{n, {}, 0, 0});
    return r;
}

// Position i feeds column ventap(i + 2) in crearCarrera: position 0 goes to ventap2 and position 4
// to ventap6.
std::array<int, 5> todosLosPicks(int valor) { return {valor, valor, valor, valor, valor}; }

// A race is stored as one row per runner with the race's data repeated in each, so a race without
// runners leaves no row. Runner 4 with no name of its own is saved as "CABALLO 4".
void crearCarrera(const Carrera& carrera, Conexion& c)
{
    for (const Corredor& k : carrera.corredores)
        c.ejecutar(QStringLiteral("INSERT INTO carreras (fecha, hora, carrera, caballo, retirado, estado, nu_caballo, "
                                  "id_hipodromo, venta, venta_rm, ventap2, ventap3, ventap4, ventap5, ventap6, vv) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {carrera.fecha, carrera.hora, carrera.numero,
                    k.nombre.value_or(QStringLiteral("CABALLO %1").arg(k.numero)), k.retirado, k.estado,
                    k.numero, carrera.hipodromo, carrera.venta, carrera.ventaRemate, carrera.picks[0],
                    carrera.picks[1], carrera.picks[2], carrera.picks[3], carrera.picks[4], carrera.vv});
}

// --- Boletos --------------------------------------------------------------------------

Vendido vender(const Directa& d, Conexion& c)
{
    Columnas columnas;
    // The table decides which key is returned: numero for the day's table, id_archivo for others.
    // A positive d.clave is stored in numero in both cases, so for another table v.clave is not
    // that number.
    const bool delDia = d.tabla == QLatin1String("ma_principal");
    // La clave de la tabla del día no tiene valor por omisión: sin una dada, la de la secuencia.
    if (d.clave > 0 || delDia)
        columnas.append({QStringLiteral("numero"), d.clave > 0 ? d.clave : claveDeSecuencia(SiguienteClavePrincipal(), c)});
    columnas += Columnas{{QStringLiteral("carrera"), d.carrera},   {QStringLiteral("caballo"), d.caballo},
                         {QStringLiteral("win"), d.win},           {QStringLiteral("place"), d.place},
                         {QStringLiteral("showj"), d.showj},       {QStringLiteral("id_usuario"), d.usuario},
                         {QStringLiteral("id_ch"), d.centro},      {QStringLiteral("hora"), d.hora},
                         {QStringLiteral("fecha"), d.fecha},       {QStringLiteral("estatus"), d.estatus},
                         {QStringLiteral("nu_boleto"), d.numero},  {QStringLiteral("cobrado"), d.cobrado},
                         {QStringLiteral("id_hipodromo"), d.hipodromo}};
    columnas += d.otras;
    // Numbering finds the row with WHERE numero = clave, but outside the day's table the returned
    // key is id_archivo and could match another row. The check comes before the insert, so nothing
    // has been written when it throws.
    if (!delDia && (d.numerar || d.sellar))
        throw std::invalid_argument("sólo se numera un boleto del día");
    // La fila y su número en una transacción (o en la de quien llama).
    std::optional<Transaccion> t;
    // Opened before insertarConClave, which then finds a transaction in progress and does not
    // commit the row on its own. A row without its number is thus never confirmed here.
    if (!c.enTransaccion())
        t.emplace(c);
    Vendido v;
    v.clave = insertarConClave(d.tabla, columnas, delDia ? QStringLiteral("numero") : QStringLiteral("id_archivo"), c);
    v.numero = d.numero;
    // Sealing implies numbering, so either flag is enough. With neither, the ticket keeps the
    // number given in d.
    if (d.numerar || d.sellar)
        numerarDirecta(d, v.clave, v, c);
    if (t)
        t->confirmar();
    return v;
}

Vendido vender(const Exotica& x, Conexion& c)
{
    Columnas columnas;
    // Follows the same path as the direct sale, with id_exotica as the key of the day's table and
    // id_archivo elsewhere.
    const bool delDia = x.tabla == QLatin1String("ma_exoticas");
    if (x.clave > 0 || delDia)
        columnas.append(
            {QStringLiteral("id_exotica"), x.clave > 0 ? x.clave : claveDeSecuencia(SiguienteClaveExotica(), c)});
    columnas += Columnas{{QStringLiteral("id_ch"), x.centro},       {QStringLiteral("fecha"), x.fecha},
                         {QStringLiteral("jugada"), x.jugada},      {QStringLiteral("monto"), x.monto},
                         {QStringLiteral("estatus"), x.estatus},    {QStringLiteral("cobrado"), x.cobrado},
                         {QStringLiteral("id_hipodromo"), x.hipodromo}, {QStringLiteral("carrera"), x.carrera},
                         {QStringLiteral("nu_boleto"), x.numero},   {QStringLiteral("hora"), x.hora},
                         {QStringLiteral("cantidad"), x.cantidad},  {QStringLiteral("id_usuario"), x.usuario},
                         {QStringLiteral("factor"), x.factor},      {QStringLiteral("id_juego"), x.juego}};
    columnas += x.otras;
    if (!delDia && (x.numerar || x.sellar))
        throw std::invalid_argument("sólo se numera un boleto del día");
    // La fila y su número en una transacción (o en la de quien llama).
    std::optional<Transaccion> t;
    if (!c.enTransaccion())
        t.emplace(c);
    Vendido v;
    v.clave =
        insertarConClave(x.tabla, columnas, delDia ? QStringLiteral("id_exotica") : QStringLiteral("id_archivo"), c);
    v.numero = x.numero;
    // From here x.numero is replaced both in the row and in v; without either flag it stays as
    // inserted.
    if (x.numerar || x.sellar)
        numerarExotica(x, v.clave, v, c);
    if (t)
        t->confirmar();
    return v;
}

// Each game has its own detail table, so an unknown code throws before a row is written. The rows
// are separate inserts; a caller who needs them all or none must open the transaction.
void crearCombinaciones(const Combinaciones& x, Conexion& c)
{
    const std::optional<CodigoJuego> juego = codigoJuegoDesdeEntero(static_cast<int>(x.juego));
    if (!juego)
        throw std::invalid_argument("juego desconocido");
    const QString tabla = tablaDetalleJuego(*juego);
    for (const QList<qint64>& fila : x.filas) {
        // aptas holds the total number of combinations, repeated in each row: with three rows,
        // each one stores 3.
        Columnas columnas{{QStringLiteral("id_hipodromo"), x.hipodromo}, {QStringLiteral("carrera"), x.carrera},
                          {QStringLiteral("fecha"), x.fecha},           {QStringLiteral("nu_boleto"), x.boleto},
                          {QStringLiteral("id_ch"), x.centro},          {QStringLiteral("aptas"), x.filas.size()}};
        columnas += x.otras;
        // Columns count from 1 while the list counts from 0: the row {4, 7} fills c1 = 4 and c2 =
        // 7. If 7 is among the scratched and conRetirados is set, it also gets ret1 = 0 and ret2 =
        // 1; without that flag the ret columns are not named at all.
        for (qsizetype k = 0; k < fila.size(); ++k) {
            columnas.append({QStringLiteral("c%1").arg(k + 1), fila[k]});
            if (x.conRetirados)
                columnas.append({QStringLiteral("ret%1").arg(k + 1), x.retirados.contains(fila[k]) ? 1 : 0});
        }
        insertar(tabla, columnas, c);
    }
}

// Works on ma_principal by numero, so v must come from a sale in the day's table.
void premiarDirecta(const Vendido& v, double premio, int estatus, Conexion& c)
{
    // The seal's race and date are read from the stored row, since Vendido brings just key and
    // number.
    const Resultado r = c.consultar(QStringLiteral("SELECT carrera, fecha FROM ma_principal WHERE numero = ?"), {v.clave});
    DatosSello datos;
    datos.carrera = r.valor(0, u"carrera").toLongLong();
    datos.fecha = r.valor(0, u"fecha").toDate();
    // The prize goes into cobrado, together with the new status and its seal. The encryption key
    // is the one pagar passes to the ticket search.
    c.ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = ?, cobrado = ?, llave6 = ? WHERE numero = ?"),
               {estatus, premio, Encriptar(TextoSelloPremio(datos, 0), kt::claveCifrado()), v.clave});
}

// The exotic prize seal differs from the direct one: it is marked as exotic, sets no date, and
// takes the row's id_ch where the direct one passes 0. Here v must come from ma_exoticas.
void premiarExotica(const Vendido& v, double premio, int estatus, Conexion& c)
{
    const Resultado r =
        c.consultar(QStringLiteral("SELECT carrera, id_ch FROM ma_exoticas WHERE id_exotica = ?"), {v.clave});
    DatosSello datos;
    datos.exotico = true;
    datos.carrera = r.valor(0, u"carrera").toLongLong();
    c.ejecutar(QStringLiteral("UPDATE ma_exoticas SET estatus = ?, cobrado = ?, llave6 = ? WHERE id_exotica = ?"),
               {estatus, premio,
                Encriptar(TextoSelloPremio(datos, r.valor(0, u"id_ch").toLongLong()), kt::claveCifrado()), v.clave});
}

ResultadoPago pagar(const QString& numero, qint64 usuario, qint64 centro, Conexion& c)
{
    // The search runs with the user, centre and key of a ticket window, and its result decides
    // whether there is a payment.
    const ResultadoBusqueda r = BuscarBoletoCobro(c, numero, ContextoTaquilla{usuario, centro, kt::claveCifrado()});
    // A ticket that is missing or not payable returns a failed result with the search's own
    // answer, without reaching PagarBoleto. Checking boleto here also protects the dereference
    // below.
    if (!r.pagable() || !r.boleto)
        return ResultadoPago{false, 0, 0, {}, r.respuesta};
    return PagarBoleto(c, *r.boleto, usuario);
}

}  // namespace esc
