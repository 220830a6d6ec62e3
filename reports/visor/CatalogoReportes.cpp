/*
 * Maps a report number to its window title and template file, and builds the path of that file.
 * BuscarReporte gives the entry, RutaPlantilla joins it to the Reportes folder, and NumeroReporte
 * holds the number passed between a report window and the viewer.
 */
#include "reports/visor/CatalogoReportes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

struct Fila {
    int numero;
    const char* titulo;
    const char* subcarpeta;
    const char* archivo;
};

// The numbers have gaps, so position and number differ: report 10 is at index 7. Raise the 12 when
// adding a row: too many rows don't compile, and too few would leave an entry numbered 0 that
// BuscarReporte(0) would find.
constexpr std::array<Fila, 12> kReportes{{
    {1, "REPORTE VENTAS", "", "diario.rpt"},
    {2, "REPORTE RESULTADOS TAQUILLA", "", "rpt_xtaq.rpt"},
    {3, "REPORTE POR CARRERA - SUBASTA", "Subasta", "carrera.rpt"},
    {4, "REPORTE FINAL - SUBASTA", "Subasta", "diario.rpt"},
    {6, "REPORTE GENERAL", "Ganadores", "General.rpt"},
    {7, "REPORTE RESULTADOS CARRERAS", "Ganadores", "resultados_carreras.rpt"},
    {8, "REPORTE POR CARRERA - SUBASTA", "Subasta", "carrera2.rpt"},
    {10, "REPORTE FINAL - SUBASTA", "Subasta", "diario_TB.rpt"},
    {12, "REPORTE FINAL - GANADORES", "Ganadores", "Ganadores.rpt"},
    {16, "TICKETS - GANADORES", "Ganadores", "bitacora_ganadores.rpt"},
    {17, "REPORTE GENERAL - GANADORES", "Ganadores", "semanal.rpt"},
    {18, "RESUMEN VENTA TAQUILLAS - GANADORES", "Ganadores", "resultados_taq.rpt"},
}};

}  // namespace

QString TituloVisorPorOmision() { return QStringLiteral("REPORTE DE VENTAS DIARIAS"); }

std::optional<EntradaReporte> BuscarReporte(int numero)
{
    for (const Fila& f : kReportes)
        if (f.numero == numero)
            return EntradaReporte{f.numero, QString::fromUtf8(f.titulo), QString::fromUtf8(f.subcarpeta),
                                  QString::fromUtf8(f.archivo)};
    return std::nullopt;
}

QString CarpetaReportes()
{
    const QString junto = QCoreApplication::applicationDirPath() + QStringLiteral("/Reportes");
    if (QFileInfo(junto).isDir())
        return junto;
    return QStringLiteral(KESTO_SOURCE_DIR "/Reportes");
}

// Report 10 gives Reportes/Subasta/diario_TB.rpt, and report 1, with no subfolder,
// Reportes/diario.rpt. Whether the file exists isn't checked here.
QString RutaPlantilla(const EntradaReporte& entrada)
{
    QString ruta = CarpetaReportes();
    if (!entrada.subcarpeta.isEmpty())
        ruta += QLatin1Char('/') + entrada.subcarpeta;
    return QDir::cleanPath(ruta + QLatin1Char('/') + entrada.archivo);
}

// Returns a reference to one shared variable: what a caller writes stays until the next write.
int& NumeroReporte()
{
    static int numero = 0;
    return numero;
}
