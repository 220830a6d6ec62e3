// Como un usuario nuevo, sobre la demostración: el taquillero vende un ganador, una Exacta y
// una Trifecta en la carrera 2 de GULFSTREAM PARK, el administrador la cierra, escribe la
// llegada en el panel de premiación y procesa cada juego, y el taquillero cobra los ganadores
// tecleando su número y ve rechazado un perdedor.

#include "core/AjustesImpresion.h"
#include "support/ControlesPorNombre.h"
#include "core/Conexiones.h"
#include "core/PanelesAdmin.h"
#include "core/Sesion.h"
#include "results/Frame_Procesar.h"
#include "sale/Form_Venta.h"
#include "sale/FramesVenta.h"
#include "sale/exotic/FramesExoticos.h"
#include "sale/payment/Frame_CobroBoleto.h"
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"
#include "support/demo_datos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixes the panel on track 1, race 2 and 21 December 2026. The UPDATE that closes the race further
// down uses the same three values, so they have to change together.
class Administracion : public ContextoAdmin {
public:
    qint64 IdHipodromo() const override { return 1; }
    int Carrera() const override { return 2; }
    QDate Fecha() const override { return QDate(2026, 12, 21); }
    void RecargarCarrera() override {}
    void ElegirBoleto(const BoletoElegido&) override {}
};

// Types text into a widget as key presses and ends with Return. The key code is Key_0 plus the
// digit, so '7' becomes Key_7. The text must hold digits alone, since digitValue() is -1 for other
// characters.
void teclear(QWidget* w, const QString& texto)
{
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key(Qt::Key_0 + c.digitValue()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &tecla);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &enter);
}

// Returns the ticket numbers of one sales table in ascending order. The table name is pasted into
// the SQL because an identifier cannot be a bound parameter, so callers pass fixed names. The test
// relies on this order matching the order of sale.
QStringList numerosVendidos(const char* tabla)
{
    QStringList n;
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT nu_boleto FROM %1 ORDER BY nu_boleto").arg(QLatin1String(tabla)));
    for (qsizetype i = 0; i < r.filas(); ++i)
        n << r.valor(i, 0).toString();
    return n;
}

TEST(ResultadosDemoTest, VendeCierraPremiaCadaJuegoYCobraLosGanadores)
{
    kt::recrearBase();
    kt::cargarDemo();
    GuionDeDialogos guion;
    QTemporaryDir dir;
    const AjustesImpresion ajustes = AjustesImpresora();
    AjustesImpresora() = {dir.filePath(QStringLiteral("ticketera")), 1, 0, 10, QString()};

    ASSERT_TRUE(demo_datos::entrar(QStringLiteral("taquilla")));
    ParametrosActuales().TicketCobro = QStringLiteral("0");

    // El taquillero vende: 10 a ganador del 4, 10 a ganador del 6, una Exacta 4-6 en box y
    // una Trifecta 4 / 6 / 1-3.
    auto venta = std::make_unique<Form_Venta>();
    venta->show();
    QApplication::setActiveWindow(venta.get());
    for (int i = 0; i < 20; ++i)
        if (ControlPorNombre<QPushButton>(*venta, "Bton_Hipodromos", i)->text() == QStringLiteral("GULFSTREAM PARK"))
            venta->Bton_Hipodromos_Click(i);
    for (const char* caballo : {"4", "6"}) {
        ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 0)->setText(QStringLiteral("2"));
        ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 1)->setText(QString::fromLatin1(caballo));
        ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 2)->setText(QStringLiteral("10"));
        venta->Boton_procesar_Click();
    }
    // Game 0 is the Exacta and takes its race from field 5. Game 1, the Trifecta, takes it from
    // field 6.
    venta->Bton_Juegos_Click(0);
    ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 5)->setText(QStringLiteral("2"));
    auto* exacta = dynamic_cast<FrameExacta*>(venta->frame(QString::fromLatin1(FramesVenta::Exacta)));
    ASSERT_NE(exacta, nullptr);
    // The check boxes count from zero, so index 3 is horse 4 and index 5 is horse 6. Combining
    // them covers both 4-6 and 6-4, of which one can match the finish.
    exacta->Check_CE1[3]->setChecked(true);
    exacta->Check_CE1[5]->setChecked(true);
    exacta->Btn_Combinar_Click();
    exacta->Bt_ImprimirExacta_Click();
    venta->Bton_Juegos_Click(1);
    ControlPorNombre<QLineEdit>(*venta, "Text_datos_V1", 6)->setText(QStringLiteral("2"));
    auto* trifecta = dynamic_cast<FrameTrifecta*>(venta->frame(QString::fromLatin1(FramesVenta::Trifecta)));
    ASSERT_NE(trifecta, nullptr);
    // One group of boxes per finishing place: 4 first, 6 second, and 1 or 3 third. That makes two
    // combinations, 4-6-1 and 4-6-3.
    trifecta->Check_CT1[3]->setChecked(true);
    trifecta->Check_CT2[5]->setChecked(true);
    trifecta->Check_CT3[0]->setChecked(true);
    trifecta->Check_CT3[2]->setChecked(true);
    trifecta->Bton_ProcesarTrifecta_Click();
    // Checked before the tables are read, so a sale refused with a dialog shows its message here.
    ASSERT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    const QStringList directas = numerosVendidos("ma_principal");
    const QStringList exoticas = numerosVendidos("ma_exoticas");
    ASSERT_EQ(directas.size(), 2);
    ASSERT_EQ(exoticas.size(), 2);

    // El administrador: con la carrera abierta se le rechaza; la cierra y la premia.
    Administracion admin;
    QWidget ventanaAdmin;
    AbrirCentrosHipicos();
    auto* panel = qobject_cast<Frame_Procesar*>(
        CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::Resultados), admin, &ventanaAdmin));
    ASSERT_NE(panel, nullptr);
    ventanaAdmin.show();
    panel->Bton_Procesar_Click();
    // Finds an input by its object name, such as "Text_Datos(4)". The result is dereferenced
    // unchecked, so the index must exist in the panel.
    const auto campo = [&](int i, const char* texto) {
        panel->findChild<QLineEdit*>(QStringLiteral("Text_Datos(%1)").arg(i))->setText(QString::fromLatin1(texto));
    };
    campo(0, "2");
    // Fields 1, 5 and 8 hold the finishing order 4-6-1 and the others hold the dividends. This
    // makes the ticket on 4, the Exacta 4-6 and the Trifecta 4-6-1 the winners.
    for (const auto& [i, t] : std::vector<std::pair<int, const char*>>{
             {1, "4"}, {2, "8.40"}, {3, "4.20"}, {4, "3"}, {5, "6"}, {6, "5"}, {7, "3.60"}, {8, "1"}, {9, "2.80"}})
        campo(i, t);
    // Written with a decimal comma, unlike the dividends above. The Exacta prize of $31.50 checked
    // later shows that it is read as 31.50.
    panel->findChild<QLineEdit*>(QStringLiteral("Text_divExoticas(0)"))->setText(QStringLiteral("31,50"));
    panel->findChild<QLineEdit*>(QStringLiteral("Text_divExoticas(1)"))->setText(QStringLiteral("120"));
    // The first attempt must yield exactly one message, the refusal. The typed values stay in the
    // panel and serve the second attempt.
    panel->findChild<QPushButton*>(QStringLiteral("Boton_procesar"))->click();
    EXPECT_EQ(guion->textos(), QStringList{QStringLiteral(
                                   "LA CARRERA ESTA ABIERTA PARA LA VENTA, DEBE CERRARLA ANTES DE PROCESAR SUS RESULTADOS")});
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE fecha = '2026-12-21' AND id_hipodromo = 1 "
                                          "AND carrera = 2"));
    // Drops the refusal so that the next comparison sees just the messages of the three successful
    // clicks.
    guion->limpiar();
    // The click order matters because the messages are compared as an ordered list. Three clicks
    // give four messages, as the one about refunds comes in between.
    for (const char* b : {"Boton_procesar", "Btn_Exacta", "Btn_Trifecta"})
        panel->findChild<QPushButton*>(QString::fromLatin1(b))->click();
    EXPECT_EQ(guion->textos(),
              (QStringList{QStringLiteral("CARRERA PROCESADA CON EXITO"), QStringLiteral("No se hicieron devoluciones"),
                           QStringLiteral("EXACTA PROCESADA CON EXITO"), QStringLiteral("TRIFECTA PROCESADA CON EXITO")}));

    // El taquillero cobra los ganadores y ve rechazado el perdedor.
    guion->limpiar();
    auto* cobro = qobject_cast<Frame_CobroBoleto*>(venta->frame(QString::fromLatin1(FramesVenta::CobroBoleto)));
    ASSERT_NE(cobro, nullptr);
    // One ticket to cash and what the screen should show for it. An empty premio marks a loser,
    // for which the loop skips the prize check and the payment.
    struct Cobro {
        QString numero;
        QString respuesta;
        QString premio;
    };
    // Ganador: 10 × 4,20 por unidad; Exacta: 1 × 31,50; Trifecta: 1 × 120.
    const std::vector<Cobro> cobros = {
        {directas[0], QStringLiteral("BOLETO GANADOR"), QStringLiteral("$42.00")},
        {directas[1], QStringLiteral("BOLETO NO GANADOR"), QString()},
        {exoticas[0], QStringLiteral("BOLETO GANADOR"), QStringLiteral("$31.50")},
        {exoticas[1], QStringLiteral("BOLETO GANADOR"), QStringLiteral("$120.00")},
    };
    for (const Cobro& c : cobros) {
        // The menu action is triggered anew for each ticket, and the box is then cleared because
        // typed digits would be added to the previous number.
        ControlPorNombre<QAction>(*venta, "cobrar_menu_opciones")->trigger();
        cobro->Text_boletoCobro->clear();
        teclear(cobro->Text_boletoCobro, c.numero);
        EXPECT_EQ(cobro->Label_MCB->text(), c.respuesta) << c.numero.toStdString();
        if (c.premio.isEmpty())
            continue;
        EXPECT_EQ(cobro->Label_PCB->text(), c.premio) << c.numero.toStdString();
        cobro->Boton_Cobrar_Boleto2->click();
    }
    // Payment moves a ticket to estatus 2: one of the two direct tickets and both exotic ones. The
    // loser must not be counted.
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE estatus = 2")).valor(0, 0).toInt(), 1);
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE estatus = 2")).valor(0, 0).toInt(), 2);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();

    // The sale window is destroyed while the test's printer settings are still in force, and only
    // then are the old ones restored.
    venta.reset();
    AjustesImpresora() = ajustes;
}

}  // namespace
