#pragma once

#include <QDate>
#include <QFrame>
#include <QWidget>

class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;
class QTimer;
class Resultado;

// El marco pequeño arriba a la izquierda: un clic apaga el cierre automático, un doble clic
// lo enciende.
class MarcoCerrador : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

signals:
    void clic();
    void dobleClic();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
};

// "Cerrador Express": cada 10 s cierra todos los juegos de cada carrera de la fecha de
// negocio cuya hora de salida ya pasó según el reloj de negocio; lista las carreras del día,
// cierra o reabre una a mano, mueve horas de salida y muestra los minutos hasta la próxima
// hora de salida.
class Form_CerradorExpres : public QWidget {
    Q_OBJECT

public:
    explicit Form_CerradorExpres(QWidget* padre = nullptr);

    void Ver_DatagridC();

public slots:
    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Btn_Minutes_Click(int indice);
    void Combo_Hip_GotFocus();
    void Combo1_GotFocus();
    void Frame_Cerrador_Click();
    void Frame_Cerrador_DblClick();

private:
    void construir();
    bool barrer();
    void mostrar(const Resultado& lista);
    void listar(int cual);
    void refrescarMinutos(qint64 idHipodromo);
    QDate fechaLeida();
    void cambiarCarrera(bool abrir);

    MarcoCerrador* frameCerrador_ = nullptr;
    QComboBox* comboHip_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* comboTiempo_ = nullptr;
    QTableView* dataGrid1_ = nullptr;
    QStandardItemModel* modelo_ = nullptr;
    QLabel* labelMp_ = nullptr;
    QTimer* timer1_ = nullptr;
    QDate fecha_;  // la fecha de negocio leída por última vez
};
