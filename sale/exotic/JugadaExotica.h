#pragma once

#include "core/Codigos.h"
#include "sale/exotic/OrdenCombinaciones.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <variant>

// La jugada de un boleto de Exacta, Trifecta o Superfecta: qué caballos se marcaron en cada
// llegada, de qué clase es la jugada, su texto (`jugada`), sus combinaciones y su monto.
// Lógica pura: no lee ventanas ni la base.

// Los caballos marcados en cada llegada (1.ª, 2.ª, ...), cada lista en orden ascendente,
// números 1 a 22.
using SeleccionExotica = QList<QList<int>>;

enum class TipoJugada {
    Combinada,  // los mismos caballos en todas las llegadas; texto terminado en "-> Comb."
    Directa,    // un caballo por llegada
    Multiple,   // varios caballos en alguna llegada, ninguno repetido entre llegadas
};

// Una jugada rechazada: el mensaje y su título, con el icono de error.
struct RechazoExotico {
    QString mensaje;
    QString titulo;

    bool operator==(const RechazoExotico&) const = default;
};

struct JugadaExotica {
    CodigoJuego juego = CodigoJuego::Exacta;
    TipoJugada tipo = TipoJugada::Directa;
    SeleccionExotica seleccion;
    QString jugada;     // el texto de la columna `jugada`
    qint64 aptas = 0;   // combinaciones del boleto
    qint64 cantidad = 0;
    double factor = 0;  // precio de una combinación
    double monto = 0;   // aptas × cantidad × factor, en la unidad del factor (dólares)
};

// Llegadas del juego: 2 Exacta, 3 Trifecta, 4 Superfecta. Lanza std::invalid_argument para
// los picks.
int LlegadasDelJuego(CodigoJuego juego);

// --- cantidad ---------------------------------------------------------------------------

// Las cifras que muestra la casilla de cantidad, y con ellas la cantidad más alta: la casilla
// no toma más cifras, y una cantidad mayor se rechaza con su propio mensaje.
inline constexpr int kDigitosCantidad = 5;
inline constexpr qint64 kCantidadMaxima = 99999;

// La cantidad de un texto: un entero de 1 a kCantidadMaxima escrito sólo con cifras (con
// blancos alrededor). nullopt para cualquier otra cosa: vacío, 0, negativos, decimales,
// letras, más que kCantidadMaxima.
std::optional<qint64> LeerCantidad(QStringView texto);
// Si el texto es un entero escrito sólo con cifras mayor que kCantidadMaxima.
bool CantidadExcedida(QStringView texto);
QString MensajeCantidadExcedida();  // "LA CANTIDAD NO PUEDE PASAR DE 99999"
// Si la casilla de cantidad trae algo que no es un entero escrito sólo con cifras: un punto
// decimal ("15.5", que la casilla nunca convierte en 155), letras, un "-". Vacía no.
bool CantidadNoEntera(QStringView texto);
QString MensajeCantidadNoEntera();  // "LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"
// El precio de una combinación (el factor) con más de dos decimales: el boleto tendría
// fracciones de centavo. Lo rechazan la venta exótica y la de picks.
QString MensajePrecioConDecimales();
// Lo que dejan en la casilla de cantidad los botones "+" y "-": la parte entera del número
// inicial del texto más o menos 1, nunca menos de 1 ("-" con 1 deja 1; "+" con un texto
// vacío da 1; "+" con "2,5" da 3).
QString CantidadMas(QStringView texto);
QString CantidadMenos(QStringView texto);

// --- costo que muestra el marco -------------------------------------------------------------

// Las combinaciones que cuenta la casilla de costo del marco, según los caballos marcados:
// - Exacta: si algún caballo está en las dos llegadas, k! (k los que están en las dos); si
//   no, m1 × m2;
// - Trifecta: 6 si exactamente 3 caballos están en las tres llegadas; si no, m1 × m2 × m3;
// - Superfecta: 24 si exactamente 4 están en las cuatro; si no, m1 × m2 × m3 × m4.
// La venta aplica además sus propias revisiones (RevisarJugadaExotica). En double: sólo
// se muestra.
double CombinacionesMostradas(CodigoJuego juego, const SeleccionExotica& seleccion);

// El monto que muestra el marco: combinaciones × cantidad × factor, 0 si la cantidad no es
// válida (LeerCantidad).
double CostoMostrado(CodigoJuego juego, const SeleccionExotica& seleccion, QStringView cantidad, double factor);

// --- combinar ---------------------------------------------------------------------------

// Si el botón de combinar puede pasar a todas las llegadas los `marcados` caballos de la 1.ª:
// la Exacta siempre; la Trifecta hasta 3; la Superfecta exactamente 4.
std::optional<RechazoExotico> RevisarCombinar(CodigoJuego juego, qsizetype marcados);

// --- la jugada que se vende ---------------------------------------------------------------

// Revisa la selección, la cantidad y el monto en el orden de la venta y arma la jugada:
// 1. un caballo en dos o más llegadas pero no en todas: el primero, por número, se rechaza
//    nombrando el primer par de llegadas donde está ("... EN LA CASILLA 1 Y 3");
// 2. un solo caballo en todas las llegadas: se rechaza;
// 3. una jugada combinada sólo vale con las llegadas idénticas: Exacta de 2 o 3 caballos (4 o
//    más: "NO SE PUEDE HACER ESTE TIPO DE COMBINACIONES "), Trifecta de exactamente 3,
//    Superfecta de exactamente 4; cualquier otro cruce se rechaza;
// 4. la cantidad debe ser un entero de al menos 1 (un texto que vale 0, vacío o sin número,
//    da el monto cero de la revisión 5);
// 5. un monto de cero (una llegada vacía, factor 0) se rechaza.
// Las combinaciones salen de las cuentas de caballos, nunca del monto.
std::variant<JugadaExotica, RechazoExotico> RevisarJugadaExotica(CodigoJuego juego, const SeleccionExotica& seleccion,
                                                               QStringView cantidad, double factor);

// El texto `jugada` de una selección de esa clase:
// - combinada: "+ " y el número de cada caballo de la 1.ª llegada, seguidos, y "-> Comb."
//   ("+ 2+ 5+ 9-> Comb.");
// - directa: los caballos de cada llegada unidos por " / " ("4 / 7 / 1");
// - múltiple: por llegada, "+ " y el número de cada caballo, seguidos, y las llegadas
//   unidas por " / " ("+ 1+ 3 / + 5 / + 2+ 8").
// Las directas y múltiples de la Exacta terminan con un blanco ("3 / 5 ").
QString TextoJugadaExotica(CodigoJuego juego, TipoJugada tipo, const SeleccionExotica& seleccion);

// Las combinaciones de la jugada, en el orden en que se escriben sus filas: la combinada,
// las ordenaciones de sus caballos en orden lexicográfico; la directa, la única; la múltiple,
// el orden de CombinacionesMultiples.
Combinaciones CombinacionesDeJugada(const JugadaExotica& jugada);

// El tope de combinaciones de un boleto (InstalacionActual().MaximoCombinaciones): rechazo
// si aptas lo pasa. Lo usan también los picks, antes de armar sus filas.
std::optional<RechazoExotico> RevisarMaximoCombinaciones(qint64 aptas, qint64 maximo);

// Títulos de los mensajes de la venta.
QString TituloVerifiqueHipodromo();  // "Verifique el Hipodromo"
QString TituloValidacionSistema();   // "Validación del Sistema"
