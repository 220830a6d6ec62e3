// The day as an administrator runs it on the demo data: sales and payments, the closer
// closing a race at its post time and the rest by hand, the archive, a new date, a new
// day, and a clerk paying a past-day winner from the history.

#include "dia_datos.h"
#include "sale/cobro_datos.h"
#include "support/DialogosGuion.h"

#include "core/Sesion.h"
#include "dayops/Form_CerradorExpres.h"
#include "dayops/Form_ConfiguracionGeneral.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/PagoBoleto.h"

#include <QDateEdit>
#include <QFrame>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

bool carreraAbierta(qint64 hipodromo, qint64 carrera)
{
    return dia::contar(QStringLiteral("SELECT MAX(venta) FROM carreras WHERE id_hipodromo = ? AND carrera = ? AND "
                                      "fecha = ?"),
                       {hipodromo, carrera, dia::kHoy}) == 1;
}

QColor color(QWidget& v, const QString& nombre)
{
    return v.findChild<QFrame*>(nombre)->palette().color(QPalette::Window);
}

TEST(CicloDelDia, DeLaVentaAlCobroDesdeElHistorico)
{
    kt::recrearBase();
    kt::cargarDemo();
    InstalacionActual().ClaveCrearDia = dia::kClaveCrear;
    InstalacionActual().ClaveGuardarVentas = dia::kClaveGuardar;
    InstalacionActual().ClaveBorrarVentas = dia::kClaveBorrar;
    SesionActual().NivelActual = QStringLiteral("Administrador");
    const ContextoTaquilla taquilla{cobro::kUsuario, cobro::kCentro, kt::claveCifrado()};

    // The day's sales: a winner left to pay, a winner paid at the booth, a loser, an exotic.
    cobro::Directa d;
    d.carrera = 1;
    d.caballo = 5;
    const cobro::Vendido porPagar = cobro::venderDirecta(d);
    const cobro::Vendido pagado = cobro::venderDirecta(d);
    d.caballo = 2;
    cobro::venderDirecta(d);
    cobro::Exotica x;
    x.carrera = 2;
    cobro::venderExotica(x);
    cobro::premiarDirecta(porPagar, 42);
    cobro::premiarDirecta(pagado, 42);
    const ResultadoBusqueda enTaquilla = BuscarBoletoCobro(kt::central(), pagado.numero, taquilla);
    ASSERT_TRUE(enTaquilla.pagable());
    ASSERT_TRUE(PagarBoleto(kt::central(), *enTaquilla.boleto, cobro::kUsuario).pagado);

    GuionDeDialogos guion;
    // "Control de Carreras": race 1 of GULFSTREAM PARK is posted at 12:20.
    {
        Form_CerradorExpres cerrador;
        dia::fijarHora(QTime(12, 20, 59));
        cerrador.Timer1_Timer();
        EXPECT_TRUE(carreraAbierta(1, 1));
        dia::fijarHora(QTime(12, 21, 0));
        cerrador.Timer1_Timer();
        EXPECT_FALSE(carreraAbierta(1, 1));
        EXPECT_TRUE(carreraAbierta(1, 2));
        // The races of the afternoon are closed at once with the clock past their post times.
        dia::fijarHora(QTime(23, 59));
        cerrador.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        EXPECT_EQ(dia::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE venta = 1 OR venta_rm = 1 OR "
                                             "ventap2 = 1 OR ventap6 = 1")),
                  0);
    }

    // "Configuración": archive the day, move the date, create the new day.
    {
        Form_ConfiguracionGeneral v;
        guion->responder(true);
        guion->escribir(dia::kClaveGuardar);
        v.Command2_Click();
        EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("Las ventas han sido guardadas con exito")))
            << guion->ultimo().toStdString();
        for (const char* nombre : {"Frame_Juegos(0)", "Frame_Juegos2(0)", "Frame_Juegos(1)", "Frame_Juegos2(1)",
                                   "Frame_Juegos2(10)"})
            EXPECT_EQ(color(v, QLatin1String(nombre)), QColor(0, 255, 0)) << nombre;

        v.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(dia::kHoy.addDays(1));
        v.Btn_GuardarGeneral_Click();
        EXPECT_EQ(guion->ultimo(), QStringLiteral("Los cambios se han realizado con exito"));

        guion->responder(true);
        guion->escribir(dia::kClaveCrear);
        v.Command1_Click();
        EXPECT_EQ(guion->ultimo(), QStringLiteral("SE HA CREADO EL DIA CON EXITO"));
    }
    EXPECT_EQ(dia::contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")), 0);

    // Next day: the clerk pays yesterday's winner from the history, once.
    const ResultadoBusqueda ayer = BuscarBoletoCobro(kt::central(), porPagar.numero, taquilla);
    ASSERT_EQ(ayer.respuesta, RespuestaCobro::Ganador);
    ASSERT_TRUE(PagarBoleto(kt::central(), *ayer.boleto, cobro::kUsuario).pagado);
    EXPECT_EQ(BuscarBoletoCobro(kt::central(), porPagar.numero, taquilla).respuesta, RespuestaCobro::YaPagado);
    // The one paid at the booth before the archive is not payable again.
    EXPECT_EQ(BuscarBoletoCobro(kt::central(), pagado.numero, taquilla).respuesta, RespuestaCobro::YaPagado);
    const Resultado totales = kt::central().consultar(
        QStringLiteral("SELECT cobrado, monto_porpagar FROM ventas_general WHERE id_ch = 1 AND fecha = ?"), {dia::kHoy});
    EXPECT_DOUBLE_EQ(totales.valor(0, 0).toDouble(), 84);
    EXPECT_DOUBLE_EQ(totales.valor(0, 1).toDouble(), 0);
}

}  // namespace
