#pragma once

// Las revisiones del día contra el libro: cada una lee lo que el programa guarda o muestra,
// por sus propias lecturas (las de las ventanas), y anota cada diferencia con el libro.
// Sólo leen.

#include "dia/Oraculo.h"

#include <QStringList>

#include <map>

class Conexion;

namespace dia {

// Las diferencias halladas; de cada clase se anotan las primeras y se cuentan las demás.
class Revision {
public:
    void diferencia(const QString& clase, const QString& detalle);
    QStringList diferencias() const;
    bool limpia() const { return cuentas_.empty(); }

private:
    std::map<QString, qint64> cuentas_;
    QStringList anotadas_;
};

// Dos montos iguales al centavo.
bool AlCentavo(double a, double b);
// Un monto en las diferencias: con dos decimales.
inline QString TextoMonto(double m) { return QString::number(m, 'f', 2); }

// Dónde están los boletos del día: en las tablas del día o, tras el archivo, en los históricos.
enum class Tablas { DelDia, Historicas };

// Cada boleto vivo del libro, una vez, con lo que vendió y lo que debe tener (estatus y premio
// al centavo; un pagado, como se pagó); ninguna fila que el libro no tenga.
void RevisarBoletos(Conexion& con, const Escenario& e, const Libro& libro, const std::vector<Esperado>& esperados,
                    Tablas tablas, Revision& r);

// Cada exótico y pick vivo con sus combinaciones (tantas como sus aptas), ninguna de un
// boleto anulado; las del caballo retirado, marcadas.
void RevisarCombinaciones(Conexion& con, const Escenario& e, const Libro& libro, Tablas tablas, Revision& r);

// Cada anulado: una fila en su registro, con estatus 5 y su monto.
void RevisarAnulados(Conexion& con, const Escenario& e, const Libro& libro, Revision& r);

// Las carreras: cerradas las que el cerrador debía cerrar, abiertas las demás.
void RevisarCarrerasCerradas(Conexion& con, const Escenario& e, const QList<CarreraDia>& cerradas, Revision& r);

// Números de boleto únicos; las listas de la taquilla y del monitor, el más nuevo primero,
// con todos los boletos de su lista.
void RevisarNumerosYListas(Conexion& con, const Escenario& e, const Libro& libro,
                           const std::vector<Esperado>& esperados, Revision& r);

// El dinero del día de negocio en cada lugar que lo muestra: el cuadre de cada taquilla, los
// totales del monitor, el resumen PREVIA/REAL y el cuadre de caja de la administración, y los
// reportes por centro y por taquilla.
void RevisarDineroDelDia(Conexion& con, const Escenario& e, const Libro& libro, const Cuentas& cuentas, Revision& r);

// El remate liquidado de cada centro, su resumen diario.
void RevisarRemate(Conexion& con, const Escenario& e, const Libro& libro, Revision& r);

// El archivo: cada fila del día una vez en su histórico.
void RevisarArchivo(Conexion& con, const Escenario& e, Revision& r);

// Los totales archivados del día (ventas_general) y los reportes del día pasado: por centro
// (de ventas_general), por taquilla y el cuadre de cada taquilla (de los históricos).
void RevisarDineroArchivado(Conexion& con, const Escenario& e, const Libro& libro, const Cuentas& cuentas, Revision& r);

// Las tablas del día, vacías tras crear el día nuevo.
void RevisarDiaNuevo(Conexion& con, Revision& r);

// Las filas de ventas_general del día: (venta, cobrado, saldo, por pagar) por centro.
struct TotalesArchivados {
    double venta = 0, cobrado = 0, saldo = 0, porPagar = 0;
};
std::map<qint64, TotalesArchivados> LeerTotalesArchivados(Conexion& con, QDate fecha);

}  // namespace dia
