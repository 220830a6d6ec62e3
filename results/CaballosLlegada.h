#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class Conexion;

// Los caballos que la entrada de resultados acepta: sólo corredores de su carrera, sin
// retirar. Un lugar vacío o en 0 no es un caballo; el mismo caballo en dos lugares se deja
// (la llegada lo admite). También los nombres de los lugares y de las casillas de
// dividendo con que los mensajes los señalan.

// Un corredor de la carrera: su número y si está retirado.
struct CorredorLlegada {
    qint64 numero = 0;
    bool retirado = false;
};

// Un caballo tecleado: dónde (con su preposición, "DEL 1ER LUGAR", "DE LA PATA 2 DEL PICK3"),
// de qué carrera y cuál (0: ninguno).
struct CaballoTecleado {
    QString donde;
    qint64 carrera = 0;
    qint64 caballo = 0;
};

// El mensaje de un caballo tecleado que no corre en su carrera o está retirado; nullopt si
// no hay caballo (0) o si corre.
std::optional<QString> RechazoCaballo(const CaballoTecleado& tecleado, const QList<CorredorLlegada>& corredores);

// "DEL 1ER LUGAR", "DEL EMPATE DEL 2DO LUGAR"... para los lugares 0 a 3.
QString NombreLugar(int lugar, bool empate);
inline const QString kDelGanadorRemate = QStringLiteral("DEL GANADOR DEL REMATE");

// Mensajes de una casilla de dividendo que se lee: vacía, o con un texto que no es un
// número de 0 en adelante. `casilla` la nombra ("WIN DEL 1ER LUGAR", "DE LA EXACTA").
QString MensajeDividendoVacio(const QString& casilla);
QString MensajeDividendoInvalido(const QString& casilla, QStringView texto);
// El mensaje de una casilla de dividendo cuyo texto, ya leído como un número de 0 en
// adelante, no es un dividendo que se guarde tal cual: con más de dos decimales, o que su
// forma mostrada no guarda, el tecleado o el que se guarda de él (por unidad, con su
// factor): 99999999999999999999 se guardaba como 5e19. El de las cajas de montos, que nombra
// la casilla ("DIVIDENDO WIN DEL 1ER LUGAR"); vacío si se guarda tal cual.
QString RechazoDividendoGuardable(const QString& casilla, QStringView tecleado, double guardado);
// El mensaje de la casilla del factor de un dividendo cuyo texto no es un monto como los de
// toda caja de montos (un "-", letras, más de dos decimales, 20 cifras), que la nombra
// ("FACTOR DE LA EXACTA"); vacío si se lee o está vacío (eso lo dice "MAYOR A CERO").
QString RechazoFactorTecleado(const QString& casilla, QStringView tecleado);

// Los corredores de la carrera en la fecha y el hipódromo, con su retiro; dentro de la
// transacción de un proceso, leídos con bloqueo compartido.
QList<CorredorLlegada> LeerCorredoresLlegada(Conexion& conexion, QDate fecha, qint64 hipodromo, qint64 carrera);

// Revisa cada caballo tecleado contra los corredores de su carrera, leídos de la base; el
// mensaje del primero que no puede.
std::optional<QString> RevisarCaballosLlegada(Conexion& conexion, QDate fecha, qint64 hipodromo,
                                              const QList<CaballoTecleado>& tecleados);
