#pragma once

#include "core/Avance.h"

#include <QDate>
#include <QList>
#include <QString>

class Conexion;

// Lo que hizo el archivo con un par de tablas.
struct ResultadoPar {
    int fila = 0;
    qint64 trabajo = 0;    // filas de trabajo de la fecha
    qint64 copiadas = 0;   // filas nuevas de historia
    qint64 omitidas = 0;   // filas de trabajo que ya estaban en la historia
    qint64 alDia = 0;      // filas de historia puestas al día con su fila de trabajo
};

struct ResultadoArchivo {
    QString rechazo;              // por qué no se hizo nada (una carrera todavía abierta)
    QList<ResultadoPar> pares;    // los pares hechos, en orden
    qint64 totales = 0;           // filas de totales del día escritas o recalculadas
    QString fallo;                // la falla que detuvo la corrida, si la hubo (lo dice si se perdió la conexión)
    bool completo() const { return rechazo.isEmpty() && fallo.isEmpty(); }
};

// El archivo entero de una fecha: una operación en una transacción (repetida ante un bloqueo
// mutuo) que primero bloquea la fila de configuración y se rechaza mientras alguna carrera
// de la fecha esté abierta para algún juego. Para cada uno de los diez pares, en orden, copia
// en el servidor las filas de trabajo de la fecha que su historia no tiene y pone al día las
// que ya están (estatus, premio, fecha de cobro, sellos, retiros...; un boleto de la
// historia ya pagado queda como está); luego los totales del día por centro. Una falla deja
// la historia y los totales como estaban. `avance` oye cada par antes de guardarlo ("1 de
// 10"...) y luego los totales, dentro de la misma transacción (de nuevo desde el primero si se
// repite).
ResultadoArchivo ArchivarDia(Conexion& conexion, QDate fecha, const Avance& avance = {});

// El paso de los totales del día, tal como lo cuenta el avance del archivo.
QString PasoTotalesArchivo();

// Una carrera de la fecha está abierta: el archivo espera hasta que se cierren las carreras.
QString RechazoCarrerasAbiertas(QDate fecha);

// El informe de una corrida: una línea por cada par que tenía filas, luego los totales del día.
QString InformeArchivo(const ResultadoArchivo& resultado);
