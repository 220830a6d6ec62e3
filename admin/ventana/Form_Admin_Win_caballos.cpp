// Los caballos de la carrera: retiros, bloqueos, apuestas máximas y cupos.

#include "admin/retiros/RetiroCaballo.h"
#include "admin/ventana/ColoresAdmin.h"
#include "admin/ventana/Form_Admin_Win.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Montos.h"
#include "core/NumerosTecleados.h"
#include "core/OperacionLarga.h"
#include "core/ValoresGuardables.h"
#include "core/widgets/EtiquetaClic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

#include <cmath>

using namespace colores_admin;

namespace {
const QString kTituloRetiro = QStringLiteral("Retiro de Caballos");
}

// Withdraws the row's horse: it previews the effect, asks for confirmation, runs the withdrawal as
// a long operation and reloads the race. Label_numero_DblClick follows the same path to undo it.
void Form_Admin_Win::Label_numero_Click(int fila)
{
    // Ignoring the click while a long operation runs keeps a second withdrawal from starting on
    // top of the first.
    if (OperacionLargaEnCurso())
        return;
    if (fila < 0 || fila >= kFilas || numeros_[fila] == 0 || !puedeEscribir())
        return;  // una fila sin caballo no hace nada
    // Race and horse are copied before the dialog opens, so the question, the operation and the
    // messages all refer to the same pair even if the selection or the rows change meanwhile.
    const CarreraAdmin carrera = carreraElegida();
    const qint64 caballo = numeros_[fila];
    try {
        const admin::PrevisionRetiro p = admin::PreverRetiro(ConexionCentral(), carrera, caballo);
        // The screen was out of date: the horse is gone or already withdrawn. Reloading shows the
        // current state, and nothing is asked or changed.
        if (!p.encontrado || p.retirado) {
            CargarCarreraPrincipal();
            return;
        }
        if (!Preguntar(admin::TextoConfirmarRetiro(caballo, carrera.carrera, p.corredoresDespues, p.minimos),
                       kTituloRetiro))
            return;
        // The mark is raised only after the user confirms and is lowered on both exits, normal
        // return and exception, so it does not stay at 1 after a failure.
        marcas_.EdicionRetiro = 1;
        // The checkbox and the key are read here, so the operation itself touches no widget. Its
        // lambda captures these locals by reference, which holds because the call hands back its
        // result before they go out of scope.
        const bool retirarRemate = Check_RetRemate->isChecked();
        const QString clave = InstalacionActual().ClaveCifrado;
        const admin::ResultadoRetiro r = EjecutarOperacionLarga(
            this, admin::NombreOperacionRetiro(caballo, carrera.carrera, true),
            [&](Conexion& c) { return admin::RetirarCaballo(c, carrera, caballo, retirarRemate, clave); });
        marcas_.EdicionRetiro = 0;
        // The horse can leave the race between the preview and the operation; in that case nothing
        // was changed.
        if (!r.encontrado)
            MsgBox(QStringLiteral("EL CABALLO Nº %1 YA NO ESTÁ EN LA CARRERA; NO SE RETIRÓ").arg(caballo),
                   Icono::Exclamacion, kTituloRetiro);
    } catch (const std::exception& e) {
        marcas_.EdicionRetiro = 0;
        avisarFalla(e, QStringLiteral("NO SE RETIRÓ EL CABALLO Nº %1").arg(caballo));
    }
    // Runs after success and after failure alike, so the rows show what the database holds;
    // declining the question returns earlier without a reload.
    CargarCarreraPrincipal();
}

void Form_Admin_Win::Label_numero_DblClick(int fila)
{
    if (OperacionLargaEnCurso())
        return;
    if (fila < 0 || fila >= kFilas || numeros_[fila] == 0 || !puedeEscribir())
        return;
    const CarreraAdmin carrera = carreraElegida();
    const qint64 caballo = numeros_[fila];
    try {
        const admin::PrevisionRetiro p = admin::PreverRetiro(ConexionCentral(), carrera, caballo);
        // The opposite test to the one for withdrawing: only a horse that is still withdrawn goes
        // on to the question.
        if (!p.encontrado || !p.retirado) {
            CargarCarreraPrincipal();
            return;
        }
        if (!Preguntar(admin::TextoConfirmarDevolverRetiro(caballo, carrera.carrera), kTituloRetiro))
            return;
        marcas_.EdicionRetiro = 1;
        const admin::ResultadoRetiro r = EjecutarOperacionLarga(
            this, admin::NombreOperacionRetiro(caballo, carrera.carrera, false),
            [&](Conexion& c) { return admin::DevolverRetiro(c, carrera, caballo); });
        marcas_.EdicionRetiro = 0;
        if (!r.encontrado)
            MsgBox(QStringLiteral("EL CABALLO Nº %1 YA NO ESTÁ EN LA CARRERA").arg(caballo), Icono::Exclamacion,
                   kTituloRetiro);
    } catch (const std::exception& e) {
        // Lowered here as well, because an exception skips the reset that follows the operation.
        marcas_.EdicionRetiro = 0;
        avisarFalla(e, QStringLiteral("NO SE QUITÓ EL RETIRO DEL CABALLO Nº %1").arg(caballo));
    }
    CargarCarreraPrincipal();
}

// Shared path for blocking and unblocking; the click handlers differ only in the state they ask
// for. The row must hold a horse and the user must have write permission.
void Form_Admin_Win::fijarEstado(int fila, EstadoCaballo estado)
{
    if (fila < 0 || fila >= kFilas || numeros_[fila] == 0 || !puedeEscribir())
        return;
    const qint64 caballo = numeros_[fila];
    const bool bloquear = estado == EstadoCaballo::Bloqueado;
    // Compares with the state loaded on screen, so asking for the state the row already shows
    // raises neither a question nor a write.
    if (aEntero(estado) == LecturaNumeroInicial(Text_estado[fila]->text()))
        return;  // ya está así
    if (!Preguntar(bloquear ? QStringLiteral("¿BLOQUEAR LA VENTA DEL CABALLO Nº %1?").arg(caballo)
                            : QStringLiteral("¿DESBLOQUEAR LA VENTA DEL CABALLO Nº %1?").arg(caballo),
                   QStringLiteral("Bloqueo de Caballos")))
        return;
    try {
        marcas_.EdicionEstado = 1;
        const bool hecho = admin::FijarEstadoCaballo(ConexionCentral(), carreraElegida(), caballo, estado);
        marcas_.EdicionEstado = 0;
        // A false result means no such horse was found in the race, which can happen if the race
        // changed after it was loaded.
        if (!hecho)
            MsgBox(QStringLiteral("EL CABALLO Nº %1 YA NO ESTÁ EN LA CARRERA").arg(caballo), Icono::Exclamacion,
                   QStringLiteral("Bloqueo de Caballos"));
    } catch (const std::exception& e) {
        marcas_.EdicionEstado = 0;
        avisarFalla(e, bloquear ? QStringLiteral("NO SE BLOQUEÓ EL CABALLO Nº %1").arg(caballo)
                                : QStringLiteral("NO SE DESBLOQUEÓ EL CABALLO Nº %1").arg(caballo));
    }
    CargarCarreraPrincipal();
}

void Form_Admin_Win::Bton_Bloquear_Click(int fila) { fijarEstado(fila, EstadoCaballo::Bloqueado); }

void Form_Admin_Win::Bton_Bloquear_DblClick(int fila) { fijarEstado(fila, EstadoCaballo::Normal); }

void Form_Admin_Win::Bton_Bloquear_Frame1_Click()
{
    Frame_Bloqueo->show();
    Frame_Bloqueo->raise();
}

void Form_Admin_Win::Bton_Bloquear_Frame1_DblClick() { Frame_Bloqueo->hide(); }

void Form_Admin_Win::Bton_Bloquear_frame2_Click()
{
    Frame_bloqueo2->show();
    Frame_bloqueo2->raise();
}

void Form_Admin_Win::Bton_Bloquear_frame2_DblClick() { Frame_bloqueo2->hide(); }

// Enter goes to the next row and Backspace in an empty box to the previous one. Moving the focus
// also triggers Text_maxventa_LostFocus through the event filter, so Enter saves the value being
// left. At the first or last row the key is consumed without moving, and on the last one the value
// is saved once the focus goes elsewhere.
bool Form_Admin_Win::Text_maxventa_KeyPress(int fila, int tecla)
{
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        if (fila < kFilas - 1) {
            Text_maxventa[fila + 1]->setFocus();
            Text_maxventa[fila + 1]->selectAll();
        }
        return true;
    }
    if (tecla == Qt::Key_Backspace && Text_maxventa[fila]->text().isEmpty()) {
        if (fila >= 1) {
            Text_maxventa[fila - 1]->setFocus();
            Text_maxventa[fila - 1]->selectAll();
        }
        return true;
    }
    return false;
}

void Form_Admin_Win::Text_maxventa_LostFocus(int fila)
{
    Colorear(*Text_maxventa[fila], kBlanco);
    // La apuesta máxima es entera: "15.5", letras o 20 cifras se rechazan nombrando la caja,
    // nunca se guardan truncados; vacía o 0 no guarda nada.
    const NumeroTecleado tecleado = LeerNumeroTecleado(
        QStringLiteral("Apuesta máxima del caballo Nº %1").arg(numeros_[fila]), Text_maxventa[fila]->text(),
        CajaNumero::Entero);
    const double monto = tecleado.valor.value_or(0);
    // The leido() test keeps a refused text from being taken for zero: "15.5" has no value, so
    // monto is 0, yet it must go on to the message below, whereas a typed 0 leaves quietly.
    // puedeEscribir comes last so that its warning appears only when there is something to handle.
    if (tecleado.vacio || (tecleado.leido() && !(monto > 0)) || numeros_[fila] == 0 || !puedeEscribir())
        return;
    if (!tecleado.leido()) {
        MsgBox(tecleado.rechazo, Icono::Critico, QStringLiteral("VALIDACIÓN DE DATOS"));
        // La caja se vacía para que el aviso no vuelva en cada salida; el máximo guardado no cambia.
        Text_maxventa[fila]->clear();
        return;
    }
    try {
        // A result of 0 means no horse was updated, so the user is told that the maximum was not
        // stored.
        if (admin::FijarMaximoGanador(ConexionCentral(), carreraElegida(), numeros_[fila],
                                      static_cast<qint64>(monto)) == 0)
            MsgBox(QStringLiteral("EL CABALLO Nº %1 YA NO ESTÁ EN LA CARRERA; NO SE GUARDÓ SU MÁXIMO").arg(numeros_[fila]),
                   Icono::Exclamacion, QStringLiteral("Administración de Carreras"));
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("NO SE GUARDÓ LA APUESTA MÁXIMA DEL CABALLO Nº %1").arg(numeros_[fila]));
    }
}

void Form_Admin_Win::Text_mv_Enter()
{
    const NumeroTecleado tecleado = LeerNumeroTecleado(u"Cupo", Text_mv->text(), CajaNumero::Entero);
    // An empty box passes this check and is caught by the next one, where its missing value counts
    // as 0.
    if (!tecleado.vacio && !tecleado.leido()) {
        MsgBox(tecleado.rechazo, Icono::Critico, QStringLiteral("VALIDACIÓN DE DATOS"));
        return;
    }
    const double monto = tecleado.valor.value_or(0);
    if (!(monto > 0)) {
        MsgBox(QStringLiteral("ESCRIBA UNA APUESTA MÁXIMA MAYOR QUE CERO"), Icono::Critico,
               QStringLiteral("VALIDACIÓN DE DATOS"));
        return;
    }
    if (!hayCarrera() || !puedeEscribir())
        return;
    try {
        // Passing 0 as the horse applies the amount to the whole race, so a result of 0 here means
        // the race has no horses.
        if (admin::FijarMaximoGanador(ConexionCentral(), carreraElegida(), 0, static_cast<qint64>(monto)) == 0) {
            MsgBox(QStringLiteral("LA CARRERA NO TIENE CABALLOS; NO SE GUARDÓ NINGÚN MÁXIMO"), Icono::Exclamacion,
                   QStringLiteral("Administración de Carreras"));
            return;
        }
        // The boxes are filled only once the save has succeeded. Setting their text moves no
        // focus, so it does not trigger a separate save for each row.
        for (int k = 0; k < kFilas; ++k)
            if (numeros_[k] != 0)
                Text_maxventa[k]->setText(QString::number(static_cast<qint64>(monto)));
    } catch (const std::exception& e) {
        avisarFalla(e, QStringLiteral("NO SE GUARDÓ LA APUESTA MÁXIMA"));
    }
}

void Form_Admin_Win::Combo2_Change()
{
    try {
        // Quotas are matched to rows by position, not by horse number: the first goes to row 0, up
        // to 14 rows or the end of the list. Rows without a horse name are skipped, and a failed
        // read is only logged.
        const QList<double> cupos = admin::CuposDelCentro(ConexionCentral(), Combo2->currentText());
        for (int i = 0; i < 14 && i < cupos.size(); ++i)
            if (!Label_caballos[i]->text().isEmpty())
                Text_maxventaII[i]->setText(TextoNumeroCaja(cupos[i]));  // nunca con exponente
    } catch (const std::exception& e) {
        qWarning("Form_Admin_Win: cupos: %s", e.what());
    }
}
