// "Guardar Venta" sobre un día grande: la ventana sigue viva mientras el archivo trabaja, su
// diálogo cuenta el par que guarda, un segundo clic no empieza nada, y lo guardado es lo que
// deja el archivo de siempre. Una conexión perdida a mitad no deja nada escrito.

#include "dia_datos.h"
#include "support/DialogosGuion.h"
#include "support/OperacionesLargas.h"

#include "core/OperacionLarga.h"
#include "core/Sesion.h"
#include "dayops/ArchivoDia.h"
#include "dayops/Form_ConfiguracionGeneral.h"
#include "dayops/TablasDia.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

constexpr int kBoletos = 60000;      // ganador/place/show
constexpr int kExoticos = 20000;     // exóticos y picks
constexpr int kCombinaciones = 15000;  // filas de cada tabla de combinaciones

// Un día grande de dos centros, con ganadores por pagar y pagados, hecho en el servidor.
void diaGrande()
{
    dia::prepararDia();
    SesionActual().NivelActual = QStringLiteral("Administrador");
    dia::crearCarrera(1, 1, QTime(12, 0));
    dia::cerrarTodo();
    kt::central().ejecutar(
        QStringLiteral("INSERT INTO ma_principal (numero, carrera, caballo, win, place, showj, id_usuario, id_ch, hora, fecha, "
                       "estatus, nu_boleto, cobrado, llave, llave2, id_hipodromo) SELECT NEXT VALUE FOR seq_ma_principal, 1, 1 + seq % 4, 2, seq % 3, 0, "
                       "5, 1 + seq % 2, '10:00:00', ?, CASE seq % 10 WHEN 0 THEN 1 WHEN 1 THEN 2 ELSE 0 END, "
                       "CONCAT('1', seq), IF(seq % 10 < 2, 4.2, 0), CONCAT('sello ', seq), 'monto', 1 FROM seq_1_to_%1")
            .arg(kBoletos),
        {dia::kHoy});
    kt::central().ejecutar(
        QStringLiteral("INSERT INTO ma_exoticas (id_exotica, id_ch, fecha, jugada, monto, estatus, cobrado, id_hipodromo, carrera, "
                       "llave1, llave2, llave3, llave4, llave5, llave6, nu_boleto, hora, cantidad, id_usuario, factor, "
                       "id_juego) SELECT NEXT VALUE FOR seq_ma_exoticas, 1 + seq % 2, ?, '1-2', 4, IF(seq % 7 = 0, 1, 0), IF(seq % 7 = 0, 30, 0), 1, 1, "
                       "'L1', 'L2', 'L3', 'L4', 'L5', 'L6', CONCAT('2', seq), '10:00:00', 1, 5, 1, 2 + seq % 8 "
                       "FROM seq_1_to_%1")
            .arg(kExoticos),
        {dia::kHoy});
    const struct {
        const char* tabla;
        const char* columnas;
        const char* valores;
    } combinaciones[] = {
        {"ma_exactas_det", "carrera, c1, c2", "1, 1, 2"},
        {"ma_trifecta_det", "carrera, c1, c2, c3", "1, 1, 2, 3"},
        {"ma_sf_det", "carrera, c1, c2, c3, c4", "1, 1, 2, 3, 4"},
        {"ma_pks2", "carrera_inicio, carrera_final, c1, c2", "1, 2, 1, 2"},
        {"ma_pks3", "carrera_inicio, carrera_final, c1, c2, c3", "1, 3, 1, 2, 3"},
        {"ma_pks4", "carrera_inicio, carrera_final, c1, c2, c3, c4", "1, 4, 1, 2, 3, 4"},
        {"ma_pks5", "carrera_inicio, carrera_final, c1, c2, c3, c4, c5", "1, 5, 1, 2, 3, 4, 1"},
        {"ma_pks6", "carrera_inicio, carrera_final, c1, c2, c3, c4, c5, c6", "1, 6, 1, 2, 3, 4, 1, 2"},
    };
    for (const auto& c : combinaciones)
        kt::central().ejecutar(QStringLiteral("INSERT INTO %1 (id_hipodromo, monto, fecha, id_ch, nu_boleto, %2) "
                                              "SELECT 1, 1, ?, 1 + seq % 2, CONCAT('2', seq), %3 FROM seq_1_to_%4")
                                   .arg(QLatin1String(c.tabla), QLatin1String(c.columnas), QLatin1String(c.valores))
                                   .arg(kCombinaciones),
                               {dia::kHoy});
}

// Lo guardado de la fecha en una tabla de historia, sin su clave propia: cuántas filas y una
// suma de sus contenidos.
QString huellaHistoria(const ParDia& par)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CRC32(CONCAT_WS('|', %1))), 0) FROM %2 WHERE fecha = ?")
            .arg(ColumnasDe(par).join(QLatin1Char(',')), par.historia),
        {dia::kHoy});
    return r.valor(0, 0).toString() + QLatin1Char('/') + r.valor(0, 1).toString();
}

QString huellaTotales()
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', id_ch, venta, cobrado, saldo, monto_porpagar, monto_remate, "
                       "comision_casa, comision_ch) ORDER BY id_ch SEPARATOR ';') FROM ventas_general WHERE fecha = ?"),
        {dia::kHoy});
    return r.valor(0, 0).toString();
}

QStringList huellas()
{
    QStringList h;
    for (const ParDia& par : ParesDia())
        h.append(huellaHistoria(par));
    h.append(huellaTotales());
    return h;
}

qint64 guardadas()
{
    qint64 n = dia::filasDe("ventas_general");
    for (const ParDia& par : ParesDia())
        n += dia::filasDe(par.historia.data());
    return n;
}

class ArchivoProgreso : public ::testing::Test {
protected:
    void SetUp() override
    {
        diaGrande();
        ventana_ = std::make_unique<Form_ConfiguracionGeneral>();
    }

    QPushButton* boton(const char* nombre) { return ventana_->findChild<QPushButton*>(QLatin1String(nombre)); }

    void confirmar()
    {
        guion_->responder(true);
        guion_->escribir(dia::kClaveGuardar);
    }

    GuionDeDialogos guion_;
    std::unique_ptr<Form_ConfiguracionGeneral> ventana_;
};

TEST_F(ArchivoProgreso, LaVentanaSigueVivaCuentaLosParesYUnSegundoClicNoEmpiezaNada)
{
    ventana_->show();
    // La prueba detiene el archivo donde quiere tomando antes que él lo que él bloquea: la fila
    // de configuración (su primer paso) y luego las combinaciones del Pick 2 (el par 3 de 10).
    Conexion configuracion = kt::nuevaConexion();
    configuracion.iniciarTransaccion();
    configuracion.consultar(QStringLiteral("SELECT * FROM configuracion FOR UPDATE"));
    Conexion pick2 = kt::nuevaConexion();

    int etapa = 0;
    QString alEmpezar, enElTercero;
    qsizetype mostradosAntes = -1;
    std::size_t entradasAntes = 0;
    bool cerro = true;
    bool cursorDeEspera = false;
    kt::Vigia vigia([&] {
        QProgressDialog* d = kt::dialogoDeProgreso();
        if (etapa == 0 && d) {
            alEmpezar = d->labelText();
            cursorDeEspera = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            mostradosAntes = guion_->mostrados.size();
            entradasAntes = guion_->entradas.size() + guion_->respuestas.size();
            // Un segundo clic, el botón pulsado desde el código y las otras operaciones del panel:
            // nada empieza, nada se pregunta.
            confirmar();
            QTest::mouseClick(boton("Command2"), Qt::LeftButton);
            boton("Command2")->click();
            boton("Command1")->click();
            boton("Command3")->click();
            boton("Btn_Borrar(0)")->click();
            cerro = ventana_->close();
            pick2.iniciarTransaccion();
            pick2.consultar(QStringLiteral("SELECT COUNT(*) FROM ma_pks2 WHERE fecha = ? FOR UPDATE"), {dia::kHoy});
            configuracion.deshacer();
            etapa = 1;
        } else if (etapa == 1 && d && d->labelText().contains(QStringLiteral("(3 de 10)"))) {
            enElTercero = d->labelText();
            pick2.deshacer();
            etapa = 2;
        }
    });
    confirmar();
    boton("Command2")->click();

    EXPECT_EQ(etapa, 2);
    EXPECT_GT(vigia.vueltas(), 0);
    EXPECT_TRUE(cursorDeEspera);
    EXPECT_EQ(alEmpezar, QStringLiteral("Guardar Venta\nEspere, por favor."));
    EXPECT_EQ(enElTercero, QStringLiteral("Guardar Venta\nGuardando PK2 (3 de 10)"));
    EXPECT_FALSE(cerro);
    EXPECT_TRUE(ventana_->isVisible());
    // Lo que se mostró después del primer clic es sólo el aviso del archivo.
    QStringList textos;
    for (const auto& m : guion_->mostrados)
        textos << m.texto;
    ASSERT_EQ(guion_->mostrados.size(), mostradosAntes + 1) << textos.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(guion_->entradas.size() + guion_->respuestas.size(), entradasAntes + 2);
    guion_->entradas.clear();
    guion_->respuestas.clear();
    const QString aviso = guion_->ultimo();
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Las ventas han sido guardadas con exito\n\n"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("WPS: %1 copiadas, 0 ya guardadas, 0 puestas al día").arg(kBoletos)))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("PK2: %1 copiadas").arg(kCombinaciones))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("Totales por centro hípico: 2"))) << aviso.toStdString();
    EXPECT_FALSE(OperacionLargaEnCurso());
    EXPECT_EQ(kt::dialogoDeProgreso(), nullptr);

    // Lo guardado es lo que guarda el archivo de siempre: hecho otra vez directamente, no
    // encuentra nada que copiar ni que poner al día, y los totales que recalcula son los mismos.
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), kBoletos);
    EXPECT_EQ(dia::filasDe("maex_ventaspasadas"), kExoticos);
    EXPECT_EQ(dia::filasDe("ma_pks6_old"), kCombinaciones);
    const QStringList antes = huellas();
    const ResultadoArchivo otraVez = ArchivarDia(kt::central(), dia::kHoy);
    ASSERT_TRUE(otraVez.completo()) << otraVez.fallo.toStdString();
    for (const ResultadoPar& p : otraVez.pares) {
        EXPECT_EQ(p.copiadas, 0) << p.fila;
        EXPECT_EQ(p.alDia, 0) << p.fila;
    }
    EXPECT_EQ(otraVez.totales, 2);
    EXPECT_EQ(huellas(), antes);
    EXPECT_TRUE(ventana_->close());
}

TEST_F(ArchivoProgreso, UnaConexionPerdidaAMitadNoDejaNadaGuardado)
{
    // La conexión del archivo se pierde cuando el servidor ya copió el Pick 4 y su respuesta no
    // llega: la transacción entera (los tres pares anteriores incluidos) queda deshecha.
    std::atomic<bool> cortada = false;
    PonerPuntoDeFallaOperaciones([&cortada](const QString& sql, PasoSentencia paso) {
        return paso == PasoSentencia::TrasAplicar && sql.startsWith(QLatin1String("INSERT INTO ma_pks4_old")) &&
               !cortada.exchange(true);
    });
    confirmar();
    boton("Command2")->click();
    PonerPuntoDeFallaOperaciones({});
    EXPECT_TRUE(cortada.load());
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("No se pudieron guardar las ventas; no se guardó nada.\nSe perdió la "
                                               "conexión con el servidor central de datos."));
    EXPECT_EQ(guion_->mostrados.back().icono, Icono::Critico);
    EXPECT_EQ(guardadas(), 0);

    // La siguiente vez se guarda todo, en una conexión nueva.
    confirmar();
    boton("Command2")->click();
    EXPECT_TRUE(guion_->ultimo().startsWith(QStringLiteral("Las ventas han sido guardadas con exito")))
        << guion_->ultimo().toStdString();
    EXPECT_EQ(dia::filasDe("map_ventaspasadas"), kBoletos);
    EXPECT_EQ(dia::filasDe("ma_pks4_old"), kCombinaciones);
    EXPECT_EQ(dia::filasDe("ventas_general"), 2);
}

}  // namespace
