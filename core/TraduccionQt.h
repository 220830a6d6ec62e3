#pragma once

#include <QString>

class QCoreApplication;
class QLocale;
class QTime;

// El programa habla español con cualquier configuración regional del PC.
//
// El idioma del programa: español de Venezuela. Da los nombres de meses y días del
// calendario y el formato de la hora del reloj. Los montos no pasan por él: van siempre con
// "," de miles y "." decimal (FormatoMonto), y las líneas impresas llevan sus formatos fijos.
QLocale IdiomaDelPrograma();

// Pone el idioma del programa como el de toda la aplicación y le carga los textos de Qt en
// español: la traducción de Qt (qtbase_es, del paquete qt6-translations-l10n) y, encima, los
// textos de los diálogos propios de Qt que esa traducción deja en inglés. Se puede llamar más
// de una vez: la segunda no hace nada. false si la traducción de Qt no está instalada (los
// textos que sólo ella traduce quedan en inglés).
bool PonerIdiomaEspanol(QCoreApplication& aplicacion);

// La hora del reloj de la barra de estado, en el formato corto de hora del idioma del
// programa: "1:21 A. M.", "1:21 P. M.".
QString TextoHoraReloj(const QTime& hora);
