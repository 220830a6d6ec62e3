// Como un usuario nuevo sobre la demostración: el taquillero vende tres boletos en la ventana de
// venta, uno sale ganador y se lo cobran; el administrador abre la búsqueda de boletos, busca
// "TODOS", luego "WPS" del centro del taquillero y "PAGADOS", ve el boleto pagado con sus
// totales y lo elige con un clic.

#include "admin/monitor/Frame_BuscarBoletos.h"
#include "support/ControlesPorNombre.h"
#include "core/AjustesImpresion.h"
#include "core/Cifrado.h"
#include "core/PanelesAdmin.h"
#include "core/Sesion.h"
#include "sale/Form_Venta.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/PagoBoleto.h"
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"
#include "support/demo_datos.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in for the admin screen around the ticket search panel. It answers 0 for track and race,
// while fecha and Text_boleto are filled in by the test. Text_boleto is used unchecked in
// ElegirBoleto, so it must be set before a ticket is picked.
class Administracion : public ContextoAdmin {
public:
    QDate fecha;
    QLineEdit* Text_boleto = nullptr;
    qint64 IdHipodromo() const override { return 0; }
    int Carrera() const override { return 0; }
    QDate Fecha() const override { return fecha; }
    void RecargarCarrera() override {}
    void ElegirBoleto(const BoletoElegido& boleto) override { Text_boleto->setText(boleto.nuBoleto); }
};

TEST(MonitorDemo, ElAdministradorVeElBoletoPagadoDelTaquillero)
{
    kt::recrearBase();
    kt::cargarDemo();
    GuionDeDialogos guion;
    QTemporaryDir dir;
    // AjustesImpresora() hands out a reference to shared settings. This copy is what the last line
    // of the test puts back.
    const AjustesImpresion ajustes = AjustesImpresora();
    AjustesImpresora() = {QStringLiteral("x"), 1, 0, 10, QString()};
    AjustesImpresora().DestinoImpresion = dir.filePath(QStringLiteral("ticketera"));

    // Logging in replaces the shared session, so the earlier one is kept and restored before the
    // administrator's half begins.
    const Sesion antes = SesionActual();
    ASSERT_TRUE(demo_datos::entrar(QStringLiteral("taquilla")));
    // A copy, so the seller's user, centre and centre name stay readable after SesionActual() has
    // been restored.
    const Sesion s = SesionActual();

    {
        Form_Venta venta;
        venta.show();
        QApplication::setActiveWindow(&venta);
        // -1 means the button was not found. The assertion after the loop stops the test before
        // that value is used as an index.
        int gulfstream = -1;
        for (int i = 0; i < 20; ++i)
            if (ControlPorNombre<QPushButton>(venta, "Bton_Hipodromos", i)->text() == QStringLiteral("GULFSTREAM PARK"))
                gulfstream = i;
        ASSERT_GE(gulfstream, 0);
        venta.Bton_Hipodromos_Click(gulfstream);
        // Each pass fills race, horse and amount and then processes the sale, which should leave
        // one row in ma_principal per horse.
        for (const char* caballo : {"2", "4", "5"}) {  // carrera 2, 10 a ganador
            ControlPorNombre<QLineEdit>(venta, "Text_datos_V1", 0)->setText(QStringLiteral("2"));
            ControlPorNombre<QLineEdit>(venta, "Text_datos_V1", 1)->setText(QLatin1String(caballo));
            ControlPorNombre<QLineEdit>(venta, "Text_datos_V1", 2)->setText(QStringLiteral("10"));
            venta.Boton_procesar_Click();
        }
    }
    const Resultado vendidos =
        kt::central().consultar(QStringLiteral("SELECT numero, nu_boleto, fecha FROM ma_principal ORDER BY numero"));
    ASSERT_EQ(vendidos.filas(), 3) << guion->ultimo().toStdString();
    // La carrera hace ganador al segundo y el taquillero lo cobra.
    const QString numero = vendidos.valor(1, u"nu_boleto").toString();
    const QDate dia = vendidos.valor(1, u"fecha").toDate();
    // Plays the part of the race results by writing the row directly. The text encrypted into
    // llave6 is "2" followed by the ISO date, so 21 December 2026 gives "22026-12-21". The key is
    // the same one the lookup below receives.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 1, cobrado = 42, llave6 = ? WHERE numero = ?"),
                           {Encriptar(QStringLiteral("2") + dia.toString(QStringLiteral("yyyy-MM-dd")), kt::claveCifrado()),
                            vendidos.valor(1, u"numero")});
    // Lookup and payment are two steps: the lookup returns an optional ticket, which must hold a
    // value before it is dereferenced for PagarBoleto.
    const ResultadoBusqueda hallado =
        BuscarBoletoCobro(kt::central(), numero, ContextoTaquilla{s.IdUsuario, s.IdCentro, kt::claveCifrado()});
    ASSERT_TRUE(hallado.boleto.has_value());
    ASSERT_TRUE(PagarBoleto(kt::central(), *hallado.boleto, s.IdUsuario).pagado);
    SesionActual() = antes;

    // El administrador, en la pestaña "B0LETOS".
    QWidget ventana;
    ventana.resize(900, 800);
    Administracion admin;
    // The panel's date comes from the sold ticket, not from the clock, so the search covers the
    // day of the sale.
    admin.fecha = dia;
    admin.Text_boleto = new QLineEdit(&ventana);  // lo borra la ventana
    auto* panel = qobject_cast<Frame_BuscarBoletos*>(
        CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::Boletos), admin, &ventana));
    ASSERT_NE(panel, nullptr);
    ventana.show();
    QApplication::setActiveWindow(&ventana);

    panel->Combo_Juegos->setFocus(Qt::TabFocusReason);
    panel->Combo_Juegos->setCurrentIndex(panel->Combo_Juegos->findText(QStringLiteral("TODOS")));
    panel->BtonBuscarBOletos->click();
    EXPECT_EQ(panel->DataGrid_Tickets->model()->rowCount(), 3);

    panel->Combo_Juegos->setCurrentIndex(panel->Combo_Juegos->findText(QStringLiteral("WPS")));
    panel->Combo_Grupo2->setFocus(Qt::TabFocusReason);
    const int centro = panel->Combo_Grupo2->findText(s.NombreCentro);
    ASSERT_GE(centro, 0);
    panel->Combo_Grupo2->setCurrentIndex(centro);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user. It
    // is emitted by hand so that slots connected to it run.
    emit panel->Combo_Grupo2->activated(centro);
    panel->Combo7->setCurrentIndex(panel->Combo7->findText(QStringLiteral("PAGADOS")));
    panel->BtonBuscarBOletos->click();
    // Three tickets exist but one was paid, so the filters must leave a single row.
    ASSERT_EQ(panel->DataGrid_Tickets->model()->rowCount(), 1);
    EXPECT_EQ(panel->DataGrid_Tickets->model()->index(0, 1).data().toString(), numero);
    // The totals follow from that one ticket: 10 staked, 42 paid out, and 10 - 42 = -32 as the
    // balance.
    EXPECT_EQ(panel->Text_datos2[0]->text(), QStringLiteral("$10.00"));
    EXPECT_EQ(panel->Text_datos2[1]->text(), QStringLiteral("$42.00"));
    EXPECT_EQ(panel->Text_datos2[2]->text(), QStringLiteral("-$32.00"));
    EXPECT_EQ(panel->Text_datos2[3]->text(), QStringLiteral("$0.00"));
    EXPECT_TRUE(panel->BtonImprimirBoletos->isVisible());

    QTableView& r = *panel->DataGrid_Tickets;
    // visualRect works in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the table itself.
    const QPointF punto = r.visualRect(r.model()->index(0, 1)).center();
    QMouseEvent pulsar(QEvent::MouseButtonPress, punto, r.viewport()->mapToGlobal(punto), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    // buttons() describes the state after the event, so the release carries NoButton where the
    // press carries LeftButton.
    QMouseEvent soltar(QEvent::MouseButtonRelease, punto, r.viewport()->mapToGlobal(punto), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the chosen number can be checked straight after the
    // release.
    QApplication::sendEvent(r.viewport(), &pulsar);
    QApplication::sendEvent(r.viewport(), &soltar);
    EXPECT_EQ(admin.Text_boleto->text(), numero);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    AjustesImpresora() = ajustes;
}

}  // namespace
