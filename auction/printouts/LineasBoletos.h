#pragma once

#include "auction/printouts/ImpresoRemate.h"
#include "auction/printouts/LineasLiquidacion.h"

// Volantes de los compradores de una carrera: uno por comprador, con la suma bruta de lo que
// jugó en las dos tandas y los caballos que compró. Sin liquidación: ni porcentaje, ni
// ganador, ni pote; la casa no tiene trato aparte ("casa" y "Casa" son dos volantes).

struct BoletoComprador {
    QString comprador;
    double suma = 0;
    // "(1)" o "(2)" y el nombre del caballo, las siguientes precedidas de " :  ".
    QString caballos;

    bool operator==(const BoletoComprador&) const = default;
};

// Un volante por comprador, en el orden en que aparece por primera vez (fila por fila, tanda 1
// antes que tanda 2). Una tanda sin comprador no va a ningún volante. Sin límite de
// compradores.
QList<BoletoComprador> BoletosCompradores(const QList<FilaRemate>& filas);

// Un documento por volante: por la impresora de Qt "   BOLETO REMATE", en crudo "JUGADO
// REMATE", cada uno terminado en ESC "d" 1 CR LF, sin corte.
QList<DocumentoRemate> LineasBoletosCompradores(const EncabezadoRemate& encabezado,
                                                const QList<BoletoComprador>& boletos);
