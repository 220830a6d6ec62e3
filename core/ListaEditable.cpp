/*
 * Configures combo boxes for free typing and for long names.
 */
#include "core/ListaEditable.h"

#include <QComboBox>
#include <QString>

void PrepararListaEditable(QComboBox& lista)
{
    lista.setEditable(true);
    lista.setInsertPolicy(QComboBox::NoInsert);
    // Must follow setEditable, which creates the edit field and its completer.
    lista.setCompleter(nullptr);
}

void AnchoParaNombres(QComboBox& lista, int letras)
{
    lista.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lista.setMinimumWidth(lista.fontMetrics().horizontalAdvance(QString(letras, QLatin1Char('N'))));
}
