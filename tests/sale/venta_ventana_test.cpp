// La ventana de venta en la pantalla fuera de pantalla: carga, hipódromos y carreras,
// tipos de jugada, factor, campos de entrada, teclado, una venta hecha sólo con el
// teclado que sale por la impresora configurada, la venta mientras el servidor termina
// la conexión de la taquilla, y la búsqueda del caballo con el servidor caído.

#include "sale/AjusteLetra.h"
#include "support/ControlesPorNombre.h"
#include "sale/Form_Venta.h"

#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "core/RegistroVentanas.h"
#include "sale/ImpresionBoleto.h"
#include "sale/venta_datos.h"
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"
#include "support/TeclasVentana.h"
#include "support/RatonListas.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QTimer>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace ColoresVenta;

namespace {

qint64 boletos()
{
    return kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")).valor(0, 0).toLongLong();
}

class PrincipalDePrueba : public ServiciosPrincipal {
public:
    void MostrarBarra(bool v) override { barra = v; }
    void ActivarTimer(bool a) override { timer = a; }
    void RestaurarTitulo() override { ++titulos; }
    void TituloEtiqueta() override { ++etiquetas; }
    bool barra = false;
    bool timer = false;
    int titulos = 0;    // "MENU PRINCIPAL -  " y el centro
    int etiquetas = 0;  // la etiqueta de la ventana principal, "MENU PRINCIPAL"
};

class VentanaVenta : public ::testing::Test {
protected:
    void SetUp() override
    {
        venta_datos::cargar();
        venta_datos::sesion(true);
        ajustes = AjustesImpresora();
        AjustesImpresora() = {};
        ventana = std::make_unique<Form_Venta>();
        ventana->show();
        QApplication::setActiveWindow(ventana.get());
    }
    void TearDown() override
    {
        ventana.reset();
        AjustesImpresora() = ajustes;
    }

    Form_Venta& v() { return *ventana; }
    QLineEdit& campo(int i) { return *ControlPorNombre<QLineEdit>(v(), "Text_datos_V1", i); }
    QWidget* foco() { return v().focusWidget(); }

    // Una tecla al control que tiene el foco de la ventana.
    void teclear(Qt::Key tecla, const QString& texto = {})
    {
        QWidget* destino = foco();
        ASSERT_NE(destino, nullptr);
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(destino, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(destino, &soltada);
    }
    void escribir(const QString& texto)
    {
        for (QChar c : texto)
            teclear(c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue()) : Qt::Key_unknown, QString(c));
    }
    int botonDe(const QString& hipodromo)
    {
        for (int i = 0; i < 20; ++i)
            if (ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", i)->text() == hipodromo)
                return i;
        ADD_FAILURE() << "no racetrack button reads " << hipodromo.toStdString();
        return 0;
    }
    void elegirGulfstream() { v().Bton_Hipodromos_Click(botonDe(QStringLiteral("GULFSTREAM PARK"))); }

    GuionDeDialogos guion;
    AjustesImpresion ajustes;
    std::unique_ptr<Form_Venta> ventana;
};

TEST_F(VentanaVenta, LaCargaMuestraLaTaquillaLosFactoresYLosHipodromosDelDia)
{
    EXPECT_EQ(v().windowTitle(), QStringLiteral("VENTA"));
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_tipomoneda")->text(), QStringLiteral("$"));
    EXPECT_EQ(Fondo(*ControlPorNombre<QFrame>(v(), "Frame_wps")), QColor(0, 64, 0));
    // Los títulos de los campos y el nombre del caballo se leen sobre el fondo oscuro.
    for (const char* rotulo : {"Label3(2)", "Label3(5)", "Label3(0)", "Label3(1)", "Label3(6)", "Label_caballo"})
        EXPECT_EQ(ColorTexto(*ControlPorNombre<QFrame>(v(), "Frame_wps")->findChild<QLabel*>(QString::fromLatin1(rotulo))), Blanco) << rotulo;
    EXPECT_EQ(v().taquilla().valorDolar, 0);
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_Barner")->text(), QStringLiteral("CENTRO HÍPICO CENTRO UNO "));
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_administrador")->text(), QStringLiteral("Admin: 0212-555-0100"));
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_tecnico")->text(), QStringLiteral("Técnico: 0414-555-0199"));
    EXPECT_EQ(v().taquilla().minCaballosTrifecta, 4);
    EXPECT_EQ(v().taquilla().diasCaducidad, 30);
    EXPECT_DOUBLE_EQ(v().jugada().factor, 1);
    EXPECT_EQ(ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 3)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 6)->text(), QStringLiteral("1"));
    // Por nombre; el inactivo y el que no corre no salen; los demás botones, vacíos.
    EXPECT_EQ(ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", 0)->text(), QStringLiteral("AQUEDUCT"));
    EXPECT_EQ(ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", 1)->text(), QStringLiteral("GULFSTREAM PARK"));
    EXPECT_EQ(ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", 1)->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_TRUE(ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", 2)->text().isEmpty());
    EXPECT_EQ(Fondo(*ControlPorNombre<QPushButton>(v(), "Bton_Juegos", 9)), Amarillo);
    EXPECT_TRUE(ControlPorNombre<QTimer>(v(), "Timer1")->isActive());
    EXPECT_EQ(ControlPorNombre<QTimer>(v(), "Timer2")->interval(), 60000);
    for (const char* marco : {"Frame_Exacta", "Frame_Pick6", "Frame_CobroBoleto", "Frame_Retirado"})
        ASSERT_NE(v().frame(QString::fromLatin1(marco)), nullptr) << marco;
    EXPECT_FALSE(ControlPorNombre<QFrame>(v(), "Frame_CobroBoleto")->isVisible());
    EXPECT_EQ(ControlPorNombre<QDateEdit>(v(), "DTPicker1")->date(), venta_datos::kFecha);
}

TEST_F(VentanaVenta, TaquillaEnMonedaNacional)
{
    ventana->close();
    venta_datos::sesion(false);
    ventana->show();
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_tipomoneda")->text(), QStringLiteral("Bs"));
    EXPECT_EQ(Fondo(*ControlPorNombre<QFrame>(v(), "Frame_wps")), QColor(15, 115, 157));
    EXPECT_DOUBLE_EQ(v().taquilla().valorDolar, 40);
    // El temporizador de un minuto trae el valor nuevo del centro.
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET valor_dolar = 42.5 WHERE id_ch = 2"));
    v().Timer2_Timer();
    EXPECT_DOUBLE_EQ(v().taquilla().valorDolar, 42.5);
    campo(2).setText(QStringLiteral("85"));
    v().SumarMontosL();
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_Monto")->text(), QStringLiteral("Bs 85.00"));
}

TEST_F(VentanaVenta, CerrarDevuelveLaBarraYElTituloYReabrirNoGuardaElHipodromo)
{
    PrincipalDePrueba principal;
    FijarVentanaPrincipal(&principal);
    elegirGulfstream();
    EXPECT_EQ(v().hipodromo().id, 1);
    v().boton_salir_Click();
    EXPECT_TRUE(principal.barra);
    EXPECT_EQ(principal.etiquetas, 1);
    EXPECT_EQ(principal.titulos, 0);
    EXPECT_FALSE(ControlPorNombre<QTimer>(v(), "Timer1")->isActive());
    ventana->show();
    EXPECT_EQ(v().hipodromo().id, 0);
    EXPECT_TRUE(v().hipodromo().nombre.isEmpty());
    v().Bton_Juegos_Click(0);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("DEBE SELECCIONAR UN HIPODROMO PRIMERO"));
    v().smenu_Click();
    EXPECT_EQ(principal.etiquetas, 2);
    EXPECT_EQ(principal.titulos, 0);
    FijarVentanaPrincipal(nullptr);
}

TEST_F(VentanaVenta, ElRegistroDaSiempreLaMismaVentana)
{
    QWidget* una = ObtenerVentana(QStringLiteral("Form_Venta"));
    ASSERT_NE(una, nullptr);
    EXPECT_EQ(una, ObtenerVentana(QStringLiteral("Form_Venta")));
    EXPECT_NE(qobject_cast<Form_Venta*>(una), nullptr);
}

TEST_F(VentanaVenta, ElBotonDeHipodromoCargaLaPrimeraCarreraAbierta)
{
    const int b = botonDe(QStringLiteral("GULFSTREAM PARK"));
    v().Bton_Hipodromos_Click(b);
    EXPECT_EQ(v().hipodromo().id, 1);
    EXPECT_EQ(v().hipodromo().nombre, QStringLiteral("GULFSTREAM PARK"));
    EXPECT_EQ(ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo")->currentText(), QStringLiteral("GULFSTREAM PARK"));
    EXPECT_EQ(campo(0).text(), QStringLiteral("2"));  // la 1 está cerrada
    EXPECT_EQ(v().jugada().campoActivo, 1);
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_mp")->text(), QStringLiteral("18"));  // 14:05 menos 13:47
    EXPECT_EQ(Fondo(*ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", b)), Amarillo);
    EXPECT_EQ(ColorTexto(*ControlPorNombre<EtiquetaClic>(v(), "Label_numero", 0)), Rojo);
    EXPECT_EQ(ColorTexto(*ControlPorNombre<EtiquetaClic>(v(), "Label_numero", 1)), Blanco);
    EXPECT_FALSE(ControlPorNombre<EtiquetaClic>(v(), "Label_numero", 1)->isHidden());
    EXPECT_TRUE(ControlPorNombre<EtiquetaClic>(v(), "Label_numero", 3)->isHidden());
    EXPECT_EQ(v().corredores().cantidad, 8);
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_nu", 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_caballo_mostrar", 0)->text(), QStringLiteral("CABALLO 1"));
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_caballo_mostrar", 2)->text(), QStringLiteral("RETIRADO"));
    EXPECT_EQ(Fondo(*ControlPorNombre<QLabel>(v(), "Label_caballo_mostrar", 2)), Rojo);
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

TEST_F(VentanaVenta, LosNombresLargosSeLeenEnterosEnSusBotonesYFilas)
{
    kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET hipodromo = 'CHURCHILL DOWNS' WHERE id_hipodromo = 2"));
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET caballo = 'GUERRERO DE MEDIANOCHE' WHERE id_hipodromo = 1 "
                                          "AND carrera = 2 AND nu_caballo = 1"));
    v().CargarHipodromo();
    const QFont normal = ControlPorNombre<QFrame>(v(), "Frame1")->font();
    for (const char* nombre : {"GULFSTREAM PARK", "CHURCHILL DOWNS"}) {
        const QPushButton& b = *ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", botonDe(QString::fromLatin1(nombre)));
        EXPECT_LE(b.sizeHint().width(), b.width()) << nombre;
        EXPECT_EQ(b.toolTip(), QString::fromLatin1(nombre));
    }
    // Un nombre corto conserva la letra de la ventana.
    kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET hipodromo = 'AQUEDUCT' WHERE id_hipodromo = 2"));
    v().CargarHipodromo();
    EXPECT_EQ(ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", botonDe(QStringLiteral("AQUEDUCT")))->font(), normal);
    elegirGulfstream();
    const QLabel& largo = *ControlPorNombre<QLabel>(v(), "Label_caballo_mostrar", 0);
    EXPECT_EQ(largo.text(), QStringLiteral("GUERRERO DE MEDIANOCHE"));
    EXPECT_LE(largo.sizeHint().width(), largo.width());
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_caballo_mostrar", 1)->font(), ControlPorNombre<QFrame>(v(), "Frame_Caballos")->font());
}

TEST_F(VentanaVenta, UnBotonSinHipodromoNoGuardaElAnterior)
{
    elegirGulfstream();
    v().Bton_Hipodromos_Click(7);  // vacío
    EXPECT_EQ(v().hipodromo().id, 0);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("No hay Ninguna Carrera activa"));
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("Verifique el Hipodromo"));
    EXPECT_TRUE(campo(0).text().isEmpty());
    EXPECT_TRUE(ControlPorNombre<QLabel>(v(), "Label_nu", 0)->text().isEmpty());
}

TEST_F(VentanaVenta, UnHipodromoConTodoCerradoMuestraSusCarrerasEnRojo)
{
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE id_hipodromo = 1"));
    v().Bton_Juegos_Click(9);
    elegirGulfstream();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("No hay Ninguna Carrera activa"));
    EXPECT_EQ(v().jugada().modo, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ControlPorNombre<EtiquetaClic>(v(), "Label_numero", i)->isHidden()) << i;
        EXPECT_EQ(ColorTexto(*ControlPorNombre<EtiquetaClic>(v(), "Label_numero", i)), Rojo) << i;
    }
}

// Sólo venta = 1 es abierta: una carrera con un 2 se muestra cerrada, en rojo.
TEST_F(VentanaVenta, UnaCarreraConVentaDistintaDeUnoSeMuestraEnRojo)
{
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 2 WHERE id_hipodromo = 1 AND carrera = 3"));
    elegirGulfstream();
    EXPECT_EQ(ColorTexto(*ControlPorNombre<EtiquetaClic>(v(), "Label_numero", 1)), Blanco);
    EXPECT_EQ(ColorTexto(*ControlPorNombre<EtiquetaClic>(v(), "Label_numero", 2)), Rojo);
}

// Los campos de monto admiten 10 cifras y las muestran todas.
TEST_F(VentanaVenta, LosMontosMuestranSusDiezCifras)
{
    for (int i = 2; i <= 4; ++i) {
        const QLineEdit& c = campo(i);
        EXPECT_EQ(c.maxLength(), 10) << i;
        EXPECT_LE(AnchoDelLargoMaximo(c), c.width()) << i;
    }
}

TEST_F(VentanaVenta, LaListaEligePorIdYQuitaElResaltado)
{
    elegirGulfstream();
    v().Combo_Hipodromo_GotFocus();
    ASSERT_EQ(ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo")->count(), 2);
    EXPECT_EQ(ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo")->itemText(0), QStringLiteral("AQUEDUCT"));
    EXPECT_EQ(ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo")->currentText(), QStringLiteral("GULFSTREAM PARK"));
    ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo")->setCurrentIndex(0);
    v().Combo_Hipodromo_Click();
    EXPECT_EQ(v().hipodromo().id, 2);
    EXPECT_EQ(campo(0).text(), QStringLiteral("1"));
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_nu", 5)->text(), QStringLiteral("6"));
    for (QPushButton* b : ControlesPorNombre<QPushButton>(v(), "Bton_Hipodromos", 20))
        EXPECT_EQ(Fondo(*b), Celeste);
    v().Combo_Hipodromo_LostFocus();
    EXPECT_EQ(Fondo(*ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo")), Blanco);

    v().Combo_Hipodromo2_GotFocus();
    EXPECT_EQ(ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo2")->count(), 3);
    EXPECT_EQ(ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo2")->itemText(2), QStringLiteral("TODOS"));
    v().Combo_Hipodromo3_GotFocus();
    EXPECT_EQ(ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo3")->count(), 2);
}

TEST_F(VentanaVenta, ElegirEnLaListaDesplegadaNoLaRellenaAlCerrarse)
{
    QComboBox& lista = *ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo");
    lista.setFocus();
    ASSERT_EQ(lista.count(), 2);
    lista.showPopup();
    QAbstractItemView* desplegada = lista.view();
    desplegada->setCurrentIndex(desplegada->model()->index(1, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(desplegada, &enter);
    QApplication::processEvents();
    EXPECT_EQ(v().hipodromo().id, 1);
    EXPECT_EQ(v().hipodromo().nombre, QStringLiteral("GULFSTREAM PARK"));
    EXPECT_EQ(lista.currentText(), QStringLiteral("GULFSTREAM PARK"));
    EXPECT_EQ(campo(0).text(), QStringLiteral("2"));
}

TEST_F(VentanaVenta, ElResaltadoSigueAlHipodromoCuandoCambiaLaLista)
{
    elegirGulfstream();
    esc::crearCarrera({.fecha = QDate(2026, 12, 20), .hipodromo = 4, .numero = 1, .corredores = {{1, QStringLiteral("X")}},
                       .venta = 1});
    kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET hipodromo = 'ARLINGTON' WHERE id_hipodromo = 4"));
    v().CargarHipodromo();
    EXPECT_EQ(ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", 2)->text(), QStringLiteral("GULFSTREAM PARK"));
    EXPECT_EQ(Fondo(*ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", 2)), Amarillo);
    EXPECT_EQ(Fondo(*ControlPorNombre<QPushButton>(v(), "Bton_Hipodromos", 1)), Celeste);
}

TEST_F(VentanaVenta, UnClicDeJuegoRechazadoNoCambiaNada)
{
    v().Label_Factor_Click(1);  // el segundo factor, 0.5
    v().Bton_Juegos_Click(1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("DEBE SELECCIONAR UN HIPODROMO PRIMERO"));
    EXPECT_DOUBLE_EQ(v().jugada().factor, 0.5);
    EXPECT_EQ(v().jugada().modo, 0);
    EXPECT_EQ(Fondo(*ControlPorNombre<QPushButton>(v(), "Bton_Juegos", 9)), Amarillo);

    elegirGulfstream();
    v().Label_Factor_Click(1);  // el segundo factor, 0.5
    v().Bton_Juegos_Click(3);  // Pick 2: ninguna carrera lo tiene abierto
    EXPECT_EQ(guion->ultimo(), QStringLiteral("NO HAY NINGUN PICK2 PARA ESTE HIPODROMO"));
    EXPECT_DOUBLE_EQ(v().jugada().factor, 0.5);
    EXPECT_FALSE(ControlPorNombre<QFrame>(v(), "Frame_Pick6")->isVisible());
}

TEST_F(VentanaVenta, LosBotonesDeJuegoCambianModoMarcoYFactor)
{
    elegirGulfstream();
    v().Bton_Juegos_Click(1);  // Trifecta
    EXPECT_EQ(v().jugada().modo, 2);
    EXPECT_TRUE(ControlPorNombre<QFrame>(v(), "Frame_Trifecta")->isVisible());
    EXPECT_FALSE(ControlPorNombre<QFrame>(v(), "Frame_Exacta")->isVisible());
    EXPECT_EQ(campo(6).text(), QStringLiteral("2"));
    EXPECT_EQ(Fondo(*ControlPorNombre<QPushButton>(v(), "Bton_Juegos", 1)), Amarillo);
    EXPECT_EQ(Fondo(*ControlPorNombre<QPushButton>(v(), "Bton_Juegos", 9)), GrisBoton);

    v().Bton_Juegos_Click(4);  // Pick 3, abierto en la carrera 2
    EXPECT_EQ(v().jugada().modo, 5);
    EXPECT_TRUE(ControlPorNombre<QFrame>(v(), "Frame_Pick6")->isVisible());
    EXPECT_EQ(campo(8).text(), QStringLiteral("2"));
    EXPECT_EQ(campo(9).text(), QStringLiteral("4"));
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_Pick")->text(), QStringLiteral("PICK 3"));
    EXPECT_FALSE(ControlPorNombre<QWidget>(v(), "Label_CAB", 2)->isHidden());
    EXPECT_TRUE(ControlPorNombre<QWidget>(v(), "Label_CAB", 3)->isHidden());
    EXPECT_EQ(ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 7)->text(), QStringLiteral("0.5"));

    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET ventap2 = 1 WHERE id_hipodromo = 1 AND carrera = 3"));
    v().Bton_Juegos_Click(3);  // Pick 2
    EXPECT_DOUBLE_EQ(v().jugada().factor, 2);
    EXPECT_EQ(ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 6)->text(), QStringLiteral("2"));
    EXPECT_EQ(ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 7)->text(), QStringLiteral("1.5"));

    v().Bton_Juegos_Click(9);
    EXPECT_EQ(v().jugada().modo, 0);
    EXPECT_FALSE(ControlPorNombre<QFrame>(v(), "Frame_Pick6")->isVisible());
    EXPECT_TRUE(ControlPorNombre<QFrame>(v(), "Frame_wps")->isVisible());
    EXPECT_DOUBLE_EQ(v().jugada().factor, 1);
}

TEST_F(VentanaVenta, EnCadaJuegoLosAtajosDeLosBotonesVisiblesNoSeRepiten)
{
    // Alt + letra pulsa el botón sólo si ningún otro botón visible la comparte (si no, Qt
    // sólo pasa el foco de uno a otro). El marco de ganador/place/show queda debajo de los
    // marcos de juego, visible.
    // Cuenta también los botones que su marco muestra después (el "Pagar" de un ganador).
    const auto revisar = [&](const std::string& donde) {
        QMap<QKeySequence, QStringList> atajos;
        for (QAbstractButton* b : v().findChildren<QAbstractButton*>())
            if (b->parentWidget()->isVisible() && !QKeySequence::mnemonic(b->text()).isEmpty())
                atajos[QKeySequence::mnemonic(b->text())] << b->objectName();
        for (auto a = atajos.cbegin(); a != atajos.cend(); ++a)
            EXPECT_EQ(a.value().size(), 1) << donde << ": " << a.value().join(u' ').toStdString();
    };
    elegirGulfstream();
    for (int juego : {9, 0, 1, 2, 4}) {
        v().Bton_Juegos_Click(juego);
        revisar("juego " + std::to_string(juego));
    }
    // Los paneles de la taquilla, cada uno abierto sobre la venta y cerrado con su "Salir".
    v().Bton_Juegos_Click(9);
    const struct {
        const char* abrir;
        const char* salir;
    } paneles[] = {{"boton_cobrar", "Bto_SalirFCB"},
                   {"boton_cuadrefinal", "Bton_SalirFEV"},
                   {"Boton_Buscar", "Command11"}};
    for (const auto& p : paneles) {
        v().findChild<QAbstractButton*>(QLatin1String(p.abrir))->click();
        revisar(p.abrir);
        v().findChild<QAbstractButton*>(QLatin1String(p.salir))->click();
    }
    ControlPorNombre<QAction>(v(), "ret_menu")->trigger();
    revisar("Retirados");
}

TEST_F(VentanaVenta, UnaEtiquetaDeFactorEligeElFactor)
{
    v().Label_Factor_Click(1);
    EXPECT_DOUBLE_EQ(v().jugada().factor, 0.5);
    EXPECT_EQ(Fondo(*ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 1)), Amarillo);
    EXPECT_EQ(Fondo(*ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 0)), Gris);
    v().Label_Factor_Click(7);  // vacía hasta un botón de pick: no cambia nada
    EXPECT_DOUBLE_EQ(v().jugada().factor, 0.5);
    v().Label_Factor_Click(2);
    EXPECT_DOUBLE_EQ(v().jugada().factor, 1);
    EXPECT_EQ(Fondo(*ControlPorNombre<EtiquetaClic>(v(), "Label_Factor", 1)), Gris);
}

TEST_F(VentanaVenta, LasTeclasDeLosCamposYElEnter)
{
    elegirGulfstream();
    campo(1).setFocus();
    teclear(Qt::Key_A, QStringLiteral("a"));
    teclear(Qt::Key_Period, QStringLiteral("."));
    teclear(Qt::Key_Minus, QStringLiteral("-"));
    escribir(QStringLiteral("3"));
    EXPECT_EQ(campo(1).text(), QStringLiteral("3"));

    // Enter en el caballo retirado: RETIRADO, el botón deshabilitado y el foco se queda.
    teclear(Qt::Key_Return);
    EXPECT_FALSE(ControlPorNombre<QLabel>(v(), "Label_Retirado")->isHidden());
    EXPECT_FALSE(ControlPorNombre<QPushButton>(v(), "Boton_procesar")->isEnabled());
    EXPECT_EQ(foco(), &campo(1));
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_caballo")->text(), QStringLiteral("CABALLO 3"));

    // Un caballo que no existe.
    campo(1).setText(QStringLiteral("12"));
    teclear(Qt::Key_Return);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("EL NUMERO DE CABALLO NO EXISTE"));
    EXPECT_FALSE(ControlPorNombre<QPushButton>(v(), "Boton_procesar")->isEnabled());

    // Uno que corre: el botón se habilita y se pasa al win.
    campo(1).setText(QStringLiteral("1"));
    teclear(Qt::Key_Return);
    EXPECT_TRUE(ControlPorNombre<QPushButton>(v(), "Boton_procesar")->isEnabled());
    EXPECT_TRUE(ControlPorNombre<QLabel>(v(), "Label_Retirado")->isHidden());
    EXPECT_EQ(foco(), &campo(2));

    escribir(QStringLiteral("2,5"));
    EXPECT_EQ(campo(2).text(), QStringLiteral("2,5"));
    teclear(Qt::Key_Return);
    EXPECT_FALSE(ControlPorNombre<QLabel>(v(), "Label_Monto")->isHidden());
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_Monto")->text(), QStringLiteral("$2.50"));
    EXPECT_EQ(foco(), &campo(3));

    // Retroceso en el campo vacío vuelve al anterior.
    teclear(Qt::Key_Backspace);
    EXPECT_EQ(foco(), &campo(2));
    EXPECT_EQ(campo(2).selectedText(), QStringLiteral("2,5"));

    // Enter en la carrera pasa al caballo sin buscarlo.
    campo(0).setFocus();
    guion->limpiar();
    teclear(Qt::Key_Return);
    EXPECT_EQ(foco(), &campo(1));
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

// La búsqueda del caballo (Enter en su campo, o "Aceptar" del teclado) con el servidor caído:
// la conexión perdida se dice una vez y el caballo queda seleccionado, así que lo que el
// taquillero teclee después no se le suma a escondidas; el Enter siguiente, con el servidor de
// vuelta, reconecta y busca. Con la conexión terminada mientras estaba quieta, la lectura
// reconecta sola y sin aviso; cualquier otra falla de la base sigue sin mensaje.
TEST_F(VentanaVenta, SinServidorLaBusquedaDelCaballoLoDiceUnaVez)
{
    const QString perdida = QStringLiteral("Se perdió la conexión con el servidor central de datos.");
    auto caido = std::make_shared<bool>(false);
    // El servidor caído, para la taquilla: ninguna sentencia llega, ni las de reabrir.
    kt::central().ponerPuntoDeFalla(
        [caido](const QString&, PasoSentencia paso) { return *caido && paso == PasoSentencia::AntesDeEnviar; });
    elegirGulfstream();
    QPushButton& procesar = *ControlPorNombre<QPushButton>(v(), "Boton_procesar");

    // Enter en el campo del caballo.
    campo(1).setFocus();
    escribir(QStringLiteral("1"));
    guion->limpiar();
    *caido = true;
    teclear(Qt::Key_Return);
    *caido = false;
    EXPECT_EQ(guion->textos(), QStringList{perdida});
    EXPECT_EQ(guion->mostrados.value(0).titulo, QStringLiteral("Validación del Sistema"));
    EXPECT_EQ(guion->mostrados.value(0).icono, Icono::Critico);
    EXPECT_EQ(foco(), &campo(1));
    EXPECT_EQ(campo(1).selectedText(), QStringLiteral("1"));
    // La cifra siguiente reemplaza el caballo, no se le suma ("13").
    escribir(QStringLiteral("3"));
    EXPECT_EQ(campo(1).text(), QStringLiteral("3"));
    campo(1).setText(QStringLiteral("1"));
    teclear(Qt::Key_Return);
    EXPECT_EQ(guion->mostrados.size(), 1) << guion->ultimo().toStdString();
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_caballo")->text(), QStringLiteral("CABALLO 1"));
    EXPECT_TRUE(procesar.isEnabled());
    EXPECT_EQ(foco(), &campo(2));

    // "Aceptar" del teclado: el caballo no se buscó, el siguiente "Aceptar" lo busca.
    v().Text_datos_V1_Click(1);
    guion->limpiar();
    *caido = true;
    v().Bton_Ok_Click();
    *caido = false;
    EXPECT_EQ(guion->textos(), QStringList{perdida});
    EXPECT_EQ(v().jugada().campoActivo, 2);
    EXPECT_EQ(foco(), &campo(1));
    v().Bton_Ok_Click();
    EXPECT_EQ(guion->mostrados.size(), 1) << guion->ultimo().toStdString();
    EXPECT_EQ(v().jugada().campoActivo, 3);
    EXPECT_EQ(foco(), &campo(2));

    // La conexión terminada por el servidor mientras estaba quieta: sin aviso.
    kt::nuevaConexion().ejecutar(QStringLiteral("KILL CONNECTION ?"), {kt::central().idSesion()});
    campo(1).setFocus();
    guion->limpiar();
    teclear(Qt::Key_Return);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_EQ(foco(), &campo(2));

    // Otra falla (la tabla no está): sin mensaje, como antes.
    kt::central().ponerPuntoDeFalla({});
    kt::central().ejecutar(QStringLiteral("RENAME TABLE carreras TO carreras_fuera"));
    campo(1).setFocus();
    teclear(Qt::Key_Return);
    kt::central().ejecutar(QStringLiteral("RENAME TABLE carreras_fuera TO carreras"));
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_EQ(foco(), &campo(1));
}

TEST_F(VentanaVenta, CambiarLaCarreraCargaSusCaballosSoloDesdeElCampoDeCarrera)
{
    elegirGulfstream();
    campo(0).setText(QStringLiteral("3"));
    EXPECT_EQ(v().corredores().cantidad, 5);
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_mp")->text(), QStringLiteral("53"));  // 14:40 menos 13:47
    v().Text_datos_V1_Click(2);  // el win
    campo(0).setText(QStringLiteral("2"));
    EXPECT_EQ(v().corredores().cantidad, 0);
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_nu", 4)->text(), QStringLiteral("5"));  // sigue la carrera 3
    v().Text_datos_V1_Click(0);  // la carrera
    campo(0).setText(QStringLiteral("9"));
    EXPECT_EQ(guion->ultimo(), QStringLiteral("NO SE ENCONTRO INFORMACION SOBRE ESA CARRERA"));
    EXPECT_EQ(v().corredores().cantidad, 0);
}

TEST_F(VentanaVenta, ElTecladoEscribeLimpiaYAvanzaHastaVender)
{
    elegirGulfstream();
    v().Text_datos_V1_Click(2);  // el win
    v().Bton_numerico_Click(1);
    v().Bton_numerico_Click(2);
    EXPECT_EQ(campo(2).text(), QStringLiteral("12"));
    campo(3).setText(QStringLiteral("5"));
    v().Text_datos_V1_Click(3);  // el place
    v().Bton_Limpiar_Click();
    EXPECT_TRUE(campo(3).text().isEmpty());
    EXPECT_EQ(campo(2).text(), QStringLiteral("12"));

    v().Text_datos_V1_Click(1);  // el campo del caballo
    v().Bton_numerico_Click(7);
    v().Bton_Ok_Click();          // busca el 7 y pasa al win
    EXPECT_EQ(v().jugada().campoActivo, 3);
    EXPECT_EQ(foco(), &campo(2));
    v().Bton_Ok_Click();  // place
    v().Bton_Ok_Click();  // show
    EXPECT_EQ(v().jugada().campoActivo, 5);
    v().Bton_Ok_Click();  // vende
    EXPECT_EQ(v().jugada().campoActivo, 7);
    EXPECT_EQ(boletos(), 1);
    EXPECT_FALSE(ControlPorNombre<QPushButton>(v(), "Boton_procesar")->isEnabled());
    v().Bton_numerico_Click(3);  // sin campo activo, nada
    v().Bton_Ok_Click();
    EXPECT_EQ(v().jugada().campoActivo, 7);

    v().Text_datos_V1_Click(1);
    campo(1).setText(QStringLiteral("12"));
    v().Bton_Ok_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("EL NUMERO DE CABALLO NO EXISTE"));
    EXPECT_FALSE(ControlPorNombre<QPushButton>(v(), "Boton_procesar")->isEnabled());

    v().Command1_Click();
    for (int i = 0; i <= 4; ++i)
        EXPECT_TRUE(campo(i).text().isEmpty()) << i;
}

TEST_F(VentanaVenta, UnRechazoDejaLosCamposYSeleccionaElCampo)
{
    elegirGulfstream();
    campo(1).setText(QStringLiteral("1"));
    campo(3).setText(QStringLiteral("90"));  // sobre el máximo de place (80)
    v().Boton_procesar_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("EL MONTO EN PLACE ES MAYOR AL PERMITIDO POR JUGADA"));
    EXPECT_EQ(foco(), &campo(3));
    EXPECT_EQ(campo(3).selectedText(), QStringLiteral("90"));
    EXPECT_EQ(v().corredores().nombreCaballo, QStringLiteral("CABALLO 1"));
    EXPECT_EQ(boletos(), 0);
}

TEST_F(VentanaVenta, UnaVentaSoloConTecladoSalePorLaImpresora)
{
    QTemporaryDir dir;
    const QString lpt = dir.filePath(QStringLiteral("lpt1"));
    AjustesImpresora().DestinoImpresion = lpt;
    AjustesImpresora().ImprimirBoletos = 1;

    // Hipódromo por la lista, con la flecha.
    ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo")->setFocus();
    v().Combo_Hipodromo_GotFocus();
    ControlPorNombre<QComboBox>(v(), "Combo_Hipodromo")->setCurrentIndex(0);
    teclear(Qt::Key_Down);
    ASSERT_EQ(v().hipodromo().id, 1);
    ASSERT_EQ(foco(), &campo(0));
    EXPECT_EQ(campo(0).text(), QStringLiteral("2"));
    teclear(Qt::Key_Return);
    escribir(QStringLiteral("7"));
    teclear(Qt::Key_Return);
    escribir(QStringLiteral("10"));
    teclear(Qt::Key_Return);
    escribir(QStringLiteral("2,5"));
    teclear(Qt::Key_Return);
    teclear(Qt::Key_Return);
    ASSERT_EQ(foco(), ControlPorNombre<QPushButton>(v(), "Boton_procesar"));
    teclear(Qt::Key_Return);

    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT nu_boleto, win, place, showj FROM ma_principal"));
    ASSERT_EQ(r.filas(), 1);
    EXPECT_DOUBLE_EQ(r.valor(0, u"win").toDouble(), 10);
    EXPECT_DOUBLE_EQ(r.valor(0, u"place").toDouble(), 2.5);
    EXPECT_EQ(v().boleto().nuBoleto, QStringLiteral("112201"));
    EXPECT_EQ(v().boleto().numeroRegistro, 1);
    // Tras la venta: la carrera se queda, lo demás vacío, el foco en la carrera.
    EXPECT_EQ(campo(0).text(), QStringLiteral("2"));
    EXPECT_TRUE(campo(1).text().isEmpty());
    EXPECT_EQ(foco(), &campo(0));
    EXPECT_FALSE(ControlPorNombre<QPushButton>(v(), "Boton_procesar")->isEnabled());

    QFile impreso(lpt);
    ASSERT_TRUE(impreso.open(QIODevice::ReadOnly));
    const QByteArray bytes = impreso.readAll();
    EXPECT_TRUE(bytes.contains("Boleto: 112201\x1b\x19\r\n"));
    EXPECT_TRUE(bytes.contains("Cab.: (7) CABALLO 7\x1b\x19\r\n"));
    EXPECT_TRUE(bytes.contains("Monto Place: 2.5 \r\n"));
    EXPECT_TRUE(bytes.endsWith("\x1b" "d" "\x01" "\r\n" "\x1b" "m" "\r\n"));
}

// Tras la venta la ventana queda limpia: sin el nombre del caballo vendido ni la barra del
// total. Enter en un monto muestra la barra con la suma, también la de los montos vacíos.
TEST_F(VentanaVenta, TrasLaVentaNoQuedaNiElCaballoNiElTotal)
{
    QTemporaryDir dir;
    AjustesImpresora().DestinoImpresion = dir.filePath(QStringLiteral("boletos.txt"));
    AjustesImpresora().ImprimirBoletos = 1;
    const auto limpia = [&](const char* cuando) {
        EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_caballo")->text(), QString()) << cuando;
        EXPECT_TRUE(ControlPorNombre<QLabel>(v(), "Label_Monto")->isHidden()) << cuando << ": " << ControlPorNombre<QLabel>(v(), "Label_Monto")->text().toStdString();
        EXPECT_TRUE(ControlPorNombre<QLabel>(v(), "Label_Retirado")->isHidden()) << cuando;
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(campo(i).text().isEmpty()) << cuando << " " << i;
    };
    // Una jugada tecleada como la teclea el taquillero, hasta el botón Procesar.
    const auto teclearJugada = [&] {
        ClicEnVentana(campo(1));
        TeclearEnVentana(v(), QStringLiteral("7"));
        PulsarEnVentana(v(), Qt::Key_Return);
        TeclearEnVentana(v(), QStringLiteral("10"));
        PulsarEnVentana(v(), Qt::Key_Return);
        PulsarEnVentana(v(), Qt::Key_Return);
        PulsarEnVentana(v(), Qt::Key_Return);
        ASSERT_EQ(ControlPorNombre<QLabel>(v(), "Label_caballo")->text(), QStringLiteral("CABALLO 7"));
        ASSERT_EQ(ControlPorNombre<QLabel>(v(), "Label_Monto")->text(), QStringLiteral("$10.00"));
        ASSERT_FALSE(ControlPorNombre<QLabel>(v(), "Label_Monto")->isHidden());
        ASSERT_EQ(foco(), ControlPorNombre<QPushButton>(v(), "Boton_procesar"));
    };
    elegirGulfstream();
    QApplication::processEvents();

    teclearJugada();
    PulsarEnVentana(v(), Qt::Key_Return);  // vende
    ASSERT_EQ(boletos(), 1);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    limpia("tras la venta con Enter");
    EXPECT_EQ(campo(0).text(), QStringLiteral("2")) << "la carrera se queda";

    // Enter en cada monto vacío muestra la barra con su suma, "$0.00"; el caballo sigue vacío.
    for (int i = 2; i <= 4; ++i) {
        ClicEnVentana(campo(i));
        PulsarEnVentana(v(), Qt::Key_Return);
        EXPECT_FALSE(ControlPorNombre<QLabel>(v(), "Label_Monto")->isHidden()) << i;
        EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_Monto")->text(), QStringLiteral("$0.00")) << i;
        EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_caballo")->text(), QString()) << i;
    }

    teclearJugada();
    ClicEnVentana(*ControlPorNombre<QPushButton>(v(), "Boton_procesar"));  // vende con el ratón
    ASSERT_EQ(boletos(), 2);
    limpia("tras la venta con el ratón");

    // Un monto tecleado sí tiene su total.
    ClicEnVentana(campo(3));
    TeclearEnVentana(v(), QStringLiteral("3"));
    PulsarEnVentana(v(), Qt::Key_Return);
    EXPECT_FALSE(ControlPorNombre<QLabel>(v(), "Label_Monto")->isHidden());
    EXPECT_EQ(ControlPorNombre<QLabel>(v(), "Label_Monto")->text(), QStringLiteral("$3.00"));
}

// "Limpiar" y "NUEVA JUGADA" vacían los cinco campos y nada más: el nombre del caballo, la
// barra del total, "RETIRADO", el campo activo y el botón de procesar quedan como estaban.
TEST_F(VentanaVenta, LimpiarYNuevaJugadaSoloVacianLosCampos)
{
    QLabel* caballo = ControlPorNombre<QLabel>(v(), "Label_caballo");
    QLabel* total = ControlPorNombre<QLabel>(v(), "Label_Monto");
    QLabel* retirado = ControlPorNombre<QLabel>(v(), "Label_Retirado");
    QPushButton* procesar = ControlPorNombre<QPushButton>(v(), "Boton_procesar");
    for (const char* nombre : {"Command1", "Command4"}) {
        SCOPED_TRACE(nombre);
        QPushButton* boton = ControlPorNombre<QPushButton>(v(), nombre);
        const struct {
            const char* caballo;
            bool retirado;
        } casos[] = {{"7", false}, {"3", true}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caballo);
            elegirGulfstream();
            QApplication::processEvents();
            ClicEnVentana(campo(1));
            TeclearEnVentana(v(), QString::fromLatin1(c.caballo));
            PulsarEnVentana(v(), Qt::Key_Return);
            if (!c.retirado) {
                TeclearEnVentana(v(), QStringLiteral("10"));
                PulsarEnVentana(v(), Qt::Key_Return);
            }
            const QString nombreCaballo = QStringLiteral("CABALLO ") + QString::fromLatin1(c.caballo);
            ASSERT_EQ(caballo->text(), nombreCaballo);
            ASSERT_EQ(retirado->isHidden(), !c.retirado);
            ASSERT_EQ(procesar->isEnabled(), !c.retirado);
            if (!c.retirado) {
                ASSERT_EQ(total->text(), QStringLiteral("$10.00"));
            }
            const bool conTotal = !total->isHidden();
            const QString textoTotal = total->text();
            const int activo = v().jugada().campoActivo;

            ClicEnVentana(*boton);
            for (int i = 0; i <= 4; ++i)
                EXPECT_TRUE(campo(i).text().isEmpty()) << i;
            EXPECT_EQ(caballo->text(), nombreCaballo);
            EXPECT_EQ(total->isHidden(), !conTotal);
            EXPECT_EQ(total->text(), textoTotal);
            EXPECT_EQ(retirado->isHidden(), !c.retirado);
            EXPECT_EQ(procesar->isEnabled(), !c.retirado);
            EXPECT_EQ(v().jugada().campoActivo, activo);
        }
    }
    EXPECT_EQ(boletos(), 0);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
}

// El menú "Nueva Jugada" (F2) pone la carrera del día y vacía caballo y montos; tampoco toca
// el nombre del caballo, la barra del total ni "RETIRADO".
TEST_F(VentanaVenta, NuevaJugadaDelMenuSoloEscribeLosCampos)
{
    QLabel* caballo = ControlPorNombre<QLabel>(v(), "Label_caballo");
    QLabel* total = ControlPorNombre<QLabel>(v(), "Label_Monto");
    elegirGulfstream();
    QApplication::processEvents();
    ClicEnVentana(campo(1));
    TeclearEnVentana(v(), QStringLiteral("7"));
    PulsarEnVentana(v(), Qt::Key_Return);
    TeclearEnVentana(v(), QStringLiteral("10"));
    PulsarEnVentana(v(), Qt::Key_Return);
    ASSERT_EQ(caballo->text(), QStringLiteral("CABALLO 7"));
    ASSERT_EQ(total->text(), QStringLiteral("$10.00"));

    PulsarEnVentana(v(), Qt::Key_F2);
    EXPECT_FALSE(campo(0).text().isEmpty());
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(campo(i).text().isEmpty()) << i;
    EXPECT_EQ(caballo->text(), QStringLiteral("CABALLO 7"));
    EXPECT_FALSE(total->isHidden());
    EXPECT_EQ(total->text(), QStringLiteral("$10.00"));
    EXPECT_EQ(boletos(), 0);
}

TEST_F(VentanaVenta, UnaFallaDeImpresionAvisaQueElBoletoQuedoGuardado)
{
    QTemporaryDir dir;
    AjustesImpresora().DestinoImpresion = dir.filePath(QStringLiteral("no/hay/puerto"));
    AjustesImpresora().ImprimirBoletos = 1;
    elegirGulfstream();
    campo(1).setText(QStringLiteral("1"));
    campo(2).setText(QStringLiteral("5"));
    v().Boton_procesar_Click();  // la pregunta de reintentar responde No
    EXPECT_EQ(boletos(), 1);
    ASSERT_FALSE(guion->mostrados.isEmpty());
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("El boleto 112201 quedó guardado")));
}

TEST_F(VentanaVenta, SinImprimirBoletosSeGuardaYNoSeImprime)
{
    QTemporaryDir dir;
    const QString lpt = dir.filePath(QStringLiteral("lpt1"));
    AjustesImpresora().DestinoImpresion = lpt;
    AjustesImpresora().ImprimirBoletos = 0;
    elegirGulfstream();
    campo(1).setText(QStringLiteral("2"));
    campo(4).setText(QStringLiteral("3"));
    v().Boton_procesar_Click();
    EXPECT_EQ(boletos(), 1);
    EXPECT_FALSE(QFile::exists(lpt));
    EXPECT_FALSE(ControlPorNombre<QPushButton>(v(), "Boton_procesar")->isEnabled());
}

// Una venta que queda en duda (el insert se aplicó, la respuesta no llegó y tampoco se pudo
// buscar el boleto): la ventana da su número. En cuanto la conexión responde, con la venta
// siguiente o con el tic del reloj de la ventana aunque no se venda otra, la taquilla averigua
// aquélla y dice por su número que sí quedó guardada, una sola vez.
TEST_F(VentanaVenta, LaVentaEnDudaSeAveriguaAlVolverLaConexion)
{
    const auto vender = [&] {
        elegirGulfstream();
        campo(1).setText(QStringLiteral("1"));
        campo(2).setText(QStringLiteral("5"));
        guion->limpiar();
        v().Boton_procesar_Click();
    };
    const auto tic = [&] {
        guion->limpiar();
        v().Timer2_Timer();
    };
    const struct {
        const char* caso;
        std::function<void()> averiguar;
        int vendidos;  // boletos que la forma de averiguar agrega
    } casos[] = {{"con la venta siguiente", vender, 1}, {"con el tic del reloj", tic, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const qint64 antes = boletos();
        kt::central().ponerPuntoDeFalla([](const QString& sql, PasoSentencia paso) {
            return paso == PasoSentencia::TrasAplicar ? sql.startsWith(QLatin1String("INSERT INTO ma_principal"))
                                                      : sql.startsWith(QLatin1String("SELECT COUNT(*) FROM ma_principal"));
        });
        vender();
        kt::central().ponerPuntoDeFalla({});
        ASSERT_EQ(guion->mostrados.size(), 1);
        const QString duda = guion->ultimo();
        EXPECT_TRUE(duda.startsWith(QStringLiteral("Se perdió la conexión con el servidor central. No se pudo saber si "
                                                   "el boleto ")))
            << duda.toStdString();
        EXPECT_TRUE(duda.endsWith(QStringLiteral("quedó guardado: al volver la conexión la taquilla lo averigua y se lo "
                                                 "dice; también puede buscarlo en COBRAR.")))
            << duda.toStdString();
        const QString numero = duda.section(u' ', 15, 15);
        EXPECT_EQ(boletos(), antes + 1);

        c.averiguar();
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_EQ(guion->ultimo(),
                  QStringLiteral("Volvió la conexión: el boleto %1, que quedó en duda, sí quedó guardado.").arg(numero));
        c.averiguar();
        EXPECT_TRUE(guion->mostrados.isEmpty());  // ya se dijo
        EXPECT_EQ(boletos(), antes + 1 + 2 * c.vendidos);
    }
}

// Con la ventana abierta, el servidor termina la conexión de la taquilla veinte veces
// seguidas, cada vez en otro momento de la venta: con la conexión quieta, al salir la
// lectura, al salir el insert, y después de que el insert quedó aplicado sin que llegara la
// respuesta. Cada vez el taquillero recibe la venta (guardada e impresa) o el aviso de la
// conexión perdida (y nada guardado), y la ventana sigue vendiendo.
TEST_F(VentanaVenta, VeintePerdidasDeLaConexionMientrasSeVende)
{
    enum class Momento { Quieta, AlLeer, AlInsertar, TrasInsertar };
    QTemporaryDir dir;
    const QString lpt = dir.filePath(QStringLiteral("lpt1"));
    AjustesImpresora().DestinoImpresion = lpt;
    AjustesImpresora().ImprimirBoletos = 1;
    Conexion verdugo = kt::nuevaConexion();
    const auto matar = [&](qint64 sesion) { verdugo.ejecutar(QStringLiteral("KILL CONNECTION ?"), {sesion}); };
    // En el momento dado de la venta siguiente, una vez.
    const auto matarEn = [&](Momento m) {
        const qint64 sesion = kt::central().idSesion();
        if (m == Momento::Quieta) {
            matar(sesion);
            return;
        }
        auto pendiente = std::make_shared<bool>(true);
        kt::central().ponerPuntoDeFalla([=](const QString& sql, PasoSentencia paso) {
            const bool insert = sql.startsWith(QLatin1String("INSERT INTO ma_principal"));
            const bool toca = m == Momento::AlLeer       ? paso == PasoSentencia::AntesDeEnviar && sql.startsWith(u"SELECT")
                              : m == Momento::AlInsertar ? paso == PasoSentencia::AntesDeEnviar && insert
                                                         : paso == PasoSentencia::TrasAplicar && insert;
            if (!*pendiente || !toca)
                return false;
            *pendiente = false;
            matar(sesion);
            return m == Momento::TrasInsertar;  // aplicado el insert, la respuesta no llega
        });
    };
    const Momento momentos[] = {Momento::Quieta, Momento::AlLeer, Momento::AlInsertar, Momento::TrasInsertar};
    int vendidas = 0;
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        const Momento m = momentos[vuelta % 4];
        elegirGulfstream();
        campo(1).setText(QStringLiteral("1"));
        campo(2).setText(QStringLiteral("5"));
        guion->limpiar();
        const qint64 antes = boletos();
        matarEn(m);
        v().Boton_procesar_Click();
        kt::central().ponerPuntoDeFalla({});

        const bool guardado = boletos() == antes + 1;
        if (guion->mostrados.isEmpty()) {
            ++vendidas;
            EXPECT_TRUE(guardado) << "vuelta " << vuelta << ": vendido sin boleto";
            QFile impreso(lpt);
            EXPECT_TRUE(impreso.open(QIODevice::ReadOnly) &&
                        impreso.readAll().contains(QByteArray("Boleto: ") + v().boleto().nuBoleto.toLatin1()))
                << "vuelta " << vuelta << ": vendido sin imprimir";
        } else {
            EXPECT_EQ(guion->ultimo(), QStringLiteral("Se perdió la conexión con el servidor central. El boleto no se "
                                                      "guardó; intente de nuevo."))
                << "vuelta " << vuelta;
            EXPECT_EQ(boletos(), antes) << "vuelta " << vuelta << ": el aviso dice que no se guardó";
        }
        // Quieta o al leer, la venta sigue en la conexión nueva; al insertar no se vendió;
        // tras insertar, se vendió.
        EXPECT_EQ(guardado, m != Momento::AlInsertar) << "vuelta " << vuelta;
    }
    EXPECT_EQ(vendidas, 15);
}

}  // namespace
