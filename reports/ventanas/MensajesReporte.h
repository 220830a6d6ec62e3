#pragma once

class ErrorBD;
class QString;
class QTreeWidget;

// "No se encontro Ningun registro", titled " Busqueda ", for a run that found nothing.
void MostrarSinRegistros();

// Un centro de otro grupo tecleado por un supervisor: se rechaza nombrándolo.
void MostrarCentroDeOtroGrupo(const QString& centro);

// A failed run: the list is emptied (nothing half-listed stays) and the failure is told
// as a failure, never as an empty result.
void MostrarFallaReporte(const ErrorBD& error, QTreeWidget& lista);
void MostrarFallaReporte(const ErrorBD& error);
