#pragma once

#include "core/PasosImpresora.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Lo impreso por el tablero de remate (reportes de liquidación, volantes de compradores,
// resumen diario), en los dos caminos:
// - en crudo, para la impresora de boletos: líneas de elementos (textos, tabuladores a una
//   columna, números), cada una terminada en ESC EM CR LF, en Windows-1252;
// - por la impresora de Qt ("WINDOWS2:"): pasos de la hoja de core/HojaImpresion.h, una
//   llamada a ImprimirTexto(texto, 10, 10) por línea y el tamaño de letra de los ajustes al
//   empezar cada bloque.
// Todo aquí es lógica pura: cada reporte arma sus líneas con estas piezas y
// ImprimirRemate (auction/printouts/ImprimirRemate.h) las manda.

// Un elemento de una línea en crudo.
struct ElementoCrudo {
    enum class Tipo { Texto, Tabulador, Numero };
    Tipo tipo = Tipo::Texto;
    QString texto;
    int columna = 0;    // Tabulador: columna, contada desde 1
    double numero = 0;  // Numero

    bool operator==(const ElementoCrudo&) const = default;
};

struct LineaRemate {
    QList<ElementoCrudo> elementos;

    LineaRemate& texto(const QString& t);
    // Blancos hasta la columna n; si la línea ya la pasó, CR LF y blancos hasta la columna n
    // de la línea nueva.
    LineaRemate& tab(int columna);
    // El número en forma simple, con un blanco delante si no es negativo (el "-" ocupa su
    // lugar si lo es) y un blanco detrás.
    LineaRemate& numero(double valor);

    bool operator==(const LineaRemate&) const = default;
};

// Cómo termina un documento en crudo.
enum class FinCrudo {
    AvanceYCorte,  // ESC "d" 1 CR LF, ESC "m" CR LF
    SoloAvance,    // ESC "d" 1 CR LF; sin corte
};

// Un documento: sus líneas en crudo y sus pasos por la impresora de Qt.
struct DocumentoRemate {
    QList<LineaRemate> crudo;
    FinCrudo fin = FinCrudo::AvanceYCorte;
    QList<PasoImpresora> impresora;

    // Camino en crudo.
    void linea(const LineaRemate& l) { crudo.append(l); }
    void linea(const QString& t) { crudo.append(LineaRemate().texto(t)); }
    void lineasVacias(int cuantas);
    // Camino de la impresora de Qt.
    void texto(const QString& t) { impresora.append({PasoImpresora::Tipo::Texto, t, 0}); }
    void bloque() { impresora.append({PasoImpresora::Tipo::TamanoLetra, {}, 0}); }  // letra de los ajustes
};

// Forma simple de un número: el texto decimal más corto ("." decimal, sin miles, sin signo de
// moneda): 1500 -> "1500", 1500.5 -> "1500.5".
QString NumeroSimple(double valor);
// Forma "moneda": "$#,##0.00", el signo delante: -1234.5 -> "-$1,234.50".
QString NumeroMoneda(double valor);

// Los bytes en crudo de una línea, con su ESC EM CR LF.
QByteArray BytesLinea(const LineaRemate& linea);
// Los bytes en crudo del documento: sus líneas y su final.
QByteArray BytesCrudo(const DocumentoRemate& documento);

// El nombre de la impresora predeterminada tal como lo da el valor "nombre,controlador,puerto"
// del perfil: lo que va antes de la primera ",", en mayúsculas; el valor entero si no tiene
// ninguna ",".
QString ImpresoraDePerfil(const QString& valor);
