#include "core/Centrado.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

TEST(Centrado, PosicionCentrada)
{
    struct Caso {
        QSize espacio;
        QSize objeto;
        QPoint esperado;
    };
    const Caso casos[] = {
        // 15360 x 11520 twips, ventana 6000 x 3000: 7680 - 3000 y 5760 - 1500 - 500.
        {{15360, 11520}, {6000, 3000}, {4680, 3760}},
        // Divisiones enteras en cada término: 101 \ 2 - 51 \ 2 = 25; alto 7: 3 \ 3 = 1.
        {{101, 101}, {51, 7}, {25, 50 - 3 - 1}},
        {{100, 100}, {0, 0}, {50, 50}},
        // Objeto más grande que el espacio: resultado negativo tal cual.
        {{800, 600}, {1000, 900}, {400 - 500, 300 - 450 - 150}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(posicionCentrada(caso.espacio, caso.objeto), caso.esperado)
            << caso.objeto.width() << "x" << caso.objeto.height();
    }
    EXPECT_EQ(izquierdaCentrada(15360, 6000), 4680);
    EXPECT_EQ(izquierdaCentrada(15, 4), 5);
    EXPECT_EQ(izquierdaCentrada(100, 301), -100);
}

QRect areaDisponible()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(Centrado, CentrarFormularioEnLaPantalla)
{
    QWidget ventana;
    ventana.resize(300, 120);
    CentrarFormulario(ventana);
    const QRect area = areaDisponible();
    const QSize tamano = ventana.frameGeometry().size();
    EXPECT_EQ(ventana.pos(), area.topLeft() + posicionCentrada(area.size(), tamano));
    EXPECT_EQ(ventana.pos().x(), area.left() + area.width() / 2 - tamano.width() / 2);
}

// Una ventana tan alta que su sexto sobre el centro la subiría por encima de la pantalla se
// queda en el borde de arriba del área, centrada a lo ancho.
TEST(Centrado, UnaVentanaAltaNoSubePorEncimaDeLaPantalla)
{
    const QRect area = areaDisponible();
    QWidget ventana;
    ventana.resize(300, area.height() * 4 / 5);
    ASSERT_LT(posicionCentrada(area.size(), ventana.frameGeometry().size()).y(), 0);
    CentrarFormulario(ventana);
    EXPECT_EQ(ventana.pos().y(), area.top());
    EXPECT_EQ(ventana.pos().x(), area.left() + area.width() / 2 - ventana.frameGeometry().width() / 2);
}

TEST(Centrado, CentrarFrameHorizontalNoCambiaLaAltura)
{
    QWidget ventana;
    ventana.resize(2000, 1000);
    QWidget marco(&ventana);
    marco.setGeometry(7, 33, 250, 80);
    CentrarFrameHorizontal(marco);
    EXPECT_EQ(marco.pos(), QPoint(areaDisponible().width() / 2 - 125, 33));
    EXPECT_EQ(marco.size(), QSize(250, 80));
}

TEST(Centrado, CentrarFrameEnFrame)
{
    QWidget ventana;
    ventana.resize(900, 700);
    QWidget contenedor(&ventana);
    contenedor.setGeometry(50, 40, 601, 401);
    QWidget marco(&contenedor);
    marco.resize(200, 90);
    CentrarFrameEnFrame(marco, contenedor);
    // 300 - 100 = 200; 200 - 45 - 15 = 140.
    EXPECT_EQ(marco.pos(), QPoint(200, 140));

    // Un marco que no es hijo del contenedor queda en el mismo lugar de la pantalla.
    QWidget otro(&ventana);
    otro.resize(200, 90);
    CentrarFrameEnFrame(otro, contenedor);
    EXPECT_EQ(otro.pos(), QPoint(250, 180));
}

}  // namespace
