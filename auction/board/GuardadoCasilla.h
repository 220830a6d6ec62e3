#pragma once

#include "auction/board/DatosTablero.h"
#include "auction/board/NavegacionTablero.h"
#include "core/NumerosTecleados.h"

#include <QString>
#include <QStringView>

#include <optional>

class Conexion;

// Los pasos de guardar la casilla que se deja en el tablero o en la hoja del administrador:
// comparar con lo guardado, el nivel del usuario, la lectura del monto o del comprador, el
// guardado en la fila y su negativa. Las dos ventanas los hacen aquí, cada una con su regla
// de nivel, sus mensajes y su lectura de montos (ReglasCasillas); la ventana sólo muestra el
// aviso y vuelve a mostrar lo guardado cuando la casilla se negó.

struct ReglasCasillas {
    // ¿El nivel puede cambiar la casilla de esa columna?
    bool (*permite)(QStringView nivel, ColumnaTablero columna);
    // El aviso cuando el nivel no puede cambiarla.
    QString (*negadoPorNivel)(ColumnaTablero columna);
    // La lectura de una casilla de monto (pujas y pote).
    NumeroTecleado (*leerMonto)(ColumnaTablero columna, QStringView texto);
    // Si el guardado exige la carrera abierta para el remate (el tablero) o no (la hoja, que
    // corrige carreras cerradas).
    bool exigirAbierta;
};

// El tablero: los montos y el pote no los cambia un Supervisor, los compradores no los cambia
// un Socio; pujas con dos decimales y pote con signo; la carrera debe seguir abierta.
ReglasCasillas ReglasCasillasTablero();
// La hoja del administrador: sólo un administrador; pujas y pote enteros; carreras cerradas
// también.
ReglasCasillas ReglasCasillasHoja();

// Lo que la ventana hace con la casilla que se dejó.
struct CasillaGuardada {
    enum class Paso {
        SinCambio,  // ya tenía lo guardado: nada que hacer
        Guardada,   // guardada: `fila` es lo leído con el valor nuevo
        Negada,     // no se guardó: se muestra `aviso` y se vuelve a mostrar lo guardado
    };
    Paso paso = Paso::SinCambio;
    QString aviso;
    // Negada porque la carrera ya no admite cambios (cerrada o procesada).
    bool carreraCerrada = false;
    FilaTablero fila;

    // true si la casilla quedó con lo guardado (sin cambio o guardada).
    bool guardada() const { return paso != Paso::Negada; }
};

// La negativa dice que la carrera ya no admite cambios: cerrada para el remate o procesada.
bool CierraLaCarrera(Guardado guardado);

// Guarda la casilla `columna` de la fila `leida` (lo que la ventana leyó o guardó por última
// vez; el pote, el de la carrera) con el texto tecleado, si cambió. Una falla de la base sale
// como excepción: la ventana la avisa y deja la casilla como está.
CasillaGuardada GuardarCasilla(Conexion& conexion, const ReglasCasillas& reglas, QStringView nivel,
                               const CarreraRemate& carrera, const FilaTablero& leida, ColumnaTablero columna,
                               const QString& texto);

// La mitad que la tanda 1 propone a la tanda 2 al pulsar Enter, como la escribe la casilla;
// nullopt si el texto no es un monto positivo que se guardaría (al dejar la casilla se avisa
// de él).
std::optional<QString> MitadPropuesta(const ReglasCasillas& reglas, QStringView textoTanda1);
