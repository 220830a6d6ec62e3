/*
 * Runs the auction reports from the user's request to the printed page. Each entry point checks
 * the settings, gets its data, and stops with a message at the first obstacle; layout comes next
 * and printing last. The settlement reports share imprimirLiquidacion, which receives the layout
 * as a function and also saves the settlement and notifies the board. Slips and the daily summary
 * go their own way because they settle nothing. Database and printing errors are caught here and
 * become message boxes.
 */
#include "auction/printouts/ReportesRemate.h"

#include "auction/ContextoTableroRemate.h"
#include "auction/board/DatosTablero.h"
#include "auction/printouts/DatosResumenDiario.h"
#include "auction/printouts/ImprimirRemate.h"
#include "auction/printouts/LineasBoletos.h"
#include "auction/printouts/LineasLiquidacion.h"
#include "auction/printouts/ReportesTablero.h"
#include "auction/settlement/LiquidacionRemate.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/Impresion.h"
#include "core/Montos.h"
#include "core/OperacionLarga.h"
#include "core/Reloj.h"
#include "core/Sesion.h"

#include <cmath>
#include <functional>

namespace {

const QString kTituloValidacion = QStringLiteral("VALIDACIÓN DE DATOS");
const QString kTituloInformacion = QStringLiteral("Información del Sistema");

void sinRegistros() { MsgBox(QStringLiteral("No se encontro Ningun registro"), Icono::Informacion, QStringLiteral(" Busqueda ")); }

void falloBase(const ErrorBD& e, const QString& queNoSeHizo)
{
    MsgBox(QStringLiteral("Error de la base de datos: %1\n%2").arg(e.mensaje(), queNoSeHizo), Icono::Critico);
}

// El id_hipodromo del nombre; nullopt (y el mensaje) si no existe.
std::optional<qint64> hipodromoElegido(const QString& nombre)
{
    // A database error is not handled here: it passes to the caller, which knows what was left
    // undone and says so.
    const std::optional<qint64> id = BuscarHipodromo(ConexionCentral(), nombre);
    if (nombre.isEmpty() || !id) {
        MsgBox(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"), Icono::Critico, kTituloValidacion);
        return std::nullopt;
    }
    return id;
}

EncabezadoRemate encabezado(const QDate& fecha, int carrera)
{
    // The time is taken when the heading is built, while the date is that of the race.
    return {SesionActual().NombreCentro, fecha, AhoraPC().time(), carrera};
}

using Maquetador = std::function<DocumentoRemate(const EncabezadoRemate&, const QList<FilaRemate>&, const Liquidacion&)>;

// Liquida y guarda la carrera, arma el reporte y lo imprime.
void imprimirLiquidacion(const ClaveCarreraRemate& clave, ContextoTableroRemate& tablero, const Maquetador& maquetar)
{
    // Must come before LiquidarRemate, which writes: with printing disabled the race has to remain
    // unsettled.
    if (!ImpresionRemateActiva()) {
        MsgBox(MensajeImpresionDesactivada(true), Icono::Informacion, kTituloInformacion);
        return;
    }
    LiquidacionGuardada hecho;
    try {
        hecho = EjecutarOperacionLarga(nullptr, QStringLiteral("Liquidar el remate de la carrera %1").arg(clave.carrera),
                                       [&clave](Conexion& c) { return LiquidarRemate(c, clave); });
    } catch (const ErrorBD& e) {
        falloBase(e, QStringLiteral("LA LIQUIDACION NO SE GUARDO Y NO SE IMPRIMIO NADA."));
        return;
    }
    // No rows and rejection are ruled out in this order before the settlement figures are used for
    // the report.
    if (hecho.sinFilas()) {
        sinRegistros();
        return;
    }
    if (hecho.resultado.rechazada()) {
        // The rejection can be dereferenced because rechazada() was just checked.
        const RechazoLiquidacion& r = *hecho.resultado.rechazo;
        const bool enBlanco = r.motivo == RechazoLiquidacion::Motivo::CaballoEnBlanco;
        MsgBox(r.mensaje + QStringLiteral("\n\nLA LIQUIDACION NO SE GUARDO Y NO SE IMPRIMIO NADA."), Icono::Critico,
               enBlanco ? QString() : kTituloValidacion);
        return;
    }
    const DocumentoRemate documento =
        maquetar(encabezado(clave.fecha, clave.carrera), hecho.filas, hecho.resultado.liquidacion);
    // The board is told before printing, so a printer failure does not leave it unaware of a
    // settlement that is already stored.
    if (hecho.guardada())
        tablero.CarreraLiquidada(clave.fecha, clave.idHipodromo, clave.carrera);
    try {
        ImprimirRemate({documento});
    } catch (const ErrorImpresion& e) {
        // Printing may fail with the settlement stored or not, and the user needs to know which:
        // if it was stored, reprinting is enough; otherwise the reason is shown.
        const QString guardado = hecho.guardada() ? QStringLiteral("LA LIQUIDACION QUEDO GUARDADA; puede reimprimir el "
                                                                   "reporte.")
                                                  : MotivoNoGuardada(hecho.guardado);
        MsgBox(QStringLiteral("No se pudo imprimir el reporte: %1\n%2").arg(e.mensaje(), guardado), Icono::Critico);
        return;
    }
    // The report has been printed at this point even though nothing was stored, so the reason is
    // given as information and not as an error.
    if (!hecho.guardada())
        MsgBox(MotivoNoGuardada(hecho.guardado), Icono::Informacion, kTituloInformacion);
}

void imprimirLiquidacionElegida(const CarreraElegidaRemate& elegida, ContextoTableroRemate& tablero,
                                const Maquetador& maquetar)
{
    // A click that arrives while another long operation is running is ignored without a message.
    if (OperacionLargaEnCurso())
        return;
    // Checked before looking up the racecourse, so a disabled printer is reported without touching
    // the database.
    if (!ImpresionRemateActiva()) {
        MsgBox(MensajeImpresionDesactivada(true), Icono::Informacion, kTituloInformacion);
        return;
    }
    try {
        const auto id = hipodromoElegido(elegida.hipodromo);
        if (!id)
            return;
        // The key is filled by position: date, race, centre, racecourse.
        imprimirLiquidacion({elegida.fecha, elegida.carrera, SesionActual().IdCentro, *id}, tablero, maquetar);
    } catch (const ErrorBD& e) {
        falloBase(e, QStringLiteral("LA LIQUIDACION NO SE GUARDO Y NO SE IMPRIMIO NADA."));
    }
}

}  // namespace

int NumeroCarreraDeTexto(const QString& texto)
{
    const double n = LecturaNumeroInicial(texto);
    // The range check comes before the cast because converting NaN or a value too large for int is
    // undefined. The fraction is cut, so 5.9 gives 5; a negative number or one from 1000000 up
    // gives 0.
    return (std::isfinite(n) && n >= 0 && n < 1e6) ? static_cast<int>(n) : 0;
}

void ImprimirReporteCompleto(const CarreraElegidaRemate& elegida, ContextoTableroRemate& tablero)
{
    imprimirLiquidacionElegida(elegida, tablero, LineasReporteCompleto);
}

void ImprimirReporteResumido(const CarreraElegidaRemate& elegida, ContextoTableroRemate& tablero)
{
    // Adapts the short layout to the common signature by discarding the rows, which that report
    // does not print.
    imprimirLiquidacionElegida(elegida, tablero,
                               [](const EncabezadoRemate& e, const QList<FilaRemate>&, const Liquidacion& l) {
                                   return LineasReporteResumido(e, l);
                               });
}

void ImprimirReporteTablero(ContextoTableroRemate& tablero)
{
    if (OperacionLargaEnCurso())
        return;
    if (!ImpresionRemateActiva()) {
        MsgBox(MensajeImpresionDesactivada(true), Icono::Informacion, kTituloInformacion);
        return;
    }
    QDate fecha;
    try {
        // The configuration is reopened so the date is the current one in the database; race and
        // racecourse come from the board, not from the panel.
        AbrirConfiguracion();
        fecha = RsConfiguracion().valor(0, u"fecha").toDate();
    } catch (const ErrorBD& e) {
        falloBase(e, QStringLiteral("LA LIQUIDACION NO SE GUARDO Y NO SE IMPRIMIO NADA."));
        return;
    }
    imprimirLiquidacion({fecha, tablero.NumeroCarrera(), SesionActual().IdCentro, tablero.IdHipodromo()}, tablero,
                        LineasReporteTablero);
}

void ImprimirBoletosRemate(const CarreraElegidaRemate& elegida)
{
    if (!ImpresionRemateActiva()) {
        MsgBox(MensajeImpresionDesactivada(false), Icono::Informacion, kTituloInformacion);
        return;
    }
    QList<FilaRemate> filas;
    try {
        const auto id = hipodromoElegido(elegida.hipodromo);
        if (!id)
            return;
        // The rows are read directly and no settlement is run, so the slips can be printed without
        // changing the race.
        filas = LeerFilasRemate(ConexionCentral(), {elegida.fecha, elegida.carrera, SesionActual().IdCentro, *id});
    } catch (const ErrorBD& e) {
        falloBase(e, QStringLiteral("NO SE IMPRIMIO NINGUN VOLANTE."));
        return;
    }
    if (filas.isEmpty()) {
        sinRegistros();
        return;
    }
    const QList<BoletoComprador> boletos = BoletosCompradores(filas);
    // There are rows here but none has a buyer, which is a different case from a race without rows
    // and gets its own message.
    if (boletos.isEmpty()) {
        MsgBox(QStringLiteral("NINGUNA JUGADA DE LA CARRERA TIENE COMPRADOR: NO HAY VOLANTES QUE IMPRIMIR"),
               Icono::Informacion, kTituloInformacion);
        return;
    }
    try {
        ImprimirRemate(LineasBoletosCompradores(encabezado(elegida.fecha, elegida.carrera), boletos));
    } catch (const ErrorImpresion& e) {
        MsgBox(QStringLiteral("No se pudieron imprimir los volantes: %1").arg(e.mensaje()), Icono::Critico);
    }
}

void ImprimirResumenDiarioRemate(const QDate& fecha)
{
    if (OperacionLargaEnCurso())
        return;
    if (!ImpresionRemateActiva()) {
        MsgBox(MensajeImpresionDesactivada(false), Icono::Informacion, kTituloInformacion);
        return;
    }
    LecturaResumenDiario lectura;
    // The business time starts out null and is filled once the configuration has been reopened;
    // the last field is the PC time.
    EncabezadoResumenDiario e{SesionActual().NombreCentro, fecha, {}, AhoraPC().time()};
    try {
        AbrirConfiguracion();
        e.horaNegocio = RsConfiguracion().valor(0, u"hora").toTime();
        const qint64 centro = SesionActual().IdCentro;
        lectura = EjecutarOperacionLarga(nullptr, QStringLiteral("RPT REMATE FINAL"),
                                         [&](Conexion& c) { return LeerResumenDiario(c, fecha, centro); });
    } catch (const ErrorBD& ex) {
        falloBase(ex, QStringLiteral("NO SE IMPRIMIO EL REPORTE."));
        return;
    }
    // A problem found while reading is reported first, since it explains more than the "no
    // records" message that an empty list would give.
    if (!lectura.problema.isEmpty()) {
        MsgBox(lectura.problema, Icono::Critico, kTituloValidacion);
        return;
    }
    if (lectura.hipodromos.isEmpty()) {
        sinRegistros();
        return;
    }
    // Every racecourse is laid out before the first one is printed. documentos and
    // lectura.hipodromos keep the same order, and the error message below relies on that shared
    // index.
    QList<DocumentoRemate> documentos;
    for (const HipodromoRemate& h : lectura.hipodromos)
        documentos.append(LineasResumenDiario(e, h));
    for (qsizetype i = 0; i < documentos.size(); ++i) {
        try {
            // Sent one by one, unlike a single call with the whole list, so that it is known which
            // ones went through. If index 2 fails, the message names 0 and 1 as printed and the
            // rest are not attempted.
            ImprimirRemate({documentos[i]});
        } catch (const ErrorImpresion& ex) {
            QStringList impresos;
            for (qsizetype j = 0; j < i; ++j)
                impresos.append(lectura.hipodromos[j].nombre);
            MsgBox(QStringLiteral("No se pudo imprimir el reporte del hipodromo %1: %2\n%3")
                       .arg(lectura.hipodromos[i].nombre, ex.mensaje(),
                            impresos.isEmpty() ? QStringLiteral("No se imprimio ningun hipodromo.")
                                               : QStringLiteral("Ya se imprimieron: ") + impresos.join(QStringLiteral(", ")) +
                                                     QStringLiteral(".")),
                   Icono::Critico);
            return;
        }
    }
}
