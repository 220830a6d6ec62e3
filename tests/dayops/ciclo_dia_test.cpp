// El día tal como lo lleva un administrador sobre los datos de demostración: ventas y cobros,
// el cerrador cerrando una carrera a su hora de salida y el resto a mano, el archivo, una
// fecha nueva, un día nuevo, y un taquillero pagando desde la historia un ganador de un día
// pasado.

#include "dia_datos.h"
#include "support/cobro_datos.h"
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

    // Las ventas del día: un ganador que queda por pagar, un ganador pagado en la taquilla, un
    // perdedor, un exótico.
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
    // "Control de Carreras": la carrera 1 de GULFSTREAM PARK queda con salida a las 12:20.
    {
        Form_CerradorExpres cerrador;
        dia::fijarHora(QTime(12, 20, 59));
        cerrador.Timer1_Timer();
        EXPECT_TRUE(carreraAbierta(1, 1));
        dia::fijarHora(QTime(12, 21, 0));
        cerrador.Timer1_Timer();
        EXPECT_FALSE(carreraAbierta(1, 1));
        EXPECT_TRUE(carreraAbierta(1, 2));
        // Las carreras de la tarde se cierran de una vez con el reloj pasado de sus horas de salida.
        dia::fijarHora(QTime(23, 59));
        cerrador.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        EXPECT_EQ(dia::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE venta = 1 OR venta_rm = 1 OR "
                                             "ventap2 = 1 OR ventap6 = 1")),
                  0);
    }

    // "Configuración": archivar el día, pasar la fecha, crear el día nuevo.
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

    // Al día siguiente: el taquillero paga desde la historia el ganador de ayer, una sola vez.
    const ResultadoBusqueda ayer = BuscarBoletoCobro(kt::central(), porPagar.numero, taquilla);
    ASSERT_EQ(ayer.respuesta, RespuestaCobro::Ganador);
    ASSERT_TRUE(PagarBoleto(kt::central(), *ayer.boleto, cobro::kUsuario).pagado);
    EXPECT_EQ(BuscarBoletoCobro(kt::central(), porPagar.numero, taquilla).respuesta, RespuestaCobro::YaPagado);
    // El que se pagó en la taquilla antes del archivo no se puede volver a pagar.
    EXPECT_EQ(BuscarBoletoCobro(kt::central(), pagado.numero, taquilla).respuesta, RespuestaCobro::YaPagado);
    const Resultado totales = kt::central().consultar(
        QStringLiteral("SELECT cobrado, monto_porpagar FROM ventas_general WHERE id_ch = 1 AND fecha = ?"), {dia::kHoy});
    EXPECT_DOUBLE_EQ(totales.valor(0, 0).toDouble(), 84);
    EXPECT_DOUBLE_EQ(totales.valor(0, 1).toDouble(), 0);
}

}  // namespace
