#include "core/LargoCaja.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

void LimitarLargo(QPlainTextEdit& caja, int largo)
{
    QObject::connect(&caja, &QPlainTextEdit::textChanged, &caja, [&caja, largo] {
        const qsizetype total = caja.toPlainText().size();
        if (total <= largo)
            return;
        // Se quita lo último que entró, justo antes del cursor; si no alcanza (el texto se
        // puso entero de una vez), el final.
        QTextCursor cursor = caja.textCursor();
        const int fin = cursor.position();
        const int inicio = std::max(0, fin - static_cast<int>(total - largo));
        cursor.setPosition(inicio);
        cursor.setPosition(fin, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (caja.toPlainText().size() > largo) {
            cursor.setPosition(largo);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        caja.setTextCursor(cursor);
    });
}
