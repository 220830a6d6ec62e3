#pragma once

// Pequeños servicios de la PC donde corre el programa: la dirección de su adaptador de red,
// su dirección pública, su nombre, abrir una dirección web en el navegador del escritorio y
// terminar el programa. Abrir una dirección y terminar el programa pasan por funciones
// reemplazables para que las pruebas puedan observarlas sin que se abra un navegador ni
// termine el programa de pruebas.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <chrono>
#include <functional>

// ---------------------------------------------------------------------------------------
// Dirección MAC.

// Lo que la elección del adaptador necesita saber de un adaptador de red.
struct AdaptadorRed {
    int indice = 0;        // el índice de la interfaz en el sistema
    QString nombre;        // "eth0", "wlan0" ...
    QString direccion;     // la dirección física tal como la da el sistema
    bool activo = false;   // la interfaz está levantada
    bool bucle = false;    // de bucle local
    bool conIp = false;    // tiene al menos una dirección IP
};

// La dirección física en seis grupos hexadecimales en mayúsculas separados por dos puntos
// ("00:1A:2B:3C:4D:5E"); vacía cuando el texto no es una dirección de seis bytes, o es todo ceros.
QString NormalizarMac(QStringView direccion);

// La dirección del último adaptador adecuado, en el orden de (indice, nombre): activo, que no
// sea de bucle local, con una dirección IP y con una dirección física válida. Vacía si no hay
// ninguno.
QString ElegirMac(QList<AdaptadorRed> adaptadores);

// La dirección MAC de esta PC (la elección de arriba sobre los adaptadores del sistema).
QString ObtenerMac();

// ---------------------------------------------------------------------------------------
// Dirección pública.

inline constexpr std::chrono::milliseconds kEsperaServicioIp{3000};

// true cuando el texto es una dirección IPv4 en forma de puntos: exactamente cuatro partes de
// una a tres cifras decimales, cada una de 255 como mucho. No pasa nada más (ni signos, ni
// blancos, ni partes vacías).
bool ValidarIP(QStringView texto);

// El cuerpo de la respuesta de un GET HTTP o HTTPS a la dirección, sin ningún carácter NUL;
// vacío cuando la dirección no es http/https, la petición falla, el servidor responde con un
// error o no llega respuesta dentro de la espera. Nunca pasa por un proxy ni por la caché.
// Espera en un ciclo de eventos local, así que las ventanas se siguen pintando.
QString Gurl(const QString& direccion, std::chrono::milliseconds espera = kEsperaServicioIp);

// Consulta los servicios en orden y devuelve la primera respuesta que sea una dirección IPv4
// válida (sin los blancos de alrededor), o el texto vacío si ninguna lo es. Una lista vacía
// responde enseguida.
QString ObtenerIPPublica(const QStringList& servicios, std::chrono::milliseconds espera = kEsperaServicioIp);
// Con los servicios de los ajustes de instalación.
QString ObtenerIPPublica();

// ---------------------------------------------------------------------------------------
// Abrir direcciones, el nombre de la PC, terminar el programa.

// true para una dirección http o https absoluta con servidor.
bool EsDireccionWeb(const QUrl& direccion);

// Abrir una dirección en el navegador del escritorio: core/AbrirEnlace.h (ventanas).

// Termina el programa: sale del ciclo de eventos principal, sean cuales sean las ventanas abiertas.
void TerminarPrograma();
// Reemplaza lo que hace terminar el programa (pruebas); una función vacía lo devuelve.
void FijarTerminarPrograma(std::function<void()> terminar);
