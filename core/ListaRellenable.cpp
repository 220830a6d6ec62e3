#include "core/ListaRellenable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QSignalBlocker>

#include <utility>

namespace {

// El foco que va a la lista desplegable o a un mensaje, o que vuelve de ellos.
bool esDeLaPropiaCaja(Qt::FocusReason razon)
{
    return razon == Qt::PopupFocusReason || razon == Qt::ActiveWindowFocusReason;
}

class VigiaRelleno : public QObject {
public:
    VigiaRelleno(QComboBox& lista, RellenoLista relleno) : QObject(&lista), lista_(lista), relleno_(std::move(relleno))
    {
        lista.installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == &lista_) {
            if (evento->type() == QEvent::FocusIn)
                alRecibirFoco(static_cast<QFocusEvent*>(evento)->reason());
            else if (evento->type() == QEvent::FocusOut)
                alPerderFoco(static_cast<QFocusEvent*>(evento)->reason());
            else if (evento->type() == QEvent::MouseButtonPress)
                alPulsar();
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void alRecibirFoco(Qt::FocusReason razon)
    {
        // La caja que ya tenía el foco y lo recupera de su lista o de un mensaje no se rellena.
        const bool entra = !dentro_ || !esDeLaPropiaCaja(razon);
        dentro_ = true;
        if (entra)
            entrar();
    }

    // Con su ventana activa, el clic da el foco a la caja antes de llegarle (y ya entró). Con la
    // ventana inactiva el foco no llega hasta que la ventana recibe la activación, quizá con la
    // lista ya abierta o cerrada tras elegir: el clic es entonces la entrada, antes de que la
    // lista se abra, y la activación que llegue después ya no rellena.
    void alPulsar()
    {
        if (dentro_)
            return;
        dentro_ = true;
        entrar();
    }

    void alPerderFoco(Qt::FocusReason razon)
    {
        // Con la lista abierta, el foco que se va es el de la lista (la ventana emergente lo
        // toma a su manera según la plataforma).
        if (esDeLaPropiaCaja(razon) || lista_.view()->isVisible())
            return;
        dentro_ = false;
        if (relleno_.alSalir)
            relleno_.alSalir();
    }

    void entrar()
    {
        if (relleno_.texto == TextoAlEntrar::Vaciar) {
            if (relleno_.alEntrar)
                relleno_.alEntrar();
            lista_.setCurrentIndex(-1);
            if (lista_.isEditable())
                lista_.clearEditText();
            return;
        }
        const QString texto = lista_.currentText();
        const QSignalBlocker sinAvisos(&lista_);
        if (relleno_.alEntrar)
            relleno_.alEntrar();
        // Lo que la caja mostraba sigue elegido: la entrada de ese texto si la hay, y si no
        // (un texto tecleado) el texto solo.
        const int entrada = lista_.findText(texto);
        lista_.setCurrentIndex(entrada);
        if (entrada < 0 && lista_.isEditable())
            lista_.setEditText(texto);
    }

    QComboBox& lista_;
    RellenoLista relleno_;
    bool dentro_ = false;  // la caja tiene el foco para el usuario (aunque una lista o un mensaje lo tomen)
};

}  // namespace

void RellenarAlEntrar(QComboBox& lista, RellenoLista relleno)
{
    new VigiaRelleno(lista, std::move(relleno));  // hijo de la caja
}
