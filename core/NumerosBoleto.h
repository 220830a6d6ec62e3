#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// Número de boleto `nu_boleto`: tipo, mes y día de la fecha de negocio con dos cifras, y el
// número de fila sin ceros a la izquierda.

enum class TipoBoleto {
    GanadorPlaceShow = 1,  // fila de ma_principal, número `numero`
    Exotico = 2,           // exótico o pick, fila de ma_exoticas, número `id_exotica`
};

// Lanza std::invalid_argument si la fecha no es válida o el número es negativo.
QString NumeroBoleto(TipoBoleto tipo, QDate fechaNegocio, qint64 numero);

// Tipo por el primer carácter del número; nullopt si no es "1" ni "2".
std::optional<TipoBoleto> tipoDeNumeroBoleto(QStringView numeroBoleto);
