// De punta a punta, por juego: el boleto se vende con la propia operación de la venta, el
// procesamiento de la carrera lo hace ganador con el sello de su premio, y la búsqueda del
// cobro lo encuentra ganador (rehace los sellos de la venta desde la fila) y lo paga. Si
// los sellos que escribe la venta y los que rehace el cobro se separan, esto falla.

#include "core/Codigos.h"
#include "support/cobro_datos.h"
#include "support/demo_datos.h"
#include "sale/exotic/VentaExotica.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/PagoBoleto.h"
#include "sale/pick/VentaPick.h"
#include "support/textos_jugada.h"
#include "sale/wps/VentaWps.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr qint64 kUsuario = 5;  // "taquilla" de la demostración, centro 1, en dólares
constexpr qint64 kCentro = 1;

const char* const kTablas[] = {"ma_principal", "ma_exoticas", "ma_exactas_det", "ma_trifecta_det", "ma_sf_det",
                               "ma_pks2", "ma_pks3", "ma_pks4", "ma_pks5", "ma_pks6"};

class CobroExtremo : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo_datos::cargarYVaciar(kTablas);
        kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 0, estado = 0, venta = 1, ventap2 = 1, "
                                              "ventap3 = 1, ventap4 = 1, ventap5 = 1, ventap6 = 1 WHERE fecha = ?"),
                               {demo_datos::kFecha});
    }
};

// Lo que la venta dejó: su clave y su número, como los toma el procesamiento.
using Venta = std::function<cobro::Vendido()>;

cobro::Vendido venderWps()
{
    SolicitudWps s;
    s.idUsuario = kUsuario;
    s.idCentro = kCentro;
    s.idHipodromo = 1;
    s.carrera = 2;
    s.caballo = 4;
    s.win = 10.0;
    s.place = 2.5;
    s.show = 1.25;
    const BoletoVendido b = VenderWps(kt::central(), s);
    return {b.numero, b.nuBoleto};
}

cobro::Vendido venderExotica(CodigoJuego juego, SeleccionExotica seleccion)
{
    SolicitudExotica s;
    s.juego = juego;
    s.idUsuario = kUsuario;
    s.idCentro = kCentro;
    s.idHipodromo = 1;
    s.carrera = 3;  // 12 caballos
    s.seleccion = std::move(seleccion);
    s.cantidad = QStringLiteral("2");
    s.factor = 0.5;
    s.cantidadCaballos = 12;
    const VentaExoticaHecha v = VenderExotica(kt::central(), s);
    return {v.boleto.idExotica, v.boleto.nuBoleto};
}

cobro::Vendido venderPick(int modo, const char* caballos)
{
    SolicitudPick s;
    s.modo = modo;
    s.idUsuario = kUsuario;
    s.idCentro = kCentro;
    s.idHipodromo = 1;
    s.primeraCarrera = 1;
    s.patas = textos_jugada::patas(caballos);
    s.cantidad = QStringLiteral("1");
    s.factor = 1.5;
    const VentaPickHecha v = VenderPick(kt::central(), s);
    return {v.boleto.idExotica, v.boleto.nuBoleto};
}

TEST_F(CobroExtremo, CadaJuegoSeVendeSePremiaYSeCobra)
{
    const struct {
        const char* juego;
        bool exotico;
        Venta vender;
    } casos[] = {
        {"ganador/place/show", false, venderWps},
        {"exacta", true, [] { return venderExotica(CodigoJuego::Exacta, {{1, 2}, {3}}); }},
        {"trifecta", true, [] { return venderExotica(CodigoJuego::Trifecta, {{1}, {2, 4}, {3}}); }},
        {"superfecta", true, [] { return venderExotica(CodigoJuego::Superfecta, {{1}, {2}, {3}, {4, 5}}); }},
        {"pick 2", true, [] { return venderPick(4, "1 2|3"); }},
        {"pick 3", true, [] { return venderPick(5, "1|2 3|4"); }},
        {"pick 4", true, [] { return venderPick(6, "1|2|3|4 5"); }},
        {"pick 5", true, [] { return venderPick(7, "1|2|3|4|5"); }},
        {"pick 6", true, [] { return venderPick(8, "1|2|3|4|5|6 7"); }},
    };
    const ContextoTaquilla taquilla{kUsuario, kCentro, kt::claveCifrado()};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.juego);
        const cobro::Vendido v = c.vender();
        if (c.exotico)
            cobro::premiarExotica(v, 37.5);
        else
            cobro::premiarDirecta(v, 37.5);

        const ResultadoBusqueda r = BuscarBoletoCobro(kt::central(), v.numero, taquilla);
        EXPECT_EQ(r.falla, FallaSello::Ninguna);
        ASSERT_EQ(r.respuesta, RespuestaCobro::Ganador);
        ASSERT_TRUE(r.boleto);
        const ResultadoPago pago = PagarBoleto(kt::central(), *r.boleto, kUsuario);
        EXPECT_TRUE(pago.pagado);
        EXPECT_EQ(pago.estatusNuevo, 2);
        EXPECT_DOUBLE_EQ(pago.monto, 37.5);
        EXPECT_EQ(BuscarBoletoCobro(kt::central(), v.numero, taquilla).respuesta, RespuestaCobro::YaPagado);
    }
}

}  // namespace
