// El archivo de instalación: lo que falta o no se lee se dice con el archivo y la clave, y
// una clave de cifrado vacía no deja arrancar.

#include "core/Instalacion.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The failing cases edit this text, and their search patterns span neighbouring lines, so the
// order of the lines matters. [central] and [local] hold the same servidor and puerto lines.
const char* const kCompleto =
    "[central]\nservidor=127.0.0.1\npuerto=3306\ncuenta=kesto\nclave=kesto\nbase=kesto\n"
    "[local]\nservidor=127.0.0.1\npuerto=3306\n"
    "[sistema]\nclave_cifrado=KestoLane1\nclave_anulacion=ANULA\n";

// Returns the path to hand to LeerInstalacion. Leaving the function destroys f, which flushes and
// closes the file, so the reader finds the whole text. The folder is deleted with its
// QTemporaryDir, so the caller must keep carpeta alive while it uses the path.
QString escribir(const QTemporaryDir& carpeta, const QByteArray& texto)
{
    const QString ruta = carpeta.filePath(QStringLiteral("instalacion.ini"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(texto);
    return ruta;
}

TEST(Instalacion, UnArchivoCompletoSeLee)
{
    QTemporaryDir carpeta;
    const Instalacion d = LeerInstalacion(escribir(carpeta, kCompleto));
    EXPECT_EQ(d.ServidorCentral, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(d.PuertoCentral, 3306);
    EXPECT_EQ(d.ClaveCifrado, QStringLiteral("KestoLane1"));
}

TEST(Instalacion, CadaFaltaNombraElArchivoYLaClave)
{
    const struct {
        const char* caso;
        const char* cambiar;  // texto del archivo completo que se cambia
        const char* por;
        // The last row holds a piece of the message instead of a key.
        const char* clave;    // la clave que nombra el mensaje
    } casos[] = {
        {"sin servidor", "servidor=127.0.0.1\npuerto=3306\ncuenta", "puerto=3306\ncuenta", "central/servidor"},
        {"sin base", "base=kesto\n", "", "central/base"},
        {"clave de cifrado vacía", "clave_cifrado=KestoLane1", "clave_cifrado=", "sistema/clave_cifrado"},
        {"sin clave de cifrado", "clave_cifrado=KestoLane1\n", "", "sistema/clave_cifrado"},
        {"puerto ilegible", "puerto=3306\ncuenta", "puerto=tres\ncuenta", "central/puerto"},
        {"puerto fuera de rango", "[local]\nservidor=127.0.0.1\npuerto=3306", "[local]\nservidor=127.0.0.1\npuerto=70000",
         "local/puerto"},
        {"archivo revuelto", "[central]", "\x01\x02garbage\xff\n[centr", "no es válido"},
    };
    for (const auto& c : casos) {
        QTemporaryDir carpeta;
        QByteArray texto(kCompleto);
        // A pattern that no longer matched would leave the file complete, and the case would not
        // test its fault.
        ASSERT_TRUE(texto.contains(c.cambiar)) << c.caso;
        // replace changes every match, so a pattern must single out one section: "puerto=3306"
        // alone would hit both, but followed by cuenta it is found just in [central].
        texto.replace(c.cambiar, c.por);
        const QString ruta = escribir(carpeta, texto);
        try {
            LeerInstalacion(ruta);
            ADD_FAILURE() << c.caso << ": se leyó";
        } catch (const ErrorInstalacion& e) {
            EXPECT_TRUE(e.mensaje().contains(ruta)) << c.caso << ": " << e.what();
            EXPECT_TRUE(e.mensaje().contains(QString::fromUtf8(c.clave))) << c.caso << ": " << e.what();
        }
    }
}

TEST(Instalacion, UnArchivoQueNoEstaSeNombra)
{
    QTemporaryDir carpeta;
    // The folder exists and nothing is written in it, so the absent file is the one cause of the
    // error.
    const QString ruta = carpeta.filePath(QStringLiteral("no-esta.ini"));
    try {
        LeerInstalacion(ruta);
        ADD_FAILURE() << "se leyó";
    } catch (const ErrorInstalacion& e) {
        EXPECT_TRUE(e.mensaje().contains(ruta)) << e.what();
    }
}

}  // namespace
