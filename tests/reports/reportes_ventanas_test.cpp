// El visor de reportes y las cuatro ventanas de reporte, fuera de pantalla, sobre una base
// de prueba y su base local de reportes.

#include "core/Centrado.h"
#include "core/Montos.h"
#include "core/RegistroVentanas.h"
#include "core/Reloj.h"
#include "reports/datos/BaseReportes.h"
#include "reports/datos/ConsultasReporte.h"
#include "reports/reportes_datos.h"
#include "reports/ventanas/Form_BoletosEliminados.h"
#include "reports/ventanas/Form_RPT_CuadreTaqWIn.h"
#include "reports/ventanas/Form_RVC_WIN.h"
#include "reports/ventanas/Form_Rpt_Dividendos.h"
#include "reports/visor/CatalogoReportes.h"
#include "reports/visor/RPT_Diario_WIN.h"
#include "support/DialogosGuion.h"
#include "support/LecturasSobreConexionMuerta.h"
#include "support/RatonListas.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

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

// Las hojas del reporte que muestra el visor, exportado a PDF y leído como texto
// (pdftotext separa las hojas con un salto de página); vacío si algo falló.
QStringList hojasPdf(RPT_Diario_WIN& visor)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("reporte.pdf"));
    if (!visor.ExportarPdf(pdf))
        return {};
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!texto.waitForFinished(20000) || texto.exitCode() != 0)
        return {};
    QStringList hojas = QString::fromUtf8(texto.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!hojas.isEmpty() && hojas.back().trimmed().isEmpty())
        hojas.removeLast();
    return hojas;
}

// "Procesar" del resumen de ventas sobre todos los centros que el usuario ve.
void procesarTodos(Form_RVC_WIN& v, QDate desde, QDate hasta)
{
    v.DTPicker1->setDate(desde);
    v.DTPicker2->setDate(hasta);
    v.Combo_grupo->setEditText(QStringLiteral("TODOS"));
    v.Command3_Click();
}

// Lo que las ventanas le piden a la ventana principal al cerrarse.
struct Principal : ServiciosPrincipal {
    int barras = 0, titulos = 0;
    void MostrarBarra(bool) override { ++barras; }
    void ActivarTimer(bool) override {}
    void RestaurarTitulo() override { ++titulos; }
    void TituloEtiqueta() override { ADD_FAILURE() << "sólo la ventana de venta pone la etiqueta como título"; }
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
        const char* ruta;  // bajo Reportes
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

// Las fechas que guardan las tablas de reporte, en sus dos formas de texto o como fecha, se
// imprimen dd/MM/yyyy; ningún otro valor se toma por fecha.
TEST(FechaGuardada, LasDosFormasYLaColumnaDeFecha)
{
    const struct {
        QVariant valor;
        const char* impresa;  // nullptr: no es una fecha
    } casos[] = {{QDate(2026, 12, 21), "21/12/2026"},       {QStringLiteral("2026-12-21"), "21/12/2026"},
                 {QStringLiteral("06-12-2026"), "06/12/2026"}, {QStringLiteral("0000-00-00"), nullptr},
                 {QStringLiteral("2026-13-01"), nullptr},     {QStringLiteral("21/12/2026"), nullptr},
                 {QStringLiteral("taquilla"), nullptr},       {QDate(), nullptr},
                 {QVariant(20261221.0), nullptr}};
    for (const auto& c : casos) {
        const std::optional<QDate> f = FechaGuardada(c.valor);
        ASSERT_EQ(f.has_value(), c.impresa != nullptr) << c.valor.toString().toStdString();
        if (f) {
            EXPECT_EQ(TextoFechaReporte(*f), QLatin1String(c.impresa));
        }
    }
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

    // El mismo reporte pedido otra vez muestra las cifras nuevas.
    BaseReportes().ejecutar(QStringLiteral("UPDATE rpt_diario SET ch = 'CENTRO SEGUNDO'"));
    ASSERT_EQ(ObtenerVentana(QStringLiteral("RPT_Diario_WIN")), visor);
    EXPECT_TRUE(visor->Documento().toPlainText().contains(QStringLiteral("CENTRO SEGUNDO")));

    NumeroReporte() = 3;  // su plantilla no se entrega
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
        QStringList centros;  // lo que ofrece la caja en Form_BoletosEliminados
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
    c.ejecutar(directa, {0, 5, 1, QStringLiteral("09:00:00"), kNegocio, QStringLiteral("1122103"), 1});   // carrera 0
    c.ejecutar(directa, {2, 5, 2, QStringLiteral("09:00:00"), kNegocio, QStringLiteral("1122104"), 1});   // otro centro
    c.ejecutar(directa, {2, 5, 1, QStringLiteral("09:00:00"), kAyer, QStringLiteral("1122005"), 1});      // otra fecha
    c.ejecutar(directa, {2, 404, 1, QStringLiteral("09:00:00"), kNegocio, QStringLiteral("1122106"), 1}); // no existe ese usuario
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

    // Una caja vacía no nombra ningún centro; un centro que el usuario no puede ver, tampoco.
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
    esc::crearCarrera({.fecha = kNegocio,
                       .numero = 1,
                       .corredores = {{1, QStringLiteral("C")}, {2, QStringLiteral("C")}, {3, QStringLiteral("C")}},
                       .otras = {{QStringLiteral("llegada1a"), 4},
                                 {QStringLiteral("llegada1b"), 7},
                                 {QStringLiteral("llegada2a"), 2},
                                 {QStringLiteral("div_win1a"), 2.1},
                                 {QStringLiteral("div_win1b"), 3.25},
                                 {QStringLiteral("div_place1a"), 1.5},
                                 {QStringLiteral("div_trifecta"), 35.5},
                                 {QStringLiteral("div_exacta"), 10}}},
                      c);
    esc::crearCarrera({.fecha = kNegocio, .numero = 2, .corredores = {{1, QStringLiteral("SIN RESULTADO")}}}, c);
    Form_Rpt_Dividendos v;
    enfocar(*v.Combo_Hipodromo);
    EXPECT_EQ(textosDe(*v.Combo_Hipodromo), (QStringList{"AQUEDUCT", "GULFSTREAM PARK", "TODOS"}));
    v.DTPicker1->setDate(kNegocio);
    v.Combo_Hipodromo->setEditText(QStringLiteral("GULFSTREAM PARK"));
    v.Boton_procesar_Click();
    ASSERT_EQ(v.ListView3->topLevelItemCount(), 2);  // carrera 1, y luego la fila de cierre
    const QStringList r = fila(*v.ListView3, 0);
    EXPECT_EQ(r[0], QStringLiteral("1"));
    EXPECT_EQ(r[1], QStringLiteral("4"));
    EXPECT_EQ(r[2], QStringLiteral("4.2"));   // ganador, por dos unidades
    EXPECT_EQ(r[3], QStringLiteral("3"));     // place
    EXPECT_EQ(r[10], QStringLiteral("20"));   // Exacta
    EXPECT_EQ(r[11], QStringLiteral("35.5")); // Trifecta tal como está guardada
    EXPECT_EQ(r[24], QStringLiteral("7"));    // caballo en empate
    EXPECT_EQ(r[25], QStringLiteral("6.5"));  // su dividendo a ganador, también doblado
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
    esc::crearCarrera({.fecha = kNegocio,
                       .numero = 1,
                       .corredores = {{1, QStringLiteral("C")}},
                       .otras = {{QStringLiteral("llegada1a"), 1}, {QStringLiteral("div_win1a"), 2.5}}});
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

// Tras cerrar otra ventana (el visor), la ventana del reporte no es la activa cuando el usuario
// abre su caja con el ratón: lo elegido se queda cuando la ventana recibe la activación.
TEST_F(Reportes, LoElegidoConLaVentanaInactivaSeQueda)
{
    const auto revisar = [&](QWidget& v, QComboBox& caja, const QString& primero, const QString& segundo) {
        const std::string donde = v.windowTitle().toStdString();
        v.show();
        v.activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(ElegirConRaton(caja, primero)) << donde;
        ClicEnVentana(*v.findChild<QDateEdit*>(QStringLiteral("DTPicker1")));
        QWidget otra;  // el visor que se acaba de cerrar
        otra.show();
        otra.activateWindow();
        QApplication::processEvents();
        ASSERT_FALSE(v.isActiveWindow()) << donde;
        ASSERT_TRUE(ElegirConRaton(caja, segundo)) << donde;
        otra.close();
        v.activateWindow();
        QApplication::processEvents();
        if (!v.isActiveWindow())
            QApplication::setActiveWindow(&v);  // la plataforma de pruebas la devuelve a la otra
        ASSERT_TRUE(v.isActiveWindow()) << donde;
        EXPECT_EQ(caja.currentText(), segundo) << donde;
    };
    {
        Form_RPT_CuadreTaqWIn v;
        revisar(v, *v.Combo_grupo, QStringLiteral("CENTRO UNO"), QStringLiteral("CENTRO DOS"));
    }
    {
        Form_Rpt_Dividendos v;
        revisar(v, *v.Combo_Hipodromo, QStringLiteral("GULFSTREAM PARK"), QStringLiteral("TODOS"));
    }
    {
        Form_BoletosEliminados v;
        revisar(v, *v.Combo_grupo, QStringLiteral("CENTRO DOS"), QStringLiteral("CENTRO TRES"));
    }
    Form_RVC_WIN v;
    revisar(v, *v.Combo_grupo, QStringLiteral("CENTRO UNO"), QStringLiteral("TODOS"));
}

// "Resumen de Ventas" y "CUADRE POR TAQUILLA" abren centradas en la pantalla (un sexto de su alto
// por encima del centro); las otras dos, maximizadas.
TEST_F(Reportes, LasVentanasDeTamanoFijoAbrenCentradas)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto centrada = [&](QWidget& v) {
        v.show();
        QApplication::processEvents();
        const QPoint esperada = area.topLeft() + posicionCentrada(area.size(), v.frameGeometry().size());
        EXPECT_EQ(v.frameGeometry().topLeft(), esperada)
            << v.windowTitle().toStdString() << " en " << v.x() << "," << v.y() << " y no en " << esperada.x() << ","
            << esperada.y();
        EXPECT_GT(v.x(), area.left()) << v.windowTitle().toStdString();
        EXPECT_GT(v.y(), area.top()) << v.windowTitle().toStdString();
    };
    {
        Form_RVC_WIN v;
        centrada(v);
    }
    Form_RPT_CuadreTaqWIn v;
    centrada(v);
}

TEST_F(Reportes, CuadreDelDiaAlVisorYAPdf)
{
    directa("ma_principal", kNegocio, 1, 5, 1234.5, 2, 100);
    archivado(3, kAyer, 90, 0, 0);
    Form_RVC_WIN v;
    procesarTodos(v, kAyer, kNegocio);
    EXPECT_EQ(v.HayDatos, 1);
    EXPECT_TRUE(v.boton_Impresion->isVisibleTo(&v));
    v.boton_Impresion_Click();
    auto* visor = qobject_cast<RPT_Diario_WIN*>(ObtenerVentana(QStringLiteral("RPT_Diario_WIN")));
    ASSERT_NE(visor, nullptr);

    const QString leido = hojasPdf(*visor).join(QLatin1Char('\f'));
    ASSERT_FALSE(leido.isEmpty());
    const Resultado filas = BaseReportes().consultar(QStringLiteral("SELECT ch, saldo FROM rpt_diario ORDER BY id_rpt"));
    ASSERT_EQ(filas.filas(), 2);
    EXPECT_TRUE(leido.contains(QStringLiteral("CENTRO UNO"))) << leido.toStdString();
    EXPECT_TRUE(leido.contains(QStringLiteral("CENTRO TRES")));
    EXPECT_TRUE(leido.contains(QStringLiteral("1,234.50")));  // vendido
    EXPECT_TRUE(leido.contains(QStringLiteral("1,134.50")));  // saldo
    EXPECT_TRUE(leido.contains(QStringLiteral("1,224.50")));  // saldo total
    delete visor;

    // Nada en el rango: el mensaje, y ningún botón de imprimir.
    v.DTPicker1->setDate(kNegocio.addDays(5));
    v.DTPicker2->setDate(kNegocio.addDays(6));
    v.Command3_Click();
    EXPECT_EQ(v.HayDatos, 0);
    EXPECT_FALSE(v.boton_Impresion->isVisibleTo(&v));
    EXPECT_EQ(guion->ultimo(), kSinRegistros);
}

// Un centro cuyo nombre es más largo que la columna de la tabla de reporte (su propia columna
// admite 100, la del reporte 45) se nombra en el mensaje, y la corrida deja la tabla de
// reporte como estaba.
TEST_F(Reportes, UnCentroQueElReporteNoGuardaSeNombraYNadaCambia)
{
    archivado(3, kAyer, 90, 0, 0);
    BaseReportes().ejecutar(QStringLiteral("DELETE FROM rpt_diario"));
    BaseReportes().ejecutar(QStringLiteral("INSERT INTO rpt_diario (ch) VALUES ('ANTERIOR')"));
    const QString largo = QStringLiteral("CENTRO TRES ") + QString(40, QLatin1Char('X'));
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET ch = ? WHERE id_ch = 3"), {largo});
    Form_RVC_WIN v;
    procesarTodos(v, kAyer, kNegocio);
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
        v.Boton_procesar_Click();  // la caja está oculta: el centro propio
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
        const QString leido = hojasPdf(*visor).join(QLatin1Char('\f'));
        ASSERT_FALSE(leido.isEmpty());
        EXPECT_TRUE(leido.contains(QStringLiteral("510.00"))) << leido.toStdString();  // 60 × 8.5, en Bs
        EXPECT_TRUE(leido.contains(QStringLiteral("En Bs")));
        EXPECT_TRUE(leido.contains(QStringLiteral("En Dolares")));
        delete visor;
        v.close();
        EXPECT_EQ(principal.barras, 0);  // el cierre de un "Gerente" no cambia nada en la ventana principal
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

// Los montos de una fila o de un total, en centavos, en el orden de las columnas del reporte.
using Centavos = std::vector<qint64>;

void sumar(Centavos& total, const Centavos& fila)
{
    total.resize(fila.size(), 0);
    for (std::size_t i = 0; i < fila.size(); ++i)
        total[i] += fila[i];
}

// Unos centavos en dólares pasados a moneda nacional a 8,5 y redondeados al centavo, la
// mitad hacia arriba (todos son positivos).
qint64 enBs(qint64 centavosDolar) { return (centavosDolar * 85 + 5) / 10; }

// La línea del total de una moneda: "TOTAL <moneda>" y sus montos, en ese orden.
QRegularExpression lineaTotal(ModoMoneda moneda, const Centavos& total)
{
    QString patron = QRegularExpression::escape(QStringLiteral("TOTAL ") +
                                                (moneda == ModoMoneda::Dolar ? QStringLiteral("En Dolares")
                                                                             : QStringLiteral("En Bs")));
    for (const qint64 c : total)
        patron += QStringLiteral("\\s+") +
                  QRegularExpression::escape(TextoMonedaTaquilla(static_cast<double>(c) / 100.0, moneda));
    return QRegularExpression(patron);
}

// Cada plantilla sobre filas de dos monedas que ocupan más de una hoja: su título, el rango
// con que se corrió, en cada hoja la fecha y hora de impresión y "Página i de N", una sola
// forma de fecha, cada monto con el signo de su moneda, y un total por moneda que es, al
// centavo, la suma de lo impreso en sus filas.
TEST_F(Reportes, CadaPlantillaConRangoImpresionPaginasYTotalesPorMoneda)
{
    const QDateTime impreso(QDate(2026, 12, 27), QTime(6, 40, 12));
    FijarRelojPC([impreso] { return impreso; });

    // Reporte 1: tres centros, quince días archivados. Las filas del balance por centro
    // quedan en dólares; las de CENTRO DOS se marcan en moneda nacional para que la tabla
    // traiga las dos monedas.
    const QDate desde = kNegocio.addDays(-15), hasta = kNegocio.addDays(-1);
    struct CentroFijo {
        qint64 id;
        qint64 porCentro, porCasa;
        ModoMoneda moneda;
    };
    const CentroFijo centros[] = {{1, 40, 60, ModoMoneda::Dolar},
                                  {2, 50, 50, ModoMoneda::MonedaNacional},
                                  {3, 30, 70, ModoMoneda::Dolar}};
    Centavos diarioDolares, diarioBs;
    QStringList fechasDiario;
    for (int d = 1; d <= 15; ++d)
        fechasDiario << kNegocio.addDays(-d).toString(QStringLiteral("dd/MM/yyyy"));
    const auto llenarDiario = [&] {
        for (const CentroFijo& c : centros)
            for (int d = 1; d <= 15; ++d) {
                const int venta = 10025 + 100 * d, cobrado = 1010, porPagar = 25;
                const int saldo = venta - cobrado - porPagar;
                archivado(c.id, kNegocio.addDays(-d), venta / 100.0, cobrado / 100.0, porPagar / 100.0);
                sumar(c.moneda == ModoMoneda::Dolar ? diarioDolares : diarioBs,
                      {venta, cobrado, porPagar, saldo, saldo * c.porCentro / 100, saldo * c.porCasa / 100});
            }
        Form_RVC_WIN v;
        procesarTodos(v, desde, hasta);
        ASSERT_EQ(v.HayDatos, 1);
        BaseReportes().ejecutar(QStringLiteral("UPDATE rpt_diario SET tipomoneda = 'En Bs' WHERE ch = 'CENTRO DOS'"));
        v.boton_Impresion_Click();
    };

    // Reporte 2: treinta y seis taquilleros de CENTRO DOS (valor del dólar 8,5), los impares
    // en dólares y los pares en moneda nacional; cada uno vende k + 4,25 (un ganador por
    // pagar de 0,75) y 1 (pagado, 2,50). Los montos en bolívares caen en medios centavos.
    Centavos taqDolares, taqBs;
    const auto llenarTaquillas = [&] {
        for (int k = 1; k <= 36; ++k) {
            const qint64 id = 100 + k;
            taquillero(id, QStringLiteral("t%1").arg(k, 2, 10, QLatin1Char('0')), 2, k % 2);
            directa("ma_principal", kNegocio, 2, id, k + 4.25, 1, 0.75);
            directa("ma_principal", kNegocio, 2, id, 1, 2, 2.5);
            const qint64 venta = 100 * k + 525, cobrado = 250, porPagar = 75;
            const Centavos dolares{venta, cobrado, porPagar, venta - cobrado - porPagar, venta - cobrado};
            if (k % 2 == 1) {
                sumar(taqDolares, dolares);
            } else {
                Centavos bs;
                for (const qint64 c : dolares)
                    bs.push_back(enBs(c));
                sumar(taqBs, bs);
            }
        }
        sesion("Gerente", 2, 1);
        Form_RPT_CuadreTaqWIn v;
        v.DTPicker1->setDate(kNegocio);
        v.Boton_procesar_Click();
        ASSERT_TRUE(v.boton_Impresion->isVisibleTo(&v));
        v.boton_Impresion_Click();
    };

    struct Caso {
        const char* plantilla;
        std::function<void()> llenar;
        const char* titulo;
        QRegularExpression rango;
        const QStringList* fechas;  // las de sus filas, dd/MM/yyyy
        const Centavos* totalDolares;
        const Centavos* totalBs;
        int montos;  // los de sus filas y sus dos totales
    };
    const QStringList fechaTaquillas{kNegocio.toString(QStringLiteral("dd/MM/yyyy"))};
    const Caso casos[] = {
        {"diario.rpt", llenarDiario, "REPORTE VENTAS", QRegularExpression(QStringLiteral("Desde 06/12/2026 hasta 20/12/2026")),
         &fechasDiario, &diarioDolares, &diarioBs, (45 + 2) * 6},
        {"rpt_xtaq.rpt", llenarTaquillas, "REPORTE RESULTADOS TAQUILLA",
         QRegularExpression(QStringLiteral("Hípico: CENTRO DOS\\s+Fecha: 21/12/2026")), &fechaTaquillas, &taqDolares,
         &taqBs, (36 + 2) * 5},
    };
    const QRegularExpression fechaOtraForma(QStringLiteral("\\b(\\d{4}-\\d{2}-\\d{2}|\\d{2}-\\d{2}-\\d{4})\\b"));
    const QRegularExpression monto(QStringLiteral("(-?\\$|Bs -?)?\\d[\\d,]*\\.\\d{2}(?!\\d)"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.plantilla);
        c.llenar();
        if (::testing::Test::HasFatalFailure())
            break;
        auto* visor = qobject_cast<RPT_Diario_WIN*>(ObtenerVentana(QStringLiteral("RPT_Diario_WIN")));
        ASSERT_NE(visor, nullptr);
        EXPECT_EQ(visor->windowTitle(), QString::fromUtf8(c.titulo));
        const QStringList hojas = hojasPdf(*visor);
        delete visor;
        const auto n = hojas.size();
        ASSERT_GE(n, 2);
        const QString todo = hojas.join(QLatin1Char('\f'));

        EXPECT_TRUE(hojas.front().contains(QString::fromUtf8(c.titulo))) << hojas.front().toStdString();
        EXPECT_FALSE(todo.contains(QStringLiteral("CUADRE POR TAQUILLA")));
        EXPECT_TRUE(hojas.front().contains(c.rango)) << hojas.front().toStdString();
        for (qsizetype i = 0; i < n; ++i) {
            EXPECT_TRUE(hojas[i].contains(QStringLiteral("Impreso el 27/12/2026 a las 06:40:12"))) << i;
            EXPECT_TRUE(hojas[i].contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(n))) << i;
            EXPECT_TRUE(hojas[i].contains(QStringLiteral("POR PAGAR"))) << "la cabecera en la hoja " << i;
        }
        EXPECT_TRUE(hojas.front().contains(QStringLiteral("Página 1 de %1").arg(n)));
        EXPECT_TRUE(hojas.back().contains(QStringLiteral("Página %1 de %1").arg(n)));

        const QRegularExpressionMatch otra = fechaOtraForma.match(todo);
        EXPECT_FALSE(otra.hasMatch()) << otra.captured(0).toStdString();
        for (const QString& f : *c.fechas)
            EXPECT_TRUE(todo.contains(f)) << f.toStdString();

        int montos = 0;
        for (auto it = monto.globalMatch(todo); it.hasNext(); ++montos) {
            const QRegularExpressionMatch m = it.next();
            EXPECT_FALSE(m.captured(1).isEmpty()) << "sin signo de moneda: " << m.captured(0).toStdString();
        }
        EXPECT_EQ(montos, c.montos);

        EXPECT_TRUE(hojas.back().contains(lineaTotal(ModoMoneda::Dolar, *c.totalDolares))) << hojas.back().toStdString();
        EXPECT_TRUE(hojas.back().contains(lineaTotal(ModoMoneda::MonedaNacional, *c.totalBs)));
        EXPECT_EQ(todo.count(QStringLiteral("TOTAL En")), 2);
    }
    FijarRelojPC({});
}

// Las cuatro ventanas de reporte y el visor con la conexión central y la local terminadas
// justo antes de cada lectura distinta: la primera corrida tras un reinicio del servidor no
// falla, cada ventana lista sus filas sin avisar de una conexión perdida.
TEST_F(Reportes, LasVentanasLeenSobreConexionesRecienTerminadas)
{
    directa("ma_principal", kNegocio, 1, 5, 1234.5, 2, 100);
    archivado(3, kAyer, 90, 0, 0);
    kt::central().ejecutar(QStringLiteral("INSERT INTO carreras (fecha, carrera, caballo, nu_caballo, id_hipodromo, "
                                          "llegada1a, div_win1a) VALUES (?, 1, 'C', 4, 1, 4, 2.1)"),
                           {kNegocio});
    kt::ConexionQueMuere central(&kt::central());
    kt::ConexionQueMuere local(&BaseReportes());
    {
        Form_Rpt_Dividendos v;
        enfocar(*v.Combo_Hipodromo);
        v.DTPicker1->setDate(kNegocio);
        v.Combo_Hipodromo->setEditText(QStringLiteral("GULFSTREAM PARK"));
        v.Boton_procesar_Click();
        EXPECT_EQ(v.ListView3->topLevelItemCount(), 2);
    }
    {
        Form_RVC_WIN v;
        procesarTodos(v, kAyer, kNegocio);
        EXPECT_EQ(v.HayDatos, 1);
        v.boton_Impresion_Click();
        auto* visor = qobject_cast<RPT_Diario_WIN*>(ObtenerVentana(QStringLiteral("RPT_Diario_WIN")));
        ASSERT_NE(visor, nullptr);
        EXPECT_FALSE(hojasPdf(*visor).isEmpty());
        delete visor;
    }
    {
        Form_BoletosEliminados v;
        v.DTPicker1->setDate(kNegocio);
        v.Combo_grupo->setEditText(QStringLiteral("CENTRO UNO"));
        v.Boton_procesar_Click();
    }
    {
        Form_RPT_CuadreTaqWIn v;
        v.DTPicker1->setDate(kNegocio);
        v.Boton_procesar_Click();
        EXPECT_GT(v.ListView3->topLevelItemCount(), 0);
    }
    for (const QString& t : guion->textos())
        EXPECT_FALSE(t.contains(QStringLiteral("perdió"))) << t.toStdString();
    EXPECT_GT(central.muertas().size(), 0);
    EXPECT_GT(local.muertas().size(), 0);
}

}  // namespace
