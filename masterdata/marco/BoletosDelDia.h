#pragma once

#include <QtGlobal>

class Conexion;

// Columnas por las que un boleto nombra a su vendedor, su hipódromo o su centro.
enum class DuenoBoleto { Usuario, Hipodromo, Centro };

// Cuántos boletos de la fecha de negocio (configuracion.fecha) nombran ese valor, entre
// los del día (ma_principal, ma_exoticas) y los ya archivados con esa fecha. Sirve para
// negar el borrado de un registro con ventas del día.
qint64 BoletosDelDia(Conexion& conexion, DuenoBoleto dueno, qint64 valor);
