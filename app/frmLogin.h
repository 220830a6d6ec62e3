#pragma once

#include "app/Login.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class Form_MenuPrincipal;

// La ventana de entrada, la primera ventana del programa: abre la conexión central, revisa la
// cuenta, escribe el registro de entrada, inicia la sesión y abre la ventana principal.
class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* padre = nullptr);
    ~frmLogin() override;

    // La ventana principal que abrió esta entrada; nullptr hasta que la entrada tiene éxito.
    Form_MenuPrincipal* VentanaMenuPrincipal() const { return principal_.get(); }
    const IntentosFallidos& Intentos() const { return intentos_; }

public slots:
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    // Enter (13) en la caja de clave pulsa Aceptar; las demás teclas se escriben normalmente.
    void txtPassword_KeyPress(int codigo);

private:
    void construir();
    void mostrarMenuPrincipal();

    QLabel* logo_ = nullptr;
    QLineEdit* txtUserName_ = nullptr;
    QLineEdit* txtPassword_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QLabel* Label3_ = nullptr;

    IntentosFallidos intentos_;
    std::unique_ptr<Form_MenuPrincipal> principal_;
};
