#pragma once

#include <QDateTime>
#include <functional>

// The PC's clock. The business date and time never come from here: they are the
// columns fecha and hora of configuracion.
QDateTime AhoraPC();
// Tests fix the PC's clock; an empty function gives the real clock back.
void FijarRelojPC(std::function<QDateTime()> reloj);
