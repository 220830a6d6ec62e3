/*
 * Gives the race window's code common message titles and one day/month/year date format; the
 * inline constants are a single object across all the sources that include them.
 */
#pragma once

#include <QDate>
#include <QString>

// Títulos de los mensajes de la ventana de carreras.
namespace carreras {

inline const QString kTituloValidacion = QStringLiteral("VALIDACIÓN DE DATOS");
inline const QString kTituloCarreras = QStringLiteral("Mantenimiento de Carreras");
inline const QString kTituloCaballos = QStringLiteral("Mantenimiento de Caballos");
inline const QString kTituloSistema = QStringLiteral("Mantenimiento del Sistema");
inline const QString kTituloConfirmar = QStringLiteral("confirmar");

// An invalid date gives an empty string, as QDate::toString does.
inline QString TextoFecha(QDate fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace carreras
