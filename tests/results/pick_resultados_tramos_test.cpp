// La venta de un pick en muchas carreras (Frame_PC): la lista con la marca de cada carrera,
// una lista más corta después de una larga, más de 18 carreras, "Abrir" y "Cerrar" sobre lo
// que se listó; y el camino entero de un Pick 3 desde la taquilla hasta el cobro.

#include "tests/results/pick_resultados_datos.h"
#include "tests/results/pick_resultados_panel.h"

#include "core/widgets/ColoresVenta.h"

#include <gtest/gtest.h>

using namespace panel_picks;
using namespace pick_resultados;

namespace {

const QColor kVerde{0, 192, 0};
const QColor kRojo{255, 0, 0};

class TramosPick : public ::testing::Test {
protected:
    void SetUp() override
    {
        preparar();
        kt::central().ejecutar(QStringLiteral("UPDATE carreras SET ventap2 = 0 WHERE id_hipodromo = 1 AND carrera IN (2, 5)"));
        p.picks->Btn_Picks2->click();
    }
    GuionDeDialogos guion;
    Panel p;

    void listar(const char* juego, qint64 hipodromo)
    {
        p.admin.hipodromo = hipodromo;
        p.picks->Combo_Juego2->setCurrentText(QString::fromLatin1(juego));
        p.picks->Btn_ConfPicks->click();
    }

    // Lo que muestra la lista: "1+,2-,3+" (+ verde, - rojo), sólo las filas visibles.
    QString lista() const
    {
        QStringList filas;
        for (const Frame_PC::Fila& f : p.spans().filas) {
            if (!f.carrera->isVisible())
                continue;
            const QColor c = ColoresVenta::Fondo(*f.estado);
            filas << f.carrera->text() + (c == kVerde ? "+" : c == kRojo ? "-" : "?");
        }
        return filas.join(u',');
    }

    QString abiertas(const char* columna, qint64 hipodromo = 1) const
    {
        const Resultado r = kt::central().consultar(
            QStringLiteral("SELECT GROUP_CONCAT(DISTINCT carrera ORDER BY carrera) FROM carreras WHERE fecha = ? "
                           "AND id_hipodromo = ? AND %1 = 1")
                .arg(QLatin1String(columna)),
            {kFecha, hipodromo});
        return r.valor(0, 0).toString();
    }
};

TEST_F(TramosPick, LaListaMuestraCadaCarreraConSuMarca)
{
    p.elegir("PICK3", QStringLiteral("3"));
    listar("PICK2", 1);
    EXPECT_TRUE(p.spans().isVisible());
    EXPECT_EQ(p.spans().pos(), QPoint(8, 48));
    for (const Frame_Picks2::Entrada& e : p.picks->entradas)
        EXPECT_FALSE(e.frame->isVisible());
    EXPECT_EQ(lista(), QStringLiteral("1+,2-,3+,4+,5-,6+,7+,8+"));
    EXPECT_EQ(p.spans().filas[0].marca->objectName(), QStringLiteral("Check_Pks(0)"));
    EXPECT_EQ(p.spans().filas[7].carrera->objectName(), QStringLiteral("LabelCarreras(7)"));
    EXPECT_TRUE(guion->mostrados.isEmpty());

    // Elegir un juego esconde la lista y pinta de gris las marcas.
    p.elegir("PICK3", QStringLiteral("3"));
    EXPECT_FALSE(p.spans().isVisible());
    EXPECT_EQ(ColoresVenta::Fondo(*p.spans().filas[0].estado), QColor(224, 224, 224));
}

TEST_F(TramosPick, LosRechazosDeLaLista)
{
    listar("", 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("DEBE SELECCIONAR UN JUEGO"));
    EXPECT_EQ(guion->mostrados.back().titulo, QString::fromUtf8("VALIDACIÓN DE DATOS"));
    EXPECT_FALSE(p.spans().isVisible());
    listar("EXACTA", 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("EL JUEGO \"EXACTA\" NO ES UN PICK: ELIJA PICK2 A PICK6 DE LA LISTA"));
    listar("PICK4", 1);
    p.spans().filas[0].marca->setChecked(true);
    listar("PICK4", 0);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
    EXPECT_TRUE(p.spans().isVisible());
    EXPECT_EQ(lista(), QString());  // la lista anterior no queda para "Abrir"
    p.spans().Command5->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("NO HAY CARRERAS MARCADAS: LISTE LAS CARRERAS Y MARQUE LAS QUE DESEA ABRIR"));
}

TEST_F(TramosPick, UnaListaMasCortaEscondeYDesmarcaLasFilasDeLaAnterior)
{
    listar("PICK2", 1);
    p.spans().filas[6].marca->setChecked(true);
    p.spans().filas[1].marca->setChecked(true);
    listar("PICK2", 2);  // AQUEDUCT: carreras 1 a 4
    EXPECT_EQ(lista(), QStringLiteral("1+,2+,3+,4+"));
    EXPECT_FALSE(p.spans().filas[6].marca->isChecked());
    EXPECT_FALSE(p.spans().filas[6].marca->isVisible());
    EXPECT_TRUE(p.spans().filas[1].marca->isChecked());  // la fila sigue en la lista
    p.spans().Command3->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK2 CERRADO EN LAS CARRERAS: 2"));
    EXPECT_EQ(abiertas("ventap2", 2), QStringLiteral("1,3,4"));
    EXPECT_EQ(abiertas("ventap2", 1), QStringLiteral("1,3,4,6,7,8"));  // GULFSTREAM PARK no cambió
    EXPECT_EQ(lista(), QStringLiteral("1+,2-,3+,4+"));
}

TEST_F(TramosPick, AbrirYCerrarActuanSobreLoListado)
{
    listar("PICK2", 1);
    p.spans().filas[1].marca->setChecked(true);
    p.spans().filas[4].marca->setChecked(true);
    // Cambiar el texto de la lista o el hipódromo sin volver a listar no cambia a qué se aplica.
    p.picks->Combo_Juego2->setCurrentText(QStringLiteral("PICK6"));
    p.admin.hipodromo = 2;
    p.spans().Command5->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK2 ABIERTO EN LAS CARRERAS: 2, 5"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Informacion);
    EXPECT_EQ(abiertas("ventap2"), QStringLiteral("1,2,3,4,5,6,7,8"));
    EXPECT_EQ(lista(), QStringLiteral("1+,2+,3+,4+,5+,6+,7+,8+"));
    EXPECT_EQ(p.spans().EstadoVenta, 1);
    EXPECT_EQ(p.admin.recargas, 1);
    // Cada fila de la carrera recibe el valor.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE fecha = ? AND id_hipodromo = 1 AND carrera = 5 "
                                    "AND ventap2 = 1"),
                     {kFecha}),
              11);

    p.spans().filas[4].marca->setChecked(false);
    p.spans().Command3->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK2 CERRADO EN LAS CARRERAS: 2"));
    EXPECT_EQ(abiertas("ventap2"), QStringLiteral("1,3,4,5,6,7,8"));
    EXPECT_EQ(abiertas("ventap6"), QStringLiteral("1,2,3,4,5,6,7,8"));

    // Sin marcas no se escribe nada y se dice.
    for (const Frame_PC::Fila& f : p.spans().filas)
        f.marca->setChecked(false);
    p.spans().Command5->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("NO HAY CARRERAS MARCADAS: LISTE LAS CARRERAS Y MARQUE LAS QUE DESEA ABRIR"));
    EXPECT_EQ(abiertas("ventap2"), QStringLiteral("1,3,4,5,6,7,8"));
}

TEST_F(TramosPick, MasDeDieciochoCarrerasSeMuestranTodas)
{
    for (int carrera = 9; carrera <= 25; ++carrera)
        esc::crearCarrera({.fecha = kFecha,
                           .numero = carrera,
                           .corredores = {{1, QStringLiteral("CABALLO")}},
                           .picks = {0, carrera % 2, 0, 0, 0}});
    listar("PICK3", 1);
    ASSERT_EQ(p.spans().filas.size(), 25);
    EXPECT_EQ(lista().split(u',').size(), 25);
    EXPECT_TRUE(lista().endsWith(QStringLiteral("23+,24-,25+")));
    p.spans().filas[24].marca->setChecked(true);
    p.spans().Command3->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK3 CERRADO EN LAS CARRERAS: 25"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE carrera = 25 AND ventap3 = 1")), 0);
}

// Un Pick 3 de punta a punta: la taquilla lo vende, el administrador cierra su primera
// carrera desde la lista, procesa la primera pata (nada se paga), luego las tres con su
// dividendo; la taquilla cobra el ganador; y el administrador abre el Pick 2 en tres carreras.
TEST_F(TramosPick, UnPickTresDeLaVentaAlCobro)
{
    const Boleto ganador = vender(3, "4 5|2|7", 1, "2");  // 2 combinaciones, monto 4
    const Boleto perdedor = vender(3, "6|2|7");

    listar("PICK3", 1);
    p.spans().filas[0].marca->setChecked(true);
    p.spans().Command3->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK3 CERRADO EN LAS CARRERAS: 1"));

    p.elegir("PICK3", QStringLiteral("3"));
    const Frame_Picks2::Entrada& e = p.entrada("PICK3");
    p.teclear("PICK3", {{0, "1"}, {1, "3"}, {2, "5"}, {14, "0,5"}});
    p.picks->BtnPick3_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK3 PROCESADA CON EXITO"));
    EXPECT_EQ(marcadas(3), QStringLiteral("5-2-7"));
    EXPECT_EQ(respuestaCobro(ganador), RespuestaCobro::NoGanador);

    p.teclear("PICK3", {{0, "1"}, {1, "3"}, {2, "5"}, {6, "2"}, {10, "7"}, {14, "18,40"}});
    e.factor->setCurrentText(QStringLiteral("1"));
    p.picks->BtnPick3_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK3 PROCESADA CON EXITO"));
    EXPECT_EQ(respuestaCobro(perdedor), RespuestaCobro::NoGanador);
    const ResultadoPago pago = pagar(ganador);
    ASSERT_TRUE(pago.pagado);
    EXPECT_DOUBLE_EQ(pago.monto, 4.0 / 2 * 1 * 18.4);
    EXPECT_EQ(respuestaCobro(ganador), RespuestaCobro::YaPagado);

    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET ventap2 = 0"));
    listar("PICK2", 1);
    p.spans().filas[0].marca->setChecked(false);  // la marca de antes sigue puesta
    for (int k : {2, 3, 4})
        p.spans().filas[k].marca->setChecked(true);
    p.spans().Command5->click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("PICK2 ABIERTO EN LAS CARRERAS: 3, 4, 5"));
    EXPECT_EQ(abiertas("ventap2"), QStringLiteral("3,4,5"));
    EXPECT_EQ(lista(), QStringLiteral("1-,2-,3+,4+,5+,6-,7-,8-"));
}

}  // namespace
