#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;

// Las listas desplegables editables de las ventanas de datos maestros.

// Lista editable con esos elementos, sin ninguno elegido y con el texto vacío (acepta
// cualquier texto; lo tecleado no se añade a la lista).
QComboBox* NuevaListaEditable(const QString& nombre, const QStringList& elementos = {});

// Muestra el texto y elige el elemento que es exactamente ese texto (ninguno si no está).
void FijarTextoLista(QComboBox& lista, const QString& texto);

// Rehace la lista con los nombres que da la consulta; el texto que mostraba se conserva.
// Una falla de la base deja la lista como estaba (sólo se avisa una conexión perdida).
void RellenarLista(QComboBox& lista, const std::function<QStringList()>& nombres);
