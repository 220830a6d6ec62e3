// Las operaciones largas: corren en un hilo con una conexión propia mientras la ventana sigue
// viva, sacan el cursor de espera y su diálogo de progreso con el paso en que van, no dejan
// empezar otra ni cerrar ninguna ventana, y devuelven al manejador su resultado o su falla.

#include "core/OperacionLarga.h"
#include "support/BaseDePrueba.h"
#include "support/OperacionesLargas.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// A type of its own lets the test catch exactly what the work threw: if the exception were rebuilt
// as a plain std::runtime_error on its way to the caller, the catch of Rechazo would not match.
class Rechazo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The call blocks this test, so the checks made during the operation run inside the callback given
// to vigia. The work stays waiting on soltada until that callback has looked at everything and
// fulfils the promise.
TEST(OperacionLarga, LaVentanaSigueVivaConSuDialogoYNoAtiendeNadaMas)
{
    QWidget ventana;
    auto* otra = new QPushButton(QStringLiteral("Otra operación"), &ventana);  // la borra la ventana
    int clics = 0;
    QObject::connect(otra, &QPushButton::clicked, [&clics] { ++clics; });
    ventana.show();

    // The promise may be fulfilled once; a second set_value() would throw. The check on texto in
    // the callback keeps it to one.
    std::promise<void> soltar;
    const std::shared_future<void> soltada = soltar.get_future().share();
    // Each flag starts at the opposite of what is expected at the end, so the test fails if the
    // callback never gets to see the dialog.
    bool cursorDeEspera = false;
    bool enCursoDentro = false;
    bool cerroLaVentana = true;
    bool empezoOtra = true;
    bool conCancelar = true;
    QString texto;
    kt::Vigia vigia([&] {
        if (vigia.vueltas() == 1) {
            cursorDeEspera = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            enCursoDentro = OperacionLargaEnCurso();
        }
        QProgressDialog* d = kt::dialogoDeProgreso();
        // Rounds before the second step leave without touching anything, and so do those after
        // texto was taken.
        if (!texto.isEmpty() || !d || !d->labelText().contains(QStringLiteral("(2 de 3)")))
            return;
        // Taken before the click, the close and the nested call, so a round arriving during any of
        // them would already stop at the check above.
        texto = d->labelText();
        // QProgressDialog's cancel button is a QPushButton child, so finding none means that the
        // operation offers no way to cancel.
        conCancelar = d->findChild<QPushButton*>() != nullptr;
        QTest::mouseClick(otra, Qt::LeftButton);
        cerroLaVentana = ventana.close();
        try {
            // The nested call must throw std::logic_error at once; empezoOtra turns false only in
            // that catch.
            EjecutarOperacionLarga(&ventana, QStringLiteral("Otra"), [](Conexion&) {});
        } catch (const std::logic_error&) {
            empezoOtra = false;
        }
        // Comes last so that the operation is still running through all the attempts above.
        soltar.set_value();
    });

    const int r = EjecutarOperacionLarga(&ventana, QStringLiteral("Prueba larga"), [&](Conexion& c, const Avance& a) {
        a(1, 3, QStringLiteral("Paso uno"));
        a(2, 3, QStringLiteral("Paso dos"));
        // Espera a que la prueba haya visto el diálogo (con un límite, para no colgarse si no sale).
        soltada.wait_for(60s);
        // The value comes from a query on the connection handed to the work, so 42 shows both that
        // this connection answers and that the result travels back to the caller.
        return c.consultar(QStringLiteral("SELECT 41 + 1")).valor(0, 0).toInt();
    });

    EXPECT_EQ(r, 42);
    EXPECT_GT(vigia.vueltas(), 0);
    EXPECT_TRUE(cursorDeEspera);
    EXPECT_TRUE(enCursoDentro);
    EXPECT_EQ(texto, QStringLiteral("Prueba larga\nPaso dos (2 de 3)"));
    EXPECT_FALSE(conCancelar);
    EXPECT_EQ(clics, 0);
    EXPECT_FALSE(cerroLaVentana);
    EXPECT_FALSE(empezoOtra);
    // Al terminar todo vuelve a ser como antes.
    EXPECT_FALSE(OperacionLargaEnCurso());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(kt::dialogoDeProgreso(), nullptr);
    EXPECT_TRUE(ventana.isVisible());
    // The same click that was ignored during the operation now counts, which shows that the
    // earlier zero was due to the operation and not to the button.
    QTest::mouseClick(otra, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
    EXPECT_TRUE(ventana.close());
}

// The work here takes no Avance and returns nothing, so the dialog has no step to show and falls
// back to the title plus a fixed waiting line.
TEST(OperacionLarga, SinPasosElDialogoNombraLaOperacion)
{
    std::promise<void> soltar;
    const std::shared_future<void> soltada = soltar.get_future().share();
    QString texto;
    kt::Vigia vigia([&] {
        if (QProgressDialog* d = kt::dialogoDeProgreso(); d && texto.isEmpty()) {
            texto = d->labelText();
            soltar.set_value();
        }
    });
    EjecutarOperacionLarga(nullptr, QStringLiteral("Guardar Venta"), [&](Conexion&) { soltada.wait_for(60s); });
    EXPECT_EQ(texto, QStringLiteral("Guardar Venta\nEspere, por favor."));
}

TEST(OperacionLarga, TrabajaEnOtroHiloConUnaConexionPropia)
{
    const qint64 central = kt::central().idSesion();
    // The thread pointer is only compared, never dereferenced, because the thread may be gone once
    // the call returns.
    const auto [hilo, sesion] = EjecutarOperacionLarga(nullptr, QStringLiteral("Prueba"), [](Conexion& c) {
        return std::pair{QThread::currentThread(),
                         c.consultar(QStringLiteral("SELECT CONNECTION_ID()")).valor(0, 0).toLongLong()};
    });
    EXPECT_NE(hilo, QThread::currentThread());
    EXPECT_NE(sesion, 0);
    EXPECT_NE(sesion, central);
    // La conexión de la operación mira la misma base que la central.
    const QString base = EjecutarOperacionLarga(nullptr, QStringLiteral("Prueba"), [](Conexion& c) {
        return c.consultar(QStringLiteral("SELECT DATABASE()")).valor(0, 0).toString();
    });
    EXPECT_EQ(base, kt::nombreBase());
}

TEST(OperacionLarga, LoQueLanzaElTrabajoLlegaAlManejadorTalCual)
{
    try {
        // The return type is spelled out because a body that only throws would be deduced as void;
        // the second case below is the void one, so both kinds of work are covered.
        EjecutarOperacionLarga(nullptr, QStringLiteral("Prueba"), [](Conexion&) -> int {
            throw ErrorBD(QStringLiteral("se cayó"), QStringLiteral("08S01"), 2013);
        });
        ADD_FAILURE() << "la falla no llegó";
    } catch (const ErrorBD& e) {
        EXPECT_TRUE(e.conexionPerdida());
        EXPECT_EQ(e.mensaje(), QStringLiteral("se cayó"));
    }
    try {
        EjecutarOperacionLarga(nullptr, QStringLiteral("Prueba"), [](Conexion&) { throw Rechazo("carrera abierta"); });
        ADD_FAILURE() << "el rechazo no llegó";
    } catch (const Rechazo& r) {
        EXPECT_STREQ(r.what(), "carrera abierta");
    }
    EXPECT_FALSE(OperacionLargaEnCurso());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(OperacionLarga, SinServidorLaFallaEsLaDeLaConexion)
{
    const QString cadena = CadenaConexion();
    Instalacion sinServidor = InstalacionActual();
    sinServidor.ServidorCentral = QStringLiteral("127.0.0.1");
    sinServidor.PuertoCentral = 1;  // nadie escucha ahí
    // CadenaConexion() gives a reference to shared state, so the old string is kept above and put
    // back before the expectations, for the tests that follow.
    CadenaConexion() = ConstruirCadenaCentral(sinServidor);
    bool perdida = false;
    try {
        EjecutarOperacionLarga(nullptr, QStringLiteral("Prueba"), [](Conexion&) {});
    } catch (const ErrorBD& e) {
        perdida = e.conexionPerdida();
    }
    CadenaConexion() = cadena;
    EXPECT_TRUE(perdida);
    EXPECT_FALSE(OperacionLargaEnCurso());
}

TEST(OperacionLarga, ElPuntoDeFallaDeLasPruebasLlegaALaConexionDeLaOperacion)
{
    // Atomic because the hook runs where the statement is sent, on the operation's thread, while
    // the test owns the counter.
    std::atomic<int> cortes = 0;
    PonerPuntoDeFallaOperaciones([&cortes](const QString& sql, PasoSentencia paso) {
        const bool cortar = paso == PasoSentencia::AntesDeEnviar && sql == QLatin1String("SELECT 7");
        if (cortar)
            ++cortes;
        return cortar;
    });
    bool perdida = false;
    try {
        EjecutarOperacionLarga(nullptr, QStringLiteral("Prueba"),
                               [](Conexion& c) { c.consultar(QStringLiteral("SELECT 7")); });
    } catch (const ErrorBD& e) {
        perdida = e.conexionPerdida();
    }
    // The hook holds a reference to the local cortes, so it has to be removed before the test
    // ends; the run below also needs it gone to get its 7.
    PonerPuntoDeFallaOperaciones({});
    EXPECT_TRUE(perdida);
    // At least one cut, so the test does not fix how many times the statement is attempted.
    EXPECT_GE(cortes.load(), 1);
    const int r = EjecutarOperacionLarga(nullptr, QStringLiteral("Prueba"), [](Conexion& c) {
        return c.consultar(QStringLiteral("SELECT 7")).valor(0, 0).toInt();
    });
    EXPECT_EQ(r, 7);
}

}  // namespace
