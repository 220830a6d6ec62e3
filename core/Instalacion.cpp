/*
 * Loads the settings of this PC from an INI file into a plain struct, refusing files that lack
 * what the program needs to start. LeerInstalacion first makes sure that the file can be opened,
 * then has revisarClaves check the mandatory keys and the ports, and only then copies the values,
 * filling in defaults for absent optional keys. The shared object behind InstalacionActual is
 * separate: reading a file does not change it, so the caller has to store the result there.
 */
#include "core/Instalacion.h"

#include <QDir>
#include <QFile>
#include <QSettings>

QString CarpetaConfiguracion()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as undefined; otherwise the path would start at the
    // root, as /kesto-lane-int.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/kesto-lane-int");
}

QString ArchivoInstalacion() { return CarpetaConfiguracion() + QStringLiteral("/instalacion.ini"); }

namespace {

// Las claves sin las que el programa no puede arrancar, y los números que deben leerse como
// tales: el mensaje nombra el archivo y la clave. También se rechaza una clave de cifrado
// vacía: con ella, el texto cifrado guardado de una contraseña serviría por sí mismo para entrar.
void revisarClaves(const QSettings& s, const QString& archivo)
{
    // The first key that fails ends the check, so the message names one problem at a time.
    for (const char* clave : {"central/servidor", "central/cuenta", "central/base", "sistema/clave_cifrado"}) {
        const QString nombre = QString::fromLatin1(clave);
        if (!s.contains(nombre))
            throw ErrorInstalacion(
                QStringLiteral("Al archivo de instalación %1 le falta la clave \"%2\".").arg(archivo, nombre));
        if (s.value(nombre).toString().trimmed().isEmpty())
            throw ErrorInstalacion(
                QStringLiteral("La clave \"%2\" del archivo de instalación %1 está vacía.").arg(archivo, nombre));
    }
    for (const char* clave : {"central/puerto", "local/puerto"}) {
        const QString nombre = QString::fromLatin1(clave);
        // An absent port is fine because LeerInstalacion falls back to 3306. One that is present
        // but empty is rejected below, since an empty text does not convert to a number.
        if (!s.contains(nombre))
            continue;
        bool esNumero = false;
        const int puerto = s.value(nombre).toString().trimmed().toInt(&esNumero);
        if (!esNumero || puerto < 1 || puerto > 65535)
            throw ErrorInstalacion(QStringLiteral("La clave \"%2\" del archivo de instalación %1 no es un puerto "
                                                  "válido (un número de 1 a 65535).")
                                       .arg(archivo, nombre));
    }
}

}  // namespace

Instalacion LeerInstalacion(const QString& archivo)
{
    QFile f(archivo);
    // QSettings takes a missing file for an empty set of keys and reports no error, so absence has
    // to be detected here to get its own message.
    if (!f.exists())
        throw ErrorInstalacion(QStringLiteral("No se encontró el archivo de instalación %1.").arg(archivo));
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorInstalacion(QStringLiteral("No se pudo leer el archivo de instalación %1.").arg(archivo));
    f.close();
    QSettings s(archivo, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        throw ErrorInstalacion(QStringLiteral("El archivo de instalación %1 no es válido.").arg(archivo));
    revisarClaves(s, archivo);
    Instalacion d;
    d.ServidorCentral = s.value(QStringLiteral("central/servidor")).toString();
    d.PuertoCentral = s.value(QStringLiteral("central/puerto"), 3306).toInt();
    d.CuentaCentral = s.value(QStringLiteral("central/cuenta")).toString();
    d.ClaveCentral = s.value(QStringLiteral("central/clave")).toString();
    d.BaseCentral = s.value(QStringLiteral("central/base")).toString();
    d.ServidorLocal = s.value(QStringLiteral("local/servidor"), QStringLiteral("localhost")).toString();
    d.PuertoLocal = s.value(QStringLiteral("local/puerto"), 3306).toInt();
    d.BaseLocal = s.value(QStringLiteral("local/base"), QStringLiteral("bd_quirel")).toString();
    d.CuentaLocal = s.value(QStringLiteral("local/cuenta"), QStringLiteral("root")).toString();
    d.ClaveLocal = s.value(QStringLiteral("local/clave")).toString();
    d.ClaveCifrado = s.value(QStringLiteral("sistema/clave_cifrado")).toString();
    d.ClaveAnulacion = s.value(QStringLiteral("sistema/clave_anulacion")).toString();
    d.ClaveCrearDia = s.value(QStringLiteral("sistema/clave_crear_dia")).toString();
    d.ClaveGuardarVentas = s.value(QStringLiteral("sistema/clave_guardar_ventas")).toString();
    d.ClaveBorrarVentas = s.value(QStringLiteral("sistema/clave_borrar_ventas")).toString();
    d.MaximoCombinaciones = s.value(QStringLiteral("sistema/maximo_combinaciones"), 50000).toLongLong();
    d.ProgramaCalculadora =
        s.value(QStringLiteral("sistema/programa_calculadora"), QStringLiteral("gnome-calculator")).toString();
    const QVariant servicios = s.value(QStringLiteral("login/servicios_direccion_publica"));
    // QSettings ya lee como lista de textos una lista separada por comas sin comillas.
    QStringList lista = servicios.typeId() == QMetaType::QStringList
                            ? servicios.toStringList()
                            : servicios.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Trimming comes before the removal so that entries made only of blanks become empty and go
    // too: "a, ,b" leaves "a" and "b".
    for (QString& x : lista)
        x = x.trimmed();
    lista.removeAll(QString());
    d.ServiciosDireccionPublica = lista;
    return d;
}

Instalacion& InstalacionActual()
{
    // Created on the first call with the defaults of the struct, and returned by reference so that
    // an assignment is seen by later callers.
    static Instalacion actual;
    return actual;
}
