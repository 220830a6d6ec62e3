// The report viewer and the four report windows, offscreen, on a test database and its
// local report database.

#include "core/RegistroVentanas.h"
#include "reports/datos/BaseReportes.h"
#include "reports/reportes_datos.h"
#include "reports/ventanas/Form_BoletosEliminados.h"
#include "reports/ventanas/Form_RPT_CuadreTaqWIn.h"
#include "reports/ventanas/Form_RVC_WIN.h"
#include "reports/ventanas/Form_Rpt_Dividendos.h"
#include "reports/visor/CatalogoReportes.h"
#include "reports/visor/RPT_Diario_WIN.h"
#include "support/DialogosGuion.h"
#include "support/RatonListas.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace reportes;

namespace {

const QString kSinRegistros = QStringLiteral("No se encontro Ningun registro");

void enfocar(QWidget& w)
{
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&w, &entra);
}

QStringList textosDe(const QComboBox& c)
{
    QStringList t;
    for (int i = 0; i < c.count(); ++i)
        t << c.itemText(i);
    return t;
}

QStringList fila(const QTreeWidget& l, int i)
{
    QStringList t;
    for (int c = 0; c < l.columnCount(); ++c)
        t << l.topLevelItem(i)->text(c);
    return t;
}

// What the windows ask of the main window when they close.
struct Principal : ServiciosPrincipal {
    int barras = 0, titulos = 0;
    void MostrarBarra(bool) override { ++barras; }
    void ActivarTimer(bool) override {}
    void RestaurarTitulo() override { ++titulos; }
};

class Reportes : public ::testing::Test {
protected:
    void SetUp() override
    {
        cargar();
        sesion("Administrador");
        BaseReportes().ejecutar(QStringLiteral("DELETE FROM rpt_diario"));
        BaseReportes().ejecutar(QStringLiteral("DELETE FROM rpt_resultadostaqs"));
    }
    GuionDeDialogos guion;
};

TEST(NumerosReporte, CadaNumeroConSuTituloYSuPlantilla)
{
    struct Caso {
        int numero;
        const char* titulo;
        const char* ruta;  // under Reportes
    };
    const Caso casos[] = {{1, "REPORTE VENTAS", "diario.rpt"},
                          {2, "REPORTE RESULTADOS TAQUILLA", "rpt_xtaq.rpt"},
                          {3, "REPORTE POR CARRERA - SUBASTA", "Subasta/carrera.rpt"},
                          {4, "REPORTE FINAL - SUBASTA", "Subasta/diario.rpt"},
                          {12, "REPORTE FINAL - GANADORES", "Ganadores/Ganadores.rpt"},
                          {18, "RESUMEN VENTA TAQUILLAS - GANADORES", "Ganadores/resultados_taq.rpt"}};
    for (const Caso& c : casos) {
        const auto e = BuscarReporte(c.numero);
        ASSERT_TRUE(e) << c.numero;
        EXPECT_EQ(e->titulo, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(RutaPlantilla(*e).endsWith(QStringLiteral("/Reportes/") + QLatin1String(c.ruta))) << c.numero;
    }
    for (int sinEntrada : {0, 5, 9, 13, 38})
        EXPECT_FALSE(BuscarReporte(sinEntrada)) << sinEntrada;
}

TEST_F(Reportes, ElVisorCargaDeNuevoEnCadaPedidoYAvisaSiFaltaLaPlantilla)
{
    BaseReportes().ejecutar(QStringLiteral("INSERT INTO rpt_diario (ch, venta, fecha) VALUES ('CENTRO PRIMERO', 10, ?)"),
                            {kAyer});
    NumeroReporte() = 1;
    auto* visor = qobject_cast<RPT_Diario_WIN*>(ObtenerVentana(QStringLiteral("RPT_Diario_WIN")));
    ASSERT_NE(visor, nullptr);
    EXPECT_EQ(visor->windowTitle(), QStringLiteral("REPORTE VENTAS"));
    EXPECT_TRUE(visor->Documento().toPlainText().contains(QStringLiteral("CENTRO PRIMERO")));

    // The same report asked for again shows the new figures.
    BaseReportes().ejecutar(QStringLiteral("UPDATE rpt_diario SET ch = 'CENTRO SEGUNDO'"));
    ASSERT_EQ(ObtenerVentana(QStringLiteral("RPT_Diario_WIN")), visor);
    EXPECT_TRUE(visor->Documento().toPlainText().contains(QStringLiteral("CENTRO SEGUNDO")));

    NumeroReporte() = 3;  // its template is not shipped
    ObtenerVentana(QStringLiteral("RPT_Diario_WIN"));
    EXPECT_EQ(guion->ultimo(),
              QStringLiteral("El archivo de reporte no se encuentra, restáurelo de los discos de instalación"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    EXPECT_TRUE(visor->Documento().isEmpty());

    guion->limpiar();
    NumeroReporte() = 38;
    ObtenerVentana(QStringLiteral("RPT_Diario_WIN"));
    EXPECT_TRUE(guion->mostrados.isEmpty());
    EXPECT_TRUE(visor->Documento().isEmpty());
    delete visor;
}

TEST_F(Reportes, LaCajaDeCentrosSegunElNivel)
{
    struct Caso {
        const char* nivel;
        qint64 centro, grupo;
        bool visible;
        QStringList centros;  // what the box offers in Form_BoletosEliminados
    };
    const Caso casos[] = {
        {"Administrador", 1, 1, true, {"CENTRO UNO", "CENTRO DOS", "CENTRO TRES"}},
        {"Supervisor", 1, 1, true, {"CENTRO UNO", "CENTRO DOS"}},
        {"Subasta", 3, 2, true, {"CENTRO TRES"}},
        {"Gerente", 2, 1, false, {}},
        {"Taquilla", 2, 1, false, {}},
    };
    for (const Caso& c : casos) {
        sesion(c.nivel, c.centro, c.grupo);
        Form_BoletosEliminados v;
        EXPECT_EQ(v.Combo_grupo->isVisibleTo(&v), c.visible) << c.nivel;
        EXPECT_EQ(v.Label_H->isVisibleTo(&v), c.visible) << c.nivel;
        if (c.visible) {
            enfocar(*v.Combo_grupo);
            EXPECT_EQ(textosDe(*v.Combo_grupo), c.centros) << c.nivel;
        }
    }
    sesion("Administrador");
    Form_RVC_WIN resumen;
    enfocar(*resumen.Combo_grupo);
    EXPECT_EQ(textosDe(*resumen.Combo_grupo).last(), QStringLiteral("TODOS"));
}

TEST_F(Reportes, BoletosEliminadosDeAmbosTiposPorCentroYFecha)
{
    Conexion& c = kt::central();
    const QString directa = QStringLiteral(
        "INSERT INTO bitacora (carrera, caballo, win, place, showj, id_usuario, id_ch, hora, fecha, nu_boleto, motivo, "
        "id_usuariointo, id_hipodromo, hora_operacion) VALUES (?, 3, 5, 2.5, 0, ?, ?, ?, ?, ?, 'ERROR', 1, ?, '12:00:00')");
    c.ejecutar(directa, {2, 5, 1, QStringLiteral("10:30:00"), kNegocio, QStringLiteral("1122101"), 1});
    c.ejecutar(directa, {4, 5, 1, QStringLiteral("09:15:00"), kNegocio, QStringLiteral("1122102"), 2});
    c.ejecutar(directa, {0, 5, 1, QStringLiteral("09:00:00"), kNegocio, QStringLiteral("1122103"), 1});   // race 0
    c.ejecutar(directa, {2, 5, 2, QStringLiteral("09:00:00"), kNegocio, QStringLiteral("1122104"), 1});   // other centre
    c.ejecutar(directa, {2, 5, 1, QStringLiteral("09:00:00"), kAyer, QStringLiteral("1122005"), 1});      // other date
    c.ejecutar(directa, {2, 404, 1, QStringLiteral("09:00:00"), kNegocio, QStringLiteral("1122106"), 1}); // no such user
    c.ejecutar(QStringLiteral("INSERT INTO bitacora_exoticas (id_ch, fecha, jugada, monto, id_hipodromo, carrera, "
                              "nu_boleto, hora, cantidad, id_usuario, factor, id_usuariointo, motivo, hora_operacion) "
                              "VALUES (1, ?, '1-2/3', 6, 1, 5, '2122101', '11:00:00', 3, 5, 1, 1, 'ANULADO', '12:30:00')"),
               {kNegocio});

    Form_BoletosEliminados v;
    v.DTPicker1->setDate(kNegocio);
    v.Combo_grupo->setEditText(QStringLiteral("CENTRO UNO"));
    v.Boton_procesar_Click();
    EXPECT_TRUE(v.ListView3->isVisibleTo(&v));
    EXPECT_FALSE(v.ListView1->isVisibleTo(&v));
    ASSERT_EQ(v.ListView3->topLevelItemCount(), 2);
    EXPECT_EQ(fila(*v.ListView3, 0),
              (QStringList{"AQUEDUCT", "4", "3", "5", "2.5", "0", "taquilla", "09:15:00", "1122102", "ERROR", "12:00:00", "1"}));
    EXPECT_EQ(fila(*v.ListView3, 1)[8], QStringLiteral("1122101"));

    v.Option1[1]->setChecked(true);
    v.Boton_procesar_Click();
    EXPECT_FALSE(v.ListView3->isVisibleTo(&v));
    ASSERT_EQ(v.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(fila(*v.ListView1, 0), (QStringList{"GULFSTREAM PARK", "5", "6", "1-2/3", "1", "taquilla", "11:00:00",
                                                   "2122101", "ANULADO", "12:30:00", "3", "1"}));
    EXPECT_TRUE(guion->mostrados.isEmpty());

    // An empty box names no centre; a centre the user may not see neither.
    for (const char* caja : {"", "CENTRO INEXISTENTE"}) {
        v.Combo_grupo->setEditText(QString::fromUtf8(caja));
        v.Boton_procesar_Click();
        EXPECT_EQ(v.ListView1->topLevelItemCount(), 0);
        EXPECT_EQ(guion->ultimo(), kSinRegistros);
        EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral(" Busqueda "));
    }
}

TEST_F(Reportes, UnSupervisorQueEscribeUnCentroDeOtroGrupoLoSabe)
{
    directa("ma_principal", kNegocio, 3, 7, 50, 0, 0);  // CENTRO TRES, del grupo 2
    sesion("Supervisor", 1, 1);
    const QString fuera = QStringLiteral("El centro hípico \"CENTRO TRES\" no pertenece a su grupo; no se puede consultar.");
    const auto revisar = [&](const char* ventana, const std::function<void(const QString&)>& consultar) {
        for (const char* caja : {"CENTRO TRES", "CENTRO INEXISTENTE"}) {
            guion->limpiar();
            consultar(QString::fromUtf8(caja));
            ASSERT_EQ(guion->mostrados.size(), 1) << ventana << " " << caja;
            EXPECT_EQ(guion->ultimo(), QString::fromUtf8(caja) == QStringLiteral("CENTRO TRES") ? fuera : kSinRegistros)
                << ventana << " " << caja;
        }
    };
    Form_BoletosEliminados eliminados;
    eliminados.DTPicker1->setDate(kNegocio);
    revisar("eliminados", [&](const QString& caja) {
        eliminados.Combo_grupo->setEditText(caja);
        eliminados.Boton_procesar_Click();
        EXPECT_EQ(eliminados.ListView3->topLevelItemCount(), 0);
    });
    Form_RPT_CuadreTaqWIn cuadre;
    cuadre.DTPicker1->setDate(kNegocio);
    revisar("cuadre", [&](const QString& caja) {
        cuadre.Combo_grupo->setEditText(caja);
        cuadre.Boton_procesar_Click();
        EXPECT_FALSE(cuadre.boton_Impresion->isVisibleTo(&cuadre));
    });
    Form_RVC_WIN resumen;
    resumen.DTPicker1->setDate(kNegocio);
    resumen.DTPicker2->setDate(kNegocio);
    revisar("resumen", [&](const QString& caja) {
        resumen.Combo_grupo->setEditText(caja);
        resumen.Command3_Click();
        EXPECT_EQ(resumen.HayDatos, 0);
    });
}

TEST_F(Reportes, DividendosConEmpateDobladosComoLosDelPrimero)
{
    Conexion& c = kt::central();
    for (int n = 1; n <= 3; ++n)
        c.ejecutar(QStringLiteral("INSERT INTO carreras (fecha, carrera, caballo, nu_caballo, id_hipodromo, llegada1a, "
                                  "llegada1b, llegada2a, div_win1a, div_win1b, div_place1a, div_trifecta, div_exacta) "
                                  "VALUES (?, 1, 'C', ?, 1, 4, 7, 2, 2.1, 3.25, 1.5, 35.5, 10)"),
                   {kNegocio, n});
    c.ejecutar(QStringLiteral("INSERT INTO carreras (fecha, carrera, caballo, nu_caballo, id_hipodromo) "
                              "VALUES (?, 2, 'SIN RESULTADO', 1, 1)"),
               {kNegocio});
    Form_Rpt_Dividendos v;
    enfocar(*v.Combo_Hipodromo);
    EXPECT_EQ(textosDe(*v.Combo_Hipodromo), (QStringList{"AQUEDUCT", "GULFSTREAM PARK", "TODOS"}));
    v.DTPicker1->setDate(kNegocio);
    v.Combo_Hipodromo->setEditText(QStringLiteral("GULFSTREAM PARK"));
    v.Boton_procesar_Click();
    ASSERT_EQ(v.ListView3->topLevelItemCount(), 2);  // race 1, then the closing row
    const QStringList r = fila(*v.ListView3, 0);
    EXPECT_EQ(r[0], QStringLiteral("1"));
    EXPECT_EQ(r[1], QStringLiteral("4"));
    EXPECT_EQ(r[2], QStringLiteral("4.2"));   // win, per two units
    EXPECT_EQ(r[3], QStringLiteral("3"));     // place
    EXPECT_EQ(r[10], QStringLiteral("20"));   // Exacta
    EXPECT_EQ(r[11], QStringLiteral("35.5")); // Trifecta as stored
    EXPECT_EQ(r[24], QStringLiteral("7"));    // dead-heat horse
    EXPECT_EQ(r[25], QStringLiteral("6.5"));  // its win dividend, doubled too
    EXPECT_EQ(v.ListView3->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("Space"));
    EXPECT_TRUE(guion->mostrados.isEmpty());

    v.Combo_Hipodromo->setEditText(QStringLiteral("TODOS"));
    v.Boton_procesar_Click();
    EXPECT_EQ(v.ListView3->topLevelItemCount(), 1);
    EXPECT_EQ(guion->ultimo(), kSinRegistros);
}

// El hipódromo y el centro elegidos con el ratón en su lista se quedan y se procesan como si
// se hubieran tecleado.
TEST_F(Reportes, LoElegidoConElRatonSeQueda)
{
    kt::central().ejecutar(QStringLiteral("INSERT INTO carreras (fecha, carrera, caballo, nu_caballo, id_hipodromo, "
                                          "llegada1a, div_win1a) VALUES (?, 1, 'C', 1, 1, 1, 2.5)"),
                           {kNegocio});
    directa("ma_principal", kNegocio, 1, 5, 25, 0, 0);
    // Elige en la caja con el ratón, procesa con un clic y devuelve la primera celda listada.
    const auto elegirYProcesar = [&](auto& v, QComboBox& caja, const QString& texto) -> QString {
        v.show();
        v.activateWindow();
        QApplication::processEvents();
        v.DTPicker1->setDate(kNegocio);
        if (!ElegirConRaton(caja, texto))
            return QStringLiteral("(no se pudo elegir)");
        EXPECT_EQ(caja.currentText(), texto);
        ClicEnVentana(*v.Boton_procesar);
        EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
        return v.ListView3->topLevelItemCount() > 0 ? v.ListView3->topLevelItem(0)->text(0) : QString();
    };
    {
        Form_Rpt_Dividendos v;
        EXPECT_EQ(elegirYProcesar(v, *v.Combo_Hipodromo, QStringLiteral("GULFSTREAM PARK")), QStringLiteral("1"));
    }
    Form_RPT_CuadreTaqWIn v;
    EXPECT_EQ(elegirYProcesar(v, *v.Combo_grupo, QStringLiteral("CENTRO UNO")), QStringLiteral("taquilla"));
    // Volver a entrar en la caja la vacía y la rellena, como siempre.
    ClicEnVentana(*v.DTPicker1);
    ClicEnVentana(*v.Combo_grupo, v.Combo_grupo->rect().topLeft() + QPoint(4, 4));
    EXPECT_EQ(v.Combo_grupo->currentText(), QString());
    EXPECT_GT(v.Combo_grupo->count(), 0);
}

TEST_F(Reportes, CuadreDelDiaAlVisorYAPdf)
{
    directa("ma_principal", kNegocio, 1, 5, 1234.5, 2, 100);
    archivado(3, kAyer, 90, 0, 0);
    Form_RVC_WIN v;
    v.DTPicker1->setDate(kAyer);
    v.DTPicker2->setDate(kNegocio);
    v.Combo_grupo->setEditText(QStringLiteral("TODOS"));
    v.Command3_Click();
    EXPECT_EQ(v.HayDatos, 1);
    EXPECT_TRUE(v.boton_Impresion->isVisibleTo(&v));
    v.boton_Impresion_Click();
    auto* visor = qobject_cast<RPT_Diario_WIN*>(ObtenerVentana(QStringLiteral("RPT_Diario_WIN")));
    ASSERT_NE(visor, nullptr);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("diario.pdf"));
    ASSERT_TRUE(visor->ExportarPdf(pdf));
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(20000));
    const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
    const Resultado filas = BaseReportes().consultar(QStringLiteral("SELECT ch, saldo FROM rpt_diario ORDER BY id_rpt"));
    ASSERT_EQ(filas.filas(), 2);
    EXPECT_TRUE(leido.contains(QStringLiteral("CENTRO UNO"))) << leido.toStdString();
    EXPECT_TRUE(leido.contains(QStringLiteral("CENTRO TRES")));
    EXPECT_TRUE(leido.contains(QStringLiteral("1,234.50")));  // sold
    EXPECT_TRUE(leido.contains(QStringLiteral("1,134.50")));  // balance
    EXPECT_TRUE(leido.contains(QStringLiteral("1,224.50")));  // total balance
    delete visor;

    // Nothing in the range: the message, and no print button.
    v.DTPicker1->setDate(kNegocio.addDays(5));
    v.DTPicker2->setDate(kNegocio.addDays(6));
    v.Command3_Click();
    EXPECT_EQ(v.HayDatos, 0);
    EXPECT_FALSE(v.boton_Impresion->isVisibleTo(&v));
    EXPECT_EQ(guion->ultimo(), kSinRegistros);
}

// A centre whose name is longer than the report table's column (its own column holds 100,
// the report 45) is named in the message, and the run leaves the report table as it was.
TEST_F(Reportes, UnCentroQueElReporteNoGuardaSeNombraYNadaCambia)
{
    archivado(3, kAyer, 90, 0, 0);
    BaseReportes().ejecutar(QStringLiteral("DELETE FROM rpt_diario"));
    BaseReportes().ejecutar(QStringLiteral("INSERT INTO rpt_diario (ch) VALUES ('ANTERIOR')"));
    const QString largo = QStringLiteral("CENTRO TRES ") + QString(40, QLatin1Char('X'));
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET ch = ? WHERE id_ch = 3"), {largo});
    Form_RVC_WIN v;
    v.DTPicker1->setDate(kAyer);
    v.DTPicker2->setDate(kNegocio);
    v.Combo_grupo->setEditText(QStringLiteral("TODOS"));
    v.Command3_Click();
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("No se pudo hacer el reporte: El campo \"Centro Hípico (%1)\" admite a lo "
                                              "sumo 45 caracteres (tiene 52). No se guardó ningún cambio.")
                                   .arg(largo));
    EXPECT_FALSE(v.boton_Impresion->isVisibleTo(&v));
    const Resultado filas = BaseReportes().consultar(QStringLiteral("SELECT ch FROM rpt_diario"));
    ASSERT_EQ(filas.filas(), 1);
    EXPECT_EQ(filas.valor(0, 0).toString(), QStringLiteral("ANTERIOR"));
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET ch = 'CENTRO TRES' WHERE id_ch = 3"));
}

TEST_F(Reportes, CuadrePorTaquillaConSuTotalYSuReporte)
{
    directa("ma_principal", kNegocio, 2, 6, 60, 2, 30);
    exotica("ma_exoticas", kNegocio, 2, 7, 10, 1, 4);
    sesion("Gerente", 2, 1);
    Principal principal;
    FijarVentanaPrincipal(&principal);
    {
        Form_RPT_CuadreTaqWIn v;
        v.DTPicker1->setDate(kNegocio);
        v.Boton_procesar_Click();  // the box is hidden: the own centre
        ASSERT_EQ(v.ListView3->topLevelItemCount(), 5);
        EXPECT_EQ(fila(*v.ListView3, 0), (QStringList{"taqbs", "60", "30", "0", "30", "30"}));
        EXPECT_EQ(fila(*v.ListView3, 1), (QStringList{"taqdos", "10", "0", "4", "6", "10"}));
        EXPECT_EQ(v.ListView3->topLevelItem(3)->text(0), QStringLiteral("------------------"));
        EXPECT_EQ(fila(*v.ListView3, 4), (QStringList{"Total:", "$70.00", "$30.00", "$4.00", "$36.00", "$40.00"}));
        EXPECT_TRUE(v.boton_Impresion->isVisibleTo(&v));

        v.boton_Impresion_Click();
        auto* visor = qobject_cast<RPT_Diario_WIN*>(ObtenerVentana(QStringLiteral("RPT_Diario_WIN")));
        ASSERT_NE(visor, nullptr);
        EXPECT_EQ(visor->windowTitle(), QStringLiteral("REPORTE RESULTADOS TAQUILLA"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("taq.pdf"));
        ASSERT_TRUE(visor->ExportarPdf(pdf));
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(texto.waitForFinished(20000));
        const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
        EXPECT_TRUE(leido.contains(QStringLiteral("510.00"))) << leido.toStdString();  // 60 × 8.5, in Bs
        EXPECT_TRUE(leido.contains(QStringLiteral("En Bs")));
        EXPECT_TRUE(leido.contains(QStringLiteral("En Dolares")));
        delete visor;
        v.close();
        EXPECT_EQ(principal.barras, 0);  // a "Gerente" closing changes nothing on the main window
    }
    sesion("Administrador");
    {
        Form_RPT_CuadreTaqWIn v;
        v.DTPicker1->setDate(kNegocio.addDays(1));
        v.Boton_procesar_Click();
        EXPECT_EQ(guion->ultimo(), kSinRegistros);
        EXPECT_EQ(v.ListView3->topLevelItemCount(), 3);
        EXPECT_EQ(v.ListView3->topLevelItem(2)->text(1), QStringLiteral("$0.00"));
        v.close();
        EXPECT_EQ(principal.barras, 1);
        EXPECT_EQ(principal.titulos, 1);
    }
    FijarVentanaPrincipal(nullptr);
}

}  // namespace
