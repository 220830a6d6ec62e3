#pragma once

#include <QFrame>

class ContextoTableroRemate;
class QComboBox;
class QDateEdit;
class QPushButton;

// Panel "REPORTE POR CARRERA" del tablero de remate: fecha (DTPicker1), hipódromo
// (Combo_Hipo2), carrera (Combo_Carreras) y los reportes Completo (Command6), Resumido
// (Command_rpt_resumido) y Tickets (Command7) de esa carrera; Image7 lo cierra. Los tres
// reportes usan el hipódromo elegido aquí.
class Frame_ReporteCarrera : public QFrame {
    Q_OBJECT
public:
    Frame_ReporteCarrera(ContextoTableroRemate& tablero, QWidget* padre);

public slots:
    void Command6_Click();
    void Command_rpt_resumido_Click();
    void Command7_Click();
    void Image7_Click();
    void Combo_Hipo2_GotFocus();
    void Combo_Hipo2_LostFocus();
    void Combo_Hipo2_Click();

private:
    ContextoTableroRemate& tablero_;
    QDateEdit* DTPicker1;
    QComboBox* Combo_Hipo2;
    QComboBox* Combo_Carreras;
    QPushButton* Command6;
    QPushButton* Command_rpt_resumido;
    QPushButton* Command7;
    QPushButton* Image7;
};
