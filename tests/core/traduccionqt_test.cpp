// Los diálogos propios de Qt hablan español una vez cargada su traducción.

#include "core/TraduccionQt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>

namespace {

TEST(TraduccionQt, LosBotonesDeUnaCajaDeEntradaDicenAceptarYCancelar)
{
    ASSERT_TRUE(CargarTraduccionesQt(*QCoreApplication::instance()));
    QInputDialog caja;
    caja.show();  // arma sus botones; nunca exec(): nada se traba
    const QDialogButtonBox* botones = caja.findChild<QDialogButtonBox*>();
    ASSERT_NE(botones, nullptr);
    EXPECT_EQ(botones->button(QDialogButtonBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("Aceptar"));
    EXPECT_EQ(botones->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
}

}  // namespace
