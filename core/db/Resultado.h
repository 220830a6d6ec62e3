#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// El resultado completo de una consulta, guardado en memoria. Los valores son QVariant: nulo
// para NULL de SQL, qint64 para números enteros, double para los demás números, QString para
// texto, QDate/QTime/QDateTime para fechas y horas, QByteArray para columnas binarias.
//
// También guarda una posición de lectura, para que el código pueda recorrerlo de principio a
// fin como se lee un recordset (eof(), siguiente(), campo()).
class Resultado {
public:
    using Fila = QList<QVariant>;

    Resultado() = default;  // un resultado cerrado: toda lectura falla
    Resultado(QStringList columnas, QList<Fila> filas);

    bool abierto() const { return abierto_; }
    int columnas() const { return static_cast<int>(columnas_.size()); }
    const QStringList& nombresColumnas() const { return columnas_; }
    int indiceColumna(QStringView nombre) const;  // -1 cuando no está; sin distinguir mayúsculas
    qsizetype filas() const { return filas_.size(); }
    bool vacio() const { return filas_.isEmpty(); }

    const QVariant& valor(qsizetype fila, int columna) const;
    const QVariant& valor(qsizetype fila, QStringView columna) const;
    const Fila& fila(qsizetype fila) const;

    // Añade al final las filas de otro resultado, que trae las mismas columnas (la página
    // siguiente de una misma consulta).
    void agregarFilas(const Resultado& otras);

    // Posición de lectura.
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
