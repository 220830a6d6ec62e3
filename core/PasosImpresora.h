#pragma once

#include <QString>

// Los pasos de un boleto, recibo o resumen por la impresora de Qt, tal como los dan las
// reglas de las líneas impresas; los pinta la capa de impresión (core/HojaImpresion.h).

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
