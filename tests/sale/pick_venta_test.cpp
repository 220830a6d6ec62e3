// La venta de un pick contra la base: la fila del boleto con su número y sus sellos, las
// filas de combinación de cada pick en su orden, la moneda nacional, los rechazos (que no
// dejan nada) y una falla de la base a mitad de las combinaciones, que tampoco deja nada.

#include "sale/pick/VentaPick.h"

#include "core/Cifrado.h"
#include "core/Montos.h"
#include "core/db/ErrorBD.h"
#include "support/pick_datos.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace pick_datos;

class VentaPick : public ::testing::Test {
protected:
    void SetUp() override { preparar(); }
};

void compararFila(const Resultado& r, const QVariantList& esperado)
{
    ASSERT_EQ(r.columnas(), esperado.size());
    for (int i = 0; i < r.columnas(); ++i) {
        const QVariant& v = r.valor(0, i);
        const QVariant& e = esperado[i];
        const std::string columna = r.nombresColumnas()[i].toStdString();
        if (e.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(v.toDouble(), e.toDouble()) << columna;
        else if (e.typeId() == QMetaType::Int)
            EXPECT_EQ(v.toLongLong(), e.toLongLong()) << columna;
        else
            EXPECT_EQ(v, e) << columna;
    }
}

TEST_F(VentaPick, PickDosDirectoGuardaElBoletoSusSellosYSuCombinacion)
{
    const VentaPickHecha v = VenderPick(kt::central(), solicitud(4, "4|7"));

    EXPECT_EQ(v.jugada, QStringLiteral("4 / 7"));
    EXPECT_EQ(v.aptas, 1);
    EXPECT_DOUBLE_EQ(v.monto, 1);
    EXPECT_EQ(v.ultimaCarrera, 2);
    EXPECT_EQ(v.boleto.idExotica, 1);
    EXPECT_EQ(v.boleto.nuBoleto, QStringLiteral("212211"));  // "2", mes 12, día 21, clave 1
    // Juego 5, centro 1 y número; monto "1", centro y número; primera carrera, centro y número.
    EXPECT_EQ(v.boleto.claves.ClaveSello1, QStringLiteral("51212211"));
    EXPECT_EQ(v.boleto.claves.ClaveSello2, QStringLiteral("11212211"));
    EXPECT_EQ(v.boleto.claves.ClaveSello5, QStringLiteral("11212211"));
    EXPECT_EQ(Desencriptar(v.boleto.sellos.llave1, QStringLiteral("51212211")), QStringLiteral("212211"));

    const Resultado boleto = kt::central().consultar(QStringLiteral("SELECT * FROM ma_exoticas"));
    ASSERT_EQ(boleto.filas(), 1);
    compararFila(boleto, {1, 1, kFecha, QStringLiteral("4 / 7"), 1.0, 0, 0.0, QString(), 1, 1,
                          Encriptar(QStringLiteral("212211"), QStringLiteral("51212211")),
                          Encriptar(QStringLiteral("212211"), QStringLiteral("11212211")), QString(), QString(),
                          Encriptar(QStringLiteral("212211"), QStringLiteral("11212211")), QString(),
                          QStringLiteral("212211"), QStringLiteral("09:00:00"), 1, 5, 1.0, 5});

    const Resultado fila = kt::central().consultar(QStringLiteral("SELECT * FROM ma_pks2"));
    ASSERT_EQ(fila.filas(), 1);
    // id_sf, id_hipodromo, carrera_inicio, carrera_final, monto, c1, c2, fecha, nu_boleto, ver,
    // id_ch, ret1, ret2, aptas.
    compararFila(fila, {1, 1, 1, 2, 1.0, 4, 7, kFecha, QStringLiteral("212211"), 0, 1, 0, 0, 1});
}

TEST_F(VentaPick, PickDosMultipleGuardaElMontoEnteroEnCadaFila)
{
    const VentaPickHecha v = VenderPick(kt::central(), solicitud(4, "1 3|5", 1, "2"));
    EXPECT_EQ(v.jugada, QStringLiteral("+ 1+ 3 / + 5"));
    EXPECT_EQ(v.aptas, 2);
    EXPECT_EQ(v.cantidad, 2);
    EXPECT_DOUBLE_EQ(v.monto, 4);
    const Resultado b = kt::central().consultar(QStringLiteral("SELECT jugada, monto, cantidad, factor FROM ma_exoticas"));
    EXPECT_EQ(b.valor(0, u"jugada").toString(), QStringLiteral("+ 1+ 3 / + 5"));
    EXPECT_DOUBLE_EQ(b.valor(0, u"monto").toDouble(), 4);
    EXPECT_EQ(b.valor(0, u"cantidad").toLongLong(), 2);
    EXPECT_EQ(combinacionesGuardadas(QStringLiteral("ma_pks2"), 2), QStringLiteral("1-5,3-5"));
    const Resultado f = kt::central().consultar(QStringLiteral("SELECT DISTINCT monto, aptas, nu_boleto FROM ma_pks2"));
    ASSERT_EQ(f.filas(), 1);
    EXPECT_DOUBLE_EQ(f.valor(0, u"monto").toDouble(), 4);
    EXPECT_EQ(f.valor(0, u"aptas").toLongLong(), 2);
}

TEST_F(VentaPick, CadaPickEscribeSusFilasEnSuTablaYEnSuOrden)
{
    struct Caso {
        int modo;
        const char* caballos;
        qint64 primera;
        const char* cantidad;
        double factor;
        int columnas;
        qint64 aptas;
        double monto;
        const char* filas;  // nullptr: sólo se cuentan
        const char* jugada;
    };
    const Caso casos[] = {
        {4, "1 2 3|4 5", 1, "1", 1, 14, 6, 6, "1-4,1-5,2-4,2-5,3-4,3-5", "+ 1+ 2+ 3 / + 4+ 5"},
        {5, "1 4|2 5 7|3", 2, "1", 0.5, 16, 6, 3, "1-2-3,4-2-3,1-5-3,4-5-3,1-7-3,4-7-3", "+ 1+ 4 / + 2+ 5+ 7 / + 3"},
        {5, "1 2|3 4|5 6", 6, "3", 0.1, 16, 8, 2.4, "1-3-5,2-3-5,1-4-5,2-4-5,1-3-6,2-3-6,1-4-6,2-4-6",
         "+ 1+ 2 / + 3+ 4 / + 5+ 6"},
        {6, "8|1 2|3 4 5|6 7", 2, "1", 1, 18, 12, 12,
         "8-1-3-6,8-2-3-6,8-1-3-7,8-2-3-7,8-1-4-6,8-2-4-6,8-1-4-7,8-2-4-7,8-1-5-6,8-2-5-6,8-1-5-7,8-2-5-7",
         "+ 8 / + 1+ 2 / + 3+ 4+ 5 / + 6+ 7"},
        {7, "5|1|9|2|3", 4, "2", 1, 20, 1, 2, "5-1-9-2-3", "5 / 1 / 9 / 2 / 3"},
        {8, "1 2 3|1 2 3|1 2 3|1 2 3|1 2 3|1 2 3", 3, "1", 1, 22, 729, 729, nullptr,
         "+ 1+ 2+ 3 / + 1+ 2+ 3 / + 1+ 2+ 3 / + 1+ 2+ 3 / + 1+ 2+ 3 / + 1+ 2+ 3"},
    };
    for (const Caso& c : casos) {
        preparar();
        const VentaPickHecha v =
            VenderPick(kt::central(), solicitud(c.modo, c.caballos, c.primera, c.cantidad, c.factor));
        const int n = c.modo - 2;
        const QString tabla = QStringLiteral("ma_pks%1").arg(n);
        SCOPED_TRACE(tabla.toStdString() + " " + c.caballos);
        EXPECT_EQ(v.aptas, c.aptas);
        EXPECT_DOUBLE_EQ(v.monto, c.monto);
        EXPECT_EQ(v.jugada, QString::fromLatin1(c.jugada));
        EXPECT_EQ(contarFilas(tabla), c.aptas);
        EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(tabla)).columnas(), c.columnas);
        if (c.filas) {
            EXPECT_EQ(combinacionesGuardadas(tabla, n), QString::fromLatin1(c.filas));
        }
        // Lo mismo en todas las filas del boleto, y ninguna en las tablas de los otros picks.
        const Resultado r = kt::central().consultar(
            QStringLiteral("SELECT COUNT(*) AS filas, MIN(monto) AS mmin, MAX(monto) AS mmax, MIN(aptas) AS amin, "
                           "MAX(aptas) AS amax, MIN(carrera_inicio) AS ini, MAX(carrera_final) AS fin, "
                           "MAX(ver) AS ver, COUNT(DISTINCT nu_boleto) AS boletos FROM %1")
                .arg(tabla));
        EXPECT_DOUBLE_EQ(r.valor(0, u"mmin").toDouble(), c.monto);
        EXPECT_DOUBLE_EQ(r.valor(0, u"mmax").toDouble(), c.monto);
        EXPECT_EQ(r.valor(0, u"amin").toLongLong(), c.aptas);
        EXPECT_EQ(r.valor(0, u"amax").toLongLong(), c.aptas);
        EXPECT_EQ(r.valor(0, u"ini").toLongLong(), c.primera);
        EXPECT_EQ(r.valor(0, u"fin").toLongLong(), c.primera + n - 1);
        EXPECT_EQ(r.valor(0, u"ver").toLongLong(), 0);
        EXPECT_EQ(r.valor(0, u"boletos").toLongLong(), 1);
        QStringList rets;
        for (int k = 1; k <= n; ++k)
            rets.append(QStringLiteral("ret%1").arg(k));
        EXPECT_EQ(kt::central()
                      .consultar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 <> 0").arg(tabla, rets.join(QStringLiteral(" + "))))
                      .valor(0, 0)
                      .toLongLong(),
                  0);
        EXPECT_EQ(filasGuardadas(), 1 + c.aptas);
        const Resultado b = kt::central().consultar(QStringLiteral("SELECT id_juego, carrera FROM ma_exoticas"));
        EXPECT_EQ(b.valor(0, u"id_juego").toLongLong(), c.modo + 1);
        EXPECT_EQ(b.valor(0, u"carrera").toLongLong(), c.primera);
    }
}

TEST_F(VentaPick, DosVentasSeguidasDanClavesYNumerosCrecientes)
{
    const VentaPickHecha a = VenderPick(kt::central(), solicitud(4, "1|2"));
    const VentaPickHecha b = VenderPick(kt::central(), solicitud(4, "3|4"));
    EXPECT_EQ(a.boleto.nuBoleto, QStringLiteral("212211"));
    EXPECT_EQ(b.boleto.nuBoleto, QStringLiteral("212212"));
    EXPECT_EQ(combinacionesGuardadas(QStringLiteral("ma_pks2"), 2), QStringLiteral("1-2,3-4"));
}

TEST_F(VentaPick, MonedaNacionalGuardaElMontoEnDolares)
{
    SolicitudPick s = solicitud(4, "1|2", 1, "2");
    s.idUsuario = 6;
    s.idCentro = 2;
    s.moneda = ModoMoneda::MonedaNacional;
    s.valorDolar = 45.5;
    const VentaPickHecha v = VenderPick(kt::central(), s);
    EXPECT_DOUBLE_EQ(v.monto, 2);
    EXPECT_EQ(v.boleto.claves.ClaveSello2, QStringLiteral("22") + v.boleto.nuBoleto);
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT monto, id_ch, id_usuario FROM ma_exoticas"));
    EXPECT_DOUBLE_EQ(r.valor(0, u"monto").toDouble(), 2);
    EXPECT_EQ(r.valor(0, u"id_ch").toLongLong(), 2);
    EXPECT_EQ(r.valor(0, u"id_usuario").toLongLong(), 6);
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT id_ch FROM ma_pks2")).valor(0, 0).toLongLong(), 2);
}

TEST_F(VentaPick, CadaRechazoNoDejaNadaEscrito)
{
    struct Caso {
        const char* nombre;
        const char* sql;  // cambio de los datos antes de vender, o nullptr
        std::function<void(SolicitudPick&)> cambio;
        const char* mensaje;
        const char* titulo;
    };
    const auto nada = [](SolicitudPick&) {};
    const std::vector<Caso> casos = {
        {"divisa en cero", nullptr,
         [](SolicitudPick& s) {
             s.moneda = ModoMoneda::MonedaNacional;
             s.valorDolar = 0;
         },
         "El valor de la divisa no puede ser cero en una taquilla en moneda nacional", "Verifique e Intente Nuevamente"},
        {"primera carrera sin filas", nullptr, [](SolicitudPick& s) { s.primeraCarrera = 0; },
         "VERIFIQUE LA INFORMACION INGRESADA COMO NUMERO DE CABALLO O CARRERA", "Validación del Sistema"},
        {"primera carrera que no es un entero", nullptr, [](SolicitudPick& s) { s.primeraCarrera = -1; },
         "VERIFIQUE LA INFORMACION INGRESADA COMO NUMERO DE CABALLO O CARRERA", "Validación del Sistema"},
        {"primera carrera cerrada al pick", "UPDATE carreras SET ventap3 = 0 WHERE id_hipodromo = 1 AND carrera = 1",
         nada, "LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA", "Validación del Sistema"},
        {"un 2 en la columna del pick no abre",
         "UPDATE carreras SET ventap3 = 2 WHERE id_hipodromo = 1 AND carrera = 1 AND nu_caballo = 5", nada,
         "LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA", "Validación del Sistema"},
        {"no quedan carreras", nullptr, [](SolicitudPick& s) { s.primeraCarrera = 7; },
         "YA NO SE PUEDE VENDER UN PICK3", "Verifique el Hipodromo"},
        {"una pata sin caballos", nullptr, [](SolicitudPick& s) { s.patas[2].clear(); },
         "VERIFIQUE LOS DATOS EL MONTO NO PUEDE DAR CERO", "Verifique el Hipodromo"},
        {"cantidad 0", nullptr, [](SolicitudPick& s) { s.cantidad = QStringLiteral("0"); },
         "VERIFIQUE LOS DATOS EL MONTO NO PUEDE DAR CERO", "Verifique el Hipodromo"},
        {"cantidad negativa", nullptr, [](SolicitudPick& s) { s.cantidad = QStringLiteral("-2"); },
         "LA CANTIDAD DEBE SER UN NUMERO ENTERO MAYOR QUE CERO", "Verifique el Hipodromo"},
        {"precio de media milésima", nullptr, [](SolicitudPick& s) { s.factor = 0.0005; },
         "EL PRECIO DE LA COMBINACION NO PUEDE TENER MAS DE DOS DECIMALES", "Verifique el Hipodromo"},
        {"precio con tres decimales", nullptr, [](SolicitudPick& s) { s.factor = 1.125; },
         "EL PRECIO DE LA COMBINACION NO PUEDE TENER MAS DE DOS DECIMALES", "Verifique el Hipodromo"},
        {"más combinaciones que el máximo", nullptr,
         [](SolicitudPick& s) {
             s.patas = patas("1 2 3|1 2|1 2 3");
             s.maximoCombinaciones = 17;
         },
         "EL BOLETO TIENE 18 COMBINACIONES Y EL MAXIMO PERMITIDO ES 17. REDUZCA LOS CABALLOS MARCADOS",
         "Validación del Sistema"},
        {"una pata sin corredores", "UPDATE carreras SET id_hipodromo = 99 WHERE id_hipodromo = 1 AND carrera = 2", nada,
         "NO SE ENCONTRO INFORMACION SOBRE ESA CARRERA", "INTENTE NUEVAMENTE"},
        {"caballo retirado en la segunda pata",
         "UPDATE carreras SET retirado = 1 WHERE id_hipodromo = 1 AND carrera = 2 AND nu_caballo = 5", nada,
         "EL CABALLO 5 DE LA CARRERA 2 ESTA RETIRADO", "Validación del Sistema"},
        {"caballo bloqueado en la tercera pata",
         "UPDATE carreras SET estado = 1 WHERE id_hipodromo = 1 AND carrera = 3 AND nu_caballo = 6", nada,
         "EL CABALLO 6 DE LA CARRERA 3 ESTA BLOQUEADO", "Validación del Sistema"},
        {"caballo sin fila", nullptr, [](SolicitudPick& s) { s.patas[1] = {5, 9}; },  // la 2 tiene 8
         "EL CABALLO 9 NO CORRE EN LA CARRERA 2", "Validación del Sistema"},
        {"caballo 0", nullptr, [](SolicitudPick& s) { s.patas[0] = {0, 1}; },
         "VERIFIQUE LA INFORMACION INGRESADA COMO NUMERO DE CABALLO O CARRERA", "Validación del Sistema"},
    };
    for (const Caso& c : casos) {
        preparar();
        if (c.sql)
            kt::central().ejecutar(QString::fromLatin1(c.sql));
        SolicitudPick s = solicitud(5, "1 2|5|6");  // un Pick 3 desde la carrera 1
        c.cambio(s);
        try {
            VenderPick(kt::central(), s);
            ADD_FAILURE() << c.nombre << ": se vendió";
        } catch (const VentaPickRechazada& e) {
            EXPECT_EQ(e.rechazo().mensaje, QString::fromUtf8(c.mensaje)) << c.nombre;
            EXPECT_EQ(e.rechazo().titulo, QString::fromUtf8(c.titulo)) << c.nombre;
        }
        EXPECT_EQ(filasGuardadas(), 0) << c.nombre;
    }
}

// Una falla de la base en el segundo lote de combinaciones (un Pick 3 de 12 × 9 × 11 = 1.188
// filas, más de un lote): no queda el boleto ni ninguna de sus filas.
TEST_F(VentaPick, UnaFallaEntreFilasNoDejaNada)
{
    Conexion& c = kt::central();
    c.ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS falla_pick"));
    c.ejecutar(QStringLiteral("CREATE TRIGGER falla_pick BEFORE INSERT ON ma_pks3 FOR EACH ROW "
                              "BEGIN IF NEW.c1 = 12 AND NEW.c2 = 9 AND NEW.c3 = 11 THEN "
                              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla de prueba'; END IF; END"));
    QString todos[3];
    for (int k = 0; k < 3; ++k)
        for (int h = 1; h <= (k == 0 ? 12 : k == 1 ? 9 : 11); ++h)
            todos[k] += QString::number(h) + QLatin1Char(' ');
    const QByteArray caballos = (todos[0] + u'|' + todos[1] + u'|' + todos[2]).toLatin1();
    const SolicitudPick s = solicitud(5, caballos.constData(), 3);

    EXPECT_THROW(VenderPick(c, s), ErrorBD);
    EXPECT_EQ(filasGuardadas(), 0);

    // La misma venta, sin la falla, guarda todo: el boleto y sus 1.188 filas.
    c.ejecutar(QStringLiteral("DROP TRIGGER falla_pick"));
    const VentaPickHecha v = VenderPick(c, s);
    EXPECT_EQ(v.aptas, 1188);
    EXPECT_EQ(contarFilas(QStringLiteral("ma_pks3")), 1188);
    EXPECT_EQ(contarFilas(QStringLiteral("ma_exoticas")), 1);
}

// Un cierre que otra conexión está confirmando en ese momento: la venta espera a que termine
// y lo ve, en vez de vender con la lectura de antes.
TEST_F(VentaPick, UnCierreEnCursoSeVeDentroDeLaTransaccion)
{
    Conexion otra = kt::nuevaConexion();
    otra.iniciarTransaccion();
    otra.ejecutar(QStringLiteral("UPDATE carreras SET ventap3 = 0 WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 1"),
                  {kFecha});
    std::thread cierre([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        otra.confirmar();
    });
    try {
        VenderPick(kt::central(), solicitud(5, "1|2|3"));
        ADD_FAILURE() << "vendió con la primera carrera cerrada";
    } catch (const VentaPickRechazada& e) {
        EXPECT_EQ(e.rechazo().mensaje, QStringLiteral("LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA"));
    }
    cierre.join();
    EXPECT_EQ(filasGuardadas(), 0);
}

// Un Pick 3 abierto sólo en su primera carrera se vende: las carreras 2 y 3 tienen ventap3
// en 0, como las deja quien abre los picks que empiezan en la carrera 1.
TEST_F(VentaPick, UnPickAbiertoSoloEnSuPrimeraCarreraSeVende)
{
    kt::central().ejecutar(
        QStringLiteral("UPDATE carreras SET ventap3 = 0 WHERE fecha = ? AND id_hipodromo = 1 AND carrera IN (2, 3)"),
        {kFecha});
    const VentaPickHecha v = VenderPick(kt::central(), solicitud(5, "1 2|5|6"));
    EXPECT_EQ(v.aptas, 2);
    EXPECT_EQ(contarFilas(QStringLiteral("ma_exoticas")), 1);
    EXPECT_EQ(contarFilas(QStringLiteral("ma_pks3")), 2);
}

TEST_F(VentaPick, UnModoQueNoEsDePickNoSeVende)
{
    for (int modo : {0, 1, 3, 9})
        EXPECT_THROW(VenderPick(kt::central(), solicitud(modo, "1|2")), std::invalid_argument) << modo;
    EXPECT_EQ(filasGuardadas(), 0);
}

}  // namespace
