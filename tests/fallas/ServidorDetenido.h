#pragma once

// El servidor propio de estos programas (el de scripts/db con su KESTO_DB_DIR) detenido con
// SIGSTOP mientras vive el objeto: acepta conexiones TCP y nunca responde, como un servidor
// colgado o un cable cortado entre dos enrutadores. Sigue (SIGCONT) al reanudar o al salir
// del alcance, también cuando una prueba falla a mitad.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <stdexcept>

#include <sys/types.h>

class ServidorDetenido {
public:
    ServidorDetenido() : pid_(pidDelServidor())
    {
        if (pid_ <= 0 || ::kill(pid_, SIGSTOP) != 0)
            throw std::runtime_error("no se pudo detener el servidor de la prueba");
    }
    ~ServidorDetenido() { reanudar(); }
    ServidorDetenido(const ServidorDetenido&) = delete;
    ServidorDetenido& operator=(const ServidorDetenido&) = delete;

    void reanudar()
    {
        if (pid_ > 0)
            ::kill(pid_, SIGCONT);
        pid_ = 0;
    }

private:
    static pid_t pidDelServidor()
    {
        QFile archivo(qEnvironmentVariable("KESTO_DB_DIR") + QStringLiteral("/mysqld.pid"));
        if (!archivo.open(QIODevice::ReadOnly))
            return 0;
        return pid_t(archivo.readAll().trimmed().toLongLong());
    }

    pid_t pid_ = 0;
};
