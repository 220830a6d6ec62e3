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
// Los controles de una ventana que otras deben alcanzar llevan como objectName sus nombres
// fijados, y los arreglos de controles "Nombre(i)" (Text_Datos(0) del panel de resultados,
// Combo6 de la búsqueda de boletos). Un panel encuentra un control de un vecino con
// window()->findChild<...>(nombre).
namespace PanelesAdmin {
// El panel de resultados "Premio del Caballo" en la pestaña "GENERAL", oculto hasta que
// Bton_Procesar lo muestra. Tiene de Text_Datos(0) a Text_Datos(21) y Combo_Hipicos.
inline constexpr const char* Resultados = "Frame_Procesar";
// El panel de resultados de picks (con Btn_Picks2 y el panel de tramos), que el panel de
// resultados coloca dentro de sí.
inline constexpr const char* Picks = "Frame_Picks2";
// "Procesar Remate" y lo que necesita, que el panel de resultados coloca dentro de sí.
inline constexpr const char* ProcesarRemate = "Frame_ProcesarRemate";
// El panel del remate en la pestaña "REMATE" (con DTPicker3, que el propio panel pone en la
// fecha de negocio al hacerse).
inline constexpr const char* Remate = "Frame_Remate";
// La búsqueda de boletos en la pestaña "B0LETOS": Combo_Juegos, Combo_Grupo2, Combo8, Combo6,
// los filtros, las grillas y los totales. La caja de boleto Text_boleto de la ventana y sus
// botones se quedan en la ventana.
inline constexpr const char* Boletos = "Frame_BuscarBoletos";
}  // namespace PanelesAdmin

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
