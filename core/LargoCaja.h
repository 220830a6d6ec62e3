#pragma once

class QPlainTextEdit;

// Limita una caja de varias líneas a `largo` caracteres, como el largo máximo de una caja de
// una línea: lo que se teclea o se pega de más no entra.
void LimitarLargo(QPlainTextEdit& caja, int largo);
