// Un día entero de operación en pequeño: pocas taquillas de las dos monedas, dos
// hipódromos y unos dos mil boletos de todos los juegos, vendidos a la vez desde todas las
// taquillas, con retiros, bloqueos, anulaciones, remate, resultados con una corrección,
// cobros, archivo y cobros del día siguiente. Tras cada etapa, cada boleto y cada lugar que
// muestra dinero debe cuadrar con el libro propio de la simulación, al centavo.

#include "dia/Jornada.h"
#include "support/BaseDePrueba.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

TEST(DiaSimulado, CadaEtapaCuadraAlCentavoConElLibro)
{
    kt::recrearBase();
    const dia::Escenario escenario = dia::CrearEscenario(dia::EscalaPequena(), kt::claveCifrado());
    const dia::InformeDia informe = dia::SimularDia(escenario, [] { return kt::nuevaConexion(); });
    std::cout << informe.resumen().toStdString() << '\n';

    for (const dia::EtapaDia& etapa : informe.etapas) {
        std::cout << etapa.nombre.toStdString() << ": " << etapa.segundos << " s, revisiones " << etapa.revision
                  << " s\n";
        EXPECT_TRUE(etapa.diferencias.isEmpty()) << etapa.nombre.toStdString() << ":\n"
                                                 << etapa.diferencias.join(QLatin1Char('\n')).toStdString();
    }
    // Las seis etapas corrieron (una etapa que se detiene deja sus diferencias arriba).
    ASSERT_EQ(informe.etapas.size(), 6);
    // El día tocó todo lo que debía: cada juego vendido, las ventas vedadas rechazadas, los
    // boletos anulados, premios pagados el mismo día y el siguiente, y pagados antes de una
    // corrección que los habría cambiado.
    for (std::size_t juego = 0; juego < informe.porJuego.size(); ++juego)
        EXPECT_GT(informe.porJuego[juego], 0) << "juego " << juego;
    EXPECT_EQ(informe.prohibidosRechazados, 4 * static_cast<qint64>(escenario.taquillas.size()));
    EXPECT_GE(informe.anulados, 2 * static_cast<qint64>(escenario.taquillas.size()));
    EXPECT_GT(informe.premiados, 0);
    EXPECT_GT(informe.pagadosElDia, 0);
    EXPECT_GT(informe.pagadosDespues, 0);
    EXPECT_GT(informe.pagadosQueLaCorreccionCambiaria, 0);
}

}  // namespace
