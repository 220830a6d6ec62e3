#pragma once

#include <QFrame>

class QDateEdit;
class QPushButton;

// Panel "REPORTE DIARIO" del tablero de remate: la fecha (DTPicker2) y Command4 "Imprimir",
// que imprime "RPT REMATE FINAL" del centro en esa fecha; Image3 lo cierra.
class Frame_Diario : public QFrame {
    Q_OBJECT
public:
    explicit Frame_Diario(QWidget* padre);

public slots:
    void Command4_Click();
    void Image3_Click();

private:
    QDateEdit* DTPicker2;
    QPushButton* Command4;
    QPushButton* Image3;
};
