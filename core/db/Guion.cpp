/*
 * Splits an SQL script into statements line by line and runs them in order on the caller's
 * connection. The whole file is read and split before the first statement runs. No transaction is
 * opened here, so an ErrorBD midway stops the script after the earlier statements have run.
 */
#include "core/db/Guion.h"

#include "core/db/Conexion.h"
#include "core/db/ErrorBD.h"

#include <QFile>

QStringList SentenciasDeGuion(const QString& guion)
{
    QStringList sentencias;
    QString actual;
    const QStringList lineas = guion.split(QLatin1Char('\n'));
    for (const QString& linea : lineas) {
        const QString limpia = linea.trimmed();
        if (limpia.isEmpty() || limpia.startsWith(QLatin1String("--")))
            continue;
        actual += linea;
        actual += QLatin1Char('\n');
        // Only a line's last character counts: "a; b;" stays one statement, "a; b".
        if (limpia.endsWith(QLatin1Char(';'))) {
            QString s = actual.trimmed();
            s.chop(1);
            if (!s.trimmed().isEmpty())
                sentencias << s;
            actual.clear();
        }
    }
    if (!actual.trimmed().isEmpty())
        sentencias << actual.trimmed();
    return sentencias;
}

void EjecutarGuion(Conexion& conexion, const QString& archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorBD(QStringLiteral("No se pudo leer el archivo %1.").arg(archivo));
    const QStringList sentencias = SentenciasDeGuion(QString::fromUtf8(f.readAll()));
    for (const QString& s : sentencias)
        conexion.ejecutar(s);
}
