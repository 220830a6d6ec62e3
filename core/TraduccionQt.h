#pragma once

class QCoreApplication;

// Qt's own texts in Spanish (the "OK"/"Cancel" of input boxes and message boxes, the
// context menus of text fields): loads Qt's Spanish translation (qtbase_es, from the
// qt6-translations-l10n package) into the application. false when it is not installed; the
// program then starts with Qt's English texts.
bool CargarTraduccionesQt(QCoreApplication& aplicacion);
