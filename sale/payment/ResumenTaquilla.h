#pragma once

#include "sale/LineasBoleto.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <array>

// Los dos resúmenes que la taquilla imprime: el de ventas, con las cifras del cuadre que
// se ven en pantalla, y el de los caballos retirados del día. Lógica pura.

struct ResumenVentas {
    QString nombreCentro;
    QString nombreUsuario;
    QDate fecha;            // la fecha de las cifras
    QTime hora;             // hora de negocio
    QDate fechaPC;          // fecha del equipo
    QString hipodromo;      // el hipódromo de las cifras ("TODOS" o vacío: todos)
    QString carrera;        // la carrera de las cifras (vacío o "TODAS": todas)
    std::array<QString, 9> cifras;  // las casillas 0 a 8 tal como se ven
};

// La carrera del resumen: "todas" para vacío o "TODAS"; si no, el texto tal cual.
QString TextoCarreraResumen(const QString& carrera);

// La línea "H.: hipódromo C.: carrera", sólo cuando hay un hipódromo elegido.
bool ResumenConHipodromo(const ResumenVentas& resumen);

// Por la impresora de Qt, 21 textos; en crudo, 22 líneas, el pulso que abre la gaveta y
// tres líneas vacías antes del avance y el corte.
LineasBoleto LineasResumenVentas(const ResumenVentas& resumen);

struct RetiradosCarrera {
    qint64 carrera = 0;
    QList<qint64> caballos;

    // Los números unidos por ",": 3,7,12.
    QString textoCaballos() const;
    bool operator==(const RetiradosCarrera&) const = default;
};

struct ResumenRetirados {
    QString nombreCentro;
    QString nombreUsuario;
    QDate fecha;  // la fecha de los retiros
    QTime hora;
    QString hipodromo;
    QList<RetiradosCarrera> carreras;
};

// "C(5) : 3,7".
QString LineaRetirados(const RetiradosCarrera& carrera);

LineasBoleto LineasResumenRetirados(const ResumenRetirados& resumen);
