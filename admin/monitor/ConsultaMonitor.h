#pragma once

#include "admin/monitor/ReglasMonitor.h"
#include "core/Codigos.h"
#include "core/db/Resultado.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Conexion;

// Lecturas del monitor de boletos. No escriben nada.
namespace monitor {

enum class TablaBoletos {
    GanadorPlaceShow,  // ma_principal, clave numero
    Exoticas,          // ma_exoticas, clave id_exotica
};

// El nombre de la tabla ("ma_principal", "ma_exoticas") y de su clave.
QString NombreTabla(TablaBoletos tabla);
QString ColumnaClave(TablaBoletos tabla);

// Qué boletos lista una búsqueda. Cada filtro vacío no filtra.
struct ConsultaBoletos {
    TablaBoletos tabla = TablaBoletos::GanadorPlaceShow;
    QDate fecha;
    std::optional<qint64> centro;    // id_ch
    std::optional<qint64> taquilla;  // id_usuario
    std::optional<int> carrera;
    std::optional<int> estatus;
    std::optional<int> caballo;          // sólo ma_principal
    std::optional<CodigoJuego> juego;    // sólo ma_exoticas
    // Sólo los picks del juego con alguna combinación marcada ver = 1 en su tabla (la lista
    // "PEGADOS"); pide un juego pick.
    bool pegados = false;
};

struct TotalesBoletos {
    qint64 filas = 0;
    TotalesMonitor montos;
};

// Una página de la lista, la clave más nueva primero.
struct PaginaBoletos {
    Resultado filas;
    bool hayMas = false;        // puede haber otra página después de ésta
    qint64 ultimaClave = 0;     // la clave de su última fila
};

struct BusquedaBoletos {
    TotalesBoletos totales;
    PaginaBoletos primera;
};

// Las columnas que lista la consulta, en su orden.
QStringList ColumnasListadas(const ConsultaBoletos& consulta);

// La primera página, el número de filas y los totales de cada consulta, leídos de una sola foto
// de las tablas (una sola sentencia por consulta; varias consultas, en una transacción que sólo
// lee): los totales son los de las filas que la lista recorre aunque las taquillas sigan
// vendiendo.
QList<BusquedaBoletos> BuscarBoletos(Conexion& conexion, const QList<ConsultaBoletos>& consultas, int filasPorPagina);
BusquedaBoletos BuscarBoletos(Conexion& conexion, const ConsultaBoletos& consulta, int filasPorPagina);

// La página que sigue a la fila de clave `despuesDe`. Las claves bajan, así que un boleto
// vendido después de la búsqueda nunca aparece en ella.
PaginaBoletos PaginaSiguiente(Conexion& conexion, const ConsultaBoletos& consulta, qint64 despuesDe,
                              int filasPorPagina);

// Un elemento de las listas de centros y de taquillas.
struct OpcionMonitor {
    qint64 id = 0;
    QString texto;
};

// Los nombres de juego de `juegos`.
QStringList JuegosMonitor(Conexion& conexion);
// Todos los centros, por nombre.
QList<OpcionMonitor> CentrosMonitor(Conexion& conexion);
// Los usuarios del centro que no son "Administrador Oculto".
QList<OpcionMonitor> TaquillasDeCentro(Conexion& conexion, qint64 idCentro);
// El id_ch del primer centro con ese nombre.
std::optional<qint64> CentroPorNombre(Conexion& conexion, const QString& ch);
// El id_usuario del primer usuario del centro con ese login.
std::optional<qint64> TaquillaPorNombre(Conexion& conexion, qint64 idCentro, const QString& usuario);

}  // namespace monitor
