/*
 * Builds the master data of a simulated race day and writes it to the database. CrearEscenario
 * turns a scale into a complete scenario with fixed ids, amounts and marked races; CargarEscenario
 * then inserts that scenario within one transaction, so the database and the copy in memory start
 * from the same values. Lookups by id search the scenario's lists and throw std::out_of_range when
 * nothing matches. Departure times are derived from the track's first one, and both the loaded
 * races and the order of the day use them.
 */
#include "dia/Escenario.h"

#include "core/db/Conexion.h"
#include "support/Escenarios.h"


#include <algorithm>
#include <stdexcept>

namespace dia {

// The defaults of Escala are the small day: 4 tills, 2 centres, 2000 sales and 6 + 2 races.
// Changing the default horse counts also changes the large scale, which does not set them.
Escala EscalaPequena() { return Escala{}; }

Escala EscalaGrande()
{
    Escala e;
    e.taquillas = 50;
    e.centros = 3;
    e.boletos = 200000;
    e.carreras = {6, 4};
    return e;
}

double ReglasDeClase::topeExotico(CodigoJuego juego) const
{
    switch (juego) {
        case CodigoJuego::Exacta:
            return exacta;
        case CodigoJuego::Trifecta:
            return trifecta;
        case CodigoJuego::Superfecta:
            return superfecta;
        default:
            // A pick over n races sits at position n - 2: Pick 2 reads picks[0] and Pick 6 reads
            // picks[4]. A length outside 2 to 6 makes at() throw, even below 2, where the cast
            // turns the negative number into a huge index.
            return picks.at(static_cast<std::size_t>(carrerasDelPick(juego) - 2));
    }
}

// The reference points into the hipodromos list, so it holds while the scenario lives and that
// list is not modified. An unknown id throws instead of yielding an empty track.
const HipodromoDia& Escenario::hipodromo(qint64 id) const
{
    for (const HipodromoDia& h : hipodromos)
        if (h.id == id)
            return h;
    throw std::out_of_range("hipódromo fuera del escenario");
}

const CentroDia& Escenario::centro(qint64 id) const
{
    for (const CentroDia& c : centros)
        if (c.id == id)
            return c;
    throw std::out_of_range("centro fuera del escenario");
}

// Goes from the track to its class and from the class to its rules, so two tracks of one class
// would share caps. It throws both for an unknown track and for a class without rules.
const ReglasDeClase& Escenario::reglasDe(qint64 idHipodromo) const
{
    const int clase = hipodromo(idHipodromo).clase;
    for (const ReglasDeClase& r : reglas)
        if (r.clase == clase)
            return r;
    throw std::out_of_range("clase sin reglas en el escenario");
}

QTime Escenario::salida(const CarreraDia& c) const
{
    // Races are numbered from 1 and leave 30 minutes apart: race 4 of a track that starts at 13:00
    // leaves at 13:00 + 3 x 30 min = 14:30. addSecs wraps at midnight, so the last race has to
    // leave before it for the order by time to hold.
    return hipodromo(c.hipodromo).primeraSalida.addSecs(30 * 60 * (c.carrera - 1));
}

QList<CarreraDia> Escenario::carrerasPorSalida() const
{
    QList<CarreraDia> todas;
    for (const HipodromoDia& h : hipodromos)
        for (int c = 1; c <= h.carreras; ++c)
            todas.append({h.id, c});
    // Interleaves the tracks: race 1 of track 1 at 13:00, race 1 of track 2 at 13:15, race 2 of
    // track 1 at 13:30. Equal times would keep the order of the track list.
    std::stable_sort(todas.begin(), todas.end(),
                     [this](const CarreraDia& a, const CarreraDia& b) { return salida(a) < salida(b); });
    return todas;
}

Escenario CrearEscenario(const Escala& escala, const QString& claveCifrado)
{
    // The minimums come from the fixed data below: the marked races reach number 6 on the first
    // track, and the second centre is the one that gives refunds. With two centres, four tills put
    // both currencies in both. The size is tested first so that the indexes are valid. Horse
    // counts are not tested: the first track needs at least 4, the number of the blocked horse.
    if (escala.carreras.size() != 2 || escala.carreras[0] < 6 || escala.carreras[1] < 1 || escala.centros < 2 ||
        escala.taquillas < 4)
        throw std::invalid_argument(
            "el día pide dos hipódromos, el primero con seis carreras, dos centros y cuatro "
            "taquillas");
    Escenario e;
    e.escala = escala;
    e.fecha = QDate(2026, 12, 21);
    e.siguiente = e.fecha.addDays(1);
    e.horaInicio = QTime(12, 0);
    e.claveCifrado = claveCifrado;
    // Tills take ids from 100 upwards, so 900 stays free with up to 800 of them.
    e.idAdministrador = 900;

    // Centros: el primero da incentivo en los hipódromos de clase 1, el segundo devuelve el
    // 10 % a los perdedores de ganador/place/show; cada uno con su valor del dólar.
    static const double kValoresDolar[] = {40, 36.5, 45.25};
    for (int i = 0; i < escala.centros; ++i) {
        CentroDia c;
        // Ids follow the list order from 1; the tills below depend on it to find their centre at
        // position idCentro - 1.
        c.id = i + 1;
        c.ch = QStringLiteral("CENTRO %1").arg(i + 1);
        c.valorDolar = kValoresDolar[i % 3];
        c.porCh = 5 + i;
        c.porCasa = 3;
        c.porRemate = 10 + 5 * i;
        c.incentivoA = i == 0 ? 0.40 : 0;
        c.incentivoB = i == 0 ? 0.20 : 0.10;
        c.devuelve = i == 1;
        c.porDev = i == 1 ? 10 : 0;
        e.centros.append(c);
    }
    // Taquillas: repartidas entre los centros; en cada centro se alternan las monedas.
    for (int i = 0; i < escala.taquillas; ++i) {
        TaquillaDia t;
        t.idUsuario = 100 + i;
        t.login = QStringLiteral("taquilla%1").arg(i + 1);
        t.idCentro = 1 + i % escala.centros;
        // With 2 centres, tills 0 to 3 go to centres 1, 2, 1, 2 and the division gives 0, 0, 1, 1:
        // the first pair sells in dollars, the second in national currency. Using i % 2 there
        // would tie each centre to a single currency.
        t.moneda = (i / escala.centros) % 2 == 0 ? ModoMoneda::Dolar : ModoMoneda::MonedaNacional;
        t.valorDolar = e.centros[static_cast<qsizetype>(t.idCentro - 1)].valorDolar;
        e.taquillas.append(t);
    }
    // The starts are 15 minutes apart and the races 30, so no departure of one track coincides
    // with one of the other.
    e.hipodromos = {
        {1, QStringLiteral("GULFSTREAM PARK"), 1, escala.carreras[0], escala.caballosPrincipal, QTime(13, 0)},
        {2, QStringLiteral("AQUEDUCT"), 2, escala.carreras[1], escala.caballosOtros, QTime(13, 15)},
    };
    // La clase 1 no limita la venta directa, los exóticos ni el Pick 2 (0 no limita) y limita
    // los picks largos; la 2 limita el ganador, el show, los exóticos y los picks.
    ReglasDeClase a;
    a.clase = 1;
    a.picks = {0, 500, 800, 1500, 2500};
    ReglasDeClase b;
    b.clase = 2;
    b.limites = {30, 0, 25};
    b.exacta = 120;
    b.trifecta = 250;
    b.superfecta = 150;
    b.picks = {60, 80, 100, 120, 140};
    e.reglas = {a, b};

    e.corregida = {1, 6};
    e.empate = {1, 3};
    // Race 4 leaves at 14:30, and DiaSimulado::correr splits the closing of races by that time.
    // Moving the remate also changes which races close in each part of the sale.
    e.remate = {1, 4};
    e.retiro = {1, 5};
    e.caballoRetirado = 3;
    e.bloqueo = {1, 6};
    e.caballoBloqueado = 4;
    return e;
}

void CargarEscenario(Conexion& c, const Escenario& e)
{
    // The whole load shares this transaction and confirmar comes last, so an exception on the way
    // leaves without reaching it. Centres go in before the users that name them, and tracks before
    // their races.
    Transaccion t(c);
    esc::vaciar({"configuracion"}, c);
    esc::crearDia({e.fecha,
                   e.horaInicio,
                   {{QStringLiteral("dias"), e.dias},
                    {QStringLiteral("valor_ganador"), e.valorGanador},
                    {QStringLiteral("cab_max"), 14},
                    {QStringLiteral("topeboleto"), 5000},
                    {QStringLiteral("factor"), 1},
                    {QStringLiteral("factor2"), 0.5},
                    {QStringLiteral("factorpk1"), 1},
                    {QStringLiteral("factorpk2"), 0.5},
                    {QStringLiteral("exacta_cantcab"), 3},
                    {QStringLiteral("trifecta_cantcab"), 4},
                    {QStringLiteral("super_cantcab"), 5},
                    {QStringLiteral("nu_administrador"), QStringLiteral("0212-555-0100")},
                    {QStringLiteral("nu_tecnico"), QStringLiteral("0212-555-0199")},
                    {QStringLiteral("empresa"), QStringLiteral("KESTO LANE INT")},
                    {QStringLiteral("rif"), QStringLiteral("J-40123456-7")},
                    {QStringLiteral("impresion_datos"), 1}}},
                  c);
    QList<esc::Centro> centros;
    for (const CentroDia& ch : e.centros)
        centros.append({ch.id,
                        ch.ch,
                        {{QStringLiteral("valor_dolar"), ch.valorDolar},
                         {QStringLiteral("por_ch"), ch.porCh},
                         {QStringLiteral("por_casa"), ch.porCasa},
                         {QStringLiteral("por_remate"), ch.porRemate},
                         {QStringLiteral("incentivo_ca"), ch.incentivoA},
                         {QStringLiteral("incentivo_cb"), ch.incentivoB},
                         {QStringLiteral("incentivo_cc"), ch.incentivoC},
                         {QStringLiteral("activar_dev"), ch.devuelve ? 1 : 0},
                         {QStringLiteral("por_dev"), ch.porDev},
                         {QStringLiteral("name_empresa"), ch.ch + QStringLiteral(" C.A.")}}});
    esc::crearCentros(centros, c);
    QList<esc::Usuario> usuarios;
    // The till's currency travels in mascara: 1 for dollars, 0 for national currency.
    for (const TaquillaDia& tq : e.taquillas)
        usuarios.append({.id = tq.idUsuario,
                         .usuario = tq.login,
                         .centro = tq.idCentro,
                         .nombre = tq.login.toUpper(),
                         .estatus = QStringLiteral("Activo"),
                         .mascara = tq.moneda == ModoMoneda::Dolar ? 1 : 0});
    usuarios.append({.id = e.idAdministrador,
                     .usuario = QStringLiteral("admin"),
                     .centro = 1,
                     .nivel = QStringLiteral("Administrador"),
                     .nombre = QStringLiteral("ADMINISTRADOR"),
                     .estatus = QStringLiteral("Activo"),
                     .mascara = 1});
    esc::crearUsuarios(usuarios, c);
    QList<esc::Hipodromo> hipodromos;
    for (const HipodromoDia& h : e.hipodromos)
        hipodromos.append({h.id, h.nombre, 1, h.clase});
    esc::crearHipodromos(hipodromos, c);
    // The class number becomes a letter, 1 giving A and 2 giving B. The picks go to their columns
    // with the same offset of 2 that topeExotico uses; shifting one without the other would make
    // the expected caps differ from the stored ones.
    for (const ReglasDeClase& r : e.reglas)
        esc::insertar(QStringLiteral("hipodromos_reglas"),
                      {{QStringLiteral("id_clase"), r.clase},
                       {QStringLiteral("clase"), QString(QChar(u'A' + r.clase - 1))},
                       {QStringLiteral("win"), r.limites.win},
                       {QStringLiteral("place"), r.limites.place},
                       {QStringLiteral("showj"), r.limites.showj},
                       {QStringLiteral("exacta"), r.exacta},
                       {QStringLiteral("trifecta"), r.trifecta},
                       {QStringLiteral("superfecta"), r.superfecta},
                       {QStringLiteral("pick2"), r.picks[0]},
                       {QStringLiteral("pick3"), r.picks[1]},
                       {QStringLiteral("pick4"), r.picks[2]},
                       {QStringLiteral("pick5"), r.picks[3]},
                       {QStringLiteral("pick6"), r.picks[4]}},
                      c);
    // Las carreras, cerradas para todos los juegos: el administrador las abre.
    for (const HipodromoDia& h : e.hipodromos) {
        // Numbers start at 1 as in carrerasPorSalida, and the stored time comes from salida, so
        // the database and the simulation agree on when a race leaves.
        for (int carrera = 1; carrera <= h.carreras; ++carrera) {
            QList<esc::Corredor> corredores = esc::corredores(1, h.caballos);
            // Track, race and number form the name, as in CABALLO 1-6-4, which tells apart horses
            // with the same number in different races.
            for (esc::Corredor& k : corredores)
                k.nombre = QStringLiteral("CABALLO %1-%2-%3").arg(h.id).arg(carrera).arg(k.numero);
            esc::crearCarrera({.fecha = e.fecha,
                               .hipodromo = h.id,
                               .numero = carrera,
                               .hora = e.salida({h.id, carrera}),
                               .corredores = corredores},
                              c);
        }
    }
    t.confirmar();
}

}  // namespace dia
