#pragma once

#include "core/PasosImpresora.h"

#include <QList>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

// La hoja de la impresora de Qt en que se pintan boletos, recibos, reportes y volantes: una
// llamada a ImprimirTexto por línea, de arriba abajo, con la letra "MS Sans Serif" del tamaño
// de los ajustes de impresión, y el Code 128 del número donde lo lleva un boleto.

// Medidas de la hoja de la impresora de Qt, en twips (1440 por pulgada).
namespace HojaBoleto {
inline constexpr double kTwipsPorPulgada = 1440;
inline constexpr double kCodigoX = 600;       // esquina superior izquierda del código de barras
inline constexpr double kCodigoY = 2500;      // el código nunca va más arriba de aquí
inline constexpr double kCodigoModulo = 15;   // ancho de un módulo
inline constexpr double kCodigoAlto = 900;    // alto de las barras
inline constexpr int kTamanoLetraPorOmision = 8;
}  // namespace HojaBoleto

// Una hoja que se llena de arriba abajo sobre cualquier superficie de Qt (la impresora, una
// imagen). La posición de impresión sólo baja: cada bloque de texto empieza debajo del
// anterior, y el código de barras va en su sitio fijo o, si las líneas ya impresas lo
// pasaron, justo debajo de ellas, nunca encima; lo que sigue va debajo del código.
class HojaImpresion {
public:
    // tamanoLetra en puntos; 0 o menos usa kTamanoLetraPorOmision.
    HojaImpresion(QPainter& pintor, int tamanoLetra);

    // Texto vacío: nada, ni siquiera se mueve la posición. Si no, cada trozo entre CR LF es
    // una línea (un trozo vacío da una línea en blanco). x es el margen izquierdo en twips e
    // y la altura mínima, también en twips, a la que empieza el bloque.
    void ImprimirTexto(const QString& texto, int x, int y);
    // Code 128 del texto con la geometría de los boletos.
    void DibujarCodigo(const QString& numero);
    // Los textos que siguen van con la letra de tamanoLetra puntos (el alto de sus líneas es
    // el de esa letra); 0 o menos vuelve al tamaño con que se abrió la hoja.
    void CambiarTamanoLetra(int tamanoLetra);

    // Dónde empieza la próxima línea, en twips desde arriba.
    double posicionTwips() const;

private:
    double enDispositivo(double twips) const { return twips * escala_; }

    QPainter& pintor_;
    int tamanoHoja_;   // el de los ajustes
    int tamanoLetra_;  // el de los textos que siguen
    double escala_;      // unidades del dispositivo por twip
    double posicion_ = 0;  // en unidades del dispositivo
};

// Pinta los pasos sobre la hoja, cada texto con ImprimirTexto(texto, 10, 10) y cada cambio
// de tamaño con CambiarTamanoLetra. El código de barras del número se dibuja sólo si
// conCodigo es verdadero y el número no está vacío.
void PintarBoleto(HojaImpresion& hoja, const QList<PasoImpresora>& pasos, const QString& numeroCodigo, bool conCodigo);
// Lo mismo sobre una hoja nueva del pintor.
void PintarBoleto(QPainter& pintor, const QList<PasoImpresora>& pasos, const QString& numeroCodigo, bool conCodigo,
                  int tamanoLetra);

// Un documento abierto en la impresora de Qt (NuevaImpresoraQt), con su hoja. Lanza
// ErrorImpresion si la impresora no se puede abrir; terminar() manda la página.
class DocumentoImpresora {
public:
    explicit DocumentoImpresora(int tamanoLetra);
    ~DocumentoImpresora();
    DocumentoImpresora(const DocumentoImpresora&) = delete;
    DocumentoImpresora& operator=(const DocumentoImpresora&) = delete;

    HojaImpresion& hoja() { return *hoja_; }
    // Termina el documento; lanza ErrorImpresion si la impresora no lo aceptó.
    void terminar();

private:
    std::unique_ptr<QPrinter> impresora_;
    std::unique_ptr<QPainter> pintor_;
    std::unique_ptr<HojaImpresion> hoja_;
};

