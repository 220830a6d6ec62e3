// Las cajas de mensaje, pregunta y entrada de verdad (QMessageBox y QInputDialog), cerradas
// con Enter: la ventana que estaba activa vuelve a serlo y su control vuelve a tener el foco,
// así sus avisos de foco siguen llegando.

#include "core/Dialogos.h"
#include "support/DialogosModales.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(DialogosQt, LaVentanaActivaVuelveASerloAlCerrarLaCaja)
{
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"mensaje", [] { MsgBox(QStringLiteral("AVISO"), Icono::Critico, QStringLiteral("PRUEBA")); }},
        {"pregunta", [] { EXPECT_TRUE(Preguntar(QStringLiteral("¿SEGURO?"))); }},
        {"entrada", [] { EXPECT_EQ(InputBox(QStringLiteral("DATO"), {}, QStringLiteral("7")), QStringLiteral("7")); }},
    };
    for (const auto& [nombre, mostrar] : casos) {
        QWidget ventana;
        auto* capa = new QVBoxLayout(&ventana);
        auto* uno = new QLineEdit(&ventana);
        auto* otro = new QLineEdit(&ventana);
        capa->addWidget(uno);
        capa->addWidget(otro);
        int salidas = 0;
        QObject::connect(qApp, &QApplication::focusChanged, &ventana,
                         [&](QWidget* antes, QWidget*) { salidas += antes == uno ? 1 : 0; });
        ventana.show();
        ventana.activateWindow();
        QApplication::processEvents();
        uno->setFocus();
        ASSERT_EQ(QApplication::activeWindow(), &ventana) << nombre;

        PulsarEnterEnLaProximaCaja();
        mostrar();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &ventana) << nombre;
        EXPECT_EQ(QApplication::focusWidget(), uno) << nombre;
        // El paso a otro control avisa al que pierde el foco.
        salidas = 0;
        otro->setFocus();
        EXPECT_EQ(salidas, 1) << nombre;
    }
}

}  // namespace
