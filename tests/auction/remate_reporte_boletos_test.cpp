// Volantes de los compradores ("Tickets"): agrupación, bytes en crudo y la impresora de Qt.
#include "auction/printouts/LineasBoletos.h"
#include "auction/printouts/ReportesRemate.h"
#include "remate_reporte_datos.h"
#include "support/DialogosGuion.h"

using namespace remate;

namespace {

// Prints one slip per buyer for a race and compares the result with slips built by hand. Rows
// loaded into the database go through ImprimirBoletosRemate to a raw file or, with another
// destination, to a PDF. The grouping and the Qt steps are also tested directly with rows in
// memory. Dialogs are captured by the script object, so a good print must leave it empty and a
// failed one must leave its message there.
const QByteArray kFin("\x1b\x19\r\n", 4);

// Builds the expected raw slip: ten lines, one of them blank, then eight more blank lines and the
// closing bytes. Every line, blank or not, ends in kFin.
QByteArray volante(const QString& comprador, const QString& suma, const QString& caballos)
{
    QByteArray b;
    for (const QString& l : {QString(12, QLatin1Char(' ')) + QStringLiteral("JUGADO REMATE"),
                             QStringLiteral("Ch.LAS MERCEDES"), QStringLiteral("FECHA: 2026-12-21"),
                             QStringLiteral("HORA: 14:05:09"), QStringLiteral("CARRERA: 1"),
                             QStringLiteral("  JUGADOR        MONTO        "),
                             comprador + QStringLiteral("      Debe      ") + suma, QString(),
                             QStringLiteral("  CABALLOS JUGADOS        "), caballos})
        b += l.toLatin1() + kFin;
    for (int i = 0; i < 8; ++i)
        b += kFin;
    // The literal is split after \x1b because d is a hexadecimal digit: written together, the
    // compiler would read \x1bd as one escape.
    return b + QByteArray("\x1b" "d\x01\r\n", 5);
}

class BoletosRemate : public BaseRemate {
protected:
    // PEDRO owes 200 + 50.5 + 100 = 350.5. Tests call this themselves, since others need a race of
    // their own.
    void carrera()
    {
        // PEDRO compra el 1 en las dos tandas y el 3 en la tanda 1; casa y Casa son dos
        // compradores; el 2 está retirado; una tanda sin comprador no va a ningún volante.
        cargarCarrera(1, 1,
                      {{1, 200, QStringLiteral("PEDRO"), 50.5, QStringLiteral("PEDRO")},
                       {2, 0, QStringLiteral("RET"), 0, QStringLiteral("RET"), 0, 1},
                       {3, 100, QStringLiteral("PEDRO"), 30, QStringLiteral("casa")},
                       {4, 80, QStringLiteral("Casa"), 10, QString()}},
                      0, 10, 0);
    }
    GuionDeDialogos guion;
};

TEST_F(BoletosRemate, UnVolantePorCompradorEnCrudo)
{
    carrera();
    ImprimirBoletosRemate({kFecha, 1, QStringLiteral("GULFSTREAM PARK")});
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    // Slips come out in the order in which buyers first appear, going through the horses and,
    // within each, tanda 1 before tanda 2. The number in brackets is the tanda. The retired horse
    // still produces a slip with a sum of 0, and the 10 without a buyer appears nowhere.
    EXPECT_EQ(impreso(),
              volante(QStringLiteral("PEDRO"), QStringLiteral("350.5"),
                      QStringLiteral("(1)TRUENO DEL NORTE :  (2)TRUENO DEL NORTE :  (1)CENTELLA DE PLATA")) +
                  volante(QStringLiteral("RET"), QStringLiteral("0"),
                          QStringLiteral("(1)SULTAN DEL VALLE :  (2)SULTAN DEL VALLE")) +
                  volante(QStringLiteral("casa"), QStringLiteral("30"), QStringLiteral("(2)CENTELLA DE PLATA")) +
                  volante(QStringLiteral("Casa"), QStringLiteral("80"), QStringLiteral("(1)SOL DE LA SIERRA")));
}

TEST_F(BoletosRemate, CompradorQueApareceEnLaTandaDosPrimero)
{
    // Y first appears in tanda 2 of horse A, before its tanda 1 purchase of horse B.
    const QList<FilaRemate> filas{
        {1, QStringLiteral("A"), 10, QStringLiteral("X"), 20, QStringLiteral("Y")},
        {2, QStringLiteral("B"), 30, QStringLiteral("Y"), 0, QStringLiteral("Y")},
    };
    // Y adds 20 + 30 + 0 = 50. The purchase of 0 adds nothing to the sum but is still listed among
    // the horses.
    EXPECT_EQ(BoletosCompradores(filas),
              (QList<BoletoComprador>{{QStringLiteral("X"), 10, QStringLiteral("(1)A")},
                                      {QStringLiteral("Y"), 50, QStringLiteral("(2)A :  (1)B :  (2)B")}}));
    // Sin límite de compradores.
    QList<FilaRemate> muchas;
    for (int i = 1; i <= 60; ++i)
        muchas.append({i, QStringLiteral("K%1").arg(i), 1, QStringLiteral("A%1").arg(i), 2, QStringLiteral("B%1").arg(i)});
    const auto boletos = BoletosCompradores(muchas);
    // Sixty horses with a different buyer in each tanda give 120 slips, with none merged or
    // dropped.
    ASSERT_EQ(boletos.size(), 120);
    EXPECT_EQ(boletos.back(), (BoletoComprador{QStringLiteral("B60"), 2, QStringLiteral("(2)K60")}));
}

TEST_F(BoletosRemate, PorLaImpresoraDeQtUnDocumentoPorComprador)
{
    carrera();
    const QString pdf = carpeta_.filePath(QStringLiteral("volantes.pdf"));
    // Sends the Qt printer's output to a file, so no real printer is needed. TearDown clears it
    // for the next test.
    FijarSalidaPdf(pdf);
    // Replaces the file destination set by the fixture, which would produce raw bytes instead.
    AjustesImpresora().DestinoImpresion = QStringLiteral("WINDOWS2:");
    ImprimirBoletosRemate({kFecha, 1, QStringLiteral("GULFSTREAM PARK")});
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    QFile archivo(pdf);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archivo.readAll().startsWith("%PDF"));

    // The PDF is only checked by its header, so the wording is verified on the steps handed to the
    // printer. Time and centre are passed in, which makes the texts fixed.
    const auto documentos = LineasBoletosCompradores({QStringLiteral("LAS MERCEDES"), kFecha, QTime(14, 5, 9), 1},
                                                     {{QStringLiteral("ANA"), 12.5, QStringLiteral("(1)A")}});
    ASSERT_EQ(documentos.size(), 1);
    QStringList textos;
    for (const PasoImpresora& p : documentos[0].impresora) {
        // Blank texts are only spacing on the paper and are left out of the comparison.
        if (p.tipo == PasoImpresora::Tipo::Texto && !p.texto.isEmpty())
            textos.append(p.texto);
    }
    EXPECT_EQ(textos, (QStringList{QStringLiteral("   BOLETO REMATE"), QStringLiteral("Ch. LAS MERCEDES"),
                                   QStringLiteral("F.: 2026-12-21"), QStringLiteral("C.: 1"),
                                   QStringLiteral("HORA: 14:05:09"), QStringLiteral(" JUGADOR           MONTO  "),
                                   QStringLiteral("ANA      Debe      12.5"), QStringLiteral("  CABALLOS JUGADOS        "),
                                   QStringLiteral("(1)A")}));
}

TEST_F(BoletosRemate, NingunVolanteTerminaEnSilencio)
{
    // Both horses have amounts but no buyer in either tanda, so there are rows to read and no slip
    // to print.
    cargarCarrera(1, 1, {{1, 100, QString()}, {2, 50, QString()}}, 0, 10, 0);
    ImprimirBoletosRemate({kFecha, 1, QStringLiteral("GULFSTREAM PARK")});
    ImprimirBoletosRemate({kFecha, 2, QStringLiteral("GULFSTREAM PARK")});
    ImprimirBoletosRemate({kFecha, 1, QStringLiteral("NO EXISTE")});
    // One message per call, in call order: a race without buyers, a race without rows, and a
    // racetrack that is not in the list.
    EXPECT_EQ(guion->textos(),
              (QStringList{QStringLiteral("NINGUNA JUGADA DE LA CARRERA TIENE COMPRADOR: NO HAY VOLANTES QUE IMPRIMIR"),
                           QStringLiteral("No se encontro Ningun registro"),
                           QStringLiteral("DEBE SELECCIONAR UN HIPODROMO")}));
    // impreso() also returns empty when the file was never created, so this covers both nothing
    // written and nothing opened.
    EXPECT_TRUE(impreso().isEmpty());
}

}  // namespace
