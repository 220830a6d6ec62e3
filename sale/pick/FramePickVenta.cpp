// La venta del pick desde su marco: la solicitud con lo que muestra la ventana, los mensajes,
// la impresión y el marco listo para el siguiente boleto.

#include "sale/pick/FramePick.h"

#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Instalacion.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "sale/AvisosVenta.h"
#include "sale/Form_Venta.h"
#include "sale/exotic/ImpresionExotica.h"
#include "sale/pick/VentaPick.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace ColoresVenta;

void FramePick::Bton_ProcesarPS_Click()
{
    if (patasEnJuego() == 0)
        return;
    const Sesion& sesion = SesionActual();
    SolicitudPick s;
    s.modo = venta_.jugada().modo;
    s.idUsuario = sesion.IdUsuario;
    s.idCentro = sesion.IdCentro;
    s.moneda = moneda();
    s.valorDolar = venta_.taquilla().valorDolar;
    s.idHipodromo = venta_.hipodromo().id;
    s.primeraCarrera = venta_.EnteroCampo(8);
    s.patas = patas();
    s.cantidad = Text_CantidadPS->text();
    s.factor = venta_.jugada().factor;
    s.maximoCombinaciones = InstalacionActual().MaximoCombinaciones;

    const std::optional<VentaPickHecha> hecha =
        VenderConAvisos<VentaPickRechazada>([&] { return VenderPick(ConexionCentral(), s); });
    if (!hecha)
        return;
    const VentaPickHecha& v = *hecha;

    AnotarBoletoEnVentana(venta_, v.monto, v.boleto);
    if (AjustesImpresora().ImprimirBoletos == 1) {
        DatosImpresoExotico d = DatosImpresoDeVentana(venta_, v.configuracion.impresionDatos, v.configuracion.empresa,
                                                      v.configuracion.rif);
        d.juego = v.juego.codigo;
        d.jugada = v.jugada;
        d.aptas = v.aptas;
        d.cantidad = v.cantidad;
        d.carrera = v.primeraCarrera;
        d.factor = s.factor;
        d.monto = v.monto;
        d.nuBoleto = v.boleto.nuBoleto;
        d.fecha = v.configuracion.fecha;
        // El boleto del pick lleva la hora del equipo; la fila guarda la de negocio.
        d.hora = AhoraPC().time().toString(QStringLiteral("HH:mm:ss"));
        ImprimirBoletoGuardado(d);
    }
    // El boleto ya está guardado: el marco queda listo para el siguiente aunque no se haya
    // podido imprimir (volver a vender la misma selección daría un boleto repetido).
    reiniciarTrasVenta(PrimerFactorPick(v.juego, v.configuracion.factor, v.configuracion.factorpk1));
}

void FramePick::reiniciarTrasVenta(double primerFactor)
{
    for (int i = 0; i < kCaballosPorPata; ++i)
        for (Rejilla& r : Check_PS)
            r[static_cast<std::size_t>(i)]->setChecked(false);
    for (int k = 0; k < kPatas; ++k)
        grisEnHabilitadas(k);
    Text_CantidadPS->setText(QStringLiteral("1"));
    // El primer precio del pick, como número (el de configuracion), y su etiqueta en uso; la
    // del segundo precio queda como estaba.
    venta_.ElegirFactor(6, primerFactor, false);
    CalcularPKS();
}
