#pragma once

// Constructor de escenarios de las pruebas: el día de negocio, los centros, usuarios e
// hipódromos, las carreras con sus corredores y los boletos de cada juego con sus sellos,
// premiados o pagados, escritos en las tablas como los deja el programa. Cada carpeta de
// pruebas arma con esto sus datos y guarda en su propia cabecera sólo lo suyo.
//
// Cada fila se describe con una estructura cuyos campos valen, si no se dan, lo mismo que el
// valor por omisión de su columna; lo que una prueba necesita además va en `otras`. Todo valor
// va ligado. Los números y los sellos de los boletos son los que arma la venta del programa
// (sale/wps/SellosWps.h, sale/exotic/BoletoExotico.h) y el sello del premio, el que rehace el
// cobro (sale/payment/SellosCobro.h).

#include "core/db/Conexion.h"
#include "sale/payment/PagoBoleto.h"
#include "support/BaseDePrueba.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace esc {

// Una columna de una fila y su valor.
struct Columna {
    QString nombre = {};
    QVariant valor = {};
};
using Columnas = QList<Columna>;

// --- Utilidades ---------------------------------------------------------------------

std::string u8(const QString& s);

// El primer valor de la consulta, como número.
qint64 contar(const QString& sql, const QVariantList& parametros = {});
// Las filas de una tabla.
qint64 contarFilas(const QString& tabla);

// DELETE FROM de cada tabla, en el orden dado.
void vaciar(std::initializer_list<const char*> tablas, Conexion& c = kt::central());

// INSERT de una fila con las columnas dadas.
void insertar(const QString& tabla, const Columnas& columnas, Conexion& c = kt::central());

// INSERT de una fila dentro de una transacción; devuelve la columna `clave` de la fila nueva.
qint64 insertarConClave(const QString& tabla, const Columnas& columnas, const QString& clave,
                        Conexion& c = kt::central());

// --- Día de negocio, centros, usuarios, hipódromos ------------------------------------

// La fila de configuracion: fecha y hora de negocio y lo demás que la prueba fija.
struct DiaNegocio {
    QDate fecha = {};
    QTime hora = {};  // nula: la de la columna (al crear) o la que ya tiene (al cambiar)
    Columnas otras = {};
};

// Inserta la fila (id_configuracion 1) en una tabla vacía.
void crearDia(const DiaNegocio& d, Conexion& c = kt::central());
// Cambia la fila que ya está (la de una base recién creada o de la demostración).
void fijarDia(const DiaNegocio& d, Conexion& c = kt::central());

struct Centro {
    qint64 id = 0;
    QString nombre = {};
    Columnas otras = {};
};
void crearCentros(const QList<Centro>& centros, Conexion& c = kt::central());
// Fija el valor de la divisa del centro (centroshipicos.valor_dolar), el que la ventana de
// venta lee al abrirse y en cada refresco (Timer2_Timer); devuelve el que tenía.
double fijarValorDolar(qint64 centro, double valor, Conexion& c = kt::central());

struct Usuario {
    qint64 id = 0;
    QString usuario = {};
    qint64 centro = 0;
    QString nivel = QStringLiteral("Taquilla");
    QString nombre = {};
    QString estatus = {};  // "Activo" en una cuenta que entra
    int mascara = 0;  // 1: en dólares
};
void crearUsuarios(const QList<Usuario>& usuarios, Conexion& c = kt::central());

struct Hipodromo {
    qint64 id = 0;
    QString nombre = {};
    int estatus = 1;
    int clase = 1;
};
void crearHipodromos(const QList<Hipodromo>& hipodromos, Conexion& c = kt::central());

// --- Carreras -------------------------------------------------------------------------

struct Corredor {
    qint64 numero = 0;
    std::optional<QString> nombre = {};  // sin él: "CABALLO n"
    int retirado = 0;
    int estado = 0;
};

// Los corredores desde..hasta, con su nombre "CABALLO n".
QList<Corredor> corredores(qint64 desde, qint64 hasta);
QList<Corredor> corredores(std::initializer_list<qint64> numeros);

// Una carrera: una fila de carreras por corredor, con la venta de cada juego (1 abierta).
struct Carrera {
    QDate fecha = {};
    qint64 hipodromo = 1;
    qint64 numero = 0;
    QTime hora = QTime(0, 0);
    QList<Corredor> corredores = {};
    int venta = 0;                   // ganador/place/show y exóticas
    int ventaRemate = 0;             // venta_rm
    std::array<int, 5> picks = {};   // ventap2 .. ventap6
    int vv = 0;
    Columnas otras = {};             // en la fila de cada corredor (llegada, dividendos...)
};

// Las cinco ventas de pick con el mismo valor.
std::array<int, 5> todosLosPicks(int valor);

// Las filas de la carrera, en un solo INSERT.
void crearCarrera(const Carrera& carrera, Conexion& c = kt::central());

// Marca o desmarca un caballo de la carrera como retirado, sin las devoluciones de un retiro
// del programa (admin/retiros): sólo para armar datos. false si el caballo no está.
bool fijarRetirado(QDate fecha, qint64 hipodromo, qint64 carrera, qint64 numero, bool retirado,
                   Conexion& c = kt::central());

// --- Filas en volumen -----------------------------------------------------------------

// Muchas filas de una vez, para las pruebas de volumen: un INSERT ... SELECT sobre
// seq_1_to_<cuantos>, cada columna una expresión SQL que puede usar `seq` (el número de la
// fila, desde 1) y marcas ? que ligan `valores`, en orden. En ma_principal y ma_exoticas la
// clave la da la secuencia de su tabla en la misma sentencia (NEXT VALUE FOR), como en la venta.
struct Serie {
    QString tabla = {};
    qint64 cuantos = 0;
    QList<std::pair<QString, QString>> columnas = {};  // nombre y expresión
    QVariantList valores = {};
};
void insertarSerie(const Serie& serie, Conexion& c = kt::central());

// --- Boletos --------------------------------------------------------------------------

// Clave de la fila (numero o id_exotica del día; id_archivo en un histórico) y número
// (nu_boleto) de un boleto escrito.
struct Vendido {
    qint64 clave = 0;
    QString numero = {};
};

// Un boleto de ganador/place/show en ma_principal (o en su histórico).
struct Directa {
    QString tabla = QStringLiteral("ma_principal");
    qint64 clave = 0;  // numero; 0: lo da la secuencia
    qint64 carrera = 0;
    qint64 caballo = 0;
    double win = 0, place = 0, showj = 0;
    qint64 usuario = 0;
    qint64 centro = 0;
    QString hora = {};
    QDate fecha = QDate(2020, 1, 1);
    int estatus = 0;
    QString numero = {};  // nu_boleto
    double cobrado = 0;
    qint64 hipodromo = 0;
    Columnas otras = {};
    // Sólo en la tabla del día:
    bool numerar = false;  // nu_boleto: el número que le da la venta
    bool sellar = false;   // numerado y con los sellos de venta (llave, llave2, llave5)
};
Vendido vender(const Directa& d, Conexion& c = kt::central());

// Un boleto exótico o pick en ma_exoticas (o en su histórico).
struct Exotica {
    QString tabla = QStringLiteral("ma_exoticas");
    qint64 clave = 0;  // id_exotica; 0: la da la tabla
    qint64 centro = 0;
    QDate fecha = QDate(2020, 1, 1);
    QString jugada = {};
    double monto = 0;
    int estatus = 0;
    double cobrado = 0;
    qint64 hipodromo = 0;
    qint64 carrera = 0;
    QString numero = {};  // nu_boleto
    QString hora = {};
    qint64 cantidad = 0;
    qint64 usuario = 0;
    double factor = 0;
    qint64 juego = 0;  // id_juego
    Columnas otras = {};
    // Sólo en la tabla del día:
    bool numerar = false;  // nu_boleto: el número que le da la venta
    bool sellar = false;   // numerado y con los sellos de venta (llave1, llave2, llave5)
};
Vendido vender(const Exotica& x, Conexion& c = kt::central());

// Las filas de combinación de un boleto exótico en la tabla de su juego (c1.., y ret1.. si
// se dan los retirados); `otras` va en cada fila.
struct Combinaciones {
    qint64 juego = 2;
    qint64 hipodromo = 0;
    qint64 carrera = 0;
    QDate fecha = {};
    QString boleto = {};  // nu_boleto
    qint64 centro = 0;
    QList<QList<qint64>> filas = {};
    bool conRetirados = false;  // ret1.. de cada caballo según `retirados`
    QList<qint64> retirados = {};
    Columnas otras = {};
};
void crearCombinaciones(const Combinaciones& x, Conexion& c = kt::central());

// Premia el boleto como el procesamiento de resultados: estatus, premio y sello del premio.
void premiarDirecta(const Vendido& v, double premio, int estatus = 1, Conexion& c = kt::central());
void premiarExotica(const Vendido& v, double premio, int estatus = 1, Conexion& c = kt::central());

// La taquilla busca el boleto y lo paga como en la ventana de venta; sin pago, `estado` dice
// la respuesta de la búsqueda.
ResultadoPago pagar(const QString& numero, qint64 usuario, qint64 centro, Conexion& c = kt::central());

}  // namespace esc
