#pragma once

#include <QWidget>

// La ventana "acerca de": el logotipo del producto, la etiqueta de la versión y la línea de
// créditos. No tiene botones; la cierra la caja de cierre de la ventana.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* padre = nullptr);

public slots:
    void Form_Load();
};
