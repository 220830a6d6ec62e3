// El teclado de la pantalla y los botones que vacían la entrada.

#include "sale/Form_Venta.h"

#include "core/db/ErrorBD.h"

#include <QLineEdit>
#include <QPushButton>

using namespace ColoresVenta;

namespace {
bool campoDeTeclado(int campoActivo) { return campoActivo >= 1 && campoActivo <= 5; }
}  // namespace

void Form_Venta::Bton_numerico_Click(int Index)
{
    if (jugada_.modo == 0 && Index >= 0 && Index <= 9)
        Vender_Ganadores_Cab(Index);
}

void Form_Venta::Vender_Ganadores_Cab(int digito)
{
    if (!campoDeTeclado(jugada_.campoActivo))
        return;
    const int indice = jugada_.campoActivo - 1;
    QLineEdit* campo = Text_datos_V1[static_cast<std::size_t>(indice)];
    escribirCampo(indice, campo->text() + QString::number(digito));
    seleccionarCampo(indice);
}

void Form_Venta::Bton_Limpiar_Click()
{
    if (jugada_.modo == 0 && campoDeTeclado(jugada_.campoActivo))
        escribirCampo(jugada_.campoActivo - 1, QString());
}

void Form_Venta::Bton_Ok_Click()
{
    if (!campoDeTeclado(jugada_.campoActivo))
        return;
    const bool caballoEntrado = jugada_.campoActivo == 2;
    ++jugada_.campoActivo;
    if (caballoEntrado) {
        try {
            if (!buscarCaballoEntrado())
                return;
        } catch (const ErrorBD& e) {
            // Sin conexión el caballo no se buscó: el "Aceptar" siguiente lo busca otra vez.
            if (e.conexionPerdida())
                jugada_.campoActivo = 2;
            fallaEnTeclasDeCampo(e, 1);
            return;
        }
    }
    if (jugada_.campoActivo <= 5) {
        seleccionarCampo(jugada_.campoActivo - 1);
        return;
    }
    if (!Boton_procesar->isEnabled()) {
        // Sin un caballo vendible el botón no se puede pulsar: el teclado vuelve al campo
        // del caballo para corregirlo.
        jugada_.campoActivo = 2;
        seleccionarCampo(1);
        return;
    }
    Boton_procesar->setFocus();
    jugada_.campoActivo = 7;
    Boton_procesar_Click();
}

void Form_Venta::Command1_Click()
{
    // Sólo los campos: el caballo, el total, "RETIRADO", el campo activo y el botón de
    // procesar quedan como estaban.
    for (int i = 0; i <= 4; ++i)
        escribirCampo(i, QString());
}

void Form_Venta::Command4_Click() { Command1_Click(); }
