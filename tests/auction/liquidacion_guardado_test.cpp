// Liquidación guardada: lectura bloqueada de la carrera, monto_casa (y pote) escritos en una
// transacción, y lo que no se escribe.
#include "auction/settlement/LiquidacionRemate.h"

#include "core/ReintentarTransaccion.h"
#include "remate_reporte_datos.h"

using namespace remate;

namespace {

// Settles auction races against the demo database, then checks both the returned result and,
// through montos(), what the rows hold afterwards. Each test loads its rows with cargarCarrera and
// closes the auction unless an open one is the point. Where nothing may be written, a marker
// amount placed in monto_casa beforehand shows that the rows stayed as they were. The last test
// keeps a transaction open to see the locks from a second connection.
const QString casa = QStringLiteral("casa");
const QString pedro = QStringLiteral("PEDRO");

class LiquidacionGuardado : public BaseRemate {
protected:
    // Carrera 1 de GULFSTREAM: la casa tiene el 2 en la tanda 1. Neto T1 540, T2 180, pote 100.
    void carreraConCasa(int win, double pote = 100)
    {
        // Tanda 1 sells 200 + 300 + 100 = 600 and tanda 2 sells 100 + 50 + 50 = 200. Less 10 %
        // that leaves 540 and 180, and with the pote of 100 the prize is 820.
        cargarCarrera(1, 1, {{1, 200, pedro, 100, pedro}, {2, 300, casa, 50, pedro}, {3, 100, pedro, 50, pedro}},
                      pote, 10, win);
        // Otro centro con la misma carrera: nunca se toca.
        cargarCarrera(1, 1, {{1, 200, pedro}, {2, 300, casa}}, pote, 10, win, 2);
        // With no WHERE, the marker reaches the rows of both centres, so it has to run after the
        // two inserts. A settled race shows 590 instead, so 77 means not written.
        kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET monto_casa = 77"));
    }
    const ClaveCarreraRemate clave{kFecha, 1, 1, 1};
};

TEST_F(LiquidacionGuardado, GuardaElMontoDeLaCasaEnLasFilasDelCentro)
{
    carreraConCasa(2);
    // With venta_rm still at 1 the result would be RemateAbierto and nothing would be saved.
    cerrarRemate(1, 1);
    const LiquidacionGuardada hecho = LiquidarRemate(kt::central(), clave);
    ASSERT_EQ(hecho.guardado, GuardadoLiquidacion::Guardada);
    EXPECT_EQ(hecho.filas.size(), 3);
    EXPECT_EQ(hecho.filasEscritas, 3);
    // The house holds the winner in tanda 1 only: 540 net plus 50, half of the pote, gives 590.
    EXPECT_DOUBLE_EQ(hecho.resultado.liquidacion.montoCasa, 590);
    // Each pair is monto_casa and pote, in horse order. The amount belongs to the race, so all
    // three rows carry it, not just the winner's.
    EXPECT_EQ(montos(1, 1), (QList<QVariantList>{{590.0, 100.0}, {590.0, 100.0}, {590.0, 100.0}}));
    EXPECT_EQ(montos(1, 1, 2), (QList<QVariantList>{{77.0, 100.0}, {77.0, 100.0}}));
    // Otra vez: lo mismo guardado.
    EXPECT_EQ(LiquidarRemate(kt::central(), clave).guardado, GuardadoLiquidacion::Guardada);
    // The second settlement starts from rows that already hold 590; the amount is replaced, not
    // added up.
    EXPECT_EQ(montos(1, 1)[0], (QVariantList{590.0, 100.0}));
}

TEST_F(LiquidacionGuardado, LoQueNoSeGuarda)
{
    struct Caso {
        const char* caso;
        int win;
        bool cerrar;
        bool guardar;
        GuardadoLiquidacion guardado;
    };
    // Each case breaks exactly one condition for saving: a winner, a closed auction, or the
    // request to save.
    const Caso casos[] = {
        {"sin resultado", 0, true, true, GuardadoLiquidacion::SinResultado},
        {"remate abierto", 2, false, true, GuardadoLiquidacion::RemateAbierto},
        {"sólo calcular", 2, true, false, GuardadoLiquidacion::NoPedido},
    };
    for (const Caso& c : casos) {
        // Without this, carreraConCasa would insert the same horses again on every pass.
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras_remate"));
        // The first pass closes race 1, and the open auction case that follows needs it open
        // again.
        kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta_rm = 1"));
        carreraConCasa(c.win);
        if (c.cerrar)
            cerrarRemate(1, 1);
        const LiquidacionGuardada hecho = LiquidarRemate(kt::central(), clave, c.guardar);
        EXPECT_EQ(hecho.guardado, c.guardado) << c.caso;
        // Not saving is different from rejecting: the data is good here, so the figures are still
        // returned.
        EXPECT_FALSE(hecho.resultado.rechazada()) << c.caso;
        EXPECT_DOUBLE_EQ(hecho.resultado.liquidacion.premio, 820) << c.caso;  // las cifras se calculan igual
        EXPECT_EQ(montos(1, 1)[0], (QVariantList{77.0, 100.0})) << c.caso;
    }
}

TEST_F(LiquidacionGuardado, RechazosNoEscribenNada)
{
    // Un caballo que corre sin monto.
    cargarCarrera(1, 1, {{1, 200, pedro}, {2, 0, pedro}}, 10, 10, 1);
    // Pote distinto en una fila de la carrera 2.
    cargarCarrera(2, 1, {{1, 200, pedro}, {2, 100, casa}}, 10, 10, 2);
    // Horse 1 keeps a pote of 10 while horse 2 gets 11, so the race has no single value to settle
    // with.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET pote = 11 WHERE carrera = 2 AND nu_caballo = 2"));
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET monto_casa = 5"));
    // Both races are closed so that the rejection comes from their data and not from an open
    // auction.
    cerrarRemate(1, 1);
    cerrarRemate(2, 1);

    auto hecho = LiquidarRemate(kt::central(), clave);
    EXPECT_EQ(hecho.guardado, GuardadoLiquidacion::Rechazada);
    EXPECT_EQ(hecho.resultado.rechazo->motivo, RechazoLiquidacion::Motivo::CaballoEnBlanco);
    hecho = LiquidarRemate(kt::central(), {kFecha, 2, 1, 1});
    EXPECT_EQ(hecho.resultado.rechazo->motivo, RechazoLiquidacion::Motivo::ValoresDistintos);
    // DISTINCT runs over the whole table: a single value of 5 proves that neither rejected race
    // was written.
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT DISTINCT monto_casa FROM carreras_remate"));
    ASSERT_EQ(r.filas(), 1);
    EXPECT_DOUBLE_EQ(r.valor(0, 0).toDouble(), 5);

    // Carrera sin filas: nada que liquidar.
    hecho = LiquidarRemate(kt::central(), {kFecha, 7, 1, 1});
    EXPECT_TRUE(hecho.sinFilas());
    EXPECT_EQ(hecho.resultado.rechazo->motivo, RechazoLiquidacion::Motivo::SinFilas);
}

TEST_F(LiquidacionGuardado, EmpateGuardaTambienElPote)
{
    // The last three arguments are centre 1, segundolugar 0 and win2 = 2, so horses 1 and 2 both
    // win. Each tanda sells 200 and leaves 180 after the 10 %.
    cargarCarrera(1, 1, {{1, 100, casa, 100, pedro}, {2, 100, pedro, 100, pedro}}, 100, 10, 1, 1, 0, 2);
    cerrarRemate(1, 1);
    const auto hecho = LiquidarRemate(kt::central(), clave);
    ASSERT_EQ(hecho.guardado, GuardadoLiquidacion::Guardada);
    EXPECT_TRUE(hecho.resultado.liquidacion.guardaPote());
    // Premio 360 + 100 = 460 entre 4 jugadas ganadoras; una es de la casa.
    EXPECT_EQ(montos(1, 1), (QList<QVariantList>{{115.0, 100.0}, {115.0, 100.0}}));
}

TEST_F(LiquidacionGuardado, DentroDeLaTransaccionDeQuienLlamaYConLasFilasBloqueadas)
{
    carreraConCasa(2);
    cerrarRemate(1, 1);
    {
        Transaccion transaccion(kt::central());
        EXPECT_TRUE(LiquidarRemateEnTransaccion(kt::central(), clave, true).guardada());
        // Mientras tanto, otra taquilla no puede tocar la carrera ni sus filas de remate.
        Conexion otra = kt::nuevaConexion();
        // One second is enough to prove the wait, and keeps the two blocked statements from
        // stalling the test for the server's usual timeout.
        otra.ejecutar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        // One statement per table: the settlement must hold the race itself as well as its auction
        // rows.
        for (const QString& sql : {QStringLiteral("UPDATE carreras SET venta_rm = 1 WHERE fecha = ? AND carrera = 1 "
                                                  "AND id_hipodromo = 1"),
                                   QStringLiteral("UPDATE carreras_remate SET tabla1 = 1 WHERE fecha = ? AND carrera = "
                                                  "1 AND id_ch = 1 AND id_hipodromo = 1")}) {
            try {
                otra.ejecutar(sql, {kFecha});
                ADD_FAILURE() << "la fila no estaba bloqueada: " << sql.toStdString();
            } catch (const ErrorBD& e) {
                // Any other database error would land here too, so the code must be the lock wait
                // timeout.
                EXPECT_EQ(e.codigoNativo(), kEsperaAgotada);
            }
        }
        // Sin confirmar: quien llama deshace y no queda nada.
    }
    EXPECT_EQ(montos(1, 1)[0], (QVariantList{77.0, 100.0}));
}

}  // namespace
