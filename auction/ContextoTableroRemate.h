#pragma once

#include <QDate>
#include <QtGlobal>

// Lo que los reportes del remate (auction/printouts) necesitan del tablero Form_SubastaINT_2T.
// El tablero lo implementa (normalmente él mismo) y lo pasa a InstalarReportesRemate y a
// ImprimirReporteTablero (auction/printouts/ReportesTablero.h); debe vivir tanto como los
// paneles que se instalaron con él.
class ContextoTableroRemate {
public:
    virtual ~ContextoTableroRemate() = default;

    // NumeroCarrera: la carrera a la vista en el tablero; 0 mientras no se abrió ninguna.
    virtual int NumeroCarrera() const = 0;
    // IdHipodromo: el id_hipodromo de esa carrera; 0 mientras no se abrió ninguna.
    virtual qint64 IdHipodromo() const = 0;
    // FechaCarrera: la fecha con que el tablero lee y escribe sus filas de carreras_remate.
    virtual QDate FechaCarrera() const = 0;
    // Un clic en el hipódromo del panel de reportes (Combo_Hipo2) pone la fecha de negocio.
    virtual void FijarFechaCarrera(const QDate& fecha) = 0;
    // Un reporte acaba de guardar monto_casa (y quizá pote) de esa carrera del centro de la
    // sesión; el tablero puede recargarla si es la que muestra.
    virtual void CarreraLiquidada(const QDate& fecha, qint64 idHipodromo, int carrera)
    {
        Q_UNUSED(fecha);
        Q_UNUSED(idHipodromo);
        Q_UNUSED(carrera);
    }
};
