// La búsqueda de un boleto para cobrarlo: cada respuesta con su texto, las alteraciones de
// los sellos, la edad, el dueño y los números repetidos de los históricos.

#include "core/NumerosBoleto.h"
#include "support/cobro_datos.h"
#include "sale/payment/ConsultaCobro.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cobro;

namespace {

// Builds the window that asks. Both defaults name the owner that the tests' default tickets are
// found under. Every test here calls it without arguments and varies the owner on the ticket
// instead.
ContextoTaquilla taquilla(qint64 usuario = kUsuario, qint64 centro = kCentro)
{
    return ContextoTaquilla{usuario, centro, kt::claveCifrado()};
}

// Each test starts from the base that prepararBase() leaves with its default settings. Tests that
// need another business date or other settings call it again with arguments before selling
// anything.
class BusquedaCobroTest : public ::testing::Test {
protected:
    void SetUp() override { prepararBase(); }
};

// Cada caso prepara un boleto, lo altera si hace falta y dice lo que la taquilla ve.
struct Caso {
    const char* nombre;
    // Kept as a function, not as a ready number, because the ticket must be created after the loop
    // has prepared the base for its own case. It returns plain text so that a case can also type
    // something that belongs to no ticket.
    std::function<QString()> preparar;  // devuelve el número que se teclea
    RespuestaCobro respuesta;
    QString texto;  // lo que muestra Label_MCB o el mensaje de seguridad
};

TEST_F(BusquedaCobroTest, CadaRespuestaConSuTexto)
{
    // Changes a row behind the back of its seals: the llave columns keep what was sealed at the
    // sale, so the altered column no longer matches them. The ticket's key fills the single
    // placeholder of the statement.
    const auto alterar = [](const char* sql, const Vendido& v) {
        kt::central().ejecutar(QString::fromUtf8(sql), {v.clave});
    };
    const Caso casos[] = {
        {"ganador del día",
         [] {
             const Vendido v = venderDirecta({});
             premiarDirecta(v, 25);
             return v.numero;
         },
         RespuestaCobro::Ganador, QStringLiteral("BOLETO GANADOR")},
        {"exótico ganador del día",
         [] {
             const Vendido v = venderExotica({});
             premiarExotica(v, 80);
             return v.numero;
         },
         RespuestaCobro::Ganador, QStringLiteral("BOLETO GANADOR")},
        {"devolución por retiro, sin sello de premio",
         [] {
             const Vendido v = venderExotica({});
             // With estatus 4 and llave6 empty the answer is still a refund, so a refund does not
             // need the prize seal. The same gap on a row with estatus 1 is answered as an
             // alteration, in the case "ganador sin sello de premio".
             kt::central().ejecutar(QStringLiteral("UPDATE ma_exoticas SET estatus = 4, cobrado = monto, llave6 = '' "
                                                   "WHERE id_exotica = ?"),
                                    {v.clave});
             return v.numero;
         },
         RespuestaCobro::Retirado, QStringLiteral("CABALLO RETIRADO")},
        {"no ganador", [] { return venderDirecta({}).numero; }, RespuestaCobro::NoGanador,
         QStringLiteral("BOLETO NO GANADOR")},
        {"ya pagado",
         [] {
             const Vendido v = venderDirecta({});
             // The third argument is the estatus left on the row. In these cases 2 is a prize
             // already paid, 3 a refund already paid and 4 a refund still to be paid; without it
             // the ticket is a winner to be paid.
             premiarDirecta(v, 25, 2);
             return v.numero;
         },
         RespuestaCobro::YaPagado, QStringLiteral("BOLETO YA PAGADO")},
        {"devolución ya pagada",
         [] {
             const Vendido v = venderDirecta({});
             premiarDirecta(v, 10, 3);
             return v.numero;
         },
         RespuestaCobro::YaPagado, QStringLiteral("BOLETO YA PAGADO")},
        {"de otro usuario del centro",
         [] {
             Directa d;
             // Only the user changes. The centre is part of the seals and the user is not, so the
             // seals still match and the search gets as far as comparing the owner.
             d.usuario = kOtroUsuario;
             const Vendido v = venderDirecta(d);
             premiarDirecta(v, 25);
             return v.numero;
         },
         RespuestaCobro::NoPertenece, QStringLiteral("EL BOLETO NO PERTENECE A ESTA TAQUILLA")},
        {"vendido en otro centro: falla el primer sello",
         [] {
             Directa d;
             // The user is foreign here too, yet the expected answer is Alterado and not
             // NoPertenece: the seals are checked with the window's centre before the owner is
             // looked at.
             d.centro = kOtroCentro;
             d.usuario = kOtroUsuario;
             const Vendido v = venderDirecta(d);
             premiarDirecta(v, 25);
             return v.numero;
         },
         RespuestaCobro::Alterado,
         QStringLiteral("Este boleto presenta una alteración, verificar bien los datos del boleto")},
        {"caballo cambiado",
         [&] {
             const Vendido v = venderDirecta({});
             alterar("UPDATE ma_principal SET caballo = 6 WHERE numero = ?", v);
             return v.numero;
         },
         RespuestaCobro::Alterado,
         QStringLiteral("Este boleto presenta una alteración, verificar bien los datos del boleto")},
        {"juego cambiado",
         [&] {
             const Vendido v = venderExotica({});
             alterar("UPDATE ma_exoticas SET id_juego = 3 WHERE id_exotica = ?", v);
             return v.numero;
         },
         RespuestaCobro::Alterado,
         QStringLiteral("Este boleto presenta una alteración, verificar bien los datos del boleto")},
        {"carrera cambiada",
         [&] {
             const Vendido v = venderDirecta({});
             // The race has its own seal and its own message, which names the race. A changed
             // horse or game gets the general text instead.
             alterar("UPDATE ma_principal SET carrera = 4 WHERE numero = ?", v);
             return v.numero;
         },
         RespuestaCobro::Alterado,
         QStringLiteral("Este boleto presenta una alteración en el numero de carrera, verificar bien los datos "
                        "del boleto")},
        {"ganador sin sello de premio",
         [&] {
             const Vendido v = venderDirecta({});
             // Writes the prize straight into the row without premiarDirecta, so nothing seals it.
             // The expected message differs from that of the changed race only in the capital
             // letter of "Carrera", and the comparison is exact, so the two texts must not be
             // merged.
             alterar("UPDATE ma_principal SET estatus = 1, cobrado = 500 WHERE numero = ?", v);
             return v.numero;
         },
         RespuestaCobro::Alterado,
         QStringLiteral("Este boleto presenta una alteración en el numero de Carrera, verificar bien los datos "
                        "del boleto")},
        {"monto cambiado",
         [&] {
             const Vendido v = venderDirecta({});
             premiarDirecta(v, 25);
             alterar("UPDATE ma_principal SET win = 100 WHERE numero = ?", v);
             return v.numero;
         },
         RespuestaCobro::Alterado,
         QStringLiteral("Este boleto presenta una alteración en el monto, verificar bien los datos del boleto")},
        {"monto de un exótico cambiado",
         [&] {
             const Vendido v = venderExotica({});
             // No prize is given here, so the amount is compared even on a ticket that has won
             // nothing.
             alterar("UPDATE ma_exoticas SET monto = 60 WHERE id_exotica = ?", v);
             return v.numero;
         },
         RespuestaCobro::Alterado,
         QStringLiteral("Este boleto presenta una alteración en el monto, verificar bien los datos del boleto")},
        {"monto cambiado en una devolución: no se compara",
         [&] {
             const Vendido v = venderDirecta({});
             premiarDirecta(v, 10, 4);
             // The same change as in "monto cambiado", but with estatus 4. The refund is still
             // answered as payable, because the amount seal is not compared for that estatus.
             alterar("UPDATE ma_principal SET win = 100 WHERE numero = ?", v);
             return v.numero;
         },
         RespuestaCobro::Retirado, QStringLiteral("CABALLO RETIRADO")},
        {"monto sellado con coma decimal",
         [] {
             Directa d;
             d.win = 2;
             d.place = 0.5;
             const Vendido v = venderDirecta(d);
             // Replaces the amount seal with one written as "2,5" for a bet of 2 + 0.5. Getting
             // NoGanador instead of Alterado shows that the comma is accepted as a decimal
             // separator.
             kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET llave2 = ? WHERE numero = ?"),
                                    {selloVenta(QStringLiteral("2,5"), kCentro, v.numero), v.clave});
             return v.numero;
         },
         RespuestaCobro::NoGanador, QStringLiteral("BOLETO NO GANADOR")},
        {"número que no existe", [] { return QStringLiteral("1122199"); }, RespuestaCobro::NoEncontrado,
         QStringLiteral("VERIFIQUE EL NUMERO DEL BOLETO")},
        {"campo vacío", [] { return QString(); }, RespuestaCobro::NoEncontrado,
         QStringLiteral("VERIFIQUE EL NUMERO DEL BOLETO")},
        {"cero", [] { return QStringLiteral("0"); }, RespuestaCobro::NoEncontrado,
         QStringLiteral("VERIFIQUE EL NUMERO DEL BOLETO")},
        {"letras detrás del número",
         [] { return venderDirecta({}).numero + QStringLiteral("X"); }, RespuestaCobro::NoEncontrado,
         QStringLiteral("VERIFIQUE EL NUMERO DEL BOLETO")},
        {"número con blancos alrededor (lector de código de barras)",
         [] { return QStringLiteral("  ") + venderDirecta({}).numero + QStringLiteral(" "); },
         RespuestaCobro::NoGanador, QStringLiteral("BOLETO NO GANADOR")},
    };
    for (const Caso& c : casos) {
        // Must come before preparar(), which sells into this base. Without it the cases would
        // share the tickets of the earlier ones.
        prepararBase();
        const QString numero = c.preparar();
        const ResultadoBusqueda r = BuscarBoletoCobro(kt::central(), numero, taquilla());
        EXPECT_EQ(r.respuesta, c.respuesta) << c.nombre;
        // Alterado covers several failures with different messages, so its text depends on
        // r.falla. For the other answers the answer alone decides the text.
        const QString texto =
            r.respuesta == RespuestaCobro::Alterado ? MensajeFallaSello(r.falla) : TextoRespuestaCobro(r.respuesta);
        EXPECT_EQ(u8(texto), u8(c.texto)) << c.nombre;
        // Only a winner and a refund may be paid. Checking it for each case keeps pagable() from
        // drifting away from the answer.
        EXPECT_EQ(r.pagable(), c.respuesta == RespuestaCobro::Ganador || c.respuesta == RespuestaCobro::Retirado)
            << c.nombre;
    }
}

TEST_F(BusquedaCobroTest, SinVerificarMontoUnaApuestaCambiadaPasa)
{
    // Replaces the base from SetUp with one whose last argument is 0, which turns the amount check
    // off. The change to win below is the one that gives Alterado under the default settings.
    prepararBase(kHoy, 3, 0);
    const Vendido v = venderDirecta({});
    premiarDirecta(v, 25);
    kt::central().ejecutar(QStringLiteral("UPDATE ma_principal SET win = 100 WHERE numero = ?"), {v.clave});
    EXPECT_EQ(BuscarBoletoCobro(kt::central(), v.numero, taquilla()).respuesta, RespuestaCobro::Ganador);
}

TEST_F(BusquedaCobroTest, UnGanadorDelDiaDejaSuIdentidadYSusClaves)
{
    // The values differ from one another, so a field filled from the wrong column shows up. The
    // three bets add up to 5.5, the figure expected in the second key.
    Directa d;
    d.carrera = 7;
    d.caballo = 11;
    d.win = 2;
    d.place = 3;
    d.showj = 0.5;
    const Vendido v = venderDirecta(d);
    premiarDirecta(v, 42.75);
    const ResultadoBusqueda r = BuscarBoletoCobro(kt::central(), v.numero, taquilla());
    // Asserted rather than expected, because the next line dereferences the optional ticket.
    ASSERT_TRUE(r.boleto);
    const BoletoCobro& b = *r.boleto;
    EXPECT_EQ(b.tabla, TablaBoleto::Principal);
    EXPECT_FALSE(b.exotico());
    EXPECT_FALSE(b.pasado());
    EXPECT_EQ(b.clave, v.clave);
    EXPECT_EQ(b.estatus, 1);
    EXPECT_DOUBLE_EQ(b.cobrado, 42.75);
    EXPECT_EQ(b.carrera, 7);
    EXPECT_EQ(b.caballo, 11);
    EXPECT_EQ(b.hipodromo, kHipodromo);
    EXPECT_EQ(b.fechaVenta, kHoy);
    EXPECT_EQ(u8(b.juego), "DIRECTA");
    ASSERT_TRUE(r.claves);
    // Each key joins a value, the centre and the number, in the order selloVenta takes them. Horse
    // 11 and centre 1 give "111" before the number, the total 5.5 gives "5.51" and race 7 gives
    // "71".
    EXPECT_EQ(u8(r.claves->clave1), u8(QStringLiteral("111") + v.numero));
    EXPECT_EQ(u8(r.claves->clave2), u8(QStringLiteral("5.51") + v.numero));
    EXPECT_EQ(u8(r.claves->clave5), u8(QStringLiteral("71") + v.numero));
}

TEST_F(BusquedaCobroTest, UnExoticoLlevaElNombreDeSuJuego)
{
    for (const auto& [juego, nombre] : {std::pair{2, "EXACTA"}, std::pair{4, "SUPERFECTA"}, std::pair{7, "PICK4"}}) {
        Exotica x;
        x.juego = juego;
        const Vendido v = venderExotica(x);
        const ResultadoBusqueda r = BuscarBoletoCobro(kt::central(), v.numero, taquilla());
        ASSERT_TRUE(r.boleto) << nombre;
        EXPECT_EQ(r.boleto->tabla, TablaBoleto::Exoticas);
        EXPECT_EQ(r.boleto->idJuego, juego);
        EXPECT_EQ(u8(r.boleto->juego), nombre);
        // An exotic ticket has no single horse, so the field stays at 0.
        EXPECT_EQ(r.boleto->caballo, 0);
    }
}

TEST_F(BusquedaCobroTest, LaEdadDecideSiCaduca)
{
    // dias 3 y fecha de negocio del 10: el del 7 se paga, el del 6 caducó; un pagado caducado
    // sigue diciendo que ya se pagó.
    prepararBase(QDate(2026, 12, 10), 3);
    // The limit is inclusive: 10 minus 3 is 7, so a ticket three days old is paid and one four
    // days old has expired. Expiry replaces only the payable answers: the two tickets from 1
    // November, 39 days old, keep YaPagado and NoGanador.
    const struct {
        QDate venta;
        int estatus;
        RespuestaCobro respuesta;
    } casos[] = {
        {QDate(2026, 12, 7), 1, RespuestaCobro::Ganador},   {QDate(2026, 12, 6), 1, RespuestaCobro::Caducado},
        {QDate(2026, 12, 7), 4, RespuestaCobro::Retirado},  {QDate(2026, 12, 6), 4, RespuestaCobro::Caducado},
        {QDate(2026, 11, 1), 2, RespuestaCobro::YaPagado},  {QDate(2026, 11, 1), 0, RespuestaCobro::NoGanador},
    };
    int n = 0;
    for (const auto& c : casos) {
        Directa d;
        d.fecha = c.venta;
        // The counter gives each case its own number, since all six rows stay in the same base.
        const QString numero = NumeroBoleto(TipoBoleto::GanadorPlaceShow, c.venta, ++n);
        archivarDirecta(numero, d, c.estatus, 30);
        const ResultadoBusqueda r = BuscarBoletoCobro(kt::central(), numero, taquilla());
        EXPECT_EQ(r.respuesta, c.respuesta) << c.venta.toString(Qt::ISODate).toStdString() << " " << c.estatus;
    }
    // Checked here because the table of answers and texts in the first test has no expired ticket.
    EXPECT_EQ(u8(TextoRespuestaCobro(RespuestaCobro::Caducado)), "BOLETO CADUCADO");
}

TEST_F(BusquedaCobroTest, UnHistoricoNoVerificaSellosYSeMarcaPasado)
{
    Exotica x;
    // One day back is within the payment period, so age does not affect the answer.
    x.fecha = kHoy.addDays(-1);
    const QString numero = NumeroBoleto(TipoBoleto::Exotico, x.fecha, 40);
    const qint64 clave = archivarExotica(numero, x, 1, 70);  // el archivo deja los sellos vacíos
    const ResultadoBusqueda r = BuscarBoletoCobro(kt::central(), numero, taquilla());
    EXPECT_EQ(r.respuesta, RespuestaCobro::Ganador);
    ASSERT_TRUE(r.boleto);
    EXPECT_TRUE(r.boleto->pasado());
    EXPECT_TRUE(r.boleto->exotico());
    EXPECT_EQ(r.boleto->tabla, TablaBoleto::ExoticasPasada);
    EXPECT_EQ(r.boleto->clave, clave);
    EXPECT_EQ(u8(r.boleto->juego), "EXACTA");
    // No seals were compared, so there are no keys to hand over. Code that uses r.claves has to
    // test it first for archived tickets.
    EXPECT_FALSE(r.claves);

    // Skipping the seals does not skip the owner: an archived winner of another user is still
    // refused.
    Directa otro;
    otro.usuario = kOtroUsuario;
    otro.fecha = kHoy.addDays(-1);
    const QString ajeno = NumeroBoleto(TipoBoleto::GanadorPlaceShow, otro.fecha, 3);
    archivarDirecta(ajeno, otro, 1, 10);
    EXPECT_EQ(BuscarBoletoCobro(kt::central(), ajeno, taquilla()).respuesta, RespuestaCobro::NoPertenece);
}

TEST_F(BusquedaCobroTest, UnNumeroRepetidoEnElHistoricoTomaLaFilaMasReciente)
{
    // El mismo número el 20 de diciembre de dos años: el de este año es el que se presenta.
    const QString numero = QStringLiteral("1122015");
    Directa viejo;
    viejo.fecha = QDate(2025, 12, 20);
    Directa nuevo;
    nuevo.fecha = QDate(2026, 12, 20);
    Directa futuro;  // un archivo con fecha posterior a la de negocio no cuenta
    futuro.fecha = QDate(2027, 12, 20);
    // The right row is stored first and the future one last, so taking the last row stored would
    // fail. Each row has a different estatus, so the answer also tells which one was taken: 2
    // would give YaPagado and 0 NoGanador.
    const qint64 claveNueva = archivarDirecta(numero, nuevo, 1, 55);
    archivarDirecta(numero, viejo, 2, 99);
    archivarDirecta(numero, futuro, 0, 0);
    const ResultadoBusqueda r = BuscarBoletoCobro(kt::central(), numero, taquilla());
    EXPECT_EQ(r.respuesta, RespuestaCobro::Ganador);
    ASSERT_TRUE(r.boleto);
    EXPECT_EQ(r.boleto->clave, claveNueva);
    EXPECT_EQ(r.boleto->fechaVenta, nuevo.fecha);
    EXPECT_DOUBLE_EQ(r.boleto->cobrado, 55);
}

TEST_F(BusquedaCobroTest, LaPrimeraCifraEligeLasTablasDeSuTipo)
{
    // Un "1" es de ganador/place/show; cualquier otra primera cifra, exótico o pick.
    const Vendido v = venderExotica({});
    for (const auto& [numero, respuesta] :
         {std::pair{"1999", RespuestaCobro::NoEncontrado}, std::pair{"3999", RespuestaCobro::NoGanador}}) {
        // The number is part of each seal, so renaming the ticket means sealing it again;
        // otherwise "3999" would come back as Alterado. The row is found by its key, which does
        // not change, so the second pass renames the same ticket. As "1999" it exists in
        // ma_exoticas but is not looked for there.
        kt::central().ejecutar(QStringLiteral("UPDATE ma_exoticas SET nu_boleto = ?, llave1 = ?, llave2 = ?, llave5 = ? "
                                              "WHERE id_exotica = ?"),
                               {QString::fromLatin1(numero), selloVenta(QStringLiteral("2"), kCentro, QString::fromLatin1(numero)),
                                selloVenta(QStringLiteral("6"), kCentro, QString::fromLatin1(numero)),
                                selloVenta(QStringLiteral("4"), kCentro, QString::fromLatin1(numero)), v.clave});
        EXPECT_EQ(BuscarBoletoCobro(kt::central(), QString::fromLatin1(numero), taquilla()).respuesta, respuesta) << numero;
    }
}

TEST_F(BusquedaCobroTest, ElDelDiaVaAntesQueElHistorico)
{
    const Vendido v = venderDirecta({});
    premiarDirecta(v, 25);
    Directa viejo;
    viejo.fecha = QDate(2025, 12, 21);
    // Same number, also a winner, with a prize of 999 against 25. Both rows would answer Ganador,
    // so the test looks at the table and the amount to tell them apart.
    archivarDirecta(v.numero, viejo, 1, 999);
    const ResultadoBusqueda r = BuscarBoletoCobro(kt::central(), v.numero, taquilla());
    ASSERT_TRUE(r.boleto);
    EXPECT_EQ(r.boleto->tabla, TablaBoleto::Principal);
    EXPECT_DOUBLE_EQ(r.boleto->cobrado, 25);
}

}  // namespace
