#pragma once

#include <QString>

// Los valores de sesión que la entrada fija una vez, y los parámetros del centro que
// Actualizar_Parametros carga antes de que se abra la ventana de venta o el tablero del remate.
struct Sesion {
    qint64 IdUsuario = 0;
    QString LoginUsuario;
    QString NombreUsuario;
    QString NivelActual;
    qint64 IdCentro = 0;
    qint64 IdGrupo = 0;
    QString NombreCentro;
    int MascaraUsuario = 1;
};

struct ParametrosCentro {
    QString NombreEmpresa;
    QString RifEmpresa;
    QString DireccionEmpresa;
    QString TelefonoEmpresa;
    double PorcentajeRemate = 0;
    QString TicketCobro;
    double ApuestaMaxWin = 0;
    double ApuestaMaxPlace = 0;
    double ApuestaMaxShow = 0;
};

Sesion& SesionActual();
ParametrosCentro& ParametrosActuales();
