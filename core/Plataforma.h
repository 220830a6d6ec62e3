#pragma once

// Small services of the PC the program runs on: its network adapter address, its public
// address, its name, opening a web address in the desktop's browser and ending the
// program. Opening an address and ending the program go through replaceable functions
// so that tests can watch them without a browser opening or the test program ending.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <chrono>
#include <functional>

// ---------------------------------------------------------------------------------------
// MAC address.

// What the choice of the adapter needs to know of one network adapter.
struct AdaptadorRed {
    int indice = 0;        // the system's interface index
    QString nombre;        // "eth0", "wlan0" ...
    QString direccion;     // hardware address as the system gives it
    bool activo = false;   // up
    bool bucle = false;    // loopback
    bool conIp = false;    // holds at least one IP address
};

// The hardware address in six upper-case hexadecimal groups separated by colons
// ("00:1A:2B:3C:4D:5E"); empty when the text is not a six-byte address, or is all zeros.
QString NormalizarMac(QStringView direccion);

// The address of the last suitable adapter, in the order of (indice, nombre): up, not a
// loopback, holding an IP address and with a valid hardware address. Empty when none is.
QString ElegirMac(QList<AdaptadorRed> adaptadores);

// The MAC address of this PC (the choice above over the system's adapters).
QString ObtenerMac();

// ---------------------------------------------------------------------------------------
// Public address.

inline constexpr std::chrono::milliseconds kEsperaServicioIp{3000};

// True when the text is an IPv4 address in dotted form: exactly four parts of one to three
// decimal digits, each at most 255. Nothing else passes (no signs, blanks or empty parts).
bool ValidarIP(QStringView texto);

// The body of the answer of an HTTP or HTTPS GET to the address, without any NUL
// character; empty when the address is not http/https, the request fails, the server
// answers with an error, or no answer comes within the wait. Never through a proxy or the
// cache. Waits in a local event loop, so the windows keep painting.
QString Gurl(const QString& direccion, std::chrono::milliseconds espera = kEsperaServicioIp);

// Asks the services in order and returns the first answer that is a valid IPv4 address
// (blanks around it removed), or the empty text when none is. An empty list answers at once.
QString ObtenerIPPublica(const QStringList& servicios, std::chrono::milliseconds espera = kEsperaServicioIp);
// With the services of the installation settings.
QString ObtenerIPPublica();

// ---------------------------------------------------------------------------------------
// Opening addresses, the PC's name, ending the program.

// True for an absolute http or https address with a host.
bool EsDireccionWeb(const QUrl& direccion);

// Abrir una dirección en el navegador del escritorio: core/AbrirEnlace.h (ventanas).

// The name of this PC.
QString NombreComputadora();

// Ends the program: leaves the main event loop, whatever windows are open.
void TerminarPrograma();
// Replaces what ending the program does (tests); an empty function restores it.
void FijarTerminarPrograma(std::function<void()> terminar);
