#pragma once

#include "core/HojaImpresion.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Impresión de boletos, recibos y resúmenes de la ventana de venta, por los dos caminos que
// eligen los ajustes de impresión (AjustesImpresora()):
// - "WINDOWS2:": la impresora de Qt, con la letra "MS Sans Serif" de TamanoLetra puntos,
//   una llamada a ImprimirTexto por línea y, en los boletos, el Code 128 del número;
// - cualquier otro destino: texto en crudo (Windows-1252) con los bytes de control de la
//   impresora de boletos ("WINDOWS:" pasa a ser la ruta compartida de la impresora
//   predeterminada la primera vez que se imprime, hasta que se vuelvan a leer los ajustes).
//
// Cada boleto da sus líneas para los dos caminos; ImprimirBoleto elige el camino y manda.

// Una línea del camino en crudo: el texto, ESC 25 si conEscape, y CR LF.
struct LineaCruda {
    QString texto;
    bool conEscape = true;

    bool operator==(const LineaCruda&) const = default;
};

struct LineasBoleto {
    QList<PasoImpresora> impresora;
    QList<LineaCruda> crudo;

    // Camino de la impresora de Qt.
    void texto(const QString& linea) { impresora.append({PasoImpresora::Tipo::Texto, linea, 0}); }
    void codigoBarras() { impresora.append({PasoImpresora::Tipo::CodigoBarras, {}, 0}); }
    // Los textos que siguen, con la letra de tantos puntos hasta el próximo cambio; 0 o
    // menos vuelve al tamaño de los ajustes. El camino en crudo no tiene tamaños.
    void tamanoLetra(int puntos) { impresora.append({PasoImpresora::Tipo::TamanoLetra, {}, puntos}); }
    void tamanoLetraDeAjustes() { tamanoLetra(0); }
    // Camino en crudo: con ESC 25, sin él, o ESC 25 solo.
    void conE(const QString& linea) { crudo.append({linea, true}); }
    void plana(const QString& linea) { crudo.append({linea, false}); }
    void soloE() { crudo.append({QString(), true}); }
};

// Los bytes del camino en crudo: cada línea en Windows-1252 con sus bytes de control, y al
// final ESC "d" 1 CR LF (avanza una línea) y ESC "m" CR LF (corta).
QByteArray BytesCrudos(const QList<LineaCruda>& lineas);

// El destino de la próxima impresión: DestinoImpresion, con "WINDOWS:" cambiado en los
// ajustes del proceso por la ruta compartida de la impresora predeterminada (si la hay).
QString DestinoDeImpresion();

// Imprime un boleto, recibo o resumen según los ajustes de impresión: "WINDOWS2:" por la
// impresora de Qt (con el Code 128 de numeroParaCodigo en el paso de código de barras,
// cuando ImprimirCodigoBarras es 1 y el número no está vacío), cualquier otro destino en
// crudo. No mira ImprimirBoletos: eso lo decide quien llama. Lanza ErrorImpresion con un
// mensaje en castellano si no se pudo imprimir.
void ImprimirBoleto(const LineasBoleto& lineas, const QString& numeroParaCodigo);

// Imprime un boleto ya guardado (ImprimirBoleto, con el Code 128 de su número). Si no se
// puede, dice que el boleto quedó guardado y pregunta si se intenta de nuevo, hasta que se
// imprima o el taquillero diga que no. true si se imprimió.
bool ImprimirBoletoGuardado(const LineasBoleto& lineas, const QString& nuBoleto);
