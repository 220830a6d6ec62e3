// Cada ventana y cada panel del programa en una pantalla de 1366 × 768, con la letra que pone
// el programa y los datos de demostración (más unos boletos, una anulación y una llegada):
// que la ventana quepa, que ningún texto, encabezado ni contenido quede cortado y que ningún
// control se encime con otro, salvo los paneles que la ventana pone a propósito encima.

#include "app/Form_MenuPrincipal.h"
#include "app/Login.h"
#include "app/frmLogin.h"
#include "core/AjustesImpresion.h"
#include "core/Cifrado.h"
#include "core/Conexiones.h"
#include "core/DialogoArchivo.h"
#include "core/Instalacion.h"
#include "core/LetrasPantalla.h"
#include "core/Montos.h"
#include "core/OperacionLarga.h"
#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "dayops/TablasDia.h"
#include "reports/CrearBDLocal.h"
#include "sale/Form_Venta.h"
#include "sale/FramesVenta.h"
#include "sale/payment/AnulacionBoleto.h"
#include "sale/wps/VentaWps.h"
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"
#include "support/OperacionesLargas.h"
#include "support/RevisionPantalla.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <future>
#include <memory>

using namespace revision_pantalla;

namespace {

// Los paneles que las ventanas ponen encima de otros controles suyos, con lo que tapan.
const std::vector<Encimado>& encimados()
{
    static const std::vector<Encimado> e = {
        // Administración: el panel de resultados sobre el cuadro de caballos de "GENERAL", el
        // de mensajes sobre el mismo cuadro, y los de bloqueo sobre las listas de venta.
        {QStringLiteral("Frame_Procesar"), {QStringLiteral("*")}},
        {QStringLiteral("Frame_Mensaje"), {QStringLiteral("*")}},
        {QStringLiteral("Frame_Bloqueo"), {QStringLiteral("Listado"), QStringLiteral("List_total")}},
        {QStringLiteral("Frame_bloqueo2"), {QStringLiteral("list_resume_diario")}},
        // La franja "RETIRADO" de una fila tapa su nombre, su cupo y su botón de bloqueo.
        {QStringLiteral("Text_ETI_RET(*)"),
         {QStringLiteral("Label_caballos(*)"), QStringLiteral("Text_maxventa(*)"), QStringLiteral("Bton_Bloquear(*)")}},
        // El panel de los picks sobre la parte baja del panel de resultados.
        {QStringLiteral("Frame_Picks2"), {QStringLiteral("*")}},
        // Los límites de la clase sobre la ventana de hipódromos.
        {QStringLiteral("FrameReglas"), {QStringLiteral("*")}},
        // Tablero de remate: abrir una carrera y sus reportes, centrados sobre el tablero.
        {QStringLiteral("Frame_OpenRace"), {QStringLiteral("*")}},
        {QStringLiteral("Frame_ReporteCarrera"), {QStringLiteral("*")}},
        {QStringLiteral("Frame_Diario"), {QStringLiteral("*")}},
        // La búsqueda del remate sobre la hoja.
        {QStringLiteral("Frame9"), {QStringLiteral("*")}},
        // El monitor: tras buscar un solo juego la rejilla de arriba se alarga sobre la de abajo.
        {QStringLiteral("DataGrid_Tickets"), {QStringLiteral("DataGrid_Tickets2")}},
        // Venta: el símbolo de la moneda en el extremo izquierdo del letrero; cada marco de juego
        // sobre el de ganador/place/show y el teclado; los marcos de cobro, cuadre, boletos y
        // retirados sobre el marco de la ventana.
        {QStringLiteral("Label_tipomoneda"), {QStringLiteral("Label_Barner")}},
        {QStringLiteral("Frame_Exacta"), {QStringLiteral("Frame_wps"), QStringLiteral("Frame_bton_Numericos")}},
        {QStringLiteral("Frame_Trifecta"), {QStringLiteral("Frame_wps"), QStringLiteral("Frame_bton_Numericos")}},
        {QStringLiteral("Frame_Superfecta"), {QStringLiteral("Frame_wps"), QStringLiteral("Frame_bton_Numericos")}},
        {QStringLiteral("Frame_Pick6"), {QStringLiteral("Frame_wps"), QStringLiteral("Frame_bton_Numericos")}},
        {QStringLiteral("Frame_CobroBoleto"), {QStringLiteral("*")}},
        {QStringLiteral("Frame_CuadreFinal"), {QStringLiteral("*")}},
        {QStringLiteral("Frame_Boletos"), {QStringLiteral("*")}},
        {QStringLiteral("Frame_Retirado"), {QStringLiteral("*")}},
    };
    return e;
}

// Un boleto de ganador/place/show de la carrera 1.
BoletoVendido vender(qint64 usuario, qint64 centro, ModoMoneda moneda, qint64 hipodromo, qint64 caballo,
                     double win = 1250.5, double placeYShow = 10)
{
    SolicitudWps s;
    s.idUsuario = usuario;
    s.idCentro = centro;
    s.moneda = moneda;
    s.valorDolar = 45.5;
    s.idHipodromo = hipodromo;
    s.carrera = 1;
    s.caballo = caballo;
    s.win = win;
    s.place = placeYShow;
    s.show = placeYShow;
    return VenderWps(kt::central(), s);
}

// Unos boletos del día para que las listas muestren algo: ventas de ganador/place/show, una
// pagada y una anulación con su motivo. Los datos de la demostración no traen ninguno.
void actividad(QDate fecha)
{
    Conexion& c = kt::central();
    // El boleto más viejo, pagado con un premio de nueve cifras: en las listas, que van del más
    // nuevo al más viejo, queda debajo de los que se ven sin desplazar la lista.
    const BoletoVendido pagado = vender(5, 1, ModoMoneda::Dolar, 1, 7);
    c.ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 2, cobrado = 9876543.21 WHERE numero = ?"),
               {pagado.numero});
    vender(5, 1, ModoMoneda::Dolar, 1, 7);
    vender(6, 2, ModoMoneda::MonedaNacional, 2, 3);
    const BoletoVendido anulado = vender(5, 1, ModoMoneda::Dolar, 1, 10);
    SolicitudAnulacion a;
    a.clave = anulado.numero;
    a.nuBoleto = anulado.nuBoleto;
    a.vendedor = 5;
    a.centro = 1;
    a.motivo = QStringLiteral("ERROR CLIENTE EN EL MONTO");
    a.idOperador = 5;
    ASSERT_EQ(AnularBoleto(c, a), RechazoAnulacion::Ninguno);
    // Y muchos boletos chicos después, para que las listas se desplacen.
    for (int i = 0; i < 40; ++i)
        vender(5, 1, ModoMoneda::Dolar, 1, 1 + i % 9, 2, 2);
    // La llegada de una carrera ya corrida, para los dividendos.
    c.ejecutar(QStringLiteral("UPDATE carreras SET venta = 0, llegada1a = 4, div_win1a = 12.40, div_place1a = 5.20, "
                              "div_show1a = 3.10, llegada2a = 2, div_place2a = 4.60, div_show2a = 2.80, llegada3a = 9, "
                              "div_show3a = 3.30, div_exacta = 145.60 WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 8"),
               {fecha});
}

class Pantallas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        guionCarga_ = std::make_unique<GuionDeDialogos>();
        carpeta_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", carpeta_->path().toLocal8Bit());
        kt::cargarDemo();
        AbrirConfiguracion();
        fecha_ = kt::central().consultar(QStringLiteral("SELECT fecha FROM configuracion")).valor(0, 0).toDate();
        actividad(fecha_);
        CrearBDLocal();
        ConectarLocal();
        const auto cuenta = BuscarCuenta(kt::central(), QStringLiteral("oculto"));
        ASSERT_TRUE(cuenta);
        SesionActual() = SesionDeCuenta(*cuenta);
        menu_ = std::make_unique<Form_MenuPrincipal>();
        menu_->MDIForm_Load();
        menu_->Actualizar_Parametros();
        guionCarga_.reset();
    }
    static void TearDownTestSuite()
    {
        menu_.reset();
        ConexionLocal().cerrar();
        carpeta_.reset();
    }
    void TearDown() override
    {
        for (const QString& f : revisor.fallas())
            ADD_FAILURE() << f.toStdString();
    }

    // Muestra la ventana como la pone el programa; una ventana maximizada toma, con su marco,
    // el área de la pantalla que dejan las barras.
    static void mostrar(QWidget& w)
    {
        w.show();
        QApplication::processEvents();
        if (w.windowState() & Qt::WindowMaximized) {
            w.setProperty(kMaximizada, true);
            w.setWindowState(Qt::WindowNoState);
            QApplication::processEvents();
            const QRect marco = w.frameGeometry();
            const QRect dentro = w.geometry();
            const int izquierda = dentro.left() - marco.left();
            const int arriba = dentro.top() - marco.top();
            const int derecha = marco.right() - dentro.right();
            w.setGeometry(izquierda, arriba, kPantalla.width() - izquierda - derecha, kPantalla.height() - kBarras);
        }
        QApplication::processEvents();
    }
    void revisar(QWidget& w, const QString& donde)
    {
        QApplication::processEvents();
        revisor.revisar(w, donde);
        foto(w, donde);
        // Una ventana que abre maximizada se ve también con su propio tamaño: el que le da un
        // escritorio que no la maximiza (un servidor X sin gestor de ventanas) o el usuario que
        // la restaura.
        if (w.property(kMaximizada).toBool()) {
            const QRect maximizada = w.geometry();
            w.adjustSize();
            QApplication::processEvents();
            const QString restaurada = donde + QStringLiteral(", sin maximizar");
            revisor.revisar(w, restaurada);
            foto(w, restaurada);
            w.setGeometry(maximizada);
            QApplication::processEvents();
        }
    }
    // KESTO_FOTOS=carpeta guarda cómo se ve cada paso, para mirarlo.
    static void foto(QWidget& w, const QString& donde)
    {
        if (const QString carpeta = qEnvironmentVariable("KESTO_FOTOS"); !carpeta.isEmpty())
            w.grab().save(QStringLiteral("%1/%2.png").arg(carpeta, QString(donde).replace(QLatin1Char('/'), QLatin1Char('-'))));
    }
    void revisarPanel(QWidget& w, const QString& donde)
    {
        QApplication::processEvents();
        revisor.revisarPanel(w, donde);
        foto(*w.window(), donde);
    }
    // Cierra la ventana como el usuario; la que se borra al cerrarse queda borrada aunque su
    // cierre pregunte y el guion diga que no.
    static void cerrar(QWidget& w)
    {
        QPointer<QWidget> p(&w);
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (p && p->testAttribute(Qt::WA_DeleteOnClose))
            delete p.data();
    }
    static QWidget& ventana(const char* nombre)
    {
        QWidget* w = ObtenerVentana(QString::fromLatin1(nombre));
        if (!w)
            throw std::invalid_argument(nombre);
        mostrar(*w);
        return *w;
    }
    template <class T>
    static T& hijo(QWidget& w, const QString& nombre)
    {
        T* h = w.findChild<T*>(nombre);
        if (!h)
            throw std::invalid_argument(nombre.toStdString());
        return *h;
    }
    static void pulsar(QWidget& w, const QString& nombre)
    {
        hijo<QAbstractButton>(w, nombre).click();
        QApplication::processEvents();
    }
    // Elige en la caja el renglón con ese texto como lo haría el ratón.
    static void elegir(QComboBox& caja, const QString& texto)
    {
        const int i = caja.findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        caja.setCurrentIndex(i);
        emit caja.activated(i);
        QApplication::processEvents();
    }
    static void enfocar(QWidget& w)
    {
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&w, &entra);
    }
    // El clic del ratón en el centro del botón llega al botón: nada lo tapa.
    static void clicDelRaton(QWidget& w, const QString& nombre)
    {
        auto& boton = hijo<QAbstractButton>(w, nombre);
        QWidget* ventana = boton.window();
        const QPoint centro = boton.mapTo(ventana, boton.rect().center());
        ASSERT_EQ(ventana->childAt(centro), &boton) << nombre.toStdString() << " está tapado";
        QTest::mouseClick(&boton, Qt::LeftButton, Qt::NoModifier, boton.rect().center());
        QApplication::processEvents();
    }
    // Elige la primera fila de la rejilla de una ventana de datos maestros como un clic.
    static void elegirPrimeraFila(QWidget& w, const char* manejador)
    {
        for (QTableView* r : w.findChildren<QTableView*>())
            if (r->isVisible() && r->model() && r->model()->rowCount() > 0) {
                r->setCurrentIndex(r->model()->index(0, 1));
                break;
            }
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, manejador)) << manejador;
        QApplication::processEvents();
    }
    // Letra legible sobre su fondo: contraste de al menos 4,5 a 1.
    static double contraste(const QWidget& w)
    {
        const auto luz = [](const QColor& c) {
            const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
        };
        const double a = luz(w.palette().color(QPalette::Window));
        const double b = luz(w.palette().color(QPalette::WindowText));
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    }
    static QString centroMasLargo()
    {
        return kt::central()
            .consultar(QStringLiteral("SELECT ch FROM centroshipicos ORDER BY CHAR_LENGTH(ch) DESC, ch LIMIT 1"))
            .valor(0, 0)
            .toString();
    }
    static QString centroPrincipal()
    {
        return kt::central().consultar(QStringLiteral("SELECT ch FROM centroshipicos WHERE id_ch = 1")).valor(0, 0).toString();
    }

    static constexpr const char* kMaximizada = "kesto_maximizada";
    GuionDeDialogos guion;
    Revisor revisor{encimados()};
    static std::unique_ptr<GuionDeDialogos> guionCarga_;
    static std::unique_ptr<QTemporaryDir> carpeta_;
    static std::unique_ptr<Form_MenuPrincipal> menu_;
    static QDate fecha_;
};
std::unique_ptr<GuionDeDialogos> Pantallas::guionCarga_;

std::unique_ptr<QTemporaryDir> Pantallas::carpeta_;
std::unique_ptr<Form_MenuPrincipal> Pantallas::menu_;
QDate Pantallas::fecha_;

TEST_F(Pantallas, LaPantallaYLaLetraSonLasDelPrograma)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), kPantalla);
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QString::fromLatin1(LetrasPantalla::kFamilia));
    EXPECT_EQ(QApplication::font().pointSize(), LetrasPantalla::kPuntos);
    EXPECT_EQ(QFontInfo(LetraTimes(12)).family(), QString::fromLatin1(LetrasPantalla::kFamiliaTimes));
    EXPECT_EQ(QFontInfo(LetraVerdana(8)).family(), QString::fromLatin1(LetrasPantalla::kFamiliaVerdana));
}

// Toda ventana que se abre por su nombre, tal como abre: si una ventana nueva se registra, entra
// aquí sin tocar la prueba. Las que tienen paneles o listas que llenar se revisan además abajo.
TEST_F(Pantallas, CadaVentanaRegistradaAlAbrir)
{
    const QStringList nombres = VentanasRegistradas();
    EXPECT_GE(nombres.size(), 16);
    for (const QString& nombre : nombres) {
        QWidget& w = ventana(nombre.toLatin1().constData());
        revisar(w, nombre);
        cerrar(w);
    }
}

TEST_F(Pantallas, AccesoPrincipalEImpresion)
{
    {
        frmLogin login;
        mostrar(login);
        revisar(login, QStringLiteral("acceso"));
    }
    mostrar(*menu_);
    revisar(*menu_, QStringLiteral("menú principal"));
    // El puerto de impresión con el archivo de boletos de la carpeta de ajustes.
    EscribirAjustesImpresion(ArchivoAjustesImpresion(),
                             {CarpetaConfiguracion() + QStringLiteral("/boletos.txt"), 1, 0, 10, QString()});
    QWidget& w = ventana("Form_ConfImpresion");
    revisar(w, QStringLiteral("puerto de impresión"));
    cerrar(w);
}

TEST_F(Pantallas, Administracion)
{
    QWidget& w = ventana("Form_Admin_Win");
    auto& pestanas = hijo<QTabWidget>(w, QStringLiteral("SSTab1"));
    // La carrera 1 de GULFSTREAM PARK, la de los boletos.
    for (QWidget* h : w.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Labelhip\\(\\d+\\)$"))))
        if (qobject_cast<QLabel*>(h) && qobject_cast<QLabel*>(h)->text() == QLatin1String("GULFSTREAM PARK")) {
            QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(h, &pulsa);
            QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                               Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(h, &suelta);
        }
    hijo<QComboBox>(w, QStringLiteral("Combo_Carreras")).setEditText(QStringLiteral("1"));
    // Las listas de venta de la carrera y el resumen del día, con los boletos vendidos.
    auto& ventas = hijo<QComboBox>(w, QStringLiteral("Combo_HipodromoP"));
    enfocar(ventas);
    elegir(ventas, QStringLiteral("GULFSTREAM PARK"));
    pulsar(w, QStringLiteral("Boton_Actualizar"));
    pulsar(w, QStringLiteral("Bton_Ventas_Dia"));
    // La fila de arriba de "GENERAL": el cupo más largo que se guarda (15 cifras) y la lista de
    // centros llena, con el nombre más largo elegido.
    hijo<QLineEdit>(w, QStringLiteral("Text_mv")).setText(QString(15, QLatin1Char('9')));
    auto& centroCupo = hijo<QComboBox>(w, QStringLiteral("Combo2"));
    enfocar(centroCupo);
    ASSERT_GT(centroCupo.count(), 0);
    elegir(centroCupo, centroMasLargo());
    for (int i = 0; i < pestanas.count(); ++i) {
        pestanas.setCurrentIndex(i);
        revisar(w, QStringLiteral("administración, pestaña ") + pestanas.tabText(i));
    }

    // Los paneles de "GENERAL".
    pestanas.setCurrentIndex(0);
    pulsar(w, QStringLiteral("Image4"));
    revisarPanel(hijo<QWidget>(w, QStringLiteral("Frame_Mensaje")), QStringLiteral("administración, mensajes"));
    pulsar(w, QStringLiteral("Image5"));
    // El panel de resultados se abre sin agrandar la ventana y sin que haya que desplazarla.
    const QSize tamano = w.size();
    pulsar(w, QStringLiteral("Bton_Procesar"));
    QWidget& resultados = hijo<QWidget>(w, QStringLiteral("Frame_Procesar"));
    EXPECT_EQ(w.size(), tamano);
    EXPECT_EQ(hijo<QScrollArea>(w, QStringLiteral("Desplazable_Principal")).verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(hijo<QScrollArea>(w, QStringLiteral("Desplazable_Principal")).horizontalScrollBar()->maximum(), 0);
    revisarPanel(resultados, QStringLiteral("administración, resultados"));
    clicDelRaton(resultados, QStringLiteral("Btn_Picks2"));
    QWidget& picks = hijo<QWidget>(resultados, QStringLiteral("Frame_Picks2"));
    EXPECT_TRUE(picks.isVisible()) << "el clic en Piks abre el panel de los picks";
    EXPECT_TRUE(resultados.rect().contains(picks.geometry())) << "el panel de los picks cabe en el de resultados";
    revisarPanel(picks, QStringLiteral("administración, picks"));
    auto& juego = hijo<QComboBox>(picks, QStringLiteral("Combo_Juego2"));
    enfocar(juego);
    hijo<QLineEdit>(resultados, QStringLiteral("Text_Datos(0)")).setText(QStringLiteral("6"));
    for (const QString& j : {QStringLiteral("PICK2"), QStringLiteral("PICK3"), QStringLiteral("PICK4"),
                             QStringLiteral("PICK5"), QStringLiteral("PICK6")}) {
        if (juego.findText(j) < 0)
            juego.addItem(j);
        elegir(juego, j);
        revisarPanel(picks, QStringLiteral("administración, picks, ") + j);
    }
    pulsar(picks, QStringLiteral("Btn_ConfPicks"));
    EXPECT_TRUE(hijo<QWidget>(picks, QStringLiteral("Frame_PC")).isVisible()) << "el listado abre las carreras del pick";
    revisarPanel(picks, QStringLiteral("administración, picks por carreras"));
    pulsar(picks, QStringLiteral("Btn_SalirFramePIcks"));
    pulsar(resultados, QStringLiteral("Btn_SalirProcesar"));

    // Las cubiertas de bloqueo de las listas de venta.
    auto& bloqueo1 = hijo<QWidget>(w, QStringLiteral("Bton_Bloquear_Frame1(0)"));
    auto& bloqueo2 = hijo<QWidget>(w, QStringLiteral("Bton_Bloquear_frame2"));
    // Un clic (la etiqueta lo da tras esperar un posible doble clic).
    ASSERT_TRUE(QMetaObject::invokeMethod(&bloqueo1, "clic"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&bloqueo2, "clic"));
    EXPECT_TRUE(hijo<QWidget>(w, QStringLiteral("Frame_Bloqueo")).isVisible());
    revisar(w, QStringLiteral("administración, listas bloqueadas"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&bloqueo1, "dobleClic"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&bloqueo2, "dobleClic"));

    // El monitor de boletos, juego por juego.
    pestanas.setCurrentIndex(1);
    auto& juegos = hijo<QComboBox>(w, QStringLiteral("Combo_Juegos"));
    enfocar(juegos);
    for (int i = 0; i < juegos.count(); ++i) {
        const QString j = juegos.itemText(i);
        elegir(juegos, j);
        pulsar(w, QStringLiteral("BtonBuscarBOletos"));
        revisar(w, QStringLiteral("administración, boletos de ") + j);
    }

    // La hoja del remate: los títulos sobre sus columnas y cada total junto a su rótulo.
    pestanas.setCurrentIndex(2);
    QApplication::processEvents();
    for (int bloque = 0; bloque < 2; ++bloque) {
        const int renglon = bloque == 0 ? 0 : 14;
        const char* celdas[] = {"Text_Tabla1", "Text_Mesa1", "Text_Tabla2", "Text_Mesa2"};
        const char* titulos[] = {"Tanda 1", "Mesa", "Tanda 2", "Mesa"};
        for (int c = 0; c < 4; ++c) {
            auto& celda = hijo<QWidget>(w, QStringLiteral("%1(%2)").arg(QLatin1String(celdas[c])).arg(renglon));
            auto& titulo = hijo<QLabel>(w, QStringLiteral("Label_TituloHoja(%1)").arg(bloque * 4 + c));
            EXPECT_EQ(titulo.text(), QLatin1String(titulos[c]));
            const QRect r = titulo.geometry();
            EXPECT_LT(r.bottom(), celda.geometry().top()) << titulos[c];
            EXPECT_NEAR(r.center().x(), celda.geometry().center().x(), 2) << titulos[c];
        }
    }
    for (const auto& [rotulo, caja] : {std::pair{"Label_Remate(0)", "text_total_t1"}, std::pair{"Label_Remate(1)", "text_total_t2"}}) {
        const QRect r = hijo<QWidget>(w, QLatin1String(rotulo)).geometry();
        const QRect c = hijo<QWidget>(w, QLatin1String(caja)).geometry();
        EXPECT_LE(c.left() - r.right(), 10) << rotulo << " queda lejos de su caja";
        EXPECT_GE(c.left(), r.right()) << rotulo;
        EXPECT_NEAR(r.center().y(), c.center().y(), 2) << rotulo;
    }

    // La búsqueda del remate.
    pulsar(w, QStringLiteral("Bton_BuscarRemate"));
    revisarPanel(hijo<QWidget>(w, QStringLiteral("Frame9")), QStringLiteral("administración, búsqueda del remate"));
    pulsar(w, QStringLiteral("Bton_MonitorRemate"));
    revisarPanel(hijo<QWidget>(w, QStringLiteral("Frame9")), QStringLiteral("administración, carreras sin confirmar"));

    // El cuadre de caja.
    pestanas.setCurrentIndex(3);
    auto& centros = hijo<QComboBox>(w, QStringLiteral("Combo_Grupo3"));
    enfocar(centros);
    centros.setEditText(QStringLiteral("TODOS"));
    pulsar(w, QStringLiteral("Command17"));
    revisar(w, QStringLiteral("administración, cuadre de caja"));
    cerrar(w);
}

TEST_F(Pantallas, Venta)
{
    // Un boleto ganador de esta taquilla con un premio de nueve cifras, para la respuesta del cobro.
    const Sesion& sesion = SesionActual();
    const BoletoVendido ganador = vender(sesion.IdUsuario, sesion.IdCentro, ModoMoneda::Dolar, 1, 4);
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET estatus = 1, cobrado = 9876543.21, llave6 = ? "
                                          "WHERE numero = ?"),
                           {Encriptar(QStringLiteral("1") + fecha_.toString(QStringLiteral("yyyy-MM-dd")), kt::claveCifrado()),
                            ganador.numero});
    const QString ajeno = kt::central()
                              .consultar(QStringLiteral("SELECT nu_boleto FROM ma_principal WHERE id_usuario = 5 AND id_ch = ?"),
                                         {sesion.IdCentro})
                              .valor(0, 0)
                              .toString();
    ASSERT_FALSE(ajeno.isEmpty());

    auto* venta = qobject_cast<Form_Venta*>(&ventana("Form_Venta"));
    ASSERT_NE(venta, nullptr);
    Form_Venta& w = *venta;
    // Cada marco de la ventana tiene que verse en algún paso.
    QSet<QString> vistos;
    const auto revisarVenta = [&](const QString& donde) {
        revisar(w, donde);
        for (const QString& f : FramesVentaConocidos())
            if (QFrame* m = w.frame(f); m && m->isVisible())
                vistos.insert(f);
    };
    revisarVenta(QStringLiteral("venta"));
    const auto juegos = w.findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^Bton_Juegos\\(\\d\\)$")));
    const auto hipodromos = w.findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^Bton_Hipodromos\\(0\\)$")));
    if (!hipodromos.isEmpty())
        hipodromos.front()->click();
    for (QAbstractButton* b : juegos) {
        if (b->text().isEmpty())
            continue;
        b->click();
        revisarVenta(QStringLiteral("venta, ") + b->text());
    }
    for (const char* opcion : {"cobrar_menu_opciones", "tpt_menu_opciones", "ret_menu", "bbmenuanu"}) {
        QAction* a = w.findChild<QAction*>(QString::fromLatin1(opcion));
        ASSERT_NE(a, nullptr) << opcion;
        a->trigger();
        revisarVenta(QStringLiteral("venta, ") + a->text());
    }
    // El cobro con cada clase de respuesta: un número que no existe, el boleto de otra taquilla
    // del mismo centro (el mensaje más largo) y un ganador con su premio y su botón de pago.
    w.findChild<QAction*>(QStringLiteral("cobrar_menu_opciones"))->trigger();
    auto& cobro = hijo<QLineEdit>(w, QStringLiteral("Text_boletoCobro"));
    const std::pair<QString, QString> respuestas[] = {
        {QStringLiteral("999999999"), QStringLiteral("VERIFIQUE EL NUMERO DEL BOLETO")},
        {ajeno, QStringLiteral("EL BOLETO NO PERTENECE A ESTA TAQUILLA")},
        {ganador.nuBoleto, QStringLiteral("BOLETO GANADOR")},
    };
    for (const auto& [numero, respuesta] : respuestas) {
        cobro.setText(numero);
        QTest::keyClick(&cobro, Qt::Key_Return);
        QApplication::processEvents();
        auto& mensaje = hijo<QLabel>(w, QStringLiteral("Label_MCB"));
        EXPECT_TRUE(mensaje.isVisible()) << numero.toStdString() << ": " << guion->ultimo().toStdString();
        EXPECT_EQ(mensaje.text(), respuesta);
        revisarVenta(QStringLiteral("venta, cobro, ") + respuesta);
    }
    EXPECT_TRUE(hijo<QWidget>(w, QStringLiteral("Label_PCB")).isVisible());
    EXPECT_TRUE(hijo<QWidget>(w, QStringLiteral("Boton_Cobrar_Boleto2")).isVisible());
    pulsar(w, QStringLiteral("Bto_SalirFCB"));
    // Las ventas y los pagos de la taquilla: todas las directas, y las pagadas.
    pulsar(w, QStringLiteral("Boton_Buscar"));
    revisarVenta(QStringLiteral("venta, boletos"));
    pulsar(w, QStringLiteral("Command10"));
    revisarVenta(QStringLiteral("venta, boletos vendidos"));
    pulsar(w, QStringLiteral("Command12"));
    revisarVenta(QStringLiteral("venta, boletos pagados"));
    for (const QString& f : FramesVentaConocidos())
        EXPECT_TRUE(vistos.contains(f)) << "el marco " << f.toStdString() << " no se revisó";
    cerrar(w);
}

TEST_F(Pantallas, Reportes)
{
    {
        auto& w = ventana("Form_Rpt_Dividendos");
        auto& h = hijo<QComboBox>(w, QStringLiteral("Combo_Hipodromo"));
        hijo<QDateEdit>(w, QStringLiteral("DTPicker1")).setDate(fecha_);
        enfocar(h);
        elegir(h, QStringLiteral("GULFSTREAM PARK"));
        pulsar(w, QStringLiteral("Boton_procesar"));
        revisar(w, QStringLiteral("dividendos"));
        cerrar(w);
    }
    // Cada reporte con su botón de procesar; los que dan filas abren el visor con su impresión.
    for (const auto& [nombre, procesar] : {std::pair{"Form_RPT_CuadreTaqWIn", "Boton_procesar"},
                                           std::pair{"Form_BoletosEliminados", "Boton_procesar"},
                                           std::pair{"Form_RVC_WIN", "Command3"}}) {
        auto& w = ventana(nombre);
        for (QDateEdit* d : w.findChildren<QDateEdit*>())
            d->setDate(fecha_);
        auto& centro = hijo<QComboBox>(w, QStringLiteral("Combo_grupo"));
        enfocar(centro);
        if (centro.findText(centroPrincipal()) >= 0)
            elegir(centro, centroPrincipal());
        const QString donde = QString::fromLatin1(nombre);
        revisar(w, donde);
        pulsar(w, QLatin1String(procesar));
        revisar(w, donde + QStringLiteral(", procesado"));
        if (QAbstractButton* opcion = w.findChild<QAbstractButton*>(QStringLiteral("Option1(1)"))) {
            opcion->click();
            pulsar(w, QLatin1String(procesar));
            revisar(w, donde + QStringLiteral(", exóticas"));
        }
        if (auto* imprimir = w.findChild<QAbstractButton*>(QStringLiteral("boton_Impresion"))) {
            EXPECT_TRUE(imprimir->isVisible()) << nombre << " no dio filas: " << guion->ultimo().toStdString();
            if (imprimir->isVisible()) {
                imprimir->click();
                QApplication::processEvents();
                QWidget* visor = nullptr;
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t->objectName() == QLatin1String("RPT_Diario_WIN") && t->isVisible())
                        visor = t;
                ASSERT_NE(visor, nullptr) << nombre;
                revisar(*visor, donde + QStringLiteral(", visor"));
                cerrar(*visor);
            }
        }
        cerrar(w);
    }
}

TEST_F(Pantallas, DatosMaestros)
{
    for (const auto& [nombre, manejador] : {std::pair{"Form_Hipicos", "DataGrid1_Click"},
                                            std::pair{"Form_Usuarios", "DataGrid_Usuarios_Click"},
                                            std::pair{"Form_Hipodromos", "DataGrid1_Click"}}) {
        auto& w = ventana(nombre);
        revisar(w, QString::fromLatin1(nombre));
        elegirPrimeraFila(w, manejador);
        revisar(w, QString::fromLatin1(nombre) + QStringLiteral(", primera fila"));
        if (QLatin1String(nombre) == QLatin1String("Form_Hipodromos")) {
            pulsar(w, QStringLiteral("Command1"));
            revisarPanel(hijo<QWidget>(w, QStringLiteral("FrameReglas")), QStringLiteral("hipódromos, límites de la clase"));
        }
        if (QLatin1String(nombre) == QLatin1String("Form_Hipicos")) {
            auto& grupo = hijo<QComboBox>(w, QStringLiteral("Combo1"));
            enfocar(grupo);
            if (grupo.count() > 0) {
                elegir(grupo, grupo.itemText(0));
                revisar(w, QStringLiteral("centros de un grupo"));
            }
        }
        cerrar(w);
    }
    // La carrera del día con el nombre de corredor más largo.
    const Resultado largo = kt::central().consultar(
        QStringLiteral("SELECT h.hipodromo, c.carrera, c.caballo FROM carreras c JOIN hipodromos h "
                       "ON h.id_hipodromo = c.id_hipodromo WHERE c.fecha = ? ORDER BY CHAR_LENGTH(c.caballo) DESC LIMIT 1"),
        {fecha_});
    ASSERT_EQ(largo.filas(), 1);
    const QString numero = largo.valor(0, 1).toString();
    auto& w = ventana("Form_Carreras");
    auto& h = hijo<QComboBox>(w, QStringLiteral("Combo_Hipodromo"));
    hijo<QDateEdit>(w, QStringLiteral("DTPicker1")).setDate(fecha_);
    enfocar(h);
    elegir(h, largo.valor(0, 0).toString());
    auto& carrera = hijo<QComboBox>(w, QStringLiteral("Combo_Carreras"));
    carrera.setEditText(numero);
    if (carrera.findText(numero) >= 0)
        elegir(carrera, numero);
    bool visto = false;
    for (QLineEdit* nombre : w.findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^Label_caballos\\(\\d+\\)$"))))
        visto = visto || (nombre->isVisible() && nombre->text() == largo.valor(0, 2).toString());
    EXPECT_TRUE(visto) << largo.valor(0, 2).toString().toStdString() << " no está en la carrera " << numero.toStdString();
    revisar(w, QStringLiteral("carreras, ") + largo.valor(0, 2).toString());
    cerrar(w);
}

TEST_F(Pantallas, Subasta)
{
    auto& w = ventana("Form_SubastaINT_2T");
    revisar(w, QStringLiteral("subasta"));
    // "Total" y "Pote" sobre su verde oscuro se leen, y los títulos de las columnas sobre los suyos.
    for (const char* nombre : {"Label1(0)", "Label2", "Label3", "Label4", "Label5", "Label6", "Label_Barner(0)",
                               "Label_Barner(1)", "Label_carrera"})
        EXPECT_GE(contraste(hijo<QWidget>(w, QLatin1String(nombre))), 4.5) << nombre;
    for (const char* accion : {"ac_menu", "reporte_menu", "rpt_dia"}) {
        QAction* a = w.findChild<QAction*>(QLatin1String(accion));
        ASSERT_NE(a, nullptr) << accion;
        a->trigger();
        revisar(w, QStringLiteral("subasta, ") + a->text());
    }
    // Una carrera abierta en el tablero: sus caballos en las filas, sin el panel del reporte.
    pulsar(w, QStringLiteral("Image3"));
    EXPECT_FALSE(hijo<QWidget>(w, QStringLiteral("Frame_Diario")).isVisible());
    w.findChild<QAction*>(QStringLiteral("ac_menu"))->trigger();
    auto& hipodromo = hijo<QComboBox>(w, QStringLiteral("Combo_Hipodromo"));
    enfocar(hipodromo);
    ASSERT_GT(hipodromo.count(), 0) << "no hay hipódromos con remate";
    elegir(hipodromo, hipodromo.itemText(0));
    auto& carrera = hijo<QComboBox>(w, QStringLiteral("Combo_C_hip"));
    ASSERT_GT(carrera.count(), 0) << "no hay carreras con remate";
    elegir(carrera, carrera.itemText(0));
    pulsar(w, QStringLiteral("Bton_AbriC"));
    EXPECT_FALSE(hijo<QWidget>(w, QStringLiteral("Frame_OpenRace")).isVisible()) << guion->ultimo().toStdString();
    revisar(w, QStringLiteral("subasta, carrera ") + carrera.currentText() + QStringLiteral(" de ") + hipodromo.currentText());
    cerrar(w);
}

TEST_F(Pantallas, CerradorExpres)
{
    auto& w = ventana("Form_CerradorExpres");
    auto& h = hijo<QComboBox>(w, QStringLiteral("Combo_Hip"));
    enfocar(h);
    if (h.findText(QStringLiteral("GULFSTREAM PARK")) >= 0)
        elegir(h, QStringLiteral("GULFSTREAM PARK"));
    revisar(w, QStringLiteral("cerrador"));
    cerrar(w);
}

// El diálogo para guardar un archivo (el PDF de un reporte), en la vista de detalles, con un
// archivo en la carpeta: el nombre, el tamaño, el tipo y la fecha de cada archivo se ven enteros.
TEST_F(Pantallas, DialogoParaGuardarUnArchivo)
{
    QTemporaryDir carpeta;
    QFile archivo(carpeta.filePath(QStringLiteral("Reporte de dividendos del dia.pdf")));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("%PDF-1.4");
    archivo.close();
    const std::unique_ptr<QFileDialog> d = CrearDialogoGuardar(nullptr, QStringLiteral("Guardar el reporte"),
                                                               carpeta.filePath(QStringLiteral("reporte.pdf")),
                                                               QStringLiteral("PDF (*.pdf)"));
    d->setViewMode(QFileDialog::Detail);
    mostrar(*d);
    auto* detalles = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(detalles, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return detalles->model()->rowCount(detalles->rootIndex()) > 0; }, 5000));
    QApplication::processEvents();
    revisar(*d, QStringLiteral("guardar un archivo"));
}

// El diálogo de progreso de una operación larga, con el paso más largo del archivo del día:
// sale sobre la ventana de la operación y su texto se ve entero.
TEST_F(Pantallas, ProgresoDeUnaOperacionLarga)
{
    QString paso;
    for (const ParDia& par : ParesDia())
        if (QStringLiteral("Guardando %1").arg(par.titulo).size() > paso.size())
            paso = QStringLiteral("Guardando %1").arg(par.titulo);
    QWidget& w = ventana("Form_ConfiguracionGeneral");
    std::promise<void> soltar;
    const std::shared_future<void> soltada = soltar.get_future().share();
    bool visto = false;
    kt::Vigia vigia([&] {
        QProgressDialog* d = kt::dialogoDeProgreso();
        if (visto || !d)
            return;
        visto = true;
        revisar(*d, QStringLiteral("progreso"));
        soltar.set_value();
    });
    EjecutarOperacionLarga(&w, QStringLiteral("Guardar Venta"), [&](Conexion&, const Avance& avance) {
        avance(kParesDia, kParesDia, paso);
        // Espera a que la prueba haya revisado el diálogo (con un límite, para no colgarse).
        soltada.wait_for(std::chrono::seconds(60));
    });
    EXPECT_TRUE(visto) << "el diálogo de progreso no salió";
    cerrar(w);
}

}  // namespace
