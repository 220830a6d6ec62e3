// El final del día y el siguiente: las taquillas pagan parte de los premios y devoluciones,
// el administrador archiva el día con sus totales, pasa la fecha y crea el día nuevo; el día
// siguiente las taquillas pagan premios del día anterior desde los históricos.

#include "dia/Acciones.h"
#include "dia/DiaSimulado.h"

namespace dia {

void DiaSimulado::pagarYArchivar(EtapaDia& etapa)
{
    // Tres de cada cinco premios y devoluciones se cobran el mismo día.
    pagar([](const Boleto& b) { return b.clave % 5 < 3; }, 1, etapa);
    revisarTodo(etapa);

    exigir(accion::ArchivarDia(admin_, e_.fecha), QStringLiteral("archivar el día"));
    archivados_ = LeerTotalesArchivados(admin_, e_.fecha);
    revisarArchivo(etapa);

    exigir(accion::MoverFecha(admin_, e_.siguiente), QStringLiteral("pasar la fecha"));
    // Con la fecha pasada, los reportes leen el día de los totales y de los históricos.
    revisar(etapa,
            [&](Revision& r) { RevisarDineroArchivado(admin_, e_, libro_, Contar(libro_, Esperados(libro_, e_)), r); });
    exigir(accion::NuevoDia(admin_), QStringLiteral("crear el día"));
    revisar(etapa, [&](Revision& r) { RevisarDiaNuevo(admin_, r); });
}

void DiaSimulado::pagarDiaSiguiente(EtapaDia& etapa)
{
    // La mitad de lo que quedó por pagar se cobra al día siguiente, desde los históricos.
    pagar([](const Boleto& b) { return b.clave % 2 == 1; }, 2, etapa);
}

}  // namespace dia
