#pragma once

#include <QDate>

class QWidget;

// Piezas comunes de los paneles de reportes del tablero.

// Pone el control en x, y con ancho y alto dados en twips (15 por punto de pantalla).
void ColocarTwips(QWidget& control, int x, int y, int ancho, int alto);
// fecha de la instantánea de configuracion (RsConfiguracion), tal como se renovó por última
// vez; la fecha de hoy del PC si no hay ninguna.
QDate FechaNegocioRemate();
