#pragma once

#include <QFont>
#include <QString>

// Las letras de la pantalla. La disposición de muchas ventanas va en twips y se hizo para una
// letra de interfaz pequeña; el programa pone la suya al arrancar en vez de tomar la que dé el
// escritorio, de modo que los textos quepan igual en cualquier equipo. Las letras vienen del
// paquete fonts-liberation2 (scripts/setup) y de fonts-dejavu-core.
namespace LetrasPantalla {

// La letra de toda la interfaz: Liberation Sans (las medidas de Arial) de 8 puntos.
inline constexpr const char* kFamilia = "Liberation Sans";
inline constexpr int kPuntos = 8;
// Times New Roman, donde una ventana la nombra: Liberation Serif tiene sus mismas medidas.
inline constexpr const char* kFamiliaTimes = "Liberation Serif";
// Verdana, donde una ventana la nombra: DejaVu Sans viene de Bitstream Vera, de letras tan
// anchas y altas como las de Verdana (no hay en Debian una con sus medidas exactas).
inline constexpr const char* kFamiliaVerdana = "DejaVu Sans";

}  // namespace LetrasPantalla

// La letra de la interfaz.
QFont LetraPantalla();
// La letra con las medidas de Times New Roman, del tamaño dado.
QFont LetraTimes(double puntos, bool negrita = false);
// La letra que hace las veces de Verdana, del tamaño dado.
QFont LetraVerdana(double puntos);

// Pone la letra de la interfaz a toda la aplicación. false si la familia no está instalada
// (la interfaz queda entonces con la que el sistema ponga en su lugar).
bool PonerLetraPantalla();
