#pragma once

// Carreras propias de las pruebas del tablero de remate y del proceso del administrador,
// sobre los datos de demostración (GULFSTREAM PARK = 1, AQUEDUCT = 2; centros 1 y 2; fecha
// de negocio 2026-12-21). Las carreras de prueba van del número 50 en adelante.

#include "auction/board/DatosTablero.h"
#include "core/Conexiones.h"
#include "core/Instalacion.h"
#include "core/Sesion.h"
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"
#include "support/Escenarios.h"

#include <QStringList>
#include <QTime>

#include <gtest/gtest.h>

namespace subasta {

inline const QDate kFecha = kt::kDiaDemo;

// Crea en carreras los corredores de la carrera (nu_caballo y nombre), abierta para el remate.
inline void crearCarrera(int carrera, const QList<int>& numeros, qint64 hipodromo = 1, const QStringList& nombres = {})
{
    QList<esc::Corredor> corredores;
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        esc::Corredor k{numeros[i], {}, 0, 0};
        if (i < nombres.size())
            k.nombre = nombres[i];
        corredores.append(k);
    }
    esc::crearCarrera({.fecha = kFecha,
                       .hipodromo = hipodromo,
                       .numero = carrera,
                       .hora = QTime(12, 0),
                       .corredores = corredores,
                       .venta = 1,
                       .ventaRemate = 1});
}

inline void fijarVentaRemate(int carrera, int valor, qint64 hipodromo = 1)
{
    kt::central().ejecutar(
        QStringLiteral("UPDATE carreras SET venta_rm = ? WHERE fecha = ? AND carrera = ? AND id_hipodromo = ?"),
        {valor, kFecha, carrera, hipodromo});
}

inline CarreraRemate clave(int carrera, qint64 centro = 1, qint64 hipodromo = 1)
{
    return {kFecha, carrera, centro, hipodromo};
}

// Una columna de las filas de la carrera en el centro, en orden de nu_caballo.
inline QVariantList columna(const QString& nombre, int carrera, qint64 centro = 1, qint64 hipodromo = 1)
{
    static const QStringList permitidas = {
        QStringLiteral("nu_caballo"), QStringLiteral("caballo"), QStringLiteral("tabla1"), QStringLiteral("mesa1"),
        QStringLiteral("tabla2"), QStringLiteral("mesa2"), QStringLiteral("pote"), QStringLiteral("porcentaje"),
        QStringLiteral("win"), QStringLiteral("segundolugar"), QStringLiteral("monto_casa"),
        QStringLiteral("monto_casa2"), QStringLiteral("invalidado"), QStringLiteral("retirado"),
        QStringLiteral("tablacasa")};
    if (!permitidas.contains(nombre))
        throw std::invalid_argument("columna no prevista");
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT %1 FROM carreras_remate WHERE fecha = ? AND carrera = ? AND id_ch = ?"
                       " AND id_hipodromo = ? ORDER BY nu_caballo")
            .arg(nombre),
        {kFecha, carrera, centro, hipodromo});
    QVariantList valores;
    for (qsizetype i = 0; i < r.filas(); ++i) {
        const QVariant v = r.valor(i, 0);
        valores.append(v.typeId() == QMetaType::Double ? QVariant(v.toDouble())
                       : v.typeId() == QMetaType::QString ? v
                                                          : QVariant(v.toLongLong()));
    }
    return valores;
}

// Base de demostración, sesión del centro 1 con el nivel dado, sin filas de remate, carreras
// de prueba borradas.
class BaseSubasta : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool demo = [] {
            kt::cargarDemo();
            return true;
        }();
        Q_UNUSED(demo);
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras_remate"));
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras WHERE carrera >= 50"));
        kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta_rm = 1"));
        kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET por_remate = 10, no_aut_3t = 0"));
        AbrirConfiguracion();
        AbrirConfiguracionLectura();
        SesionActual().IdCentro = 1;
        SesionActual().NombreCentro = QStringLiteral("LAS MERCEDES");
        SesionActual().NivelActual = QStringLiteral("Subasta");
        ParametrosActuales().PorcentajeRemate = 10;
        InstalacionActual().ClaveCifrado = kt::claveCifrado();
    }

    GuionDeDialogos guion_;
};

}  // namespace subasta
