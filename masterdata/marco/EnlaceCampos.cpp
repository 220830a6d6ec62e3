/*
 * Moves keyboard focus along a chain of input widgets. instalar builds one filter object, owned by
 * the chain's first widget, and hooks it to the leading conTeclas_ widgets. From then on
 * eventFilter looks up the widget that got the key press and passes a neighbour's index to mover,
 * which sets the focus and, if asked, selects the text. Widgets past conTeclas_ can receive focus
 * but their keys are not watched.
 */
#include "masterdata/marco/EnlaceCampos.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {
QString textoDe(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLineEdit*>(w))
        return l->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    return {};
}
}  // namespace

// The parent is the first widget, so Qt deletes the link together with it.
EnlaceCampos::EnlaceCampos(QList<QWidget*> cadena, qsizetype conTeclas, Opciones opciones)
    : QObject(cadena.isEmpty() ? nullptr : cadena.front()), conTeclas_(conTeclas), opciones_(opciones)
{
    // QPointer turns null when its widget is destroyed, which is what lets mover skip a vanished
    // target.
    for (QWidget* w : cadena)
        cadena_.append(QPointer<QWidget>(w));
}

EnlaceCampos& EnlaceCampos::instalar(QList<QWidget*> cadena, qsizetype conTeclas, Opciones opciones)
{
    Q_ASSERT(!cadena.isEmpty());
    // The cap keeps the loop below inside the list: asking for 5 on a chain of 3 installs 3
    // filters.
    auto* enlace = new EnlaceCampos(cadena, std::min(conTeclas, cadena.size()), opciones);  // hijo del primero
    for (qsizetype i = 0; i < enlace->conTeclas_; ++i)
        cadena[i]->installEventFilter(enlace);
    return *enlace;
}

void EnfocarYSeleccionar(QWidget& campo)
{
    // OtherFocusReason does not make a QLineEdit select its text as tabbing into it does, hence
    // the explicit selection afterwards. A combo box without a line edit matches no branch and
    // only gets the focus.
    campo.setFocus(Qt::OtherFocusReason);
    if (auto* l = qobject_cast<QLineEdit*>(&campo))
        l->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(&campo); c && c->lineEdit())
        c->lineEdit()->selectAll();
    else if (auto* g = qobject_cast<QAbstractSpinBox*>(&campo))
        g->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(&campo))
        p->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(&campo))
        t->selectAll();
}

bool EsEnter(const QKeyEvent& tecla) { return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter; }

void EnlaceCampos::mover(qsizetype destino)
{
    // Stepping past the end or onto a destroyed widget leaves the focus where it is.
    if (destino < 0 || destino >= cadena_.size() || !cadena_[destino])
        return;
    QWidget& campo = *cadena_[destino];
    if (opciones_.seleccionar)
        EnfocarYSeleccionar(campo);
    else
        campo.setFocus(Qt::OtherFocusReason);
}

bool EnlaceCampos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    qsizetype i = -1;
    for (qsizetype k = 0; k < conTeclas_; ++k) {
        if (cadena_[k] == objeto) {
            i = k;
            break;
        }
    }
    // Numeric keypad keys carry KeypadModifier, so it is masked out and keypad Enter still counts.
    // With another modifier, as in Shift+Enter, the key goes on to the widget.
    if (i < 0 || tecla->modifiers() & ~Qt::KeypadModifier)
        return QObject::eventFilter(objeto, evento);
    if (opciones_.enter && EsEnter(*tecla)) {
        mover(i + 1);
        // The key is consumed even if mover found no target, so the widget does not see this
        // Enter.
        return true;
    }
    if (opciones_.retroceso && tecla->key() == Qt::Key_Backspace && i > 0 &&
        textoDe(qobject_cast<QWidget*>(objeto)).isEmpty()) {
        mover(i - 1);
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}
