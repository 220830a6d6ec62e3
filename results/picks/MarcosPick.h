#pragma once

#include "sale/pick/JuegosPick.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>

// Los cinco marcos de entrada del panel de resultados de picks: nombres de sus controles,
// qué casilla tiene qué dato, el orden de Enter y los textos de sus mensajes. El Pick 2 va
// por filas (carrera, cuatro ganadores, dividendo; carrera, cuatro ganadores); los demás,
// las dos carreras, los ganadores pata por pata y el dividendo.
struct MarcoPick {
    JuegoPick juego;
    QLatin1StringView marco;     // Framep2, FrameP3 ...
    QLatin1StringView casillas;  // Text_DatosP, Text_DatosP3 ...
    int factor = 0;              // índice de Combo_Factor
    QLatin1StringView limpiar;   // Btn_LimpiarPicks2 ... Command4
    QLatin1StringView procesar;  // BtnPick2 ...
    QLatin1StringView limpiado;  // el mensaje de la limpieza, tal cual

    int patas() const { return juego.patas; }
    bool porFilas() const { return juego.patas == 2; }
    int casillaPrimera() const { return 0; }
    int casillaUltima() const { return porFilas() ? 6 : 1; }
    int casillaDividendo() const { return porFilas() ? 5 : 4 * patas() + 2; }
    // La última casilla del orden de Enter: después va el botón "Procesar Carrera".
    int ultimaCasilla() const { return porFilas() ? 10 : casillaDividendo(); }
    int totalCasillas() const { return ultimaCasilla() + 1; }
    // La casilla del ganador j (0 a 3) de la pata k (1 a N).
    int casillaGanador(int pata, int j) const;
    // Dónde va el foco al elegir el juego.
    int casillaInicial() const;
    // Casillas de carrera y de ganador, de 2 caracteres; la del dividendo no tiene límite.
    bool esDividendo(int casilla) const { return casilla == casillaDividendo(); }
    bool esCarrera(int casilla) const { return casilla == casillaPrimera() || casilla == casillaUltima(); }
};

const QList<MarcoPick>& MarcosPick();
// El marco del juego de ese nombre ("PICK2" ... "PICK6"); nullptr si no es un pick.
const MarcoPick* MarcoPickDeNombre(QStringView nombre);

// Títulos de los mensajes del panel: las revisiones y los éxitos.
QString TituloValidacionPick();    // "VALIDACIÓN DE DATOS"
QString TituloConfirmacionPick();  // "CONFIRMACION DE LA EXACTA"

// Mensajes del panel.
QString MensajeCarreraBajaPick(const JuegoPick& juego);  // "Esta carrera no se puede procesar un PICK 2"
QString MensajeProcesadoPick(const JuegoPick& juego);    // "PICK6 PROCESADA CON EXITO"
// Lo que se añade cuando quedaron boletos ya pagados sin tocar.
QString NotaPagadosIntactos(qint64 pagados);

// Factores que ofrece cada lista, en su orden; la lista muestra "1" al abrir.
QStringList FactoresPick();
