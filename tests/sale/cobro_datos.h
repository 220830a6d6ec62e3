#pragma once

// Datos de prueba del cobro, la anulación y el cuadre de la taquilla: una base con su
// configuración, dos centros, un hipódromo y boletos vendidos y sellados como los deja la
// venta (y premiados como los deja el procesamiento de resultados).

#include "core/Cifrado.h"
#include "core/Codigos.h"
#include "support/BaseDePrueba.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <string>

namespace cobro {

inline constexpr qint64 kCentro = 1;
inline constexpr qint64 kOtroCentro = 2;
inline constexpr qint64 kUsuario = 5;
inline constexpr qint64 kOtroUsuario = 9;
inline constexpr qint64 kHipodromo = 1;
inline const QDate kHoy{2026, 12, 21};

inline std::string u8(const QString& s) { return s.toStdString(); }

inline void vaciarTablas()
{
    for (const char* tabla :
         {"configuracion", "centroshipicos", "hipodromos", "carreras", "ma_principal", "ma_exoticas",
          "map_ventaspasadas", "maex_ventaspasadas", "ventas_general", "bitacora", "bitacora_exoticas",
          "ma_exactas_det", "ma_pks2", "ma_pks3", "ma_pks4", "ma_pks5", "ma_pks6"})
        kt::central().ejecutar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
}

// Base vacía con la configuración dada.
inline void prepararBase(QDate fecha = kHoy, int dias = 3, int funtdolar = 1, QTime hora = QTime(9, 30, 15))
{
    vaciarTablas();
    kt::central().ejecutar(
        QStringLiteral("INSERT INTO configuracion (id_configuracion, fecha, hora, dias, funtdolar) VALUES (1, ?, ?, ?, ?)"),
        {fecha, hora, dias, funtdolar});
    kt::central().ejecutar(QStringLiteral("INSERT INTO centroshipicos (id_ch, ch) VALUES (1, 'LAS MERCEDES'), "
                                          "(2, 'BOLIVAR')"));
    kt::central().ejecutar(
        QStringLiteral("INSERT INTO hipodromos (id_hipodromo, hipodromo, estatus, id_clase) VALUES (1, 'GULFSTREAM PARK', 1, 1), "
                       "(2, 'AQUEDUCT', 1, 2)"));
}

// Las filas de una carrera, abierta (venta 1) o con el valor de venta dado.
inline void crearCarrera(QDate fecha, qint64 carrera, int venta = 1, int caballos = 6, qint64 hipodromo = kHipodromo)
{
    for (int c = 1; c <= caballos; ++c) {
        kt::central().ejecutar(QStringLiteral("INSERT INTO carreras (fecha, carrera, caballo, nu_caballo, id_hipodromo, "
                                              "venta) VALUES (?, ?, ?, ?, ?, ?)"),
                               {fecha, carrera, QStringLiteral("CABALLO %1").arg(c), c, hipodromo, venta});
    }
}

inline QString selloVenta(const QString& primera, qint64 centro, const QString& numero)
{
    return Encriptar(numero, primera + QString::number(centro) + numero);
}

struct Directa {
    qint64 carrera = 3;
    qint64 caballo = 5;
    double win = 10;
    double place = 0;
    double showj = 0;
    qint64 usuario = kUsuario;
    qint64 centro = kCentro;
    qint64 hipodromo = kHipodromo;
    QDate fecha = kHoy;
    QString hora = QStringLiteral("10:15:00");
};

struct Exotica {
    qint64 carrera = 4;
    qint64 juego = 2;
    double monto = 6;
    QString jugada = QStringLiteral("1-2/3");
    qint64 cantidad = 3;
    double factor = 1;
    qint64 usuario = kUsuario;
    qint64 centro = kCentro;
    qint64 hipodromo = kHipodromo;
    QDate fecha = kHoy;
    QString hora = QStringLiteral("11:20:00");
};

struct Vendido {
    qint64 clave = 0;
    QString numero;
};

// Vende un boleto de ganador/place/show del día y lo sella como la venta.
inline Vendido venderDirecta(const Directa& d)
{
    // La clave la da la secuencia (el valor por omisión de la columna); RETURNING la devuelve.
    const qint64 clave = kt::central().consultar(
        QStringLiteral("INSERT INTO ma_principal (carrera, caballo, win, place, showj, id_usuario, id_ch, hora, fecha, "
                       "estatus, nu_boleto, cobrado, fecha_cobro, llave, llave2, llave3, llave4, llave5, llave6, "
                       "id_hipodromo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, '0', 0, '', '0', '0', '0', '0', '0', '0', ?) "
                       "RETURNING numero"),
        {d.carrera, d.caballo, d.win, d.place, d.showj, d.usuario, d.centro, d.hora, d.fecha, d.hipodromo})
        .valor(0, 0).toLongLong();
    const QString numero = NumeroBoleto(TipoBoleto::GanadorPlaceShow, d.fecha, clave);
    kt::central().ejecutar(
        QStringLiteral("UPDATE ma_principal SET nu_boleto = ?, llave = ?, llave2 = ?, llave5 = ? WHERE numero = ?"),
        {numero, selloVenta(QString::number(d.caballo), d.centro, numero),
         selloVenta(TextoNumeroSello(d.win + d.showj + d.place), d.centro, numero),
         selloVenta(QString::number(d.carrera), d.centro, numero), clave});
    return {clave, numero};
}

// Vende un boleto exótico o pick del día y lo sella como la venta.
inline Vendido venderExotica(const Exotica& x)
{
    const qint64 clave = kt::central()
                             .consultar(QStringLiteral(
                                            "INSERT INTO ma_exoticas (id_ch, fecha, jugada, monto, estatus, cobrado, "
                                            "fecha_cobro, id_hipodromo, carrera, nu_boleto, hora, cantidad, id_usuario, "
                                            "factor, id_juego) VALUES (?, ?, ?, ?, 0, 0, '', ?, ?, '', ?, ?, ?, ?, ?) "
                                            "RETURNING id_exotica"),
                                        {x.centro, x.fecha, x.jugada, x.monto, x.hipodromo, x.carrera, x.hora,
                                         x.cantidad, x.usuario, x.factor, x.juego})
                             .valor(0, 0)
                             .toLongLong();
    const QString numero = NumeroBoleto(TipoBoleto::Exotico, x.fecha, clave);
    kt::central().ejecutar(
        QStringLiteral("UPDATE ma_exoticas SET nu_boleto = ?, llave1 = ?, llave2 = ?, llave5 = ? WHERE id_exotica = ?"),
        {numero, selloVenta(QString::number(x.juego), x.centro, numero),
         selloVenta(TextoNumeroSello(x.monto), x.centro, numero), selloVenta(QString::number(x.carrera), x.centro, numero),
         clave});
    return {clave, numero};
}

// Premia un boleto del día como el procesamiento de resultados: estatus, premio y sello
// del premio (la carrera con la fecha o con el centro).
inline void premiarDirecta(const Vendido& v, double premio, int estatus = 1)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT carrera, fecha FROM ma_principal WHERE numero = ?"), {v.clave});
    const QString texto = QString::number(r.valor(0, u"carrera").toLongLong()) +
                          r.valor(0, u"fecha").toDate().toString(QStringLiteral("yyyy-MM-dd"));
    kt::central().ejecutar(
        QStringLiteral("UPDATE ma_principal SET estatus = ?, cobrado = ?, llave6 = ? WHERE numero = ?"),
        {estatus, premio, Encriptar(texto, kt::claveCifrado()), v.clave});
}

inline void premiarExotica(const Vendido& v, double premio, int estatus = 1)
{
    const Resultado r = kt::central().consultar(
        QStringLiteral("SELECT carrera, id_ch FROM ma_exoticas WHERE id_exotica = ?"), {v.clave});
    const QString texto = QString::number(r.valor(0, u"carrera").toLongLong()) +
                          QString::number(r.valor(0, u"id_ch").toLongLong());
    kt::central().ejecutar(
        QStringLiteral("UPDATE ma_exoticas SET estatus = ?, cobrado = ?, llave6 = ? WHERE id_exotica = ?"),
        {estatus, premio, Encriptar(texto, kt::claveCifrado()), v.clave});
}

// Un boleto ya archivado en un histórico, con el número dado (los números no llevan año).
// La llave de trabajo que guarda una fila histórica: cualquiera, con tal de que dos filas de
// una misma fecha no la compartan.
inline qint64 claveDeTrabajo()
{
    static qint64 siguiente = 0;
    return ++siguiente;
}

inline qint64 archivarDirecta(const QString& numero, const Directa& d, int estatus, double premio)
{
    return kt::central()
        .ejecutar(QStringLiteral("INSERT INTO map_ventaspasadas (numero, carrera, caballo, win, place, showj, "
                                 "id_usuario, id_ch, hora, fecha, estatus, nu_boleto, cobrado, id_hipodromo) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {claveDeTrabajo(), d.carrera, d.caballo, d.win, d.place, d.showj, d.usuario, d.centro, d.hora,
                   d.fecha, estatus, numero, premio, d.hipodromo})
        .nuevaClave;
}

inline qint64 archivarExotica(const QString& numero, const Exotica& x, int estatus, double premio)
{
    return kt::central()
        .ejecutar(QStringLiteral("INSERT INTO maex_ventaspasadas (id_exotica, id_ch, fecha, jugada, monto, estatus, "
                                 "cobrado, id_hipodromo, carrera, nu_boleto, hora, cantidad, id_usuario, factor, "
                                 "id_juego) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {claveDeTrabajo(), x.centro, x.fecha, x.jugada, x.monto, estatus, premio, x.hipodromo, x.carrera,
                   numero, x.hora, x.cantidad, x.usuario, x.factor, x.juego})
        .nuevaClave;
}

inline qint64 contar(const QString& sql, const QVariantList& parametros = {})
{
    return kt::central().consultar(sql, parametros).valor(0, 0).toLongLong();
}

}  // namespace cobro
