// Carrera revisada (rejilla, hora de partida, eliminación) y purgas de filas viejas.
#include "masterdata/carreras/Form_Carreras.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/db/ErrorBD.h"
#include "masterdata/carreras/CarrerasDatos.h"
#include "masterdata/carreras/ModeloGrilla.h"
#include "masterdata/carreras/TextosCarreras.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTableView>

using namespace carreras;

namespace {

// Shows the reviewed race, changes its start time or deletes it, and purges old rows by date.
// Changes to the race go through carreraRevisada and end by refilling the grid, whereas the purges
// ignore the chosen racecourse and take their limit from DTPicker1. Each writing handler first
// checks puedeModificar, and those that delete also ask for confirmation. The database functions
// report their outcome as a count or a state, which is turned into a message here; a race that
// cannot be resolved gets the same message as one without horses.
QString sinCaballos(const QString& carrera)
{
    return QStringLiteral("LA CARRERA %1 NO TIENE CABALLOS EN ESE HIPÓDROMO Y FECHA: NO SE CAMBIÓ NADA").arg(carrera);
}

}  // namespace

void Form_Carreras::Combo_Carreras2_Change() { Llenar_DataGrid(); }

// The racecourse is looked up separately because carreraRevisada returns nullopt both for an
// unknown racecourse and for an invalid number. The first case leaves the grid alone; the second
// empties it. Failures are only logged, since this also runs from Combo_Carreras2_Change, where a
// message box would interrupt the choice of race.
void Form_Carreras::Llenar_DataGrid()
{
    try {
        if (!IdHipodromo(ConexionCentral(), Combo_Hipodromo->currentText()))
            return;  // la rejilla sigue con lo que mostraba
        const std::optional<IdCarrera> carrera = carreraRevisada();
        modeloCarrera_->fijar(carrera ? GrillaDeCarrera(ConexionCentral(), *carrera) : Resultado());
    } catch (const ErrorBD& e) {
        qWarning("Form_Carreras: rejilla de la carrera: %s", qUtf8Printable(e.mensaje()));
    }
}

void Form_Carreras::Command2_Click()
{
    if (!puedeModificar())
        return;
    // The time is checked before any query, so an invalid one never reaches the database.
    const std::optional<QTime> hora = HoraDePartida(Combo_Tiempo[0]->currentText(), Combo_Tiempo[1]->currentText());
    if (!hora) {
        MsgBox(QStringLiteral("LA HORA DE PARTIDA NO ES VÁLIDA"), Icono::Critico, kTituloValidacion);
        return;
    }
    const QString textoCarrera = Combo_Carreras2->currentText();
    try {
        const std::optional<IdCarrera> carrera = carreraRevisada();
        // Zero covers both a race that cannot be resolved and one with no rows to change.
        // Otherwise the count completes the message: race 5, 14:30 and 9 horses fill %1, %2 and
        // then %3.
        const qint64 caballos = carrera ? CambiarHora(ConexionCentral(), *carrera, *hora) : 0;
        if (caballos == 0)
            MsgBox(sinCaballos(textoCarrera), Icono::Exclamacion, kTituloCarreras);
        else
            MsgBox(QStringLiteral("Hora de la carrera %1 cambiada a %2 en sus %3 caballos")
                       .arg(textoCarrera, hora->toString(QStringLiteral("HH:mm")))
                       .arg(caballos),
                   Icono::Informacion, kTituloCarreras);
    } catch (const ErrorBD& e) {
        avisarError(e);
        return;
    }
    // Also runs when no horse was found, so the grid stops showing rows that are gone; a database
    // error returns earlier and leaves it untouched.
    Llenar_DataGrid();
}

void Form_Carreras::Command6_Click()
{
    if (!puedeModificar())
        return;
    const QString textoCarrera = Combo_Carreras2->currentText();
    try {
        const std::optional<IdCarrera> carrera = carreraRevisada();
        // The horses are counted first so that the question can state how many will go. A missing
        // race counts as 0 and returns below, which is what makes it valid to dereference carrera
        // afterwards.
        const qsizetype caballos = carrera ? GrillaDeCarrera(ConexionCentral(), *carrera).filas() : 0;
        if (caballos == 0) {
            MsgBox(sinCaballos(textoCarrera), Icono::Exclamacion, kTituloCarreras);
            return;
        }
        if (!Preguntar(QStringLiteral("¿Desea eliminar la carrera %1 del %2 en %3 con sus %4 caballos?")
                           .arg(textoCarrera, TextoFecha(carrera->fecha), Combo_Hipodromo->currentText())
                           .arg(caballos),
                       kTituloConfirmar))
            return;
        const Baja baja = EliminarCarrera(ConexionCentral(), *carrera);
        // The count above does not settle the outcome: while the question is open, the race may
        // disappear or sell tickets, so the result of the deletion itself decides the message.
        switch (baja.estado) {
        case Baja::Estado::Eliminado:
            MsgBox(QStringLiteral("Carrera Eliminada con Exito: %1 caballos").arg(baja.filas), Icono::Informacion,
                   kTituloCarreras);
            break;
        case Baja::Estado::TieneBoletos:
            MsgBox(QStringLiteral("NO SE PUEDE ELIMINAR LA CARRERA %1: TIENE %2 BOLETOS VENDIDOS")
                       .arg(textoCarrera)
                       .arg(baja.boletos),
                   Icono::Critico, kTituloCarreras);
            break;
        case Baja::Estado::NoExiste:
            MsgBox(sinCaballos(textoCarrera), Icono::Exclamacion, kTituloCarreras);
            break;
        }
    } catch (const ErrorBD& e) {
        avisarError(e);
        return;
    }
    Llenar_DataGrid();
    // The entry rows are refreshed too, because the reviewed race may be the same one they show.
    MostrarCarrera();
}

void Form_Carreras::Command3_Click()
{
    if (!puedeModificar())
        return;
    // The date is read once, so the question, the purge and the messages agree even if the control
    // changes meanwhile.
    const QDate antesDe = DTPicker1->date();
    if (!Preguntar(QStringLiteral("¿Desea borrar las carreras de todos los hipódromos anteriores al %1?")
                       .arg(TextoFecha(antesDe)),
                   kTituloConfirmar))
        return;
    try {
        const Purga p = PurgarCarrerasViejas(ConexionCentral(), antesDe);
        // The two refusals say that nothing was deleted. The working date shown in the first comes
        // from the result, not from this form.
        switch (p.estado) {
        case Purga::Estado::FechaPosterior:
            MsgBox(QStringLiteral("LA FECHA NO PUEDE SER POSTERIOR A LA FECHA DE TRABAJO (%1): NO SE BORRÓ NADA")
                       .arg(TextoFecha(p.fechaNegocio)),
                   Icono::Critico, kTituloSistema);
            break;
        case Purga::Estado::TieneBoletos:
            MsgBox(QStringLiteral("HAY %1 BOLETOS DEL DÍA DE ESAS CARRERAS: NO SE BORRÓ NADA").arg(p.boletos),
                   Icono::Critico, kTituloSistema);
            break;
        case Purga::Estado::Hecha:
            // A completed purge may still have found nothing, and that is reported as such rather
            // than as a success with 0 rows.
            if (p.carreras == 0)
                MsgBox(QStringLiteral("No hay carreras anteriores al %1: no se borró nada").arg(TextoFecha(antesDe)),
                       Icono::Informacion, kTituloSistema);
            else
                MsgBox(QStringLiteral("Carreras Eliminadas con Exito\n%1 filas eliminadas").arg(p.carreras),
                       Icono::Informacion, kTituloSistema);
            break;
        }
    } catch (const ErrorBD& e) {
        avisarError(e);
    }
}

// Follows the same steps as Command3_Click, with log entries and auctions as the target.
void Form_Carreras::Command4_Click()
{
    if (!puedeModificar())
        return;
    const QDate antesDe = DTPicker1->date();
    if (!Preguntar(QStringLiteral("¿Desea borrar la bitácora y los remates anteriores al %1?").arg(TextoFecha(antesDe)),
                   kTituloConfirmar))
        return;
    try {
        const Purga p = PurgarRematesYBitacora(ConexionCentral(), antesDe);
        // Only the date refusal is told apart; any other state is described by its row counts.
        // With 0 log rows and 12 auctions the sum is 12, so the success message appears and lists
        // both figures, including the 0.
        if (p.estado == Purga::Estado::FechaPosterior)
            MsgBox(QStringLiteral("LA FECHA NO PUEDE SER POSTERIOR A LA FECHA DE TRABAJO (%1): NO SE BORRÓ NADA")
                       .arg(TextoFecha(p.fechaNegocio)),
                   Icono::Critico, kTituloSistema);
        else if (p.bitacora + p.remates == 0)
            MsgBox(QStringLiteral("No hay bitácora ni remates anteriores al %1: no se borró nada")
                       .arg(TextoFecha(antesDe)),
                   Icono::Informacion, kTituloSistema);
        else
            MsgBox(QStringLiteral("Remates,Bitacora,Descargas Eliminadas con Exito\n"
                                  "Bitácora: %1 filas eliminadas\nRemates: %2 filas eliminadas")
                       .arg(p.bitacora)
                       .arg(p.remates),
                   Icono::Informacion, kTituloSistema);
    } catch (const ErrorBD& e) {
        avisarError(e);
    }
}
