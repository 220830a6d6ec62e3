/*
 * Reads from the database what the payment receipt and the day summary need to know about a race.
 * Both readers fetch at most one row of carreras and pass it through LlegadaDeFila, which alone
 * maps result columns to LlegadaCarrera. A race without a row gives an empty optional instead of
 * an error, so callers must allow for it.
 */
#include "sale/payment/DatosRecibo.h"

#include "core/db/Conexion.h"

LlegadaCarrera LlegadaDeFila(const Resultado& r, qsizetype f)
{
    const auto d = [&](const char16_t* columna) { return r.valor(f, QStringView(columna)).toDouble(); };
    LlegadaCarrera l;
    // The order is a contract: two slots per finishing place, first the "a" horse and then the "b"
    // one. Second place therefore sits at indexes 2 and 3, where
    // Frame_CuadreFinal::escribirResultado looks for it. The loop runs to the size of caballos,
    // which must not exceed these six names.
    const char16_t* llegadas[] = {u"llegada1a", u"llegada1b", u"llegada2a", u"llegada2b", u"llegada3a", u"llegada3b"};
    for (std::size_t i = 0; i < l.caballos.size(); ++i)
        l.caballos[i] = r.valor(f, QStringView(llegadas[i])).toLongLong();
    l.divWin1a = d(u"div_win1a");
    l.divPlace1a = d(u"div_place1a");
    l.divShow1a = d(u"div_show1a");
    l.divWin1b = d(u"div_win1b");
    l.divPlace1b = d(u"div_place1b");
    l.divShow1b = d(u"div_show1b");
    l.divPlace2a = d(u"div_place2a");
    l.divShow2a = d(u"div_show2a");
    l.divPlace2b = d(u"div_place2b");
    l.divShow2b = d(u"div_show2b");
    l.divShow3a = d(u"div_show3a");
    l.divShow3b = d(u"div_show3b");
    l.divExacta = d(u"div_exacta");
    l.divTrifecta = d(u"div_trifecta");
    l.divSuperfecta = d(u"div_superfecta");
    return l;
}

DatosRecibo LeerDatosRecibo(Conexion& conexion, const BoletoCobro& boleto)
{
    DatosRecibo datos;
    QString sql = QStringLiteral("SELECT * FROM carreras WHERE fecha = ? AND id_hipodromo = ? AND carrera = ?");
    QVariantList parametros{boleto.fechaVenta, boleto.hipodromo, boleto.carrera};
    // A non-exotic ticket needs the row of its own horse; an exotic one takes the first row of the
    // race. The extra placeholder and its parameter must be added together.
    if (!boleto.exotico()) {
        sql += QStringLiteral(" AND nu_caballo = ?");
        parametros << boleto.caballo;
    }
    sql += QStringLiteral(" ORDER BY id_carrera LIMIT 1");
    const Resultado carrera = conexion.consultar(sql, parametros);
    if (!carrera.vacio())
        datos.llegada = LlegadaDeFila(carrera, 0);

    const Resultado hipodromo = conexion.consultar(
        QStringLiteral("SELECT hipodromo FROM hipodromos WHERE id_hipodromo = ?"), {boleto.hipodromo});
    if (!hipodromo.vacio())
        datos.hipodromo = hipodromo.valor(0, u"hipodromo").toString();
    datos.hora = LeerConfiguracionCobro(conexion).hora;
    return datos;
}

std::optional<LlegadaCarrera> LeerLlegadaCarrera(Conexion& conexion, QDate fecha, qint64 idHipodromo, qint64 carrera)
{
    const Resultado r = conexion.consultar(QStringLiteral("SELECT * FROM carreras WHERE carrera = ? AND fecha = ? "
                                                          "AND id_hipodromo = ? ORDER BY id_carrera LIMIT 1"),
                                           {carrera, fecha, idHipodromo});
    if (r.vacio())
        return std::nullopt;
    return LlegadaDeFila(r, 0);
}
