/*
 * Creates and refills editable combo boxes while keeping the chosen index and the visible text in
 * step.
 */
#include "masterdata/marco/ListasMaestras.h"

#include "core/ListaEditable.h"
#include "core/db/ErrorBD.h"
#include "masterdata/marco/MensajesMaestros.h"

#include <QComboBox>

QComboBox* NuevaListaEditable(const QString& nombre, const QStringList& elementos)
{
    auto* lista = new QComboBox;
    lista->setObjectName(nombre);
    PrepararListaEditable(*lista);
    lista->addItems(elementos);
    // Adding items to an empty combo box selects the first one, so the selection is undone here.
    lista->setCurrentIndex(-1);
    lista->setEditText(QString());
    return lista;
}

void FijarTextoLista(QComboBox& lista, const QString& texto)
{
    // findText gives -1 for an absent text; changing the index rewrites the edit text, so the text
    // is set last.
    lista.setCurrentIndex(lista.findText(texto, Qt::MatchExactly));
    lista.setEditText(texto);
}

void RellenarLista(QComboBox& lista, const std::function<QStringList()>& nombres)
{
    const QString texto = lista.currentText();
    try {
        // Running the query before clear() keeps the old items if it throws.
        const QStringList elementos = nombres();
        lista.clear();
        lista.addItems(elementos);
        FijarTextoLista(lista, texto);
    } catch (const ErrorBD& e) {
        MensajesMaestros::FallaSilenciosa(e);
    }
}
