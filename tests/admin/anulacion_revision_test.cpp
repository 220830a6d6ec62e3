// La revisión de un boleto que se quiere anular, la misma en la taquilla y en la
// administración: sólo en estatus 0; la taquilla pide la carrera abierta y dice primero el
// estatus; la administración pide la carrera sin llegada, la dice antes que el estatus, y con
// la clave de anulación la carrera no cuenta.

#include "admin/boletos/AnulacionAdmin.h"
#include "sale/payment/AnulacionBoleto.h"

#include <gtest/gtest.h>

namespace {

TEST(RevisionAnulacion, UnaTablaParaLaTaquillaYElAdministrador)
{
    const CriterioAnulacion taquilla = CriterioTaquilla(5, 1);
    const CriterioAnulacion admin = admin::CriterioAdministrador(false);
    const CriterioAnulacion clave = admin::CriterioAdministrador(true);
    const CarreraAnulacion abierta{true, false};
    const CarreraAnulacion cerrada{false, false};
    const CarreraAnulacion procesada{false, true};
    const struct {
        const char* caso;
        int estatus;
        CarreraAnulacion carrera;
        const CriterioAnulacion& criterio;
        RechazoAnulacion rechazo;
    } casos[] = {
        {"taquilla, abierta", 0, abierta, taquilla, RechazoAnulacion::Ninguno},
        {"taquilla, cerrada", 0, cerrada, taquilla, RechazoAnulacion::CarreraCerrada},
        {"taquilla, procesada", 0, procesada, taquilla, RechazoAnulacion::CarreraCerrada},
        {"taquilla, premio por pagar en carrera cerrada", 1, procesada, taquilla, RechazoAnulacion::TienePremio},
        {"taquilla, devolución en carrera abierta", 4, abierta, taquilla, RechazoAnulacion::TienePremio},
        {"taquilla, pagado", 2, procesada, taquilla, RechazoAnulacion::YaPagado},
        {"taquilla, estatus desconocido", 7, abierta, taquilla, RechazoAnulacion::TienePremio},
        {"administrador, abierta", 0, abierta, admin, RechazoAnulacion::Ninguno},
        {"administrador, cerrada sin llegada", 0, cerrada, admin, RechazoAnulacion::Ninguno},
        {"administrador, procesada", 0, procesada, admin, RechazoAnulacion::CarreraProcesada},
        {"administrador, pagado en carrera procesada", 2, procesada, admin, RechazoAnulacion::CarreraProcesada},
        {"administrador, devolución sin llegada", 4, cerrada, admin, RechazoAnulacion::TienePremio},
        {"administrador, devolución pagada sin llegada", 3, cerrada, admin, RechazoAnulacion::YaPagado},
        {"clave, procesada", 0, procesada, clave, RechazoAnulacion::Ninguno},
        {"clave, premio por pagar", 1, procesada, clave, RechazoAnulacion::TienePremio},
        {"clave, pagado", 2, procesada, clave, RechazoAnulacion::YaPagado},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RevisarAnulacion(c.estatus, c.carrera, c.criterio), c.rechazo) << c.caso;
}

TEST(RevisionAnulacion, CadaVentanaDiceSuRegla)
{
    EXPECT_EQ(MensajeRechazoAnulacion(RechazoAnulacion::CarreraCerrada).toStdString(),
              "EL BOLETO NO SE PUEDE ANULAR, LA CARRERA YA FUE CERRADA");
    EXPECT_EQ(MensajeRechazoAnulacion(RechazoAnulacion::CarreraProcesada).toStdString(),
              "EL BOLETO NO SE PUEDE ANULAR, LA CARRERA YA FUE PROCESADA");
    // Lo que ya no se encuentra al anular, tras encontrarlo al buscar: la taquilla dice que no
    // se encuentra; la administración, que cambió.
    EXPECT_EQ(MensajeRechazoAnulacion(RechazoAnulacion::NoEncontrado).toStdString(),
              "EL BOLETO NO SE PUEDE ANULAR NO SE ENCUENTRA EL CODIGO");
    EXPECT_EQ(admin::MensajeAlAnularAdmin(RechazoAnulacion::NoEncontrado).toStdString(),
              "EL BOLETO NO SE ANULO: CAMBIO MIENTRAS SE ANULABA, BUSQUELO DE NUEVO");
    EXPECT_EQ(admin::MensajeAlAnularAdmin(RechazoAnulacion::YaPagado).toStdString(),
              "EL BOLETO NO SE PUEDE ANULAR, YA FUE PAGADO");
}

}  // namespace
