#pragma once

#include "core/db/ManejadorOdbc.h"

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <list>
#include <unordered_map>
#include <unordered_set>

// Las sentencias preparadas de una conexión, por su texto. Una sentencia con parámetros se
// prepara en el servidor la primera vez que llega (un intercambio más, una sola vez) y después
// sólo se ejecuta: el servidor no la analiza de nuevo en cada llamada.
//
// Cada manejador guardado es una sentencia de la conexión: la conexión vacía la caché antes
// de liberar su manejador (al reabrir y al cerrar), y la caché, miembro de la conexión, se
// destruye antes que él. Guarda a lo sumo kCapacidad sentencias; al llenarse, suelta la que
// lleva más tiempo sin usarse (el servidor limita las sentencias preparadas de todas sus
// sesiones juntas).
class CacheSentencias {
public:
    static constexpr std::size_t kCapacidad = 32;
    static constexpr std::size_t kRechazadasMaximas = 256;

    // La sentencia preparada de ese texto, o nullptr; la deja como la más reciente.
    ManejadorOdbc* buscar(const QString& sql);
    // Un texto que el servidor no quiso preparar no se vuelve a intentar: va siempre directo.
    bool rechazada(const QString& sql) const { return rechazadas_.count(sql) > 0; }
    // Guarda la sentencia ya preparada y la devuelve; puede soltar la menos usada.
    ManejadorOdbc& guardar(const QString& sql, ManejadorOdbc sentencia);
    // Suelta la sentencia de ese texto (tras una falla: no se confía en su estado).
    void quitar(const QString& sql);
    // El servidor no preparó el texto: se ejecutará siempre directo.
    void rechazar(const QString& sql);
    // Libera todas las sentencias (la conexión que las tiene se va a liberar).
    void vaciar();
    std::size_t tamano() const { return sentencias_.size(); }

private:
    struct Hash {
        std::size_t operator()(const QString& s) const noexcept { return qHash(s); }
    };
    struct Entrada {
        ManejadorOdbc sentencia;
        std::list<QString>::iterator uso;
    };
    std::list<QString> usos_;  // del uso más antiguo al más reciente
    std::unordered_map<QString, Entrada, Hash> sentencias_;
    std::unordered_set<QString, Hash> rechazadas_;
};
