// Elección de hipódromo y carrera, botones de tipo de jugada y factor de precio.

#include "sale/Form_Venta.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Montos.h"
#include "core/Sesion.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace ColoresVenta;

namespace {

// Turns clicks on the track, play-type and factor controls into shared state: hipodromo_ holds the
// chosen track, jugada_ the mode, factor and active field. Choosing a track, by button or by
// combo, returns the play to win/place/show and looks up the open races; the first one goes into
// field 0 and its horses are loaded, or sinCarreraActiva empties the window. Play types other than
// 8 and 9 need a track first. The combos refill their lists from the database when they get focus.
const QString kTituloValidacion = QStringLiteral("Validación del Sistema");

// Minutos enteros de la hora de negocio a la hora de salida, ambas cortadas a hh:mm.
int minutosAPost(QTime ahora, QTime salida)
{
    // Seconds are dropped on both sides, so 14:05:59 against 14:30:00 gives 870 - 845 = 25. Once
    // the post time has passed the result is negative.
    const auto minutos = [](QTime t) { return t.hour() * 60 + t.minute(); };
    return minutos(salida) - minutos(ahora);
}

}  // namespace

// --- hipódromos ------------------------------------------------------------------------------

void Form_Venta::Bton_Hipodromos_Click(int Index)
{
    if (Index < 0 || Index >= 20)
        return;
    QPushButton* boton = Bton_Hipodromos[static_cast<std::size_t>(Index)];
    try {
        AbrirConfiguracion();
        bool ok = false;
        const qint64 id = boton->property("Tag").toString().toLongLong(&ok);
        // El hipódromo va por su id; un botón sin hipódromo deja la ventana sin ninguno.
        hipodromo_.id = ok && id > 0 ? id : 0;
        hipodromo_.nombre = hipodromo_.id > 0 ? boton->text() : QString();
        llenarListaHipodromos(*Combo_Hipodromo, true, false);
        // findData gives -1 when the id is not in the list just loaded, and the combo then shows
        // no selection.
        Combo_Hipodromo->setCurrentIndex(Combo_Hipodromo->findData(hipodromo_.id));
        seleccionarCampo(0);
        ocultarMarcosJuego();
        // campoActivo counts from 1 while the fields count from 0, so 1 means field 0, the race.
        jugada_.campoActivo = 1;
        LimpiarCAbBTn();
        if (hipodromo_.id > 0) {
            PonerFondo(*boton, ColoresVenta::Amarillo);
            botonResaltado_ = Index;
        }
        // Con los marcos de juego ocultos, la ventana queda en ganador/place/show.
        jugada_.modo = 0;
        LimpiarBJ();
        PonerFondo(*Bton_Juegos[9], ColoresVenta::Amarillo);

        const QList<CarreraDelDia> abiertas = CarrerasAbiertas(ConexionCentral(), fechaNegocio(), hipodromo_.id);
        if (abiertas.isEmpty()) {
            sinCarreraActiva(true);
        } else {
            // The first race returned is the one offered; the others are only shown as numbers by
            // mostrarNumerosCarrera.
            escribirCampo(0, QString::number(abiertas.first().carrera));
            seleccionarCampo(0);
            CargarCaballos();
            mostrarMinutosAPost(abiertas.first().hora);
        }
        mostrarNumerosCarrera();
    } catch (const ErrorBD&) {
        // Sin mensaje: queda lo hecho hasta aquí.
    }
}

void Form_Venta::Combo_Hipodromo_Click()
{
    try {
        LimpiarCAbBTn();
        const int fila = Combo_Hipodromo->currentIndex();
        // No selected row gives id 0, the same "no track" value the buttons use, and the name is
        // then left empty.
        hipodromo_.id = fila >= 0 ? Combo_Hipodromo->itemData(fila).toLongLong() : 0;
        hipodromo_.nombre = hipodromo_.id > 0 ? Combo_Hipodromo->itemText(fila) : QString();
        seleccionarCampo(0);
        ocultarMarcosJuego();
        jugada_.campoActivo = 1;
        jugada_.modo = 0;
        LimpiarBJ();
        PonerFondo(*Bton_Juegos[9], ColoresVenta::Amarillo);
        const QList<CarreraDelDia> abiertas = CarrerasAbiertas(ConexionCentral(), fechaNegocio(), hipodromo_.id);
        if (abiertas.isEmpty()) {
            sinCarreraActiva(false);
        } else {
            escribirCampo(0, QString::number(abiertas.first().carrera));
            seleccionarCampo(0);
            CargarCaballos();
        }
        mostrarNumerosCarrera();
    } catch (const ErrorBD&) {
        // Sin mensaje: queda lo hecho hasta aquí.
    }
}

// Shared ending for both ways of choosing a track when no race is open. It empties fields and
// boxes and goes back to mode 0 before showing the message, so the window no longer holds the
// previous play when the user reads it.
void Form_Venta::sinCarreraActiva(bool refrescarBotones)
{
    for (int i = 0; i <= 8; ++i)
        escribirCampo(i, QString());
    vaciarRotulosJugada();
    LimpiarCaballos();
    seleccionarCampo(0);
    LimpiarCasExactas();
    LimpiarCasTrifecta();
    LimpiarCasSuperfecta();
    LimpiarCasPicks();
    ocultarMarcosJuego();
    LimpiarBJ();
    jugada_.modo = 0;
    PonerFondo(*Bton_Juegos[9], ColoresVenta::Amarillo);
    MsgBox(QStringLiteral("No hay Ninguna Carrera activa"), Icono::Critico, QStringLiteral("Verifique el Hipodromo"));
    // Only the button path asks for the track buttons to be reloaded; the combo path passes false.
    if (refrescarBotones)
        CargarHipodromo();
}

void Form_Venta::mostrarNumerosCarrera()
{
    const QList<CarreraDelDia> todas = CarrerasDelHipodromo(ConexionCentral(), fechaNegocio(), hipodromo_.id);
    // Stops at the shorter of the two lists, so races beyond the number of labels are not shown.
    for (qsizetype i = 0; i < todas.size() && i < qsizetype(Label_numero.size()); ++i) {
        EtiquetaClic* l = Label_numero[static_cast<std::size_t>(i)];
        l->setText(QString::number(todas[i].carrera));
        // Red marks a race whose venta is not 1; the rest are white.
        PonerColorTexto(*l, todas[i].venta != 1 ? ColoresVenta::Rojo : ColoresVenta::Blanco);
        PonerFondo(*l, ColoresVenta::AzulMarco);
        l->show();
    }
}

void Form_Venta::mostrarMinutosAPost(QTime salida)
{
    // A race without a valid post time is counted as leaving at 12:00, so at 11:45 the label shows
    // 15.
    Label_mp->setText(QString::number(minutosAPost(horaNegocio(), salida.isValid() ? salida : QTime(12, 0))));
}

// Refills a combo and leaves it with no selection; the caller picks the row afterwards. The query
// runs before the list is cleared, so if it throws, the old entries remain.
void Form_Venta::llenarListaHipodromos(QComboBox& lista, bool ordenada, bool conTodos)
{
    const QList<HipodromoDelDia> hipodromos = HipodromosDelDia(ConexionCentral(), fechaNegocio(), ordenada);
    // Clearing and adding rows would emit index changes as if the user had chosen a track. The
    // block ends on return, so the caller's own setCurrentIndex does emit.
    const QSignalBlocker bloqueo(lista);
    lista.clear();
    for (const HipodromoDelDia& h : hipodromos)
        lista.addItem(h.nombre, h.id);
    if (conTodos)
        lista.addItem(QStringLiteral("TODOS"));
    // Qt selects the first row added to an empty combo by itself; this undoes it.
    lista.setCurrentIndex(-1);
}

void Form_Venta::Combo_Hipodromo_GotFocus()
{
    try {
        llenarListaHipodromos(*Combo_Hipodromo, true, false);
        Combo_Hipodromo->setCurrentIndex(Combo_Hipodromo->findData(hipodromo_.id));
    } catch (const ErrorBD&) {
        // La lista queda como estaba.
    }
    PonerFondo(*Combo_Hipodromo, ColoresVenta::AmarilloClaro);
}

void Form_Venta::Combo_Hipodromo_LostFocus() { PonerFondo(*Combo_Hipodromo, ColoresVenta::Blanco); }

void Form_Venta::Combo_Hipodromo2_GotFocus()
{
    try {
        llenarListaHipodromos(*Combo_Hipodromo2, false, true);
        Combo_Hipodromo2->setCurrentIndex(0);
    } catch (const ErrorBD&) {
        // La lista queda como estaba.
    }
    PonerFondo(*Combo_Hipodromo2, ColoresVenta::AmarilloClaro);
}

void Form_Venta::Combo_Hipodromo2_LostFocus() { PonerFondo(*Combo_Hipodromo2, ColoresVenta::Celeste); }

void Form_Venta::Combo_Hipodromo3_GotFocus()
{
    try {
        llenarListaHipodromos(*Combo_Hipodromo3, false, false);
        Combo_Hipodromo3->setCurrentIndex(Combo_Hipodromo3->count() > 0 ? 0 : -1);
    } catch (const ErrorBD&) {
        // La lista queda como estaba.
    }
    PonerFondo(*Combo_Hipodromo3, ColoresVenta::AmarilloClaro);
}

void Form_Venta::Combo_Hipodromo3_LostFocus() { PonerFondo(*Combo_Hipodromo3, ColoresVenta::Celeste); }

// --- tipo de jugada --------------------------------------------------------------------------

void Form_Venta::Bton_Juegos_Click(int Index)
{
    if (Index < 0 || Index > 9)
        return;
    double factor = 0;
    double factor2 = 0;
    double factorpk1 = 0;
    double factorpk2 = 0;
    try {
        // The four factors are read before anything is changed, so a failed read leaves mode,
        // factor and highlight as they were.
        AbrirConfiguracion();
        const Resultado& cfg = RsConfiguracion();
        factor = cfg.valor(0, u"factor").toDouble();
        factor2 = cfg.valor(0, u"factor2").toDouble();
        factorpk1 = cfg.valor(0, u"factorpk1").toDouble();
        factorpk2 = cfg.valor(0, u"factorpk2").toDouble();
    } catch (const ErrorBD& e) {
        MsgBox(QStringLiteral("No se pudo leer la configuración: ") + e.mensajeUsuario(), Icono::Critico, kTituloValidacion);
        return;
    }
    QPushButton* boton = Bton_Juegos[static_cast<std::size_t>(Index)];
    // Called only at the end of a branch that succeeded, so after a rejected click the previous
    // play button stays highlighted.
    const auto resaltar = [&] {
        LimpiarBJ();
        PonerFondo(*boton, ColoresVenta::Amarillo);
    };

    if (Index == 9) {
        jugada_.factor = factor;
        ocultarMarcosJuego();
        Frame_wps->show();
        colocarMarco(*Frame_wps, false);
        // Mode 0 is the one in which the on-screen number keys write digits into the fields.
        jugada_.modo = 0;
        resaltar();
        return;
    }
    // Button 8 only restores the configured factor; mode, frames and highlight stay.
    if (Index == 8) {
        jugada_.factor = factor;
        return;
    }
    // Un clic rechazado no cambia nada, tampoco el factor.
    if (hipodromo_.id <= 0) {
        MsgBox(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO PRIMERO"), Icono::Critico, kTituloValidacion);
        return;
    }
    if (Index <= 2) {
        // Buttons 0 to 2 become modes 1 to 3, and each has its own race field, 5 to 7. Button 1,
        // for example, gives mode 2 and field 6.
        const int modo = Index + 1;
        const int campo = 5 + Index;
        jugada_.modo = modo;
        QFrame* marco = marcoJuego(modo);
        for (QFrame* m : {Frame_Exacta, Frame_Trifecta, Frame_Superfecta, Frame_Pick6})
            if (m != marco)
                m->hide();
        marco->show();
        colocarMarco(*marco, true);
        // The race already typed in field 0 is carried over to the field of this play.
        escribirCampo(campo, Text_datos_V1[0]->text());
        Text_datos_V1[static_cast<std::size_t>(campo)]->setFocus();
        jugada_.factor = LeerMonto(Label_Factor[0]->text()).value_or(factor);
        resaltar();
        return;
    }

    const int n = Index - 1;  // Pick 2 a Pick 6
    std::optional<qint64> primera;
    try {
        // Asked before fields or frames are touched, so a track without this pick leaves the
        // current play intact.
        primera = PrimeraCarreraPick(ConexionCentral(), fechaNegocio(), hipodromo_.id, n);
    } catch (const ErrorBD& e) {
        MsgBox(QStringLiteral("No se pudo leer las carreras del pick: ") + e.mensajeUsuario(), Icono::Critico,
               kTituloValidacion);
        return;
    }
    if (!primera) {
        MsgBox(QStringLiteral("NO HAY NINGUN PICK%1 PARA ESTE HIPODROMO").arg(n), Icono::Critico, kTituloValidacion);
        return;
    }
    escribirCampo(8, QString::number(*primera));
    // The races of a pick are consecutive: a Pick 4 starting at race 5 ends at 5 + 4 - 1 = 8.
    escribirCampo(9, QString::number(*primera + n - 1));
    // Picks follow the three modes above: Pick 2 is mode 4 and Pick 6 is mode 8.
    jugada_.modo = n + 2;
    for (QFrame* m : {Frame_Exacta, Frame_Trifecta, Frame_Superfecta})
        m->hide();
    Frame_Pick6->show();
    LimpiarCasPicks();
    colocarMarco(*Frame_Pick6, true);
    Label_Pick->setText(QStringLiteral("PICK %1").arg(n));
    // One frame serves the five picks, so the rows past n are hidden; a Pick 3 shows rows 0 to 2.
    for (int i = 0; i < 6; ++i) {
        Label_CAB[static_cast<std::size_t>(i)]->setVisible(i < n);
        bt_EliminarPS[static_cast<std::size_t>(i)]->setVisible(i < n);
    }
    MostraCasillasPicks();
    // Pick 2 and Pick 6 have their own pair of factors; Picks 3 to 5 use the general pair. The
    // first of the pair becomes the active factor.
    const bool factoresPick = n == 2 || n == 6;
    Label_Factor[6]->setText(TextoNumeroSello(factoresPick ? factorpk1 : factor));
    Label_Factor[7]->setText(TextoNumeroSello(factoresPick ? factorpk2 : factor2));
    jugada_.factor = factoresPick ? factorpk1 : factor;
    resaltar();
}

void Form_Venta::nv_menu_opciones_Click()
{
    try {
        AbrirConfiguracion();
        // The configured race is read before field 0 is written, so if the read fails the fields
        // keep their contents.
        escribirCampo(0, QString::number(RsConfiguracion().valor(0, u"carrera").toLongLong()));
        for (int i = 1; i <= 4; ++i)
            escribirCampo(i, QString());
        seleccionarCampo(1);
    } catch (const ErrorBD&) {
        // Sin mensaje.
    }
}

// --- factor de precio ------------------------------------------------------------------------

void Form_Venta::Label_Factor_Click(int Index)
{
    if (Index < 0 || Index > 7)
        return;
    EtiquetaClic* elegida = Label_Factor[static_cast<std::size_t>(Index)];
    const std::optional<double> valor = LeerMonto(elegida->text(), MontoVacio::Rechazar);
    if (!valor)
        return;  // una etiqueta sin número no cambia el factor
    // The eight are turned grey, not just the partner, so one label at most stays yellow across
    // the plays.
    for (EtiquetaClic* l : Label_Factor)
        PonerFondo(*l, ColoresVenta::Gris);
    jugada_.factor = *valor;
    PonerFondo(*elegida, ColoresVenta::Amarillo);
    switch (Index / 2) {
    case 0:
        CalcularExacta();
        break;
    case 1:
        CalcularTrifecta();
        break;
    case 2:
        CalcularSuperfecta();
        break;
    default:
        CalcularPKS();
        break;
    }
}
