// Las lecturas del tablero con que se llenan sus listas y se cuadra con el programa: los
// corredores de una carrera con su marca de retirado y las carreras de un hipódromo por su
// nombre.
#include "subasta_datos.h"

using namespace subasta;

namespace {

class SubastaListas : public BaseSubasta {};

TEST_F(SubastaListas, LosCorredoresDeLaCarreraEnOrdenConSuRetiro)
{
    crearCarrera(50, {3, 1, 2});
    crearCarrera(50, {4, 5}, 2);  // la misma carrera en otro hipódromo no cuenta
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE carrera = 50 AND nu_caballo = 2"
                                          " AND id_hipodromo = 1"));
    const QList<CorredorRemate> corredores = LeerCorredoresRemate(kt::central(), clave(50));
    ASSERT_EQ(corredores.size(), 3);
    const int esperados[][2] = {{1, 0}, {2, 1}, {3, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(corredores[i].nuCaballo, esperados[i][0]) << i;
        EXPECT_EQ(corredores[i].retirado, esperados[i][1]) << i;
    }
    // El centro no cambia nada: los corredores son del programa.
    EXPECT_EQ(LeerCorredoresRemate(kt::central(), clave(50, 2)).size(), 3);
    EXPECT_EQ(LeerCorredoresRemate(kt::central(), clave(50, 1, 2)).size(), 2);
    EXPECT_TRUE(LeerCorredoresRemate(kt::central(), clave(99)).isEmpty());
}

TEST_F(SubastaListas, LasCarrerasDelHipodromoPorSuNombreAbiertasONo)
{
    crearCarrera(52, {1, 2});
    crearCarrera(51, {1, 2});
    fijarVentaRemate(52, 0);
    const std::optional<qint64> id = BuscarHipodromo(kt::central(), QStringLiteral("GULFSTREAM PARK"));
    ASSERT_TRUE(id);
    const QList<int> carreras = CarrerasDelHipodromo(kt::central(), kFecha, QStringLiteral("GULFSTREAM PARK"));
    EXPECT_TRUE(carreras.contains(51) && carreras.contains(52));
    EXPECT_EQ(carreras, CarrerasConRemate(kt::central(), kFecha, *id, false));
    EXPECT_FALSE(CarrerasDelHipodromo(kt::central(), kFecha, QStringLiteral("AQUEDUCT")).contains(51));
    EXPECT_TRUE(CarrerasDelHipodromo(kt::central(), kFecha.addDays(1), QStringLiteral("GULFSTREAM PARK")).isEmpty());
    EXPECT_TRUE(CarrerasDelHipodromo(kt::central(), kFecha, QStringLiteral("NINGUNO")).isEmpty());
}

}  // namespace
