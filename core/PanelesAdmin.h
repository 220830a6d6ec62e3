#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QWidget;

// The administration window (Form_Admin_Win, admin/) is shared by several subsystems: its
// race panel chooses the racetrack, race and date, and the panels of the results, pick
// results, auction and ticket monitor subsystems live on its tabs. Each of those panels
// registers here, from its own source file, how it is made; the window asks for it by the
// name of its place and never includes the panel's header:
//
//     static const RegistroPanelAdmin registro(QString::fromLatin1(PanelesAdmin::Resultados),
//         [](ContextoAdmin& admin, QWidget* padre) -> QWidget* { return new Frame_Procesar(admin, padre); });
//
// The factory returns a widget whose objectName is the place's name; Qt owns it through
// its parent. A place nobody registered gets an empty, disabled QFrame of that name, and
// the control that would show it tells the user the function is not available.
//
// Controls of one window that others must reach keep their specified names as objectName,
// control arrays as "Nombre(i)" (Text_Datos(0) of the results panel, Combo6 of the ticket
// search). A panel finds a neighbour's control with window()->findChild<...>(name).
namespace PanelesAdmin {
// The results panel "Premio del Caballo" on the tab "GENERAL", hidden until Bton_Procesar
// shows it. It holds Text_Datos(0) to Text_Datos(21) and Combo_Hipicos.
inline constexpr const char* Resultados = "Frame_Procesar";
// The pick results panel (with Btn_Picks2 and the spans panel), placed by the results panel
// inside itself.
inline constexpr const char* Picks = "Frame_Picks2";
// "Procesar Remate" and what it needs, placed by the results panel inside itself.
inline constexpr const char* ProcesarRemate = "Frame_ProcesarRemate";
// The auction panel on the tab "REMATE" (with DTPicker3, set to the business date by the
// panel itself when it is made).
inline constexpr const char* Remate = "Frame_Remate";
// The ticket search on the tab "B0LETOS": Combo_Juegos, Combo_Grupo2, Combo8, Combo6, the
// filters, the grids and the totals. The window's ticket box Text_boleto and its buttons
// stay with the window.
inline constexpr const char* Boletos = "Frame_BuscarBoletos";
}  // namespace PanelesAdmin

// A ticket chosen in the ticket search, handed to the window's ticket actions.
struct BoletoElegido {
    // The table the row came from: "ma_principal" or "ma_exoticas".
    QString tabla;
    // That row's key: numero (ma_principal) or id_exotica (ma_exoticas).
    qint64 clave = 0;
    // Its ticket number nu_boleto, shown in Text_boleto.
    QString nuBoleto;
};

// What the administration window offers the panels it hosts.
class ContextoAdmin {
public:
    virtual ~ContextoAdmin() = default;
    // IdHipodromo: the id_hipodromo of the racetrack whose label was last clicked; 0 until then.
    virtual qint64 IdHipodromo() const = 0;
    // The race field Combo_Carreras, read as a race number (its leading digits; 0 when none).
    virtual int Carrera() const = 0;
    // The date picker DTPicker1.
    virtual QDate Fecha() const = 0;
    // Reloads the runner grid and the sale-state boxes (CargarCarreraPrincipal) after a
    // panel changed the race's rows.
    virtual void RecargarCarrera() = 0;
    // A click on a ticket grid hands its ticket to Text_boleto and the ticket actions.
    virtual void ElegirBoleto(const BoletoElegido& boleto) = 0;
};

using FabricaPanelAdmin = std::function<QWidget*(ContextoAdmin& admin, QWidget* padre)>;

void RegistrarPanelAdmin(const QString& lugar, FabricaPanelAdmin fabrica);
bool PanelAdminRegistrado(const QString& lugar);
// The panel made by its factory, or an empty disabled QFrame named `lugar` when nobody
// registered one. Its objectName is always the place's name.
QWidget* CrearPanelAdmin(const QString& lugar, ContextoAdmin& admin, QWidget* padre);

struct RegistroPanelAdmin {
    RegistroPanelAdmin(const QString& lugar, FabricaPanelAdmin fabrica) { RegistrarPanelAdmin(lugar, std::move(fabrica)); }
};
