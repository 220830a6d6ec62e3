// La venta de ganador/place/show contra la base: revisiones en su orden, la fila guardada,
// número y sellos, la moneda nacional, el cierre dentro de la transacción y la venta desde
// 20 taquillas a la vez.

#include "sale/wps/VentaWps.h"

#include "core/Cifrado.h"
#include "core/Conexiones.h"
#include "core/Montos.h"
#include "core/db/Guion.h"
#include "sale/NumeracionBoletos.h"
#include "sale/venta_datos.h"
#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>

#include <QSet>

#include <atomic>
#include <cmath>
#include <limits>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

// Builds a valid dollar request that each test then alters just where it needs to. Place and show
// default to 0, which is a valid amount as long as one of the three is above zero.
SolicitudWps solicitudDolar(qint64 carrera, qint64 caballo, MontoTecleado win, MontoTecleado place = 0.0,
                            MontoTecleado show = 0.0)
{
    SolicitudWps s;
    s.idUsuario = 5;
    s.idCentro = 1;
    s.moneda = ModoMoneda::Dolar;
    s.idHipodromo = 1;
    s.carrera = carrera;
    s.caballo = caballo;
    s.win = win;
    s.place = place;
    s.show = show;
    // The three limits differ so that a check against the wrong one shows up: place 80.5 would
    // pass under the win limit of 100, and show 61 would pass under the place limit of 80.
    s.maxWin = 100;
    s.maxPlace = 80;
    s.maxShow = 60;
    return s;
}

// Counts rows through the shared central connection, so tickets sold on another connection show up
// here once they are confirmed.
qint64 boletosGuardados()
{
    return kt::central().consultar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")).valor(0, 0).toLongLong();
}

class VentaWps : public ::testing::Test {
protected:
    // Reloads the data before each test. The tests rely on it: several expect the first sale to
    // get number 1, and they name races and horses whose state a previous test may have changed.
    void SetUp() override { venta_datos::cargar(); }
};

TEST_F(VentaWps, GuardaLasVeintiunColumnasConNumeroYSellos)
{
    const BoletoVendido b = VenderWps(kt::central(), solicitudDolar(2, 7, 10.0, 2.5, 0.0));

    EXPECT_EQ(b.numero, 1);
    EXPECT_EQ(b.nuBoleto, QStringLiteral("112201"));  // "1", mes 12, día 20, fila 1
    // Claves: caballo, centro y número; total ("." decimal), centro y número; carrera...
    EXPECT_EQ(b.claves.ClaveSello1, QStringLiteral("71112201"));
    // The total is 10.0 + 2.5 + 0.0 = 12.5, written with a point and no trailing zeros; then come
    // centre "1" and ticket "112201", giving "12.5" + "1" + "112201". The parts are joined without
    // separators, so their order is all that defines the key.
    EXPECT_EQ(b.claves.ClaveSello2, QStringLiteral("12.51112201"));
    EXPECT_EQ(b.claves.ClaveSello5, QStringLiteral("21112201"));
    // The first seal is checked by opening it with its key, the other two by sealing again and
    // comparing. The second way needs Encriptar to give the same text whenever it gets the same
    // input.
    EXPECT_EQ(Desencriptar(b.sellos.llave, QStringLiteral("71112201")), QStringLiteral("112201"));
    EXPECT_EQ(b.sellos.llave2, Encriptar(QStringLiteral("112201"), QStringLiteral("12.51112201")));
    EXPECT_EQ(b.sellos.llave5, Encriptar(QStringLiteral("112201"), QStringLiteral("21112201")));

    // SELECT * makes the comparison positional: adding, removing or moving a column in
    // ma_principal breaks this test even if the sale still writes the right values.
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT * FROM ma_principal"));
    ASSERT_EQ(r.filas(), 1);
    ASSERT_EQ(r.columnas(), 21);
    // Starts with number 1, race 2, horse 7, the three amounts, user 5 and centre 1. The C++ type
    // of each literal matters as well, because the loop below picks its comparison from it.
    const QVariantList esperado = {1.0,  2,    7,     10.0, 2.5, 0.0, 5, 1, QStringLiteral("13:47:30"),
                                   venta_datos::kFecha, 0, QStringLiteral("112201"), 0.0, QString(),
                                   b.sellos.llave, b.sellos.llave2, QStringLiteral("0"), QStringLiteral("0"),
                                   b.sellos.llave5, QStringLiteral("0"), 1};
    for (int i = 0; i < 21; ++i) {
        const QVariant& v = r.valor(0, i);
        const QVariant& e = esperado[i];
        // Writing 10 instead of 10.0 in the list would compare that column as an integer and drop
        // its decimals. Integers go through toLongLong so that the column's width does not matter;
        // texts must match as they are.
        if (e.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(v.toDouble(), e.toDouble()) << "columna " << i + 1;
        else if (e.typeId() == QMetaType::Int)
            EXPECT_EQ(v.toLongLong(), e.toLongLong()) << "columna " << i + 1;
        else
            EXPECT_EQ(v, e) << "columna " << i + 1 << " " << r.nombresColumnas()[i].toStdString();
    }
}

TEST_F(VentaWps, DosVentasSeguidasDanNumerosConsecutivos)
{
    const BoletoVendido a = VenderWps(kt::central(), solicitudDolar(2, 1, 5.0));
    const BoletoVendido b = VenderWps(kt::central(), solicitudDolar(2, 2, 5.0));
    EXPECT_EQ(a.nuBoleto, QStringLiteral("112201"));
    EXPECT_EQ(b.nuBoleto, QStringLiteral("112202"));
}

TEST_F(VentaWps, MonedaNacionalGuardaDolaresYComparaLimitesEnDolares)
{
    SolicitudWps s = solicitudDolar(2, 1, 100.0, 0.0, 0.0);
    // User and centre change together with the currency mode, so the request belongs to a till
    // other than the dollar one.
    s.idUsuario = 6;
    s.idCentro = 2;
    s.moneda = ModoMoneda::MonedaNacional;
    // Typed amounts are divided by this rate before they are stored or compared: 100 typed at 40
    // becomes 2.5 dollars.
    s.valorDolar = 40;
    s.maxWin = 2.5;  // 100 / 40 = 2.5: igual al máximo, pasa
    const BoletoVendido b = VenderWps(kt::central(), s);
    EXPECT_DOUBLE_EQ(b.montos.win, 2.5);
    // The sealed total is the dollar one: "2.5", then centre "2", then the ticket. Sealing the
    // typed 100 would give a key that does not match the stored row.
    EXPECT_EQ(b.claves.ClaveSello2, QStringLiteral("2.52") + b.nuBoleto);
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT win, id_ch, id_usuario FROM ma_principal"));
    EXPECT_DOUBLE_EQ(r.valor(0, u"win").toDouble(), 2.5);
    EXPECT_EQ(r.valor(0, u"id_ch").toLongLong(), 2);

    // Lo tecleado lleva dos decimales en bolívares; su valor en dólares queda con los suyos.
    s.win = 1.5;
    // 1.5 / 40 = 0.0375, which has four decimals. The two-decimal rule applies to what was typed,
    // so the converted value must neither be rejected nor rounded to cents.
    const BoletoVendido centavos = VenderWps(kt::central(), s);
    EXPECT_DOUBLE_EQ(centavos.montos.win, 1.5 / 40);

    s.win = 100.0;
    // The same 100 that passed against 2.5 now fails, since 2.5 is above 2.49. The limit is
    // inclusive and is read in dollars.
    s.maxWin = 2.49;
    try {
        VenderWps(kt::central(), s);
        FAIL() << "vendió por encima del máximo en dólares";
    } catch (const VentaRechazada& e) {
        EXPECT_EQ(e.rechazo().mensaje, QStringLiteral("EL MONTO EN DIRECTA ES MAYOR AL PERMITIDO POR JUGADA"));
    }
}

// --- orden de las revisiones -----------------------------------------------------------------

struct CasoRechazo {
    const char* nombre;
    // Applied to a request that would otherwise sell (race 2, horse 1, win 10), so the rejection
    // comes from what this function or the SQL changed.
    std::function<void(SolicitudWps&)> solicitud;
    const char* sql;  // cambio previo de los datos, o nullptr
    const char* mensaje;
    const char* titulo;
    // The form field that the rejection points to. Invalid place and show amounts still point to
    // Win; Place and Show appear just when their own maximum is exceeded, and Ninguno when the
    // fault is not tied to a field.
    CampoVenta campo;
};

const char* const kTituloRevision = "VERIFIQUE E INTENTE DE NUEVO";

TEST_F(VentaWps, CadaRevisionRechazaEnSuOrdenSinGuardarNada)
{
    // Rows that break two rules at once fix the order of the checks: the expected message belongs
    // to the rule that must be looked at first. Swapping two checks in the sale changes the
    // message and fails the row, even though the sale is still rejected.
    const std::vector<CasoRechazo> casos = {
        {"divisa en cero antes que el caballo inexistente",
         [](SolicitudWps& s) {
             // A zero rate would be the divisor for the amounts, so it has to be rejected before
             // anything is converted; horse 99, which has no row, shows that it also comes before
             // the horse lookup.
             s.moneda = ModoMoneda::MonedaNacional;
             s.valorDolar = 0;
             s.caballo = 99;
         },
         nullptr, "El valor de la divisa no puede ser cero en una taquilla en moneda nacional",
         "Verifique e Intente Nuevamente", CampoVenta::Ninguno},
        {"caballo sin fila antes que el monto negativo",
         [](SolicitudWps& s) {
             s.caballo = 99;
             s.win = -5.0;
         },
         nullptr, "VERIFIQUE LA INFORMACION INGRESADA COMO NUMERO DE CABALLO O CARRERA", "Validación del Sistema",
         CampoVenta::Ninguno},
        {"carrera sin filas", [](SolicitudWps& s) { s.carrera = 9; }, nullptr,
         "VERIFIQUE LA INFORMACION INGRESADA COMO NUMERO DE CABALLO O CARRERA", "Validación del Sistema",
         CampoVenta::Ninguno},
        {"carrera cerrada antes que el monto negativo",
         [](SolicitudWps& s) {
             // Race 1 is closed and the amount is negative: the closed race must win, because it
             // is checked before the amounts.
             s.carrera = 1;
             s.win = -1.0;
         },
         nullptr, "LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA", "Validación del Sistema",
         CampoVenta::Ninguno},
        {"win negativo", [](SolicitudWps& s) { s.win = -1.0; }, nullptr, "EL MONTO DE WIN NO ES VALIDO",
         kTituloRevision, CampoVenta::Win},
        {"win que no es un número", [](SolicitudWps& s) { s.win = std::nullopt; }, nullptr,
         "EL MONTO DE WIN NO ES VALIDO", kTituloRevision, CampoVenta::Win},
        {"win infinito", [](SolicitudWps& s) { s.win = std::numeric_limits<double>::infinity(); }, nullptr,
         "EL MONTO DE WIN NO ES VALIDO", kTituloRevision, CampoVenta::Win},
        {"place que no es un número (NaN)", [](SolicitudWps& s) { s.place = std::nan(""); }, nullptr,
         "EL MONTO DE PLACE NO ES VALIDO", kTituloRevision, CampoVenta::Win},
        {"show antes que place",
         [](SolicitudWps& s) {
             // Both amounts are invalid and the message names show, so the amounts are not checked
             // in the order in which the request lists them.
             s.show = -1.0;
             s.place = -1.0;
         },
         nullptr, "EL MONTO DE SHOW NO ES VALIDO", kTituloRevision, CampoVenta::Win},
        {"place negativo", [](SolicitudWps& s) { s.place = -0.5; }, nullptr, "EL MONTO DE PLACE NO ES VALIDO",
         kTituloRevision, CampoVenta::Win},
        {"win de una milésima", [](SolicitudWps& s) { s.win = 0.001; }, nullptr, "EL MONTO DE WIN NO ES VALIDO",
         kTituloRevision, CampoVenta::Win},
        {"place con tres decimales", [](SolicitudWps& s) { s.place = 1.005; }, nullptr,
         "EL MONTO DE PLACE NO ES VALIDO", kTituloRevision, CampoVenta::Win},
        {"show en moneda nacional con tres decimales",
         [](SolicitudWps& s) {
             s.idUsuario = 6;
             s.idCentro = 2;
             s.moneda = ModoMoneda::MonedaNacional;
             s.valorDolar = 40;
             // The decimals are counted on the typed 40.125, not on its dollar value of 1.003125;
             // a whole typed amount may well have more than two decimals once divided.
             s.show = 40.125;
         },
         nullptr, "EL MONTO DE SHOW NO ES VALIDO", kTituloRevision, CampoVenta::Win},
        {"caballo por encima de cab_max", [](SolicitudWps& s) { s.caballo = 8; }, "UPDATE configuracion SET cab_max = 7",
         "EL NUMERO DE CABALLO NO ES VALIDO", kTituloRevision, CampoVenta::Win},
        {"caballo retirado", [](SolicitudWps& s) { s.caballo = 3; }, nullptr, "EL CABALLO ESTA RETIRADO",
         kTituloRevision, CampoVenta::Win},
        {"caballo sin nombre", [](SolicitudWps& s) { s.caballo = 6; }, nullptr,
         "EL NUMERO DEL CABALLO NO EXISTE PARA ESTA CARRERA", kTituloRevision, CampoVenta::Win},
        {"cupo lleno", [](SolicitudWps& s) { s.caballo = 5; }, nullptr, "SE HA LLENADO EL CUPO DE VENTA A ESTE CABALLO",
         kTituloRevision, CampoVenta::Win},
        {"caballo bloqueado", [](SolicitudWps& s) { s.caballo = 4; }, nullptr,
         "SE HA LLENADO EL CUPO DE VENTA A ESTE CABALLO", kTituloRevision, CampoVenta::Win},
        {"win un centavo sobre el máximo", [](SolicitudWps& s) { s.win = 100.01; }, nullptr,
         "EL MONTO EN DIRECTA ES MAYOR AL PERMITIDO POR JUGADA", kTituloRevision, CampoVenta::Win},
        {"place sobre el máximo", [](SolicitudWps& s) { s.place = 80.5; }, nullptr,
         "EL MONTO EN PLACE ES MAYOR AL PERMITIDO POR JUGADA", kTituloRevision, CampoVenta::Place},
        {"show sobre el máximo", [](SolicitudWps& s) { s.show = 61.0; }, nullptr,
         "EL SHOW EN PLACE ES MAYOR AL PERMITIDO POR JUGADA", kTituloRevision, CampoVenta::Show},
        {"total sobre topeboleto",
         [](SolicitudWps& s) {
             // Win and place sit exactly on their own limits of 100 and 80, so both pass; their
             // sum of 180 is what exceeds the ticket limit of 150.
             s.win = 100.0;
             s.place = 80.0;
         },
         "UPDATE configuracion SET topeboleto = 150", "EL MONTO ES MAYOR AL PERMITIDO POR JUGADA", kTituloRevision,
         CampoVenta::Win},
        {"topeboleto cero rechaza todo monto", [](SolicitudWps&) {}, "UPDATE configuracion SET topeboleto = 0",
         "EL MONTO ES MAYOR AL PERMITIDO POR JUGADA", kTituloRevision, CampoVenta::Win},
        {"cuatro caballos corriendo", [](SolicitudWps& s) { s.carrera = 3; }, nullptr,
         "NO SE VENDE CON 4 CABALLOS O MENOS", "PARAMETROS DE VENTA", CampoVenta::Ninguno},
        {"venta distinta de 1", [](SolicitudWps&) {}, "UPDATE carreras SET venta = 2 WHERE carrera = 2",
         "LA CARRERA ESTA CERRADA, NO SE PUEDEN HACER CAMBIOS", "Validación del Sistema", CampoVenta::Ninguno},
        {"los tres montos en cero",
         [](SolicitudWps& s) {
             // The base request carries win 10, so it has to be cleared here. Zero is accepted in
             // any single field; it is the three together that are rejected, with the cursor sent
             // back to Win.
             s.win = 0.0;
             s.place = 0.0;
             s.show = 0.0;
         },
         nullptr, "DEBE INGRESAR UN MONTO VALIDO EN ALGUNAS DE LAS OPCIONES", kTituloRevision, CampoVenta::Win},
    };
    for (const CasoRechazo& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Some rows alter configuracion or carreras, and those changes would leak into the
        // following rows without a fresh load.
        venta_datos::cargar();
        if (caso.sql)
            kt::central().ejecutar(QString::fromUtf8(caso.sql));
        SolicitudWps s = solicitudDolar(2, 1, 10.0);
        caso.solicitud(s);
        try {
            VenderWps(kt::central(), s);
            // ADD_FAILURE records the failure and lets the remaining rows run, whereas FAIL would
            // leave the test at the first one.
            ADD_FAILURE() << "se vendió";
        } catch (const VentaRechazada& e) {
            EXPECT_EQ(e.rechazo().mensaje, QString::fromUtf8(caso.mensaje));
            EXPECT_EQ(e.rechazo().titulo, QString::fromUtf8(caso.titulo));
            EXPECT_EQ(e.rechazo().campo, caso.campo);
        }
        // A rejection must leave no ticket behind, whichever check raised it.
        EXPECT_EQ(boletosGuardados(), 0);
    }
}

TEST_F(VentaWps, LosLimitesIgualesPasan)
{
    // Caballo igual a cab_max, win igual al máximo, carrera con exactamente 5 corriendo.
    kt::central().ejecutar(QStringLiteral("UPDATE configuracion SET cab_max = 7"));
    // Clears the scratches of race 3, takes out horse 5 and then adds horse 6 below, which leaves
    // exactly five running. It is the nearest passing case to the race with four that is rejected
    // above.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 0 WHERE carrera = 3"));
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE carrera = 3 AND nu_caballo = 5"));
    esc::crearCarrera({.fecha = QDate(2026, 12, 20),
                       .numero = 3,
                       .hora = QTime(14, 40),
                       .corredores = {{6, QStringLiteral("TERCERA 6")}},
                       .venta = 1});
    // Horse 7 equals cab_max and win 100 equals its maximum. Their rejected neighbours are horse 8
    // and win 100.01.
    EXPECT_NO_THROW(VenderWps(kt::central(), solicitudDolar(2, 7, 100.0)));
    EXPECT_NO_THROW(VenderWps(kt::central(), solicitudDolar(3, 1, 1.0)));
    EXPECT_EQ(boletosGuardados(), 2);
}

// --- la numeración ---------------------------------------------------------------------------

// Crear el día vuelve a hacer ma_principal y reinicia su secuencia: el primer boleto del día
// nuevo es otra vez el 1. Un reinicio dentro de una transacción se niega (ALTER SEQUENCE la
// confirmaría a medias).
TEST_F(VentaWps, ReiniciarLaNumeracionVuelveAEmpezarEnUno)
{
    Conexion& c = kt::central();
    // Two sales move the sequence forward first; otherwise getting 1 at the end would prove
    // nothing about the reset.
    VenderWps(c, solicitudDolar(2, 7, 1.0));
    EXPECT_EQ(VenderWps(c, solicitudDolar(2, 7, 1.0)).numero, 2);
    c.ejecutar(QStringLiteral("DROP TABLE IF EXISTS `ma_principal`"));
    EjecutarGuion(c, QStringLiteral(KESTO_SOURCE_DIR "/schema/ma_principal.sql"));
    // Done after the table has been made again: the old rows are gone, so restarting at 1 cannot
    // repeat a stored number.
    ReiniciarNumeracionPrincipal(c);
    const BoletoVendido b = VenderWps(c, solicitudDolar(2, 7, 1.0));
    EXPECT_EQ(b.numero, 1);
    EXPECT_EQ(b.nuBoleto, QStringLiteral("112201"));
    EXPECT_EQ(boletosGuardados(), 1);

    // The open transaction is the condition under test. The refusal is a std::logic_error and not
    // a VentaRechazada: it signals a wrong call by the program, not a sale that was turned down.
    Transaccion t(c);
    EXPECT_THROW(ReiniciarNumeracionPrincipal(c), std::logic_error);
}

// La venta habla tres veces con el servidor: la lectura que da la clave, el volcado que deja
// la clave escrita (una caída no la vuelve a dar) y el insert con guarda (sin un SELECT
// LAST_INSERT_ID() escondido, sin transacción ni actualización).
TEST_F(VentaWps, LaVentaHablaTresVecesConElServidor)
{
    Conexion& c = kt::central();
    // This sale stays out of the count, so that work done once per connection does not add to the
    // figure.
    VenderWps(c, solicitudDolar(2, 7, 1.0));
    const qint64 antes = c.intercambios();
    VenderWps(c, solicitudDolar(2, 7, 1.0));
    // An exact count: one more query or a transaction around the insert would raise it and fail
    // here, even with the ticket saved correctly.
    EXPECT_EQ(c.intercambios() - antes, 3);
}

// Una venta rechazada deja sin usar la clave que tomó: el boleto siguiente salta ese número,
// y nada más cambia.
TEST_F(VentaWps, UnaVentaRechazadaDejaUnHuecoEnLaNumeracion)
{
    Conexion& c = kt::central();
    EXPECT_EQ(VenderWps(c, solicitudDolar(2, 7, 1.0)).numero, 1);
    EXPECT_THROW(VenderWps(c, solicitudDolar(1, 1, 1.0)), VentaRechazada);  // la carrera 1 está cerrada
    const BoletoVendido b = VenderWps(c, solicitudDolar(2, 7, 1.0));
    // The rejected sale used up a number after 1, so the next is at least 3. The test asks for
    // more than 2, not for exactly 3, and builds the expected ticket from the number it got: 3
    // would give "112203".
    EXPECT_GT(b.numero, 2);
    EXPECT_EQ(b.nuBoleto, QStringLiteral("11220") + QString::number(b.numero));
    EXPECT_EQ(boletosGuardados(), 2);
}

// --- el cierre dentro de la transacción -------------------------------------------------------

TEST_F(VentaWps, UnCierreQueLlegaTrasLaLecturaNoDejaVender)
{
    // Otra sesión cierra la carrera y aún no confirma: la venta lee la carrera abierta, pasa
    // sus revisiones y espera en el insert; cuando el cierre se confirma, no vende.
    Conexion cierre = kt::nuevaConexion();
    cierre.iniciarTransaccion();
    // Until it is confirmed, this update keeps the rows of the race locked: plain reads still see
    // the race open, but the guarded insert has to wait.
    cierre.ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE id_hipodromo = 1 AND carrera = 2"));

    // std::launch::async forces a real thread. A deferred task would not start until get(), and
    // wait_for would return deferred instead of timeout.
    auto venta = std::async(std::launch::async, [] {
        Conexion propia = kt::nuevaConexion();
        try {
            VenderWps(propia, solicitudDolar(2, 1, 10.0));
            return QStringLiteral("vendió");
        } catch (const VentaRechazada& e) {
            return e.rechazo().mensaje;
        }
    });
    // Still unfinished after half a second means that the sale is held at the lock. If it had
    // already ended, it would have decided on the state before the closing.
    EXPECT_EQ(venta.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout)
        << "la venta no esperó al cierre";
    // Must come before get(): the sale is waiting for this confirmation, so asking for its result
    // first would leave both sides stuck until the database gave up the wait.
    cierre.confirmar();
    EXPECT_EQ(venta.get(), QStringLiteral("LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA"));
    EXPECT_EQ(boletosGuardados(), 0);
}

// Un retiro que deja la carrera con 4 caballos, confirmado mientras la venta espera en su
// insert: la venta ya había leído 5 corriendo, pero no vende en un campo de 4.
TEST_F(VentaWps, UnRetiroQueDejaCuatroCaballosTrasLaLecturaNoDejaVender)
{
    // Confirmed at once, before the sale starts, so that it reads five running horses and passes
    // its first check.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE id_hipodromo = 2 AND nu_caballo = 5"));
    Conexion retiro = kt::nuevaConexion();
    retiro.iniciarTransaccion();
    retiro.ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE id_hipodromo = 2 AND nu_caballo = 6"));

    auto venta = std::async(std::launch::async, [] {
        Conexion propia = kt::nuevaConexion();
        SolicitudWps s = solicitudDolar(1, 1, 10.0);
        // Race 1 of racetrack 2 is open; race 1 of racetrack 1, which the helper would leave
        // selected, is closed and would give another rejection.
        s.idHipodromo = 2;
        try {
            VenderWps(propia, s);
            return QStringLiteral("vendió");
        } catch (const VentaRechazada& e) {
            return e.rechazo().mensaje;
        }
    });
    EXPECT_EQ(venta.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout)
        << "la venta no esperó al retiro";
    retiro.confirmar();
    // The message must name the condition that failed after the wait. The race is still open here,
    // so reporting it as closed would be wrong.
    EXPECT_EQ(venta.get(), QStringLiteral("NO SE VENDE CON 4 CABALLOS O MENOS"));
    EXPECT_EQ(boletosGuardados(), 0);
}

TEST_F(VentaWps, VeinteTaquillasALaVezConCierreAMitad)
{
    constexpr int kTaquillas = 20;
    for (int i = 0; i < kTaquillas; ++i)
        kt::central().ejecutar(
            QStringLiteral("INSERT INTO usuarios (usuario, estatus, id_ch, nombre, nivel, id_usuario, mascara) "
                           "VALUES (?, 'Activo', 1, ?, 'Taquilla', ?, 1)"),
            {QStringLiteral("hilo%1").arg(i), QStringLiteral("HILO %1").arg(i), 100 + i});

    // The flag and the counter are declared before the futures, so they outlive them: futures from
    // std::async wait for their thread when destroyed, and the threads use both by reference.
    std::atomic<bool> cerrada{false};
    std::atomic<int> vendidasTrasCierre{0};
    std::vector<std::future<int>> hilos;
    for (int i = 0; i < kTaquillas; ++i) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run; the two atomics are shared on purpose.
        hilos.push_back(std::async(std::launch::async, [i, &cerrada, &vendidasTrasCierre] {
            Conexion propia = kt::nuevaConexion();
            // Odd tills bet on horse 1 and even ones on horse 2, with amounts from 1 to 20, all
            // under the win limit. Different amounts make a row that mixes the data of two tills
            // show up in its seals.
            SolicitudWps s = solicitudDolar(2, (i % 2) ? 1 : 2, 1.0 + i);
            s.idUsuario = 100 + i;
            int vendidas = 0;
            // The cap makes the thread end even if it never sees the race closed.
            for (int intento = 0; intento < 400; ++intento) {
                // Read before the sale, not after: a sale that began with the race open may finish
                // around the closing, and reading the flag later would wrongly count it as sold
                // after it.
                const bool yaCerrada = cerrada.load();
                try {
                    VenderWps(propia, s);
                    ++vendidas;
                    if (yaCerrada)
                        ++vendidasTrasCierre;  // empezó después de confirmado el cierre
                } catch (const VentaRechazada& e) {
                    if (e.rechazo().mensaje == QStringLiteral("LA CARRERA ESTA CERRADA, NO SE PUEDE HACER NINGUNA VENTA"))
                        break;
                    // Any other rejection is an error in this test. It leaves the thread, is kept
                    // in its future and comes out again at h.get().
                    throw;
                }
            }
            return vendidas;
        }));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    Conexion cierre = kt::nuevaConexion();
    // No transaction is opened here, so the update is confirmed when the call returns. That is why
    // the flag can be raised right afterwards.
    cierre.ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE id_hipodromo = 1 AND carrera = 2"));
    cerrada = true;
    // Lo confirmado hasta el cierre; nada puede confirmarse después.
    const qint64 alCerrar =
        cierre.consultar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")).valor(0, 0).toLongLong();

    int total = 0;
    // Waits for the tills to stop before the final count; counting earlier could miss a late
    // insert. A till's count adds to the total what it believes it sold.
    for (auto& h : hilos)
        total += h.get();
    EXPECT_EQ(vendidasTrasCierre.load(), 0);
    // Guards against an empty success: if the race closed before the tills got going, the
    // equalities below would hold without having tested any competition.
    EXPECT_GT(alCerrar, kTaquillas) << "el cierre llegó antes de que las taquillas vendieran";
    EXPECT_EQ(boletosGuardados(), alCerrar);
    // Compares what the tills were told with what was stored: a ticket returned without a row, or
    // a row whose till got an error, breaks the equality.
    EXPECT_EQ(total, alCerrar);

    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT numero, nu_boleto, llave, llave2, llave5, caballo, carrera, win, place, showj, "
                       "id_ch FROM ma_principal"));
    QSet<QString> numeros;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const QString nu = r.valor(i, u"nu_boleto").toString();
        // The column is read as a double; whole numbers are exact up to 2^53, so the conversion
        // loses nothing at these sizes.
        const qint64 numero = static_cast<qint64>(r.valor(i, u"numero").toDouble());
        ASSERT_EQ(nu, QStringLiteral("11220") + QString::number(numero)) << "boleto sin número";
        const double suma = r.valor(i, u"win").toDouble() + r.valor(i, u"showj").toDouble() +
                             r.valor(i, u"place").toDouble();
        // The seals are worked out again from the stored columns alone. For a ticket on horse 1
        // the first key is "1" + "1" + ticket, so a row holding another till's horse or number
        // would not match its seal.
        const SellosWps esperados = SellarBoletoWps(
            ClavesSelloBoletoWps(r.valor(i, u"caballo").toLongLong(), suma, r.valor(i, u"carrera").toLongLong(),
                                 r.valor(i, u"id_ch").toLongLong(), nu),
            nu);
        EXPECT_EQ(r.valor(i, u"llave").toString(), esperados.llave) << nu.toStdString();
        EXPECT_EQ(r.valor(i, u"llave2").toString(), esperados.llave2) << nu.toStdString();
        EXPECT_EQ(r.valor(i, u"llave5").toString(), esperados.llave5) << nu.toStdString();
        numeros.insert(nu);
    }
    // A set drops repeats, so its size equals the number of rows just when no two tickets share a
    // number.
    EXPECT_EQ(numeros.size(), r.filas()) << "dos boletos con el mismo número";
}

}  // namespace
