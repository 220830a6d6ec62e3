#pragma once

#include "core/Codigos.h"
#include "sale/FramesVenta.h"
#include "sale/exotic/JugadaExotica.h"

#include <QCheckBox>
#include <QFrame>
#include <QList>
#include <QPushButton>

#include <array>

class Form_Venta;
class QLabel;
class QLineEdit;

// Un marco de juego exótico de la ventana de venta: una rejilla de 22 casillas por llegada
// (la casilla i es el caballo i + 1), combinar, limpiar una llegada, la cantidad con "+" y
// "-", el costo y la venta. FrameExacta, FrameTrifecta y FrameSuperfecta (FramesExoticos.h)
// le dan los nombres de sus controles y tienen sus manejadores con los nombres de siempre
// (control + "_Click", y "_MouseDown" / "_MouseUp" donde el marco marca los botones al
// pulsarlos), a los que conectan los controles con conectar().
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

    // Los manejadores de una subclase: casillas[q](i) el clic de la casilla i de la llegada q,
    // limpiar(q) el de limpiar la llegada q; los de "_MouseDown" y "_MouseUp", sólo donde el
    // marco marca los botones al pulsarlos (Diseno::marcaAlPulsar).
    template <class Marco>
    struct Manejadores {
        using Indice = void (Marco::*)(int);
        using Simple = void (Marco::*)();
        std::array<Indice, 4> casillas{};
        Indice limpiar = nullptr;
        Simple combinar = nullptr;
        Simple mas = nullptr;
        Simple menos = nullptr;
        Simple salir = nullptr;
        Simple vender = nullptr;
        Indice limpiarAbajo = nullptr;
        Indice limpiarArriba = nullptr;
        std::array<Simple, 3> abajo{};   // combinar, salir, vender
        std::array<Simple, 3> arriba{};  // combinar, salir, vender
    };

    // Conecta los controles del marco a los manejadores de la subclase `marco` (este mismo
    // marco); la subclase lo llama en su constructor.
    template <class Marco>
    void conectar(Marco& marco, const Manejadores<Marco>& m)
    {
        for (int q = 0; q < llegadas(); ++q) {
            for (int i = 0; i < kCasillas; ++i)
                connect(rejillas_[q][static_cast<std::size_t>(i)], &QCheckBox::toggled, &marco,
                        [&marco, f = m.casillas[static_cast<std::size_t>(q)], i] { (marco.*f)(i); });
            connect(limpiar_[q], &QPushButton::clicked, &marco, [&marco, f = m.limpiar, q] { (marco.*f)(q); });
            if (diseno_.marcaAlPulsar) {
                connect(limpiar_[q], &QPushButton::pressed, &marco, [&marco, f = m.limpiarAbajo, q] { (marco.*f)(q); });
                connect(limpiar_[q], &QPushButton::released, &marco, [&marco, f = m.limpiarArriba, q] { (marco.*f)(q); });
            }
        }
        connect(combinar_, &QPushButton::clicked, &marco, m.combinar);
        connect(mas_, &QPushButton::clicked, &marco, m.mas);
        connect(menos_, &QPushButton::clicked, &marco, m.menos);
        connect(salir_, &QPushButton::clicked, &marco, m.salir);
        connect(vender_, &QPushButton::clicked, &marco, m.vender);
        if (diseno_.marcaAlPulsar) {
            const std::array<QPushButton*, 3> botones{combinar_, salir_, vender_};
            for (std::size_t k = 0; k < botones.size(); ++k) {
                connect(botones[k], &QPushButton::pressed, &marco, m.abajo[k]);
                connect(botones[k], &QPushButton::released, &marco, m.arriba[k]);
            }
        }
    }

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
