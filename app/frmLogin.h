#pragma once

#include "app/Login.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class Form_MenuPrincipal;

// The login window, the program's first window: it opens the central connection, checks
// the account, writes the login record, starts the session and opens the main window.
class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* padre = nullptr);
    ~frmLogin() override;

    // The main window this login opened; nullptr until the login succeeds.
    Form_MenuPrincipal* VentanaMenuPrincipal() const { return principal_.get(); }
    const IntentosFallidos& Intentos() const { return intentos_; }

public slots:
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    // Enter (13) in the password box presses OK; other keys are typed normally.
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
