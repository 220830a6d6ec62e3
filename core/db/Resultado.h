#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The whole result of a query, held in memory. Values are QVariant: null for SQL NULL,
// qint64 for whole numbers, double for other numbers, QString for text, QDate/QTime/
// QDateTime for dates and times, QByteArray for binary columns.
//
// It also keeps a read position, so that code can walk it front to back the way a
// recordset is read (eof(), siguiente(), campo()).
class Resultado {
public:
    using Fila = QList<QVariant>;

    Resultado() = default;  // a closed result: every read fails
    Resultado(QStringList columnas, QList<Fila> filas);

    bool abierto() const { return abierto_; }
    int columnas() const { return static_cast<int>(columnas_.size()); }
    const QStringList& nombresColumnas() const { return columnas_; }
    int indiceColumna(QStringView nombre) const;  // -1 when absent; case-insensitive
    qsizetype filas() const { return filas_.size(); }
    bool vacio() const { return filas_.isEmpty(); }

    const QVariant& valor(qsizetype fila, int columna) const;
    const QVariant& valor(qsizetype fila, QStringView columna) const;
    const Fila& fila(qsizetype fila) const;

    // Añade al final las filas de otro resultado, que trae las mismas columnas (la página
    // siguiente de una misma consulta).
    void agregarFilas(const Resultado& otras);

    // Read position.
    bool eof() const { return posicion_ >= filas_.size(); }
    void primero() { posicion_ = 0; }
    void siguiente() { ++posicion_; }
    qsizetype posicion() const { return posicion_; }
    const QVariant& campo(QStringView columna) const;
    const QVariant& campo(int columna) const;
    QString texto(QStringView columna) const { return campo(columna).toString(); }
    qint64 entero(QStringView columna) const { return campo(columna).toLongLong(); }
    double real(QStringView columna) const { return campo(columna).toDouble(); }

private:
    void exigirAbierto() const;
    int exigirColumna(QStringView nombre) const;

    bool abierto_ = false;
    QStringList columnas_;
    QList<Fila> filas_;
    qsizetype posicion_ = 0;
};
