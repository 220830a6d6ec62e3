#pragma once

class Conexion;

// The local report connection, ready for a run: opened again when it was never opened or
// was lost, the database created when the local server lacks it, and its report tables
// created when any is missing. A failure raises ErrorBD (the next call tries again).
Conexion& BaseReportes();
