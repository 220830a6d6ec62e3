#pragma once

// Una conexión a la base de prueba cuya sesión otra conexión termina (KILL CONNECTION) justo
// antes de la primera vez que manda cada texto de lectura fuera de una transacción (y el
// comienzo de una, que abre las lecturas de una sola instantánea), y espera a que el servidor
// ya no la liste: cada lectura distinta encuentra muerta su conexión. La capa debe reabrir y
// repetirla sin que quien llama lo note. Las lecturas de la propia capa
// al abrir (el número de la sesión) no se tocan.

#include "core/db/TipoSentencia.h"
#include "support/BaseDePrueba.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace kt {

class ConexionQueMuere {
public:
    // Sobre una conexión nueva a la base de prueba, o sobre la dada (la central, que usan las
    // copias compartidas y las ventanas), que al terminar queda sin punto de falla.
    ConexionQueMuere() : ConexionQueMuere(nullptr) {}
    explicit ConexionQueMuere(Conexion* dada) : estado_(std::make_shared<Estado>())
    {
        Estado* e = estado_.get();
        if (!dada)
            e->propia = nuevaConexion();
        e->con = dada ? dada : &e->propia;
        e->verdugo = nuevaConexion();
        e->con->ponerPuntoDeFalla([e](const QString& sql, PasoSentencia paso) {
            if (paso != PasoSentencia::AntesDeEnviar || e->con->enTransaccion() || e->con->idSesion() == 0
                || !(EsLectura(sql) || sql == QLatin1String("START TRANSACTION")) || e->vistas.contains(sql))
                return false;
            e->vistas.insert(sql);
            e->terminar(e->con->idSesion());
            return false;  // la lectura sale por la conexión muerta
        });
    }
    ~ConexionQueMuere() { estado_->con->ponerPuntoDeFalla({}); }
    ConexionQueMuere(const ConexionQueMuere&) = delete;
    ConexionQueMuere& operator=(const ConexionQueMuere&) = delete;

    Conexion& operator*() { return *estado_->con; }
    // Los textos que encontraron muerta su conexión.
    QStringList muertas() const { return QStringList(estado_->vistas.begin(), estado_->vistas.end()); }

private:
    struct Estado {
        Conexion propia;
        Conexion* con = nullptr;
        Conexion verdugo;
        QSet<QString> vistas;

        void terminar(qint64 id)
        {
            verdugo.ejecutar(QStringLiteral("KILL CONNECTION ?"), {id});
            for (int i = 0; i < 500 && listada(id); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        bool listada(qint64 id)
        {
            const Resultado r = verdugo.consultar(QStringLiteral("SHOW PROCESSLIST"));
            for (qsizetype i = 0; i < r.filas(); ++i)
                if (r.valor(i, 0).toLongLong() == id)
                    return true;
            return false;
        }
    };
    std::shared_ptr<Estado> estado_;
};

// Las filas de un resultado como texto, para comparar dos lecturas.
inline QString TextoResultado(const Resultado& r)
{
    QStringList filas;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        QStringList fila;
        for (int j = 0; j < r.columnas(); ++j)
            fila << r.valor(i, j).toString();
        filas << fila.join(u'|');
    }
    return filas.join(u'\n');
}

// Una operación de datos que sólo lee, con lo que leyó como texto.
struct Lectura {
    const char* nombre;
    std::function<QString(Conexion&)> leer;
};

// Cada lectura en una conexión sana y luego en la que muere: lo mismo, y sin error.
inline void CompararEnConexionQueMuere(const std::vector<Lectura>& lecturas, ConexionQueMuere& muere)
{
    Conexion sana = nuevaConexion();
    for (const Lectura& l : lecturas) {
        const QString esperado = l.leer(sana);
        try {
            EXPECT_EQ(l.leer(*muere), esperado) << l.nombre;
        } catch (const ErrorBD& e) {
            ADD_FAILURE() << l.nombre << ": " << e.mensaje().toStdString();
        }
    }
}

}  // namespace kt
