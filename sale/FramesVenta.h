#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Form_Venta;
class QFrame;
class Resultado;

// Los marcos de la ventana de venta que hacen otros subsistemas (exóticas, picks, cobro y
// totales de taquilla) se enchufan aquí. Cada uno registra, desde su propio archivo, cómo se
// hace su marco:
//
//     static const RegistroFrameVenta registro(QString::fromLatin1(FramesVenta::Exacta),
//                                              [](Form_Venta& venta) { return new FrameExacta(venta); });
//
// Al construirse, Form_Venta hace cada marco que conoce con su fábrica, o un marco vacío con
// ese nombre si nadie lo registró, y lo hace hijo suyo (Qt lo borra con la ventana). La
// fábrica recibe la ventana ya construida, y devuelve un QFrame cuyo objectName es el nombre
// del marco. El marco habla con la ventana sólo por su estado tipado y sus operaciones
// (Form_Venta.h, sale/EstadoVenta.h), nunca por sus controles. La ventana lo coloca, lo muestra y lo oculta; lo
// encuentra con Form_Venta::frame(nombre).
//
// En los marcos de juego (Exacta, Trifecta, Superfecta, Pick) la ventana reserva una franja
// arriba (aumenta el margen superior del contenido del marco) donde pone sus propios
// controles de ese marco: el campo de carrera Text_datos_V1(5) a (9) y las dos etiquetas de
// factor Label_Factor. Los controles del marco deben ir en un layout, que respeta esa franja.
// Si el marco de pick no trae Label_Pick, Label_CAB(0..5) y bt_EliminarPS(0..5) (buscados
// por objectName), la ventana los crea en su franja.
//
// Al preparar las rejillas de caballos (Check_CE1(0) ... Check_CSF4(21)), la ventana misma
// busca las casillas por objectName y les da el color y el estado de cada caballo (gris
// corre, rojo y deshabilitada retirado, morado oscuro y deshabilitada sin corredor), por
// número de caballo; luego llama a OperacionesExoticas::CargarCorredores del marco.
//
// En los marcos de cobro, la ventana llena Combo_Hipodromo2 (Frame_CuadreFinal) y
// Combo_Hipodromo3 (Frame_Retirado) cada vez que toman el foco y pone DTPicker1
// (Frame_CuadreFinal) en la fecha de negocio al abrirse; si el marco no los trae, los crea.
// Las opciones de menú y los botones de cobro los crea la ventana sin conectar; la fábrica
// de los marcos de cobro los conecta (Form_Venta::mandosCobro).

namespace FramesVenta {
inline constexpr const char* Exacta = "Frame_Exacta";
inline constexpr const char* Trifecta = "Frame_Trifecta";
inline constexpr const char* Superfecta = "Frame_Superfecta";
inline constexpr const char* Pick = "Frame_Pick6";
inline constexpr const char* CobroBoleto = "Frame_CobroBoleto";
inline constexpr const char* CuadreFinal = "Frame_CuadreFinal";
inline constexpr const char* Boletos = "Frame_Boletos";
inline constexpr const char* Retirado = "Frame_Retirado";
}  // namespace FramesVenta

// Hace uno de los marcos de la ventana de venta.
using FabricaFrameVenta = std::function<QFrame*(Form_Venta& venta)>;

void RegistrarFrameVenta(const QString& nombre, FabricaFrameVenta fabrica);

struct RegistroFrameVenta {
    RegistroFrameVenta(const QString& nombre, FabricaFrameVenta fabrica);
};

// Los nombres de todos los marcos que la ventana crea, en el orden en que los crea.
QStringList FramesVentaConocidos();

// El marco hecho por su fábrica, o un QFrame vacío con ese objectName si no hay fábrica
// (o si la fábrica no dio ningún marco). El objectName siempre queda como el nombre.
QFrame* CrearFrameVenta(const QString& nombre, Form_Venta& venta);

// Lo que la ventana de venta pide a los marcos de exóticas y picks. La clase del marco la
// hereda además de QFrame; la ventana la busca con dynamic_cast y no hace nada si el marco
// es uno vacío.
class OperacionesExoticas {
public:
    virtual ~OperacionesExoticas() = default;
    // LimpiarCasExactas / LimpiarCasTrifecta / LimpiarCasSuperfecta / LimpiarCasPicks.
    virtual void LimpiarCasillas() = 0;
    // CalcularExacta / CalcularTrifecta / CalcularSuperfecta / CalcularPKS.
    virtual void Calcular() = 0;
    // Tras la carga de corredores de una carrera de su juego (casillas ya marcadas).
    virtual void CargarCorredores(const Resultado& corredores) { static_cast<void>(corredores); }
    // Sólo el pick: MostraCasillasPicks.
    virtual void MostrarCasillas() {}
};
