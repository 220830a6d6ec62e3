#pragma once

#include <QString>

class Conexion;
class Resultado;

// La conexión local de reportes, lista para una corrida: se abre de nuevo cuando nunca se
// abrió o se perdió, la base se crea cuando el servidor local no la tiene, y sus tablas de
// reportes se crean cuando falta alguna. Una falla lanza ErrorBD (la próxima llamada lo
// intenta de nuevo).
Conexion& BaseReportes();

// Todas las filas de una tabla local de reportes, en el orden de su primera columna (la
// clave): lo que muestra el visor con la plantilla que nombra esa tabla.
Resultado FilasTablaReporte(Conexion& base, const QString& tabla);
