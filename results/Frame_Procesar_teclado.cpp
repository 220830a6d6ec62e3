// Navegación con Enter y Retroceso por los campos del panel de resultados, colores del
// campo de carrera y la lista de centros.

#include "results/Frame_Procesar.h"

#include "core/Conexiones.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

int codigoDeTecla(const QKeyEvent& tecla)
{
    // Both Enter keys, main and keypad, become 13. Zero marks a key that the panel leaves to the
    // field.
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter)
        return 13;
    if (tecla.key() == Qt::Key_Backspace)
        return 8;
    return 0;
}

template <std::size_t N>
int indiceDe(const std::array<QLineEdit*, N>& campos, const QObject* objeto)
{
    for (std::size_t i = 0; i < N; ++i)
        if (campos[i] == objeto)
            return static_cast<int>(i);
    // -1 tells the caller that the object isn't in the array, so the other array can be tried.
    return -1;
}

}  // namespace

bool Frame_Procesar::eventFilter(QObject* objeto, QEvent* evento)
{
    const int datos = indiceDe(textDatos_, objeto);
    // The colour change doesn't consume the event; it goes on to the base class so that focus is
    // handled normally.
    if (datos == 0 && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        textDatos_[0]->setStyleSheet(evento->type() == QEvent::FocusIn ? QStringLiteral("background-color: #FFFF00;")
                                                                         : QStringLiteral("background-color: #FFFFFF;"));
    }
    if (evento->type() == QEvent::KeyPress) {
        const int codigo = codigoDeTecla(*static_cast<QKeyEvent*>(evento));
        if (codigo != 0) {
            // The handler's answer is returned as is: true swallows the key, false lets the field
            // edit its text.
            if (datos >= 0)
                return Text_Datos_KeyPress(datos, codigo);
            const int exotica = indiceDe(divExoticas_, objeto);
            if (exotica >= 0)
                return Text_divExoticas_KeyPress(exotica, codigo);
        }
    }
    return QFrame::eventFilter(objeto, evento);
}

void Frame_Procesar::enfocar(QLineEdit* campo)
{
    campo->setFocus();
    // Selecting the text makes the next digit replace the old value.
    campo->selectAll();
}

bool Frame_Procesar::Text_Datos_KeyPress(int indice, int tecla)
{
    const auto i = static_cast<std::size_t>(indice);
    if (tecla == 13) {
        // Enter on the winner overwrites field 21, so a different auction winner must be typed
        // afterwards.
        if (indice == 1)
            textDatos_[21]->setText(textDatos_[1]->text());
        // Field 20 jumps to the process button; in field 21 Enter is swallowed and focus stays.
        if (indice == 20)
            botonProcesar_->setFocus();
        else if (indice < 20)
            enfocar(textDatos_[i + 1]);
        return true;
    }
    // Backspace goes back only from an empty field, so it still deletes text elsewhere.
    if (tecla == 8 && indice > 0 && textDatos_[i]->text().isEmpty()) {
        enfocar(textDatos_[i - 1]);
        return true;
    }
    return false;
}

bool Frame_Procesar::Text_divExoticas_KeyPress(int indice, int tecla)
{
    const auto i = static_cast<std::size_t>(indice);
    if (tecla == 13) {
        // The superfecta is the last row, so Enter there moves nowhere.
        if (indice < 2)
            enfocar(divExoticas_[i + 1]);
        return true;
    }
    if (tecla == 8 && indice > 0 && divExoticas_[i]->text().isEmpty()) {
        enfocar(divExoticas_[i - 1]);
        return true;
    }
    return false;
}

void Frame_Procesar::Combo_Hipicos_GotFocus()
{
    comboHipicos_->clear();
    Resultado& centros = RsCentrosHipicos();
    // La instantánea es compartida: si otra ventana la dejó pasada su última fila, no se
    // agrega ningún centro.
    if (centros.abierto() && !centros.eof()) {
        for (centros.primero(); !centros.eof(); centros.siguiente())
            comboHipicos_->addItem(centros.texto(u"ch"));
        // Rewinds the shared snapshot; left past its end, the next fill would skip the centres.
        centros.primero();
    }
    // Added even when there are no centres.
    comboHipicos_->addItem(QStringLiteral("TODOS"));
    comboHipicos_->setStyleSheet(QStringLiteral("background-color: #FFFF00;"));
}
