#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Aritmética de los premios de una carrera, sin base de datos ni ventanas. Las sentencias
// de procesamiento hacen estas mismas cuentas en el servidor, para todos los boletos a la
// vez; cada regla de premio es el oráculo de su sentencia: las pruebas pasan cada caso de la
// tabla de la regla también por la sentencia y exigen los mismos centavos, y la simulación
// del día las usa para saber qué debe cobrar cada boleto.

// Un dividendo de ganador/place/show se teclea para una apuesta de 2 unidades y se guarda
// por unidad: la mitad cuando es mayor que 0.
double DividendoPorUnidad(double tecleado);

// El dividendo exótico por unidad: el dividendo tecleado entre su factor ("0,2" da ×5,
// "0,5" ×2, 2 la mitad). nullopt si el factor no es mayor que 0.
std::optional<double> DividendoConFactor(double dividendo, double factor);

// Un tope o límite de 0 no limita nada: 0 es lo que guarda un tope sin fijar.
double AplicarTope(double monto, double tope);

// Incentivo del centro según la clase del hipódromo: incentivo_ca, _cb o _cc para las
// clases 1, 2 y 3; las demás clases no tienen.
double IncentivoDeClase(int clase, double incentivoA, double incentivoB, double incentivoC);

// Los límites por boleto de la clase del hipódromo (hipodromos_reglas).
struct LimitesClase {
    double win = 0;
    double place = 0;
    double showj = 0;
};

// Lo que cuenta de un grupo de llegada: el dividendo por unidad de cada parte, 0 en las
// partes que el grupo no paga (el segundo no paga win; el tercero, ni win ni place).
struct DividendosGrupo {
    double win = 0;
    double place = 0;
    double show = 0;
    // Fracción del incentivo del centro que suma el grupo al dividendo de ganador: la mitad
    // en el grupo del ganador, todo en el de su empate.
    double fraccionIncentivo = 0;
};

struct Apuestas {
    double win = 0;
    double place = 0;
    double showj = 0;
};

// Premio de un boleto de ganador/place/show en un grupo de llegada: cada parte por su
// dividendo (el incentivo sumado al de ganador), cada parte bajada a su límite de clase, y
// su suma. Un dividendo de show en 0 cuenta como 1: la apuesta de show se devuelve tal cual
// (ShowQuePaga).
double ShowQuePaga(double dividendoShow);
double PremioGanadorPlaceShow(const Apuestas& apuesta, const DividendosGrupo& grupo, double incentivo,
                              const LimitesClase& limites);

// Un boleto exótico frente al resultado: sus combinaciones ganadoras y las que llevan un
// caballo retirado, sobre sus `aptas` combinaciones de `monto` en total.
struct BoletoExoticoCuenta {
    double monto = 0;
    qint64 aptas = 0;
    qint64 ganadoras = 0;
    qint64 conRetirado = 0;
};

// Premio de un ganador: apuesta por combinación × ganadoras × dividendo, bajado al tope, más
// la devolución de sus combinaciones con retirado. Nunca negativo.
double PremioExotico(const BoletoExoticoCuenta& boleto, double dividendo, double tope);

// Devolución de un boleto sin premio con combinaciones de retirados: todo el monto cuando
// todas lo llevan, si no la apuesta por combinación × las que lo llevan.
double DevolucionExotica(const BoletoExoticoCuenta& boleto);
bool DevolucionCompleta(const BoletoExoticoCuenta& boleto);

// Devolución de un boleto perdedor de un centro que devuelve: el porcentaje de su apuesta.
double DevolucionPerdedor(double apuestaTotal, double porcentaje);

// "TODOS", "Todos", "todos" o el texto vacío eligen todos los centros.
bool EsTodosLosCentros(QStringView eleccion);

// Número de carrera o de caballo de un campo: las cifras con que empieza el texto (0 si no
// empieza por una cifra o no cabe en un entero).
int NumeroDeCampo(QStringView texto);

// Dividendo tecleado con "." o "," decimal; nullopt si no es un número (el vacío tampoco lo es).
std::optional<double> DividendoDeCampo(QStringView texto);

// Texto de un dividendo para el sello llave3: siempre con "." decimal.
QString TextoSelloDividendo(double dividendo);
