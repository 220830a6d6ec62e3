#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

// Every message box, question and input box of the program goes through here, so that
// tests can read what was shown and answer from a script.
enum class Icono { Ninguno, Informacion, Critico, Exclamacion, Pregunta };

class Dialogos {
public:
    virtual ~Dialogos() = default;
    virtual void mensaje(const QString& texto, const QString& titulo, Icono icono) = 0;
    // Yes/No; true for Yes.
    virtual bool pregunta(const QString& texto, const QString& titulo, Icono icono) = 0;
    // A text entry; nullopt when cancelled. A masked entry never echoes what is typed. With
    // largoMaximo > 0 the field takes no more characters than that (the column's width), so
    // nothing longer is ever cut silently afterwards.
    virtual std::optional<QString> entrada(const QString& texto, const QString& titulo, const QString& inicial,
                                           bool enmascarado, int largoMaximo) = 0;
};

// The program's title, shown by message boxes that have no title of their own.
QString TituloPrograma();

Dialogos& dialogos();
// Replaces the service (tests); returns the previous one.
std::unique_ptr<Dialogos> instalarDialogos(std::unique_ptr<Dialogos> nuevo);

// Short forms.
void MsgBox(const QString& texto, Icono icono = Icono::Ninguno, const QString& titulo = {});
bool Preguntar(const QString& texto, const QString& titulo = {}, Icono icono = Icono::Pregunta);
std::optional<QString> InputBox(const QString& texto, const QString& titulo = {}, const QString& inicial = {},
                                int largoMaximo = 0);
std::optional<QString> InputBoxClave(const QString& texto, const QString& titulo = {}, int largoMaximo = 0);

// The real one, on QMessageBox and QInputDialog.
class DialogosQt : public Dialogos {
public:
    void mensaje(const QString& texto, const QString& titulo, Icono icono) override;
    bool pregunta(const QString& texto, const QString& titulo, Icono icono) override;
    std::optional<QString> entrada(const QString& texto, const QString& titulo, const QString& inicial,
                                   bool enmascarado, int largoMaximo) override;
};
