#pragma once

#include "sale/pick/JuegosPick.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Lógica del resultado de un Pick 2 a Pick 6, sin ventanas ni base: lo tecleado en el marco
// del pick (carreras, ganadores de cada pata, dividendo y factor), sus revisiones en orden,
// el dividendo con que se paga, los textos del registro y las reglas del premio.

// Hasta cuatro ganadores por pata (empates); 0 es una casilla vacía.
inline constexpr int kGanadoresPorPata = 4;
using GanadoresPata = std::array<int, kGanadoresPorPata>;

// El pick de un nombre de la lista de juegos ("PICK2" ... "PICK6", exacto).
std::optional<JuegoPick> JuegoPickDeNombre(QStringView nombre);

// Columnas que las sentencias del resultado eligen según el pick, sólo de esta tabla fija:
// el tope de hipodromos_reglas (pick2 ... pick6) y el dividendo de carreras (div_pick2 ...).
QLatin1StringView ColumnaTopePick(const JuegoPick& juego);
QLatin1StringView ColumnaDividendoPick(const JuegoPick& juego);

// Lo que el administrador tecleó en el marco de un pick.
struct EntradaPick {
    qint64 primera = 0;             // número inicial de la casilla de la primera carrera
    qint64 ultima = 0;              // de la última
    QList<GanadoresPata> patas;     // una por pata, en orden
    QString dividendo;              // la casilla del dividendo tal cual
    QString factor;                 // el texto de la lista de factores
};

// El número inicial de una casilla ("." decimal, vacía 0), como entero de carrera o caballo.
qint64 NumeroDeCasilla(QStringView texto);

// Suma de los ganadores de una pata: la pata tiene ganador cuando es mayor que 0.
qint64 SumaPata(const GanadoresPata& pata);
// Producto de las sumas: mayor que 0 sólo cuando todas las patas tienen ganador.
qint64 ProductoPatas(const QList<GanadoresPata>& patas);
// Patas seguidas con ganador desde la primera.
int PatasDecididas(const QList<GanadoresPata>& patas);
// Patas que se marcan: las decididas del principio, si ninguna pata posterior tiene
// ganador; 0 si no hay que marcar nada (ninguna decidida, o un hueco antes de una decidida).
int PatasAMarcar(const QList<GanadoresPata>& patas);

// Dividendo y factor tecleados: "," y "." son decimales; lo que no es número, o es negativo,
// vale 0.
double DividendoTecleado(QStringView texto);
double FactorTecleado(QStringView texto);
// El dividendo con que se paga: el tecleado entre el factor ("0,5" lo duplica, "2" lo
// parte, "0,2" lo multiplica por 5); 0 si el factor no es mayor que 0.
double DividendoPickConFactor(double tecleado, double factor);

// Una revisión que no pasó: el mensaje, y si el foco va a la casilla del dividendo.
struct RechazoEntradaPick {
    QString mensaje;
    bool focoDividendo = false;
};

// Las carreras del pick: ninguna en 0 y la última, la primera + N − 1. Las revisa tanto el
// procesamiento como la limpieza.
std::optional<RechazoEntradaPick> RevisarCarrerasPick(const JuegoPick& juego, qint64 primera, qint64 ultima);

// Las revisiones de lo tecleado, en su orden; nullopt si todo pasa.
std::optional<RechazoEntradaPick> RevisarEntradaPick(const JuegoPick& juego, const EntradaPick& entrada,
                                                      qint64 idHipodromo);

// "DEBE COLOCAR UN Nº CARRERA VALIDO PARA EL PICK6".
QString MensajeCarreraPick(const JuegoPick& juego);
// Un pick de N patas va de la primera carrera a la primera + N − 1.
qint64 UltimaCarreraDelPick(const JuegoPick& juego, qint64 primera);

// Textos del registro de confirmaciones: "3 /  8" y "5/3 , 7 /1/2/9/4 ".
QString TextoCarrerasPick(qint64 primera, qint64 ultima);
QString TextoLlegadasPick(const QList<GanadoresPata>& patas);

// Los dos sellos del premio, bajo la clave de cifrado: llave3 sella el dividendo ("."
// decimal), llave6 la primera carrera seguida del centro del boleto, como la verifica el cobro.
struct SellosPremioPick {
    QString llave3;
    QString llave6;
};
SellosPremioPick SellosPremio(double dividendo, qint64 primeraCarrera, qint64 idCentro, const QString& clave);

// El centro de la lista de centros: "TODOS", "Todos", "todos" o vacío son todos.
bool EsTodosLosCentros(const QString& texto);
