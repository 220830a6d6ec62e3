#pragma once

#include "core/PasosImpresora.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Las líneas de un boleto, recibo o resumen por los dos caminos de la impresión (la
// impresora de Qt y el texto en crudo), como las dan las reglas de cada boleto; las imprime
// sale/ImpresionBoleto.h.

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
