// Campos de entrada: teclas, cambios, Enter, foco, la búsqueda del caballo y la suma de
// montos.

#include "sale/Form_Venta.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FiltrosTeclado.h"
#include "core/Montos.h"
#include "core/Sesion.h"
#include "sale/wps/ReglasWps.h"

#include <QLineEdit>
#include <QPushButton>

using namespace ColoresVenta;

namespace {
constexpr int kEnter = 13;
constexpr int kRetroceso = 8;
}  // namespace

void Form_Venta::Text_datos_V1_Change(int Index)
{
    if (cargando_)
        return;
    corredores_.cantidad = 0;
    try {
        AbrirConfiguracion();
    } catch (const ErrorBD&) {
        return;  // sin configuración no hay carrera que cargar
    }
    const double r0 = ValorCampo(0);
    const bool campoDeJuego = Index >= 5 && Index <= 7;
    const bool deCarrera = Index == 0 || campoDeJuego || Index == 9;
    const bool carga = (r0 > 0 && jugada_.campoActivo == 1 && deCarrera) ||
                       (campoDeJuego && !Text_datos_V1[static_cast<std::size_t>(Index)]->text().isEmpty());
    if (!carga)
        return;
    AjustesCarga ajustes;
    ajustes.juegoLimpiar = campoDeJuego ? Index - 4 : 0;
    ajustes.juegoMarcar = ajustes.juegoLimpiar;
    ajustes.minutosAPost = true;
    ajustes.inhabilitarFaltantes = true;
    ajustes.mensajeSinFilas = true;
    try {
        cargarCorredores(EnteroCampo(campoDeJuego ? Index : 0), ajustes);
    } catch (const ErrorBD&) {
        // La lista queda vacía; la próxima escritura lo intenta de nuevo.
    }
}

void Form_Venta::Text_datos_V1_KeyPress(int Index, int& KeyAscii)
{
    // Los montos (win, place, show) toman "." y "," como punto decimal; las carreras y el
    // caballo, las cifras y la coma.
    KeyAscii = Index >= 2 && Index <= 4 ? SoloNumerosPuntoComa(KeyAscii) : SoloNumerosComa(KeyAscii);
    try {
        if (KeyAscii == kEnter) {
            if (Index == 1 && !buscarCaballoEntrado())
                return;
            if (Index >= 2 && Index <= 4) {
                SumarMontosL();
            } else {
                Label_Monto->hide();
            }
            if (Index >= 0 && Index <= 3)
                seleccionarCampo(Index + 1);
            else if (Index == 4 && Boton_procesar->isEnabled())
                Boton_procesar->setFocus();
            else if (Index == 8)
                revisarPick();
        } else if (KeyAscii == kRetroceso && Index > 0 &&
                   Text_datos_V1[static_cast<std::size_t>(Index)]->text().isEmpty()) {
            seleccionarCampo(Index - 1);
        }
    } catch (const ErrorBD& e) {
        fallaEnTeclasDeCampo(e, Index);
    }
}

void Form_Venta::fallaEnTeclasDeCampo(const ErrorBD& error, int indice)
{
    if (!error.conexionPerdida())
        return;  // sin mensaje: la tecla termina aquí
    // Sin el aviso, lo que el taquillero teclea después (el monto) caería en el campo del
    // caballo sin que lo note.
    MsgBox(error.mensajeUsuario(), Icono::Critico, TituloValidacion());
    seleccionarCampo(indice);
}

bool Form_Venta::buscarCaballoEntrado()
{
    corredores_.nombreCaballo.clear();
    AbrirConfiguracion();
    const std::optional<CaballoBuscado> c =
        BuscarCaballo(ConexionCentral(), fechaNegocio(), hipodromo_.id, EnteroCampo(0), EnteroCampo(1));
    if (!c) {
        MsgBox(QStringLiteral("EL NUMERO DE CABALLO NO EXISTE"), Icono::Critico, TituloValidacion());
        Boton_procesar->setEnabled(false);
        return false;
    }
    corredores_.nombreCaballo = c->caballo;
    corredores_.retirado = c->retirado;
    Label_caballo->setText(corredores_.nombreCaballo);
    if (c->venta != 1) {
        MsgBox(MensajeCarreraCerrada(), Icono::Critico, TituloValidacion());
        Boton_procesar->setEnabled(false);
        return false;
    }
    Boton_procesar->setEnabled(true);
    Boton_procesar->setFocus();
    if (c->retirado == 1) {
        Label_Retirado->show();
        Boton_procesar->setEnabled(false);
        seleccionarCampo(1);
        return false;
    }
    Label_Retirado->hide();
    return true;
}

void Form_Venta::revisarPick()
{
    if (jugada_.modo < 4 || jugada_.modo > 8)
        return;
    const int n = jugada_.modo - 2;
    const qint64 primera = EnteroCampo(8);
    if (PickAbierto(ConexionCentral(), fechaNegocio(), hipodromo_.id, primera, n)) {
        escribirCampo(9, QString::number(primera + n - 1));
    } else {
        MsgBox(QStringLiteral("NO ESTA HABILITADO EL PICK%1 PARA ESTA CARRERA").arg(n), Icono::Critico,
               QStringLiteral("VERIFIQUE E INTENTE DE NUEVO"));
        escribirCampo(9, QStringLiteral("0"));
    }
    LimpiarCasPicks();
    MostraCasillasPicks();
}

void Form_Venta::SumarMontosL()
{
    // Los montos se leen como los lee la venta ("," o "." decimal), así la suma es la de lo
    // que se va a guardar; un monto que no es un número no suma.
    double suma = 0;
    for (int i = 2; i <= 4; ++i)
        suma += LeerMontoApuesta(Text_datos_V1[static_cast<std::size_t>(i)]->text()).value_or(0.0);
    Label_Monto->setText(TextoMoneda(suma));
    // La barra se muestra con la suma también sin montos tecleados ("$0.00").
    Label_Monto->show();
}

void Form_Venta::Text_datos_V1_Click(int Index)
{
    jugada_.campoActivo = Index + 1;
    Text_datos_V1[static_cast<std::size_t>(Index)]->setFocus();
}

void Form_Venta::Text_datos_V1_GotFocus(int Index)
{
    if (Index != 8)
        PonerFondo(*Text_datos_V1[static_cast<std::size_t>(Index)], ColoresVenta::AmarilloClaro);
}

void Form_Venta::Text_datos_V1_LostFocus(int Index)
{
    if (Index != 8)
        PonerFondo(*Text_datos_V1[static_cast<std::size_t>(Index)], ColoresVenta::Blanco);
}
