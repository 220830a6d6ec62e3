// Cada lectura de los reportes (los centros que la sesión ve, el balance por centro y por
// taquilla, los boletos eliminados, los dividendos, y las de la base local de reportes) sobre
// una conexión que el servidor terminó justo antes: la capa reabre y la repite, y el reporte
// da lo mismo que en una conexión sana. La primera corrida de un reporte tras un reinicio del
// servidor fallaba así.

#include "reports/datos/BalanceCentros.h"
#include "reports/datos/BalanceTaquillas.h"
#include "reports/datos/BoletosEliminados.h"
#include "reports/datos/CentrosReporte.h"
#include "reports/datos/Dividendos.h"
#include "reports/reportes_datos.h"
#include "support/LecturasSobreConexionMuerta.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace reportes;

namespace {


TEST(LecturasReportes, CadaLecturaSobreUnaConexionRecienTerminadaDaLoMismo)
{
    cargar();
    sesion("Supervisor", 1, 1);
    directa("ma_principal", kNegocio, 1, 5, 120, 2, 40);
    exotica("ma_exoticas", kNegocio, 2, 7, 10, 1, 4);
    directa("map_ventaspasadas", kAyer, 1, 5, 30, 0, 0);
    archivado(1, kAyer, 90, 10, 0);
    kt::central().ejecutar(QStringLiteral("INSERT INTO carreras (fecha, carrera, caballo, nu_caballo, id_hipodromo, "
                                          "llegada1a, div_win1a) VALUES (?, 1, 'C', 4, 1, 4, 2.1)"),
                           {kNegocio});

    const auto centros = [](Conexion& c) { return CentrosVisibles(c, SesionActual()); };
    const std::vector<kt::Lectura> lecturas = {
        {"centros visibles",
         [&](Conexion& c) {
             QStringList n;
             for (const CentroReporte& r : centros(c))
                 n << r.ch;
             return n.join(u',');
         }},
        {"centro de otro grupo",
         [&](Conexion& c) {
             return QStringLiteral("%1 %2")
                 .arg(CentroDeOtroGrupo(c, centros(c), SesionActual(), QStringLiteral("CENTRO TRES")))
                 .arg(CentroDeOtroGrupo(c, centros(c), SesionActual(), QStringLiteral("NINGUNO")));
         }},
        {"balance por centro",
         [&](Conexion& c) {
             const BalanceCentros b = CalcularBalanceCentros(c, centros(c), kAyer, kNegocio);
             QStringList n;
             for (const LineaBalanceCentro& l : b.lineas)
                 n << QStringLiteral("%1 %2 %3").arg(l.ch, l.fecha.toString(Qt::ISODate)).arg(l.saldo);
             return n.join(u',');
         }},
        {"balance por taquilla",
         [&](Conexion& c) {
             QStringList n;
             for (const QDate dia : {kNegocio, kAyer})
                 n << QString::number(CalcularBalanceTaquillas(c, centros(c).front(), dia).lineas.size());
             return n.join(u',');
         }},
        {"boletos eliminados",
         [](Conexion& c) {
             return kt::TextoResultado(BuscarBoletosEliminados(c, TipoEliminados::Directa, 1, kNegocio))
                 + kt::TextoResultado(BuscarBoletosEliminados(c, TipoEliminados::Exoticas, 2, kNegocio));
         }},
        {"dividendos", [](Conexion& c) { return kt::TextoResultado(DividendosDelDia(c, 1, kNegocio)); }},
    };

    kt::ConexionQueMuere muere;
    kt::CompararEnConexionQueMuere(lecturas, muere);
    EXPECT_GE(muere.muertas().size(), qsizetype(lecturas.size())) << muere.muertas().join(u'\n').toStdString();
}

}  // namespace
