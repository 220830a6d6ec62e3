#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Conexion;

// La carrera que la ventana de administración tiene elegida: hipódromo, número y fecha.
struct CarreraAdmin {
    QDate fecha;
    qint64 idHipodromo = 0;
    qint64 carrera = 0;

    // Parámetros de "fecha = ? AND id_hipodromo = ? AND carrera = ?", en ese orden.
    QVariantList parametros() const { return {fecha, idHipodromo, carrera}; }
};

namespace admin {

// Condición de las filas de la carrera en carreras (o en cualquier tabla con esas columnas).
inline const QString kDeLaCarrera = QStringLiteral(" WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?");

// Niveles que abren la ventana y escriben desde ella.
bool NivelAdministraCarreras(const QString& nivel);

// Bloquea (FOR UPDATE) las filas de la carrera en carreras dentro de la transacción en
// curso; devuelve los números de sus caballos en el orden de id_carrera.
QList<qint64> BloquearCarrera(Conexion& conexion, const CarreraAdmin& carrera);

// Corredores de la carrera que siguen corriendo (retirado = 0).
qint64 CorredoresEnCarrera(Conexion& conexion, const CarreraAdmin& carrera);

}  // namespace admin
