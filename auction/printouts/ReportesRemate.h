#pragma once

#include <QDate>
#include <QString>

class ContextoTableroRemate;

// Los reportes del tablero de remate, de principio a fin: revisan, leen (y liquidan y guardan
// los de liquidación), arman todas las líneas y sólo entonces imprimen, según los ajustes de
// impresión. Cada uno dice con un mensaje por qué no imprimió, o si no pudo imprimir, si la
// liquidación quedó guardada. Con la impresión desactivada (ImprimirBoletos distinto de 1) no
// liquidan, guardan ni imprimen nada, y lo dicen.

// La carrera elegida en el panel Frame_ReporteCarrera.
struct CarreraElegidaRemate {
    QDate fecha;        // DTPicker1
    int carrera = 0;    // número inicial de Combo_Carreras
    QString hipodromo;  // nombre elegido en Combo_Hipo2
};

// El número inicial de un texto ("05" -> 5, "3 " -> 3, "" o "x" -> 0).
int NumeroCarreraDeTexto(const QString& texto);

// "Completo" (todas las líneas de la carrera) y "Resumido" ("REPORTE REMATE TG").
void ImprimirReporteCompleto(const CarreraElegidaRemate& elegida, ContextoTableroRemate& tablero);
void ImprimirReporteResumido(const CarreraElegidaRemate& elegida, ContextoTableroRemate& tablero);
// "Tickets": un volante por comprador. No escribe nada.
void ImprimirBoletosRemate(const CarreraElegidaRemate& elegida);
// "RPT REMATE FINAL" del centro de la sesión en la fecha. No escribe nada.
void ImprimirResumenDiarioRemate(const QDate& fecha);
