#pragma once

#include "results/picks/VentaTramoPick.h"
#include "sale/pick/JuegosPick.h"

#include <QDate>
#include <QFrame>
#include <QList>

#include <optional>

class ContextoAdmin;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

// La venta de un pick en muchas carreras a la vez, dentro del panel de picks (que lo tiene y
// le dice qué juego está elegido): la lista de las carreras del hipódromo en la fecha de la
// ventana con su marca de venta del juego, una casilla por carrera y los botones "Abrir" y
// "Cerrar".
class Frame_PC : public QFrame {
    Q_OBJECT

public:
    Frame_PC(ContextoAdmin& admin, QWidget* padre);

    // Una fila de la lista: LabelCarreras(k), Frame_Gan(k) y Check_Pks(k).
    struct Fila {
        QLabel* carrera = nullptr;
        QFrame* estado = nullptr;
        QCheckBox* marca = nullptr;
        qint64 numero = 0;
    };
    QList<Fila> filas;  // 18 al principio; crecen si un día tiene más carreras
    QPushButton* Command5 = nullptr;  // "Abrir"
    QPushButton* Command3 = nullptr;  // "Cerrar"
    int EstadoVenta = 0;

    // La lista del juego elegido en el panel, con su nombre tal como está en su caja (el clic
    // de Btn_ConfPicks del panel).
    void Listar(const QString& juego);
    // Pinta de gris las cajas de estado (al elegir un juego).
    void PonerEstadosGris();

signals:
    // La lista queda a la vista, en el lugar de los marcos de entrada del panel.
    void aLaVista();

public slots:
    void Command5_Click();
    void Command3_Click();

private:
    // Lo que se listó: "Abrir" y "Cerrar" actúan sobre ese juego, hipódromo y fecha.
    struct Listado {
        JuegoPick juego;
        qint64 idHipodromo = 0;
        QDate fecha;
    };

    Fila& fila(int k);
    void mostrarFilas(const QList<CarreraVentaPick>& carreras);
    void cambiar(bool abrir);

    ContextoAdmin& admin_;
    QWidget* contenido_ = nullptr;
    QList<QLabel*> titulos_;  // "Carrera" sobre cada columna de filas
    std::optional<Listado> listado_;
};
