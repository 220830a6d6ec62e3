#include "core/TraduccionQt.h"
#include "support/BaseDePrueba.h"

#include "core/LetrasPantalla.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace kt {
void borrarBase();
}

namespace {
class EntornoDeBase : public ::testing::Environment {
public:
    void SetUp() override
    {
        try {
            kt::recrearBase();
        } catch (const ErrorBD& e) {
            FAIL() << "No se pudo preparar la base de pruebas: " << e.mensaje().toStdString();
        }
    }
    void TearDown() override
    {
        try {
            kt::borrarBase();
        } catch (const ErrorBD&) {
        }
    }
};
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    PonerIdiomaEspanol(app);  // como el programa: las pruebas ven lo que ve el usuario
    // Las ventanas se miden con la letra que pone el programa al arrancar.
    PonerLetraPantalla();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(std::make_unique<EntornoDeBase>().release());
    return RUN_ALL_TESTS();
}
