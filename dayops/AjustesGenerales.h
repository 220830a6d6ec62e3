#pragma once

#include <QDate>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

// La fecha de negocio y los trece ajustes de operación de configuracion que edita la
// ventana de ajustes, en el orden de sus campos: fecha, luego de Text_Datos(0) a (12).
inline constexpr int kAjustes = 14;

enum class LecturaAjuste {
    Fecha,    // el selector de fecha
    Plano,    // el número inicial del texto, saltando blancos; una columna de número entero
    Decimal,  // un monto como en toda caja de montos, con un "-" inicial posible; el vacío se rechaza
    Entero,   // un número entero; el texto vacío se rechaza
    Texto,    // el texto tal como se escribió
};

struct DefinicionAjuste {
    QLatin1StringView columna;
    QStringView titulo;  // el título al lado del campo
    LecturaAjuste lectura;
    int largoMaximo;  // sólo textos (si no, 0)
};

const std::array<DefinicionAjuste, kAjustes>& DefinicionesAjustes();

// Los valores, con el tipo con que se comparan y guardan: QDate, qint64, double o QString.
using Ajustes = std::array<QVariant, kAjustes>;

// El número inicial de un texto, tal como lo leen los campos de ajustes: los blancos se
// saltan dondequiera que estén, puede ir un signo delante, "." es el punto decimal y la
// lectura se detiene en el primer carácter de otro tipo; un texto sin número inicial da 0.
double LeerNumeroPlano(QStringView texto);

struct LecturaAjustes {
    std::optional<Ajustes> ajustes;
    QString error;  // el mensaje cuando un campo no se puede leer
};

// Lee los campos de la ventana: la fecha y los trece textos de Text_Datos(0) a (12).
LecturaAjustes LeerAjustesDeTextos(QDate fecha, const QStringList& textos);

// El texto que muestra un campo para un valor guardado.
QString TextoAjuste(int indice, const QVariant& valor);

// Los índices cuyos valores difieren.
QList<int> AjustesCambiados(const Ajustes& antes, const Ajustes& despues);
