// Filas de caballos de la carrera de entrada: nombre, retiro y baja de cada caballo,
// que se busca siempre por el número que muestra su fila.
#include "masterdata/carreras/Form_Carreras.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/OperacionLarga.h"
#include "core/ValoresGuardables.h"
#include "core/db/ErrorBD.h"
#include "admin/retiros/RetiroCaballo.h"
#include "masterdata/carreras/BoletosCarrera.h"
#include "masterdata/carreras/CarrerasDatos.h"
#include "masterdata/carreras/ControlesCarreras.h"
#include "masterdata/carreras/TextosCarreras.h"

#include <QComboBox>
#include <QLineEdit>

using namespace carreras;

namespace {

// Shows the runners of the entry race in a fixed set of rows and applies renames, withdrawals and
// removals to them. MostrarCarrera fills filas_ together with the boxes, and the handlers take the
// horse number from filas_, not from the visible text. A withdrawal or removal ends by reading the
// rows again from the database, while a successful rename only updates the cached name. When the
// race or the horse cannot be found, the handlers share one message saying that nothing was
// changed.
QString yaNoEsta(qint64 numero)
{
    return QStringLiteral("EL CABALLO Nº %1 YA NO ESTÁ EN LA CARRERA: NO SE CAMBIÓ NADA").arg(numero);
}

}  // namespace

// The read-only flag and the colours are reset along with the text because MostrarCarrera changes
// them for withdrawn horses; otherwise the next race shown would inherit them.
void Form_Carreras::limpiarFilas()
{
    for (int i = 0; i < kFilasCorredores; ++i) {
        filas_[i].reset();
        Label_numero[i]->clear();
        Label_caballos[i]->clear();
        Label_caballos[i]->setReadOnly(false);
        FijarColores(*Label_caballos[i], kBlanco, kNegro);
    }
}

// Rows are emptied before the race is resolved, so an invalid race number, an unknown racecourse
// or a failed query leaves blank rows instead of the previous race. With 3 runners, rows 0 to 2
// are filled and the others keep an empty filas_ entry, which the handlers take as "no horse".
void Form_Carreras::MostrarCarrera()
{
    limpiarFilas();
    try {
        const std::optional<IdCarrera> carrera = carreraEntrada();
        if (!carrera)
            return;
        const QList<Corredor> corredores = CorredoresDeCarrera(ConexionCentral(), *carrera);
        // Las filas muestran los primeros 26 por número; la rejilla de la carrera los lista todos.
        for (int i = 0; i < kFilasCorredores && i < corredores.size(); ++i) {
            const Corredor& c = corredores.at(i);
            // The stored name is kept even for a withdrawn horse, whose box shows only the mark,
            // so the removal question can still name it.
            filas_[i] = FilaCorredor{c.numero, c.caballo, c.retirado};
            Label_numero[i]->setText(QString::number(c.numero));
            if (c.retirado) {
                Label_caballos[i]->setText(kMarcaRetirado.toString());
                Label_caballos[i]->setReadOnly(true);
                FijarColores(*Label_caballos[i], kRojo, kBlanco);
            } else {
                Label_caballos[i]->setText(c.caballo);
            }
        }
    } catch (const ErrorBD& e) {
        avisarError(e);
    }
}

bool Form_Carreras::Label_caballos_KeyPress(int indice, int tecla)
{
    if (indice < 0 || indice >= kFilasCorredores)
        return false;
    QLineEdit& caja = *Label_caballos[indice];
    if (tecla == Qt::Key_Backspace) {
        // Backspace changes row only from an empty box; with text in it, or in the first row,
        // false leaves the key to the box for normal editing.
        if (!caja.text().isEmpty() || indice == 0)
            return false;
        EnfocarYSeleccionar(*Label_caballos[indice - 1]);
        return true;
    }
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;

    // Focus moves on before the name is checked, so Enter advances even when the name is then
    // rejected. The last row has no next one and keeps the focus.
    if (indice + 1 < kFilasCorredores)
        EnfocarYSeleccionar(*Label_caballos[indice + 1]);
    // This refers to the slot itself, not to a copy, so it must not be read after MostrarCarrera,
    // which resets the slot.
    const std::optional<FilaCorredor>& fila = filas_[indice];
    if (!fila || fila->retirado)
        return true;
    const QString nombre = caja.text().trimmed();
    if (nombre.isEmpty()) {
        MsgBox(QStringLiteral("EL NOMBRE DEL CABALLO Nº %1 NO PUEDE QUEDAR VACÍO").arg(fila->numero), Icono::Critico,
               kTituloValidacion);
        caja.setText(fila->caballo);
        return true;
    }
    // The comparison uses the trimmed text: with "RAYO" stored, " RAYO " counts as unchanged and
    // nothing is written.
    if (nombre == fila->caballo || !puedeModificar())
        return true;
    const QString rechazo = RechazoTexto(QStringLiteral("Caballo Nº %1").arg(fila->numero), nombre, kLargoNombre);
    if (!rechazo.isEmpty()) {
        MsgBox(rechazo, Icono::Critico, kTituloValidacion);
        caja.setText(fila->caballo);
        return true;
    }
    try {
        const std::optional<IdCarrera> carrera = carreraEntrada();
        if (carrera && RenombrarCorredor(ConexionCentral(), *carrera, fila->numero, nombre)) {
            // The cached name must follow the saved one, or the next Enter would compare against
            // the old name and write again.
            filas_[indice]->caballo = nombre;
            return true;
        }
        MsgBox(yaNoEsta(fila->numero), Icono::Exclamacion, kTituloCarreras);
    } catch (const ErrorBD& e) {
        avisarError(e);
    }
    // Reached only when the rename did not take place, so the rows are read again to show what is
    // really stored.
    MostrarCarrera();
    return true;
}

// El retiro es el de la administración de carreras: marca el caballo y devuelve sus boletos
// (o los de la carrera o de un juego entero cuando el campo baja del mínimo). Con boletos
// vendidos en la carrera se confirma antes.
void Form_Carreras::cambiarRetiro(int indice, bool retirado)
{
    // Leaves before touching the rows while a long operation is running.
    if (OperacionLargaEnCurso())
        return;
    const std::optional<qint64> numero = numeroDeFila(indice);
    if (numero && puedeModificar()) {
        try {
            const std::optional<IdCarrera> carrera = carreraEntrada();
            // Without a race, c is only a default value to make the forecast call possible; the
            // !carrera test below discards that forecast.
            const CarreraAdmin c = carrera ? CarreraAdmin{carrera->fecha, carrera->idHipodromo, carrera->carrera}
                                           : CarreraAdmin{};
            const admin::PrevisionRetiro p = admin::PreverRetiro(ConexionCentral(), c, *numero);
            if (!carrera || !p.encontrado) {
                // A horse already in the requested state matches neither branch, so repeating a
                // withdrawal or a return runs no operation.
                MsgBox(yaNoEsta(*numero), Icono::Exclamacion, kTituloCarreras);
            } else if (p.retirado != retirado) {
                const bool conBoletos = BoletosDeCarrera(ConexionCentral(), *carrera) > 0;
                const QString pregunta =
                    retirado ? admin::TextoConfirmarRetiro(*numero, c.carrera, p.corredoresDespues, p.minimos)
                             : admin::TextoConfirmarDevolverRetiro(*numero, c.carrera);
                if (!conBoletos || Preguntar(pregunta, kTituloCarreras)) {
                    const qint64 caballo = *numero;
                    const QString clave = InstalacionActual().ClaveCifrado;
                    const QString nombre = admin::NombreOperacionRetiro(caballo, c.carrera, retirado);
                    // The work uses the connection handed to the lambda, not ConexionCentral().
                    // The lambda captures locals by reference, which is valid because the call
                    // returns its result here while they are still alive.
                    const admin::ResultadoRetiro r = EjecutarOperacionLarga(this, nombre, [&](Conexion& con) {
                        return retirado ? admin::RetirarCaballo(con, c, caballo, true, clave)
                                        : admin::DevolverRetiro(con, c, caballo);
                    });
                    if (!r.encontrado)
                        MsgBox(yaNoEsta(*numero), Icono::Exclamacion, kTituloCarreras);
                }
            }
        } catch (const ErrorBD& e) {
            avisarError(e);
        } catch (const std::exception& e) {
            // avisarError takes only an ErrorBD, so other standard exceptions are wrapped in one,
            // with their text read as UTF-8.
            avisarError(ErrorBD(QString::fromUtf8(e.what())));
        }
    }
    MostrarCarrera();
}

void Form_Carreras::Bton_Ret_Click(int indice) { cambiarRetiro(indice, true); }

void Form_Carreras::Bton_Ret_DblClick(int indice) { cambiarRetiro(indice, false); }

void Form_Carreras::Bton_Eliminar_Click(int indice)
{
    const std::optional<qint64> numero = numeroDeFila(indice);
    // The three-argument arg() substitutes in a single pass, so a "%3" inside a horse's name is
    // shown as it is and not replaced by the race.
    if (numero && puedeModificar()
        && Preguntar(QStringLiteral("¿Desea eliminar el caballo Nº %1 (%2) de la carrera %3?")
                         .arg(QString::number(*numero), filas_[indice]->caballo, Combo_Carreras->currentText()),
                     kTituloConfirmar)) {
        try {
            const std::optional<IdCarrera> carrera = carreraEntrada();
            const Baja baja = carrera ? EliminarCorredor(ConexionCentral(), *carrera, *numero) : Baja{};
            if (baja.estado == Baja::Estado::NoExiste)
                MsgBox(yaNoEsta(*numero), Icono::Exclamacion, kTituloCarreras);
            else if (baja.estado == Baja::Estado::TieneBoletos)
                MsgBox(QStringLiteral("NO SE PUEDE ELIMINAR EL CABALLO Nº %1: TIENE %2 BOLETOS VENDIDOS")
                           .arg(*numero)
                           .arg(baja.boletos),
                       Icono::Critico, kTituloCarreras);
        } catch (const ErrorBD& e) {
            avisarError(e);
        }
    }
    // Runs after a refusal, an error or a "no" as well; after a successful removal the refreshed
    // rows are the only sign given.
    MostrarCarrera();
}
