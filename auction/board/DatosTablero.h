#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Conexion;

// Operaciones del tablero de remate sobre carreras y carreras_remate. Toman la conexión,
// nunca leen controles. Cada guardado lleva win = 0 en su condición y vuelve a comprobar
// que la carrera sigue abierta para el remate (sus filas de carreras con venta_rm = 1), y
// compara el valor guardado con el que el tablero leyó: un tablero atrasado nunca pisa un
// monto más nuevo.

// Las filas de una carrera en un centro.
struct CarreraRemate {
    QDate fecha;
    int carrera = 0;
    qint64 idCentro = 0;
    qint64 idHipodromo = 0;
};

// Una fila de carreras_remate tal como la muestra el tablero.
struct FilaTablero {
    qint64 idCarrera = 0;
    int nuCaballo = 0;
    QString caballo;
    int retirado = 0;
    int invalidado = 0;
    double tabla1 = 0;
    QString mesa1;
    double tabla2 = 0;
    QString mesa2;
    double pote = 0;
    int win = 0;

    bool operator==(const FilaTablero&) const = default;
};

struct HipodromoTablero {
    qint64 idHipodromo = 0;
    QString nombre;
};

// Estado de la carrera para el remate: sin corredores, abierta (todas sus filas de carreras
// con venta_rm = 1) o cerrada.
enum class EstadoRemate { SinCorredores, Abierta, Cerrada };

// Hipódromos activos (estatus 1) con corredores en la fecha, por nombre.
QList<HipodromoTablero> HipodromosConCarreras(Conexion& conexion, const QDate& fecha);
// id_hipodromo del nombre; nullopt si no está.
std::optional<qint64> BuscarHipodromo(Conexion& conexion, const QString& nombre);
// Números de carrera del hipódromo en la fecha, ascendentes; sólo las abiertas para el
// remate cuando `soloAbiertas`.
QList<int> CarrerasConRemate(Conexion& conexion, const QDate& fecha, qint64 idHipodromo, bool soloAbiertas);
// Números de carrera en la fecha de los hipódromos de ese nombre, ascendentes, abiertas o no:
// la lista de carreras del panel de reportes.
QList<int> CarrerasDelHipodromo(Conexion& conexion, const QDate& fecha, const QString& hipodromo);

EstadoRemate LeerEstadoRemate(Conexion& conexion, const CarreraRemate& carrera);

// Un corredor de la carrera (su fila de carreras) con su marca de retirado.
struct CorredorRemate {
    int nuCaballo = 0;
    int retirado = 0;
};
// Los corredores de la carrera en el hipódromo, en orden de nu_caballo: con lo que el tablero
// se cuadra con el programa.
QList<CorredorRemate> LeerCorredoresRemate(Conexion& conexion, const CarreraRemate& carrera);

struct ParametrosRemate {
    double porcentaje = 0;  // por_remate
    int modoTanda2 = 0;     // no_aut_3t
};
std::optional<ParametrosRemate> LeerParametrosRemate(Conexion& conexion, qint64 idCentro);

// Crea las filas que falten (una por corredor de la carrera, retirados incluidos; nunca dos
// por caballo aunque dos tableros abran la carrera a la vez) y pone `porcentaje` en las
// filas aún sin procesar. Devuelve las filas en orden de nu_caballo.
QList<FilaTablero> AbrirFilasRemate(Conexion& conexion, const CarreraRemate& carrera, double porcentaje);
QList<FilaTablero> LeerFilasTablero(Conexion& conexion, const CarreraRemate& carrera);
std::optional<FilaTablero> LeerFilaTablero(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera);

enum class CampoMonto { Tabla1, Tabla2 };
enum class CampoComprador { Mesa1, Mesa2 };

enum class Guardado {
    Guardado,
    SinCambio,          // el valor ya era ése: no se escribió nada
    CarreraCerrada,     // la carrera ya no está abierta para el remate
    CarreraProcesada,   // el remate ya tiene resultado (win > 0)
    ValorCambiado,      // otro puesto cambió el valor desde que se leyó
    SinFila,            // la fila ya no existe
};

// Texto para el operador de por qué no se guardó (vacío si se guardó o no cambiaba).
QString MotivoNoGuardado(Guardado guardado);

// Con `exigirAbierta` en false (la hoja del administrador, que corrige carreras cerradas) no
// se mira venta_rm; win = 0 se exige siempre.
Guardado GuardarMonto(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera, CampoMonto campo,
                      double leido, double nuevo, bool exigirAbierta = true);
Guardado GuardarComprador(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera, CampoComprador campo,
                          const QString& leido, const QString& nuevo, bool exigirAbierta = true);
// El pote de todas las filas de la carrera.
Guardado GuardarPote(Conexion& conexion, const CarreraRemate& carrera, double leido, double nuevo,
                     bool exigirAbierta = true);
// Fila de un caballo retirado: montos 0 y compradores vacíos.
Guardado LimpiarRetirado(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera);
// Invalida el caballo: montos 0, compradores "INV", tablacasa 0, invalidado 1.
Guardado InvalidarCaballo(Conexion& conexion, const CarreraRemate& carrera, qint64 idCarrera);
// La casa compra todos los caballos que corren (ni retirados ni invalidados), en las dos
// tandas, en una sola sentencia.
Guardado TodosParaLaCasa(Conexion& conexion, const CarreraRemate& carrera);

enum class ClaveGerente { Correcta, Incorrecta, SinGerente };
// La clave tecleada contra las cuentas "Gerente" del centro, con la comprobación del ingreso.
ClaveGerente VerificarClaveGerente(Conexion& conexion, qint64 idCentro, const QString& claveTecleada,
                                   const QString& claveCifrado);
