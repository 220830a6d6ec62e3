// La anulación de un boleto desde la administración se lleva las combinaciones de su juego,
// sea una Exacta, una Trifecta o una Superfecta, y deja las de los demás boletos.

#include "admin/boletos/AnulacionAdmin.h"
#include "admin_datos.h"

#include <gtest/gtest.h>

using namespace adm;

namespace {

struct CasoAnulacion {
    int juego;
    const char* tabla;
    QList<QList<qint64>> combinaciones;
};

TEST(AnulacionAdministrador, SeLlevaLasCombinacionesDeCadaJuegoExotico)
{
    const CasoAnulacion casos[] = {
        {2, "ma_exactas_det", {{1, 2}, {2, 1}}},
        {3, "ma_trifecta_det", {{1, 2, 3}, {1, 3, 2}}},
        {4, "ma_sf_det", {{1, 2, 3, 4}, {2, 1, 3, 4}}},
    };
    for (const CasoAnulacion& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        preparar();
        corredores(3, {1, 2, 3, 4, 5, 6});
        exotico(3, caso.juego, QStringLiteral("2122110"), caso.combinaciones);
        exotico(3, caso.juego, QStringLiteral("2122111"), caso.combinaciones);
        const std::optional<admin::BoletoAdmin> b = admin::BuscarBoletoAdmin(kt::central(), QStringLiteral("2122110"));
        ASSERT_TRUE(b.has_value());
        ASSERT_EQ(admin::AnularBoletoAdmin(kt::central(), *b, QStringLiteral("PEDIDO DEL CLIENTE"), false, 2),
                  admin::RechazoAnulacionAdmin::Ninguno);
        const QString tabla = QLatin1String(caso.tabla);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nu_boleto = '2122110'").arg(tabla)), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nu_boleto = '2122111'").arg(tabla)), 2);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ma_exoticas WHERE nu_boleto = '2122110'")), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM bitacora_exoticas WHERE nu_boleto = '2122110' AND "
                                        "estatus = 5")),
                  1);
    }
}

}  // namespace
