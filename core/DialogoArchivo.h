#pragma once

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

// El diálogo de Qt para elegir dónde guardar un archivo, en español: además de sus textos
// (la traducción de Qt, TraduccionQt.h), la fecha de cada archivo va "dd/MM/yyyy" con la hora
// del idioma del programa, y no con el formato en inglés de la configuración del PC.
std::unique_ptr<QFileDialog> CrearDialogoGuardar(QWidget* padre, const QString& titulo, const QString& nombre,
                                                 const QString& filtro);

// Muestra ese diálogo y espera la elección: la ruta elegida, o vacía si se canceló.
QString PedirRutaParaGuardar(QWidget* padre, const QString& titulo, const QString& nombre, const QString& filtro);
