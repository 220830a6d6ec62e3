#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <array>
#include <cstddef>
#include <optional>

// Las 25 cajas de texto de la ficha de un centro hípico (`Text_Datos` 0 a 24), con la
// columna de `centroshipicos` que edita cada una y cómo se lee lo tecleado. Es la única
// fuente de los nombres de columna que usan las sentencias de los centros.

inline constexpr std::size_t kNumeroCajas = 25;

enum class LecturaCaja {
    Texto,           // el texto sin blancos en los extremos
    Monto,           // monto o porcentaje; el vacío vale 0
    MontoRequerido,  // monto que no puede quedar vacío
};

struct CajaCentro {
    const char* rotulo;   // UTF-8
    const char* marco;    // título del recuadro que la contiene (UTF-8); vacío si ninguno
    const char* columna;  // columna de centroshipicos
    LecturaCaja lectura;
    int limite;           // caracteres que se pueden teclear; 0 sin límite propio
};

extern const std::array<CajaCentro, kNumeroCajas> kCajas;

bool esMonto(LecturaCaja lectura);

// Caracteres que se pueden teclear en la caja: su límite propio o, en una caja de texto sin
// él, el ancho de su columna; 32767 (el de toda caja) en los montos.
int LimiteCaja(std::size_t caja);

// Lo que se guarda de un centro: el valor de cada caja (QString para las de texto,
// double para los montos), su grupo, su fecha de ingreso y las tres casillas.
struct FichaCentro {
    std::array<QVariant, kNumeroCajas> cajas;
    qint64 idGrupo = 0;
    QDate fechaIngreso;
    qint64 automatica = 0;         // no_aut_3t (Check1)
    qint64 activarDevolucion = 0;  // activar_dev (Check2)
    qint64 bloqueo = 0;            // bloqueo (Check3)

    QString nombre() const { return cajas[0].toString(); }
};

// Resultado de leer las cajas: los valores, o la primera caja que no se puede guardar: un
// texto que su columna no guarda tal cual (caracteres fuera del juego de la base, más largo
// que la columna) o un monto que no es sólo cifras y un punto decimal, con a lo sumo dos
// decimales y que se muestre como es. `rechazo` es el mensaje que nombra la caja; vacío
// sólo para un monto requerido que quedó vacío.
struct LecturaCajas {
    std::array<QVariant, kNumeroCajas> valores;
    std::optional<std::size_t> invalida;
    QString rechazo;
};

LecturaCajas LeerCajasCentro(const std::array<QString, kNumeroCajas>& textos);

// Texto con que una caja muestra el valor guardado: los montos con "." decimal y sin
// ceros finales, los textos tal cual.
QString TextoDeCaja(std::size_t caja, const QVariant& valor);

// Un nombre nuevo de centro o de grupo: sin blancos en los extremos y en mayúsculas.
QString NombreNormalizado(const QString& texto);

// Sólo "Administrador Oculto" y "Administrador" mantienen los centros y los grupos.
bool AdministraCentros(QStringView nivel);
