#pragma once

#include "core/AjustesImpresion.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

class QPrinter;

// Salida de boletos, recibos, resúmenes y volantes, según AjustesImpresora().DestinoImpresion:
// "WINDOWS2:" por la impresora de Qt (NuevaImpresoraQt), cualquier otro destino en crudo
// (EnviarCrudo). Las impresoras son las colas de CUPS del equipo.

class ErrorImpresion : public std::runtime_error {
public:
    explicit ErrorImpresion(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// Destino "WINDOWS2:", el de la impresora de Qt.
inline constexpr QStringView kDestinoImpresoraQt = u"WINDOWS2:";
// Destino "WINDOWS:", en crudo a la impresora predeterminada.
inline constexpr QStringView kDestinoPredeterminadaCrudo = u"WINDOWS:";

// Escribe los bytes tal cual, sin ninguna conversión, en el destino:
// - "WINDOWS:": un trabajo en crudo (application/vnd.cups-raw) en la cola predeterminada;
// - "\\EQUIPO\COLA" (ruta compartida de una impresora de este equipo, con su nombre de
//   equipo, NombreEquipo(), sin distinguir mayúsculas): un trabajo en crudo en esa cola;
// - "LPT1:" a "LPT10:" y "COM1:" a "COM10:" (sin distinguir mayúsculas, los dos puntos
//   opcionales): los dispositivos /dev/lp0 a /dev/lp9 y /dev/ttyS0 a /dev/ttyS9, que deben
//   existir;
// - cualquier otro texto: la ruta de un dispositivo o de un archivo. Como en un puerto, cada
//   envío se añade al final: un archivo que no existe se crea y uno que existe no se vacía,
//   de modo que los boletos sucesivos se acumulan en él.
// Nunca se usa un intérprete de órdenes. Lanza ErrorImpresion, con un mensaje que nombra el
// destino, si no hay destino, si es "WINDOWS2:", si no hay impresora predeterminada, si la
// ruta compartida es de otro equipo o si el destino no se puede abrir o escribir entero.
void EnviarCrudo(const QString& destino, const QByteArray& bytes);

// La impresora de Qt sobre la impresora predeterminada (Impresora()); o, si se llamó a
// FijarSalidaPdf con una ruta, una impresora que escribe un PDF en esa ruta. Lanza
// ErrorImpresion si no hay impresora predeterminada.
std::unique_ptr<QPrinter> NuevaImpresoraQt();
// Las pruebas imprimen en un PDF; una ruta vacía vuelve a la impresora real.
void FijarSalidaPdf(const QString& ruta);

// El nombre de la impresora predeterminada del usuario (la de CUPS, que lee
// ~/.cups/lpoptions; si CUPS no da ninguna, la de Qt), tal como lo da el sistema; vacío si
// no hay ninguna.
QString Impresora();
// Los nombres de las impresoras instaladas, en el orden del sistema.
QStringList ImpresorasInstaladas();

// Hace de la impresora nombrada la predeterminada del usuario (la línea "Default" de su
// lpoptions, por CUPS) y devuelve nullopt. Si no puede (nombre vacío, impresora que no está
// instalada, CUPS no responde), devuelve el mensaje "error: " + número + CR +
// "Description: " + motivo, con el estado IPP del fallo (1030 para una impresora que no
// existe). Las ventanas lo muestran con EstablecerImpresora (core/ImpresoraPredeterminada.h).
std::optional<QString> FijarImpresoraPredeterminada(const QString& nombre);

// El nombre de este equipo, de a lo sumo 31 caracteres.
QString NombreEquipo();
// La ruta compartida de la impresora predeterminada: "\\" + NombreEquipo() + "\" +
// Impresora() en mayúsculas; EnviarCrudo la lleva a esa misma cola.
QString RutaCompartidaPredeterminada();
