#pragma once

#include <QString>

#include <exception>

// Los mensajes del tablero de remate: icono de error y título "VALIDACIÓN DE DATOS".
QString TituloTablero();
void AvisarTablero(const QString& texto);
// Una falla de la base o de la lectura al guardar: el valor no se guardó.
void AvisarNoGuardado(const std::exception& error);
// Una falla al leer o cargar: lo que no se pudo hacer, y por qué.
void AvisarFalla(const QString& que, const std::exception& error);
