#pragma once

#include <QDate>
#include <QStringList>

class Conexion;
class Resultado;

// Los resultados y dividendos de las carreras de un hipódromo en una fecha: una fila por cada
// carrera que tiene primer lugar (llegada1a mayor que 0).
Resultado DividendosDelDia(Conexion& central, qint64 idHipodromo, QDate fecha);

// Los 34 textos de la fila de una carrera en la lista, en el orden de las columnas. Los
// dividendos se guardan por unidad de apuesta y se muestran por dos unidades: los dividendos
// de ganador, place y show de cada lugar, incluidos los del segundo caballo de un empate, y
// los de la Exacta; los dividendos de Trifecta, Superfecta y picks tal como están guardados.
QStringList TextosDividendos(const Resultado& filas, qsizetype fila);
