#include "sale/NumeracionBoletos.h"

#include <stdexcept>

QString SiguienteClavePrincipal() { return QStringLiteral("NEXT VALUE FOR seq_ma_principal"); }

QString SiguienteClaveExotica() { return QStringLiteral("NEXT VALUE FOR seq_ma_exoticas"); }

void ReiniciarNumeracionPrincipal(Conexion& con)
{
    if (con.enTransaccion())
        throw std::logic_error("La numeración se reinicia fuera de una transacción: ALTER SEQUENCE la confirmaría");
    // Con su declaración entera: un nodo Galera (MariaDB 10.11) rechaza, con el error 1235, un
    // ALTER SEQUENCE que no repite INCREMENT BY 0 para una secuencia con caché.
    con.ejecutar(QStringLiteral("ALTER SEQUENCE seq_ma_principal INCREMENT BY 0 NOCACHE RESTART"));
}

void AsegurarNumeroTomado(Conexion& con)
{
    if (con.enTransaccion())
        throw std::logic_error("El número se asegura fuera de una transacción: FLUSH la confirmaría");
    // Sólo el registro de este servidor (NO_WRITE_TO_BINLOG): ni va al registro binario ni se
    // repite en los otros nodos de un clúster.
    con.ejecutar(QStringLiteral("FLUSH NO_WRITE_TO_BINLOG ENGINE LOGS"));
}
