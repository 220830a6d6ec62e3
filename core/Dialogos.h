#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

// Todo cuadro de mensaje, pregunta y cuadro de entrada del programa pasa por aquí, para que
// las pruebas puedan leer lo que se mostró y responder desde un guion.
enum class Icono { Ninguno, Informacion, Critico, Exclamacion, Pregunta };

class Dialogos {
public:
    virtual ~Dialogos() = default;
    virtual void mensaje(const QString& texto, const QString& titulo, Icono icono) = 0;
    // Sí/No; true para Sí.
    virtual bool pregunta(const QString& texto, const QString& titulo, Icono icono) = 0;
    // Una entrada de texto; nullopt cuando se cancela. Una entrada enmascarada nunca muestra lo
    // que se escribe. Con largoMaximo > 0 el campo no admite más caracteres que esos (el ancho de
    // la columna), así que después nunca se corta nada más largo sin avisar.
    virtual std::optional<QString> entrada(const QString& texto, const QString& titulo, const QString& inicial,
                                           bool enmascarado, int largoMaximo) = 0;
};

// El título del programa, que muestran los cuadros de mensaje que no tienen título propio.
QString TituloPrograma();

Dialogos& dialogos();
// Reemplaza el servicio (pruebas); devuelve el anterior.
std::unique_ptr<Dialogos> instalarDialogos(std::unique_ptr<Dialogos> nuevo);

// Formas cortas.
void MsgBox(const QString& texto, Icono icono = Icono::Ninguno, const QString& titulo = {});
bool Preguntar(const QString& texto, const QString& titulo = {}, Icono icono = Icono::Pregunta);
std::optional<QString> InputBox(const QString& texto, const QString& titulo = {}, const QString& inicial = {},
                                int largoMaximo = 0);
std::optional<QString> InputBoxClave(const QString& texto, const QString& titulo = {}, int largoMaximo = 0);

// El de verdad, sobre QMessageBox y QInputDialog.
class DialogosQt : public Dialogos {
public:
    void mensaje(const QString& texto, const QString& titulo, Icono icono) override;
    bool pregunta(const QString& texto, const QString& titulo, Icono icono) override;
    std::optional<QString> entrada(const QString& texto, const QString& titulo, const QString& inicial,
                                   bool enmascarado, int largoMaximo) override;
};
