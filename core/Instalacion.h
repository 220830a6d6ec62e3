#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// The installation settings of this PC: where the central and local databases are, the
// cipher key, the keys of the protected operations and the public-address services.
// They live in an INI file readable by its owner only.
struct Instalacion {
    QString ServidorCentral;
    int PuertoCentral = 3306;
    QString CuentaCentral;
    QString ClaveCentral;
    QString BaseCentral;
    QString ServidorLocal = QStringLiteral("localhost");
    int PuertoLocal = 3306;
    QString BaseLocal = QStringLiteral("bd_quirel");
    QString CuentaLocal = QStringLiteral("root");
    QString ClaveLocal;
    QString ClaveCifrado;
    QString ClaveAnulacion;
    // Keys of the day operations: create the day, archive the day's sales, delete an archive.
    QString ClaveCrearDia;
    QString ClaveGuardarVentas;
    QString ClaveBorrarVentas;
    QStringList ServiciosDireccionPublica;
    qint64 MaximoCombinaciones = 50000;
    // The calculator that the auction board starts (a program and its arguments).
    QString ProgramaCalculadora = QStringLiteral("gnome-calculator");
};

class ErrorInstalacion : public std::runtime_error {
public:
    explicit ErrorInstalacion(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// The folder of the program's configuration: $XDG_CONFIG_HOME/kesto-lane-int
// (~/.config/kesto-lane-int when the variable is unset).
QString CarpetaConfiguracion();
QString ArchivoInstalacion();

// Reads the settings file; a missing or unreadable file, a missing or empty required key
// (central/servidor, central/cuenta, central/base, sistema/clave_cifrado) or a port that is
// not a number raise ErrorInstalacion with a message that names the file and the key.
Instalacion LeerInstalacion(const QString& archivo = ArchivoInstalacion());
// Writes the settings file, readable and writable by its owner only.
void EscribirInstalacion(const Instalacion& datos, const QString& archivo = ArchivoInstalacion());

// The settings of this run, read at start-up.
Instalacion& InstalacionActual();
