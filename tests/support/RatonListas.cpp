/*
 * Plays a user's clicks on a combo box by sending them to the top-level window rather than to the
 * widget. ElegirConRaton opens the list through AbrirListaConRaton, looks up the row and clicks on
 * it; both go through ClicEnVentana and hold the double-click interval at 0 while they run. The
 * control's window must already have its native handle.
 */
#include "support/RatonListas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// Qt no hace caso de la liberación del botón sobre una lista recién abierta durante un
// intervalo de doble clic; las pruebas no esperan: mientras dura el clic, el intervalo es 0.
class SinIntervaloDobleClic {
public:
    SinIntervaloDobleClic() : anterior_(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    }
    ~SinIntervaloDobleClic() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(anterior_); }
    SinIntervaloDobleClic(const SinIntervaloDobleClic&) = delete;
    SinIntervaloDobleClic& operator=(const SinIntervaloDobleClic&) = delete;

private:
    int anterior_;
};

QPoint flechaDe(QComboBox& lista)
{
    QStyleOptionComboBox opcion;
    opcion.initFrom(&lista);
    opcion.editable = lista.isEditable();
    opcion.subControls = QStyle::SC_All;
    return lista.style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxArrow, &lista).center();
}

}  // namespace

void ClicEnVentana(QWidget& control, QPoint punto)
{
    if (punto == QPoint(-1, -1))
        punto = control.rect().center();
    QWidget* ventana = control.window();
    QWindow* w = ventana->windowHandle();
    Q_ASSERT(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, control.mapTo(ventana, punto));
    QApplication::processEvents();
}

bool AbrirListaConRaton(QComboBox& lista)
{
    const SinIntervaloDobleClic sinIntervalo;
    ClicEnVentana(lista, flechaDe(lista));
    QApplication::processEvents();  // el temporizador que protege la lista recién abierta
    return lista.view()->isVisible();
}

bool ElegirConRaton(QComboBox& lista, const QString& texto)
{
    // This guard outlives the one inside AbrirListaConRaton: the inner one saves 0 and puts back
    // 0, so the interval is still 0 for the click on the entry, and the real value returns at the
    // end.
    const SinIntervaloDobleClic sinIntervalo;
    if (!AbrirListaConRaton(lista))
        return false;
    QAbstractItemView* vista = lista.view();
    const int fila = lista.findText(texto);
    if (fila < 0) {
        lista.hidePopup();
        return false;
    }
    const QModelIndex indice = lista.model()->index(fila, lista.modelColumn(), lista.rootModelIndex());
    // A row beyond the visible part has its rectangle outside the viewport, and the click would
    // miss it.
    vista->scrollTo(indice);
    ClicEnVentana(*vista->viewport(), vista->visualRect(indice).center());
    return true;
}
