// El modelo de las rejillas: una lista entera o una que llega por páginas mientras la rejilla
// se desplaza, y una página que no se pudo leer.

#include "core/db/ErrorBD.h"
#include "core/widgets/ModeloResultado.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

Resultado filasDesde(int primera, int cuantas, const QStringList& columnas = {QStringLiteral("clave"),
                                                                              QStringLiteral("nombre")})
{
    QList<Resultado::Fila> filas;
    for (int i = primera; i < primera + cuantas; ++i)
        filas.append({qint64(i), QStringLiteral("fila %1").arg(i)});
    return Resultado(columnas, filas);
}

TEST(ModeloResultado, UnaListaEnteraNoPideMas)
{
    ModeloResultado m;
    m.fijar(filasDesde(1, 3), {{QStringLiteral("nombre"), QStringLiteral("Nombre"), 1000, Qt::AlignRight}});
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.columnCount(), 1);
    EXPECT_FALSE(m.canFetchMore({}));
    EXPECT_EQ(m.data(m.index(2, 0)).toString(), QStringLiteral("fila 3"));
    EXPECT_EQ(m.data(m.index(2, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
}

// Un número de la base se muestra con sus cifras, nunca con exponente (un total o un valor de
// 20 cifras guardado antes de que se rechazaran).
TEST(ModeloResultado, LosNumerosNoSeMuestranConExponente)
{
    ModeloResultado m;
    m.fijar(Resultado({QStringLiteral("monto")}, {{5e19}, {2.5}, {999999999999999.0}}));
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), QStringLiteral("50000000000000000000"));
    EXPECT_EQ(m.data(m.index(1, 0)).toString(), QStringLiteral("2.5"));
    EXPECT_EQ(m.data(m.index(2, 0)).toString(), QStringLiteral("999999999999999"));
}

TEST(ModeloResultado, LasPaginasSeAgreganHastaLaUltima)
{
    ModeloResultado m;
    int pedidas = 0;
    m.fijar(filasDesde(1, 2), {}, [&pedidas] {
        ++pedidas;
        // La segunda página dice que puede haber otra; la tercera llega vacía y es la última.
        if (pedidas == 1)
            return ModeloResultado::Pagina{filasDesde(3, 2), true};
        return ModeloResultado::Pagina{filasDesde(5, 0), false};
    });
    EXPECT_EQ(m.columnCount(), 2);
    ASSERT_TRUE(m.canFetchMore({}));
    m.fetchMore({});
    EXPECT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.filas().valor(3, u"nombre").toString(), QStringLiteral("fila 4"));
    ASSERT_TRUE(m.canFetchMore({}));
    m.fetchMore({});
    EXPECT_EQ(m.rowCount(), 4);
    EXPECT_FALSE(m.canFetchMore({}));
    m.fetchMore({});
    EXPECT_EQ(pedidas, 2);

    // Otra lista vuelve a empezar.
    m.fijar(filasDesde(1, 1));
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_FALSE(m.canFetchMore({}));
}

TEST(ModeloResultado, UnaPaginaQueNoSeLeyoSeAvisaYLaListaQuedaComoEstaba)
{
    struct Caso {
        const char* nombre;
        std::function<ModeloResultado::Pagina()> pagina;
    };
    const Caso casos[] = {
        {"falla de la base", []() -> ModeloResultado::Pagina { throw ErrorBD(QStringLiteral("se cayó")); }},
        {"otras columnas", [] { return ModeloResultado::Pagina{filasDesde(3, 1, {QStringLiteral("otra"),
                                                                                  QStringLiteral("nombre")}),
                                                                true}; }},
    };
    for (const Caso& c : casos) {
        ModeloResultado m;
        int avisos = 0;
        m.fijarAvisoFalla([&avisos](const ErrorBD&) { ++avisos; });
        m.fijar(filasDesde(1, 2), {}, c.pagina);
        m.fetchMore({});
        EXPECT_EQ(avisos, 1) << c.nombre;
        EXPECT_EQ(m.rowCount(), 2) << c.nombre;
        EXPECT_FALSE(m.canFetchMore({})) << c.nombre;
    }
}

}  // namespace
