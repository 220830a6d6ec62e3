// Cuánto cuesta guardar un boleto exótico grande frente a un insert suelto de sus filas.
//
// - Superfecta en caja de 8 caballos: 1.680 combinaciones (8 × 7 × 6 × 5). La venta de la
//   ventana no la acepta (una combinada de Superfecta es de 4 caballos), así que se mide el
//   camino de escritura de la venta tal cual: en una transacción, la lectura de la
//   configuración y de la carrera con bloqueo compartido, la fila del boleto con su clave,
//   número y sellos, y las 1.680 filas de ma_sf_det en INSERTs de varias filas; confirmar.
// - La mayor Superfecta que sí se vende (6, 6, 5 y 5 caballos: 900 filas), por VenderExotica
//   entera, con sus revisiones.
// Cada una contra un único INSERT de varias filas con las mismas filas, por la misma capa de
// conexión y contra el mismo servidor.
//
//   KESTO_BENCH_DB_PORT  puerto del servidor privado (3409)
//   KESTO_BENCH_RONDAS   rondas; se toma la mejor de cada camino (15)

#include "bench/BaseBench.h"
#include "sale/NumeracionBoletos.h"
#include "sale/exotic/BoletoExotico.h"
#include "sale/exotic/OrdenCombinaciones.h"
#include "sale/exotic/VentaExotica.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kBase = QStringLiteral("kb_exotica");
const QDate kFecha(2026, 12, 21);

void prepararBase()
{
    Conexion c = bench::CrearBase(kBase, {"central.sql"});
    c.ejecutar(QStringLiteral("UPDATE configuracion SET fecha = ?, hora = '09:00:00', dias = 30, factor = 1, "
                              "exacta_cantcab = 3, trifecta_cantcab = 4, super_cantcab = 5"),
               {kFecha});
    c.ejecutar(QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) "
                              "VALUES (1, 'GULFSTREAM PARK', 1, 1)"));
    // Carrera 1 con 8 caballos; carrera 2 con 22.
    for (const auto& [carrera, caballos] : {std::pair{1, 8}, std::pair{2, 22}})
        for (int n = 1; n <= caballos; ++n)
            c.ejecutar(QStringLiteral("INSERT INTO carreras (fecha, hora, carrera, caballo, nu_caballo, "
                                      "id_hipodromo, venta) VALUES (?, '14:05:00', ?, ?, ?, 1, 1)"),
                       {kFecha, carrera, QStringLiteral("CABALLO %1").arg(n), n});
}

// Un solo INSERT de varias filas en ma_sf_det con las combinaciones dadas.
struct InsertSuelto {
    QString sql;
    QVariantList valores;
};

InsertSuelto insertSuelto(const Combinaciones& filas, qint64 carrera)
{
    QStringList grupos;
    InsertSuelto s;
    for (const Combinacion& f : filas) {
        grupos << QStringLiteral("(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, 0, 0, 0, ?)");
        s.valores << qint64(1) << carrera << QStringLiteral("1680") << f[0] << f[1] << f[2] << f[3] << kFecha
                  << QStringLiteral("2122199999") << qint64(1) << qint64(filas.size());
    }
    s.sql = QStringLiteral("INSERT INTO ma_sf_det VALUES ") + grupos.join(u',');
    return s;
}

// El camino de escritura de la venta para una jugada ya armada.
void guardarComoLaVenta(Conexion& con, const Combinaciones& filas)
{
    Transaccion t(con);
    con.consultar(QStringLiteral("SELECT fecha, hora, dias, factor, super_cantcab AS minimo, impresion_datos, "
                                 "empresa, rif FROM configuracion ORDER BY id_configuracion LIMIT 1"));
    con.consultar(QStringLiteral("SELECT nu_caballo, retirado, estado, venta FROM carreras WHERE fecha = ? AND "
                                 "id_hipodromo = 1 AND carrera = 1 ORDER BY id_carrera LOCK IN SHARE MODE"),
                  {kFecha});
    FilaBoletoExotico fila;
    fila.juego = CodigoJuego::Superfecta;
    fila.idCentro = 1;
    fila.idUsuario = 5;
    fila.idHipodromo = 1;
    fila.carrera = 1;
    fila.jugada = QStringLiteral("+ 1+ 2+ 3+ 4+ 5+ 6+ 7+ 8-> Comb.");
    fila.monto = static_cast<double>(filas.size());
    fila.cantidad = 1;
    fila.factor = 1;
    fila.fecha = kFecha;
    fila.hora = QTime(9, 0);
    const qint64 clave =
        con.consultar(QStringLiteral("SELECT ") + SiguienteClaveExotica()).valor(0, 0).toLongLong();
    const BoletoExoticoGuardado b = GuardarBoletoExotico(con, fila, clave);
    GuardarCombinaciones(con, DetalleDeBoleto(fila, b, filas.size()), filas);
    t.confirmar();
}

struct Medida {
    double venta = 1e300;
    double suelto = 1e300;
};

Medida medir(Conexion& con, int rondas, const std::function<void()>& venta, const InsertSuelto& suelto)
{
    const auto vaciar = [&] {
        con.ejecutar(QStringLiteral("TRUNCATE TABLE ma_exoticas"));
        con.ejecutar(QStringLiteral("TRUNCATE TABLE ma_sf_det"));
    };
    for (int i = 0; i < 3; ++i) {  // calentamiento de los dos caminos
        venta();
        con.ejecutar(suelto.sql, suelto.valores);
    }
    // Los dos caminos se turnan el primer lugar de cada ronda, cada uno sobre tablas vacías.
    const bench::Mejores m =
        bench::MejoresAlternados(rondas, vaciar, venta, [&] { con.ejecutar(suelto.sql, suelto.valores); });
    return {m.primero, m.segundo};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rondas = bench::Entorno("KESTO_BENCH_RONDAS", 15);
    try {
        prepararBase();
        Conexion con = bench::Conectar(kBase);

        // La mayor Superfecta que se vende, entera por VenderExotica.
        SolicitudExotica s;
        s.juego = CodigoJuego::Superfecta;
        s.idUsuario = 5;
        s.idCentro = 1;
        s.idHipodromo = 1;
        s.carrera = 2;
        s.seleccion = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17}, {18, 19, 20, 21, 22}};
        s.cantidad = QStringLiteral("1");
        s.factor = 1;
        s.cantidadCaballos = 22;
        s.minimoCaballos = 5;
        const Combinaciones multiple = CombinacionesMultiples(s.seleccion);
        const Medida m900 = medir(con, rondas, [&] { VenderExotica(con, s); }, insertSuelto(multiple, 2));
        std::printf("exotica_superfecta sale of %lld rows (6-6-5-5, whole VenderExotica): %.2f ms; bare insert "
                    "%.2f ms; ratio %.2f\n",
                    static_cast<long long>(multiple.size()), m900.venta * 1e3, m900.suelto * 1e3,
                    m900.venta / m900.suelto);

        // La caja de 8 caballos.
        const Combinaciones caja = Ordenaciones({1, 2, 3, 4, 5, 6, 7, 8}, 4);
        const Medida m = medir(con, rondas, [&] { guardarComoLaVenta(con, caja); }, insertSuelto(caja, 1));
        std::printf("exotica_superfecta sale of a boxed 8 (%lld rows: ticket row, number, seals, rows, commit): "
                    "%.2f ms, best of %d\n",
                    static_cast<long long>(caja.size()), m.venta * 1e3, rondas);
        std::printf("exotica_superfecta bare multi-row insert of %lld rows: %.2f ms, best of %d\n",
                    static_cast<long long>(caja.size()), m.suelto * 1e3, rondas);
        std::printf("exotica_superfecta ratio %.2f\n", m.venta / m.suelto);

        bench::BorrarBase(kBase);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "exotica_superfecta: %s\n", e.mensaje().toLocal8Bit().constData());
        return 1;
    } catch (const VentaExoticaRechazada& e) {
        std::fprintf(stderr, "exotica_superfecta: la venta se rechazó: %s\n",
                     e.rechazo().mensaje.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
