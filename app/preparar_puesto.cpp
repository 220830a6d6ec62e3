// Prepara esta PC para su primera corrida: la base local de reportes, cuando todavía no
// existe, y un archivo de ajustes de la impresora de boletos, cuando no hay ninguno. El guion
// de arranque lo llama; el programa mismo no recibe argumentos y nunca hace esto por su cuenta.

#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "core/Instalacion.h"
#include "reports/CrearBDLocal.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        InstalacionActual() = LeerInstalacion();
    } catch (const ErrorInstalacion& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.mensaje()));
        return 1;
    }
    try {
        Conexion servidor;
        servidor.abrir(ConstruirCadenaLocal(InstalacionActual(), false));
        const Resultado existe = servidor.consultar(
            QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name = ?"),
            {InstalacionActual().BaseLocal});
        if (existe.valor(0, 0).toLongLong() == 0) {
            CrearBDLocal();
            std::printf("Base de reportes %s creada.\n", qPrintable(InstalacionActual().BaseLocal));
        }
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "No se pudo preparar la base de reportes: %s\n", qPrintable(e.mensaje()));
        return 1;
    }
    if (!QFile::exists(ArchivoAjustesImpresion())) {
        AjustesImpresion ajustes;
        ajustes.DestinoImpresion = CarpetaConfiguracion() + QStringLiteral("/boletos.txt");
        ajustes.ImprimirBoletos = 1;
        ajustes.ImprimirCodigoBarras = 0;
        ajustes.TamanoLetra = 8;
        try {
            EscribirAjustesImpresion(ArchivoAjustesImpresion(), ajustes);
            std::printf("Boletos impresos en %s.\n", qPrintable(ajustes.DestinoImpresion));
        } catch (const ErrorAjustesImpresion& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.mensaje()));
            return 1;
        }
    }
    return 0;
}
