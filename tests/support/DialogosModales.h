#pragma once

#include "core/Dialogos.h"

#include <QStringList>

#include <memory>

// Pulsa Enter en la próxima caja modal en cuanto corre su ciclo de eventos, sobre el control
// que tiene el foco dentro de ella, como la cerraría el usuario. Se llama justo antes de lo
// que muestra la caja.
void PulsarEnterEnLaProximaCaja();

// Un servicio de mensajes para pruebas de teclado: cada mensaje es un QMessageBox modal de
// verdad, cerrado con Enter. No devuelve la activación a la ventana de atrás, como ocurre en
// un escritorio sin gestor de ventanas: esa ventana sigue recibiendo el teclado, pero sin
// avisos de foco hasta que se la vuelva a activar. Guarda los textos mostrados. Las preguntas
// y las entradas no se esperan: responden No y se cancelan.
class DialogosModales : public Dialogos {
public:
    void mensaje(const QString& texto, const QString& titulo, Icono icono) override;
    bool pregunta(const QString& texto, const QString& titulo, Icono icono) override;
    std::optional<QString> entrada(const QString& texto, const QString& titulo, const QString& inicial,
                                   bool enmascarado, int largoMaximo) override;

    QStringList textos;
};

// Instala el servicio de cajas modales mientras vive y devuelve después el anterior.
class ConDialogosModales {
public:
    ConDialogosModales();
    ~ConDialogosModales();
    ConDialogosModales(const ConDialogosModales&) = delete;
    ConDialogosModales& operator=(const ConDialogosModales&) = delete;
    DialogosModales* operator->() { return modales_; }

private:
    DialogosModales* modales_;  // del servicio de mensajes mientras está instalado
    std::unique_ptr<Dialogos> anterior_;
};
