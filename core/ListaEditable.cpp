#include "core/ListaEditable.h"

#include <QComboBox>

void PrepararListaEditable(QComboBox& lista)
{
    lista.setEditable(true);
    lista.setInsertPolicy(QComboBox::NoInsert);
    lista.setCompleter(nullptr);
}
