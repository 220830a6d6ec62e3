#include "core/OperacionLarga.h"

#include "core/Conexiones.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace {

// Sólo se lee y se escribe desde el hilo de las ventanas.
bool enCurso = false;

std::mutex& cerrojoPunto()
{
    static std::mutex m;
    return m;
}

PuntoDeFalla& puntoDePrueba()
{
    static PuntoDeFalla punto;
    return punto;
}

PuntoDeFalla copiaDelPunto()
{
    const std::lock_guard<std::mutex> cerrojo(cerrojoPunto());
    return puntoDePrueba();
}

// Mientras corre una operación, el ratón, el teclado y los cierres no llegan a ninguna
// ventana: ni se empieza otra operación ni se cierra la ventana que espera el resultado. Lo
// demás (pintar, los relojes, los cambios de tamaño) sigue.
class FiltroEntrada : public QObject {
protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        case QEvent::Close:
            evento->ignore();
            return true;
        default:
            return QObject::eventFilter(objeto, evento);
        }
    }
};

// El diálogo de progreso, en el hilo de las ventanas: sale cuando se le pide y muestra el
// último paso que contó la operación. No tiene botón de cancelar: ninguna de estas
// operaciones se puede cortar a medias.
class Progreso : public QObject {
public:
    Progreso(QWidget* ventana, QString nombre)
        : ventana_(ventana ? ventana->window() : QApplication::activeWindow()), nombre_(std::move(nombre))
    {
    }
    ~Progreso() override { terminar(); }
    Progreso(const Progreso&) = delete;
    Progreso& operator=(const Progreso&) = delete;

    void paso(int paso, int total, const QString& texto)
    {
        paso_ = paso;
        total_ = total;
        texto_ = texto;
        if (dialogo_)
            pintar();
    }

    void mostrar()
    {
        if (dialogo_)
            return;
        // Hijo de la ventana (ella lo borra si se va antes); terminar() lo borra al acabar.
        dialogo_ = new QProgressDialog(ventana_.data());
        dialogo_->setObjectName(QLatin1String(kNombreDialogoProgreso));
        dialogo_->setWindowTitle(QStringLiteral("Operación en curso"));
        dialogo_->setCancelButton(nullptr);
        dialogo_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Sin modalidad propia: la entrada ya no llega a ninguna ventana, y un diálogo modal
        // procesaría eventos dentro de cada setValue.
        dialogo_->setWindowModality(Qt::NonModal);
        dialogo_->setAutoClose(false);
        dialogo_->setAutoReset(false);
        dialogo_->setMinimumDuration(0);
        dialogo_->setMinimumWidth(360);
        // El foco se queda en la ventana de la operación: al terminar se sigue donde se estaba.
        dialogo_->setAttribute(Qt::WA_ShowWithoutActivating);
        pintar();
        dialogo_->show();
    }

    void terminar()
    {
        if (!dialogo_)
            return;
        const bool activo = QApplication::activeWindow() == dialogo_.data();
        delete dialogo_.data();
        if (activo && ventana_)
            ventana_->activateWindow();
    }

private:
    void pintar()
    {
        QString texto = nombre_ + QLatin1Char('\n');
        if (texto_.isEmpty())
            texto += QStringLiteral("Espere, por favor.");
        else if (total_ > 0)
            texto += QStringLiteral("%1 (%2 de %3)").arg(texto_).arg(paso_).arg(total_);
        else
            texto += texto_;
        dialogo_->setLabelText(texto);
        if (total_ > 0) {
            dialogo_->setRange(0, total_);
            dialogo_->setValue(std::max(0, paso_ - 1));
        } else {
            dialogo_->setRange(0, 0);  // sin pasos contados: la barra sólo dice que trabaja
        }
    }

    QPointer<QWidget> ventana_;
    QString nombre_;
    QPointer<QProgressDialog> dialogo_;
    int paso_ = 0;
    int total_ = 0;
    QString texto_;
};

// Lo que dura la operación en el hilo de las ventanas: la marca de "en curso", el cursor de
// espera y el filtro de la entrada. terminar() los quita en cuanto el trabajo acaba (aunque
// el manejador siga dentro de otro bucle de eventos), y el destructor si no se llegó a eso.
class Espera {
public:
    Espera()
    {
        enCurso = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qApp->installEventFilter(&filtro_);
    }
    ~Espera() { terminar(); }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

    void terminar()
    {
        if (terminada_)
            return;
        terminada_ = true;
        qApp->removeEventFilter(&filtro_);
        QApplication::restoreOverrideCursor();
        enCurso = false;
    }

private:
    FiltroEntrada filtro_;
    bool terminada_ = false;
};

}  // namespace

bool OperacionLargaEnCurso() { return enCurso; }

void PonerPuntoDeFallaOperaciones(PuntoDeFalla punto)
{
    const std::lock_guard<std::mutex> cerrojo(cerrojoPunto());
    puntoDePrueba() = std::move(punto);
}

namespace detalle_operacion_larga {

void Ejecutar(QWidget* ventana, const QString& nombre, const std::function<void(Conexion&, const Avance&)>& trabajo)
{
    if (QThread::currentThread() != qApp->thread())
        throw std::logic_error("Una operación larga se empieza desde el hilo de las ventanas");
    if (enCurso)
        throw std::logic_error("Ya corre una operación larga");

    // La operación espera al servidor con el límite de las largas, no con el de la taquilla.
    const QString cadena = CadenaOperacionLarga(CadenaConexion());
    const PuntoDeFalla punto = copiaDelPunto();
    Progreso progreso(ventana, nombre);
    // El hilo de la operación cuenta sus pasos al diálogo por la cola de eventos.
    const Avance avance = [&progreso](int paso, int total, const QString& texto) {
        QMetaObject::invokeMethod(
            &progreso, [&progreso, paso, total, texto] { progreso.paso(paso, total, texto); }, Qt::QueuedConnection);
    };
    std::exception_ptr falla;
    const std::unique_ptr<QThread> hilo(QThread::create([&] {
        try {
            Conexion conexion;
            conexion.abrir(cadena);
            if (punto)
                conexion.ponerPuntoDeFalla(punto);
            trabajo(conexion, avance);
        } catch (...) {
            falla = std::current_exception();
        }
        // Aquí la conexión ya se cerró: lo que quedara sin confirmar, el servidor lo deshizo.
    }));

    Espera espera;
    QEventLoop bucle;
    QTimer demora;
    demora.setSingleShot(true);
    QObject::connect(&demora, &QTimer::timeout, &progreso, [&progreso] { progreso.mostrar(); });
    QObject::connect(hilo.get(), &QThread::finished, &bucle, [&] {
        demora.stop();
        progreso.terminar();
        espera.terminar();
        bucle.quit();
    });
    hilo->start();
    demora.start(kDemoraDialogoProgresoMs);
    bucle.exec();
    // El bucle sólo termina antes que el hilo si el programa está saliendo.
    hilo->wait();
    demora.stop();
    progreso.terminar();
    espera.terminar();
    if (falla)
        std::rethrow_exception(falla);
}

}  // namespace detalle_operacion_larga
