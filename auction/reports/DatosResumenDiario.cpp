#include "auction/reports/DatosResumenDiario.h"

#include "auction/settlement/Casa.h"
#include "core/db/Conexion.h"

namespace {

// Los textos de la casa como literales de SQL. Son constantes del programa (nunca de un
// usuario ni de una fila), de letras y cifras; cualquier otro carácter se quita.
QString literalesCasa()
{
    QStringList literales;
    for (const QString& t : TextosCompradorCasa()) {
        QString limpio;
        for (const QChar c : t) {
            if (c.isLetterOrNumber() && c.unicode() < 128)
                limpio += c;
        }
        literales.append(QLatin1Char('\'') + limpio + QLatin1Char('\''));
    }
    return literales.join(QStringLiteral(", "));
}

// Agrupa las filas por hipódromo, carrera y los valores de carrera (pote, win, monto_casa,
// porcentaje, iguales en todas sus filas: si no lo son, la carrera sale en dos grupos) y une
// después el nombre del hipódromo. La casa se compara byte a byte, sin rellenar con blancos
// (latin1_nopad_bin): "casa " no es la casa.
QString consulta()
{
    const QString casa = literalesCasa();
    return QStringLiteral(
               "SELECT g.*, h.hipodromo FROM (SELECT id_hipodromo, carrera, pote, win, monto_casa, porcentaje, "
               "SUM(tabla1 + tabla2) AS venta, SUM(tabla1 * porcentaje / 100 + tabla2 * porcentaje / 100) AS comision, "
               "SUM(IF(mesa1 COLLATE latin1_nopad_bin IN (%1), tabla1, 0) + "
               "IF(mesa2 COLLATE latin1_nopad_bin IN (%1), tabla2, 0) + tablacasa) AS casa_jugado "
               "FROM carreras_remate WHERE fecha = ? AND id_ch = ? "
               "GROUP BY id_hipodromo, carrera, pote, win, monto_casa, porcentaje) AS g "
               "LEFT JOIN hipodromos h ON h.id_hipodromo = g.id_hipodromo ORDER BY g.id_hipodromo, g.carrera")
        .arg(casa);
}

}  // namespace

LecturaResumenDiario LeerResumenDiario(Conexion& conexion, const QDate& fecha, qint64 idCentro)
{
    static const QString sql = consulta();
    const Resultado r = conexion.consultar(sql, {fecha, idCentro});

    LecturaResumenDiario lectura;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        VentaCarreraRemate c;
        c.idHipodromo = r.valor(i, 0).toLongLong();
        c.carrera = r.valor(i, 1).toInt();
        c.pote = r.valor(i, 2).toDouble();
        c.win = r.valor(i, 3).toInt();
        c.montoCasa = r.valor(i, 4).toDouble();
        c.porcentaje = r.valor(i, 5).toDouble();
        c.venta = r.valor(i, 6).toDouble();
        c.comision = r.valor(i, 7).toDouble();
        c.casaJugado = r.valor(i, 8).toDouble();
        const QVariant& nombre = r.valor(i, 9);
        if (nombre.isNull()) {
            lectura.problema =
                QStringLiteral("EL HIPODROMO %1 DEL REMATE NO EXISTE EN LA LISTA DE HIPODROMOS: NO SE IMPRIMIO EL "
                               "REPORTE")
                    .arg(c.idHipodromo);
            return lectura;
        }
        if (lectura.hipodromos.isEmpty() || lectura.hipodromos.back().idHipodromo != c.idHipodromo)
            lectura.hipodromos.append({c.idHipodromo, nombre.toString(), {}});
        QList<VentaCarreraRemate>& carreras = lectura.hipodromos.back().carreras;
        if (!carreras.isEmpty() && carreras.back().carrera == c.carrera) {
            lectura.problema = QStringLiteral("LA CARRERA %1 DEL HIPODROMO %2 TIENE VALORES DISTINTOS DE POTE, GANADOR, "
                                              "MONTO DE LA CASA O PORCENTAJE ENTRE SUS CABALLOS, VERIFIQUE LA "
                                              "INFORMACION: NO SE IMPRIMIO EL REPORTE")
                                   .arg(c.carrera)
                                   .arg(nombre.toString());
            return lectura;
        }
        carreras.append(c);
    }
    return lectura;
}
