// Cuánto cuesta vender un Pick 6 de tres caballos por pata (729 combinaciones) frente a un
// único INSERT de varias filas con esas mismas 729 filas.
//
// La venta es VenderPick entera: en una transacción, la lectura de la configuración y de las
// seis carreras con bloqueo compartido, sus revisiones, la fila del boleto con su clave,
// número y sellos, y las 729 filas de ma_pks6 en INSERTs de varias filas; confirmar. El insert
// suelto va por la misma capa de conexión y contra el mismo servidor.
//
//   KESTO_BENCH_DB_PORT  puerto del servidor privado (3409)
//   KESTO_BENCH_RONDAS   rondas; se toma la mejor de cada camino (15)

#include "bench/BaseBench.h"
#include "sale/exotic/OrdenCombinaciones.h"
#include "sale/pick/VentaPick.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kBase = QStringLiteral("kb_pick");
const QDate kFecha(2026, 12, 21);

// Ocho carreras de diez caballos, abiertas a todos los picks.
void prepararBase()
{
    Conexion c = bench::CrearBase(kBase, {"central.sql"});
    c.ejecutar(QStringLiteral("UPDATE configuracion SET fecha = ?, hora = '09:00:00', dias = 30, factor = 1, "
                              "factorpk1 = 1, factorpk2 = 0.5"),
               {kFecha});
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) "
                              "VALUES (1, 'GULFSTREAM PARK', 1, 1)"));
    for (int carrera = 1; carrera <= 8; ++carrera)
        for (int n = 1; n <= 10; ++n)
            c.ejecutar(QStringLiteral("INSERT INTO carreras (fecha, hora, carrera, caballo, nu_caballo, id_hipodromo, "
                                      "venta, ventap2, ventap3, ventap4, ventap5, ventap6) "
                                      "VALUES (?, '14:05:00', ?, ?, ?, 1, 1, 1, 1, 1, 1, 1)"),
                       {kFecha, carrera, QStringLiteral("CABALLO %1-%2").arg(carrera).arg(n), n});
}

// Un solo INSERT de varias filas en ma_pks6 con las combinaciones dadas.
struct InsertSuelto {
    QString sql;
    QVariantList valores;
    qsizetype filas = 0;
};

InsertSuelto insertSuelto(const Combinaciones& filas)
{
    QStringList grupos;
    InsertSuelto s;
    for (const Combinacion& f : filas) {
        grupos << QStringLiteral("(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, 0, 0, 0, 0, 0, ?)");
        s.valores << qint64(1) << qint64(3) << qint64(8) << QStringLiteral("729");
        for (int caballo : f)
            s.valores << qint64(caballo);
        s.valores << kFecha << QStringLiteral("21221999999") << qint64(1) << qint64(filas.size());
    }
    s.sql = QStringLiteral("INSERT INTO ma_pks6 VALUES ") + grupos.join(u',');
    s.filas = filas.size();
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rondas = bench::Entorno("KESTO_BENCH_RONDAS", 15);
    try {
        prepararBase();
        Conexion con = bench::Conectar(kBase);

        SolicitudPick s;
        s.modo = 8;  // Pick 6, carreras 3 a 8
        s.idUsuario = 5;
        s.idCentro = 1;
        s.idHipodromo = 1;
        s.primeraCarrera = 3;
        s.patas = PatasPick(6, QList<int>{2, 5, 9});
        s.cantidad = QStringLiteral("1");
        s.factor = 1;
        const InsertSuelto suelto = insertSuelto(CombinacionesMultiples(s.patas));

        const auto vaciar = [&] {
            con.ejecutar(QStringLiteral("TRUNCATE TABLE ma_exoticas"));
            con.ejecutar(QStringLiteral("TRUNCATE TABLE ma_pks6"));
        };
        qint64 filas = 0;
        for (int i = 0; i < 3; ++i) {  // calentamiento de los dos caminos
            filas = VenderPick(con, s).aptas;
            con.ejecutar(suelto.sql, suelto.valores);
        }
        // Los dos caminos se turnan el primer lugar de cada ronda, cada uno sobre tablas vacías.
        const bench::Mejores m = bench::MejoresAlternados(
            rondas, vaciar, [&] { VenderPick(con, s); }, [&] { con.ejecutar(suelto.sql, suelto.valores); });
        const double venta = m.primero;
        const double insert = m.segundo;
        std::printf("pick6 sale of 3 horses a leg (%lld rows: checks, ticket row, number, seals, rows, commit): "
                    "%.2f ms, best of %d\n",
                    static_cast<long long>(filas), venta * 1e3, rondas);
        std::printf("pick6 bare multi-row insert of %lld rows: %.2f ms, best of %d\n",
                    static_cast<long long>(suelto.filas), insert * 1e3, rondas);
        std::printf("pick6 ratio %.2f\n", venta / insert);

        bench::BorrarBase(kBase);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "pick6: %s\n", e.mensaje().toLocal8Bit().constData());
        return 1;
    } catch (const VentaPickRechazada& e) {
        std::fprintf(stderr, "pick6: la venta se rechazó: %s\n", e.rechazo().mensaje.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
