#pragma once

#include "core/Dialogos.h"

#include <QList>
#include <QString>
#include <deque>
#include <optional>

// Un servicio de mensajes para las pruebas: anota cada mensaje, pregunta y caja de entrada,
// y contesta preguntas y entradas desde colas que llena la prueba. Una pregunta inesperada
// se contesta No y una entrada inesperada se cancela, así ninguna prueba se queda trabada.
class DialogosGuion : public Dialogos {
public:
    struct Mostrado {
        enum class Tipo { Mensaje, Pregunta, Entrada } tipo;
        QString texto;
        QString titulo;
        Icono icono;
        int largoMaximo = 0;  // del campo de una caja de entrada (0: sin límite)
    };

    void mensaje(const QString& texto, const QString& titulo, Icono icono) override;
    bool pregunta(const QString& texto, const QString& titulo, Icono icono) override;
    // Una respuesta del guion más larga que el límite del campo vuelve como la tendría el campo.
    std::optional<QString> entrada(const QString& texto, const QString& titulo, const QString& inicial,
                                   bool enmascarado, int largoMaximo) override;

    void responder(bool si) { respuestas.push_back(si); }
    void escribir(std::optional<QString> texto) { entradas.push_back(std::move(texto)); }

    QList<Mostrado> mostrados;
    std::deque<bool> respuestas;
    std::deque<std::optional<QString>> entradas;

    // Los textos mostrados, en orden.
    QStringList textos() const;
    QString ultimo() const { return mostrados.isEmpty() ? QString() : mostrados.back().texto; }
    void limpiar() { mostrados.clear(); }
};

// Instala un servicio con guion nuevo durante el alcance de la prueba y después devuelve el real.
class GuionDeDialogos {
public:
    GuionDeDialogos();
    ~GuionDeDialogos();
    GuionDeDialogos(const GuionDeDialogos&) = delete;
    GuionDeDialogos& operator=(const GuionDeDialogos&) = delete;
    DialogosGuion& operator*() { return *guion_; }
    DialogosGuion* operator->() { return guion_; }

private:
    DialogosGuion* guion_;  // propiedad del servicio de mensajes mientras está instalado
    std::unique_ptr<Dialogos> anterior_;
};
