#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QWidget;

// La ventana de administración (Form_Admin_Win, admin/) la comparten varios subsistemas: su
// panel de carrera elige el hipódromo, la carrera y la fecha, y en sus pestañas viven los
// paneles de los subsistemas de resultados, resultados de picks, remate y monitor de boletos.
// Cada uno de esos paneles registra aquí, desde su propio archivo fuente, cómo se hace; la
// ventana lo pide por el nombre de su lugar y nunca incluye la cabecera del panel:
//
//     static const RegistroPanelAdmin registro(QString::fromLatin1(PanelesAdmin::Resultados),
//         [](ContextoAdmin& admin, QWidget* padre) -> QWidget* { return new Frame_Procesar(admin, padre); });
//
// La fábrica devuelve un widget cuyo objectName es el nombre del lugar; Qt es su dueño por
// medio de su padre. Un lugar que nadie registró recibe un QFrame vacío y deshabilitado con
// ese nombre, y el control que lo mostraría le dice al usuario que la función no está disponible.
//
// La ventana y los paneles se hablan sólo por tipos: un panel lee lo que la ventana elige y le
// pide lo que ella hace por ContextoAdmin; la ventana pide a un panel lo suyo por la interfaz
// de su lugar (OperacionesResultados, OperacionesRemate, OperacionesBoletos), que la clase del
// panel hereda además de su widget y que la ventana busca con dynamic_cast (un panel vacío no
// la tiene). El panel de resultados coloca dentro de sí los paneles de picks y de "Procesar
// Remate" y les da un ContextoAdmin propio, cuyo PanelResultados() es él mismo. Nadie busca
// los controles de otro por su nombre ni llama a un manejador por el nombre de su función: los
// objectName de los controles sirven a las pruebas.
namespace PanelesAdmin {
// El panel de resultados "Premio del Caballo" en la pestaña "GENERAL", oculto hasta que
// Bton_Procesar lo muestra (OperacionesResultados).
inline constexpr const char* Resultados = "Frame_Procesar";
// El panel de resultados de picks (con Btn_Picks2 y el panel de tramos), que el panel de
// resultados coloca dentro de sí.
inline constexpr const char* Picks = "Frame_Picks2";
// "Procesar Remate" y lo que necesita, que el panel de resultados coloca dentro de sí.
inline constexpr const char* ProcesarRemate = "Frame_ProcesarRemate";
// El panel del remate en la pestaña "REMATE" (OperacionesRemate; su DTPicker3 lo pone el
// propio panel en la fecha de negocio al hacerse).
inline constexpr const char* Remate = "Frame_Remate";
// La búsqueda de boletos en la pestaña "B0LETOS" (OperacionesBoletos): Combo_Juegos,
// Combo_Grupo2, Combo8, Combo6, los filtros, las grillas y los totales. La caja de boleto
// Text_boleto de la ventana y sus botones se quedan en la ventana.
inline constexpr const char* Boletos = "Frame_BuscarBoletos";
}  // namespace PanelesAdmin

class OperacionesResultados;

// Un boleto elegido en la búsqueda de boletos, entregado a las acciones de boleto de la ventana.
struct BoletoElegido {
    // La tabla de donde vino la fila: "ma_principal" o "ma_exoticas".
    QString tabla;
    // La clave de esa fila: numero (ma_principal) o id_exotica (ma_exoticas).
    qint64 clave = 0;
    // Su número de boleto nu_boleto, que se muestra en Text_boleto.
    QString nuBoleto;
};

// Lo que la ventana de administración ofrece a los paneles que aloja.
class ContextoAdmin {
public:
    virtual ~ContextoAdmin() = default;
    // IdHipodromo: el id_hipodromo del hipódromo cuya etiqueta se pulsó por última vez; 0 hasta
    // entonces.
    virtual qint64 IdHipodromo() const = 0;
    // La casilla de carrera Combo_Carreras, leída como número de carrera (sus cifras iniciales; 0
    // si no hay).
    virtual int Carrera() const = 0;
    // El selector de fecha DTPicker1.
    virtual QDate Fecha() const = 0;
    // Vuelve a cargar la grilla de ejemplares y las cajas de estado de venta
    // (CargarCarreraPrincipal) después de que un panel cambió las filas de la carrera.
    virtual void RecargarCarrera() = 0;
    // Un clic en una grilla de boletos entrega su boleto a Text_boleto y a las acciones de boleto.
    virtual void ElegirBoleto(const BoletoElegido& boleto) = 0;
    // El panel de resultados dentro del cual está el panel (los de picks y "Procesar Remate");
    // nullptr para un panel que no está dentro de él.
    virtual OperacionesResultados* PanelResultados() { return nullptr; }
};

// Lo tecleado en el panel de resultados que leen los paneles que él coloca dentro de sí, tal
// como está en sus cajas.
struct LlegadaResultados {
    QString carrera;  // Text_Datos(0)
    QString primero;  // Text_Datos(1), el ganador
    QString segundo;  // Text_Datos(5)
    QString centro;   // Combo_Hipicos: un centro, "TODOS" o vacío
};

// Lo que el panel de resultados (PanelesAdmin::Resultados) ofrece a la ventana y a los
// paneles que coloca dentro de sí.
class OperacionesResultados {
public:
    virtual ~OperacionesResultados() = default;
    // Lo que hace el botón "Premiar" del panel de carreras: muestra el panel, pone el foco en
    // el ganador y el centro en "TODOS".
    virtual void Abrir() = 0;
    // La carrera del panel, que la ventana pone al elegir un hipódromo.
    virtual void PonerCarrera(qint64 carrera) = 0;
    virtual LlegadaResultados Llegada() const = 0;
    // Tras procesar el remate: su ganador en Text_Datos(21) y el foco en el dividendo del
    // ganador, Text_Datos(2).
    virtual void AnotarGanadorRemate(qint64 ganador) = 0;
};

// Lo que el panel del remate (PanelesAdmin::Remate) ofrece a la ventana.
class OperacionesRemate {
public:
    virtual ~OperacionesRemate() = default;
    // La fecha de su selector DTPicker3, que la ventana pone en la fecha de negocio al abrirse.
    virtual void PonerFecha(const QDate& fecha) = 0;
};

// Lo que la búsqueda de boletos (PanelesAdmin::Boletos) ofrece a la ventana.
class OperacionesBoletos {
public:
    virtual ~OperacionesBoletos() = default;
    // Su caja de carrera Combo6, tal como está ("TODAS" no nombra ninguna): la carrera que
    // audita el botón Command2 de la ventana.
    virtual QString CarreraElegida() const = 0;
};

using FabricaPanelAdmin = std::function<QWidget*(ContextoAdmin& admin, QWidget* padre)>;

void RegistrarPanelAdmin(const QString& lugar, FabricaPanelAdmin fabrica);
bool PanelAdminRegistrado(const QString& lugar);
// El panel que hace su fábrica, o un QFrame vacío y deshabilitado llamado `lugar` cuando
// nadie registró uno. Su objectName es siempre el nombre del lugar.
QWidget* CrearPanelAdmin(const QString& lugar, ContextoAdmin& admin, QWidget* padre);

struct RegistroPanelAdmin {
    RegistroPanelAdmin(const QString& lugar, FabricaPanelAdmin fabrica) { RegistrarPanelAdmin(lugar, std::move(fabrica)); }
};
