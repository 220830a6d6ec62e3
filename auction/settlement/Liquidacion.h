#pragma once

#include <QList>
#include <QString>

#include <optional>

// Liquidación del remate de una carrera: a partir de las filas de carreras_remate de un centro
// (una por caballo) calcula los totales de las dos tandas, las jugadas ganadoras, la deuda de
// cada comprador, el premio, el monto de la casa y la ganancia de la casa.
//
// Es la única liquidación del sistema: el "Procesar Remate" del administrador y todos los
// reportes del tablero (Completo, Resumido, el reporte del tablero) la usan, de modo que los
// montos impresos y los guardados son siempre los mismos.
//
// Lógica pura: ni base de datos ni ventanas. Un rechazo es un valor (RechazoLiquidacion), nunca
// una excepción ni un mensaje.
//
// Reglas:
// - Los ganadores se reconocen por el número del caballo (nu_caballo), nunca por la posición
//   de la fila.
// - El ganador es `win`; si el caballo ganador está invalidado y no hay empate (win2 = 0), el
//   ganador pasa a ser `segundolugar`. El co-ganador de un empate es `win2`.
// - El comprador de la casa es EsCompradorCasa (auction/settlement/Casa.h).
// - Comisión de una jugada = monto × porcentaje / 100; neto = monto − comisión (sin piso).
// - Las deudas se cargan con el monto bruto. Una jugada con comprador vacío cuenta en los
//   totales bruto y neto, pero no es deuda de nadie. Los compradores "RET" e "INV" son
//   compradores como cualquier otro.
// - Premio = neto tanda 1 + neto tanda 2 + pote.
// - Monto de la casa:
//   * empate (win2 > 0): premio / jugadas ganadoras por cada jugada ganadora de la casa, más,
//     si la casa tiene participación (tablacasa) y exactamente dos jugadas ganadoras,
//     (premio / 2) × participación / 100; 0 si la casa no ganó ninguna jugada. Escribe
//     también el pote.
//   * ganador único: si la casa ganó exactamente una jugada en alguna tanda, o tiene
//     participación, y hay ganador: con participación, premio × participación / 100; si no,
//     por cada tanda en que la casa ganó, el neto de esa tanda más el pote repartido entre
//     las tandas con neto > 0. En otro caso 0.
// - Ganancia = Σ tandas (bruto × porcentaje / 100 − compras de la casa en la tanda) − pote +
//   monto de la casa.

// Una fila de carreras_remate, con las columnas que lee la liquidación.
struct FilaRemate {
    int nuCaballo = 0;
    QString caballo;
    double tabla1 = 0;  // tanda 1: monto y comprador
    QString mesa1;
    double tabla2 = 0;  // tanda 2
    QString mesa2;
    double pote = 0;
    double porcentaje = 0;
    double tablacasa = 0;
    int win = 0;
    int win2 = 0;
    int segundolugar = 0;
    int retirado = 0;
    int invalidado = 0;

    bool operator==(const FilaRemate&) const = default;
};

// Lo que debe un comprador que no es la casa (suma de sus montos brutos de las dos tandas).
struct DeudaComprador {
    QString comprador;
    double monto = 0;

    bool operator==(const DeudaComprador&) const = default;
};

enum class CasoMontoCasa {
    Empate,        // win2 > 0
    GanadorUnico,  // win2 = 0
};

struct Liquidacion {
    // Ganador de la carrera tras la invalidación (segundolugar si el ganador está invalidado).
    int ganador = 0;
    int ganador2 = 0;               // win2; 0 sin empate
    bool ganadorInvalidado = false;
    CasoMontoCasa caso = CasoMontoCasa::GanadorUnico;

    // Valores de la carrera (iguales en todas sus filas).
    double pote = 0;
    double porcentaje = 0;
    int win = 0;  // tal como está guardado: 0 mientras no hay resultado

    double brutoT1 = 0, brutoT2 = 0;        // "MONTO JUGADO"
    double comisionT1 = 0, comisionT2 = 0;  // Σ monto × porcentaje / 100
    double netoT1 = 0, netoT2 = 0;          // "MONTO A REPARTIR"
    double casaJugadoT1 = 0, casaJugadoT2 = 0;  // montos de las jugadas de la casa
    int casaGanadorasT1 = 0, casaGanadorasT2 = 0;
    int otrasGanadorasT1 = 0, otrasGanadorasT2 = 0;
    double participacionCasa = 0;  // porcentaje por tablacasa; 0 si no hay

    // nu_caballo de las filas ganadoras, en el orden de las filas.
    QList<int> caballosGanadores;

    // Deudores (compradores que no son la casa ni vacíos), en el orden en que aparecen por
    // primera vez (fila por fila, tanda 1 antes que tanda 2).
    QList<DeudaComprador> deudores;
    double totalCompradores = 0;  // Σ deudores; sólo tiene sentido si hay deudores
    double comprasCasa = 0;       // "CAB CASA": Σ montos de la casa

    double premio = 0;      // "PREMIO"
    double montoCasa = 0;   // "MONTO CASA", lo que se guarda en monto_casa
    double ganancia = 0;    // "GANANCIA"

    bool hayDeudores() const { return !deudores.isEmpty(); }
    // En un empate la liquidación guarda también el pote.
    bool guardaPote() const { return caso == CasoMontoCasa::Empate; }
    // Con win = 0 el resultado no está: se muestran las cifras pero no se guarda nada.
    bool tieneResultado() const { return win > 0; }
};

struct RechazoLiquidacion {
    enum class Motivo {
        SinFilas,            // la carrera no tiene filas de remate
        CaballoEnBlanco,     // un caballo que corre sin monto en la tanda 1
        ValoresDistintos,    // pote, win, win2 o porcentaje distintos entre las filas
        DivisionPorCero,     // participación de la casa, empate o pote sin tandas con dinero
    };
    Motivo motivo = Motivo::SinFilas;
    QString mensaje;     // el mensaje que se muestra, en castellano
    int nuCaballo = 0;   // el caballo que lo causó, cuando lo hay

    bool operator==(const RechazoLiquidacion&) const = default;
};

// "No se puede dejar caballos en blanco en la tabla grande,verifique la informacion"
QString MensajeCaballoEnBlanco();

struct ResultadoLiquidacion {
    Liquidacion liquidacion;  // las cifras; válidas sólo sin rechazo
    std::optional<RechazoLiquidacion> rechazo;

    bool rechazada() const { return rechazo.has_value(); }
};

// Liquida la carrera. Las filas van en orden ascendente de nu_caballo (el de la lectura).
ResultadoLiquidacion LiquidarCarreraRemate(const QList<FilaRemate>& filas);
