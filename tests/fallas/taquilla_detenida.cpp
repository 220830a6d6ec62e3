// La ventana de venta con su servidor detenido (SIGSTOP) por más tiempo que el límite de las
// sentencias: el cobro de un ganador, la búsqueda de un boleto y una venta dicen, cada uno
// dentro de la cota de la taquilla, que se perdió la conexión, y la ventana sigue viva. Al
// seguir el servidor (SIGCONT), la acción siguiente funciona y lo guardado es lo que se le
// dijo al taquillero. El servidor es el propio de los programas de fallas (la suite lo arranca
// antes y lo para después), nunca el de las demás pruebas.

#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "fallas/ServidorDetenido.h"
#include "sale/FramesVenta.h"
#include "sale/Form_Venta.h"
#include "sale/payment/Frame_CobroBoleto.h"
#include "sale/venta_datos.h"
#include "support/BaseDePrueba.h"
#include "support/ControlesPorNombre.h"
#include "support/DialogosGuion.h"
#include "support/Escenarios.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using Reloj = std::chrono::steady_clock;

constexpr double kHolguraS = 5;  // la máquina cargada y los sanitizadores
const QString kPerdida = QStringLiteral("Se perdió la conexión");

qint64 contar(const QString& sql, const QVariantList& parametros = {})
{
    Conexion c = kt::nuevaConexion();
    return c.consultar(sql, parametros).valor(0, 0).toLongLong();
}

class TaquillaDetenida : public ::testing::Test {
protected:
    void SetUp() override
    {
        venta_datos::cargar();
        venta_datos::sesion(true);
        ajustes_ = AjustesImpresora();
        AjustesImpresora() = {};
        AjustesImpresora().DestinoImpresion = dir_.filePath(QStringLiteral("lpt1"));
        AjustesImpresora().ImprimirBoletos = 1;
        ventana_ = std::make_unique<Form_Venta>();
        ventana_->show();
        QApplication::setActiveWindow(ventana_.get());
    }
    void TearDown() override
    {
        ventana_.reset();
        AjustesImpresora() = ajustes_;
    }

    Form_Venta& v() { return *ventana_; }
    Frame_CobroBoleto& cobro() { return *qobject_cast<Frame_CobroBoleto*>(v().frame(FramesVenta::CobroBoleto)); }

    // Una venta de ganador en GULFSTREAM PARK, carrera 2, con lo que se tecleó.
    void vender(const char* caballo)
    {
        for (int i = 0; i < 20; ++i)
            if (ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", i)->text() == QLatin1String("GULFSTREAM PARK")) {
                v().Bton_Hipodromos_Click(i);
                break;
            }
        ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 1)->setText(QLatin1String(caballo));
        ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 2)->setText(QStringLiteral("5"));
        v().Boton_procesar_Click();
    }
    // El número tecleado en el marco de cobro y Enter.
    void buscar(const QString& numero)
    {
        cobro().Text_boletoCobro->clear();
        for (const QChar c : numero) {
            QKeyEvent p(QEvent::KeyPress, Qt::Key(Qt::Key_0 + c.digitValue()), Qt::NoModifier, QString(c));
            QApplication::sendEvent(cobro().Text_boletoCobro, &p);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(cobro().Text_boletoCobro, &enter);
    }

    // La acción con el servidor detenido: termina dentro de la cota, con el aviso de la
    // conexión perdida, y la ventana sigue viva (atiende sus eventos).
    void perdidaATiempo(const char* accion, const std::function<void()>& hacer)
    {
        guion->limpiar();
        const auto inicio = Reloj::now();
        hacer();
        const double segundos = std::chrono::duration<double>(Reloj::now() - inicio).count();
        std::printf("taquilla detenida: %s terminó en %.1f s\n", accion, segundos);
        EXPECT_LE(segundos, kEsperaMaximaTaquillaS + kHolguraS) << accion;
        ASSERT_EQ(guion->mostrados.size(), 1) << accion;
        EXPECT_TRUE(guion->ultimo().startsWith(kPerdida) || guion->ultimo().contains(kPerdida.toLower()))
            << accion << ": " << guion->ultimo().toStdString();
        QApplication::processEvents();
        EXPECT_TRUE(v().isVisible()) << accion;
    }

    GuionDeDialogos guion;

private:
    QTemporaryDir dir_;
    AjustesImpresion ajustes_;
    std::unique_ptr<Form_Venta> ventana_;
};

TEST_F(TaquillaDetenida, CobroBusquedaYVentaTerminanATiempoYLuegoFuncionan)
{
    // Un ganador vendido por la ventana, con su premio, y hallado en el marco de cobro.
    vender("1");
    ASSERT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    const esc::Vendido ganador{v().boleto().numeroRegistro, v().boleto().nuBoleto};
    {
        Conexion c = kt::nuevaConexion();
        esc::premiarDirecta(ganador, 25, 1, c);
    }
    buscar(ganador.numero);
    ASSERT_EQ(cobro().Label_MCB->text(), QStringLiteral("BOLETO GANADOR"));
    const qint64 boletos = contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal"));

    {
        ServidorDetenido detenido;
        perdidaATiempo("el cobro", [&] { cobro().Boton_Cobrar_Boleto2->click(); });
        perdidaATiempo("la búsqueda", [&] { buscar(ganador.numero); });
        perdidaATiempo("la venta", [&] { vender("2"); });
    }

    // Lo guardado es lo dicho: el cobro no se hizo y la venta no se guardó.
    EXPECT_EQ(contar(QStringLiteral("SELECT estatus FROM ma_principal WHERE numero = ?"), {ganador.clave}), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")), boletos);

    // La acción siguiente de cada una funciona.
    guion->limpiar();
    vender("2");
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")), boletos + 1);
    buscar(ganador.numero);
    EXPECT_EQ(cobro().Label_MCB->text(), QStringLiteral("BOLETO GANADOR"));
    cobro().Boton_Cobrar_Boleto2->click();
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT estatus FROM ma_principal WHERE numero = ?"), {ganador.clave}), 2);
}

}  // namespace
