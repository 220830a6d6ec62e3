#pragma once

// Las etapas del día simulado y lo que comparten: las conexiones de cada puesto, el libro y
// el informe. Uso interno de Jornada.cpp y de los archivos de cada etapa.

#include "core/db/Conexion.h"
#include "dia/Jornada.h"
#include "dia/Libro.h"
#include "dia/Oraculo.h"
#include "dia/Plan.h"
#include "dia/Revisiones.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace dia {

// Un paso sin el cual el día no puede seguir: su rechazo lo detiene.
void exigir(const QString& rechazo, const QString& que);

class DiaSimulado {
public:
    DiaSimulado(const Escenario& escenario, const FabricaConexiones& conexiones);
    InformeDia correr();

private:
    // Las etapas.
    void abrirDia();
    void vender(int fase, qint64 intentosPorTaquilla, const QList<CarreraDia>& cierres, double desde, EtapaDia& etapa);
    void administrar(EtapaDia& etapa);
    void cerrarDia(EtapaDia& etapa);
    void darResultados(EtapaDia& etapa);
    void corregirCarrera(EtapaDia& etapa);
    void pagarYArchivar(EtapaDia& etapa);
    void pagarDiaSiguiente(EtapaDia& etapa);

    // Las revisiones que siguen a cada etapa.
    void revisarVenta(EtapaDia& etapa, bool completa);
    void revisarTodo(EtapaDia& etapa);
    void revisarArchivo(EtapaDia& etapa);
    void revisarDiaSiguiente(EtapaDia& etapa);

    // Un hilo por taquilla, cada uno con su conexión; una falla de un hilo queda anotada.
    void porTaquilla(const std::function<void(int, Conexion&)>& trabajo, EtapaDia& etapa);
    // Las taquillas pagan, cada una los suyos, los boletos por pagar que la elección toma.
    using Eleccion = std::function<bool(const Boleto&)>;
    void pagar(const Eleccion& eleccion, int dia, EtapaDia& etapa);
    void revisar(EtapaDia& etapa, const std::function<void(Revision&)>& revisiones);
    static void anotar(EtapaDia& etapa, const QString& diferencia);

    // Los resultados que el administrador da.
    ResultadoCarrera resultadoDe(const CarreraDia& carrera, bool corregido) const;
    ResultadoPickDia resultadoPickDe(qint64 hipodromo, int patas, int primera) const;
    QList<ClavePick> picksDelDia() const;

    const Escenario& e_;
    FabricaConexiones fabrica_;
    Conexion admin_;
    Conexion cerrador_;
    std::vector<Conexion> taquillas_;
    std::vector<Planificador> planes_;
    std::array<int, 2> primeraAbierta_{1, 1};
    QList<CarreraDia> cerradas_;
    Libro libro_;
    InformeDia informe_;
    std::map<qint64, TotalesArchivados> archivados_;  // ventas_general al archivar
};

}  // namespace dia
