/*
 * Turns the texts of the monitor's filter boxes into typed values and prepares its totals and
 * column descriptions for display. It keeps no state: the functions work from their arguments and
 * from constant tables. Filter parsers distinguish three outcomes, namely no filter, a usable
 * value and a rejected text, so a typing mistake is not taken for an empty box. Totals pass
 * through TotalesSinNegativos before Saldo is computed, so the balance agrees with the amounts
 * shown beside it.
 */
#include "admin/monitor/ReglasMonitor.h"

#include "core/Montos.h"

#include <algorithm>

namespace monitor {

namespace {

struct JuegoDeLista {
    QLatin1StringView texto;
    Lista lista;
    std::optional<CodigoJuego> codigo;
};

constexpr std::array<JuegoDeLista, 10> kJuegos = {{
    {QLatin1StringView("WPS"), Lista::GanadorPlaceShow, std::nullopt},
    {QLatin1StringView("EXACTA"), Lista::Exotica, CodigoJuego::Exacta},
    {QLatin1StringView("TRIFECTA"), Lista::Exotica, CodigoJuego::Trifecta},
    {QLatin1StringView("SUPERFECTA"), Lista::Exotica, CodigoJuego::Superfecta},
    {QLatin1StringView("TODOS"), Lista::Todos, std::nullopt},
    {QLatin1StringView("PICK2"), Lista::Pick, CodigoJuego::Pick2},
    {QLatin1StringView("PICK3"), Lista::Pick, CodigoJuego::Pick3},
    {QLatin1StringView("PICK4"), Lista::Pick, CodigoJuego::Pick4},
    {QLatin1StringView("PICK5"), Lista::Pick, CodigoJuego::Pick5},
    {QLatin1StringView("PICK6"), Lista::Pick, CodigoJuego::Pick6},
}};

constexpr Qt::Alignment kCentro = Qt::AlignCenter;
constexpr Qt::Alignment kIzquierda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDerecha = Qt::AlignRight | Qt::AlignVCenter;

// Row order is the order on screen. The first field must match a column name in the query result,
// because ModeloBoletos looks positions up by it; an empty alignment leaves the choice to the
// view.
constexpr std::array<ColumnaMonitor, 13> kGanadorPlaceShow = {{
    {"numero", " Nº ", kCentro, 500},
    {"nu_boleto", " BOLETO ", kIzquierda, 1200},
    {"hora", " HORA ", kCentro, 1200},
    {"id_hipodromo", " H ", std::nullopt, 450},
    {"carrera", " CAR ", kCentro, 450},
    {"caballo", " CAB ", kCentro, 450},
    {"win", " WIN ", kDerecha, 800},
    {"place", " PLACE ", kCentro, 1000},
    {"showj", " SHOW ", kCentro, 750},
    {"cobrado", " COBRADO ", kCentro, 800},
    {"estatus", " ESTATUS ", kCentro, 800},
    {"id_usuario", " TAQ ", kCentro, 800},
    {"id_ch", " CH ", kCentro, 800},
}};

constexpr std::array<ColumnaMonitor, 13> kExoticas = {{
    {"id_exotica", " Nº ", kCentro, 500},
    {"nu_boleto", " BOLETO ", kIzquierda, 1200},
    {"hora", " HORA ", kCentro, 1000},
    {"id_hipodromo", " H. ", kCentro, 450},
    {"carrera", " CAR ", kCentro, 450},
    {"jugada", " JUGADA ", kDerecha, 2000},
    {"monto", " MONTO ", kCentro, 800},
    {"cantidad", " CANT ", kCentro, 450},
    {"factor", " FACTOR ", kCentro, 750},
    {"cobrado", " COBRADO ", kCentro, 850},
    {"estatus", " ESTATUS ", kCentro, 800},
    {"id_usuario", " TAQ ", kCentro, 800},
    {"id_ch", " CH ", kCentro, 800},
}};

// Las carreras ("201") y los caballos caben de sobra en cuatro cifras; más es un error de
// tecleo o de lectura.
constexpr qsizetype kCifrasMaximas = 4;

}  // namespace

// Matching is exact, including case and spaces. A text outside the table still yields a Pick list,
// but with no game code, so callers must handle the empty code.
JuegoMonitor JuegoDeTexto(QStringView texto)
{
    for (const JuegoDeLista& j : kJuegos) {
        if (texto == j.texto)
            return JuegoMonitor{j.lista, j.codigo};
    }
    return JuegoMonitor{Lista::Pick, std::nullopt};
}

int AltoRejillaTrasBusqueda(Lista lista) { return lista == Lista::Todos ? kAltoRejillaDoble : kAltoRejillaSola; }

bool SinFiltro(QStringView texto, QLatin1StringView palabraTodos) { return texto.isEmpty() || texto == palabraTodos; }

EstatusMonitor EstatusDeTexto(QStringView texto)
{
    // The no-filter and kPegados cases are settled before the table search, and a text that
    // matches nothing becomes Invalido instead of silently widening the search.
    if (SinFiltro(texto, kTodos))
        return {};
    if (texto == kPegados)
        return EstatusMonitor{EstatusMonitor::Clase::Pegados, 0};
    for (const OpcionEstatus& o : kOpcionesFiltroEstatus) {
        if (texto == o.texto)
            return EstatusMonitor{EstatusMonitor::Clase::Codigo, aEntero(o.estatus)};
    }
    return EstatusMonitor{EstatusMonitor::Clase::Invalido, 0};
}

NumeroMonitor NumeroDeFiltro(QStringView texto, QLatin1StringView palabraTodos)
{
    // Trimming comes first, so a box holding only spaces counts as no filter.
    const QStringView limpio = texto.trimmed();
    if (SinFiltro(limpio, palabraTodos))
        return {};
    // Only the ASCII digits 0 to 9 pass, so signs and decimal points are rejected.
    const bool soloCifras = std::all_of(limpio.begin(), limpio.end(),
                                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // The length limit also keeps toInt within range. For example, " 201 " gives 201, while
    // "12345" and "-1" are rejected; leading zeros count towards the four digits.
    if (!soloCifras || limpio.size() > kCifrasMaximas)
        return NumeroMonitor{false, std::nullopt};
    return NumeroMonitor{true, limpio.toInt()};
}

TotalesMonitor TotalesSinNegativos(TotalesMonitor totales)
{
    // Written as v > 0 so that a NaN also becomes zero.
    const auto positivo = [](double v) { return v > 0 ? v : 0.0; };
    return TotalesMonitor{positivo(totales.vendido), positivo(totales.pagado), positivo(totales.porPagar)};
}

// Works on the amounts as given, without clamping, and the result may be negative: 100 sold with
// 120 paid and 0 pending gives -20.
double Saldo(const TotalesMonitor& totales) { return totales.vendido - totales.pagado - totales.porPagar; }

std::array<QString, 4> TextosTotales(const TotalesMonitor& totales)
{
    // Clamping before the subtraction matters: with 100 sold, -10 paid and 20 pending, the balance
    // is 80, not 90. The order returned is sold, paid, balance, pending, the same as the boxes in
    // Text_datos2.
    const TotalesMonitor t = TotalesSinNegativos(totales);
    return {FormatoDolar(t.vendido), FormatoDolar(t.pagado), FormatoDolar(Saldo(t)), FormatoDolar(t.porPagar)};
}

// The span points at a constant table with static lifetime, so callers may keep it.
std::span<const ColumnaMonitor> ColumnasGanadorPlaceShow() { return kGanadorPlaceShow; }

std::span<const ColumnaMonitor> ColumnasExoticas() { return kExoticas; }

}  // namespace monitor
