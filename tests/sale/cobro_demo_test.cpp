// Un taquillero de la demostración, como un usuario nuevo: vende un boleto en la ventana de
// venta, la carrera lo hace ganador, lo cobra tecleando su número y saca la hoja del día.

#include "core/AjustesImpresion.h"
#include "support/ControlesPorNombre.h"
#include "core/Cifrado.h"
#include "core/Conexiones.h"
#include "core/Sesion.h"
#include "sale/Form_Venta.h"
#include "sale/FramesVenta.h"
#include "sale/payment/Frame_CobroBoleto.h"
#include "sale/payment/Frame_CuadreFinal.h"
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"
#include "support/demo_datos.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, so a printout that was never written makes
// the contains checks fail instead of stopping the test here.
QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CobroDemoTest, VendeLoPremiaLoCobraYSacaLaHojaDelDia)
{
    kt::recrearBase();
    kt::cargarDemo();
    GuionDeDialogos guion;
    QTemporaryDir dir;
    const QString impresora = dir.filePath(QStringLiteral("ticketera"));
    // A copy, not a reference: the settings are shared by the whole process, and the last line of
    // the test puts this copy back.
    const AjustesImpresion ajustes = AjustesImpresora();
    AjustesImpresora() = {QStringLiteral("x"), 1, 0, 10, QString()};
    // Printing goes to a file in the temporary folder, so each printout can be read back as bytes.
    AjustesImpresora().DestinoImpresion = impresora;

    // Lo que deja el inicio de sesión del usuario "taquilla" de la demostración.
    ASSERT_TRUE(demo_datos::entrar(QStringLiteral("taquilla")));

    auto venta = std::make_unique<Form_Venta>();
    venta->show();
    QApplication::setActiveWindow(venta.get());
    // The button is found by its text, so its position does not matter; -1 survives when none of
    // the 20 matches, and the assert stops before the click.
    int gulfstream = -1;
    for (int i = 0; i < 20; ++i)
        if (ControlPorNombre<QPushButton>(*venta, "Bton_Hipodromos", i)->text() == QStringLiteral("GULFSTREAM PARK"))
            gulfstream = i;
    ASSERT_GE(gulfstream, 0);
    venta->Bton_Hipodromos_Click(gulfstream);
    // Field 0 is the race, the same 2 that opens the prize seal text "22026-12-21" further down;
    // the 10 in field 2 comes back as "VENTA : $10.00" on the day's sheet.
    ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 0)->setText(QStringLiteral("2"));
    ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 1)->setText(QStringLiteral("4"));
    ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 2)->setText(QStringLiteral("10"));
    venta->Boton_procesar_Click();
    const Resultado vendido = kt::central().consultar(QStringLiteral("SELECT numero, nu_boleto FROM ma_principal"));
    ASSERT_EQ(vendido.filas(), 1) << guion->ultimo().toStdString();
    const QString numero = vendido.valor(0, u"nu_boleto").toString();

    // El procesamiento de la carrera lo hace ganador con su sello del premio.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 1, cobrado = 42, llave6 = ? WHERE numero = ?"),
                           {Encriptar(QStringLiteral("22026-12-21"), kt::claveCifrado()), vendido.valor(0, u"numero")});
    // Clears whatever the sale printed, so the next read holds only what the payment writes.
    QFile::remove(impresora);

    auto* cobro = qobject_cast<Frame_CobroBoleto*>(venta->frame(QString::fromLatin1(FramesVenta::CobroBoleto)));
    ASSERT_NE(cobro, nullptr);
    ControlPorNombre<QAction>(*venta, "cobrar_menu_opciones")->trigger();
    // The number is typed as key events so that the box's own key handling runs, which setText
    // would bypass. Qt::Key_0 to Qt::Key_9 are consecutive, so adding the digit gives its key;
    // this needs a number made only of digits.
    for (const QChar c : numero) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key(Qt::Key_0 + c.digitValue()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(cobro->Text_boletoCobro, &tecla);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(cobro->Text_boletoCobro, &enter);
    EXPECT_EQ(cobro->Label_MCB->text(), QStringLiteral("BOLETO GANADOR"));
    EXPECT_EQ(cobro->Label_PCB->text(), QStringLiteral("$42.00"));
    cobro->Boton_Cobrar_Boleto2->click();
    // The status was set to 1 when the ticket was made a winner; paying it moves it to 2.
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT estatus FROM ma_principal")).valor(0, 0).toInt(), 2);
    const QByteArray recibo = leer(impresora);
    EXPECT_TRUE(recibo.contains("RECIBO DE PAGO"));
    EXPECT_TRUE(recibo.contains(QByteArray("BOLETO: ") + numero.toLatin1()));
    EXPECT_TRUE(recibo.contains("PREMIO : $42.00"));
    // Removed again so that the receipt cannot satisfy the checks on the sheet.
    QFile::remove(impresora);

    auto* cuadre = qobject_cast<Frame_CuadreFinal*>(venta->frame(QString::fromLatin1(FramesVenta::CuadreFinal)));
    ASSERT_NE(cuadre, nullptr);
    ControlPorNombre<QPushButton>(*venta, "boton_cuadrefinal")->click();
    cuadre->Bton_ImprimirRV->click();
    const QByteArray hoja = leer(impresora);
    EXPECT_TRUE(hoja.contains("FECHA: 21-12-2026"));
    EXPECT_TRUE(hoja.contains("VENTA : $10.00"));
    EXPECT_TRUE(hoja.contains("PREMIOS PAGADOS : $42.00"));
    // Cash is sales minus prizes paid: 10 - 42 = -32, with the sign before the currency symbol.
    EXPECT_TRUE(hoja.contains("MONTO EN CAJA : -$32.00"));
    EXPECT_TRUE(hoja.contains("BOLETOS PAGADOS  : 1"));
    // The whole round must finish without a single dialog; if one appeared, its text is shown with
    // the failure.
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();

    // The window is destroyed while the settings still point to the temporary file; only then are
    // the shared ones restored.
    venta.reset();
    AjustesImpresora() = ajustes;
}

}  // namespace
