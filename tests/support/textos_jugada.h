#pragma once

// Jugadas escritas como texto en las pruebas de exóticos y picks, y combinaciones como texto
// para sus mensajes.

#include "sale/exotic/OrdenCombinaciones.h"
#include "sale/pick/JugadaPick.h"

#include <QString>

#include <string>

namespace textos_jugada {

// "1 2 3|4 5" -> {{1,2,3},{4,5}}
inline PatasPick patas(const char* texto)
{
    PatasPick p;
    for (const QString& pata : QString::fromLatin1(texto).split(u'|')) {
        QList<int> caballos;
        for (const QString& c : pata.split(u' ', Qt::SkipEmptyParts))
            caballos.append(c.toInt());
        p.append(caballos);
    }
    return p;
}

// {{1,4,7},{1,4,8}} -> "1-4-7, 1-4-8"
inline std::string texto(const Combinaciones& filas)
{
    std::string t;
    for (const Combinacion& f : filas) {
        if (!t.empty())
            t += ", ";
        for (qsizetype i = 0; i < f.size(); ++i)
            t += (i ? "-" : "") + std::to_string(f[i]);
    }
    return t;
}

}  // namespace textos_jugada
