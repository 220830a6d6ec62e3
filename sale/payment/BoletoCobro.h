#pragma once

#include "sale/TablasBoleto.h"
#include "sale/payment/SellosCobro.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

class Conexion;

// Un boleto encontrado para cobrar, tal como estaba su fila al buscarlo.
struct BoletoCobro {
    TablaBoleto tabla = TablaBoleto::Principal;
    qint64 clave = 0;  // numero, id_exotica o id_archivo
    QString nuBoleto;
    int estatus = 0;
    double cobrado = 0;
    QDate fechaVenta;
    qint64 carrera = 0;
    qint64 hipodromo = 0;
    qint64 caballo = 0;  // 0 en exóticos
    qint64 idJuego = 0;  // 0 en ganador/place/show
    QString juego;       // "DIRECTA" o el nombre del juego
    qint64 idUsuario = 0;
    qint64 idCentro = 0;

    bool exotico() const { return DatosTabla(tabla).exotico; }
    bool pasado() const { return DatosTabla(tabla).pasado; }
};

// Lo que el cobro lee de configuracion, siempre de nuevo.
struct ConfiguracionCobro {
    QDate fecha;
    QTime hora;
    int dias = 0;
    int funtdolar = 0;
};

ConfiguracionCobro LeerConfiguracionCobro(Conexion& conexion);

// Un boleto por pagar está caducado cuando su edad en días pasa de `dias`.
bool Caducado(QDate fechaVenta, QDate fechaNegocio, int dias);

// El número tecleado o leído del código de barras: sólo cifras, con blancos alrededor;
// sin los ceros a la izquierda. nullopt para un texto vacío, con otros caracteres o que
// no cabe en un número de boleto.
std::optional<QString> NumeroBoletoTecleado(QStringView texto);
