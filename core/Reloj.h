#pragma once

#include <QDateTime>
#include <functional>

// El reloj de la PC. La fecha y la hora de negocio nunca salen de aquí: son las columnas
// fecha y hora de configuracion.
QDateTime AhoraPC();
// Las pruebas fijan el reloj de la PC; una función vacía devuelve el reloj real.
void FijarRelojPC(std::function<QDateTime()> reloj);
