// El tablero de remate: el menú de reportes y sus paneles, y el reporte de la carrera a la
// vista, que ven la carrera del tablero.

#include "auction/ContextoTableroRemate.h"
#include "auction/board/AvisosTablero.h"
#include "auction/board/Form_SubastaINT_2T.h"
#include "auction/printouts/ReportesTablero.h"

#include <QFrame>

// Los reportes ven la carrera a la vista del tablero.
class Form_SubastaINT_2T::ContextoReportes : public ContextoTableroRemate {
public:
    explicit ContextoReportes(Form_SubastaINT_2T& tablero) : tablero_(tablero) {}
    int NumeroCarrera() const override { return tablero_.NumeroCarrera; }
    qint64 IdHipodromo() const override { return tablero_.IdHipodromo; }
    QDate FechaCarrera() const override { return tablero_.FechaCarrera; }
    void FijarFechaCarrera(const QDate& fecha) override { tablero_.FechaCarrera = fecha; }
    void CarreraLiquidada(const QDate& fecha, qint64 idHipodromo, int carrera) override
    {
        if (fecha == tablero_.FechaCarrera && idHipodromo == tablero_.IdHipodromo && carrera == tablero_.NumeroCarrera)
            try {
                tablero_.MostrarCarrera(carrera);
            } catch (const std::exception& e) {
                AvisarFalla(QStringLiteral("NO SE PUDO LEER LA CARRERA"), e);
            }
    }

private:
    Form_SubastaINT_2T& tablero_;
};

void Form_SubastaINT_2T::instalarReportes()
{
    contextoReportes_ = std::make_unique<ContextoReportes>(*this);
    InstalarReportesRemate(*this, *Frame_Principal, *contextoReportes_);
}

void Form_SubastaINT_2T::Btn_Imprimir_Click() { ImprimirReporteTablero(*contextoReportes_); }
