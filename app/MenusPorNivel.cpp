/*
 * Decides what each user level may see and do in the main window. MenusDeNivel turns the level
 * into a set of flags, and OpcionPermitida recomputes that set on each call, picks the flag
 * governing the action and, for some actions, adds a check of the level itself. Nothing is stored
 * between calls, so the answer depends on the arguments alone.
 */
#include "app/MenusPorNivel.h"

#include "core/NivelesUsuario.h"

MenusNivel MenusDeNivel(QStringView nivel)
{
    MenusNivel m;  // "Taquilla", "Socio" y cualquier otro nivel
    if (nivel == NivelUsuario::Gerente) {
        m.reportes = true;
        m.botonSubasta = true;
    } else if (nivel == NivelUsuario::Subasta) {
        // Auction is swapped in for sales: Venta and BotonVenta are refused, while BotonSubasta is
        // allowed.
        m.aplicaciones = false;
        m.botonVenta = false;
        m.botonSubasta = true;
    } else if (nivel == NivelUsuario::Supervisor) {
        m.aplicaciones = false;
        m.reportes = true;
        m.botonVenta = false;
    } else if (esNivelAdministrador(nivel)) {
        // aplicaciones and botonVenta keep their true defaults, so these levels can also sell.
        m.administracion = true;
        m.reportes = true;
        m.botonSubasta = true;
    }
    return m;
}

bool OpcionPermitida(OpcionPrincipal opcion, QStringView nivel)
{
    const MenusNivel m = MenusDeNivel(nivel);
    switch (opcion) {
    case OpcionPrincipal::DividendosDia:
    case OpcionPrincipal::SalirMenu:
        return m.acciones;
    case OpcionPrincipal::Venta:
        return m.aplicaciones;
    case OpcionPrincipal::Configuracion:
    case OpcionPrincipal::CentrosHipicos:
    case OpcionPrincipal::Carreras:
    case OpcionPrincipal::Usuarios:
        return m.administracion && esNivelAdministrador(nivel);
    case OpcionPrincipal::AdminPremiacion:
        return m.administracion && (esNivelAdministrador(nivel) || nivel == NivelUsuario::Supervisor);
    case OpcionPrincipal::Hipodromos:
    case OpcionPrincipal::ControlCarreras:
        return m.administracion;
    case OpcionPrincipal::CuadreDia:
    case OpcionPrincipal::CuadrePorTaquilla:
        return m.reportes;
    case OpcionPrincipal::BoletosEliminados:
        // Seeing the reports menu is not enough here; the level must also pass esNivelGerencia.
        return m.reportes && esNivelGerencia(nivel);
    case OpcionPrincipal::PuertoImpresion:
    case OpcionPrincipal::CrearCredenciales:
    case OpcionPrincipal::BorrarCredenciales:
        return m.configuracion;
    case OpcionPrincipal::Acerca:
        return true;
    case OpcionPrincipal::BotonVenta:
        return m.botonVenta;
    case OpcionPrincipal::BotonSubasta:
        return m.botonSubasta;
    case OpcionPrincipal::BotonSalir:
        return m.botonSalir;
    }
    // Reached only by a value outside the enumeration, which is refused.
    return false;
}

bool VeMensajeMora(QStringView nivel)
{
    return nivel == NivelUsuario::Gerente || nivel == NivelUsuario::Administrador || nivel == NivelUsuario::Supervisor;
}
