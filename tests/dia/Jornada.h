#pragma once

// Un día entero de operación, simulado de punta a punta y cuadrado al centavo:
//  1. las taquillas venden todos los juegos en las dos monedas mientras el reloj de negocio
//     avanza y el cerrador cierra las carreras;
//  2. el administrador retira un caballo (con devoluciones) y bloquea otro, se anulan boletos
//     en la taquilla y en la administración, y se remata una carrera;
//  3. los resultados de cada carrera y de cada pick, el remate liquidado, y una carrera
//     corregida y procesada de nuevo después de pagar algunos de sus ganadores;
//  4. las taquillas pagan parte de los premios y devoluciones; el día se archiva con sus
//     totales, se pasa la fecha y se crea el día nuevo;
//  5. el día siguiente las taquillas pagan premios del día anterior desde los históricos.
// Tras cada etapa, las revisiones de Revisiones.h contra el libro propio.

#include "dia/Escenario.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Conexion;

namespace dia {

// Da una conexión nueva a la base del día: cada taquilla, el administrador y el cerrador
// tienen la suya.
using FabricaConexiones = std::function<Conexion()>;

struct EtapaDia {
    QString nombre;
    double segundos = 0;  // lo que tardó la etapa
    double revision = 0;  // lo que tardaron sus revisiones
    QStringList diferencias;
};

struct InformeDia {
    QList<EtapaDia> etapas;
    qint64 intentos = 0;
    qint64 vendidos = 0;
    qint64 combinaciones = 0;
    qint64 rechazosPorCierre = 0;
    qint64 rechazosOtros = 0;
    qint64 prohibidosRechazados = 0;
    qint64 anulados = 0;
    qint64 premiados = 0;  // boletos con premio o devolución al final del día
    qint64 pagadosElDia = 0;
    qint64 pagadosDespues = 0;
    // Boletos de la carrera corregida ya pagados a los que el nuevo resultado daría otra cosa:
    // la corrección debe dejarlos como se pagaron.
    qint64 pagadosQueLaCorreccionCambiaria = 0;
    std::array<qint64, 9> porJuego{};  // vendidos de ganador/place/show, Exacta ... Pick 6

    double segundos() const;
    QStringList diferencias() const;
    QString resumen() const;  // una línea con las cuentas del día
};

// Corre el día sobre una base que sólo tiene el esquema. Una falla de la base en cualquier
// etapa la detiene: queda anotada como diferencia de esa etapa.
InformeDia SimularDia(const Escenario& escenario, const FabricaConexiones& conexiones);

}  // namespace dia
