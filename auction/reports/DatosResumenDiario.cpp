#include "auction/reports/DatosResumenDiario.h"

#include "auction/settlement/Casa.h"
#include "core/db/Conexion.h"

namespace {

QString marcadores(qsizetype cuantos)
{
    QStringList m;
    for (qsizetype i = 0; i < cuantos; ++i)
        m.append(QStringLiteral("?"));
    return m.join(QStringLiteral(", "));
}

// Los valores de carrera que se repiten en cada fila: se leen su mínimo y su máximo, que
// deben coincidir.
const char* const kValoresCarrera[] = {"pote", "win", "monto_casa", "porcentaje"};

QString consulta()
{
    const QString casa = marcadores(TextosCompradorCasa().size());
    QString sql = QStringLiteral(
                      "SELECT r.id_hipodromo, MAX(h.hipodromo) AS hipodromo, COUNT(h.id_hipodromo) AS con_nombre, "
                      "r.carrera, SUM(r.tabla1 + r.tabla2) AS venta, "
                      "SUM(r.tabla1 * r.porcentaje / 100 + r.tabla2 * r.porcentaje / 100) AS comision, "
                      "SUM(CASE WHEN BINARY r.mesa1 IN (%1) THEN r.tabla1 ELSE 0 END + "
                      "CASE WHEN BINARY r.mesa2 IN (%1) THEN r.tabla2 ELSE 0 END + r.tablacasa) AS casa_jugado")
                      .arg(casa);
    for (const char* c : kValoresCarrera)
        sql += QStringLiteral(", MIN(r.%1) AS min_%1, MAX(r.%1) AS max_%1").arg(QLatin1String(c));
    sql += QStringLiteral(
        " FROM carreras_remate r LEFT JOIN hipodromos h ON h.id_hipodromo = r.id_hipodromo"
        " WHERE r.fecha = ? AND r.id_ch = ? GROUP BY r.id_hipodromo, r.carrera ORDER BY r.id_hipodromo, r.carrera");
    return sql;
}

}  // namespace

LecturaResumenDiario LeerResumenDiario(Conexion& conexion, const QDate& fecha, qint64 idCentro)
{
    static const QString sql = consulta();
    QVariantList parametros;
    for (int vez = 0; vez < 2; ++vez) {
        for (const QString& t : TextosCompradorCasa())
            parametros.append(t);
    }
    parametros.append(fecha);
    parametros.append(idCentro);
    const Resultado r = conexion.consultar(sql, parametros);

    LecturaResumenDiario lectura;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        VentaCarreraRemate c;
        c.idHipodromo = r.valor(i, u"id_hipodromo").toLongLong();
        c.carrera = r.valor(i, u"carrera").toInt();
        c.venta = r.valor(i, u"venta").toDouble();
        c.comision = r.valor(i, u"comision").toDouble();
        c.casaJugado = r.valor(i, u"casa_jugado").toDouble();
        c.pote = r.valor(i, u"max_pote").toDouble();
        c.win = r.valor(i, u"max_win").toInt();
        c.montoCasa = r.valor(i, u"max_monto_casa").toDouble();
        c.porcentaje = r.valor(i, u"max_porcentaje").toDouble();
        if (r.valor(i, u"con_nombre").toLongLong() == 0) {
            lectura.problema =
                QStringLiteral("EL HIPODROMO %1 DEL REMATE NO EXISTE EN LA LISTA DE HIPODROMOS: NO SE IMPRIMIO EL "
                               "REPORTE")
                    .arg(c.idHipodromo);
            return lectura;
        }
        for (const char* columna : kValoresCarrera) {
            const QString nombre = QLatin1String(columna);
            if (r.valor(i, QStringLiteral("min_") + nombre) != r.valor(i, QStringLiteral("max_") + nombre)) {
                lectura.problema = QStringLiteral("LA CARRERA %1 DEL HIPODROMO %2 TIENE VALORES DISTINTOS DE %3 ENTRE "
                                                  "SUS CABALLOS, VERIFIQUE LA INFORMACION: NO SE IMPRIMIO EL REPORTE")
                                       .arg(c.carrera)
                                       .arg(r.valor(i, u"hipodromo").toString(), nombre.toUpper());
                return lectura;
            }
        }
        if (lectura.hipodromos.isEmpty() || lectura.hipodromos.back().idHipodromo != c.idHipodromo)
            lectura.hipodromos.append({c.idHipodromo, r.valor(i, u"hipodromo").toString(), {}});
        lectura.hipodromos.back().carreras.append(c);
    }
    return lectura;
}
