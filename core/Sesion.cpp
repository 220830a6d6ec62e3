/*
 * Holds one session and one parameter set, shared by reference program-wide.
 */
#include "core/Sesion.h"

Sesion& SesionActual()
{
    static Sesion s;
    return s;
}

ParametrosCentro& ParametrosActuales()
{
    static ParametrosCentro p;
    return p;
}
