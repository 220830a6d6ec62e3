// Los resultados de una carrera grande desde el panel: la ventana sigue viva mientras la
// carrera se procesa, su diálogo nombra la operación, un segundo clic no empieza nada, y lo
// guardado es lo que deja el proceso de siempre. Una conexión perdida a mitad no deja nada.

#include "core/Conexiones.h"
#include "core/Instalacion.h"
#include "core/OperacionLarga.h"
#include "core/PanelesAdmin.h"
#include "results/Frame_Procesar.h"
#include "results/ResultadosGanadorPlaceShow.h"
#include "results/resultados_datos.h"
#include "support/DialogosGuion.h"
#include "support/OperacionesLargas.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace res;

namespace {

constexpr int kBoletos = 60000;

class ContextoPrueba : public ContextoAdmin {
public:
    qint64 IdHipodromo() const override { return kHipodromo; }
    int Carrera() const override { return kCarrera; }
    QDate Fecha() const override { return kHoy; }
    void RecargarCarrera() override {}
    void ElegirBoleto(const BoletoElegido&) override {}
};

// Lo que la carrera guarda de sus boletos y de su resultado: una suma de cada fila.
QString huellaCarrera()
{
    const Resultado boletos = kt::central().consultar(
        QStringLiteral("SELECT COUNT(*), SUM(estatus), SUM(ROUND(cobrado * 100)), SUM(CRC32(CONCAT_WS('|', numero, "
                       "estatus, cobrado, llave3, llave6))) FROM ma_principal WHERE fecha = ? AND id_hipodromo = ? AND "
                       "carrera = ?"),
        {kHoy, kHipodromo, kCarrera});
    const Resultado carrera = kt::central().consultar(
        QStringLiteral("SELECT SUM(CRC32(CONCAT_WS('|', nu_caballo, win, div_win1a, div_place1a, div_show1a))) FROM "
                       "carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?"),
        {kHoy, kHipodromo, kCarrera});
    QStringList h;
    for (int c = 0; c < boletos.columnas(); ++c)
        h.append(boletos.valor(0, c).toString());
    h.append(carrera.valor(0, 0).toString());
    return h.join(QLatin1Char('/'));
}

class ResultadosProgreso : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepararBase();
        AbrirCentrosHipicos();
        // Una carrera grande de los dos centros (el segundo devuelve a los perdedores).
        kt::central().ejecutar(
            QStringLiteral("INSERT INTO ma_principal (numero, carrera, caballo, win, place, showj, id_usuario, id_ch, hora, "
                           "fecha, estatus, nu_boleto, cobrado, llave, llave2, id_hipodromo) SELECT NEXT VALUE FOR seq_ma_principal, ?, 1 + seq % 8, 2, "
                           "seq % 3, seq % 2, ?, 1 + seq % 2, '10:15:00', ?, 0, CONCAT('1', seq), 0, 'sello', 'monto', "
                           "? FROM seq_1_to_%1")
                .arg(kBoletos),
            {kCarrera, cobro::kUsuario, kHoy, kHipodromo});
        ventana_ = std::make_unique<QWidget>();
        panel_ = qobject_cast<Frame_Procesar*>(
            CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::Resultados), contexto_, ventana_.get()));
        ASSERT_NE(panel_, nullptr);
        ventana_->show();
        panel_->Bton_Procesar_Click();
        const std::pair<int, const char*> llegada[] = {{0, "3"}, {1, "5"}, {2, "5.60"}, {3, "3.20"}, {4, "2.40"},
                                                       {5, "2"}, {6, "4"},  {7, "3"},    {8, "3"}};
        for (const auto& [i, t] : llegada)
            panel_->findChild<QLineEdit*>(QStringLiteral("Text_Datos(%1)").arg(i))->setText(QString::fromUtf8(t));
    }

    QPushButton* boton(const char* nombre) { return panel_->findChild<QPushButton*>(QLatin1String(nombre)); }

    ContextoPrueba contexto_;
    GuionDeDialogos guion_;
    std::unique_ptr<QWidget> ventana_;
    Frame_Procesar* panel_ = nullptr;
};

TEST_F(ResultadosProgreso, LaVentanaSigueVivaYUnSegundoClicNoEmpiezaNada)
{
    // Otra estación tiene tomado un boleto de la carrera (lo está pagando): el proceso espera
    // por él hasta que la prueba, ya con el diálogo a la vista, lo suelta.
    Conexion otra = kt::nuevaConexion();
    otra.iniciarTransaccion();
    otra.consultar(QStringLiteral("SELECT numero FROM ma_principal WHERE fecha = ? AND id_hipodromo = ? AND carrera = ? "
                                  "ORDER BY numero LIMIT 1 FOR UPDATE"),
                   {kHoy, kHipodromo, kCarrera});
    QString texto;
    qsizetype mostradosAntes = -1;
    bool cerro = true;
    kt::Vigia vigia([&] {
        QProgressDialog* d = kt::dialogoDeProgreso();
        if (!texto.isEmpty() || !d)
            return;
        texto = d->labelText();
        mostradosAntes = guion_->mostrados.size();
        QTest::mouseClick(boton("Boton_procesar"), Qt::LeftButton);
        boton("Boton_procesar")->click();
        boton("Btn_Exacta")->click();
        boton("BtnLimpiar")->click();
        cerro = ventana_->close();
        EXPECT_EQ(guion_->mostrados.size(), mostradosAntes);
        otra.deshacer();
    });
    boton("Boton_procesar")->click();

    EXPECT_GT(vigia.vueltas(), 0);
    EXPECT_EQ(texto, QStringLiteral("Procesar la carrera 3: ganador, place y show\nEspere, por favor."));
    EXPECT_FALSE(cerro);
    EXPECT_EQ(mostradosAntes, 0);
    EXPECT_EQ(guion_->textos(), (QStringList{QStringLiteral("CARRERA PROCESADA CON EXITO"),
                                             QStringLiteral("Se hicieron devoluciones con exito")}));
    EXPECT_FALSE(OperacionLargaEnCurso());
    EXPECT_EQ(kt::dialogoDeProgreso(), nullptr);

    // Los ganadores quedaron marcados, y hecho otra vez el proceso de siempre sobre la misma
    // llegada, lo guardado no cambia en nada.
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE caballo = 5 AND win > 0 AND "
                                           "estatus = 1")),
              kBoletos / 8);
    const QString antes = huellaCarrera();
    const EstadoCarrera estado = estadoCarrera();
    ASSERT_FALSE(estado.rechazada()) << estado.rechazo.toStdString();
    const ResultadoProcesoWps otraVez =
        ProcesarGanadorPlaceShow(kt::central(), estado, llegadaCarrera("5", "2"), InstalacionActual().ClaveCifrado);
    EXPECT_GT(otraVez.marcados, 0);
    EXPECT_EQ(huellaCarrera(), antes);
    EXPECT_TRUE(ventana_->close());
}

TEST_F(ResultadosProgreso, UnaConexionPerdidaAMitadNoDejaNadaEscrito)
{
    const QString antes = huellaCarrera();
    // La conexión del proceso se pierde cuando el servidor ya marcó los primeros ganadores y
    // su respuesta no llega.
    std::atomic<bool> cortada = false;
    PonerPuntoDeFallaOperaciones([&cortada](const QString& sql, PasoSentencia paso) {
        return paso == PasoSentencia::TrasAplicar && sql.contains(QLatin1String("m.estatus = 1")) &&
               !cortada.exchange(true);
    });
    boton("Boton_procesar")->click();
    PonerPuntoDeFallaOperaciones({});
    EXPECT_TRUE(cortada.load());
    EXPECT_EQ(guion_->textos(), QStringList{QStringLiteral(
                                    "SE PERDIO LA CONEXION CON EL SERVIDOR CENTRAL, NO SE GUARDO NADA. INTENTE NUEVAMENTE")});
    EXPECT_EQ(huellaCarrera(), antes);
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE estatus <> 0 OR cobrado <> 0")), 0);

    // La siguiente vez se procesa, en una conexión nueva.
    guion_->limpiar();
    boton("Boton_procesar")->click();
    EXPECT_EQ(guion_->textos().value(0), QStringLiteral("CARRERA PROCESADA CON EXITO"));
    EXPECT_EQ(cobro::contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal WHERE caballo = 5 AND win > 0 AND "
                                           "estatus = 1")),
              kBoletos / 8);
}

}  // namespace
