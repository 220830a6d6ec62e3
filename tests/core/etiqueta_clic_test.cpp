// La etiqueta que se pulsa: qué avisa cada gesto del ratón en cada manera de tratar el doble
// clic (la de la venta, la del tablero y la de los bloqueos de la administración).

#include "core/widgets/EtiquetaClic.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

namespace {

using Modo = EtiquetaClic::DobleClic;

// Builds one mouse event at a fixed point inside the widget and hands it over directly, so no real
// pointer or window on screen is needed.
void enviar(QWidget& w, QEvent::Type tipo, Qt::MouseButton boton)
{
    // A release reports no button as still held, because Qt's buttons() describes the state after
    // the event; press and double click include the button itself.
    QMouseEvent e(tipo, QPointF(2, 2), QPointF(2, 2), boton, tipo == QEvent::MouseButtonRelease ? Qt::NoButton : boton,
                  Qt::NoModifier);
    // Delivery is synchronous, so signals sent straight from the handler are already counted when
    // this returns.
    QApplication::sendEvent(&w, &e);
}

// Como los entrega el sistema: presión y suelta; en el doble clic, luego el doble clic y su suelta.
void gesto(QWidget& w, bool doble, Qt::MouseButton boton = Qt::LeftButton)
{
    enviar(w, QEvent::MouseButtonPress, boton);
    enviar(w, QEvent::MouseButtonRelease, boton);
    if (doble) {
        enviar(w, QEvent::MouseButtonDblClick, boton);
        enviar(w, QEvent::MouseButtonRelease, boton);
    }
}

TEST(EtiquetaClic, CadaGestoAvisaSegunSuDobleClic)
{
    struct Caso {
        const char* nombre;
        Modo modo;
        bool doble;
        Qt::MouseButton boton;
        int clics;
        int doblesClics;
    };
    const Caso casos[] = {
        {"venta: un clic", Modo::OtroClic, false, Qt::LeftButton, 1, 0},
        {"venta: el doble clic es otro clic", Modo::OtroClic, true, Qt::LeftButton, 2, 0},
        {"tablero: un clic", Modo::Aparte, false, Qt::LeftButton, 1, 0},
        {"tablero: el doble clic da su clic y luego el suyo", Modo::Aparte, true, Qt::LeftButton, 1, 1},
        {"bloqueo: el clic espera", Modo::Separado, false, Qt::LeftButton, 0, 0},
        {"bloqueo: el doble clic sólo es doble clic", Modo::Separado, true, Qt::LeftButton, 0, 1},
        {"el botón derecho no pulsa", Modo::OtroClic, true, Qt::RightButton, 0, 0},
        {"el botón derecho no pulsa el tablero", Modo::Aparte, true, Qt::RightButton, 0, 0},
        {"el botón derecho no pulsa un bloqueo", Modo::Separado, true, Qt::RightButton, 0, 0},
    };
    // Each case gets a new label, so a click still waiting in one case dies with its label and
    // can't be counted in the next.
    for (const Caso& c : casos) {
        EtiquetaClic etiqueta(QStringLiteral("1"), nullptr, c.modo);
        QSignalSpy clics(&etiqueta, &EtiquetaClic::clic);
        QSignalSpy doblesClics(&etiqueta, &EtiquetaClic::dobleClic);
        // The event loop doesn't run between the gesture and the counts, which is why the waiting
        // click of Separado still reads 0 here.
        gesto(etiqueta, c.doble, c.boton);
        EXPECT_EQ(clics.count(), c.clics) << c.nombre;
        EXPECT_EQ(doblesClics.count(), c.doblesClics) << c.nombre;
    }
}

TEST(EtiquetaClic, ElClicQueEsperaLlegaSiNoHayDobleClic)
{
    EtiquetaClic etiqueta(QStringLiteral("Bloq."), nullptr, Modo::Separado);
    QSignalSpy clics(&etiqueta, &EtiquetaClic::clic);
    gesto(etiqueta, false);
    EXPECT_EQ(clics.count(), 0);
    // Runs the event loop until the delayed click arrives. The twenty intervals are only a ceiling
    // for slow machines; the wait ends at the first signal.
    ASSERT_TRUE(clics.wait(QApplication::doubleClickInterval() * 20));
    EXPECT_EQ(clics.count(), 1);
}

TEST(EtiquetaClic, UnaEtiquetaDeshabilitadaNoAvisa)
{
    for (const Modo modo : {Modo::OtroClic, Modo::Aparte, Modo::Separado}) {
        EtiquetaClic etiqueta(QStringLiteral("1"), nullptr, modo);
        etiqueta.setEnabled(false);
        QSignalSpy clics(&etiqueta, &EtiquetaClic::clic);
        QSignalSpy doblesClics(&etiqueta, &EtiquetaClic::dobleClic);
        // The double gesture would give a nonzero sum in all three modes if the label were
        // enabled: 2 for OtroClic, 1 + 1 for Aparte and 1 for Separado.
        gesto(etiqueta, true);
        EXPECT_EQ(clics.count() + doblesClics.count(), 0);
    }
}

}  // namespace
