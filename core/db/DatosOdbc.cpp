#include "core/db/DatosOdbc.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <sqlext.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Como Comprobar, pero el texto del error, con su número, se arma sólo si la llamada falló:
// estas llamadas se repiten por cada parámetro, cada columna y cada celda del resultado.
void comprobarNumerada(SQLRETURN r, const ManejadorOdbc& stmt, const char* contexto, int numero)
{
    if (!SQL_SUCCEEDED(r))
        Comprobar(r, stmt, QString::fromUtf8(contexto).arg(numero));
}

// Las fechas y horas viajan como texto "yyyy-MM-dd" y "HH:mm:ss". Armarlas y leerlas a mano
// cuesta una fracción de lo que cuestan los formatos de Qt, que analizan el patrón en cada
// llamada; lo que no tiene exactamente esa forma pasa por Qt, que da lo de siempre.
QByteArray textoFecha(const QDate& d)
{
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return d.toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return QByteArray(t, 10);
}

QByteArray textoHora(const QTime& h)
{
    if (!h.isValid())
        return h.toString(QStringLiteral("HH:mm:ss")).toUtf8();
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d:%02d", h.hour(), h.minute(), h.second());
    return QByteArray(t, 8);
}

// Las cifras de `texto` desde `desde`, `largo` de ellas; -1 si alguna no es cifra.
int cifras(const QByteArray& texto, qsizetype desde, qsizetype largo)
{
    int n = 0;
    for (qsizetype i = desde; i < desde + largo; ++i) {
        const char c = texto.at(i);
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<QDate> fechaExacta(const QByteArray& b)
{
    if (b.size() != 10 || b.at(4) != '-' || b.at(7) != '-')
        return std::nullopt;
    const int y = cifras(b, 0, 4), m = cifras(b, 5, 2), d = cifras(b, 8, 2);
    if (y < 0 || m < 0 || d < 0)
        return std::nullopt;
    return QDate(y, m, d);
}

std::optional<QTime> horaExacta(const QByteArray& b)
{
    if (b.size() != 8 || b.at(2) != ':' || b.at(5) != ':')
        return std::nullopt;
    const int h = cifras(b, 0, 2), m = cifras(b, 3, 2), s = cifras(b, 6, 2);
    if (h < 0 || m < 0 || s < 0)
        return std::nullopt;
    return QTime(h, m, s);
}

}  // namespace

void EnlazarParametros(const ManejadorOdbc& stmt, const QVariantList& valores, std::vector<Parametro>& buffers)
{
    buffers.resize(static_cast<size_t>(valores.size()));
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const QVariant& v = valores[i];
        Parametro& p = buffers[static_cast<size_t>(i)];
        const auto numero = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN r;
        if (v.isNull()) {
            p.indicador = SQL_NULL_DATA;
            r = SQLBindParameter(stmt.get(), numero, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0,
                                 nullptr, 0, &p.indicador);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::ULongLong:
                p.entero = v.toLongLong();
                p.indicador = 0;
                r = SQLBindParameter(stmt.get(), numero, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                     &p.entero, 0, &p.indicador);
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                p.real = v.toDouble();
                p.indicador = 0;
                r = SQLBindParameter(stmt.get(), numero, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                     &p.real, 0, &p.indicador);
                break;
            case QMetaType::QByteArray:
                p.datos = v.toByteArray();
                p.indicador = p.datos.size();
                r = SQLBindParameter(stmt.get(), numero, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_VARBINARY,
                                     static_cast<SQLULEN>(std::max<qsizetype>(1, p.datos.size())), 0,
                                     p.datos.data(), p.datos.size(), &p.indicador);
                break;
            default: {
                if (v.typeId() == QMetaType::QDate)
                    p.datos = textoFecha(v.toDate());
                else if (v.typeId() == QMetaType::QTime)
                    p.datos = textoHora(v.toTime());
                else if (v.typeId() == QMetaType::QDateTime)
                    p.datos = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
                else
                    p.datos = v.toString().toUtf8();
                p.indicador = p.datos.size();
                r = SQLBindParameter(stmt.get(), numero, SQL_PARAM_INPUT, SQL_C_CHAR,
                                     p.datos.size() > 4000 ? SQL_LONGVARCHAR : SQL_VARCHAR,
                                     static_cast<SQLULEN>(std::max<qsizetype>(1, p.datos.size())), 0,
                                     p.datos.data(), p.datos.size(), &p.indicador);
            }
            }
        }
        comprobarNumerada(r, stmt, "No se pudo enlazar el parámetro %1.", static_cast<int>(i + 1));
    }
}

namespace {

enum class Clase { Entero, Real, Texto, Fecha, Hora, FechaHora, Binario };

Clase claseDe(SQLSMALLINT tipo)
{
    switch (tipo) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_BIT:
        return Clase::Entero;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return Clase::Real;
    case SQL_TYPE_DATE:
    case SQL_DATE:
        return Clase::Fecha;
    case SQL_TYPE_TIME:
    case SQL_TIME:
        return Clase::Hora;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        return Clase::FechaHora;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return Clase::Binario;
    default:
        return Clase::Texto;
    }
}

// Lee los bytes de una columna enteros, por trozos; false si es SQL NULL.
bool leerBytes(const ManejadorOdbc& stmt, SQLUSMALLINT columna, SQLSMALLINT tipoC, QByteArray& salida)
{
    salida.clear();
    char trozo[4096];
    const SQLLEN terminador = tipoC == SQL_C_CHAR ? 1 : 0;
    for (;;) {
        SQLLEN indicador = 0;
        const SQLRETURN r = SQLGetData(stmt.get(), columna, tipoC, trozo, sizeof trozo, &indicador);
        if (r == SQL_NO_DATA)
            return true;
        comprobarNumerada(r, stmt, "No se pudo leer la columna %1.", columna);
        if (indicador == SQL_NULL_DATA)
            return false;
        const SQLLEN capacidad = static_cast<SQLLEN>(sizeof trozo) - terminador;
        const SQLLEN recibido = (indicador == SQL_NO_TOTAL || indicador > capacidad) ? capacidad : indicador;
        salida.append(trozo, recibido);
        if (r == SQL_SUCCESS)
            return true;
    }
}

// Un valor que llegó como texto (texto, fecha, hora, fecha y hora), de sus bytes.
QVariant valorDeTexto(Clase clase, const QByteArray& bytes)
{
    switch (clase) {
    case Clase::Fecha:
        if (const std::optional<QDate> d = fechaExacta(bytes))
            return QVariant(*d);
        return QVariant(QDate::fromString(QString::fromLatin1(bytes), QStringLiteral("yyyy-MM-dd")));
    case Clase::Hora:
        if (const std::optional<QTime> h = horaExacta(bytes))
            return QVariant(*h);
        return QVariant(QTime::fromString(QString::fromLatin1(bytes.left(8)), QStringLiteral("HH:mm:ss")));
    case Clase::FechaHora:
        return QVariant(QDateTime::fromString(QString::fromLatin1(bytes.left(19)),
                                              QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    default:
        return QVariant(QString::fromUtf8(bytes));
    }
}

QVariant leerValor(const ManejadorOdbc& stmt, SQLUSMALLINT columna, Clase clase)
{
    if (clase == Clase::Entero) {
        qint64 v = 0;
        SQLLEN ind = 0;
        comprobarNumerada(SQLGetData(stmt.get(), columna, SQL_C_SBIGINT, &v, 0, &ind), stmt,
                          "No se pudo leer la columna %1.", columna);
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(v);
    }
    if (clase == Clase::Real) {
        double v = 0;
        SQLLEN ind = 0;
        comprobarNumerada(SQLGetData(stmt.get(), columna, SQL_C_DOUBLE, &v, 0, &ind), stmt,
                          "No se pudo leer la columna %1.", columna);
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(v);
    }
    QByteArray bytes;
    if (!leerBytes(stmt, columna, clase == Clase::Binario ? SQL_C_BINARY : SQL_C_CHAR, bytes))
        return QVariant();
    if (clase == Clase::Binario)
        return QVariant(bytes);
    return valorDeTexto(clase, bytes);
}

struct Columna {
    QString nombre;
    Clase clase = Clase::Texto;
    SQLULEN tam = 0;  // el tamaño que declara el controlador (caracteres, en un texto)
};

// Celda a celda: cada valor con su SQLGetData, de cualquier largo. Lee hasta `limite` filas
// más (sin límite si es 0); false si el resultado se acabó.
bool filasPorCeldas(const ManejadorOdbc& stmt, const std::vector<Columna>& columnas, QList<Resultado::Fila>& filas,
                    qsizetype limite = 0)
{
    for (qsizetype leidas = 0; limite == 0 || leidas < limite; ++leidas) {
        const SQLRETURN r = SQLFetch(stmt.get());
        if (r == SQL_NO_DATA)
            return false;
        Comprobar(r, stmt, QStringLiteral("No se pudo leer una fila."));
        Resultado::Fila fila;
        fila.reserve(static_cast<qsizetype>(columnas.size()));
        for (std::size_t c = 0; c < columnas.size(); ++c)
            fila.append(leerValor(stmt, static_cast<SQLUSMALLINT>(c + 1), columnas[c].clase));
        filas.append(std::move(fila));
    }
    return true;
}

// Con columnas enlazadas: cada columna enlazada a su espacio (un entero, un real o un texto de
// su ancho) y el controlador lo llena en cada SQLFetch, sin una llamada por celda. Sirve cuando
// cada columna tiene un ancho conocido y acotado (un texto de hasta kAnchoEnlazable bytes en
// UTF-8); si no, la lectura va celda a celda. Enlazar y soltar cuesta más que leer unas pocas
// filas celda a celda: las primeras kFilasPorCeldas filas van así, y se enlaza sólo si hay más.
// Una fila por SQLFetch: un arreglo de filas (SQL_ATTR_ROW_ARRAY_SIZE) en una preparada hizo
// caer a MariaDB 10.11 con muchas sesiones.
constexpr SQLULEN kAnchoEnlazable = 4096;
constexpr qsizetype kFilasPorCeldas = 8;

// Los bytes del espacio de una columna (múltiplo de 8: los enteros y reales quedan
// alineados), o 0 si la columna no se enlaza.
SQLLEN anchoEnlazado(const Columna& c)
{
    if (c.clase == Clase::Entero || c.clase == Clase::Real)
        return 8;
    // Una columna sin tamaño de tipo binario es la de un NULL escrito en la consulta ("NULL AS
    // x"): sólo trae nulos.
    if (c.clase == Clase::Binario)
        return c.tam == 0 ? 8 : 0;
    if (c.tam == 0 || c.tam > (kAnchoEnlazable - 1) / 4)
        return 0;
    const SQLULEN bytes = c.tam * 4 + 1;  // hasta 4 bytes por carácter, y el terminador
    return static_cast<SQLLEN>((bytes + 7) / 8 * 8);
}

struct EspacioColumna {
    SQLLEN ancho = 0;
    std::vector<qint64> datos;  // los `ancho` bytes de la celda, alineados a 8
    SQLLEN indicador = 0;
    const char* celda() const { return reinterpret_cast<const char*>(datos.data()); }
};

// Suelta los enlaces al salir (también si la lectura falla): la preparada de la caché se
// vuelve a ejecutar y se lee celda a celda o con otros espacios.
class EnlaceDeColumnas {
public:
    explicit EnlaceDeColumnas(const ManejadorOdbc& stmt) : stmt_(stmt) {}
    ~EnlaceDeColumnas() { SQLFreeStmt(stmt_.get(), SQL_UNBIND); }
    EnlaceDeColumnas(const EnlaceDeColumnas&) = delete;
    EnlaceDeColumnas& operator=(const EnlaceDeColumnas&) = delete;

private:
    const ManejadorOdbc& stmt_;
};

QVariant valorDeCelda(const Columna& c, const EspacioColumna& e, SQLUSMALLINT numero, const ManejadorOdbc& stmt)
{
    const SQLLEN indicador = e.indicador;
    if (indicador == SQL_NULL_DATA)
        return QVariant();
    const char* celda = e.celda();
    if (c.clase == Clase::Entero) {
        qint64 entero = 0;
        std::memcpy(&entero, celda, sizeof entero);
        return QVariant(entero);
    }
    if (c.clase == Clase::Real) {
        double real = 0;
        std::memcpy(&real, celda, sizeof real);
        return QVariant(real);
    }
    // Un valor más largo que su espacio no se corta en silencio.
    const SQLLEN cabe = c.clase == Clase::Binario ? e.ancho : e.ancho - 1;
    if (indicador == SQL_NO_TOTAL || indicador < 0 || indicador > cabe)
        throw ErrorDeManejador(stmt.tipo(), stmt.get(),
                               QStringLiteral("No se pudo leer la columna %1.").arg(numero));
    if (c.clase == Clase::Binario)
        return QVariant(QByteArray(celda, indicador));
    if (c.clase == Clase::Texto)
        return QVariant(QString::fromUtf8(celda, indicador));
    return valorDeTexto(c.clase, QByteArray::fromRawData(celda, indicador));
}

// Las filas que quedan del resultado, tras las que ya están en `filas`.
void filasEnlazadas(const ManejadorOdbc& stmt, const std::vector<Columna>& columnas, QList<Resultado::Fila>& filas)
{
    const EnlaceDeColumnas enlace(stmt);
    std::vector<EspacioColumna> espacios(columnas.size());
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        EspacioColumna& e = espacios[c];
        e.ancho = anchoEnlazado(columnas[c]);
        e.datos.resize(static_cast<std::size_t>(e.ancho) / 8);
        const Clase clase = columnas[c].clase;
        const SQLSMALLINT tipoC = clase == Clase::Entero    ? SQL_C_SBIGINT
                                  : clase == Clase::Real    ? SQL_C_DOUBLE
                                  : clase == Clase::Binario ? SQL_C_BINARY
                                                            : SQL_C_CHAR;
        comprobarNumerada(SQLBindCol(stmt.get(), static_cast<SQLUSMALLINT>(c + 1), tipoC, e.datos.data(), e.ancho,
                                     &e.indicador),
                          stmt, "No se pudo leer la columna %1.", static_cast<int>(c + 1));
    }
    for (;;) {
        const SQLRETURN r = SQLFetch(stmt.get());
        if (r == SQL_NO_DATA)
            break;
        Comprobar(r, stmt, QStringLiteral("No se pudo leer una fila."));
        Resultado::Fila fila;
        fila.reserve(static_cast<qsizetype>(columnas.size()));
        for (std::size_t c = 0; c < columnas.size(); ++c)
            fila.append(valorDeCelda(columnas[c], espacios[c], static_cast<SQLUSMALLINT>(c + 1), stmt));
        filas.append(std::move(fila));
    }
}
}  // namespace

Resultado LeerResultado(const ManejadorOdbc& stmt)
{
    SQLSMALLINT ncols = 0;
    Comprobar(SQLNumResultCols(stmt.get(), &ncols), stmt, QStringLiteral("No se pudo leer el resultado."));
    std::vector<Columna> columnas;
    columnas.reserve(static_cast<std::size_t>(std::max<SQLSMALLINT>(ncols, 0)));
    bool enlazables = true;
    for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(ncols); ++c) {
        SQLCHAR nombre[512] = {};
        SQLSMALLINT largo = 0, tipo = 0, decimales = 0, nulos = 0;
        SQLULEN tam = 0;
        comprobarNumerada(SQLDescribeCol(stmt.get(), c, nombre, sizeof nombre, &largo, &tipo, &tam, &decimales, &nulos),
                          stmt, "No se pudo describir la columna %1.", c);
        Columna col{QString::fromUtf8(reinterpret_cast<const char*>(nombre),
                                      std::min<qsizetype>(largo, qsizetype(sizeof nombre) - 1)),
                    claseDe(tipo), tam};
        enlazables = enlazables && anchoEnlazado(col) > 0;
        columnas.push_back(std::move(col));
    }
    QList<Resultado::Fila> filas;
    if (ncols > 0) {
        const bool quedan = filasPorCeldas(stmt, columnas, filas, enlazables ? kFilasPorCeldas : 0);
        if (quedan)
            filasEnlazadas(stmt, columnas, filas);
    }
    QStringList nombres;
    nombres.reserve(static_cast<qsizetype>(columnas.size()));
    for (const Columna& c : columnas)
        nombres.append(c.nombre);
    return Resultado(std::move(nombres), std::move(filas));
}
