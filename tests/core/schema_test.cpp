// El esquema central y los datos de demostración: las formas de las que dependen quienes
// escriben por posición, las convenciones que guarda cada tabla, los índices de búsqueda, la
// nueva creación de ma_principal en el ciclo del día, y las filas de demostración con que
// arranca una instalación nueva.

#include "core/Cifrado.h"
#include "core/db/ErrorBD.h"
#include "core/db/Guion.h"
#include "support/BaseDePrueba.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTime>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Mensajes de falla legibles para los textos de Qt.
std::string u8(const QString& s) { return s.toStdString(); }
// Lists are compared as one line of text, so a failure prints both whole lists and a column out of
// place can be seen at once.
std::string u8(const QStringList& l) { return l.join(QLatin1Char(' ')).toStdString(); }
std::string u8(const QSet<QString>& s)
{
    // QSet has no fixed order; sorting makes two equal sets give the same text.
    QStringList l(s.begin(), s.end());
    l.sort();
    return u8(l);
}

// --- formas esperadas -------------------------------------------------------------------

QStringList columnasPrincipal()
{
    // The order is what counts here, since rows are inserted without column names: swapping two
    // entries would describe a different table.
    return {QStringLiteral("numero"),     QStringLiteral("carrera"),     QStringLiteral("caballo"),
            QStringLiteral("win"),        QStringLiteral("place"),       QStringLiteral("showj"),
            QStringLiteral("id_usuario"), QStringLiteral("id_ch"),       QStringLiteral("hora"),
            QStringLiteral("fecha"),      QStringLiteral("estatus"),     QStringLiteral("nu_boleto"),
            QStringLiteral("cobrado"),    QStringLiteral("fecha_cobro"), QStringLiteral("llave"),
            QStringLiteral("llave2"),     QStringLiteral("llave3"),      QStringLiteral("llave4"),
            QStringLiteral("llave5"),     QStringLiteral("llave6"),      QStringLiteral("id_hipodromo")};
}

// The key comes first, as in columnasPrincipal(), but the six llave columns stand before nu_boleto
// here and after fecha_cobro there.
QStringList columnasExoticas()
{
    return {QStringLiteral("id_exotica"), QStringLiteral("id_ch"),        QStringLiteral("fecha"),
            QStringLiteral("jugada"),     QStringLiteral("monto"),        QStringLiteral("estatus"),
            QStringLiteral("cobrado"),    QStringLiteral("fecha_cobro"),  QStringLiteral("id_hipodromo"),
            QStringLiteral("carrera"),    QStringLiteral("llave1"),       QStringLiteral("llave2"),
            QStringLiteral("llave3"),     QStringLiteral("llave4"),       QStringLiteral("llave5"),
            QStringLiteral("llave6"),     QStringLiteral("nu_boleto"),    QStringLiteral("hora"),
            QStringLiteral("cantidad"),   QStringLiteral("id_usuario"),   QStringLiteral("factor"),
            QStringLiteral("id_juego")};
}

// Las tablas de combinaciones: llave, hipódromo, carrera (o primera y última carrera de un
// pick), monto, un caballo por posición o pata, fecha, boleto, marca de ganador, centro, una
// marca de retiro por posición o pata, combinaciones del boleto.
QStringList columnasDetalle(const QString& clave, int posiciones, bool pick)
{
    // With n positions a table has 2n + 9 columns, or 2n + 10 for a pick. ma_exactas_det (n = 2)
    // gives 13 and ma_pks6 (n = 6, pick) gives 22, the same figures kCuentas states.
    QStringList c{clave, QStringLiteral("id_hipodromo")};
    // A pick spans several races, so it stores the first and the last in place of a single one;
    // this is the extra column in its count.
    if (pick)
        c << QStringLiteral("carrera_inicio") << QStringLiteral("carrera_final");
    else
        c << QStringLiteral("carrera");
    c << QStringLiteral("monto");
    for (int i = 1; i <= posiciones; ++i)
        c << QStringLiteral("c%1").arg(i);
    c << QStringLiteral("fecha") << QStringLiteral("nu_boleto") << QStringLiteral("ver")
      << QStringLiteral("id_ch");
    for (int i = 1; i <= posiciones; ++i)
        c << QStringLiteral("ret%1").arg(i);
    c << QStringLiteral("aptas");
    return c;
}

// An archive table is the working table with its own key in front, so every working column moves
// one place to the right: 21 columns of ma_principal become 22 in map_ventaspasadas. The parameter
// is a copy, so the caller's list stays as it was.
QStringList historia(QStringList trabajo)
{
    trabajo.prepend(QStringLiteral("id_archivo"));
    return trabajo;
}

QStringList columnasCarreras()
{
    // The adjacent literals are joined into one before the split, so each piece except the last
    // must end in a space; without it two names would fuse and every later position would shift by
    // one.
    QStringList c = QStringLiteral(
                        "id_carrera fecha hora carrera caballo retirado estado apuesta_max_win "
                        "nu_caballo id_hipodromo extra1 extra2 venta venta_rm ventap2 ventap3 ventap4 "
                        "ventap5 ventap6 vv llegada1a llegada1b llegada2a llegada2b llegada3a "
                        "llegada3b llegada4a llegada4b win div_win1a div_win1b div_place1a "
                        "div_place1b div_place2a div_place2b div_show1a div_show1b div_show2a "
                        "div_show2b div_show3a div_show3b div_exacta extra3 extra4 div_trifecta "
                        "div_superfecta div_pick2 div_pick3 div_pick4 div_pick5 div_pick6 llegadap2 "
                        "llegadap3 llegadap4 llegadap5 llegadap6 extra5 extra6")
                        .split(QLatin1Char(' '));
    return c;
}

// Splits on every single space: two spaces in a row would give an empty name, which would then be
// compared as a column.
QStringList palabras(const char* texto) { return QString::fromLatin1(texto).split(QLatin1Char(' ')); }

// One table with its columns in the order a positional insert must follow.
struct Forma {
    QString tabla;
    QStringList columnas;
};

// Cada tabla que alguien llena por posición, con sus columnas en orden.
std::vector<Forma> formasPosicionales()
{
    // This list drives most of the tests below: shapes, the set of tables, the indexes and the
    // positional inserts. A table added here is taken up by all of them.
    std::vector<Forma> f{
        {QStringLiteral("grupos"), palabras("id_grupo nombre grupo mensajech")},
        {QStringLiteral("usuarios"), palabras("usuario clave estatus id_ch nombre nivel id_usuario "
                                              "version fecha_ingreso hora_ingreso mac ip_pc mascara")},
        {QStringLiteral("caballos"), palabras("id_caballo nombre fecha")},
        {QStringLiteral("carreras"), columnasCarreras()},
        {QStringLiteral("carreras_remate"),
         palabras("id_carrera fecha carrera nu_caballo caballo tabla1 mesa1 tabla2 mesa2 pote "
                  "tablacasa invalidado monto_casa win win2 segundolugar retirado id_ch porcentaje "
                  "pote2 tablacasa2 invalidado2 monto_casa2 tabla3 tabla4 id_hipodromo")},
        {QStringLiteral("ma_principal"), columnasPrincipal()},
        {QStringLiteral("ma_exoticas"), columnasExoticas()},
        {QStringLiteral("map_ventaspasadas"), historia(columnasPrincipal())},
        {QStringLiteral("maex_ventaspasadas"), historia(columnasExoticas())},
        {QStringLiteral("ma_exoticas_ventaspasadas"), historia(columnasExoticas())},
        {QStringLiteral("ventas_general"),
         palabras("id id_ch fecha venta cobrado saldo monto_porpagar monto_remate comision_casa "
                  "comision_ch")},
        {QStringLiteral("bitacora"),
         palabras("id numero carrera caballo win place showj id_usuario id_ch hora fecha estatus "
                  "nu_boleto cobrado motivo id_usuariointo accion id_hipodromo hora_operacion")},
        {QStringLiteral("bitacora_exoticas"),
         palabras("id id_exotica id_ch fecha jugada monto estatus cobrado id_hipodromo carrera "
                  "nu_boleto hora cantidad id_usuario factor id_juego id_usuariointo motivo "
                  "hora_operacion")},
        {QStringLiteral("boletosdevueltos"),
         palabras("id_devolucion nu_boleto fecha id_ch id_hipodromo carrera monto monto_devuelto "
                  "por_dev indicador")},
        {QStringLiteral("confirmaciones_piks"),
         palabras("id_confirmacion fecha hora id_hipodromo rango_carreras dividendo llegadas "
                  "id_usuario id_juego")},
        {QStringLiteral("ventas_auditoria"),
         palabras("id_auditoria numero carrera caballo monto taquilla grupo hora fecha estatus "
                  "nu_boleto cobrado fecha_cobro id_juego id_moneda tablas puesto")},
    };
    // What differs between the eight combination tables: key name, number of positions and whether
    // it is a pick. The superfecta and the picks share the key name id_sf.
    const struct {
        const char* tabla;
        const char* clave;
        int posiciones;
        bool pick;
    } detalles[] = {{"ma_exactas_det", "id_exactad", 2, false}, {"ma_trifecta_det", "id_trifecta", 3, false},
                    {"ma_sf_det", "id_sf", 4, false},          {"ma_pks2", "id_sf", 2, true},
                    {"ma_pks3", "id_sf", 3, true},             {"ma_pks4", "id_sf", 4, true},
                    {"ma_pks5", "id_sf", 5, true},             {"ma_pks6", "id_sf", 6, true}};
    // Each entry yields two tables, the working one and its _old archive with id_archivo in front,
    // so the eight entries add sixteen shapes.
    for (const auto& d : detalles) {
        const QStringList cols = columnasDetalle(QString::fromLatin1(d.clave), d.posiciones, d.pick);
        f.push_back({QString::fromLatin1(d.tabla), cols});
        f.push_back({QString::fromLatin1(d.tabla) + QStringLiteral("_old"), historia(cols)});
    }
    return f;
}

// Cuentas de las que dependen quienes escriben, dichas otra vez sin depender de las listas
// de arriba.
const std::map<QString, int> kCuentas{
    {QStringLiteral("grupos"), 4},           {QStringLiteral("usuarios"), 13},
    {QStringLiteral("caballos"), 3},         {QStringLiteral("carreras"), 58},
    {QStringLiteral("carreras_remate"), 26}, {QStringLiteral("ma_principal"), 21},
    {QStringLiteral("ma_exoticas"), 22},     {QStringLiteral("ma_exactas_det"), 13},
    {QStringLiteral("ma_trifecta_det"), 15}, {QStringLiteral("ma_sf_det"), 17},
    {QStringLiteral("ma_pks2"), 14},         {QStringLiteral("ma_pks3"), 16},
    {QStringLiteral("ma_pks4"), 18},         {QStringLiteral("ma_pks5"), 20},
    {QStringLiteral("ma_pks6"), 22},         {QStringLiteral("map_ventaspasadas"), 22},
    {QStringLiteral("maex_ventaspasadas"), 23}, {QStringLiteral("ma_exactas_det_old"), 14},
    {QStringLiteral("ma_trifecta_det_old"), 16}, {QStringLiteral("ma_sf_det_old"), 18},
    {QStringLiteral("ma_pks2_old"), 15},     {QStringLiteral("ma_pks6_old"), 23},
    {QStringLiteral("ventas_general"), 10},  {QStringLiteral("bitacora"), 19},
    {QStringLiteral("bitacora_exoticas"), 19}, {QStringLiteral("boletosdevueltos"), 10},
    {QStringLiteral("confirmaciones_piks"), 9}, {QStringLiteral("ventas_auditoria"), 17},
};

// Names the tables with no positional shape and adds those that have one. The check skips names
// already written by hand, such as grupos or carreras, so that no table appears twice.
QStringList todasLasTablas()
{
    QStringList t = palabras("configuracion centroshipicos grupos subgrupos usuarios hipodromos "
                             "hipodromos_reglas juegos caballos carreras venta_cupo_ganadores "
                             "carreras_remate ma_principal_general");
    for (const Forma& f : formasPosicionales())
        if (!t.contains(f.tabla))
            t << f.tabla;
    return t;
}

// --- lectura del catálogo -----------------------------------------------------------------

QStringList columnasDe(const QString& tabla)
{
    // DATABASE() limits the search to the test schema, since another schema on the same server may
    // hold tables of the same name. A table that does not exist gives an empty list, not an error.
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT column_name AS c FROM information_schema.columns "
                       "WHERE table_schema = DATABASE() AND table_name = ? ORDER BY ordinal_position"),
        {tabla});
    QStringList c;
    for (qsizetype i = 0; i < r.filas(); ++i)
        c << r.valor(i, u"c").toString();
    return c;
}

// Cada índice de una tabla como su lista de columnas, en el orden del índice.
QList<QStringList> indicesDe(const QString& tabla)
{
    // The order matters for the grouping below: rows of one index must come together, and
    // seq_in_index puts its columns in index order.
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT index_name AS i, column_name AS c FROM information_schema.statistics "
                       "WHERE table_schema = DATABASE() AND table_name = ? "
                       "ORDER BY index_name, seq_in_index"),
        {tabla});
    QList<QStringList> indices;
    QString actual;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const QString nombre = r.valor(i, u"i").toString();
        // A change of name opens a new list, and isEmpty() covers the first row. For ma_principal,
        // the five rows of PRIMARY and indice_query_suma become two lists, one of one column and
        // one of four.
        if (nombre != actual || indices.isEmpty()) {
            indices.append(QStringList());
            actual = nombre;
        }
        indices.last() << r.valor(i, u"c").toString();
    }
    return indices;
}

// An index serves a search only through its leading columns, so one on fecha, id_hipodromo and
// carrera counts for fecha alone but not for carrera alone. An index shorter than the prefix
// yields a shorter list and so does not match.
bool tieneIndiceQueEmpiezaCon(const QString& tabla, const QStringList& prefijo)
{
    for (const QStringList& indice : indicesDe(tabla))
        if (indice.mid(0, prefijo.size()) == prefijo)
            return true;
    return false;
}

QString definicion(const QString& tabla)
{
    // An identifier cannot be a bound parameter, so the name is put into the text between
    // backticks. The second column of SHOW CREATE TABLE holds the statement.
    return kt::central().consultar(QStringLiteral("SHOW CREATE TABLE `%1`").arg(tabla)).valor(0, 1).toString();
}

// Un valor que el servidor acepta para una columna de ese tipo, escrito como texto, como el
// sistema pone entre comillas cada valor que escribe.
// La fila de la escritura número vez: números y textos cambian de una escritura a otra, para
// que los nombres y llaves únicos acepten ambas filas.
QString valorDePrueba(const QString& tipo, int vez = 1)
{
    // Dates and times are the same in both writes; only the values of other types change, so a
    // unique index over dates alone would reject the second row.
    if (tipo == QLatin1String("date"))
        return QStringLiteral("2026-12-21");
    if (tipo == QLatin1String("time"))
        return QStringLiteral("10:30:00");
    // The first write gives "7" and the second "8": valid both as a number and as text, and short
    // enough for a one-character column.
    return QString::number(6 + vez);  // un número, o un texto de una cifra
}

// The schema is created once for the whole suite, so its tests share it and should only read. The
// one that inserts rows recreates the base before and after itself.
class Esquema : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kt::recrearBase(); }
};

// --- formas --------------------------------------------------------------------------------

TEST_F(Esquema, CadaTablaPosicionalTieneSusColumnasEnOrden)
{
    for (const Forma& f : formasPosicionales()) {
        SCOPED_TRACE(f.tabla.toStdString());
        // Comparing the joined text checks names, order and count together.
        EXPECT_EQ(u8(columnasDe(f.tabla)), u8(f.columnas));
        const auto cuenta = kCuentas.find(f.tabla);
        // Tables not listed in kCuentas skip the count but have still had their columns compared
        // above.
        if (cuenta != kCuentas.end()) {
            EXPECT_EQ(f.columnas.size(), cuenta->second);
        }
    }
}

TEST_F(Esquema, LasPosicionesFijasDeCarrerasSonLasDeLaCargaDeCarreras)
{
    // La ventana de carga de carreras escribe sus campos en 2 a 5, 9 y 10, el valor 1 en 11,
    // 12, 43 y 44 y 0 en todas las demás: los 1 deben caer en columnas que ninguna sentencia
    // lee, así un caballo nuevo nunca abre una carrera por sí solo.
    const QStringList c = columnasDe(QStringLiteral("carreras"));
    // Must stop the test here, because the positions below are read with at(), which does not
    // tolerate an index out of range.
    ASSERT_EQ(c.size(), 58);
    // Positions count from 1 as in the insert statement, hence the minus one: position 9 is
    // c.at(8), nu_caballo.
    const std::map<int, QString> fijas{{1, QStringLiteral("id_carrera")}, {2, QStringLiteral("fecha")},
                                       {3, QStringLiteral("hora")},       {4, QStringLiteral("carrera")},
                                       {5, QStringLiteral("caballo")},    {9, QStringLiteral("nu_caballo")},
                                       {10, QStringLiteral("id_hipodromo")}};
    for (const auto& [posicion, columna] : fijas)
        EXPECT_EQ(u8(c.at(posicion - 1)), u8(columna)) << "posicion " << posicion;
    // These four are extra1, extra2, extra3 and extra4. Inserting a column anywhere before
    // position 44 would push at least one of them onto a column with meaning.
    for (const int posicion : {11, 12, 43, 44})
        EXPECT_TRUE(c.at(posicion - 1).startsWith(QLatin1String("extra"))) << "posicion " << posicion;
}

TEST_F(Esquema, ExistenTodasLasTablasCentralesYNingunaMas)
{
    // MariaDB lists sequences among the tables, so they are left out here and checked in a test of
    // their own.
    const Resultado r = kt::central().consultar(QStringLiteral(
        "SELECT table_name AS t FROM information_schema.tables WHERE table_schema = DATABASE() "
        "AND table_type <> 'SEQUENCE'"));
    QSet<QString> hay;
    for (qsizetype i = 0; i < r.filas(); ++i)
        hay.insert(r.valor(i, u"t").toString());
    const QStringList esperadas = todasLasTablas();
    // Equality of the two sets fails both for an expected table that is not there and for one that
    // nobody declared, so a new table must also be added to todasLasTablas().
    EXPECT_EQ(u8(hay), u8(QSet<QString>(esperadas.begin(), esperadas.end())));
}

// Las llaves de los boletos salen de dos secuencias, con INCREMENT BY 0 para que en un
// clúster cada nodo avance de a su auto_increment_increment desde su propio desplazamiento, y
// sin caché (una caída del servidor no vuelve a dar un número); las columnas llave no tienen
// valor por omisión: cada insert nombra su llave.
TEST_F(Esquema, LasClavesDeLosBoletosVienenDeSusSecuencias)
{
    const Resultado r = kt::central().consultar(QStringLiteral(
        "SELECT table_name AS t FROM information_schema.tables WHERE table_schema = DATABASE() "
        "AND table_type = 'SEQUENCE' ORDER BY table_name"));
    // The order by name makes row 0 seq_ma_exoticas and row 1 seq_ma_principal; exactly two also
    // means that no other sequence exists.
    ASSERT_EQ(r.filas(), 2);
    EXPECT_EQ(u8(r.valor(0, u"t").toString()), "seq_ma_exoticas");
    EXPECT_EQ(u8(r.valor(1, u"t").toString()), "seq_ma_principal");
    for (const char* secuencia : {"seq_ma_exoticas", "seq_ma_principal"}) {
        // MariaDB lets a sequence be read like a table of a single row that holds its settings.
        const Resultado q = kt::central().consultar(QStringLiteral("SELECT increment, start_value, cache_size FROM %1")
                                                        .arg(QLatin1String(secuencia)));
        EXPECT_EQ(q.valor(0, u"increment").toLongLong(), 0) << secuencia;
        EXPECT_EQ(q.valor(0, u"cache_size").toLongLong(), 0) << secuencia;
        EXPECT_EQ(q.valor(0, u"start_value").toLongLong(), 1) << secuencia;
    }
    const struct {
        const char* tabla;
        const char* columna;
        const char* secuencia;
    } claves[] = {{"ma_principal", "numero", "seq_ma_principal"}, {"ma_exoticas", "id_exotica", "seq_ma_exoticas"}};
    for (const auto& c : claves) {
        const Resultado d = kt::central().consultar(
            QStringLiteral("SELECT column_default AS d, extra AS x FROM information_schema.columns "
                           "WHERE table_schema = DATABASE() AND table_name = ? AND column_name = ?"),
            {QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna)});
        // Without this row the next reads would have nothing to look at, so a renamed key column
        // stops the test with the table's name.
        ASSERT_EQ(d.filas(), 1) << c.tabla;
        EXPECT_TRUE(d.valor(0, u"d").isNull()) << c.tabla << ": " << u8(d.valor(0, u"d").toString());
        EXPECT_FALSE(d.valor(0, u"x").toString().contains(QLatin1String("auto_increment"))) << c.tabla;
    }
}

TEST_F(Esquema, CadaTablaEsInnoDBLatin1ConClavePrimaria)
{
    // Galera sólo replica tablas InnoDB con llave primaria.
    const Resultado r = kt::central().consultar(QStringLiteral(
        "SELECT t.table_name AS t, t.engine AS e, t.table_collation AS k, "
        "  (SELECT COUNT(*) FROM information_schema.table_constraints c "
        "   WHERE c.table_schema = DATABASE() AND c.table_name = t.table_name "
        "     AND c.constraint_type = 'PRIMARY KEY') AS pk "
        "FROM information_schema.tables t WHERE t.table_schema = DATABASE() AND t.table_type <> 'SEQUENCE'"));
    // An empty result would let the loop pass without checking anything.
    ASSERT_GT(r.filas(), 0);
    for (qsizetype i = 0; i < r.filas(); ++i) {
        SCOPED_TRACE(r.valor(i, u"t").toString().toStdString());
        EXPECT_EQ(u8(r.valor(i, u"e").toString()), "InnoDB");
        // Any latin1 collation is accepted; only the character set is fixed here.
        EXPECT_TRUE(r.valor(i, u"k").toString().startsWith(QLatin1String("latin1_")));
        EXPECT_EQ(r.valor(i, u"pk").toLongLong(), 1);
    }
}

TEST_F(Esquema, CadaColumnaEsNotNullConValorPorDefectoYTextoLatin1)
{
    // Sequences also show their internal columns in this catalogue and would not follow these
    // rules, so the subquery removes them.
    const Resultado r = kt::central().consultar(QStringLiteral(
        "SELECT table_name AS t, column_name AS c, is_nullable AS n, column_default AS d, "
        "  extra AS x, data_type AS y, character_set_name AS s "
        "FROM information_schema.columns WHERE table_schema = DATABASE() AND table_name NOT IN "
        "(SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE() "
        "AND table_type = 'SEQUENCE')"));
    ASSERT_GT(r.filas(), 0);
    for (qsizetype i = 0; i < r.filas(); ++i) {
        SCOPED_TRACE((r.valor(i, u"t").toString() + QLatin1Char('.') + r.valor(i, u"c").toString()).toStdString());
        EXPECT_EQ(u8(r.valor(i, u"n").toString()), "NO");
        // Las llaves de secuencia no tienen valor por omisión: cada insert nombra la suya.
        const QString columna = r.valor(i, u"t").toString() + QLatin1Char('.') + r.valor(i, u"c").toString();
        const bool llaveDeSecuencia =
            columna == QLatin1String("ma_principal.numero") || columna == QLatin1String("ma_exoticas.id_exotica");
        // An auto_increment column has no default of its own, so it is left out of the check.
        if (!r.valor(i, u"x").toString().contains(QLatin1String("auto_increment"))) {
            // The equality works both ways: an ordinary column without a default fails, and so
            // does a ticket key that has gained one.
            EXPECT_EQ(r.valor(i, u"d").isNull(), llaveDeSecuencia);
        }
        const QString tipo = r.valor(i, u"y").toString();
        // The suffix takes in text and its relatives such as mediumtext. Other types have no
        // character set to compare.
        if (tipo == QLatin1String("varchar") || tipo.endsWith(QLatin1String("text"))) {
            EXPECT_EQ(u8(r.valor(i, u"s").toString()), "latin1");
        }
    }
}

TEST_F(Esquema, MaPrincipalTieneLaDefinicionQueElDiaRecrea)
{
    const Resultado r = kt::central().consultar(QStringLiteral(
        "SELECT column_name AS c, column_type AS t, column_default AS d, extra AS x "
        "FROM information_schema.columns WHERE table_schema = DATABASE() AND table_name = 'ma_principal' "
        "ORDER BY ordinal_position"));
    // Defaults are written the way MariaDB's catalogue returns them: text keeps its quotes and
    // numbers do not. So llave3, a varchar, expects '0' with quotes while carrera, an int, expects
    // a bare 0.
    const struct {
        const char* columna;
        const char* tipo;
        const char* defecto;
    } esperadas[] = {
        {"numero", "double", nullptr},         {"carrera", "int(11)", "0"},
        {"caballo", "int(11)", "0"},           {"win", "double", "0"},
        {"place", "double", "0"},              {"showj", "double", "0"},
        {"id_usuario", "int(11)", "0"},        {"id_ch", "int(11)", "0"},
        {"hora", "varchar(15)", "''"},         {"fecha", "date", "'2020-01-01'"},
        {"estatus", "int(11)", "0"},           {"nu_boleto", "varchar(15)", "''"},
        {"cobrado", "double", "0"},            {"fecha_cobro", "varchar(10)", "''"},
        {"llave", "varchar(100)", "''"},       {"llave2", "varchar(100)", "''"},
        {"llave3", "varchar(100)", "'0'"},     {"llave4", "varchar(100)", "''"},
        {"llave5", "varchar(100)", "''"},      {"llave6", "varchar(100)", "''"},
        {"id_hipodromo", "int(11)", "0"},
    };
    // Keeps esperadas[i] within the array if the table has gained columns, and fails if it has
    // lost some.
    ASSERT_EQ(r.filas(), qsizetype(std::size(esperadas)));
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const auto& e = esperadas[i];
        SCOPED_TRACE(e.columna);
        EXPECT_EQ(u8(r.valor(i, u"c").toString()), std::string(e.columna));
        EXPECT_EQ(u8(r.valor(i, u"t").toString()), std::string(e.tipo));
        // A null pointer stands for "no default"; the key's one is checked after the loop instead
        // of being compared as text.
        if (e.defecto) {
            EXPECT_EQ(u8(r.valor(i, u"d").toString()), std::string(e.defecto));
        }
    }
    // La llave: sin valor por omisión ni autonumeración (cada insert la toma de la secuencia).
    EXPECT_TRUE(r.valor(0, u"d").isNull());
    EXPECT_FALSE(r.valor(0, u"x").toString().contains(QLatin1String("auto_increment")));

    const Resultado k = kt::central().consultar(QStringLiteral(
        "SELECT index_name AS i, column_name AS c, index_type AS y FROM information_schema.statistics "
        "WHERE table_schema = DATABASE() AND table_name = 'ma_principal' "
        "  AND index_name IN ('PRIMARY', 'indice_query_suma') ORDER BY index_name, seq_in_index"));
    // The query admits just two index names, so whatever is not PRIMARY belongs to
    // indice_query_suma.
    QStringList suma;
    QStringList primaria;
    for (qsizetype i = 0; i < k.filas(); ++i) {
        (k.valor(i, u"i").toString() == QLatin1String("PRIMARY") ? primaria : suma) << k.valor(i, u"c").toString();
        EXPECT_EQ(u8(k.valor(i, u"y").toString()), "BTREE");
    }
    EXPECT_EQ(u8(primaria), u8(QStringList{QStringLiteral("numero")}));
    // Column order is part of the check: the same four columns in another order would serve
    // different searches.
    EXPECT_EQ(u8(suma), u8(palabras("caballo carrera fecha id_ch")));
}

TEST_F(Esquema, JuegosTraeSusFilas)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT id_juego, juego, id_tipojuego FROM juegos ORDER BY id_juego"));
    std::map<qint64, QString> juegos;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const qint64 id = r.valor(i, u"id_juego").toLongLong();
        const QString nombre = r.valor(i, u"juego").toString();
        const bool pick = nombre.startsWith(QLatin1String("PICK"));
        // The two conditions must agree in both directions: each PICK game has type 3 and no other
        // game has it.
        EXPECT_EQ(r.valor(i, u"id_tipojuego").toLongLong() == 3, pick) << nombre.toStdString();
        juegos[id] = nombre;
    }
    const std::map<qint64, QString> fijos{
        {2, QStringLiteral("EXACTA")}, {3, QStringLiteral("TRIFECTA")}, {4, QStringLiteral("SUPERFECTA")},
        {5, QStringLiteral("PICK2")},  {6, QStringLiteral("PICK3")},    {7, QStringLiteral("PICK4")},
        {8, QStringLiteral("PICK5")},  {9, QStringLiteral("PICK6")}};
    // Reading an id that is not there gives an empty name, which shows as a plain mismatch with
    // its id_juego.
    for (const auto& [id, nombre] : fijos)
        EXPECT_EQ(u8(juegos[id]), u8(nombre)) << "id_juego " << id;
    // The eight fixed games plus WPS. With the eight checked above, a ninth row under another name
    // would leave the WPS count at zero.
    ASSERT_EQ(juegos.size(), 9U);
    int wps = 0;
    for (const auto& [id, nombre] : juegos)
        wps += nombre == QLatin1String("WPS") ? 1 : 0;
    // The id of WPS is not fixed by the test; it is enough that it appears once and, as the rows
    // come ordered by id_juego, sorts before EXACTA's 2.
    EXPECT_EQ(wps, 1);
    // El monitor de boletos lista los juegos en el orden de la base: WPS primero.
    EXPECT_EQ(u8(r.valor(0, u"juego").toString()), "WPS");
}

TEST_F(Esquema, ConfiguracionTraeSuUnicaFila)
{
    // Cada lector toma la primera fila de "select * from configuracion": el esquema trae la
    // fila con la primera fecha de negocio y todos los demás ajustes en su valor por omisión.
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT * FROM configuracion"));
    // Readers take the first row, so a second one would make the settings depend on the order in
    // which the server returns them.
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.valor(0, u"fecha").toDate(), QDate(2026, 12, 21));
    EXPECT_EQ(r.valor(0, u"version").toLongLong(), 0);  // nunca más de 10154: sin oferta de actualización
    EXPECT_TRUE(r.valor(0, u"web").toString().isEmpty());
    EXPECT_EQ(r.valor(0, u"mora").toLongLong(), 0);
}

// --- índices -------------------------------------------------------------------------------

TEST_F(Esquema, LosBoletosSeBuscanPorNumeroCarreraYFecha)
{
    // The tables to check are worked out from their columns, so a new positional table falls under
    // the index rules without touching this test.
    QStringList conBoleto;
    QStringList conCarrera;
    QStringList conFecha;
    for (const Forma& f : formasPosicionales()) {
        if (f.columnas.contains(QLatin1String("nu_boleto")))
            conBoleto << f.tabla;
        // historia() always puts id_archivo first, and that is how an archive is told from a
        // working table.
        const bool historia = f.columnas.first() == QLatin1String("id_archivo");
        if (historia)
            conFecha << f.tabla;
        // The prefix "ma" also takes in the archives map_ventaspasadas and maex_ventaspasadas.
        // carreras and carreras_remate do not start that way and are added by hand in the loop
        // below.
        if (f.tabla.startsWith(QLatin1String("ma")) && f.columnas.contains(QLatin1String("fecha")))
            conCarrera << f.tabla;
    }
    // A floor so that a change in the lists cannot leave the loops almost empty. The current
    // shapes give 25: nine tables written out above and the sixteen of combinations.
    ASSERT_GE(conBoleto.size(), 24);
    for (const QString& t : conBoleto)
        EXPECT_TRUE(tieneIndiceQueEmpiezaCon(t, {QStringLiteral("nu_boleto")})) << t.toStdString();
    for (const QString& t : conFecha)
        EXPECT_TRUE(tieneIndiceQueEmpiezaCon(t, {QStringLiteral("fecha")})) << t.toStdString();
    for (const QString& t : conCarrera + QStringList{QStringLiteral("carreras"), QStringLiteral("carreras_remate")}) {
        const QStringList c = columnasDe(t);
        // Picks have no carrera column, so their index must go on with the first race of the
        // range: fecha, id_hipodromo, carrera_inicio.
        const QString carrera = c.contains(QLatin1String("carrera")) ? QStringLiteral("carrera")
                                                                       : QStringLiteral("carrera_inicio");
        EXPECT_TRUE(tieneIndiceQueEmpiezaCon(t, {QStringLiteral("fecha"), QStringLiteral("id_hipodromo"), carrera}))
            << t.toStdString();
    }
    EXPECT_TRUE(tieneIndiceQueEmpiezaCon(QStringLiteral("usuarios"), {QStringLiteral("usuario")}));
    EXPECT_TRUE(tieneIndiceQueEmpiezaCon(QStringLiteral("caballos"), {QStringLiteral("nombre")}));
    EXPECT_TRUE(tieneIndiceQueEmpiezaCon(QStringLiteral("hipodromos"), {QStringLiteral("hipodromo")}));
    EXPECT_TRUE(tieneIndiceQueEmpiezaCon(QStringLiteral("centroshipicos"), {QStringLiteral("ch")}));
    EXPECT_TRUE(tieneIndiceQueEmpiezaCon(QStringLiteral("ventas_general"), {QStringLiteral("fecha")}));
    EXPECT_TRUE(tieneIndiceQueEmpiezaCon(QStringLiteral("bitacora"), {QStringLiteral("fecha")}));
    EXPECT_TRUE(tieneIndiceQueEmpiezaCon(QStringLiteral("bitacora_exoticas"), {QStringLiteral("fecha")}));
}

TEST_F(Esquema, LaBusquedaDeUnBoletoUsaElIndice)
{
    // A sample of each kind: the two working tables, their archives and one combination table.
    for (const QString& t : palabras("ma_principal ma_exoticas map_ventaspasadas maex_ventaspasadas ma_pks4")) {
        const Resultado r = kt::central().consultar(
            QStringLiteral("EXPLAIN SELECT * FROM `%1` WHERE nu_boleto = ?").arg(t), {QStringLiteral("1122137")});
        ASSERT_EQ(r.filas(), 1) << t.toStdString();
        // In EXPLAIN the key column names the index the server chose and is NULL when it reads the
        // whole table; NULL becomes an empty text here. The test above proves that the index
        // exists, this one that it is used.
        EXPECT_FALSE(r.valor(0, u"key").toString().isEmpty()) << t.toStdString();
    }
}

// Los logins, los nombres de centro, los nombres de hipódromo y el número de un caballo en su
// carrera son únicos en el esquema mismo, revisen lo que revisen antes las ventanas (los
// logins se comparan sin distinguir mayúsculas).
TEST_F(Esquema, LosNombresYElCorredorSonUnicos)
{
    // The suite shares one schema and these rows would stay in it, so the test begins and ends
    // with a fresh base.
    kt::recrearBase();
    // Each pair differs in whatever is not meant to clash: the two logins have different
    // id_usuario and the two runners different horse names. The rejection can then come only from
    // the rule under test.
    const struct {
        const char* nombre;
        const char* primera;
        const char* segunda;
    } casos[] = {
        {"login", "INSERT INTO usuarios (id_usuario, usuario) VALUES (1, 'ana')",
         "INSERT INTO usuarios (id_usuario, usuario) VALUES (2, 'ANA')"},
        {"centro", "INSERT INTO centroshipicos (ch) VALUES ('CENTRO UNO')",
         "INSERT INTO centroshipicos (ch) VALUES ('CENTRO UNO')"},
        {"hipódromo", "INSERT INTO hipodromos (hipodromo) VALUES ('AQUEDUCT')",
         "INSERT INTO hipodromos (hipodromo) VALUES ('AQUEDUCT')"},
        {"corredor",
         "INSERT INTO carreras (fecha, id_hipodromo, carrera, nu_caballo, caballo) VALUES ('2026-12-21', 1, 2, 3, 'A')",
         "INSERT INTO carreras (fecha, id_hipodromo, carrera, nu_caballo, caballo) VALUES ('2026-12-21', 1, 2, 3, 'B')"},
    };
    for (const auto& c : casos) {
        // The first insert has no expectation around it: if it fails, its exception ends the test,
        // so the rejection below is never credited to a statement that could not work anyway.
        kt::central().ejecutar(QString::fromLatin1(c.primera));
        EXPECT_THROW(kt::central().ejecutar(QString::fromLatin1(c.segunda)), ErrorBD) << c.nombre;
    }
    // Otra carrera, hipódromo o fecha toma el mismo número.
    EXPECT_NO_THROW(kt::central().ejecutar(QStringLiteral(
        "INSERT INTO carreras (fecha, id_hipodromo, carrera, nu_caballo, caballo) VALUES ('2026-12-22', 1, 2, 3, 'A')")));
    kt::recrearBase();
}

// --- escrituras --------------------------------------------------------------------------

class EscrituraPosicional : public ::testing::Test {
protected:
    // Recreated before each test, not once per suite, because these tests write and expect keys to
    // start from 1.
    void SetUp() override { kt::recrearBase(); }
};

// La secuencia de la columna llave de una tabla de boletos del día; vacío en cualquier otra.
QString secuenciaDeLlave(const QString& tabla, const QString& columna)
{
    // Both names must match: numero also exists in bitacora and ventas_auditoria, where it is an
    // ordinary column.
    if (tabla == QLatin1String("ma_principal") && columna == QLatin1String("numero"))
        return QStringLiteral("seq_ma_principal");
    if (tabla == QLatin1String("ma_exoticas") && columna == QLatin1String("id_exotica"))
        return QStringLiteral("seq_ma_exoticas");
    return {};
}

TEST_F(EscrituraPosicional, CadaTablaAceptaSuFilaSinNombresDeColumna)
{
    // Cada valor entre comillas, NULL (0 para usuarios) en la llave: el servidor la numera; en
    // las llaves de secuencia, NEXT VALUE FOR.
    for (const Forma& f : formasPosicionales()) {
        SCOPED_TRACE(f.tabla.toStdString());
        // Read from the live catalogue, in order, so that one value is prepared for each real
        // column with a type it accepts.
        const Resultado tipos = kt::central().consultar(
            QStringLiteral("SELECT data_type AS y, extra AS x, column_default AS d, column_name AS c "
                           "FROM information_schema.columns "
                           "WHERE table_schema = DATABASE() AND table_name = ? ORDER BY ordinal_position"),
            {f.tabla});
        // The second row shows that the numbering moves on and that the unique indexes admit
        // another row with different values.
        for (int vez = 1; vez <= 2; ++vez) {
            // There is one mark per column, but a bound value only for each "?". Keys are written
            // into the statement itself, so the two lists may differ in length.
            QStringList marcas;
            QVariantList valores;
            QString claveDeSecuencia;  // la columna llave que toma su valor de una secuencia, si la hay
            for (qsizetype i = 0; i < tipos.filas(); ++i) {
                if (tipos.valor(i, u"x").toString().contains(QLatin1String("auto_increment"))) {
                    // usuarios takes 0 where the others take NULL; on an auto_increment column
                    // both ask the server for the next number.
                    marcas << (f.tabla == QLatin1String("usuarios") ? QStringLiteral("0") : QStringLiteral("NULL"));
                } else if (const QString secuencia = secuenciaDeLlave(f.tabla, tipos.valor(i, u"c").toString());
                           !secuencia.isEmpty()) {
                    marcas << QStringLiteral("NEXT VALUE FOR ") + secuencia;
                    claveDeSecuencia = tipos.valor(i, u"c").toString();
                } else {
                    marcas << QStringLiteral("?");
                    valores << valorDePrueba(tipos.valor(i, u"y").toString(), vez);
                }
            }
            // For grupos this gives VALUES (NULL,?,?,?) with three bound values. As no column is
            // named, a wrong count would be rejected by the server.
            const QString insertar =
                QStringLiteral("INSERT INTO `%1` VALUES (%2)").arg(f.tabla, marcas.join(QLatin1Char(',')));
            if (!claveDeSecuencia.isEmpty()) {
                // Una llave de secuencia: LAST_INSERT_ID() no sabe de ella; RETURNING la da.
                Resultado r;
                ASSERT_NO_THROW(r = kt::central().consultar(insertar + QStringLiteral(" RETURNING `%1`").arg(claveDeSecuencia),
                                                            valores));
                ASSERT_EQ(r.filas(), 1);
                // A new sequence gives 1 and then 2. This relies on the server's
                // auto_increment_increment being 1, since the sequence advances by that step.
                EXPECT_EQ(r.valor(0, 0).toLongLong(), vez);
                continue;
            }
            Ejecucion e;
            ASSERT_NO_THROW(e = kt::central().ejecutar(insertar, valores));
            EXPECT_EQ(e.filas, 1);
            // The key of an auto_increment table is reported by the execution itself, and on a
            // fresh base it matches the number of the write.
            EXPECT_EQ(e.nuevaClave, vez);
        }
    }
}

TEST_F(EscrituraPosicional, UnaFilaConUnValorDeMasODeMenosSeRechaza)
{
    // grupos has four columns, so three values fall one short and the five in the next statement
    // are one too many.
    EXPECT_THROW(kt::central().ejecutar(QStringLiteral("INSERT INTO grupos VALUES (NULL, 'A', '')")), ErrorBD);
    EXPECT_THROW(kt::central().ejecutar(QStringLiteral("INSERT INTO grupos VALUES (NULL, 'A', '', '', '')")),
                 ErrorBD);
    // Neither attempt may leave a row behind.
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT * FROM grupos")).filas(), 0);
}

// La tabla del día creada de nuevo dos veces conserva su forma y su llave de secuencia: una
// inserción por posición nombra la llave con NEXT VALUE FOR (la numeración vuelve a empezar
// con la función propia de la venta); DEFAULT y NULL se rechazan en vez de tomar un número
// que la secuencia entregue después.
TEST_F(EscrituraPosicional, CrearElDiaDosVecesDejaMaPrincipalVaciaYNumeradaPorSuSecuencia)
{
    // The definition is kept before anything is dropped, to compare it at the end with what the
    // script creates.
    const QString antes = definicion(QStringLiteral("ma_principal"));
    // Twenty values, all the columns after the key. It starts with a comma so that each use below
    // can put its own expression for the key in front.
    const QString valores = QStringLiteral(
        ",'3','5','2','0','0','1','1','10:00:00','2026-12-21','0','','0','','','','0','','','','1')");
    const QString insertar = QStringLiteral("INSERT INTO ma_principal VALUES (NEXT VALUE FOR seq_ma_principal") + valores;
    // These two rows use up numbers 1 and 2 of the sequence, and that is why the insert after the
    // recreation must get 3.
    kt::central().ejecutar(insertar);
    kt::central().ejecutar(insertar);
    // Twice, so that the script is also tried on a table that it created itself.
    for (int vez = 0; vez < 2; ++vez) {
        kt::central().ejecutar(QStringLiteral("DROP TABLE IF EXISTS `ma_principal`"));
        EjecutarGuion(kt::central(), QStringLiteral(KESTO_SOURCE_DIR "/schema/ma_principal.sql"));
    }
    // SHOW CREATE TABLE covers columns, defaults, indexes, engine and character set at once, so
    // the script used for the day cannot drift from the main schema unnoticed.
    EXPECT_EQ(u8(definicion(QStringLiteral("ma_principal"))), u8(antes));
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT * FROM ma_principal")).filas(), 0);
    const Resultado r = kt::central().consultar(insertar + QStringLiteral(" RETURNING numero"));
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.valor(0, 0).toLongLong(), 3);  // la secuencia sigue hasta que el día la reinicia
    EXPECT_THROW(kt::central().ejecutar(QStringLiteral("INSERT INTO ma_principal VALUES (NULL") + valores), ErrorBD);
    EXPECT_THROW(kt::central().ejecutar(QStringLiteral("INSERT INTO ma_principal VALUES (DEFAULT") + valores), ErrorBD);
    // The same rule for the other ticket table: an insert that leaves out id_exotica is rejected
    // because the column has no default.
    EXPECT_THROW(kt::central().ejecutar(QStringLiteral("INSERT INTO ma_exoticas (id_ch) VALUES (1)")), ErrorBD);
}

TEST_F(EscrituraPosicional, LosTextosCifradosVuelvenByteAByte)
{
    // Los sellos y las claves pueden llevar cualquier código 0-255. Leído de una columna
    // latin1 y escrito de vuelta por la conexión, cada uno debe conservar sus bytes exactos.
    QStringList trozos(3);
    // Each code becomes two hexadecimal digits and c / 100 chooses the piece: 0 to 99 go to the
    // first, 100 to 199 to the second and 200 to 255 to the third. Each piece then fits a
    // varchar(100); code 100 is written as 64 and opens the second.
    for (int c = 0; c < 256; ++c)
        trozos[c / 100] += QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    // UNHEX builds the bytes inside the server, so this first row does not depend on how the
    // connection converts text.
    kt::central().ejecutar(
        QStringLiteral("INSERT INTO ma_principal (numero, llave, llave2, llave5) VALUES (NEXT VALUE FOR seq_ma_principal, "
                       "UNHEX(?), UNHEX(?), UNHEX(?))"),
        {trozos[0], trozos[1], trozos[2]});
    const Resultado leido = kt::central().consultar(QStringLiteral("SELECT llave, llave2, llave5 FROM ma_principal"));
    ASSERT_EQ(leido.filas(), 1);
    // One character per byte, the zero byte included: a text cut at the first zero, or a code
    // widened to two characters, would change the length.
    EXPECT_EQ(leido.valor(0, u"llave").toString().size(), 100);
    // The second row goes through the connection as bound text, and this is the path under test;
    // the first row serves as its reference.
    kt::central().ejecutar(QStringLiteral("INSERT INTO ma_principal (numero, llave, llave2, llave5) "
                                          "VALUES (NEXT VALUE FOR seq_ma_principal, ?, ?, ?)"),
                           {leido.valor(0, 0), leido.valor(0, 1), leido.valor(0, 2)});
    // Compared as hexadecimal, so that the check itself undergoes no conversion of characters.
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT HEX(llave) AS a, HEX(llave2) AS b, HEX(llave5) AS c FROM ma_principal ORDER BY numero"));
    ASSERT_EQ(r.filas(), 2);
    for (qsizetype fila = 0; fila < 2; ++fila) {
        EXPECT_EQ(u8(r.valor(fila, u"a").toString()), u8(trozos[0])) << "fila " << fila;
        EXPECT_EQ(u8(r.valor(fila, u"b").toString()), u8(trozos[1])) << "fila " << fila;
        EXPECT_EQ(u8(r.valor(fila, u"c").toString()), u8(trozos[2])) << "fila " << fila;
    }
}

// --- datos de demostración -----------------------------------------------------------------

class Demo : public ::testing::Test {
protected:
    // Loaded once and shared, so the tests of this suite must only read.
    static void SetUpTestSuite()
    {
        kt::recrearBase();
        kt::cargarDemo();
    }
    // Shortens the queries below. The SQL text is read as latin1, and the values travel as bound
    // parameters.
    static Resultado leer(const char* sql, const QVariantList& p = {})
    {
        return kt::central().consultar(QString::fromLatin1(sql), p);
    }
};

TEST_F(Demo, ConfiguracionTieneUnaSolaFilaConLaFechaDeNegocio)
{
    const Resultado r = leer("SELECT fecha, hora, version, dias, cab_max, topeboleto FROM configuracion");
    // cargarDemo() runs on a base whose schema already brings its configuration row, so the demo
    // data must change that row and not add another.
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.valor(0, u"fecha").toDate(), kt::kDiaDemo);
    EXPECT_EQ(r.valor(0, u"version").toLongLong(), 10154);  // sin oferta de actualización
    EXPECT_GT(r.valor(0, u"dias").toLongLong(), 0);
    EXPECT_GT(r.valor(0, u"cab_max").toLongLong(), 11);
    EXPECT_GT(r.valor(0, u"topeboleto").toDouble(), 0.0);
}

TEST_F(Demo, HayUnUsuarioDeCadaNivelConClave1234)
{
    // The last column is the expected mascara: taquillabs is the only login with 0, and it shares
    // its level with taquilla.
    const struct {
        const char* login;
        const char* nivel;
        int mascara;
    } usuarios[] = {{"oculto", "Administrador Oculto", 1}, {"admin", "Administrador", 1},
                    {"gerente", "Gerente", 1},             {"supervisor", "Supervisor", 1},
                    {"taquilla", "Taquilla", 1},           {"taquillabs", "Taquilla", 0},
                    {"subasta", "Subasta", 1},             {"socio", "Socio", 1}};
    // The stored password bytes below hold only for this key; changing the key means producing the
    // demo passwords again.
    EXPECT_EQ(u8(kt::claveCifrado()), "KestoLane1");
    for (const auto& u : usuarios) {
        SCOPED_TRACE(u.login);
        // The inner join also checks the centre: a user whose id_ch matches none would return no
        // row and stop at the ASSERT.
        const Resultado r = leer("SELECT u.clave, HEX(u.clave) AS h, u.nivel, u.estatus, u.mascara, u.mac, "
                                 "  c.valor_dolar FROM usuarios u JOIN centroshipicos c ON c.id_ch = u.id_ch "
                                 "WHERE u.usuario = ?",
                                 {QString::fromLatin1(u.login)});
        ASSERT_EQ(r.filas(), 1);
        EXPECT_EQ(u8(r.valor(0, u"nivel").toString()), std::string(u.nivel));
        EXPECT_EQ(u8(r.valor(0, u"estatus").toString()), "Activo");
        EXPECT_EQ(r.valor(0, u"mascara").toLongLong(), u.mascara);
        EXPECT_TRUE(r.valor(0, u"mac").toString().isEmpty());
        EXPECT_GT(r.valor(0, u"valor_dolar").toDouble(), 0.0);
        // Three views of the same password: the raw bytes in the table, then deciphering them,
        // then enciphering the plain text again. A fault in just one direction of the cipher shows
        // up here.
        EXPECT_EQ(u8(r.valor(0, u"h").toString()), "BCD7E6E8");
        EXPECT_EQ(u8(Desencriptar(r.valor(0, u"clave").toString(), kt::claveCifrado())), "1234");
        EXPECT_EQ(u8(Encriptar(QStringLiteral("1234"), kt::claveCifrado())), u8(r.valor(0, u"clave").toString()));
    }
    EXPECT_EQ(leer("SELECT COUNT(DISTINCT id_ch) AS n FROM usuarios").valor(0, u"n").toLongLong(), 2);
}

TEST_F(Demo, CadaHipodromoTieneLosLimitesDeSuClase)
{
    // The left join keeps a class that no track uses, with a count of 0, so it fails the check on
    // n. The MIN over LEAST reduces the eleven limits to one figure: if it is above zero, they all
    // are.
    const Resultado r = leer("SELECT r.id_clase, COUNT(h.id_hipodromo) AS n, MIN(LEAST(r.win, r.place, r.showj, "
                             "  r.exacta, r.trifecta, r.superfecta, r.pick2, r.pick3, r.pick4, r.pick5, r.pick6)) AS m "
                             "FROM hipodromos_reglas r LEFT JOIN hipodromos h ON h.id_clase = r.id_clase "
                             "GROUP BY r.id_clase ORDER BY r.id_clase");
    ASSERT_EQ(r.filas(), 3);
    for (qsizetype i = 0; i < r.filas(); ++i) {
        // With three rows in order, the ids must be exactly 1, 2 and 3.
        EXPECT_EQ(r.valor(i, u"id_clase").toLongLong(), i + 1);
        EXPECT_GE(r.valor(i, u"n").toLongLong(), 1) << "clase " << i + 1;
        EXPECT_GT(r.valor(i, u"m").toDouble(), 0.0) << "clase " << i + 1;
    }
    // The opposite direction: no track may point to a class without rules, nor have an estatus
    // other than 1.
    EXPECT_EQ(leer("SELECT COUNT(*) AS n FROM hipodromos h LEFT JOIN hipodromos_reglas r ON r.id_clase = h.id_clase "
                   "WHERE r.id_clase IS NULL OR h.estatus <> 1")
                  .valor(0, u"n")
                  .toLongLong(),
              0);
}

TEST_F(Demo, ElProgramaDelDiaEstaAbiertoParaTodosLosJuegos)
{
    const Resultado c = leer("SELECT fecha, hora FROM configuracion");
    const QDate fecha = c.valor(0, u"fecha").toDate();
    // Races are compared with the time stored in configuracion and not with the clock, so the
    // result does not depend on when the test runs.
    const QTime hora = c.valor(0, u"hora").toTime();

    // One row per race, with its horses summed up. The MIN of LEAST falls to 0 if any of the seven
    // sale flags is 0 on any horse, and the MAX of retirado + estado rises if any horse is marked.
    const Resultado r = leer("SELECT id_hipodromo, carrera, COUNT(*) AS n, COUNT(DISTINCT nu_caballo) AS d, "
                             "  MIN(nu_caballo) AS primero, MAX(nu_caballo) AS ultimo, MIN(hora) AS h1, MAX(hora) AS h2, "
                             "  MIN(LEAST(venta, venta_rm, ventap2, ventap3, ventap4, ventap5, ventap6)) AS abierta, "
                             "  MAX(retirado + estado) AS marcas, MAX(div_win1a) AS procesada "
                             "FROM carreras WHERE fecha = ? GROUP BY id_hipodromo, carrera ORDER BY id_hipodromo, carrera",
                             {fecha});
    std::map<qint64, int> carrerasPorHipodromo;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const qint64 hip = r.valor(i, u"id_hipodromo").toLongLong();
        const qint64 carrera = r.valor(i, u"carrera").toLongLong();
        SCOPED_TRACE(QStringLiteral("hipodromo %1 carrera %2").arg(hip).arg(carrera).toStdString());
        ++carrerasPorHipodromo[hip];
        // Races arrive in order within each track, so the running count must equal the race
        // number. With races 1, 2 and 4, the third row would compare 4 with 3 and fail.
        EXPECT_EQ(carrera, carrerasPorHipodromo[hip]);  // carreras numeradas 1, 2, ... sin huecos
        const qint64 n = r.valor(i, u"n").toLongLong();
        EXPECT_GE(n, 8);
        EXPECT_LE(n, 12);
        // As many distinct numbers as horses, the first being 1 and the last n, leaves only one
        // possibility: numbers 1 to n with no gap or repetition.
        EXPECT_EQ(r.valor(i, u"d").toLongLong(), n);
        EXPECT_EQ(r.valor(i, u"primero").toLongLong(), 1);
        EXPECT_EQ(r.valor(i, u"ultimo").toLongLong(), n);
        EXPECT_EQ(r.valor(i, u"h1").toTime(), r.valor(i, u"h2").toTime());  // una hora de salida por carrera
        EXPECT_GT(r.valor(i, u"h1").toTime(), hora);
        EXPECT_EQ(r.valor(i, u"abierta").toLongLong(), 1);
        EXPECT_EQ(r.valor(i, u"marcas").toLongLong(), 0);
        EXPECT_EQ(r.valor(i, u"procesada").toDouble(), 0.0);
    }
    std::vector<int> cuentas;
    for (const auto& [hip, n] : carrerasPorHipodromo)
        cuentas.push_back(n);
    std::sort(cuentas.begin(), cuentas.end());
    // The reads of the last and next-to-last elements need at least two tracks.
    ASSERT_GE(cuentas.size(), 2U);
    EXPECT_GE(cuentas.back(), 7);
    // After the sort, the largest track is last and the second largest just before it: one track
    // has seven races or more and another at least three.
    EXPECT_GE(cuentas[cuentas.size() - 2], 3);

    // Races refer to the horse by name and not by id, so a name spelled differently in caballos
    // would appear here as a row without a match.
    EXPECT_EQ(leer("SELECT COUNT(*) AS n FROM carreras k LEFT JOIN caballos c ON c.nombre = k.caballo "
                   "WHERE c.id_caballo IS NULL OR k.caballo = ''")
                  .valor(0, u"n")
                  .toLongLong(),
              0);
    EXPECT_EQ(leer("SELECT COUNT(*) AS n FROM carreras k LEFT JOIN hipodromos h ON h.id_hipodromo = k.id_hipodromo "
                   "WHERE h.id_hipodromo IS NULL")
                  .valor(0, u"n")
                  .toLongLong(),
              0);
}

TEST_F(Demo, CadaCentroTieneSuGrupoSuCupoYLosMaximosDeVenta)
{
    // The left joins keep a centre that lacks its group or its quota, which then shows as NULL.
    // The quota is joined by the centre's name, so renaming a centre in one table alone breaks the
    // link.
    const Resultado r = leer("SELECT c.ch, g.id_grupo, v.ch AS cupo, c.apuesta_maxwin, c.apuesta_maxplace, "
                             "  c.apuesta_maxshow FROM centroshipicos c LEFT JOIN grupos g ON g.id_grupo = c.id_grupo "
                             "LEFT JOIN venta_cupo_ganadores v ON v.ch = c.ch");
    // Exactly two also rules out a centre repeated because it matches more than one quota row.
    ASSERT_EQ(r.filas(), 2);
    for (qsizetype i = 0; i < r.filas(); ++i) {
        SCOPED_TRACE(r.valor(i, u"ch").toString().toStdString());
        EXPECT_FALSE(r.valor(i, u"id_grupo").isNull());
        EXPECT_FALSE(r.valor(i, u"cupo").isNull());
        EXPECT_GT(r.valor(i, u"apuesta_maxwin").toDouble(), 0.0);
        EXPECT_GT(r.valor(i, u"apuesta_maxplace").toDouble(), 0.0);
        EXPECT_GT(r.valor(i, u"apuesta_maxshow").toDouble(), 0.0);
    }
}

// Los nombres de la demostración no repiten el rótulo que las ventanas y los boletos les ponen
// delante ("CENTRO HÍPICO ", "TAQUILLA ", "Taq.: ", "C.H. ").
TEST_F(Demo, LosNombresNoRepitenSuRotulo)
{
    const struct {
        const char* que;
        const char* sql;
    } casos[] = {
        {"centro", "SELECT ch AS nombre FROM centroshipicos"},
        {"taquilla", "SELECT nombre FROM usuarios WHERE nivel = 'Taquilla'"},
    };
    // Both spellings are listed because ignoring case does not make an accented letter equal to a
    // plain one.
    const QStringList rotulos = {QStringLiteral("CENTRO"), QStringLiteral("C.H."), QStringLiteral("HIPICO"),
                                 QStringLiteral("HÍPICO"), QStringLiteral("TAQUILLA"), QStringLiteral("TAQ")};
    for (const auto& c : casos) {
        const Resultado r = leer(c.sql);
        // Avoids a pass on an empty list; the demo has two centres and at least the two Taquilla
        // logins checked above.
        ASSERT_GE(r.filas(), 2) << c.que;
        for (qsizetype i = 0; i < r.filas(); ++i) {
            const QString nombre = r.valor(i, u"nombre").toString();
            // Compared word by word, so "TAQUILLA UNO" fails but a longer word that merely
            // contains a label does not.
            for (const QString& rotulo : rotulos)
                EXPECT_FALSE(nombre.split(QLatin1Char(' ')).contains(rotulo, Qt::CaseInsensitive))
                    << c.que << ": " << nombre.toStdString();
        }
    }
}

// Una instalación nueva carga la demostración sin día: el día de negocio, el programa de
// carreras y los caballos son del día en que se carga, así que las ventanas que abren con la
// fecha del día muestran sus carreras; los ingresos y las altas quedan en días anteriores.
TEST(DemoDelDia, SinDiaLaDemostracionEsDelDiaEnQueSeCarga)
{
    kt::recrearBase();
    kt::cargarDemo(std::nullopt);
    // This reference is used again after the second recrearBase(), so that helper has to keep the
    // same connection object alive.
    Conexion& c = kt::central();
    // The day is asked of the server, so a client with another clock or time zone does not change
    // the expected date.
    const QDate hoy = c.consultar(QStringLiteral("SELECT CURDATE()")).valor(0, 0).toDate();
    ASSERT_TRUE(hoy.isValid());
    // On the day that equals the fixed one, a demo that ignored the current date would pass too,
    // so the test stops instead of giving a result that proves nothing.
    ASSERT_NE(hoy, kt::kDiaDemo) << "la prueba no distingue el día de la carga del fijado";
    // Every query given to this helper must have exactly one "?", which receives today's date.
    const auto contar = [&](const char* sql) {
        return c.consultar(QString::fromLatin1(sql), {hoy}).valor(0, 0).toLongLong();
    };
    EXPECT_EQ(c.consultar(QStringLiteral("SELECT fecha FROM configuracion")).valor(0, 0).toDate(), hoy);
    // Counting the rows that differ and expecting zero covers the whole table; on its own it would
    // also accept an empty one, so the next line asks for at least twelve races of today.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM carreras WHERE fecha <> ?"), 0);
    EXPECT_GE(contar("SELECT COUNT(DISTINCT id_hipodromo, carrera) FROM carreras WHERE fecha = ?"), 12);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM caballos WHERE fecha <> ?"), 0);
    // Every user must have entered exactly the day before, while centres below may have any
    // earlier date.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM usuarios WHERE fecha_ingreso <> ? - INTERVAL 1 DAY"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM centroshipicos WHERE fecha_ingreso >= ?"), 0);

    // Con un día fijado antes de cargar, la demostración es de ese día.
    kt::recrearBase();
    // Loaded again on a new base, because the first load left its rows dated today.
    kt::cargarDemo(QDate(2027, 3, 4));
    EXPECT_EQ(c.consultar(QStringLiteral("SELECT fecha FROM configuracion")).valor(0, 0).toDate(), QDate(2027, 3, 4));
    EXPECT_EQ(c.consultar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE fecha <> '2027-03-04'")).valor(0, 0).toLongLong(), 0);
}

// Checks the splitter on the real demo script without a server, so a cut in the wrong place is
// found before any statement runs.
TEST(GuionDemo, NingunaSentenciaSeCortaDentroDeUnLiteral)
{
    // El script de demostración se parte en los ";" de fin de línea: cada parte debe ser una
    // sentencia entera.
    QFile f(QStringLiteral(KESTO_SOURCE_DIR "/schema/demo.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList sentencias = SentenciasDeGuion(QString::fromUtf8(f.readAll()));
    // With no statements, the loop would have nothing to reject.
    ASSERT_FALSE(sentencias.isEmpty());
    for (const QString& s : sentencias) {
        // A piece cut inside a literal would leave a next piece starting with the rest of that
        // text, which matches none of these openings. A new kind of statement in the script must
        // be added here.
        EXPECT_TRUE(s.startsWith(QLatin1String("INSERT INTO")) || s.startsWith(QLatin1String("UPDATE")) ||
                    s.startsWith(QLatin1String("SET @dia_demo")))
            << s.left(60).toStdString();
        // Whole literals have an opening and a closing quote, and a quote doubled inside one adds
        // two more, so the total stays even: 'O''Neil' has four. An odd count means that the cut
        // fell inside a literal.
        EXPECT_EQ(s.count(QLatin1Char('\'')) % 2, 0) << s.left(60).toStdString();
    }
}

}  // namespace
