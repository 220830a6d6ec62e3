// Los marcos enchufados en la ventana de venta: el registro de marcos, las operaciones que
// la ventana les pide y las marcas de caballos en las rejillas, por número de caballo.

#include "sale/FramesVenta.h"
#include "support/ControlesPorNombre.h"
#include "sale/Form_Venta.h"

#include "core/Conexiones.h"
#include "sale/venta_datos.h"
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace ColoresVenta;

namespace {

// Un marco de Exacta de prueba: dos posiciones de 22 casillas y el registro de lo que la
// ventana le pide.
class ExactaDePrueba : public QFrame, public OperacionesExoticas {
public:
    ExactaDePrueba()
    {
        auto* rejilla = new QGridLayout(this);  // lo borra el marco
        for (int posicion = 1; posicion <= 2; ++posicion)
            for (int k = 0; k < 22; ++k) {
                auto* c = new QCheckBox(QString::number(k + 1), this);
                c->setObjectName(QStringLiteral("Check_CE%1(%2)").arg(posicion).arg(k));
                rejilla->addWidget(c, posicion, k);
            }
    }
    void LimpiarCasillas() override
    {
        ++limpiezas;
        for (QCheckBox* c : findChildren<QCheckBox*>()) {
            c->setChecked(false);
            c->setEnabled(true);
            PonerFondo(*c, Gris);
        }
    }
    void Calcular() override { ++calculos; }
    void CargarCorredores(const Resultado& corredores) override { filasRecibidas = corredores.filas(); }
    QCheckBox* casilla(int posicion, int k) const
    {
        return findChild<QCheckBox*>(QStringLiteral("Check_CE%1(%2)").arg(posicion).arg(k));
    }

    int limpiezas = 0;
    int calculos = 0;
    qsizetype filasRecibidas = -1;
};

class RejillasVenta : public ::testing::Test {
protected:
    void SetUp() override
    {
        venta_datos::cargar();
        venta_datos::sesion(true);
        RegistrarFrameVenta(QString::fromLatin1(FramesVenta::Exacta), [this](Form_Venta&) -> QFrame* {
            exacta = new ExactaDePrueba;  // la ventana lo hace hijo suyo
            return exacta;
        });
        ventana = std::make_unique<Form_Venta>();
        ventana->show();
    }
    Form_Venta& v() { return *ventana; }

    GuionDeDialogos guion;
    ExactaDePrueba* exacta = nullptr;
    std::unique_ptr<Form_Venta> ventana;
};

TEST_F(RejillasVenta, LaVentanaUsaLaFabricaYLosDemasSonMarcosVaciosConSuNombre)
{
    ASSERT_NE(exacta, nullptr);
    EXPECT_EQ(ControlPorNombre<QFrame>(v(), "Frame_Exacta"), exacta);
    EXPECT_EQ(exacta->objectName(), QStringLiteral("Frame_Exacta"));
    EXPECT_EQ(exacta->parentWidget(), ControlPorNombre<QFrame>(v(), "Frame1"));
    // Los controles de la ventana van en la franja de arriba del marco.
    EXPECT_EQ(ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 5)->parentWidget(), exacta);
    EXPECT_EQ(ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 1)->parentWidget(), exacta);
    EXPECT_GT(exacta->contentsMargins().top(), ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 5)->geometry().bottom());
    for (const QString& nombre : FramesVentaConocidos())
        EXPECT_EQ(v().frame(nombre)->objectName(), nombre);
}

TEST_F(RejillasVenta, LasCasillasSeMarcanPorNumeroDeCaballo)
{
    // Cuatro corredores numerados 1, 2, 3 y 5; el 2 retirado.
    kt::central().ejecutar(QStringLiteral("DELETE FROM carreras WHERE id_hipodromo = 2"));
    QList<esc::Corredor> corredores;
    for (int n : {1, 2, 3, 5})
        corredores.append({n, QStringLiteral("C%1").arg(n), n == 2 ? 1 : 0});
    esc::crearCarrera({.fecha = QDate(2026, 12, 20),
                       .hipodromo = 2,
                       .numero = 1,
                       .hora = QTime(13, 40),
                       .corredores = corredores,
                       .venta = 1});
    ASSERT_EQ(ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", 0)->text(), QStringLiteral("AQUEDUCT"));
    v().Bton_Hipodromos_Click(0);
    v().Bton_Juegos_Click(0);
    ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", 5)->setText(QStringLiteral("1"));
    EXPECT_GE(exacta->limpiezas, 1);
    EXPECT_EQ(exacta->filasRecibidas, 4);
    EXPECT_EQ(v().corredores().cantidad, 4);
    for (int posicion = 1; posicion <= 2; ++posicion) {
        SCOPED_TRACE(posicion);
        EXPECT_TRUE(exacta->casilla(posicion, 0)->isEnabled());
        EXPECT_EQ(Fondo(*exacta->casilla(posicion, 0)), Gris);
        EXPECT_FALSE(exacta->casilla(posicion, 1)->isEnabled());  // retirado
        EXPECT_EQ(Fondo(*exacta->casilla(posicion, 1)), Rojo);
        EXPECT_FALSE(exacta->casilla(posicion, 3)->isEnabled());  // no hay caballo 4
        EXPECT_EQ(Fondo(*exacta->casilla(posicion, 3)), MoradoOscuro);
        EXPECT_TRUE(exacta->casilla(posicion, 4)->isEnabled());  // el 5 corre
        EXPECT_EQ(Fondo(*exacta->casilla(posicion, 4)), Gris);
        EXPECT_FALSE(exacta->casilla(posicion, 21)->isEnabled());
    }
}

TEST_F(RejillasVenta, LasOperacionesDeLaVentanaVanAlMarco)
{
    v().Label_Factor_Click(1);
    EXPECT_EQ(exacta->calculos, 1);
    const int antes = exacta->limpiezas;
    v().LimpiarCasExactas();
    EXPECT_EQ(exacta->limpiezas, antes + 1);
    // El marco de pick es uno vacío: sus operaciones no hacen nada.
    EXPECT_NO_THROW(v().CalcularPKS());
    EXPECT_NO_THROW(v().MostraCasillasPicks());
}

}  // namespace
