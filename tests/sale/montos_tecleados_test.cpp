// Los montos y las cantidades tecleados en las cajas reales de la ventana de venta, en las
// dos taquillas de la demostración (LAS MERCEDES en dólares y BOLIVAR en moneda nacional a
// 45.50): "2.5", "2,5" y "2.50" venden 2.50 en la moneda de la taquilla; lo pegado que no es
// un monto ("-5", "5a", "0.001", "1e20") se rechaza nombrando su caja y no se vende nada;
// una cantidad con punto decimal se rechaza y el punto no se pierde.

#include "sale/Form_Venta.h"
#include "support/ControlesPorNombre.h"

#include "core/AjustesImpresion.h"
#include "core/Sesion.h"
#include "sale/NumeracionBoletos.h"
#include "sale/exotica_datos.h"
#include "support/DialogosGuion.h"
#include "support/RatonListas.h"
#include "support/TeclasVentana.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

constexpr double kTasaBolivar = 45.50;  // valor_dolar del centro BOLIVAR en la demostración

qint64 boletos()
{
    return kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")).valor(0, 0).toLongLong();
}

// dolar: LAS MERCEDES; si no, BOLIVAR.
class MontosTecleados : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        exotica_datos::preparar();
        kt::central().ejecutar(QStringLiteral("TRUNCATE TABLE ma_principal"));
        ReiniciarNumeracionPrincipal(kt::central());
        demo_datos::sesion(GetParam());
        ParametrosCentro& p = ParametrosActuales();
        p.ApuestaMaxWin = p.ApuestaMaxPlace = p.ApuestaMaxShow = 0;
        ajustes = AjustesImpresora();
        AjustesImpresora() = {};
        ventana = std::make_unique<Form_Venta>();
        ventana->show();
        QApplication::setActiveWindow(ventana.get());
        for (int i = 0; i < 20; ++i)
            if (ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", i)->property("Tag").toString() == u"1")
                v().Bton_Hipodromos_Click(i);
        ASSERT_EQ(v().hipodromo().id, 1);  // GULFSTREAM PARK, la carrera 1 con los caballos 1 a 10
        QApplication::processEvents();
    }
    void TearDown() override
    {
        ventana.reset();
        AjustesImpresora() = ajustes;
    }

    Form_Venta& v() { return *ventana; }
    QLineEdit& campo(int i) { return *ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", i); }
    QString moneda() const { return GetParam() ? QStringLiteral("LAS MERCEDES") : QStringLiteral("BOLIVAR"); }

    // El caballo 1 con Enter, como lo teclea el taquillero: el foco queda en WIN.
    void caballo()
    {
        ClicEnVentana(campo(1));
        campo(1).clear();
        TeclearEnVentana(v(), QStringLiteral("1"));
        PulsarEnVentana(v(), Qt::Key_Return);
        ASSERT_EQ(v().focusWidget(), &campo(2));
    }
    // Enter en WIN, PLACE y SHOW y en "PROCESAR JUGADA".
    void vender()
    {
        for (int i = 2; i <= 4; ++i)
            PulsarEnVentana(v(), Qt::Key_Return);
        ASSERT_EQ(v().focusWidget(), ControlPorNombre<QPushButton>(v(), "Boton_procesar"));
        PulsarEnVentana(v(), Qt::Key_Return);
    }
    // Lo que vende 2.50 en la moneda de la taquilla, en dólares como lo guarda ma_principal.
    double dosCincuenta() const { return GetParam() ? 2.5 : 2.5 / kTasaBolivar; }

    GuionDeDialogos guion;
    AjustesImpresion ajustes;
    std::unique_ptr<Form_Venta> ventana;
};

TEST_P(MontosTecleados, ElPuntoYLaComaSonElPuntoDecimalDelMonto)
{
    for (const char* texto : {"2.5", "2,5", "2.50"}) {
        SCOPED_TRACE(moneda().toStdString() + " " + texto);
        guion->limpiar();
        const qint64 antes = boletos();
        caballo();
        TeclearEnVentana(v(), QString::fromLatin1(texto));
        EXPECT_EQ(campo(2).text(), QString::fromLatin1(texto)) << "el punto no se pierde";
        vender();
        EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
        ASSERT_EQ(boletos(), antes + 1);
        const Resultado r = kt::central().consultar(
            QStringLiteral("SELECT win, place, showj FROM ma_principal ORDER BY numero DESC LIMIT 1"));
        EXPECT_DOUBLE_EQ(r.valor(0, u"win").toDouble(), dosCincuenta());
        EXPECT_DOUBLE_EQ(r.valor(0, u"place").toDouble(), 0);
        EXPECT_DOUBLE_EQ(r.valor(0, u"showj").toDouble(), 0);
    }
}

TEST_P(MontosTecleados, LoPegadoQueNoEsUnMontoSeRechazaNombrandoSuCaja)
{
    const struct {
        int caja;  // 2 WIN, 3 PLACE, 4 SHOW
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {2, "-5", "El campo \"WIN\" admite sólo cifras y un punto decimal (\".\" o \",\"): \"-5\" no es un número válido."},
        {2, "5a", "El campo \"WIN\" admite sólo cifras y un punto decimal (\".\" o \",\"): \"5a\" no es un número válido."},
        {3, "0.001", "El campo \"PLACE\" admite a lo sumo dos decimales: \"0.001\" tiene más."},
        {4, "1.5.2", "El campo \"SHOW\" admite sólo cifras y un punto decimal (\".\" o \",\"): \"1.5.2\" no es un número "
                     "válido."},
        {2, "1e20", "El campo \"WIN\" admite sólo cifras y un punto decimal (\".\" o \",\"): \"1e20\" no es un número válido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(moneda().toStdString() + " " + c.texto);
        guion->limpiar();
        caballo();
        // Pegado con Ctrl+V, como llega del portapapeles o de un lector.
        ClicEnVentana(campo(c.caja));
        campo(c.caja).selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(c.texto));
        PulsarEnVentana(v(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(campo(c.caja).text(), QString::fromLatin1(c.texto));
        ClicEnVentana(*ControlPorNombre<QPushButton>(v(), "Boton_procesar"));
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_TRUE(guion->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << guion->ultimo().toStdString();
        EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("VERIFIQUE E INTENTE DE NUEVO"));
        EXPECT_EQ(boletos(), 0) << "no se vende nada";
        EXPECT_EQ(v().focusWidget(), &campo(c.caja)) << "la caja queda seleccionada";
        EXPECT_EQ(campo(c.caja).selectedText(), QString::fromLatin1(c.texto));
        campo(c.caja).clear();
    }
}

TEST_P(MontosTecleados, LaCantidadConPuntoDecimalSeRechazaSinPerderElPunto)
{
    v().Bton_Juegos_Click(0);  // Exacta
    campo(5).setText(QStringLiteral("1"));
    ControlPorNombre<QCheckBox>(v(), "Check_CE1", 0)->setChecked(true);
    ControlPorNombre<QCheckBox>(v(), "Check_CE2", 1)->setChecked(true);
    QLineEdit& cantidad = *ControlPorNombre<QLineEdit>(v(), "Text_CanExacta");
    ClicEnVentana(cantidad);
    cantidad.selectAll();
    TeclearEnVentana(v(), QStringLiteral("1a-5.5"));
    EXPECT_EQ(cantidad.text(), QStringLiteral("15.5")) << "las letras y el signo no entran; el punto sí";
    ClicEnVentana(*ControlPorNombre<QPushButton>(v(), "Bt_ImprimirExacta"));
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO"));
    EXPECT_EQ(exotica_datos::filasDeBoletos(), 0);
    EXPECT_EQ(cantidad.text(), QStringLiteral("15.5"));
}

INSTANTIATE_TEST_SUITE_P(Taquillas, MontosTecleados, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Dolares" : "MonedaNacional"; });

}  // namespace
