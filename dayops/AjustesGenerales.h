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

// The business date and the thirteen operating settings of configuracion that the
// settings window edits, in the order of its fields: fecha, then Text_Datos(0) to (12).
inline constexpr int kAjustes = 14;

enum class LecturaAjuste {
    Fecha,    // the date picker
    Plano,    // the leading number of the text, blanks skipped; a whole-number column
    Decimal,  // an amount: "," or "." decimal point, the empty text refused
    Entero,   // a whole number, the empty text refused
    Texto,    // the text as typed
};

struct DefinicionAjuste {
    QLatin1StringView columna;
    QStringView titulo;  // the caption beside the field
    LecturaAjuste lectura;
    int largoMaximo;  // texts only (0 otherwise)
};

const std::array<DefinicionAjuste, kAjustes>& DefinicionesAjustes();

// The values, typed as they are compared and stored: QDate, qint64, double or QString.
using Ajustes = std::array<QVariant, kAjustes>;

// The leading number of a text, as the settings fields read it: blanks are skipped
// wherever they stand, a sign may lead, "." is the decimal point, reading stops at the
// first other character; a text without a leading number gives 0.
double LeerNumeroPlano(QStringView texto);

struct LecturaAjustes {
    std::optional<Ajustes> ajustes;
    QString error;  // the message when a field cannot be read
};

// Reads the window's fields: the date and the thirteen texts of Text_Datos(0) to (12).
LecturaAjustes LeerAjustesDeTextos(QDate fecha, const QStringList& textos);

// The text a field shows for a stored value.
QString TextoAjuste(int indice, const QVariant& valor);

// The indexes whose values differ.
QList<int> AjustesCambiados(const Ajustes& antes, const Ajustes& despues);
