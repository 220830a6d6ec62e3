#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

// Ancho, en caracteres, de cada columna de texto de la base central donde se guarda lo que
// el usuario teclea (todas latin1). Es la única fuente de esos anchos: las cajas de texto se
// limitan con ellos y cada guardado comprueba sus textos contra ellos (ValoresGuardables.h).
// La prueba del esquema los compara con la base.
struct AnchoColumna {
    std::string_view tabla;
    std::string_view columna;
    int ancho;
};

inline constexpr auto kAnchosColumnas = std::to_array<AnchoColumna>({
    {"bitacora", "motivo", 255},
    {"bitacora_exoticas", "motivo", 255},
    {"caballos", "nombre", 100},
    {"carreras", "caballo", 100},
    {"carreras_remate", "caballo", 100},
    {"carreras_remate", "mesa1", 45},
    {"carreras_remate", "mesa2", 45},
    {"centroshipicos", "ch", 100},
    {"centroshipicos", "contacto", 100},
    {"centroshipicos", "correo", 100},
    {"centroshipicos", "direccion_empresa", 255},
    {"centroshipicos", "encargado", 100},
    {"centroshipicos", "name_empresa", 100},
    {"centroshipicos", "nu_afiliacion", 45},
    {"centroshipicos", "rif_empresa", 45},
    {"centroshipicos", "telefono", 45},
    {"centroshipicos", "telefono_enc", 45},
    {"configuracion", "mensajetaq", 500},
    {"configuracion", "nu_administrador", 45},
    {"configuracion", "nu_tecnico", 45},
    {"grupos", "nombre", 100},
    {"hipodromos", "hipodromo", 100},
    {"usuarios", "clave", 100},
    {"usuarios", "estatus", 45},
    {"usuarios", "nivel", 45},
    {"usuarios", "nombre", 100},
    {"usuarios", "usuario", 45},
    {"venta_cupo_ganadores", "ch", 100},
});

// El ancho de la columna. Una columna que no está en la tabla no compila en una expresión
// constante y lanza std::logic_error en las demás.
constexpr int AnchoDeColumna(std::string_view tabla, std::string_view columna)
{
    for (const AnchoColumna& a : kAnchosColumnas) {
        if (a.tabla == tabla && a.columna == columna)
            return a.ancho;
    }
    throw std::logic_error("columna de texto sin ancho conocido");
}
