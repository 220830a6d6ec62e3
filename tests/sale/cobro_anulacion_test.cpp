// La anulación de un boleto por la taquilla: sólo boletos propios del día, sin premio, de una
// carrera abierta; el registro en bitacora o bitacora_exoticas es la misma fila que se borra,
// y nada se escribe cuando se rechaza; la anulación que pierde la conexión en una escritura o
// en su COMMIT responde por lo guardado.

#include "sale/VentaEnDuda.h"
#include "support/cobro_datos.h"
#include "sale/payment/AnulacionBoleto.h"
#include "support/CortesConexion.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace cobro;

namespace {

// Fixture shared by these tests: it leaves a known base with races 3 and 4 on sale, and counts
// what a cancellation records. The table-driven tests call SetUp() again at the top of each case,
// so SetUp must be able to rebuild the base several times within one test; otherwise tickets and
// records of one case would be counted in the next.
class AnulacionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The time given here is the one the tests later expect in hora_operacion (14:05:30). It
        // differs from the sale times, 10:15:00 and 11:20:00, so a record that copied the wrong
        // time would be noticed.
        prepararBase(kHoy, 3, 1, QTime(14, 5, 30));
        // Two races because the sale helpers use different ones by default: the direct ticket ends
        // up in race 3 and the exotic one in race 4. Both must be on sale, or cancelling a default
        // ticket would be rejected.
        crearCarrera(kHoy, 3);
        crearCarrera(kHoy, 4);
    }

    // Adds up both log tables, so a zero proves that nothing was written in either, and a one also
    // catches a ticket recorded twice or in both tables.
    static qint64 registros()
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM bitacora")) +
               contar(QStringLiteral("SELECT COUNT(*) FROM bitacora_exoticas"));
    }
};

// Does the two steps of the booth, look up and then cancel, and returns the first rejection. The
// ticket of the lookup is dereferenced only when there was no rejection. A test that needs
// something to happen between the two steps, or a separate connection, calls them directly
// instead.
RechazoAnulacion anular(const QString& codigo, const QString& motivo = QStringLiteral("ERROR DEL CLIENTE"))
{
    const ConsultaAnulacion c = BuscarBoletoAnulable(kt::central(), codigo, kUsuario, kCentro);
    if (c.rechazo != RechazoAnulacion::Ninguno)
        return c.rechazo;
    return AnularBoleto(kt::central(), *c.boleto, motivo, kUsuario, kCentro);
}

TEST_F(AnulacionTest, UnBoletoDirectoPasaEnteroABitacora)
{
    // Three different amounts, so that swapped columns in the log would show. Their sum is the
    // amount of the ticket: 2.5 + 1 + 0.25 = 3.75.
    Directa d;
    d.win = 2.5;
    d.place = 1;
    d.showj = 0.25;
    const Vendido v = venderDirecta(d);
    const ConsultaAnulacion c = BuscarBoletoAnulable(kt::central(), v.numero, kUsuario, kCentro);
    ASSERT_EQ(c.rechazo, RechazoAnulacion::Ninguno);
    ASSERT_TRUE(c.boleto);
    EXPECT_EQ(u8(c.boleto->centro), "LAS MERCEDES");
    EXPECT_DOUBLE_EQ(c.boleto->monto, 3.75);
    EXPECT_EQ(u8(c.boleto->caballo), "5");
    // The confirmation text is compared character by character, including the carriage returns and
    // the double space before the amount. Any change of layout has to be made here too.
    EXPECT_EQ(u8(TextoConfirmacionAnulacion(*c.boleto)),
              ".\r\r\rBOLETO PERTENECE AL HIPICO : LAS MERCEDES\r\r\rPOR UN MONTO DE  3.75\r\r"
              "AL CABALLO: 5\r\rEN LA CARRERA N#: 3 \r\r.");

    // The accented letter in the reason checks that the text reaches the log and comes back
    // unaltered.
    ASSERT_EQ(AnularBoleto(kt::central(), *c.boleto, QStringLiteral("SE EQUIVOCÓ DE CABALLO"), kUsuario, kCentro),
              RechazoAnulacion::Ninguno);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")), 0);
    // Read with SELECT * and by column name, so the checks below don't depend on the order of the
    // columns in the table.
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT * FROM bitacora"));
    ASSERT_EQ(r.filas(), 1);
    EXPECT_EQ(r.valor(0, u"numero").toLongLong(), v.clave);
    EXPECT_EQ(r.valor(0, u"carrera").toLongLong(), 3);
    EXPECT_EQ(r.valor(0, u"caballo").toLongLong(), 5);
    EXPECT_DOUBLE_EQ(r.valor(0, u"win").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(r.valor(0, u"place").toDouble(), 1);
    EXPECT_DOUBLE_EQ(r.valor(0, u"showj").toDouble(), 0.25);
    EXPECT_EQ(r.valor(0, u"id_usuario").toLongLong(), kUsuario);
    EXPECT_EQ(r.valor(0, u"id_ch").toLongLong(), kCentro);
    // The time of the sale is kept as it was; the time of the cancellation goes apart, in
    // hora_operacion.
    EXPECT_EQ(u8(r.valor(0, u"hora").toString()), "10:15:00");
    EXPECT_EQ(r.valor(0, u"fecha").toDate(), kHoy);
    // The status changes on the way to the log: the row is kept with 5, while the rest of the sale
    // data is copied as sold.
    EXPECT_EQ(r.valor(0, u"estatus").toInt(), 5);
    EXPECT_EQ(u8(r.valor(0, u"nu_boleto").toString()), u8(v.numero));
    EXPECT_DOUBLE_EQ(r.valor(0, u"cobrado").toDouble(), 0);
    EXPECT_EQ(u8(r.valor(0, u"motivo").toString()), "SE EQUIVOCÓ DE CABALLO");
    // The operator who cancels has its own column, next to the seller in id_usuario. Here both are
    // the same user; the test of the administrator uses a different one.
    EXPECT_EQ(r.valor(0, u"id_usuariointo").toLongLong(), kUsuario);
    EXPECT_EQ(u8(r.valor(0, u"accion").toString()), "ANULADO");
    EXPECT_EQ(r.valor(0, u"id_hipodromo").toLongLong(), kHipodromo);
    EXPECT_EQ(u8(r.valor(0, u"hora_operacion").toString()), "14:05:30");
}

TEST_F(AnulacionTest, UnExoticoVaABitacoraExoticasYPierdeSusCombinaciones)
{
    // Each game keeps its combinations in its own table, so the cancellation has to pick the table
    // from the game. A wrong pairing would leave rows of the cancelled ticket behind and fail at
    // the count against quedan.
    const struct {
        qint64 juego;
        const char* detalle;
        qint64 quedan;  // combinaciones del boleto que quedan después
    } casos[] = {{2, "ma_exactas_det", 0}, {3, "ma_trifecta_det", 0}, {4, "ma_sf_det", 0},
                 {7, "ma_pks4", 0}, {5, "ma_pks2", 0}};
    for (const auto& c : casos) {
        // The framework has already run SetUp once for the test; it is repeated so that each game
        // starts without the log row of the previous one. The check for exactly one row in
        // bitacora_exoticas depends on it.
        SetUp();
        Exotica x;
        x.juego = c.juego;
        // The amount agrees with the other two values: 3 × 0.5 = 1.5.
        x.monto = 1.5;
        x.cantidad = 3;
        x.factor = 0.5;
        const Vendido v = venderExotica(x);
        // A second ticket, identical except for its number and key, shows that the deletion is
        // limited to the cancelled one.
        const Vendido otro = venderExotica(x);
        // The cancelled ticket gets two combinations and the other gets one. Afterwards the counts
        // must be 0 and 1: deleting a single row would leave 1 for the first, and deleting without
        // filtering by ticket would leave 0 for the second.
        for (const Vendido& b : {v, v, otro})
            kt::central().ejecutar(QStringLiteral("INSERT INTO %1 (nu_boleto, fecha) VALUES (?, ?)")
                                       .arg(QLatin1String(c.detalle)),
                                   {b.numero, kHoy});

        ASSERT_EQ(anular(v.numero), RechazoAnulacion::Ninguno) << c.detalle;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE id_exotica = ?"), {v.clave}), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE id_exotica = ?"), {otro.clave}), 1);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nu_boleto = ?").arg(QLatin1String(c.detalle)),
                         {v.numero}),
                  c.quedan)
            << c.detalle;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nu_boleto = ?").arg(QLatin1String(c.detalle)),
                         {otro.numero}),
                  1)
            << c.detalle;

        const Resultado r = kt::central().consultar(QStringLiteral("SELECT * FROM bitacora_exoticas"));
        ASSERT_EQ(r.filas(), 1);
        EXPECT_EQ(r.valor(0, u"id_exotica").toLongLong(), v.clave);
        EXPECT_EQ(r.valor(0, u"id_ch").toLongLong(), kCentro);
        EXPECT_EQ(r.valor(0, u"fecha").toDate(), kHoy);
        EXPECT_EQ(u8(r.valor(0, u"jugada").toString()), "1-2/3");
        EXPECT_DOUBLE_EQ(r.valor(0, u"monto").toDouble(), 1.5);
        EXPECT_EQ(r.valor(0, u"estatus").toInt(), 5);
        EXPECT_EQ(r.valor(0, u"id_hipodromo").toLongLong(), kHipodromo);
        EXPECT_EQ(r.valor(0, u"carrera").toLongLong(), 4);
        EXPECT_EQ(u8(r.valor(0, u"nu_boleto").toString()), u8(v.numero));
        EXPECT_EQ(u8(r.valor(0, u"hora").toString()), "11:20:00");
        EXPECT_EQ(r.valor(0, u"cantidad").toLongLong(), 3);
        EXPECT_EQ(r.valor(0, u"id_usuario").toLongLong(), kUsuario);
        EXPECT_DOUBLE_EQ(r.valor(0, u"factor").toDouble(), 0.5);
        EXPECT_EQ(r.valor(0, u"id_juego").toLongLong(), c.juego);
        EXPECT_EQ(r.valor(0, u"id_usuariointo").toLongLong(), kUsuario);
        // In an exotic record the reason column holds this fixed word, not the text that anular()
        // passes by default. In the direct record the word goes in accion and the reason given is
        // kept in motivo.
        EXPECT_EQ(u8(r.valor(0, u"motivo").toString()), "ANULADO");
        EXPECT_EQ(u8(r.valor(0, u"hora_operacion").toString()), "14:05:30");
    }
}

TEST_F(AnulacionTest, LosRechazosNoEscribenNada)
{
    const struct {
        const char* caso;
        // Runs after SetUp, puts the base in the state of the case and returns the code to cancel,
        // which need not be that of a real ticket.
        std::function<QString()> preparar;
        RechazoAnulacion rechazo;
        const char* mensaje;
    } casos[] = {
        {"de otro usuario del centro",
         [] {
             // The ticket exists, but it was sold by another user. The answer is the same as for a
             // missing code, so the booth doesn't learn that the ticket is there.
             Directa d;
             d.usuario = kOtroUsuario;
             return venderDirecta(d).numero;
         },
         RechazoAnulacion::NoEncontrado, "EL BOLETO NO SE PUEDE ANULAR NO SE ENCUENTRA EL CODIGO"},
        {"exótico de otro centro",
         [] {
             Exotica x;
             x.centro = kOtroCentro;
             return venderExotica(x).numero;
         },
         RechazoAnulacion::NoEncontrado, "EL BOLETO NO SE PUEDE ANULAR NO SE ENCUENTRA EL CODIGO"},
        {"código con letras", [] { return venderDirecta({}).numero + QStringLiteral("A"); },
         RechazoAnulacion::CodigoInvalido, "EL BOLETO NO SE PUEDE ANULAR NO SE ENCUENTRA EL CODIGO"},
        {"carrera cerrada",
         [] {
             kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 0 WHERE carrera = 3"));
             return venderDirecta({}).numero;
         },
         RechazoAnulacion::CarreraCerrada, "EL BOLETO NO SE PUEDE ANULAR, LA CARRERA YA FUE CERRADA"},
        {"carrera con venta distinta de 1",
         [] {
             // Any value of venta other than 1 has to count as closed; a check for zero alone
             // would let this case through.
             kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta = 2 WHERE carrera = 4"));
             return venderExotica({}).numero;
         },
         RechazoAnulacion::CarreraCerrada, "EL BOLETO NO SE PUEDE ANULAR, LA CARRERA YA FUE CERRADA"},
        {"carrera sin filas",
         [] {
             // SetUp creates no race 9, so there is no row to say whether it is on sale. The
             // absence of rows must be taken as closed, not as open.
             Directa d;
             d.carrera = 9;
             return venderDirecta(d).numero;
         },
         RechazoAnulacion::CarreraCerrada, "EL BOLETO NO SE PUEDE ANULAR, LA CARRERA YA FUE CERRADA"},
        {"ganador por pagar",
         [] {
             const Vendido v = venderDirecta({});
             premiarDirecta(v, 30);
             return v.numero;
         },
         RechazoAnulacion::TienePremio, "EL BOLETO NO SE PUEDE ANULAR, TIENE UN PREMIO O DEVOLUCION POR PAGAR"},
        {"devolución por pagar",
         [] {
             const Vendido v = venderExotica({});
             // The third argument is what tells these cases apart: with 4 the ticket has a refund
             // to be paid, and further down 2 and 3 leave it as a paid prize and a paid refund.
             // Pending ones give TienePremio and paid ones YaPagado.
             premiarExotica(v, 6, 4);
             return v.numero;
         },
         RechazoAnulacion::TienePremio, "EL BOLETO NO SE PUEDE ANULAR, TIENE UN PREMIO O DEVOLUCION POR PAGAR"},
        {"pagado",
         [] {
             const Vendido v = venderDirecta({});
             premiarDirecta(v, 30, 2);
             return v.numero;
         },
         RechazoAnulacion::YaPagado, "EL BOLETO NO SE PUEDE ANULAR, YA FUE PAGADO"},
        {"devolución pagada",
         [] {
             const Vendido v = venderDirecta({});
             premiarDirecta(v, 10, 3);
             return v.numero;
         },
         RechazoAnulacion::YaPagado, "EL BOLETO NO SE PUEDE ANULAR, YA FUE PAGADO"},
    };
    for (const auto& c : casos) {
        SetUp();
        const QString numero = c.preparar();
        // Counted after preparing the case and before trying to cancel, in both ticket tables, so
        // the same comparison serves for direct and exotic tickets.
        const qint64 boletos = contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")) +
                               contar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas"));
        // The rejection is compared apart from the message because two of them, NoEncontrado and
        // CodigoInvalido, share the same text.
        EXPECT_EQ(anular(numero), c.rechazo) << c.caso;
        EXPECT_EQ(u8(MensajeRechazoAnulacion(c.rechazo)), c.mensaje) << c.caso;
        EXPECT_EQ(registros(), 0) << c.caso;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")) +
                      contar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas")),
                  boletos)
            << c.caso;
    }
}

TEST_F(AnulacionTest, LoQueCambiaEntreLaConsultaYLaAnulacionSeVuelveAMirar)
{
    const struct {
        const char* caso;
        // Every statement takes the key of the ticket as its single parameter, so the loop can run
        // them alike. The one that closes the race doesn't need it and uses it up with "? <> 0",
        // which holds for a non-zero key.
        const char* cambio;
        RechazoAnulacion rechazo;
    } casos[] = {
        {"la carrera se cerró", "UPDATE carreras SET venta = 0 WHERE carrera = 3 AND ? <> 0",
         RechazoAnulacion::CarreraCerrada},
        {"se premió", "UPDATE ma_principal SET estatus = 1, cobrado = 9 WHERE numero = ?", RechazoAnulacion::TienePremio},
        {"otro lo anuló", "DELETE FROM ma_principal WHERE numero = ?", RechazoAnulacion::NoEncontrado},
    };
    for (const auto& c : casos) {
        SetUp();
        const Vendido v = venderDirecta({});
        const ConsultaAnulacion consulta = BuscarBoletoAnulable(kt::central(), v.numero, kUsuario, kCentro);
        ASSERT_EQ(consulta.rechazo, RechazoAnulacion::Ninguno) << c.caso;
        // The change goes in after a lookup that found the ticket fit to cancel. AnularBoleto then
        // receives that outdated ticket and must check the base again; trusting the lookup would
        // cancel a ticket with a prize or one of a closed race.
        kt::central().ejecutar(QString::fromUtf8(c.cambio), {v.clave});
        EXPECT_EQ(AnularBoleto(kt::central(), *consulta.boleto, QStringLiteral("X"), kUsuario, kCentro), c.rechazo)
            << c.caso;
        // When someone else has already deleted the ticket, nothing may be logged either: a row
        // here would record a cancellation that this call did not make.
        EXPECT_EQ(registros(), 0) << c.caso;
    }
}

TEST_F(AnulacionTest, LaTaquillaYElAdministradorAnulanConLaMismaOperacion)
{
    // Lo que cambia entre los dos va en la solicitud: de quién es el boleto, la regla de la
    // carrera, la clave de anulación y el motivo.
    const struct {
        const char* caso;
        const char* carrera;  // cómo queda la carrera 3 antes de anular
        // Without a value the request doesn't restrict the seller, as in the administrator's
        // cases. With kOtroUsuario the ticket, sold by kUsuario, is not found even though its race
        // is open.
        std::optional<qint64> vendedor;
        ReglaCarreraAnulacion regla;
        // The last two cases share the same closed race with a finishing position: without the key
        // it is rejected as CarreraProcesada, and with it the cancellation goes ahead.
        bool conClave;
        RechazoAnulacion rechazo;
    } casos[] = {
        {"taquilla, abierta", "UPDATE carreras SET venta = 1", kUsuario, ReglaCarreraAnulacion::VentaAbierta, false,
         RechazoAnulacion::Ninguno},
        {"taquilla, cerrada", "UPDATE carreras SET venta = 0", kUsuario, ReglaCarreraAnulacion::VentaAbierta, false,
         RechazoAnulacion::CarreraCerrada},
        {"taquilla de otro usuario", "UPDATE carreras SET venta = 1", kOtroUsuario, ReglaCarreraAnulacion::VentaAbierta,
         false, RechazoAnulacion::NoEncontrado},
        {"administrador, cerrada sin llegada", "UPDATE carreras SET venta = 0", std::nullopt,
         ReglaCarreraAnulacion::SinLlegada, false, RechazoAnulacion::Ninguno},
        {"administrador, con llegada", "UPDATE carreras SET venta = 0, llegada1a = 4", std::nullopt,
         ReglaCarreraAnulacion::SinLlegada, false, RechazoAnulacion::CarreraProcesada},
        {"administrador con la clave", "UPDATE carreras SET venta = 0, llegada1a = 4", std::nullopt,
         ReglaCarreraAnulacion::SinLlegada, true, RechazoAnulacion::Ninguno},
    };
    for (const auto& c : casos) {
        SetUp();
        const Vendido v = venderDirecta({});
        // The statements of the table have no WHERE; it is added here so that only race 3, that of
        // the ticket, is changed.
        kt::central().ejecutar(QString::fromUtf8(c.carrera) + QStringLiteral(" WHERE carrera = 3"));
        SolicitudAnulacion s;
        s.clave = v.clave;
        s.nuBoleto = v.numero;
        s.vendedor = c.vendedor;
        s.regla = c.regla;
        s.conClave = c.conClave;
        s.motivo = QStringLiteral("PRUEBA");
        // An operator other than the seller, so that the count in bitacora below proves that
        // id_usuariointo comes from the request.
        s.idOperador = 2;
        EXPECT_EQ(AnularBoleto(kt::central(), s), c.rechazo) << c.caso;
        const bool anulado = c.rechazo == RechazoAnulacion::Ninguno;
        // One ticket was sold, so it must be in exactly one place: deleted and logged when the
        // answer is Ninguno, still in ma_principal and without a record otherwise.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")), anulado ? 0 : 1) << c.caso;
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora WHERE motivo = 'PRUEBA' AND id_usuariointo = 2 "
                                        "AND estatus = 5")),
                  anulado ? 1 : 0)
            << c.caso;
    }
}

TEST_F(AnulacionTest, UnCodigoQueNoEmpiezaPorUnoSeBuscaEntreLosExoticos)
{
    // Un número "1..." que sólo exista en ma_exoticas no se encuentra: la primera cifra elige.
    const Vendido v = venderExotica({});
    // Only the printed number changes; the ticket stays in ma_exoticas with the same key. So the
    // different answers for 1999 and 3999 can only come from the first digit.
    kt::central().ejecutar(QStringLiteral("UPDATE ma_exoticas SET nu_boleto = '1999' WHERE id_exotica = ?"),
                           {v.clave});
    EXPECT_EQ(anular(QStringLiteral("1999")), RechazoAnulacion::NoEncontrado);
    kt::central().ejecutar(QStringLiteral("UPDATE ma_exoticas SET nu_boleto = '3999' WHERE id_exotica = ?"),
                           {v.clave});
    EXPECT_EQ(anular(QStringLiteral("3999")), RechazoAnulacion::Ninguno);
}

// La anulación (la de la taquilla, la de la administración) que pierde la conexión en una
// escritura o en su COMMIT (antes de que la sentencia salga o después de que el servidor la
// aplicó) reabre, termina la sesión perdida y mira el registro y el boleto: anulado, dice
// anulado; si no, la pérdida, y el boleto sigue entero. La anulación siguiente no encuentra
// un boleto anulado y anula uno que no lo quedó.
TEST_F(AnulacionTest, UnaAnulacionQuePierdeLaConexionRespondePorLoGuardado)
{
    const struct {
        const char* caso;
        bool exotico;
        bool administrador;
        const char* sentencia;
        PasoSentencia paso;
        // True only where the server applied the COMMIT. With an insert or a delete applied but
        // not confirmed, losing the connection undoes the transaction and the ticket remains.
        bool anulado;
    } casos[] = {
        {"directo, registro que no salió", false, false, "INSERT INTO bitacora", PasoSentencia::AntesDeEnviar, false},
        {"directo, registro aplicado sin COMMIT", false, false, "INSERT INTO bitacora", PasoSentencia::TrasAplicar,
         false},
        {"directo, borrado aplicado sin COMMIT", false, false, "DELETE FROM ma_principal", PasoSentencia::TrasAplicar,
         false},
        {"directo, COMMIT que no salió", false, false, "COMMIT", PasoSentencia::AntesDeEnviar, false},
        {"directo, COMMIT aplicado", false, false, "COMMIT", PasoSentencia::TrasAplicar, true},
        {"exacta, combinaciones aplicadas sin COMMIT", true, false, "DELETE FROM ma_exactas_det",
         PasoSentencia::TrasAplicar, false},
        {"exacta, COMMIT aplicado", true, false, "COMMIT", PasoSentencia::TrasAplicar, true},
        {"administrador, COMMIT que no salió", false, true, "COMMIT", PasoSentencia::AntesDeEnviar, false},
        {"administrador, COMMIT aplicado", true, true, "COMMIT", PasoSentencia::TrasAplicar, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        Exotica x;
        x.juego = 2;
        const Vendido v = c.exotico ? venderExotica(x) : venderDirecta({});
        // Two combinations, so that the count afterwards tells an untouched ticket (2) from one
        // fully cancelled (0) and from one left half deleted.
        if (c.exotico)
            kt::central().ejecutar(QStringLiteral("INSERT INTO ma_exactas_det (nu_boleto, fecha) VALUES (?, ?), (?, ?)"),
                                   {v.numero, kHoy, v.numero, kHoy});
        SolicitudAnulacion s;
        s.exotico = c.exotico;
        s.clave = v.clave;
        s.nuBoleto = v.numero;
        // The administrator's request carries no seller or centre and uses the rule of the
        // finishing position. The booth's sets both and keeps the default rule of the request.
        if (c.administrador) {
            s.regla = ReglaCarreraAnulacion::SinLlegada;
            s.idOperador = 2;
        } else {
            s.vendedor = kUsuario;
            s.centro = kCentro;
            s.idOperador = kUsuario;
        }
        s.motivo = QStringLiteral("PRUEBA");
        // The failure is set on a connection of its own. The checks go through kt::central(),
        // which isn't cut and sees just what was really saved.
        Conexion taquilla = kt::nuevaConexion();
        taquilla.ponerPuntoDeFalla(CortarUnaVez(QString::fromLatin1(c.sentencia), c.paso));
        try {
            // There are two valid outcomes: a normal return, which must mean that the ticket is
            // cancelled, or a lost-connection error, which must mean that it is not. The checks in
            // each branch catch an answer that contradicts the base.
            EXPECT_EQ(AnularBoleto(taquilla, s), RechazoAnulacion::Ninguno);
            EXPECT_TRUE(c.anulado) << "dice anulado sin haberlo anulado";
        } catch (const BoletoEnDuda& e) {
            // Doubt is a failure in these cases: the connection is cut once, so after reopening it
            // the log can be read and the outcome known.
            ADD_FAILURE() << "quedó en duda el boleto " << u8(e.nuBoleto());
        } catch (const ErrorBD& e) {
            EXPECT_FALSE(c.anulado) << "dice que no se anuló con el boleto anulado";
            EXPECT_TRUE(e.conexionPerdida()) << u8(e.mensaje());
        }
        // The failure point is removed before trying again, so the second cancellation runs
        // without cuts whether or not the first one used it.
        taquilla.ponerPuntoDeFalla({});
        const QString tabla = c.exotico ? QStringLiteral("ma_exoticas") : QStringLiteral("ma_principal");
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)), c.anulado ? 0 : 1);
        EXPECT_EQ(registros(), c.anulado ? 1 : 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_exactas_det")), c.exotico && !c.anulado ? 2 : 0);

        // En la conexión nueva: lo que quedó sin anular se anula; lo anulado ya no está.
        EXPECT_EQ(AnularBoleto(taquilla, s), c.anulado ? RechazoAnulacion::NoEncontrado : RechazoAnulacion::Ninguno);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)), 0);
        // One record in both paths: either the first attempt wrote it and the second found no
        // ticket, or the first left nothing and the second wrote it. Two would mean that a retry
        // logs the same cancellation again.
        EXPECT_EQ(registros(), 1);
    }
}

// Si tampoco se puede averiguar (la conexión se corta en cada lectura del registro), la
// anulación no dice ni anulado ni sin anular: dice el número del boleto en duda.
TEST_F(AnulacionTest, SinPoderSaberloLaAnulacionQuedaEnDuda)
{
    const Vendido v = venderDirecta({});
    const ConsultaAnulacion consulta = BuscarBoletoAnulable(kt::central(), v.numero, kUsuario, kCentro);
    ASSERT_TRUE(consulta.boleto);
    Conexion taquilla = kt::nuevaConexion();
    // The COMMIT is applied and its answer lost, and then the query that would look for the record
    // is cut as well. The text given must match the beginning of that query; if its wording
    // changes, this test has to change with it.
    taquilla.ponerPuntoDeFalla(CortarSinDejarAveriguar(QStringLiteral("COMMIT"), PasoSentencia::TrasAplicar,
                                                       QStringLiteral("SELECT (SELECT COUNT(*) FROM bitacora")));
    try {
        AnularBoleto(taquilla, *consulta.boleto, QStringLiteral("PRUEBA"), kUsuario, kCentro);
        // Reaching this line means that the call returned instead of throwing, that is, it gave an
        // answer that it had no way of knowing.
        ADD_FAILURE() << "la anulación dijo anulado";
    } catch (const BoletoEnDuda& e) {
        EXPECT_TRUE(e.conexionPerdida());
        EXPECT_EQ(e.nuBoleto(), v.numero);
        // The number goes in the message because the operator needs it to try again, and the
        // result of that attempt settles the doubt.
        EXPECT_EQ(MensajeAnulacionEnDuda(e.nuBoleto()),
                  QStringLiteral("Se perdió la conexión con el servidor central. No se pudo saber si el boleto %1 "
                                 "quedó anulado: anúlelo de nuevo cuando vuelva la conexión; si dice que no se "
                                 "encuentra el código, ya quedó anulado.")
                      .arg(v.numero));
    }
    taquilla.ponerPuntoDeFalla({});
    // The server did apply the COMMIT, so the ticket is gone and has its record. This is what
    // makes the advice in the message hold: a new attempt would not find the code.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_principal")), 0);
    EXPECT_EQ(registros(), 1);
}

}  // namespace
