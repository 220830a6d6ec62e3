// Resumen diario "RPT REMATE FINAL": varias carreras y dos hipódromos, bytes en crudo, la
// impresora de Qt y lo que impide imprimirlo.
#include "auction/printouts/DatosResumenDiario.h"
#include "auction/printouts/ReportesRemate.h"
#include "remate_reporte_datos.h"
#include "support/DialogosGuion.h"

using namespace remate;

namespace {

// Prints the daily auction summary and compares it with reports assembled by hand from crudo,
// encabezado, bloque and totales. The fixture loads one day with two racetracks, plus rows of
// another centre and another date that must not count. The tests follow the same data through the
// raw print, the reading with its totals, and the Qt printer. The last one spoils the data step by
// step and expects a message and no output.
const QByteArray kFin("\x1b\x19\r\n", 4);
const QString k31(31, QLatin1Char('-'));

// Joins the lines of one report and adds its nine closing bytes. Each racetrack is a complete
// document, so two calls are concatenated for two racetracks.
QByteArray crudo(const QStringList& lineas)
{
    QByteArray b;
    for (const QString& l : lineas)
        b += l.toLatin1() + kFin;
    return b + QByteArray("\x1b" "d\x01\r\n\x1b" "m\r\n", 9);
}

// Expected lines of one race: heading, eleven labelled values and a rule. The values are matched
// to the labels by position, so the list needs eleven entries in exactly this order.
QStringList bloque(int carrera, const QStringList& valores)
{
    static const QStringList etiquetas{
        QStringLiteral("Venta: "),       QStringLiteral("Porcentaje: "),   QStringLiteral("Casa Jugado: "),
        QStringLiteral("Casa Ganado: "), QStringLiteral("Premios: "),      QStringLiteral("Tablazo: "),
        QStringLiteral("Pote: "),        QStringLiteral("Cab Ganador: "), QStringLiteral("Porcentaje de la Jugada: "),
        QStringLiteral("Monto para la Casa: "), QStringLiteral("Ganancia: ")};
    QStringList l{QStringLiteral("Carrera%1").arg(carrera)};
    for (int i = 0; i < etiquetas.size(); ++i)
        l.append(etiquetas[i] + valores[i]);
    l.append(k31);
    return l;
}

QStringList encabezado()
{
    return {QString(12, QLatin1Char(' ')) + QStringLiteral("RPT REMATE FINAL"),
            QStringLiteral("CENTRO HIPICO LAS MERCEDES"), QStringLiteral("FECHA: 2026-12-21"),
            QStringLiteral("HORA: 14:05:09")};
}

// Only four totals vary between the racetracks tested; the other two lines are fixed at 0. Three
// blank lines close the report.
QStringList totales(const QString& venta, const QString& jugado, const QString& ganado, const QString& ganancia)
{
    return {QStringLiteral("Venta Final: ") + venta, QStringLiteral("Casa Jugado Final: ") + jugado,
            QStringLiteral("Casa Ganado Final: ") + ganado, QStringLiteral("Ganancia Final: ") + ganancia,
            QStringLiteral("Tablazo Final: 0"), QStringLiteral("Por Rematador: 0"), QString(), QString(), QString()};
}

class ResumenDiario : public BaseRemate {
protected:
    void SetUp() override
    {
        // Has to come first: it empties carreras_remate and would delete the races loaded below.
        BaseRemate::SetUp();
        // GULFSTREAM carrera 1: 100 y 60 en un caballo, 80 y 0 en otro, 20 %, pote 10.
        cargarCarrera(1, 1, {{1, 100, QStringLiteral("ANA"), 60, QStringLiteral("ANA")}, {2, 80, QStringLiteral("LUIS")}},
                      10, 20, 1);
        // Carrera 2: "Casa" y "999" son la casa; "casa " no. La casa ganó 45.
        cargarCarrera(2, 1, {{1, 100, QStringLiteral("Casa"), 50, QStringLiteral("casa ")},
                             {2, 50, QStringLiteral("999")}},
                      0, 10, 2);
        // cargarCarrera does not set monto_casa, so it is written afterwards. At this point race 2
        // exists only at GULFSTREAM.
        kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET monto_casa = 45 WHERE carrera = 2"));
        // Carrera 4 sin jugadas, pote 50 y monto de la casa 5; la 3 no tuvo remate.
        cargarCarrera(4, 1, {{1, 0, QString()}, {2, 0, QString()}}, 50, 10, 3);
        // Race 4 has nothing sold but still moves the totals: 0 - 50 of pote + 5 for the house =
        // -45.
        kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET monto_casa = 5 WHERE carrera = 4"));
        // AQUEDUCT carrera 1.
        cargarCarrera(1, 2, {{1, 100, QStringLiteral("PEPE")}}, 0, 10, 1);
        // Otro centro y otra fecha no cuentan.
        cargarCarrera(1, 1, {{1, 999, QStringLiteral("X")}}, 0, 10, 1, 2);
        // The centre is given as 1 so that the date is the only thing that leaves this row out. An
        // amount of 999 would show up at once in the sales.
        cargarCarrera(1, 1, {{1, 999, QStringLiteral("X")}}, 0, 10, 1, 1, 0, 0, kFecha.addDays(-1));
    }
    GuionDeDialogos guion;
};

TEST_F(ResumenDiario, UnReportePorHipodromoEnCrudo)
{
    ImprimirResumenDiarioRemate(kFecha);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    // Race 1 sells 240, of which 20 % is 48: the prizes are 240 - 48 + 10 = 202 and the profit 48
    // - 10 = 38. In race 2 the house bought 100 + 50 = 150 and won 45, so the profit is 20 - 150 +
    // 45 = -85. Race 4 gets no block but counts in the totals: 45 + 5 = 50 won, and 38 - 85 - 45 =
    // -92. The blank line separates the two blocks; none comes before the totals.
    const QByteArray gulfstream =
        crudo(encabezado() +
              bloque(1, {"240", "48", "0", "0", "202", "", "10", "1", "20", "0", "38"}) + QStringList{QString()} +
              bloque(2, {"200", "20", "150", "45", "180", "", "0", "2", "10", "45", "-85"}) +
              totales(QStringLiteral("440"), QStringLiteral("150"), QStringLiteral("50"), QStringLiteral("-92")));
    // With no pote and no house purchases, the profit is just the percentage: 10 % of 100.
    const QByteArray aqueduct = crudo(encabezado() + bloque(1, {"100", "10", "0", "0", "90", "", "0", "1", "10", "0", "10"}) +
                                      totales(QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"),
                                              QStringLiteral("10")));
    EXPECT_EQ(impreso(), gulfstream + aqueduct);
}

TEST_F(ResumenDiario, LecturaAgrupadaYTotales)
{
    const LecturaResumenDiario l = LeerResumenDiario(kt::central(), kFecha, 1);
    ASSERT_TRUE(l.problema.isEmpty());
    ASSERT_EQ(l.hipodromos.size(), 2);
    EXPECT_EQ(l.hipodromos[0].nombre, QStringLiteral("GULFSTREAM PARK"));
    // Three races, because the one without sales is read as well and only left out when its block
    // would be printed.
    EXPECT_EQ(l.hipodromos[0].carreras.size(), 3);
    const TotalesHipodromo t = TotalizarHipodromo(l.hipodromos[0]);
    EXPECT_EQ(t, (TotalesHipodromo{440, 150, 50, -92, 3}));
    // A day without auctions gives an empty list, which the print turns into a message.
    EXPECT_TRUE(LeerResumenDiario(kt::central(), kFecha.addDays(1), 1).hipodromos.isEmpty());
}

TEST_F(ResumenDiario, PorLaImpresoraDeQtConLaHoraDeNegocio)
{
    const QString pdf = carpeta_.filePath(QStringLiteral("diario.pdf"));
    FijarSalidaPdf(pdf);
    AjustesImpresora().DestinoImpresion = QStringLiteral("WINDOWS2:");
    ImprimirResumenDiarioRemate(kFecha);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    QFile archivo(pdf);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archivo.readAll().startsWith("%PDF"));

    const LecturaResumenDiario l = LeerResumenDiario(kt::central(), kFecha, 1);
    // The two times differ on purpose: the Qt printer must show the first, 09:00:00, while the raw
    // report shows the PC time. Index 1 is AQUEDUCT, as racetracks follow the order of the raw
    // report.
    const DocumentoRemate d = LineasResumenDiario(
        {QStringLiteral("LAS MERCEDES"), kFecha, QTime(9, 0, 0), QTime(14, 5, 9)}, l.hipodromos[1]);
    QStringList textos;
    for (const PasoImpresora& p : d.impresora) {
        if (p.tipo == PasoImpresora::Tipo::Texto)
            textos.append(p.texto);
    }
    // The Qt version is not a copy of the raw one: it adds the name of the racetrack, puts the
    // race heading between two rules, and repeats the winning horse before the profit and after
    // the totals.
    EXPECT_EQ(textos,
              (QStringList{QStringLiteral("        RPT REMATE FINAL "), QStringLiteral("CENTRO HIPICO LAS MERCEDES"),
                           QStringLiteral("FECHA: 2026-12-21"), QStringLiteral("HORA: 09:00:00"),
                           QStringLiteral("HIPODROMO: AQUEDUCT"), QStringLiteral("."), k31, QStringLiteral("Carrera1"), k31,
                           QStringLiteral("Venta: 100"), QStringLiteral("Porcentaje: 10"), QStringLiteral("Casa Jugado: 0"),
                           QStringLiteral("Casa Ganado: 0"), QStringLiteral("Premios: 90"), QStringLiteral("Tablazo: "),
                           QStringLiteral("Pote: 0"), QStringLiteral("Cab Ganador: 1"),
                           QStringLiteral("Porcentaje de la Jugada: 10"), QStringLiteral("Monto para la Casa: 0"),
                           QStringLiteral("Cab Ganador: 1"), QStringLiteral("Ganancia: 10"), k31,
                           QStringLiteral("Venta Final: 100"), QStringLiteral("Casa Jugado Final: 0"),
                           QStringLiteral("Casa Ganado Final: 0"), QStringLiteral("Ganancia Final: 10"),
                           QStringLiteral("Tablazo Final: 0"), QStringLiteral("Por Rematador: 0"),
                           QStringLiteral("Cab Ganador: 1")}));
}

TEST_F(ResumenDiario, LoQueImpideImprimirloSeDiceAntesDeImprimir)
{
    struct Caso {
        const char* caso;
        QString preparar;
        QString mensaje;
    };
    // The cases build on each other, since the loop does not reload the data. Racetrack 99 is
    // still there when the pote is changed, yet only the pote message is expected then. The DELETE
    // has to go last because it leaves nothing to spoil.
    const Caso casos[] = {
        {"hipódromo que no existe",
         QStringLiteral("UPDATE carreras_remate SET id_hipodromo = 99 WHERE id_hipodromo = 2"),
         QStringLiteral("EL HIPODROMO 99 DEL REMATE NO EXISTE EN LA LISTA DE HIPODROMOS: NO SE IMPRIMIO EL REPORTE")},
        {"pote distinto entre caballos",
         QStringLiteral("UPDATE carreras_remate SET pote = 7 WHERE carrera = 1 AND nu_caballo = 2 AND id_ch = 1"),
         QStringLiteral("LA CARRERA 1 DEL HIPODROMO GULFSTREAM PARK TIENE VALORES DISTINTOS DE POTE, GANADOR, "
                        "MONTO DE LA CASA O PORCENTAJE ENTRE SUS CABALLOS, VERIFIQUE LA INFORMACION: NO SE IMPRIMIO EL REPORTE")},
        {"sin remate en la fecha", QStringLiteral("DELETE FROM carreras_remate"),
         QStringLiteral("No se encontro Ningun registro")},
    };
    for (const Caso& c : casos) {
        // The messages accumulate, so without clearing them the second case would also see the
        // first one's text.
        guion->limpiar();
        kt::central().ejecutar(c.preparar);
        ImprimirResumenDiarioRemate(kFecha);
        EXPECT_EQ(guion->textos(), QStringList{c.mensaje}) << c.caso;
        // In the first case GULFSTREAM could be printed by itself, but one bad racetrack stops the
        // whole report before the first byte goes out.
        EXPECT_TRUE(impreso().isEmpty()) << c.caso;
    }
}

}  // namespace
