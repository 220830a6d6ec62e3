#pragma once

#include "core/Codigos.h"
#include "sale/FramesVenta.h"
#include "sale/exotic/JugadaExotica.h"

#include <QFrame>
#include <QList>

#include <array>

class Form_Venta;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Un marco de juego exótico de la ventana de venta: una rejilla de 22 casillas por llegada
// (la casilla i es el caballo i + 1), combinar, limpiar una llegada, la cantidad con "+" y
// "-", el costo y la venta. FrameExacta, FrameTrifecta y FrameSuperfecta (FramesExoticos.h)
// le dan los nombres de sus controles y sus manejadores con los nombres de siempre
// (control + "_Click", y "_MouseDown" / "_MouseUp" donde el marco marca los botones al
// pulsarlos); los clics de los controles llegan a esos manejadores por su nombre.
//
// Colores de una casilla: gris (192, 192, 192) libre, amarillo marcada, rojo y
// deshabilitada caballo retirado, morado oscuro y deshabilitada número sin corredor en la
// carrera. Cada cambio de una casilla (por clic o desde una operación) la vuelve a pintar y
// recalcula el costo; también cada cambio del texto de la cantidad.
class FrameExotico : public QFrame, public OperacionesExoticas {
    Q_OBJECT

public:
    static constexpr int kCasillas = kNumeroCaballoMaximo;
    using Rejilla = std::array<QCheckBox*, kCasillas>;

    // Los nombres del marco y de sus controles.
    struct Diseno {
        CodigoJuego juego;
        const char* marco;        // "Frame_Exacta"
        const char* titulo;       // "EXACTA"
        std::array<const char*, 4> rejillas;  // "Check_CE1", ... (las de sus llegadas)
        const char* cantidad;     // "Text_CanExacta"
        const char* mas;
        const char* menos;
        const char* costo;
        const char* limpiar;      // "bt_Eliminar": uno por llegada, "bt_Eliminar(0)" ...
        const char* combinar;
        const char* salir;
        const char* vender;
        const char* tipVender;
        int campoCarrera;         // índice de Text_datos_V1
        int primerFactor;         // índice de Label_Factor
        bool marcaAlPulsar;       // los botones muestran un borde mientras se pulsan
    };

    FrameExotico(Form_Venta& venta, const Diseno& diseno);

    CodigoJuego juego() const { return diseno_.juego; }
    int llegadas() const { return static_cast<int>(rejillas_.size()); }

    // Los caballos marcados de cada llegada, en orden ascendente.
    SeleccionExotica seleccion() const;

    // OperacionesExoticas: LimpiarCasExactas / Trifecta / Superfecta, CalcularExacta / ...,
    // y la carga de corredores de una carrera.
    void LimpiarCasillas() override;
    void Calcular() override;
    void CargarCorredores(const Resultado& corredores) override;

protected:
    // Los manejadores de los controles, con los nombres de cada marco en sus subclases.
    void casillaCambiada(int llegada, int indice);
    void limpiarLlegada(int llegada);
    void combinar();
    void sumarCantidad();
    void restarCantidad();
    void salir();
    // La venta del marco; `revisarCorriendo` en false omite la revisión de los caballos que
    // corren contra el mínimo de configuracion (la segunda orden alterna de la Exacta).
    void vender(bool revisarCorriendo = true);
    void bordeAlPulsar(QWidget& boton, bool pulsado);

    void showEvent(QShowEvent* evento) override;

    // El manejador `control`_`evento` de la subclase, con el índice si el control es de un
    // arreglo (indice >= 0).
    void llamar(const char* control, const char* evento, int indice = -1);

    Form_Venta& venta_;
    const Diseno diseno_;
    QList<Rejilla> rejillas_;
    std::array<QLabel*, kCasillas> numeros_{};
    QList<QPushButton*> limpiar_;
    QLabel* titulo_ = nullptr;
    QLineEdit* cantidad_ = nullptr;
    QPushButton* mas_ = nullptr;
    QPushButton* menos_ = nullptr;
    QLineEdit* costo_ = nullptr;
    QPushButton* combinar_ = nullptr;
    QPushButton* salir_ = nullptr;
    QPushButton* vender_ = nullptr;

private:
    void construir();
    // El orden del tabulador del marco, detrás de `primero` cuando se da.
    void ordenarTabulador(QWidget* primero);
    void ponerCasilla(QCheckBox& casilla, bool marcada);
    void grisEnHabilitadas(int llegada);
    void reiniciarTrasVenta(double factor);
    qint64 minimoCaballos() const;
};
