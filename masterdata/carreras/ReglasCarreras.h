#pragma once

#include "core/AnchosColumnas.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>
#include <QVariantList>

#include <optional>

// Reglas de la ventana de carreras que no tocan la base ni los controles.
namespace carreras {

// Una carrera: fecha, hipódromo y número. Los caballos se identifican dentro de ella por
// su número (nu_caballo), nunca por la fila en que se muestran.
struct IdCarrera {
    QDate fecha;
    qint64 idHipodromo = 0;
    qint64 carrera = 0;
};

// Lo que se guarda de un caballo nuevo.
struct CorredorNuevo {
    IdCarrera carrera;
    QTime hora;       // hora de partida de la carrera
    QString caballo;  // nombre
    qint64 numero = 0;
};

// Columnas que tiene la tabla carreras; el alta escribe un valor en cada una.
inline constexpr int kColumnasCarreras = 58;
// Texto que muestra la fila de un caballo retirado en lugar de su nombre.
inline constexpr QStringView kMarcaRetirado = u" R E T I R A D O ";
// Filas de caballos de la ventana.
inline constexpr int kFilasCorredores = 26;
// Ancho máximo de un nombre de caballo (columnas caballo y nombre).
inline constexpr int kLargoNombre = AnchoDeColumna("carreras", "caballo");
static_assert(AnchoDeColumna("caballos", "nombre") == kLargoNombre);

// Listas de los combos: carreras "1" a "15"; horas "01" a "23" y luego "00"; minutos
// "01" a "59".
QStringList NumerosDeCarrera();
QStringList HorasDePartida();
QStringList MinutosDePartida();

// Número entero tecleado (carrera o caballo): se lee con el lector de montos y debe ser
// entero, de 1 a 9999. nullopt para cualquier otra cosa, el vacío incluido.
std::optional<qint64> LeerNumeroPositivo(QStringView texto);

// Hora de partida de los textos de hora (0 a 23) y minuto (0 a 59), segundos 00.
std::optional<QTime> HoraDePartida(QStringView hora, QStringView minuto);

// Número que se propone para el próximo caballo: los inscritos más uno, o si ese ya está
// tomado, el primero libre por encima de él.
qint64 ProponerNumero(const QList<qint64>& numerosInscritos);

// Fila completa de carreras para un caballo nuevo, en el orden de las columnas de la
// tabla: la clave nula; fecha, hora, carrera y caballo en las posiciones 2 a 5; número
// y hipódromo en la 9 y la 10; 1 en la 11, 12, 43 y 44; 0 en todas las demás (no
// retirado, estado 0, sin resultados ni dividendos).
QVariantList FilaNuevoCorredor(const CorredorNuevo& corredor);

// Niveles que pueden mantener las carreras.
bool NivelPuedeEditarCarreras(QStringView nivel);

}  // namespace carreras
