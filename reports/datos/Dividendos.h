#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

#include <optional>

class Conexion;
class Resultado;

// Un hipódromo de la lista de la ventana de dividendos.
struct HipodromoDividendos {
    QString nombre;
    qint64 id = 0;
};

// Los hipódromos activos (estatus 1), por nombre.
QList<HipodromoDividendos> HipodromosActivos(Conexion& central);

// El id_hipodromo del hipódromo de ese nombre (el menor si el nombre se repite); nullopt si
// ninguno se llama así.
std::optional<qint64> HipodromoDeNombre(Conexion& central, const QString& nombre);

// Los resultados y dividendos de las carreras de un hipódromo en una fecha: una fila por cada
// carrera que tiene primer lugar (llegada1a mayor que 0).
Resultado DividendosDelDia(Conexion& central, qint64 idHipodromo, QDate fecha);

// Los 34 textos de la fila de una carrera en la lista, en el orden de las columnas. Los
// dividendos se guardan por unidad de apuesta y se muestran por dos unidades: los dividendos
// de ganador, place y show de cada lugar, incluidos los del segundo caballo de un empate, y
// los de la Exacta; los dividendos de Trifecta, Superfecta y picks tal como están guardados.
QStringList TextosDividendos(const Resultado& filas, qsizetype fila);
