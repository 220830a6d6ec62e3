#include "sale/NumeracionBoletos.h"

#include <stdexcept>

QString SiguienteClavePrincipal() { return QStringLiteral("NEXT VALUE FOR seq_ma_principal"); }

QString SiguienteClaveExotica() { return QStringLiteral("NEXT VALUE FOR seq_ma_exoticas"); }

void ReiniciarNumeracionPrincipal(Conexion& con)
{
    if (con.enTransaccion())
        throw std::logic_error("La numeración se reinicia fuera de una transacción: ALTER SEQUENCE la confirmaría");
    con.ejecutar(QStringLiteral("ALTER SEQUENCE seq_ma_principal RESTART"));
}
