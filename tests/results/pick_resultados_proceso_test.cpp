// El procesamiento del resultado de un pick contra la base: marcas de las patas decididas,
// premios con su tope, combinaciones con retirados, el modo de un centro, los boletos ya
// pagados, los rechazos que no escriben nada, una falla a mitad que no deja nada y los
// sellos que acepta el cobro de la taquilla.

#include "tests/results/pick_resultados_datos.h"

#include "core/Montos.h"
#include "core/db/ErrorBD.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

using namespace pick_resultados;

namespace {

class ProcesoPick : public ::testing::Test {
protected:
    void SetUp() override { preparar(); }
};

TEST_F(ProcesoPick, MarcaLasCombinacionesDeLasPatasDecididasDelPrincipio)
{
    vender(3, "1 2|3|4");    // 1-3-4, 2-3-4
    vender(3, "5|3 6|4 5");  // 5-3-4, 5-3-5, 5-6-4, 5-6-5
    vender(3, "7|8|1");
    cerrar(3, 1);
    struct Caso {
        const char* ganadores;
        const char* marcadas;
    } casos[] = {
        {"1||", "1-3-4"},
        {"1 5|3|", "1-3-4,5-3-4,5-3-5"},             // empate en la primera pata
        {"5|6|", "5-6-4,5-6-5"},
        {"1||4", ""},                                // un hueco antes de una pata decidida
        {"|3|", ""},
        {"5|3 6|5", "5-3-5,5-6-5"},                  // todas decididas
        {"9|7|9", ""},                               // corren, pero nadie los jugó
    };
    for (const Caso& c : casos) {
        const ProcesoPickHecho h = ProcesarPick(kt::central(), proceso(3, c.ganadores, 12));
        EXPECT_EQ(marcadas(3), QString::fromLatin1(c.marcadas)) << c.ganadores;
        EXPECT_EQ(h.marcadas, QString::fromLatin1(c.marcadas).split(u',', Qt::SkipEmptyParts).size()) << c.ganadores;
    }
}

TEST_F(ProcesoPick, UnaPataDecididaRegistraElResultadoSinPremiar)
{
    const Boleto b = vender(6, "5|3|1|2|9|4");
    cerrar(6, 1);
    const ProcesoPickHecho h = ProcesarPick(kt::central(), proceso(6, "5|||||", 0.5));
    EXPECT_FALSE(h.completo);
    EXPECT_EQ(h.premiados, 0);
    EXPECT_EQ(marcadas(6), QStringLiteral("5-3-1-2-9-4"));
    EXPECT_EQ(estado(b).estatus, 0);
    EXPECT_DOUBLE_EQ(estado(b).cobrado, 0);

    // El registro se escribe en cada corrida que pasa las revisiones, con D.
    const Resultado r = kt::central().consultar(QStringLiteral(
        "SELECT fecha, hora, id_hipodromo, rango_carreras, dividendo, llegadas, id_usuario, id_juego FROM confirmaciones_piks"));
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.valor(0, 0).toDate(), kFecha);
    EXPECT_EQ(r.valor(0, 1).toString(), QStringLiteral("09:00:00"));
    EXPECT_EQ(r.valor(0, 2).toLongLong(), kHipodromo);
    EXPECT_EQ(r.valor(0, 3).toString(), QStringLiteral("1 /  6"));
    EXPECT_DOUBLE_EQ(r.valor(0, 4).toDouble(), 0.5);
    EXPECT_EQ(r.valor(0, 5).toString(), QStringLiteral("5/0/0/0/0/0 "));
    EXPECT_EQ(r.valor(0, 6).toLongLong(), kAdministrador);
    EXPECT_EQ(r.valor(0, 7).toLongLong(), 9);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE carrera = 6 AND fecha = ? AND id_hipodromo = 1 "
                                    "AND div_pick6 = 0.5"),
                     {kFecha}),
              10);  // las 10 filas de la última carrera

    // El mismo resultado otra vez: otra fila del registro.
    ProcesarPick(kt::central(), proceso(6, "5 3|3 7|1|2|9|4", 25));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM confirmaciones_piks")), 2);
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT llegadas FROM confirmaciones_piks ORDER BY id_confirmacion DESC LIMIT 1"))
                  .valor(0, 0)
                  .toString(),
              QStringLiteral("5 , 3 /3 , 7 /1/2/9/4 "));
}

TEST_F(ProcesoPick, ElPremioEsLaApuestaPorCombinacionPorGanadorasPorDividendoHastaElTope)
{
    struct Caso {
        double tope;
        double dividendo;
        double premio;
    } casos[] = {
        {20000, 30, 300},  // 10 / 2 × 2 × 30
        {150, 30, 150},    // el tope
        {0, 30, 300},      // un tope 0 no limita
        {20000, 6.25, 62.5},
    };
    for (const Caso& c : casos) {
        preparar();
        kt::central().ejecutar(QStringLiteral("UPDATE hipodromos_reglas SET pick3 = ? WHERE id_clase = 1"), {c.tope});
        const Boleto ganador = vender(3, "1 2|3|4", 1, "5");  // 2 combinaciones, monto 10
        const Boleto perdedor = vender(3, "7|3|4");
        cerrar(3, 1);
        const ProcesoPickHecho h = ProcesarPick(kt::central(), proceso(3, "1 2|3|4", c.dividendo));  // empate: ambas ganan
        EXPECT_TRUE(h.completo);
        EXPECT_EQ(h.premiados, 1);
        const Estado e = estado(ganador);
        EXPECT_EQ(e.estatus, 1) << c.tope;
        EXPECT_DOUBLE_EQ(e.cobrado, c.premio) << c.tope;
        EXPECT_EQ(Desencriptar(e.llave3, kt::claveCifrado()), TextoNumeroSello(c.dividendo));
        EXPECT_EQ(Desencriptar(e.llave6, kt::claveCifrado()), QStringLiteral("11"));  // carrera 1, centro 1
        EXPECT_EQ(estado(perdedor).estatus, 0);
        EXPECT_DOUBLE_EQ(estado(perdedor).cobrado, 0);
    }
}

TEST_F(ProcesoPick, UnPremioNoSeRedondea)
{
    const Boleto b = vender(3, "1 2 3|3|4", 1, "3");  // 3 combinaciones, monto 9
    cerrar(3, 1);
    ProcesarPick(kt::central(), proceso(3, "2|3|4", 7));
    EXPECT_DOUBLE_EQ(estado(b).cobrado, 9.0 / 3 * 1 * 7);
    const Boleto c = vender(2, "1 2 3|3", 1, "1");
    cerrar(2, 1);
    kt::central().ejecutar(QStringLiteral("UPDATE ma_pks2 SET monto = 10"));  // como un boleto de 10 en 3 combinaciones
    ProcesarPick(kt::central(), proceso(2, "1|3", 7));
    EXPECT_DOUBLE_EQ(estado(c).cobrado, 10.0 / 3 * 7);
}

// Una combinación con una pata retirada ni se premia ni cuenta, en los dos modos.
TEST_F(ProcesoPick, LasCombinacionesConRetiradosNoCuentanEnNingunModo)
{
    for (const QString& centro : {QStringLiteral("TODOS"), kPrincipal}) {
        preparar();
        const Boleto dos = vender(3, "1 2|3|4", 1, "5");  // monto 10
        const Boleto solo = vender(3, "2|3|4");
        cerrar(3, 1);
        kt::central().ejecutar(QStringLiteral("UPDATE ma_pks3 SET ret1 = 1 WHERE c1 = 2"));
        ProcesarPick(kt::central(), proceso(3, "1 2|3|4", 30, 1, centro));
        EXPECT_EQ(estado(dos).estatus, 1) << centro.toStdString();
        EXPECT_DOUBLE_EQ(estado(dos).cobrado, 10.0 / 2 * 1 * 30) << centro.toStdString();
        EXPECT_EQ(estado(solo).estatus, 0) << centro.toStdString();
    }
}

TEST_F(ProcesoPick, UnCentroReiniciaYPremiaSoloLoSuyo)
{
    const Boleto a1 = vender(2, "1|3", 1, "1", 1);
    const Boleto a2 = vender(2, "1|3", 1, "1", 2);
    const Boleto b2 = vender(2, "2|3", 1, "1", 2);
    cerrar(2, 1);
    ProcesarPick(kt::central(), proceso(2, "1|3", 10));
    EXPECT_EQ(estado(a1).estatus, 1);
    EXPECT_EQ(estado(a2).estatus, 1);
    EXPECT_EQ(Desencriptar(estado(a2).llave6, kt::claveCifrado()), QStringLiteral("12"));  // carrera 1, centro 2

    // Corrección sólo para el centro 2: su ganador anterior vuelve a 0 y el nuevo se premia;
    // el centro 1 queda como estaba.
    ProcesarPick(kt::central(), proceso(2, "2|3", 20, 1, kBolivares));
    EXPECT_EQ(estado(a2).estatus, 0);
    EXPECT_DOUBLE_EQ(estado(a2).cobrado, 0);
    EXPECT_EQ(estado(b2).estatus, 1);
    EXPECT_DOUBLE_EQ(estado(b2).cobrado, 20);
    EXPECT_EQ(estado(a1).estatus, 1);
    EXPECT_DOUBLE_EQ(estado(a1).cobrado, 10);
    EXPECT_EQ(marcadas(2), QStringLiteral("1-3,2-3"));  // la marca del centro 1 sigue
}

TEST_F(ProcesoPick, LaTaquillaPagaConLosSellosDelPremioYElPagadoNoSeVuelveATocar)
{
    const Boleto b1 = vender(3, "1|3|4", 1, "2", 1);
    const Boleto b2 = vender(3, "1|3|4", 1, "1", 2);
    cerrar(3, 1);
    ProcesarPick(kt::central(), proceso(3, "1|3|4", 15));
    EXPECT_EQ(respuestaCobro(b1, 1), RespuestaCobro::Ganador);
    EXPECT_EQ(respuestaCobro(b2, 2), RespuestaCobro::Ganador);
    const ResultadoPago pago = pagar(b1, 1);
    ASSERT_TRUE(pago.pagado);
    EXPECT_DOUBLE_EQ(pago.monto, 30);
    EXPECT_EQ(pago.estatusNuevo, 2);

    // Otra corrida con otro dividendo, y una con otro resultado: el pagado sigue pagado con
    // su premio; el otro toma el nuevo.
    ProcesoPickHecho h = ProcesarPick(kt::central(), proceso(3, "1|3|4", 40));
    EXPECT_EQ(h.pagadosIntactos, 1);
    EXPECT_EQ(estado(b1).estatus, 2);
    EXPECT_DOUBLE_EQ(estado(b1).cobrado, 30);
    EXPECT_DOUBLE_EQ(estado(b2).cobrado, 40);
    h = ProcesarPick(kt::central(), proceso(3, "2|3|4", 40));
    EXPECT_EQ(estado(b1).estatus, 2);
    EXPECT_DOUBLE_EQ(estado(b1).cobrado, 30);
    EXPECT_EQ(estado(b2).estatus, 0);
    EXPECT_EQ(respuestaCobro(b1, 1), RespuestaCobro::YaPagado);

    ProcesarPick(kt::central(), proceso(3, "1|3|4", 40));
    const ResultadoPago otro = pagar(b2, 2);
    ASSERT_TRUE(otro.pagado);
    EXPECT_DOUBLE_EQ(otro.monto, 40);
}

TEST_F(ProcesoPick, UnaTaquillaDeOtroCentroNoCobraConEseSello)
{
    const Boleto b = vender(2, "1|3", 1, "1", 1);
    cerrar(2, 1);
    ProcesarPick(kt::central(), proceso(2, "1|3", 5));
    // El sello del premio se hizo con el centro del boleto: el boleto alterado (otro centro)
    // no pasa la verificación.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_exoticas SET llave6 = ? WHERE id_exotica = ?"),
                           {Encriptar(QStringLiteral("12"), kt::claveCifrado()), b.id});
    EXPECT_EQ(respuestaCobro(b, 1), RespuestaCobro::Alterado);
}

TEST_F(ProcesoPick, CadaRechazoNoEscribeNada)
{
    const Boleto b = vender(3, "1|3|4");
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        SolicitudProcesoPick solicitud;
        const char* mensaje;
    } casos[] = {
        {"abierta", [] {}, proceso(3, "1|3|4", 10),
         "LA CARRERA 1 TODAVIA VENDE EL PICK3: CIERRE SU VENTA ANTES DE PROCESAR"},
        {"sin tramo", [] { cerrar(3, 7); }, proceso(3, "1|3|4", 10, 7),
         "LAS CARRERAS 7 A 9 DEL PICK3 NO ESTAN TODAS EN EL PROGRAMA DEL 2026-12-21 DE ESTE HIPODROMO"},
        {"sin reglas", [] { cerrar(3, 1); kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET id_clase = 9 WHERE id_hipodromo = 1")); },
         proceso(3, "1|3|4", 10), "LA CLASE DEL HIPODROMO NO TIENE LIMITES DE PAGO: NO SE PROCESO EL PICK3"},
        {"sin hipodromo", [] { cerrar(3, 1); kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET id_hipodromo = 77 WHERE id_hipodromo = 1")); },
         proceso(3, "1|3|4", 10), "EL HIPODROMO SELECCIONADO NO EXISTE: NO SE PROCESO EL PICK3"},
        {"sin centro", [] { cerrar(3, 1); }, proceso(3, "1|3|4", 10, 1, QStringLiteral("CENTRO QUE NO EXISTE")),
         "NO EXISTE EL CENTRO HIPICO \"CENTRO QUE NO EXISTE\": NO SE PROCESO EL PICK3"},
    };
    for (Caso& c : casos) {
        kt::central().ejecutar(QStringLiteral("UPDATE carreras SET ventap3 = 1"));
        kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET id_hipodromo = 1 WHERE id_hipodromo = 77"));
        kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET id_clase = 1 WHERE id_hipodromo = 1"));
        c.preparar();
        try {
            ProcesarPick(kt::central(), c.solicitud);
            ADD_FAILURE() << c.nombre;
        } catch (const PickNoProcesado& e) {
            EXPECT_EQ(e.mensaje(), QString::fromUtf8(c.mensaje)) << c.nombre;
        }
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM confirmaciones_piks")), 0) << c.nombre;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE div_pick3 <> 0")), 0) << c.nombre;
        EXPECT_EQ(marcadas(3), QString()) << c.nombre;
        EXPECT_EQ(estado(b).estatus, 0) << c.nombre;
    }
    kt::central().ejecutar(QStringLiteral("UPDATE hipodromos SET id_hipodromo = 1 WHERE id_hipodromo = 77"));
}

TEST_F(ProcesoPick, UnaFallaAMitadNoDejaNada)
{
    const Boleto ganador = vender(3, "1|3|4", 1, "2");
    const Boleto otro = vender(3, "2|3|4");
    cerrar(3, 1);
    ProcesarPick(kt::central(), proceso(3, "1|3|4", 10));
    ASSERT_DOUBLE_EQ(estado(ganador).cobrado, 20);

    // Una corrección que falla al escribir los premios, después del reinicio, el registro y
    // las marcas: todo vuelve a como estaba.
    kt::central().ejecutar(QStringLiteral(
        "CREATE TRIGGER falla_premio_pick BEFORE UPDATE ON ma_exoticas FOR EACH ROW BEGIN "
        "IF NEW.estatus = 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla de prueba'; END IF; END"));
    EXPECT_THROW(ProcesarPick(kt::central(), proceso(3, "2|3|4", 50)), ErrorBD);
    kt::central().ejecutar(QStringLiteral("DROP TRIGGER falla_premio_pick"));

    EXPECT_EQ(estado(ganador).estatus, 1);
    EXPECT_DOUBLE_EQ(estado(ganador).cobrado, 20);
    EXPECT_EQ(estado(otro).estatus, 0);
    EXPECT_EQ(marcadas(3), QStringLiteral("1-3-4"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM confirmaciones_piks")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE carrera = 3 AND div_pick3 = 10")), 12);
}

// Dos procesamientos del mismo pick van uno tras otro: el segundo espera el bloqueo de la
// primera carrera y no escribe nada mientras tanto.
TEST_F(ProcesoPick, OtroAdministradorEsperaElBloqueoDeLaPrimeraCarrera)
{
    const Boleto b = vender(2, "1|3");
    cerrar(2, 1);
    Conexion otro = kt::nuevaConexion();
    otro.iniciarTransaccion();
    otro.consultar(QStringLiteral("SELECT id_carrera FROM carreras WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 1 "
                                  "FOR UPDATE"),
                   {kFecha});
    auto segundo = std::async(std::launch::async, [] {
        Conexion c = kt::nuevaConexion();
        return ProcesarPick(c, proceso(2, "1|3", 10)).premiados;
    });
    EXPECT_EQ(segundo.wait_for(std::chrono::milliseconds(700)), std::future_status::timeout);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM confirmaciones_piks")), 0);
    otro.confirmar();
    EXPECT_EQ(segundo.get(), 1);
    EXPECT_EQ(estado(b).estatus, 1);
}

// Un pago que está en curso cuando empieza el procesamiento termina antes: el boleto queda
// pagado con su premio y el procesamiento lo cuenta entre los que no tocó.
TEST_F(ProcesoPick, UnPagoEnCursoTerminaPrimeroYElBoletoQuedaPagado)
{
    const Boleto b = vender(2, "1|3");
    cerrar(2, 1);
    ProcesarPick(kt::central(), proceso(2, "1|3", 10));
    Conexion taquilla = kt::nuevaConexion();
    taquilla.iniciarTransaccion();
    ASSERT_EQ(taquilla
                  .ejecutar(QStringLiteral("UPDATE ma_exoticas SET estatus = 2, fecha_cobro = '2026-12-21' "
                                           "WHERE id_exotica = ? AND estatus IN (1, 4)"),
                            {b.id})
                  .filas,
              1);
    auto reproceso = std::async(std::launch::async, [] {
        Conexion c = kt::nuevaConexion();
        return ProcesarPick(c, proceso(2, "1|3", 99));
    });
    EXPECT_EQ(reproceso.wait_for(std::chrono::milliseconds(700)), std::future_status::timeout);
    taquilla.confirmar();
    const ProcesoPickHecho h = reproceso.get();
    EXPECT_EQ(h.pagadosIntactos, 1);
    EXPECT_EQ(h.premiados, 0);
    EXPECT_EQ(estado(b).estatus, 2);
    EXPECT_DOUBLE_EQ(estado(b).cobrado, 10);
}

}  // namespace
