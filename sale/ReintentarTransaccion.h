#pragma once

// El ciclo de reintento de las transacciones vive en core, para que la subasta lo use también.
#include "core/ReintentarTransaccion.h"
