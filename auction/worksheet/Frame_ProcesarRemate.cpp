/*
 * Runs the auction settlement for one race from a button. The click handler copies the arrival
 * typed in the results panel, builds a PedidoProcesoRemate from it, and hands that to
 * ProcesarRemate inside a long operation. Missing data stops it with a message before anything is
 * processed. Only after a successful run are the shared house percentage and the winner in the
 * results panel updated.
 */
#include "auction/worksheet/Frame_ProcesarRemate.h"

#include "auction/worksheet/DatosBusquedaRemate.h"
#include "auction/worksheet/ProcesoRemate.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FechaNegocio.h"
#include "core/ImagenAyuda.h"
#include "core/Montos.h"
#include "core/OperacionLarga.h"
#include "core/PanelesAdmin.h"
#include "core/db/ErrorBD.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Constructed during static initialization, so the panel is registered under its name without an
// explicit call; the lambda builds the frame on request.
const RegistroPanelAdmin registro(QString::fromLatin1(PanelesAdmin::ProcesarRemate),
                                  [](ContextoAdmin& admin, QWidget* padre) -> QWidget* {
                                      return new Frame_ProcesarRemate(admin, padre);
                                  });

const QString kTituloValidacion = QStringLiteral("VALIDACIÓN DE DATOS");
const QString kAyuda = QStringLiteral("Para cuando el ganador del remate sea diferente al ganador oficial");

// Número inicial del texto (0 si no empieza con uno).
int numeroDe(const QString& texto)
{
    const double valor = LecturaNumeroInicial(texto);
    // The range is checked before the cast because converting a double that does not fit in an int
    // is undefined. 2147483648 gives 0, while 7.9 is truncated to 7.
    if (!std::isfinite(valor) || std::fabs(valor) > 2147483647.0)
        return 0;
    return static_cast<int>(valor);
}

}  // namespace

Frame_ProcesarRemate::Frame_ProcesarRemate(ContextoAdmin& admin, QWidget* padre) : QFrame(padre), admin_(admin)
{
    auto* caja = new QVBoxLayout(this);
    Btn_ProcesarRemate = new QPushButton(QStringLiteral("Procesar Remate"), this);
    Btn_ProcesarRemate->setObjectName(QStringLiteral("Btn_ProcesarRemate"));
    Label_ProcesarRemate = new QLabel(QStringLiteral("Procesar Remate"), this);
    Label_ProcesarRemate->setAlignment(Qt::AlignCenter);
    Image1 = NuevaImagenAyuda(this, QStringLiteral("Image1"), kAyuda);
    caja->addWidget(Image1, 0, Qt::AlignRight);
    caja->addWidget(Btn_ProcesarRemate);
    caja->addWidget(Label_ProcesarRemate);
    connect(Btn_ProcesarRemate, &QPushButton::clicked, this, &Frame_ProcesarRemate::Btn_ProcesarRemate_Click);
    connect(Image1, &QToolButton::clicked, this, &Frame_ProcesarRemate::Image1_Click);
}

void Frame_ProcesarRemate::Image1_Click() { MostrarAyuda(kAyuda); }

void Frame_ProcesarRemate::Btn_ProcesarRemate_Click()
{
    // A click that arrives while a long operation is running is dropped, so two settlements are
    // not started from here at once.
    if (OperacionLargaEnCurso())
        return;
    OperacionesResultados* resultados = admin_.PanelResultados();
    if (!resultados) {
        MsgBox(QStringLiteral("EL PANEL DE RESULTADOS NO ESTA DISPONIBLE"), Icono::Critico, kTituloValidacion);
        return;
    }
    // Taken once, so the race, both horses and the centre come from the same reading of the panel.
    const LlegadaResultados llegada = resultados->Llegada();
    try {
        // Must come before RsConfiguracion is read for the business date; it sits inside the try
        // so that a failure ends in the messages below.
        AbrirConfiguracion();
        PedidoProcesoRemate pedido;
        pedido.fecha = FechaNegocio(RsConfiguracion());
        pedido.carrera = numeroDe(llegada.carrera);
        // Zero covers both an empty race box and text without a leading number, since numeroDe
        // returns 0 for them.
        if (pedido.carrera <= 0) {
            MsgBox(QStringLiteral("DEBE COLOCAR UN NUMERO DE CARRERA"), Icono::Critico, kTituloValidacion);
            return;
        }
        pedido.idHipodromo = admin_.IdHipodromo();
        if (pedido.idHipodromo == 0) {
            MsgBox(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"), Icono::Critico, kTituloValidacion);
            return;
        }
        pedido.ganador = numeroDe(llegada.primero);
        pedido.segundo = numeroDe(llegada.segundo);
        const QString& centro = llegada.centro;
        if (!centro.isEmpty() && centro != QLatin1String("TODOS")) {
            const std::optional<qint64> id = BuscarCentro(ConexionCentral(), centro);
            if (!id) {
                MsgBox(QStringLiteral("DEBE SELECCIONAR UN HIPICO O COLOCAR LA PALABRA TODOS"), Icono::Critico,
                       kTituloValidacion);
                return;
            }
            pedido.idCentro = *id;
        }
        // The lambda holds pedido by reference, so pedido has to outlive the operation; it does,
        // because the result is returned before this scope ends. The work uses the connection
        // given to the lambda, not ConexionCentral.
        const ResultadoProcesoRemate resultado =
            EjecutarOperacionLarga(this, QStringLiteral("Procesar el remate de la carrera %1").arg(pedido.carrera),
                                   [&pedido](Conexion& c) { return ProcesarRemate(c, pedido); });
        if (!resultado.procesado()) {
            MsgBox(resultado.mensaje, Icono::Critico, QStringLiteral("ADMINISTRACION DEL SISTEMA"));
            return;
        }
        // Assigned only once the run has succeeded. The auction sheet reads this same shared
        // percentage when it computes its round totals.
        PorcentajeCasa() = resultado.porcentaje;
        MsgBox(QStringLiteral("Los Cambios fueron hechos Exitosamente "), Icono::Informacion,
               QStringLiteral("Modificacion del Ganador"));
        resultados->AnotarGanadorRemate(pedido.ganador);
    } catch (const ErrorBD& e) {
        // A lost connection gets a fixed text; other database errors show their own message.
        MsgBox(QStringLiteral("INTENTE NUEVAMENTE \n") +
                   (e.conexionPerdida() ? QStringLiteral("Se perdió la conexión con el servidor central.") : e.mensaje()),
               Icono::Critico, QStringLiteral("ADMINISTRACION DEL SISTEMA"));
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("INTENTE NUEVAMENTE \n") + QString::fromUtf8(e.what()), Icono::Critico,
               QStringLiteral("ADMINISTRACION DEL SISTEMA"));
    }
}
