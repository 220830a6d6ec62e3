#pragma once

class ContextoTableroRemate;
class QMainWindow;
class QWidget;

// Reportes del tablero de remate Form_SubastaINT_2T.
//
// InstalarReportesRemate añade a la barra de menús del tablero el menú "&Reportes"
// (reportes_menu) con "Reporte de la Carrera " (reporte_menu) y "Reporte del Dia" (rpt_dia), y
// dentro de framePrincipal (Frame_Principal) los paneles ocultos Frame_ReporteCarrera (Completo,
// Resumido, Tickets) y Frame_Diario (RPT REMATE FINAL), con sus fechas en la fecha de negocio.
// Qt es dueño de lo creado a través de sus padres. Se llama una vez, al construir el tablero.
void InstalarReportesRemate(QMainWindow& tablero, QWidget& framePrincipal, ContextoTableroRemate& contexto);

// Btn_Imprimir_Click del tablero: liquida la carrera a la vista (fecha de negocio,
// NumeroCarrera, IdHipodromo, centro de la sesión), guarda monto_casa cuando corresponde e
// imprime "REPORTE REMATE". Muestra sus propios mensajes.
void ImprimirReporteTablero(ContextoTableroRemate& contexto);
