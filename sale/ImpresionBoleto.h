#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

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

// Un paso del camino de la impresora de Qt: una llamada a ImprimirTexto, el código de
// barras del número del boleto o un cambio del tamaño de la letra (puntos; 0 vuelve al
// tamaño de los ajustes) para los textos que siguen.
struct PasoImpresora {
    enum class Tipo { Texto, CodigoBarras, TamanoLetra };
    Tipo tipo = Tipo::Texto;
    QString texto;
    int puntos = 0;

    bool operator==(const PasoImpresora&) const = default;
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
