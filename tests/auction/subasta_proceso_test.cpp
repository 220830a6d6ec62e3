// "Procesar Remate": ganador y segundo lugar, liquidación de cada centro con la liquidación
// compartida, en una transacción, y el botón en el panel de resultados.
#include "auction/worksheet/Frame_ProcesarRemate.h"
#include "auction/worksheet/ProcesoRemate.h"
#include "core/PanelesAdmin.h"
#include "subasta_datos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using namespace subasta;

namespace {

struct Jugada {
    int nu;
    double t1;
    QString m1;
    double t2 = 0;
    QString m2 = {};
    int invalidado = 0;
};

const QString casa = QStringLiteral("casa");
const QString pedro = QStringLiteral("pedro");

// Filas de remate de la carrera en un centro, con su pote y porcentaje.
void remate(int carrera, qint64 centro, const QList<Jugada>& jugadas, double pote, double porcentaje = 10)
{
    for (const Jugada& j : jugadas) {
        kt::central().ejecutar(
            QStringLiteral("INSERT INTO carreras_remate (fecha, carrera, nu_caballo, caballo, tabla1, mesa1, tabla2,"
                           " mesa2, pote, porcentaje, invalidado, id_ch, id_hipodromo, monto_casa2)"
                           " VALUES (?, ?, ?, 'X', ?, ?, ?, ?, ?, ?, ?, ?, 1, 9)"),
            {kFecha, carrera, j.nu, j.t1, j.m1, j.t2, j.m2, pote, porcentaje, j.invalidado, centro});
    }
}

PedidoProcesoRemate pedido(int carrera, int ganador, int segundo = 0, std::optional<qint64> centro = std::nullopt)
{
    return {kFecha, carrera, 1, ganador, segundo, centro};
}

class SubastaProceso : public BaseSubasta {};

TEST_F(SubastaProceso, CasosDeLaCasaConHuecosEnLosNumeros)
{
    // Caballos 1, 2 y 4 (el 3 no corre): los ganadores se buscan por número.
    const QList<int> numeros{1, 2, 4};
    crearCarrera(50, numeros);
    fijarVentaRemate(50, 0);
    // Centro 1: la casa tiene el 4 en la tanda 1. Neto T1 = 540, T2 = 180, pote 100.
    remate(50, 1, {{1, 200, pedro, 100, pedro}, {2, 300, pedro, 50, pedro}, {4, 100, casa, 50, pedro}}, 100);
    // Centro 2: la casa tiene el 4 en las dos tandas: todo el premio, 540 + 180 + 100.
    remate(50, 2, {{1, 200, pedro, 100, pedro}, {2, 300, pedro, 50, pedro}, {4, 100, casa, 50, casa}}, 100);
    const ResultadoProcesoRemate r = ProcesarRemate(kt::central(), pedido(50, 4, 2));
    ASSERT_TRUE(r.procesado()) << r.mensaje.toStdString();
    EXPECT_EQ(r.centros, 2);
    EXPECT_EQ(r.filasEscritas, 6);
    EXPECT_DOUBLE_EQ(r.porcentaje, 10);
    EXPECT_EQ(columna(QStringLiteral("monto_casa"), 50, 1), (QVariantList{590.0, 590.0, 590.0}));  // 540 + 100/2
    EXPECT_EQ(columna(QStringLiteral("monto_casa"), 50, 2), (QVariantList{820.0, 820.0, 820.0}));
    EXPECT_EQ(columna(QStringLiteral("win"), 50, 2), (QVariantList{4LL, 4LL, 4LL}));
    EXPECT_EQ(columna(QStringLiteral("segundolugar"), 50, 1), (QVariantList{2LL, 2LL, 2LL}));
    EXPECT_EQ(columna(QStringLiteral("monto_casa2"), 50, 1), (QVariantList{0.0, 0.0, 0.0}));
    EXPECT_EQ(columna(QStringLiteral("pote"), 50, 1), (QVariantList{100.0, 100.0, 100.0}));

    // Ganador 3: ningún caballo lleva ese número; la casa no gana nada.
    ASSERT_TRUE(ProcesarRemate(kt::central(), pedido(50, 3)).procesado());
    EXPECT_EQ(columna(QStringLiteral("monto_casa"), 50, 2), (QVariantList{0.0, 0.0, 0.0}));
}

TEST_F(SubastaProceso, GanadorInvalidadoEmpateYGanadorCero)
{
    crearCarrera(50, {1, 2, 3});
    fijarVentaRemate(50, 0);
    // Centro 1: el 1 está invalidado; gana el segundo (2), que la casa tiene en la tanda 2.
    remate(50, 1, {{1, 0, QStringLiteral("INV"), 0, QStringLiteral("INV"), 1}, {2, 300, pedro, 100, casa},
                   {3, 100, pedro, 100, pedro}}, 60);
    // Centro 2: el 1 corre y es de un comprador.
    remate(50, 2, {{1, 200, pedro, 100, pedro}, {2, 300, casa, 50, pedro}, {3, 100, pedro}}, 0);
    ASSERT_TRUE(ProcesarRemate(kt::central(), pedido(50, 1, 2)).procesado());
    // Centro 1: neto T1 = 360, T2 = 180; la casa ganó la tanda 2: 180 + 60 / 2.
    EXPECT_EQ(columna(QStringLiteral("win"), 50, 1), (QVariantList{2LL, 2LL, 2LL}));
    EXPECT_EQ(columna(QStringLiteral("monto_casa"), 50, 1)[0], QVariant(210.0));
    EXPECT_EQ(columna(QStringLiteral("win"), 50, 2), (QVariantList{1LL, 1LL, 1LL}));
    EXPECT_EQ(columna(QStringLiteral("monto_casa"), 50, 2)[0], QVariant(0.0));

    // Empate entre el 1 y el 2 en el centro 2: la casa tiene una de las tres jugadas ganadoras.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET win2 = 2 WHERE id_ch = 2"));
    ASSERT_TRUE(ProcesarRemate(kt::central(), pedido(50, 1, 2, 2)).procesado());
    // Premio = 540 + 135 = 675; jugadas ganadoras: 1 T1, 1 T2, 2 T1 (casa), 2 T2 -> 4.
    EXPECT_DOUBLE_EQ(columna(QStringLiteral("monto_casa"), 50, 2)[0].toDouble(), 675.0 / 4);
    // El centro 1 no se eligió: conserva su ganador y se liquida igual.
    EXPECT_EQ(columna(QStringLiteral("win"), 50, 1), (QVariantList{2LL, 2LL, 2LL}));

    // Ganador 0: win = 0 y la casa en 0; nada se liquida.
    ASSERT_TRUE(ProcesarRemate(kt::central(), pedido(50, 0, 0, 1)).procesado());
    EXPECT_EQ(columna(QStringLiteral("win"), 50, 1), (QVariantList{0LL, 0LL, 0LL}));
    EXPECT_EQ(columna(QStringLiteral("monto_casa"), 50, 1)[0], QVariant(0.0));
}

TEST_F(SubastaProceso, RechazosNoEscribenNada)
{
    crearCarrera(50, {1, 2});
    remate(50, 1, {{1, 200, casa}, {2, 100, pedro}}, 0);
    // Un caballo que corre sin monto en el centro 2: se rechaza toda la carrera.
    remate(50, 2, {{1, 200, casa}, {2, 0, pedro}}, 0);
    ResultadoProcesoRemate r = ProcesarRemate(kt::central(), pedido(50, 1));
    EXPECT_EQ(r.estado, EstadoProcesoRemate::RemateAbierto);
    fijarVentaRemate(50, 0);
    r = ProcesarRemate(kt::central(), pedido(50, 1));
    EXPECT_EQ(r.estado, EstadoProcesoRemate::Rechazado);
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("BOLIVAR"))) << r.mensaje.toStdString();
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("CABALLO 2"))) << r.mensaje.toStdString();
    EXPECT_EQ(columna(QStringLiteral("win"), 50, 1), (QVariantList{0LL, 0LL}));
    EXPECT_EQ(columna(QStringLiteral("monto_casa2"), 50, 1), (QVariantList{9.0, 9.0}));
    // Una carrera sin filas de remate.
    crearCarrera(51, {1});
    fijarVentaRemate(51, 0);
    EXPECT_EQ(ProcesarRemate(kt::central(), pedido(51, 1)).estado, EstadoProcesoRemate::SinFilas);
}

// La ventana de administración de la prueba: hipódromo elegido y nada más.
// La administración de la prueba con su panel de resultados: las cajas Text_Datos(0) a (21)
// y Combo_Hipicos, como las tiene el panel.
class AdminDePrueba : public ContextoAdmin, public OperacionesResultados {
public:
    qint64 IdHipodromo() const override { return hipodromo; }
    int Carrera() const override { return 0; }
    QDate Fecha() const override { return kFecha; }
    void RecargarCarrera() override {}
    void ElegirBoleto(const BoletoElegido&) override {}
    OperacionesResultados* PanelResultados() override { return this; }
    void Abrir() override {}
    void PonerCarrera(qint64 carrera) override { datos[0]->setText(QString::number(carrera)); }
    LlegadaResultados Llegada() const override
    {
        return {datos[0]->text(), datos[1]->text(), datos[5]->text(), centros->currentText()};
    }
    void AnotarGanadorRemate(qint64 ganador) override { datos[21]->setText(QString::number(ganador)); }
    qint64 hipodromo = 1;
    QList<QLineEdit*> datos;
    QComboBox* centros = nullptr;
};

TEST_F(SubastaProceso, ElBotonDelPanelDeResultados)
{
    crearCarrera(50, {1, 2});
    fijarVentaRemate(50, 0);
    remate(50, 1, {{1, 200, casa}, {2, 100, pedro}}, 0);
    remate(50, 2, {{1, 200, pedro}, {2, 100, pedro}}, 0);

    AdminDePrueba admin;
    QWidget ventana;
    QList<QLineEdit*>& datos = admin.datos;
    for (int i = 0; i <= 21; ++i) {
        datos.append(new QLineEdit(&ventana));
        datos.back()->setObjectName(QStringLiteral("Text_Datos(%1)").arg(i));
    }
    auto* centros = admin.centros = new QComboBox(&ventana);
    centros->setObjectName(QStringLiteral("Combo_Hipicos"));
    centros->setEditable(true);
    QWidget* panel = CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::ProcesarRemate), admin, &ventana);
    auto* boton = panel->findChild<QPushButton*>(QStringLiteral("Btn_ProcesarRemate"));
    ASSERT_NE(boton, nullptr);

    boton->click();
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("DEBE COLOCAR UN NUMERO DE CARRERA"));
    datos[0]->setText(QStringLiteral("50"));
    centros->setEditText(QStringLiteral("todos"));
    boton->click();
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("DEBE SELECCIONAR UN HIPICO O COLOCAR LA PALABRA TODOS"));
    EXPECT_EQ(columna(QStringLiteral("win"), 50, 1), (QVariantList{0LL, 0LL}));

    centros->setEditText(QStringLiteral("LAS MERCEDES"));
    datos[1]->setText(QStringLiteral("1"));
    datos[5]->setText(QStringLiteral("2"));
    boton->click();
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("Los Cambios fueron hechos Exitosamente "));
    EXPECT_EQ(datos[21]->text(), QStringLiteral("1"));
    EXPECT_EQ(columna(QStringLiteral("win"), 50, 1), (QVariantList{1LL, 1LL}));
    EXPECT_EQ(columna(QStringLiteral("monto_casa"), 50, 1)[0], QVariant(270.0));  // 180 + 90
    EXPECT_EQ(columna(QStringLiteral("win"), 50, 2), (QVariantList{0LL, 0LL}));   // sólo se eligió el centro 1
    EXPECT_DOUBLE_EQ(PorcentajeCasa(), 10);

    // El remate abierto no se procesa.
    fijarVentaRemate(50, 1);
    boton->click();
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("LA CARRERA SIGUE ABIERTA PARA EL REMATE: CIERRELA ANTES DE PROCESARLA"));
}

}  // namespace
