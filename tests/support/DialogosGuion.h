#pragma once

#include "core/Dialogos.h"

#include <QList>
#include <QString>
#include <deque>
#include <optional>

// A message service for tests: it records every message, question and input box, and
// answers questions and inputs from queues filled by the test. An unexpected question
// answers No and an unexpected input is cancelled, so no test ever blocks.
class DialogosGuion : public Dialogos {
public:
    struct Mostrado {
        enum class Tipo { Mensaje, Pregunta, Entrada } tipo;
        QString texto;
        QString titulo;
        Icono icono;
        int largoMaximo = 0;  // of an input box's field (0: no limit)
    };

    void mensaje(const QString& texto, const QString& titulo, Icono icono) override;
    bool pregunta(const QString& texto, const QString& titulo, Icono icono) override;
    // A scripted answer longer than the field's limit comes back as the field would hold it.
    std::optional<QString> entrada(const QString& texto, const QString& titulo, const QString& inicial,
                                   bool enmascarado, int largoMaximo) override;

    void responder(bool si) { respuestas.push_back(si); }
    void escribir(std::optional<QString> texto) { entradas.push_back(std::move(texto)); }

    QList<Mostrado> mostrados;
    std::deque<bool> respuestas;
    std::deque<std::optional<QString>> entradas;

    // The texts shown, in order.
    QStringList textos() const;
    QString ultimo() const { return mostrados.isEmpty() ? QString() : mostrados.back().texto; }
    void limpiar() { mostrados.clear(); }
};

// Installs a fresh scripted service for the test's scope and gives the real one back after.
class GuionDeDialogos {
public:
    GuionDeDialogos();
    ~GuionDeDialogos();
    GuionDeDialogos(const GuionDeDialogos&) = delete;
    GuionDeDialogos& operator=(const GuionDeDialogos&) = delete;
    DialogosGuion& operator*() { return *guion_; }
    DialogosGuion* operator->() { return guion_; }

private:
    DialogosGuion* guion_;  // owned by the message service while installed
    std::unique_ptr<Dialogos> anterior_;
};
