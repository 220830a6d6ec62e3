#pragma once

class Conexion;

// La conexión local de reportes, lista para una corrida: se abre de nuevo cuando nunca se
// abrió o se perdió, la base se crea cuando el servidor local no la tiene, y sus tablas de
// reportes se crean cuando falta alguna. Una falla lanza ErrorBD (la próxima llamada lo
// intenta de nuevo).
Conexion& BaseReportes();
