// Lo que los marcos de la ventana de venta leen y cambian de ella (ver sale/EstadoVenta.h).

#include "sale/Form_Venta.h"

#include "core/Montos.h"

#include <QLabel>
#include <QLineEdit>

using namespace ColoresVenta;

// Keeps small setters and getters over the window's shared state: jugada_, corredores_ and
// boleto_, which the sale and selection code also use. ElegirFactor stores the factor before
// checking the label index, so an index outside Label_Factor still changes the price and just
// leaves the labels alone. The getters that take an index answer one out of range with a null
// pointer or default colours.
void Form_Venta::ElegirFactor(int etiqueta, double factor, bool apagarPareja)
{
    jugada_.factor = factor;
    if (etiqueta < 0 || etiqueta >= static_cast<int>(Label_Factor.size()))
        return;
    const auto i = static_cast<std::size_t>(etiqueta);
    if (EtiquetaClic* l = Label_Factor[i]) {
        l->setText(TextoNumeroSello(factor));
        PonerFondo(*l, Amarillo);
    }
    if (!apagarPareja)
        return;
    if (EtiquetaClic* otra = Label_Factor[i ^ 1U])
        PonerFondo(*otra, Gris);  // la pareja: (0, 1), (2, 3)...
}

void Form_Venta::PonerCantidadCaballos(int cantidad) { corredores_.cantidad = cantidad; }

void Form_Venta::PonerMontoBoleto(double monto) { boleto_.monto = monto; }

// Replaces the whole record, so an amount set earlier through PonerMontoBoleto is overwritten too.
void Form_Venta::AnotarBoleto(const BoletoVentana& boleto) { boleto_ = boleto; }

void Form_Venta::PonerTextoMonto(const QString& texto)
{
    if (Label_Monto)
        Label_Monto->setText(texto);
}

QWidget* Form_Venta::campoEntrada(int indice) const
{
    if (indice < 0 || indice >= static_cast<int>(Text_datos_V1.size()))
        return nullptr;
    return Text_datos_V1[static_cast<std::size_t>(indice)];
}

ColoresNumero Form_Venta::coloresNumero(int i) const
{
    ColoresNumero c;
    if (i < 0 || i >= static_cast<int>(Label_nu.size()))
        return c;
    if (const QLabel* origen = Label_nu[static_cast<std::size_t>(i)]) {
        // The background is reported only when the label really paints one; otherwise c.fondo
        // keeps its default.
        if (origen->autoFillBackground())
            c.fondo = Fondo(*origen);
        c.texto = ColorTexto(*origen);
    }
    return c;
}

MandosCobro Form_Venta::mandosCobro() const
{
    return {boton_cobrar,        boton_cuadrefinal, Boton_Buscar,      Btn_AnularBoletos, cobrar_menu_opciones,
            ret_menu,            anular_menu,       tpt_menu_opciones, bbmenuanu};
}
