#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Abre la dirección en el navegador del escritorio, sólo si es una dirección http o https
// (EsDireccionWeb). Devuelve false (y no abre nada) con cualquier otra dirección o cuando el
// escritorio no la abre.
bool AbrirDireccion(const QString& direccion);
// Cambia lo que de verdad abre una dirección (pruebas); una función vacía vuelve al escritorio.
void FijarAbridorDirecciones(std::function<bool(const QUrl&)> abridor);
