#pragma once

// Lo que la simulación hace con el programa: las mismas operaciones de datos que llaman las
// ventanas (la venta, el cobro, la anulación en la taquilla y en la administración, el
// retiro y el bloqueo, la apertura y el cierre de carreras, los resultados, el remate y las
// operaciones del día). Es el único lugar que conoce sus firmas; el resto de la simulación
// habla con estas funciones. Ninguna lanza por un rechazo del negocio: lo devuelven como
// texto (vacío si se hizo). Una falla de la base sale como ErrorBD.

#include "dia/Libro.h"
#include "sale/exotic/JugadaExotica.h"

#include <QDate>
#include <QString>
#include <QTime>

class Conexion;

namespace dia::accion {

// --- venta ---------------------------------------------------------------------------------

struct Venta {
    bool vendido = false;
    Boleto boleto;           // lo que quedó guardado (clave, número, montos, combinaciones)
    QString rechazo;         // el mensaje de la venta rechazada
    bool porCierre = false;  // la carrera (o la primera del pick) ya estaba cerrada
};

// Los montos como los teclea el taquillero, en la moneda de su taquilla.
Venta VenderWps(Conexion& con, const TaquillaDia& taquilla, const CarreraDia& carrera, int caballo, const QString& win,
                const QString& place, const QString& show);
// corredores: los que la ventana contó al cargar la carrera.
Venta VenderExotica(Conexion& con, const TaquillaDia& taquilla, const CarreraDia& carrera, CodigoJuego juego,
                    const SeleccionExotica& seleccion, const QString& cantidad, double factor, qint64 corredores);
Venta VenderPick(Conexion& con, const TaquillaDia& taquilla, const CarreraDia& primera, const PatasPick& patas,
                 const QString& cantidad, double factor);

// --- estado de las carreras ----------------------------------------------------------------

// Abre la venta directa, los exóticos, el remate y el Pick 2 (el cerrador de carreras).
QString AbrirCarrera(Conexion& con, const CarreraDia& carrera, QDate fecha);
// Abre el pick de `patas` carreras en esas carreras del hipódromo (el marco de los picks).
QString AbrirPick(Conexion& con, int patas, qint64 hipodromo, const QList<qint64>& carreras, QDate fecha);
// El reloj de negocio: lo que mantiene el evento del servidor.
void FijarReloj(Conexion& con, QTime hora);
// Un barrido del cerrador de carreras; devuelve las filas cerradas.
qint64 CerrarVencidas(Conexion& con);

// --- administración ------------------------------------------------------------------------

struct Retiro {
    QString rechazo;
    qint64 devueltos = 0;  // boletos de ganador/place/show y exóticos que pasaron a devolución
};
Retiro Retirar(Conexion& con, const CarreraDia& carrera, QDate fecha, int caballo, const QString& claveCifrado);
QString Bloquear(Conexion& con, const CarreraDia& carrera, QDate fecha, int caballo);

QString AnularEnTaquilla(Conexion& con, const TaquillaDia& taquilla, const QString& nuBoleto);
QString AnularEnAdministracion(Conexion& con, const QString& nuBoleto, qint64 idAdministrador);

// --- remate --------------------------------------------------------------------------------

// El tablero del centro abre la carrera, guarda las dos tandas de cada caballo y el pote.
QString Rematar(Conexion& con, const CarreraDia& carrera, QDate fecha, qint64 idCentro, const QList<PujaRemate>& pujas,
                double pote);
// "Procesar Remate" del administrador, para todos los centros.
QString ProcesarRemate(Conexion& con, const CarreraDia& carrera, QDate fecha, int ganador, int segundo);

// --- resultados ----------------------------------------------------------------------------

// El panel de resultados: ganador/place/show con sus devoluciones a los perdedores, y la
// Exacta, la Trifecta y la Superfecta, para todos los centros.
QString ProcesarCarrera(Conexion& con, const CarreraDia& carrera, const ResultadoCarrera& resultado,
                        const QString& claveCifrado);
QString ProcesarPick(Conexion& con, const ResultadoPickDia& resultado, qint64 idAdministrador,
                     const QString& claveCifrado);

// --- cobro ---------------------------------------------------------------------------------

struct Cobro {
    bool pagado = false;
    int estatus = 0;   // el nuevo: 2 o 3
    double monto = 0;  // lo pagado
    QString rechazo;
};
Cobro Cobrar(Conexion& con, const TaquillaDia& taquilla, const QString& nuBoleto, const QString& claveCifrado);

// --- el día --------------------------------------------------------------------------------

// "Guardar Venta": el archivo del día y sus totales por centro.
QString ArchivarDia(Conexion& con, QDate fecha);
// "Fecha de la Jugada" en la pantalla de configuración, guardada.
QString MoverFecha(Conexion& con, QDate fecha);
// "Nuevo Día".
QString NuevoDia(Conexion& con);

}  // namespace dia::accion
