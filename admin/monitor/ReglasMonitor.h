#pragma once

#include "core/Codigos.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

// Reglas del monitor de boletos de la ventana de administración (pestaña "B0LETOS"): qué
// lista da el texto del juego, cómo se leen los filtros, los totales y las columnas de las
// rejillas. Sin base de datos ni controles.
namespace monitor {

// La lista que "Buscar" muestra según el texto del juego, comparado tal cual (mayúsculas
// incluidas).
enum class Lista {
    GanadorPlaceShow,  // "WPS"
    Exotica,           // "EXACTA", "TRIFECTA", "SUPERFECTA"
    Pick,              // cualquier otro texto, el vacío incluido
    Todos,             // "TODOS": ganador/place/show arriba, exóticos y picks abajo
};

struct JuegoMonitor {
    Lista lista = Lista::Pick;
    // El código del juego de las listas de exóticos y picks; nullopt para un texto que no es
    // ningún pick ("PICK7", "wps", el vacío).
    std::optional<CodigoJuego> codigo;
};

JuegoMonitor JuegoDeTexto(QStringView texto);

// Alto de DataGrid_Tickets, en twips: solo, ocupa también el lugar de DataGrid_Tickets2.
inline constexpr int kAltoRejillaSola = 3735;
inline constexpr int kAltoRejillaDoble = 1695;
int AltoRejillaTrasBusqueda(Lista lista);

// Las palabras "todos" de los filtros.
inline constexpr QLatin1StringView kTodos("TODOS");
inline constexpr QLatin1StringView kTodas("TODAS");  // carreras
inline constexpr QLatin1StringView kPegados("PEGADOS");

// Un filtro cuyo texto es vacío o su palabra "todos" no filtra.
bool SinFiltro(QStringView texto, QLatin1StringView palabraTodos);

// Las palabras del filtro de estatus, en el orden en que se ofrecen, con el estatus que elige
// cada una.
struct OpcionEstatus {
    QLatin1StringView texto;
    EstatusBoleto estatus;
};

inline constexpr std::array<OpcionEstatus, 5> kOpcionesFiltroEstatus = {{
    {QLatin1StringView("PAGADOS"), EstatusBoleto::PremioPagado},
    {QLatin1StringView("POR PAGAR"), EstatusBoleto::PremioPorPagar},
    {QLatin1StringView("RET. PAGADOS"), EstatusBoleto::DevolucionPagada},
    {QLatin1StringView("RET. POR PAGAR"), EstatusBoleto::DevolucionPorPagar},
    {QLatin1StringView("NO GANADORES"), EstatusBoleto::SinPremio},
}};

// El estatus elegido en Combo7.
struct EstatusMonitor {
    enum class Clase {
        Todos,     // vacío o "TODOS": sin condición de estatus
        Codigo,    // una de las palabras con código
        Pegados,   // "PEGADOS": sólo la lista de picks le da sentido
        Invalido,  // cualquier otro texto: se rechaza
    } clase = Clase::Todos;
    int codigo = 0;  // con Clase::Codigo
};

EstatusMonitor EstatusDeTexto(QStringView texto);

// Un número de carrera o de caballo escrito o elegido en su caja: nullopt en `valor` cuando
// la caja no filtra; `valido` falso cuando el texto no es sólo de cifras (o es demasiado
// largo para ser un número de carrera o de caballo).
struct NumeroMonitor {
    bool valido = true;
    std::optional<int> valor;
};

NumeroMonitor NumeroDeFiltro(QStringView texto, QLatin1StringView palabraTodos);

// Los cuatro totales. Una suma que no es mayor que 0 vale 0; el saldo puede ser negativo.
struct TotalesMonitor {
    double vendido = 0;
    double pagado = 0;    // cobrado de los boletos de estatus 2 y 3
    double porPagar = 0;  // cobrado de los boletos de estatus 1 y 4
};

TotalesMonitor TotalesSinNegativos(TotalesMonitor totales);
double Saldo(const TotalesMonitor& totales);
// Los textos de Text_datos2(0) a (3) con "$#,##0.00": venta, pagado, saldo, por pagar.
std::array<QString, 4> TextosTotales(const TotalesMonitor& totales);

// Cómo muestra la rejilla una columna: nombre en el resultado, encabezado, alineación
// (nullopt: la de la rejilla) y ancho en twips.
struct ColumnaMonitor {
    const char* columna;
    const char* encabezado;
    std::optional<Qt::Alignment> alineacion;
    int anchoTwips;
};

// Las 13 columnas de los boletos de ganador/place/show (también la rejilla de arriba de la
// lista de todos los juegos) y las de los exóticos.
std::span<const ColumnaMonitor> ColumnasGanadorPlaceShow();
std::span<const ColumnaMonitor> ColumnasExoticas();

}  // namespace monitor
