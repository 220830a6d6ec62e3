#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// Los ajustes de instalación de esta PC: dónde están las bases central y local, la clave de
// cifrado, las claves de las operaciones protegidas y los servicios de dirección pública.
// Viven en un archivo INI que sólo su dueño puede leer.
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
    // Claves de las operaciones del día: crear el día, archivar las ventas del día, borrar un
    // archivo.
    QString ClaveCrearDia;
    QString ClaveGuardarVentas;
    QString ClaveBorrarVentas;
    QStringList ServiciosDireccionPublica;
    qint64 MaximoCombinaciones = 50000;
    // La calculadora que abre el tablero del remate (un programa y sus argumentos).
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

// La carpeta de configuración del programa: $XDG_CONFIG_HOME/kesto-lane-int
// (~/.config/kesto-lane-int cuando la variable no está definida).
QString CarpetaConfiguracion();
QString ArchivoInstalacion();

// Lee el archivo de ajustes; un archivo que falta o no se puede leer, una clave obligatoria
// que falta o está vacía (central/servidor, central/cuenta, central/base,
// sistema/clave_cifrado) o un puerto que no es un número lanzan ErrorInstalacion con un
// mensaje que nombra el archivo y la clave.
Instalacion LeerInstalacion(const QString& archivo = ArchivoInstalacion());

// Los ajustes de esta corrida, leídos al arrancar.
Instalacion& InstalacionActual();
