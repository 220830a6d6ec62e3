#pragma once

#include <QStringList>

// Las carreras que traen de diseño las listas de carrera de las ventanas (administración,
// monitor de boletos, hoja y tablero de remate): "01" a "16", "00" y "201" a "216".
QStringList CarrerasDeDiseno();
