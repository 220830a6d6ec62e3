/*
 * Records each dialog before looking for its answer, so those that get the default reply also
 * appear in mostrados. Answers leave their queue from the front, one per question or input box.
 * GuionDeDialogos puts the service in place on construction and hands the previous one back on
 * destruction.
 */
#include "support/DialogosGuion.h"

void DialogosGuion::mensaje(const QString& texto, const QString& titulo, Icono icono)
{
    mostrados.append({Mostrado::Tipo::Mensaje, texto, titulo, icono, 0});
}

bool DialogosGuion::pregunta(const QString& texto, const QString& titulo, Icono icono)
{
    mostrados.append({Mostrado::Tipo::Pregunta, texto, titulo, icono, 0});
    if (respuestas.empty())
        return false;
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
}

std::optional<QString> DialogosGuion::entrada(const QString& texto, const QString& titulo, const QString&, bool,
                                              int largoMaximo)
{
    mostrados.append({Mostrado::Tipo::Entrada, texto, titulo, Icono::Ninguno, largoMaximo});
    if (entradas.empty())
        return std::nullopt;
    std::optional<QString> r = entradas.front();
    entradas.pop_front();
    // A cancelled entry passes through uncut; with a limit of 4, "ABCDEF" comes back as "ABCD".
    if (r && largoMaximo > 0)
        r = r->left(largoMaximo);
    return r;
}

QStringList DialogosGuion::textos() const
{
    QStringList t;
    for (const Mostrado& m : mostrados)
        t << m.texto;
    return t;
}

GuionDeDialogos::GuionDeDialogos()
{
    auto nuevo = std::make_unique<DialogosGuion>();
    // Taken before the move, which leaves nuevo empty.
    guion_ = nuevo.get();
    anterior_ = instalarDialogos(std::move(nuevo));
}

GuionDeDialogos::~GuionDeDialogos() { instalarDialogos(std::move(anterior_)); }
