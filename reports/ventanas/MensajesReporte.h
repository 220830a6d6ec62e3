#pragma once

class ErrorBD;
class QString;
class QTreeWidget;

// "No se encontro Ningun registro", con el título " Busqueda ", para una corrida que no encontró
// nada.
void MostrarSinRegistros();

// Un centro de otro grupo tecleado por un supervisor: se rechaza nombrándolo.
void MostrarCentroDeOtroGrupo(const QString& centro);

// Una corrida fallida: la lista se vacía (no queda nada listado a medias) y la falla se dice
// como falla, nunca como un resultado vacío.
void MostrarFallaReporte(const ErrorBD& error, QTreeWidget& lista);
void MostrarFallaReporte(const ErrorBD& error);
