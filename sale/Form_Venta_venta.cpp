// La venta de ganador/place/show desde la ventana y la impresión de su boleto.

#include "sale/Form_Venta.h"

#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Montos.h"
#include "core/Sesion.h"
#include "sale/AvisosVenta.h"
#include "sale/ImpresionBoleto.h"
#include "sale/ImprimirGuardado.h"
#include "sale/wps/BoletoWps.h"
#include "sale/wps/ReglasWps.h"
#include "sale/wps/VentaWps.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ColoresVenta;

namespace {

// Sells a win/place/show ticket from the typed fields and prints it. Boton_procesar_Click gathers
// session, track, fields and betting limits into one request, and VenderWps either returns the
// sold ticket or throws. A rejection shows its message and moves to the field at fault; a sale is
// copied into boleto_ and corredores_, the entry is emptied and the ticket printed from the
// returned data. Request and printout both take their currency from monedaDeTaquilla: national
// when MascaraUsuario is 0, dollars otherwise.
ModoMoneda monedaDeTaquilla() { return SesionActual().MascaraUsuario == 0 ? ModoMoneda::MonedaNacional : ModoMoneda::Dolar; }

}  // namespace

void Form_Venta::Boton_procesar_Click()
{
    const Sesion& sesion = SesionActual();
    const ParametrosCentro& parametros = ParametrosActuales();
    SolicitudWps solicitud;
    solicitud.idUsuario = sesion.IdUsuario;
    solicitud.idCentro = sesion.IdCentro;
    solicitud.moneda = monedaDeTaquilla();
    solicitud.valorDolar = taquilla_.valorDolar;
    solicitud.idHipodromo = hipodromo_.id;
    solicitud.carrera = EnteroCampo(0);
    solicitud.caballo = EnteroCampo(1);
    // Un monto pegado o leído que no es un monto se rechaza antes de todo: no se vende nada.
    const auto montos = LeerMontosWps(Text_datos_V1[2]->text(), Text_datos_V1[3]->text(), Text_datos_V1[4]->text());
    // The result holds either a rejection or the three amounts, so std::get below is valid only
    // because this branch returns.
    if (const auto* rechazo = std::get_if<RechazoVenta>(&montos)) {
        MsgBox(rechazo->mensaje, Icono::Critico, rechazo->titulo);
        seleccionarTrasRechazo(static_cast<int>(rechazo->campo));
        return;
    }
    const MontosTecleadosWps& tecleados = std::get<MontosTecleadosWps>(montos);
    solicitud.win = tecleados.win;
    solicitud.place = tecleados.place;
    solicitud.show = tecleados.show;
    solicitud.maxWin = parametros.ApuestaMaxWin;
    solicitud.maxPlace = parametros.ApuestaMaxPlace;
    solicitud.maxShow = parametros.ApuestaMaxShow;

    BoletoVendido boleto;
    try {
        boleto = VenderWps(ConexionCentral(), solicitud);
    } catch (const VentaRechazada& r) {
        // A rejection may come without a horse; the name and scratched flag are updated only when
        // it brings one.
        if (r.corredor()) {
            corredores_.nombreCaballo = r.corredor()->caballo;
            corredores_.retirado = r.corredor()->retirado;
        }
        MsgBox(r.rechazo().mensaje, Icono::Critico, r.rechazo().titulo);
        seleccionarTrasRechazo(static_cast<int>(r.rechazo().campo));
        return;
    } catch (const ErrorBD& e) {
        // The typed fields are not cleared here, so the entry is still on screen after the
        // warning.
        AvisarBoletoNoGuardado(e);
        return;
    }

    // Must be set before printing, because imprimirBoletoVendido takes the horse's name from
    // corredores_ and not from the ticket. It is cleared again once printing is over.
    corredores_.nombreCaballo = boleto.corredor.caballo;
    corredores_.retirado = boleto.corredor.retirado;
    boleto_.numeroRegistro = boleto.numero;
    boleto_.ClaveSello1 = boleto.claves.ClaveSello1;
    boleto_.ClaveSello2 = boleto.claves.ClaveSello2;
    boleto_.ClaveSello5 = boleto.claves.ClaveSello5;
    boleto_.nuBoleto = boleto.nuBoleto;
    // This empties the horse and amount fields, so the printing below uses the race and horse kept
    // in solicitud.
    LIMPIAR();
    if (AjustesImpresora().ImprimirBoletos == 1)
        imprimirBoletoVendido(boleto, solicitud.carrera, solicitud.caballo);
    // While the button is off, Bton_Ok_Click sends the user back to the horse field instead of
    // selling again.
    Boton_procesar->setEnabled(false);
    corredores_.nombreCaballo.clear();
    AvisarDudasResueltas();
}

// Win, Place and Show are fields 2, 3 and 4; with Ninguno the selection does not move.
void Form_Venta::seleccionarTrasRechazo(int campo)
{
    switch (static_cast<CampoVenta>(campo)) {
    case CampoVenta::Win:
        seleccionarCampo(2);
        break;
    case CampoVenta::Place:
        seleccionarCampo(3);
        break;
    case CampoVenta::Show:
        seleccionarCampo(4);
        break;
    case CampoVenta::Ninguno:
        break;
    }
}

void Form_Venta::imprimirBoletoVendido(const BoletoVendido& boleto, qint64 carrera, qint64 caballo)
{
    DatosBoletoWps d;
    d.carrera = carrera;
    d.caballo = caballo;
    d.montos = boleto.montos;
    d.numeroBoleto = boleto.nuBoleto;
    d.nombreCaballo = corredores_.nombreCaballo;
    d.nombreHipodromo = hipodromo_.nombre;
    d.fecha = boleto.configuracion.fecha;
    d.hora = boleto.configuracion.hora;
    d.dias = boleto.configuracion.dias;
    d.impresionDatos = boleto.configuracion.impresionDatos;
    d.empresa = boleto.configuracion.empresa;
    d.rif = boleto.configuracion.rif;
    PonerCentroDeSesion(d);
    d.moneda = monedaDeTaquilla();
    d.valorDolar = taquilla_.valorDolar;
    ImprimirBoletoGuardado(LineasBoletoWps(d), boleto.nuBoleto);
}

void Form_Venta::LIMPIAR()
{
    // Starts at 1 so that the race in field 0 stays for the next sale.
    for (int i = 1; i <= 4; ++i)
        escribirCampo(i, QString());
    vaciarRotulosJugada();
    seleccionarCampo(0);
}

void Form_Venta::vaciarRotulosJugada()
{
    // La barra del total se oculta: vacía seguiría en pantalla como una barra amarilla.
    Label_Monto->clear();
    Label_Monto->hide();
    Label_caballo->clear();
    Label_Retirado->hide();
}
