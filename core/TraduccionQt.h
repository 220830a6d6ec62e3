#pragma once

class QCoreApplication;

// Los textos propios de Qt en español (el "OK"/"Cancel" de los cuadros de entrada y de
// mensaje, los menús contextuales de las casillas de texto): carga en la aplicación la
// traducción al español de Qt (qtbase_es, del paquete qt6-translations-l10n). false cuando no
// está instalada; el programa arranca entonces con los textos de Qt en inglés.
bool CargarTraduccionesQt(QCoreApplication& aplicacion);
