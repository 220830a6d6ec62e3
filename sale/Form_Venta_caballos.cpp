// La lista de caballos de la carrera, los botones de carrera y las marcas de las rejillas
// de exóticas.

#include "sale/AjusteLetra.h"
#include "sale/FramesVenta.h"
#include "sale/Form_Venta.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>

#include <array>
#include <set>

using namespace ColoresVenta;

namespace {

// Las posiciones de la rejilla de cada juego: 1 Exacta, 2 Trifecta, 3 Superfecta.
QStringList posicionesDe(int juego)
{
    switch (juego) {
    case 1:
        return {QStringLiteral("Check_CE1"), QStringLiteral("Check_CE2")};
    case 2:
        return {QStringLiteral("Check_CT1"), QStringLiteral("Check_CT2"), QStringLiteral("Check_CT3")};
    case 3:
        return {QStringLiteral("Check_CSF1"), QStringLiteral("Check_CSF2"), QStringLiteral("Check_CSF3"),
                QStringLiteral("Check_CSF4")};
    // An unknown game yields no positions, so marcarRejilla has no boxes to paint or disable.
    default:
        return {};
    }
}

// Boxes per position: indices 0 to 21 stand for horse numbers 1 to 22.
constexpr int kCasillas = 22;

// Repacks the runners as a table with named columns for CargarCorredores of the exotic frames.
// Each row must keep the order of the column names below; an invalid time becomes a null value.
Resultado comoResultado(const QList<CorredorCarrera>& corredores)
{
    QList<Resultado::Fila> filas;
    for (const CorredorCarrera& c : corredores)
        filas.append({c.idCarrera, c.numero, c.caballo, qint64(c.retirado),
                      c.hora.isValid() ? QVariant(c.hora) : QVariant()});
    return Resultado({QStringLiteral("id_carrera"), QStringLiteral("nu_caballo"), QStringLiteral("caballo"),
                      QStringLiteral("retirado"), QStringLiteral("hora")},
                     filas);
}

}  // namespace

// Empties the 22 rows and returns the names to black on white, because a scratched horse leaves
// its row white on red. The colors of Label_nu stay, since they belong to the number and are set
// once at construction.
void Form_Venta::LimpiarCaballos()
{
    for (std::size_t i = 0; i < Label_nu.size(); ++i) {
        Label_nu[i]->clear();
        Label_caballo_mostrar[i]->clear();
        PonerFondo(*Label_caballo_mostrar[i], ColoresVenta::Blanco);
        PonerColorTexto(*Label_caballo_mostrar[i], ColoresVenta::Negro);
    }
}

// Reloads the runners for the current game, reading the race from that game's own field: modo 0
// uses field 0 and modo 2, Trifecta, uses field 6. Other modes, such as the picks, load nothing.
void Form_Venta::CargarCaballos()
{
    if (jugada_.modo < 0 || jugada_.modo > 3)
        return;
    static const std::array<int, 4> campoDelModo = {0, 5, 6, 7};
    AjustesCarga ajustes;
    // With modo 0 both settings are 0, so no grid is cleared or marked and only the horse list is
    // filled.
    ajustes.juegoLimpiar = jugada_.modo;
    ajustes.juegoMarcar = jugada_.modo;
    ajustes.inhabilitarFaltantes = true;
    try {
        cargarCorredores(EnteroCampo(campoDelModo[static_cast<std::size_t>(jugada_.modo)]), ajustes);
    } catch (const ErrorBD&) {
        // Sin mensaje: queda lo cargado hasta aquí.
    }
}

void Form_Venta::Label_numero_Click(int Index)
{
    if (Index < 0 || Index >= 15)
        return;
    const QString carrera = Label_numero[static_cast<std::size_t>(Index)]->text();
    escribirCampo(0, carrera);
    // With campoActivo 1, Text_datos_V1_Change already loads the runners when field 0 changes to a
    // positive race, so a load here would repeat the query.
    if (jugada_.campoActivo == 1)
        return;
    AjustesCarga ajustes;
    // campoActivo is the field index plus one, so 6 to 8 mean fields 5 to 7. Example: 7 gives grid
    // 2, Trifecta; outside that range 0 marks no grid.
    ajustes.juegoMarcar = jugada_.campoActivo >= 6 && jugada_.campoActivo <= 8 ? jugada_.campoActivo - 5 : 0;
    ajustes.mensajeSinFilas = true;
    try {
        cargarCorredores(EnteroCampo(0), ajustes);
    } catch (const ErrorBD&) {
        // Sin mensaje.
    }
}

// Clears the old list and grid first, then queries, then paints. A database error leaves through
// the caller with the list already empty, so runners of the previous race never stay beside a new
// race number.
void Form_Venta::cargarCorredores(qint64 carrera, const AjustesCarga& ajustes)
{
    LimpiarCaballos();
    switch (ajustes.juegoLimpiar) {
    case 1:
        LimpiarCasExactas();
        break;
    case 2:
        LimpiarCasTrifecta();
        break;
    case 3:
        LimpiarCasSuperfecta();
        break;
    default:
        break;
    }
    corredores_.cantidad = 0;
    const QList<CorredorCarrera> corredores = CorredoresDeCarrera(ConexionCentral(), fechaNegocio(), hipodromo_.id, carrera);
    // Without mensajeSinFilas an empty race goes on: the list stays blank and, if
    // inhabilitarFaltantes is set, the game's whole grid ends up disabled.
    if (corredores.isEmpty() && ajustes.mensajeSinFilas) {
        MsgBox(QStringLiteral("NO SE ENCONTRO INFORMACION SOBRE ESA CARRERA"), Icono::Critico,
               QStringLiteral("INTENTE NUEVAMENTE"));
        // The cast gives null when the focus is not on a text field, and then nothing is selected.
        if (auto* campo = qobject_cast<QLineEdit*>(focusWidget()))
            campo->selectAll();
        return;
    }
    for (qsizetype i = 0; i < corredores.size(); ++i) {
        const CorredorCarrera& c = corredores[i];
        if (ajustes.minutosAPost)
            mostrarMinutosAPost(c.hora);
        ++corredores_.cantidad;
        // Overwritten on each turn, so after the loop it holds the name of the last runner.
        corredores_.nombreCaballo = c.caballo;
        if (i >= qsizetype(Label_nu.size()))
            continue;  // la lista tiene 22 filas; los demás corredores cuentan pero no se ven
        const auto k = static_cast<std::size_t>(i);
        Label_nu[k]->setText(QString::number(c.numero));
        QLabel& nombre = *Label_caballo_mostrar[k];
        if (c.retirado == 1) {
            nombre.setText(QStringLiteral("RETIRADO"));
            PonerColorTexto(nombre, ColoresVenta::Blanco);
            PonerFondo(nombre, ColoresVenta::Rojo);
        } else {
            nombre.setText(c.caballo);
            PonerColorTexto(nombre, ColoresVenta::Negro);
            PonerFondo(nombre, ColoresVenta::Blanco);
        }
        // The frame's font is passed instead of the label's own, which may still carry the size
        // chosen for an earlier name.
        AjustarLetraAlAncho(nombre, Frame_Caballos->font());
    }
    if (ajustes.juegoMarcar > 0) {
        marcarRejilla(ajustes.juegoMarcar, corredores, ajustes.inhabilitarFaltantes);
        if (OperacionesExoticas* op = operaciones(ajustes.juegoMarcar))
            op->CargarCorredores(comoResultado(corredores));
    }
}

// Works in two passes: first the boxes of the horses that came in the list, then, if asked, those
// of the numbers that did not. A runner that is not scratched only gets its color; this method
// does not enable a box again.
void Form_Venta::marcarRejilla(int juego, const QList<CorredorCarrera>& corredores, bool inhabilitarFaltantes)
{
    QFrame* marco = marcoJuego(juego);
    if (!marco)
        return;
    const QStringList posiciones = posicionesDe(juego);
    // Boxes are found by object name: horse 5 in second place of Trifecta is Check_CT2(4). A box
    // the frame lacks gives null and is skipped.
    const auto casilla = [&](const QString& posicion, qint64 k) {
        return marco->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(posicion).arg(k));
    };
    std::set<qint64> presentes;
    for (const CorredorCarrera& c : corredores) {
        // Horse numbers start at 1 and boxes at 0. Numbers below 1 or above 22 have no box.
        const qint64 k = c.numero - 1;
        if (k < 0 || k >= kCasillas)
            continue;
        presentes.insert(k);
        for (const QString& p : posiciones) {
            if (QWidget* w = casilla(p, k)) {
                if (c.retirado == 1) {
                    PonerFondo(*w, ColoresVenta::Rojo);
                    w->setEnabled(false);
                } else {
                    PonerFondo(*w, ColoresVenta::Gris);
                }
            }
        }
    }
    // Without this option the boxes of absent numbers keep the color and state they had.
    if (!inhabilitarFaltantes)
        return;
    // Las casillas de los números que no corren en la carrera, por número de caballo.
    for (qint64 k = 0; k < kCasillas; ++k) {
        if (presentes.count(k))
            continue;
        for (const QString& p : posiciones) {
            if (QWidget* w = casilla(p, k)) {
                w->setEnabled(false);
                PonerFondo(*w, ColoresVenta::MoradoOscuro);
            }
        }
    }
}
