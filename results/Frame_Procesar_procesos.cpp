// Los botones que liquidan o limpian la carrera desde el panel de resultados.

#include "results/Frame_Procesar.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/OperacionLarga.h"
#include "core/PanelesAdmin.h"
#include "results/EntradaExotica.h"
#include "results/LimpiezaCarrera.h"
#include "results/ResultadosExoticos.h"
#include "results/ResultadosGanadorPlaceShow.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Returns void so that the click handlers can write return rechazar(...) and leave in the same
// statement that shows the message.
void rechazar(const QString& mensaje)
{
    MsgBox(mensaje, Icono::Critico, kTituloValidacion);
}

// Hace el trabajo y convierte sus fallas en su mensaje: un rechazo dentro de la
// transacción, la conexión perdida, o cualquier otra falla ("INTENTE NUEVAMENTE "). En
// todos los casos la transacción ya se deshizo y no quedó nada escrito.
template <class Trabajo>
bool conAvisos(Trabajo&& trabajo)
{
    // The first matching handler wins, so the specific types must stay ahead of std::exception;
    // otherwise their own messages could be lost. Each failure ends in false, and callers must
    // then leave at once, since the result they were waiting for may not have been assigned.
    try {
        trabajo();
        return true;
    } catch (const RechazoProceso& r) {
        rechazar(r.mensaje());
    } catch (const ErrorBD& e) {
        MsgBox(e.conexionPerdida()
                   ? QStringLiteral("SE PERDIO LA CONEXION CON EL SERVIDOR CENTRAL, NO SE GUARDO NADA. INTENTE NUEVAMENTE")
                   : kIntenteNuevamente,
               Icono::Critico, kTituloAdministracion);
    } catch (const std::exception&) {
        MsgBox(kIntenteNuevamente, Icono::Critico, kTituloAdministracion);
    }
    return false;
}

// Lee el estado de la carrera y revisa que los caballos tecleados corran en ella (el proceso
// lo vuelve a exigir en su transacción); si ya se procesó, pregunta. false: no seguir. La
// lectura es parte de la operación `nombre`: espera por las filas de la carrera si otra
// estación las tiene tomadas.
bool prepararCarrera(QWidget* ventana, const QString& nombre, EstadoCarrera& estado, qint64 hipodromo, int carrera,
                     const QString& centro, JuegoResultado juego, const QList<CaballoTecleado>& caballos)
{
    // Empty means that no horse was refused, or that the check was skipped because the state
    // itself was rejected. That is why estado.rechazada() is tested first further down.
    std::optional<QString> caballoRechazado;
    // Inside the operation the code only notes the refusals; their messages are shown after it
    // ends, so no dialog keeps it open while the user reads.
    if (!conAvisos([&] {
            EjecutarOperacionLarga(ventana, nombre, [&](Conexion& c) {
                estado = LeerEstadoCarrera(c, hipodromo, carrera, centro, juego);
                if (!estado.rechazada())
                    caballoRechazado = RevisarCaballosLlegada(c, estado.carrera.fecha, hipodromo, caballos);
            });
        }))
        return false;
    if (estado.rechazada()) {
        rechazar(estado.rechazo);
        return false;
    }
    if (caballoRechazado) {
        rechazar(*caballoRechazado);
        return false;
    }
    // The short circuit means the question appears only for a race already processed; a new one
    // goes straight on.
    return !estado.procesada ||
           Preguntar(QStringLiteral("Esta carrera ya fue procesada, ¿Desea hacerlo de nuevo?"),
                     QStringLiteral("VERIFIQUE EL PROCESO"), Icono::Critico);
}

QString conPagados(const QString& mensaje, qint64 pagados)
{
    // With no paid tickets the message stays as it is; with 3, a second line says that 3 were left
    // untouched.
    if (pagados == 0)
        return mensaje;
    return mensaje + QStringLiteral("\n%1 boleto(s) ya pagado(s) quedaron como estaban.").arg(pagados);
}

}  // namespace

void Frame_Procesar::Boton_procesar_Click()
{
    // A click that arrives while a long operation is running is ignored, so two processes can't be
    // started from this panel at once.
    if (OperacionLargaEnCurso())
        return;
    // The fields are copied once, so the checks and the process work on the same values even if
    // the screen changes meanwhile. The cheap checks come first and the database isn't touched
    // until they pass.
    const std::array<QString, 22> datos = campos();
    const int carrera = NumeroDeCampo(datos[0]);
    if (carrera == 0)
        return rechazar(QStringLiteral("DEBE COLOCAR UN NUMERO DE CARRERA"));
    const qint64 hipodromo = admin_.IdHipodromo();
    if (hipodromo == 0)
        return rechazar(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
    const LecturaGanadorPlaceShow lectura = LeerLlegadaGanadorPlaceShow(datos);
    if (!lectura.error.isEmpty()) {
        MsgBox(lectura.error, Icono::Critico, kTituloAdministracion);
        return;
    }
    const LlegadaGanadorPlaceShow& llegada = lectura.llegada;
    // The Win dividend is required even when the winner is missing, so the branch below that
    // stores only the auction winner is also reached with a dividend above zero.
    if (!(llegada.winGanador > 0))
        return rechazar(QStringLiteral("DEBE COLOCAR UN DIVIDENDO MAYOR A CERO"));

    const QString nombre = QStringLiteral("Procesar la carrera %1: ganador, place y show").arg(carrera);
    EstadoCarrera estado;
    if (!prepararCarrera(this, nombre, estado, hipodromo, carrera, comboHipicos_->currentText(),
                         JuegoResultado::GanadorPlaceShow, CaballosDeLlegada(llegada)))
        return;
    // Without an official winner nothing is paid, but a typed auction winner is still stored. With
    // winner 0 and auction winner 7, the 7 is saved and the message asking for a valid horse
    // follows. If saving fails, only the failure notice appears.
    if (llegada.ganador == 0) {
        if (llegada.ganadorRemate > 0 &&
            !conAvisos([&] {
                EjecutarOperacionLarga(this, nombre, [&](Conexion& c) {
                    GuardarGanadorRemate(c, estado.carrera, llegada.ganadorRemate);
                });
            }))
            return;
        return rechazar(QStringLiteral("DEBE COLOCAR UN Nº CABALLO VALIDO"));
    }

    const QString clave = InstalacionActual().ClaveCifrado;
    ResultadoProcesoWps proceso;
    // The state read by prepararCarrera is passed on to the process. proceso holds a usable result
    // only when conAvisos returns true.
    if (!conAvisos([&] {
            proceso = EjecutarOperacionLarga(
                this, nombre, [&](Conexion& c) { return ProcesarGanadorPlaceShow(c, estado, llegada, clave); });
        }))
        return;
    // Reached only after success, and ahead of the notices, so the window is already being
    // refreshed when the user reads them.
    admin_.RecargarCarrera();
    // Premios y devoluciones ya están confirmados juntos; los dos avisos lo cuentan.
    MsgBox(conPagados(QStringLiteral("CARRERA PROCESADA CON EXITO"), proceso.pagadosIntactos), Icono::Informacion,
           QStringLiteral("CONFIRMACION DE CARRERA"));
    if (proceso.devueltos > 0)
        MsgBox(QStringLiteral("Se hicieron devoluciones con exito"), Icono::Informacion,
               QStringLiteral("Devoluciones Listas"));
    else
        MsgBox(QStringLiteral("No se hicieron devoluciones"), Icono::Critico,
               QStringLiteral("Devoluciones no Encontradas"));
}

void Frame_Procesar::Btn_Exacta_Click()
{
    procesarExotica(0);
}

void Frame_Procesar::Btn_Trifecta_Click()
{
    procesarExotica(1);
}

void Frame_Procesar::Btn_Superfecta_Click()
{
    procesarExotica(2);
}

// indice selects the game, its name, its dividend field and its factor together, so it must be 0,
// 1 or 2.
void Frame_Procesar::procesarExotica(int indice)
{
    if (OperacionLargaEnCurso())
        return;
    static constexpr std::array<JuegoResultado, 3> juegos = {JuegoResultado::Exacta, JuegoResultado::Trifecta,
                                                              JuegoResultado::Superfecta};
    static constexpr std::array<const char*, 3> nombres = {"Exacta", "Trifecta", "Superfecta"};
    const auto i = static_cast<std::size_t>(indice);
    const JuegoResultado juego = juegos.at(i);
    const qint64 hipodromo = admin_.IdHipodromo();
    // The racecourse goes to the reader instead of being tested here, and a refusal comes back in
    // lectura.error. The whole set of fields is passed, because the arrival is shared with the
    // win, place and show process.
    const LecturaExotica lectura =
        LeerLlegadaExotica(juego, campos(), divExoticas_[i]->text(), comboFactor_[i]->currentText(), hipodromo);
    if (!lectura.error.isEmpty())
        return rechazar(lectura.error);
    const LlegadaExotica& llegada = lectura.llegada;

    const QString nombre =
        QStringLiteral("Procesar la %1 de la carrera %2").arg(QLatin1String(nombres.at(i))).arg(llegada.carrera);
    EstadoCarrera estado;
    if (!prepararCarrera(this, nombre, estado, hipodromo, llegada.carrera, comboHipicos_->currentText(), juego,
                         CaballosDeLlegadaExotica(llegada)))
        return;
    const QString clave = InstalacionActual().ClaveCifrado;
    ResultadoProcesoExotico proceso;
    if (!conAvisos([&] {
            proceso = EjecutarOperacionLarga(
                this, nombre, [&](Conexion& c) { return ProcesarExotica(c, estado, llegada, clave); });
        }))
        return;
    // As in the other processes, a failure or a refused question has already returned, so the
    // reload happens only when there is something new to show.
    admin_.RecargarCarrera();
    MsgBox(conPagados(MensajeExoticaProcesada(juego), proceso.pagadosIntactos), Icono::Informacion,
           QStringLiteral("CONFIRMACION DE LA EXACTA"));
}

void Frame_Procesar::BtnLimpiar_Click()
{
    if (OperacionLargaEnCurso())
        return;
    // Only the race field is read. The centre chosen in the list isn't passed on, so cleaning is
    // requested for the whole race at this racecourse, and no confirmation is asked.
    const int carrera = NumeroDeCampo(textDatos_[0]->text());
    if (carrera == 0)
        return rechazar(QStringLiteral("DEBE COLOCAR UN NUMERO DE CARRERA"));
    const qint64 hipodromo = admin_.IdHipodromo();
    if (hipodromo == 0)
        return rechazar(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
    ResultadoLimpieza r;
    if (!conAvisos([&] {
            r = EjecutarOperacionLarga(this, QStringLiteral("Limpiar la carrera %1").arg(carrera),
                                       [&](Conexion& c) { return LimpiarCarrera(c, hipodromo, carrera); });
        }))
        return;
    admin_.RecargarCarrera();
    // The paid count is added as a further line: 12 cleaned and 2 paid give the success text, a
    // line with 12 and a line with 2.
    MsgBox(conPagados(QStringLiteral("SE HA LIMPIADO LA CARRERA  CON EXITO\n%1 boleto(s) limpiado(s).").arg(r.limpiados),
                      r.pagadosIntactos),
           Icono::Informacion, QStringLiteral("DIVIDENDOS"));
}
