#pragma once

#include <stdexcept>
#include <utility>

// Una venta rechazada por una de sus revisiones; no se guardó nada. Lleva el rechazo que dio
// la revisión (cada venta tiene el suyo) y su mensaje es el de la excepción.
template <typename Rechazo>
class VentaRechazadaPor : public std::runtime_error {
public:
    explicit VentaRechazadaPor(Rechazo rechazo)
        : std::runtime_error(rechazo.mensaje.toStdString()), rechazo_(std::move(rechazo))
    {
    }
    const Rechazo& rechazo() const { return rechazo_; }

private:
    Rechazo rechazo_;
};
