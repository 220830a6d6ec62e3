#include "auction/printouts/DatosResumenDiario.h"

#include "auction/settlement/Casa.h"
#include "core/db/Conexion.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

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
// el nombre del hipódromo. Como el porcentaje es uno por grupo, la comisión de la carrera es
// su venta × porcentaje / 100. La casa se compara byte a byte, sin rellenar con blancos
// (latin1_nopad_bin): "casa " no es la casa.
QString consulta()
{
    const QString casa = literalesCasa();
    return QStringLiteral(
               "SELECT r.id_hipodromo, r.carrera, r.pote, r.win, r.monto_casa, r.porcentaje, "
               "SUM(r.tabla1 + r.tabla2) AS venta, "
               "SUM(IF(r.mesa1 COLLATE latin1_nopad_bin IN (%1), r.tabla1, 0) + "
               "IF(r.mesa2 COLLATE latin1_nopad_bin IN (%1), r.tabla2, 0) + r.tablacasa) AS casa_jugado, "
               "MAX(h.hipodromo) AS hipodromo "
               "FROM carreras_remate r LEFT JOIN hipodromos h ON h.id_hipodromo = r.id_hipodromo "
               "WHERE r.fecha = ? AND r.id_ch = ? "
               "GROUP BY r.id_hipodromo, r.carrera, r.pote, r.win, r.monto_casa, r.porcentaje")
        .arg(casa);
}

}  // namespace

LecturaResumenDiario LeerResumenDiario(Conexion& conexion, const QDate& fecha, qint64 idCentro)
{
    static const QString sql = consulta();
    const Resultado r = conexion.consultar(sql, {fecha, idCentro});

    // Las filas, en orden de hipódromo y carrera.
    std::vector<qsizetype> orden(static_cast<size_t>(r.filas()));
    std::iota(orden.begin(), orden.end(), 0);
    std::sort(orden.begin(), orden.end(), [&r](qsizetype a, qsizetype b) {
        const auto clave = [&r](qsizetype f) {
            return std::pair{r.valor(f, 0).toLongLong(), r.valor(f, 1).toLongLong()};
        };
        return clave(a) < clave(b);
    });

    LecturaResumenDiario lectura;
    for (const qsizetype i : orden) {
        VentaCarreraRemate c;
        c.idHipodromo = r.valor(i, 0).toLongLong();
        c.carrera = r.valor(i, 1).toInt();
        c.pote = r.valor(i, 2).toDouble();
        c.win = r.valor(i, 3).toInt();
        c.montoCasa = r.valor(i, 4).toDouble();
        c.porcentaje = r.valor(i, 5).toDouble();
        c.venta = r.valor(i, 6).toDouble();
        c.comision = c.venta * c.porcentaje / 100;
        c.casaJugado = r.valor(i, 7).toDouble();
        const QVariant& nombre = r.valor(i, 8);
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
