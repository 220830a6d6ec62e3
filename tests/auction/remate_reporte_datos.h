#pragma once

// Carreras de remate de prueba sobre los datos de demostración (GULFSTREAM PARK = 1,
// AQUEDUCT = 2, centro 1 "LAS MERCEDES", fecha de negocio 2026-12-21).

#include "auction/ContextoTableroRemate.h"
#include "core/AjustesImpresion.h"
#include "core/Conexiones.h"
#include "core/Impresion.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "support/BaseDePrueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace remate {

inline const QDate kFecha = kt::kDiaDemo;

struct Jugada {
    int nu;
    double t1;
    QString m1;
    double t2 = 0;
    QString m2 = {};
    int invalidado = 0;
    int retirado = 0;
};

// Filas de carreras_remate de una carrera: el caballo lleva su nombre del programa cuando lo
// tiene ("CABALLO n" si no).
inline void cargarCarrera(int carrera, qint64 hipodromo, const QList<Jugada>& jugadas, double pote, double porcentaje,
                          int win, qint64 centro = 1, int segundo = 0, int win2 = 0, const QDate& fecha = kFecha)
{
    for (const Jugada& j : jugadas) {
        kt::central().ejecutar(
            QStringLiteral(
                "INSERT INTO carreras_remate (fecha, carrera, nu_caballo, caballo, tabla1, mesa1, tabla2, mesa2, pote, "
                "porcentaje, win, win2, segundolugar, invalidado, retirado, id_ch, id_hipodromo) VALUES (?, ?, ?, "
                "COALESCE((SELECT MAX(caballo) FROM carreras WHERE fecha = ? AND carrera = ? AND id_hipodromo = ? AND "
                "nu_caballo = ?), CONCAT('CABALLO ', ?)), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {fecha, carrera, j.nu, fecha, carrera, hipodromo, j.nu, j.nu, j.t1, j.m1, j.t2, j.m2, pote, porcentaje,
             win, win2, segundo, j.invalidado, j.retirado, centro, hipodromo});
    }
}

// La carrera cerrada para el remate (venta_rm = 0), como queda al entrar su resultado.
inline void cerrarRemate(int carrera, qint64 hipodromo)
{
    kt::central().ejecutar(
        QStringLiteral("UPDATE carreras SET venta_rm = 0 WHERE fecha = ? AND carrera = ? AND id_hipodromo = ?"),
        {kFecha, carrera, hipodromo});
}

inline QList<QVariantList> montos(int carrera, qint64 hipodromo, qint64 centro = 1)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT monto_casa, pote FROM carreras_remate WHERE fecha = ? AND carrera = ? AND id_ch = ? AND "
                       "id_hipodromo = ? ORDER BY nu_caballo"),
        {kFecha, carrera, centro, hipodromo});
    QList<QVariantList> filas;
    for (qsizetype i = 0; i < r.filas(); ++i)
        filas.append({r.valor(i, 0).toDouble(), r.valor(i, 1).toDouble()});
    return filas;
}

// Base de demostración limpia, sesión del centro 1, impresión a un archivo, reloj del PC fijo
// a las 14:05:09.
class BaseRemate : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool demo = [] {
            kt::cargarDemo();
            return true;
        }();
        Q_UNUSED(demo);
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras_remate"));
        kt::central().ejecutar(QStringLiteral("UPDATE carreras SET venta_rm = 1"));
        AbrirConfiguracion();
        SesionActual().IdCentro = 1;
        SesionActual().NombreCentro = QStringLiteral("LAS MERCEDES");
        AjustesImpresora() = {};
        AjustesImpresora().DestinoImpresion = archivo();
        AjustesImpresora().ImprimirBoletos = 1;
        AjustesImpresora().TamanoLetra = 9;
        FijarRelojPC([] { return QDateTime(QDate(2026, 12, 21), QTime(14, 5, 9)); });
    }
    void TearDown() override
    {
        FijarRelojPC({});
        FijarSalidaPdf({});
        AjustesImpresora() = {};
    }
    QString archivo() const { return carpeta_.filePath(QStringLiteral("ticketera.txt")); }
    QByteArray impreso() const
    {
        QFile f(archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void borrarImpreso() const { QFile::remove(archivo()); }

    QTemporaryDir carpeta_;
};

// El tablero de las pruebas: una carrera fija y lo que los reportes le dicen.
class TableroDePrueba : public ContextoTableroRemate {
public:
    int NumeroCarrera() const override { return carrera; }
    qint64 IdHipodromo() const override { return hipodromo; }
    QDate FechaCarrera() const override { return fecha; }
    void FijarFechaCarrera(const QDate& f) override { fecha = f; }
    void CarreraLiquidada(const QDate& f, qint64 h, int c) override { liquidadas.append({f, h, c}); }

    int carrera = 0;
    qint64 hipodromo = 0;
    QDate fecha;
    QList<QVariantList> liquidadas;
};

}  // namespace remate
