#pragma once

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

// La impresión de un reporte hoja por hoja: el documento en el cuerpo de cada hoja y, al
// pie, la fecha y hora de impresión a la izquierda y el número de página a la derecha.

// "Impreso el 27/12/2026 a las 06:40:12".
QString TextoImpreso(const QDateTime& momento);
// "Página 1 de 2".
QString TextoPagina(int pagina, int paginas);

// Imprime el documento en el dispositivo (la impresora, la vista previa, un PDF), con el pie
// de cada hoja; momento es el de la impresión. Devuelve las hojas impresas, 0 si el
// dispositivo no se pudo abrir.
int ImprimirReporte(const QTextDocument& documento, QPagedPaintDevice& dispositivo, const QDateTime& momento);
