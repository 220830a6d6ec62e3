// Cada lectura que hacen las ventanas de la taquilla (venta, cobro, anulación, cuadre, listas,
// retirados, las copias compartidas y la fecha de negocio) sobre una conexión que el servidor
// terminó justo antes: la capa reabre y repite la lectura, y quien llama recibe lo mismo que
// en una conexión sana, sin error. La búsqueda del boleto del marco de cobro empieza con
// "(SELECT": fallaba con "se perdió la conexión".

#include "core/Conexiones.h"
#include "core/FechaNegocio.h"
#include "support/cobro_datos.h"
#include "sale/payment/AnulacionBoleto.h"
#include "sale/payment/BoletoCobro.h"
#include "sale/payment/ConsultaCobro.h"
#include "sale/payment/DatosRecibo.h"
#include "sale/payment/ListasTaquilla.h"
#include "sale/payment/TotalesTaquilla.h"
#include "sale/wps/ConsultasVenta.h"
#include "support/BaseDePrueba.h"
#include "support/LecturasSobreConexionMuerta.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace cobro;

namespace {

// Flattens an arrival into one string so that it can be compared as text: horses 5, 2 and 1 with a
// dividend of 2.1 give "5,2,1 2.1".
QString texto(const std::optional<LlegadaCarrera>& l)
{
    // A missing arrival gets its own wording, so it can't be mistaken for an arrival with an empty
    // list of horses.
    if (!l)
        return QStringLiteral("sin llegada");
    QStringList partes;
    for (const qint64 c : l->caballos)
        partes << QString::number(c);
    return partes.join(u',') + QStringLiteral(" %1").arg(l->divWin1a);
}

// Prepares the same races and tickets before each test, so the readings have a withdrawn horse, an
// arrival and three tickets to return instead of empty results.
class LecturasTaquilla : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepararBase();
        crearCarrera(kHoy, 3);
        crearCarrera(kHoy, 4);
        // The races must be created first, because an UPDATE changes only rows that already exist.
        // Horse 2 of race 4 is the withdrawn one that the runner and withdrawal readings can pick
        // up.
        kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE carrera = 4 AND nu_caballo = 2"));
        // The filter is the race number alone, so every row of race 3 gets the arrival 5, 2, 1.
        kt::central().ejecutar(QStringLiteral("UPDATE carreras SET llegada1a = 5, llegada2a = 2, llegada3a = 1, "
                                              "div_win1a = 2.1 WHERE carrera = 3"));
        ganador = venderDirecta({});
        premiarDirecta(ganador, 42);
        // Race 4 has no arrival set here, and this ticket is on horse 1, not on the withdrawn
        // horse 2. The cancellation reading looks it up later.
        sinPremio = venderDirecta({.carrera = 4, .caballo = 1});
        exotico = venderExotica({});
    }

    Vendido ganador, sinPremio, exotico;
};

// Each entry pairs a label with a function that runs its queries on the connection it is given and
// reduces the result to a string. New readings should put every value that matters into that
// string, since a field left out is never compared.
TEST_F(LecturasTaquilla, CadaLecturaSobreUnaConexionRecienTerminadaDaLoMismo)
{
    const ContextoTaquilla taquilla{kUsuario, kCentro, kt::claveCifrado()};
    // Uses EXPECT because ASSERT can't return from a lambda that yields a value. If the ticket
    // isn't found, the failure is recorded and an empty ticket lets the reading go on.
    const auto boletoDe = [&](Conexion& c, const QString& numero) {
        const ResultadoBusqueda b = BuscarBoletoCobro(c, numero, taquilla);
        EXPECT_TRUE(b.boleto.has_value()) << numero.toStdString();
        return b.boleto.value_or(BoletoCobro{});
    };
    // The lambdas that capture by reference use the fixture's tickets and the locals above, so
    // this list must not outlive the test body.
    const std::vector<kt::Lectura> lecturas = {
        {"hipódromos del día",
         [](Conexion& c) {
             QStringList n;
             for (const HipodromoDelDia& h : HipodromosDelDia(c, kHoy))
                 n << h.nombre;
             // Both variants feed the same string, so a difference in either one shows up.
             for (const HipodromoDelDia& h : HipodromosDelDia(c, kHoy, false))
                 n << h.nombre;
             return n.join(u',');
         }},
        {"carreras",
         [](Conexion& c) {
             QStringList n;
             for (const CarreraDelDia& r : CarrerasDelHipodromo(c, kHoy, kHipodromo))
                 n << QString::number(r.carrera);
             for (const CarreraDelDia& r : CarrerasAbiertas(c, kHoy, kHipodromo))
                 n << QString::number(r.carrera);
             return n.join(u',');
         }},
        {"corredores",
         [](Conexion& c) {
             QStringList n;
             for (const CorredorCarrera& r : CorredoresDeCarrera(c, kHoy, kHipodromo, 4))
                 n << r.caballo + QString::number(r.retirado);
             return n.join(u',');
         }},
        {"caballo",
         [](Conexion& c) {
             const std::optional<CaballoBuscado> b = BuscarCaballo(c, kHoy, kHipodromo, 3, 5);
             return b ? b->caballo : QStringLiteral("ninguno");
         }},
        {"dólar del centro", [](Conexion& c) { return QString::number(ValorDolarCentro(c, kCentro)); }},
        {"picks",
         [](Conexion& c) {
             const std::optional<qint64> p = PrimeraCarreraPick(c, kHoy, kHipodromo, 3);
             // -1 stands for no first race, which keeps the text well formed when the optional is
             // empty.
             return QStringLiteral("%1 %2").arg(p.value_or(-1)).arg(PickAbierto(c, kHoy, kHipodromo, 3, 3));
         }},
        {"búsqueda de cobro",
         [&](Conexion& c) {
             QStringList n;
             for (const QString& numero : {ganador.numero, sinPremio.numero, exotico.numero, QStringLiteral("1122999")})
                 n << QString::number(int(BuscarBoletoCobro(c, numero, taquilla).respuesta));
             return n.join(u',');
         }},
        {"configuración de cobro",
         [](Conexion& c) {
             const ConfiguracionCobro k = LeerConfiguracionCobro(c);
             return k.fecha.toString(Qt::ISODate) + QString::number(k.dias);
         }},
        {"datos del recibo",
         [&](Conexion& c) {
             // Two steps share the connection: the ticket is searched first, and its receipt data
             // is then read from the result.
             const DatosRecibo d = LeerDatosRecibo(c, boletoDe(c, ganador.numero));
             return d.hipodromo + d.hora.toString() + texto(d.llegada);
         }},
        {"llegada", [](Conexion& c) { return texto(LeerLlegadaCarrera(c, kHoy, kHipodromo, 3)); }},
        {"listas de la taquilla",
         [](Conexion& c) {
             return kt::TextoResultado(ListaBoletosTaquilla(c, kHoy, kUsuario, ClaseBoletos::Directas, false))
                 + kt::TextoResultado(ListaBoletosTaquilla(c, kHoy, kUsuario, ClaseBoletos::Exoticas, true));
         }},
        {"retirados",
         [](Conexion& c) {
             QStringList n;
             for (const RetiradosCarrera& r : RetiradosDelDia(c, kHoy, kHipodromo))
                 n << QString::number(r.carrera) + u':' + r.textoCaballos();
             return n.join(u',');
         }},
        {"cuadre",
         [](Conexion& c) {
             QStringList n;
             // The filter is rebuilt on each pass, so the current and historical totals differ
             // only in that flag.
             for (const bool historico : {false, true}) {
                 FiltroCuadre f;
                 f.fecha = kHoy;
                 f.idUsuario = kUsuario;
                 f.historico = historico;
                 const CuadreTaquilla k = CalcularCuadre(c, f);
                 n << QStringLiteral("%1 %2 %3 %4").arg(k.venta).arg(k.cantVenta).arg(k.porPagar).arg(k.anulados);
             }
             return n.join(u',');
         }},
        {"anulación",
         [&](Conexion& c) {
             const ConsultaAnulacion a = BuscarBoletoAnulable(c, sinPremio.numero, kUsuario, kCentro);
             // A rejected ticket may come back empty, so its number is read only when there is
             // one.
             return QStringLiteral("%1 %2").arg(int(a.rechazo)).arg(a.boleto ? a.boleto->nuBoleto : QString());
         }},
        {"fecha de negocio", [](Conexion& c) { return LeerFechaNegocio(c).toString(Qt::ISODate); }},
    };

    kt::ConexionQueMuere muere;
    kt::CompararEnConexionQueMuere(lecturas, muere);
    // Cada consulta distinta encontró muerta su conexión, las de texto entre paréntesis también.
    const QStringList muertas = muere.muertas();
    // Guards against a hollow pass: equal results prove nothing if no connection died. With 15
    // readings, at least 15 query texts must be listed. The cast avoids comparing signed with
    // unsigned.
    EXPECT_GE(muertas.size(), qsizetype(lecturas.size())) << muertas.join(u'\n').toStdString();
    EXPECT_TRUE(std::any_of(muertas.begin(), muertas.end(), [](const QString& s) { return s.startsWith(u'('); }))
        << muertas.join(u'\n').toStdString();
}

// Las copias compartidas que las ventanas de la taquilla abren sobre la conexión central.
TEST_F(LecturasTaquilla, LasCopiasSobreLaConexionCentralRecienTerminada)
{
    // The openers take no connection argument, so the central one is handed over here, before any
    // of them runs.
    kt::ConexionQueMuere muere(&kt::central());
    const std::vector<std::pair<const char*, std::function<void()>>> copias = {
        {"configuración", AbrirConfiguracion},
        {"configuración de lectura", AbrirConfiguracionLectura},
        {"hipódromos", AbrirHipodromos},
        {"centros", AbrirCentrosHipicos},
    };
    for (const auto& [nombre, abrir] : copias) {
        // Catching inside the loop names the copy that failed and still lets the remaining ones
        // open.
        try {
            abrir();
        } catch (const ErrorBD& e) {
            ADD_FAILURE() << nombre << ": " << e.mensaje().toStdString();
        }
    }
    // These checks read the shared copies, so they must come after the loop that opens them.
    EXPECT_EQ(RsConfiguracion().valor(0, u"fecha").toDate(), kHoy);
    EXPECT_EQ(RsConfiguracion2().valor(0, u"fecha").toDate(), kHoy);
    EXPECT_GT(RsHipodromos().filas(), 0);
    EXPECT_EQ(muere.muertas().size(), 3);  // la configuración se lee dos veces con el mismo texto
}

}  // namespace
