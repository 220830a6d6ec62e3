/*
 * Stores an exotic or pick ticket: one row in ma_exoticas, then one detail row per combination in
 * the table of its game. GuardarBoletoExotico derives the number, seal keys and seals from the key
 * it is given and returns them. DetalleDeBoleto and BoletoPropioExotico copy from that result what
 * the detail rows and a later search for the ticket need. Both writing functions demand an open
 * transaction, which the caller begins and ends, so ticket and combinations can be committed or
 * rolled back together.
 */
#include "sale/exotic/BoletoExotico.h"

#include "core/Cifrado.h"
#include "core/Montos.h"
#include "core/NumerosBoleto.h"
#include "core/db/ErrorBD.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace {

void exigirTransaccion(const Conexion& con)
{
    if (!con.enTransaccion())
        throw std::logic_error("El boleto exótico se guarda dentro de una transacción");
}

// Caballos por fila: las llegadas del exótico o los tramos del pick.
int caballosPorFila(CodigoJuego juego)
{
    // This count drives both the column list and the validation of combinations; games not listed
    // here go to carrerasDelPick.
    switch (juego) {
    case CodigoJuego::Exacta:
        return 2;
    case CodigoJuego::Trifecta:
        return 3;
    case CodigoJuego::Superfecta:
        return 4;
    default:
        return carrerasDelPick(juego);
    }
}

// La cabecera del INSERT y el grupo de una fila, con los nombres fijos de las columnas.
struct SentenciaDetalle {
    QString cabecera;
    QString grupo;
};

// Builds the column list and the value group in step, so each column added needs its value at the
// same position. The placeholders must also match the order in which GuardarCombinaciones binds
// values. An exacta has 12 columns but 9 placeholders, because ver, ret1 and ret2 are written as
// literal zeros.
SentenciaDetalle sentenciaDetalle(CodigoJuego juego)
{
    const int n = caballosPorFila(juego);
    QStringList columnas{QStringLiteral("id_hipodromo")};
    QStringList valores{QStringLiteral("?")};
    // A pick spans several races and stores its first and last; the other games store a single
    // one.
    if (esPick(juego)) {
        columnas << QStringLiteral("carrera_inicio") << QStringLiteral("carrera_final");
        valores << QStringLiteral("?") << QStringLiteral("?");
    } else {
        columnas << QStringLiteral("carrera");
        valores << QStringLiteral("?");
    }
    columnas << QStringLiteral("monto");
    valores << QStringLiteral("?");
    for (int i = 1; i <= n; ++i) {
        columnas << QStringLiteral("c%1").arg(i);
        valores << QStringLiteral("?");
    }
    columnas << QStringLiteral("fecha") << QStringLiteral("nu_boleto") << QStringLiteral("ver")
             << QStringLiteral("id_ch");
    valores << QStringLiteral("?") << QStringLiteral("?") << QStringLiteral("0") << QStringLiteral("?");
    for (int i = 1; i <= n; ++i) {
        columnas << QStringLiteral("ret%1").arg(i);
        valores << QStringLiteral("0");
    }
    columnas << QStringLiteral("aptas");
    valores << QStringLiteral("?");
    return {QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(tablaDetalleJuego(juego), columnas.join(u',')),
            QLatin1Char('(') + valores.join(u',') + QLatin1Char(')')};
}

}  // namespace

QString TextoMontoExotico(double monto) { return TextoNumeroSello(monto); }

QString NumeroBoletoExotico(QDate fechaNegocio, qint64 idExotica)
{
    return NumeroBoleto(TipoBoleto::Exotico, fechaNegocio, idExotica);
}

// The three keys share a suffix, centre plus ticket number, and differ in their prefix: game code,
// amount text or race. For race 5 and centre 12 the third key is 512 followed by the ticket
// number.
ClavesSelloExotico ClavesSelloBoletoExotico(CodigoJuego juego, const QString& textoMonto, qint64 carrera,
                                            qint64 idCentro, const QString& nuBoleto)
{
    const QString centro = QString::number(idCentro);
    return {QString::number(aEntero(juego)) + centro + nuBoleto, textoMonto + centro + nuBoleto,
            QString::number(carrera) + centro + nuBoleto};
}

// The same text, the ticket number, is encrypted three times, once under each key, so each seal
// ties that number to a different fact of the sale.
SellosExotico SellarBoletoExotico(const ClavesSelloExotico& claves, const QString& nuBoleto)
{
    return {Encriptar(nuBoleto, claves.ClaveSello1), Encriptar(nuBoleto, claves.ClaveSello2),
            Encriptar(nuBoleto, claves.ClaveSello5)};
}

BoletoExoticoGuardado GuardarBoletoExotico(Conexion& con, const FilaBoletoExotico& f, qint64 clave)
{
    exigirTransaccion(con);
    // Checked before anything is derived, since the number and, through it, the seals depend on
    // this key.
    if (clave <= 0)
        throw ErrorBD(QStringLiteral("La base no dio la clave del boleto."));
    // The order matters: the number needs the key, the seal keys need the amount text and the
    // number, and the seals need both. The amount text is made once and used for the seal key, the
    // monto column and later the detail rows, so all three agree.
    BoletoExoticoGuardado b;
    b.textoMonto = TextoMontoExotico(f.monto);
    b.idExotica = clave;
    b.nuBoleto = NumeroBoletoExotico(f.fecha, b.idExotica);
    b.claves = ClavesSelloBoletoExotico(f.juego, b.textoMonto, f.carrera, f.idCentro, b.nuBoleto);
    b.sellos = SellarBoletoExotico(b.claves, b.nuBoleto);
    // Las 22 columnas en su orden, con su número y sus sellos, en un insert; RETURNING da la
    // fila escrita en el mismo intercambio.
    const Resultado fila = con.consultar(
        QStringLiteral("INSERT INTO ma_exoticas (id_exotica, id_ch, fecha, jugada, monto, estatus, cobrado, "
                       "fecha_cobro, id_hipodromo, carrera, llave1, llave2, llave3, llave4, llave5, llave6, "
                       "nu_boleto, hora, cantidad, id_usuario, factor, id_juego) "
                       "VALUES (?, ?, ?, ?, ?, 0, 0, '', ?, ?, ?, ?, '', '', ?, '', ?, ?, ?, ?, ?, ?) "
                       "RETURNING id_exotica"),
        {b.idExotica, f.idCentro, f.fecha, f.jugada, b.textoMonto, f.idHipodromo, f.carrera, b.sellos.llave1,
         b.sellos.llave2, b.sellos.llave5, b.nuBoleto, f.hora.toString(QStringLiteral("HH:mm:ss")), f.cantidad,
         f.idUsuario, TextoMontoExotico(f.factor), qint64(aEntero(f.juego))});
    // One returned row is the proof that the insert took place.
    if (fila.filas() != 1)
        throw ErrorBD(QStringLiteral("No se pudo guardar el boleto %1.").arg(b.nuBoleto));
    return b;
}

// Gathers the values just written to the row, so that after a lost connection the search can match
// this sale and no other with the same number.
BoletoPropio BoletoPropioExotico(const BoletoExoticoGuardado& boleto, qint64 idUsuario, const QString& jugada)
{
    return {TablaBoleto::Exoticas, boleto.idExotica, boleto.nuBoleto, idUsuario, boleto.sellos.llave1,
            boleto.sellos.llave2, jugada};
}

DetalleCombinaciones DetalleDeBoleto(const FilaBoletoExotico& fila, const BoletoExoticoGuardado& boleto,
                                     qint64 aptas)
{
    DetalleCombinaciones d;
    d.juego = fila.juego;
    d.idHipodromo = fila.idHipodromo;
    d.carrera = fila.carrera;
    d.textoMonto = boleto.textoMonto;
    d.fecha = fila.fecha;
    d.nuBoleto = boleto.nuBoleto;
    d.idCentro = fila.idCentro;
    d.aptas = aptas;
    return d;
}

void GuardarCombinaciones(Conexion& con, const DetalleCombinaciones& d, const Combinaciones& combinaciones,
                          qsizetype filasPorLote)
{
    exigirTransaccion(con);
    const int n = caballosPorFila(d.juego);
    // All combinations are checked before the first insert, so an invalid one is refused without
    // writing any detail row. An empty list passes and inserts nothing.
    for (const Combinacion& c : combinaciones)
        if (c.size() != n || std::any_of(c.begin(), c.end(), [](int caballo) { return caballo < 1; }))
            throw std::invalid_argument("Una combinación no tiene un caballo válido por llegada");
    // The loop advances by this amount, so zero or a negative value would never reach the end.
    if (filasPorLote < 1)
        filasPorLote = 1;

    const SentenciaDetalle s = sentenciaDetalle(d.juego);
    const bool pick = esPick(d.juego);
    // Both ends are included: a six-race pick starting at race 3 ends at 3 + 6 - 1 = 8. It is
    // bound only for picks.
    const qint64 carreraFinal = d.carrera + n - 1;
    QString sqlLleno;  // la sentencia de un lote entero se arma una vez
    for (qsizetype desde = 0; desde < combinaciones.size(); desde += filasPorLote) {
        // The last batch may be shorter: 10 combinations in batches of 4 go as 4, 4 and 2. The
        // second reuses the text of the first, and the third builds its own with two groups.
        const qsizetype filas = std::min(filasPorLote, combinaciones.size() - desde);
        QString sql;
        if (filas == filasPorLote && !sqlLleno.isEmpty()) {
            sql = sqlLleno;
        } else {
            QStringList grupos;
            grupos.reserve(filas);
            for (qsizetype i = 0; i < filas; ++i)
                grupos.append(s.grupo);
            sql = s.cabecera + grupos.join(u',');
            if (filas == filasPorLote)
                sqlLleno = sql;
        }
        QVariantList valores;
        // A pick row binds exactly n + 8 values; the other games bind one fewer, as they have no
        // final race.
        valores.reserve(filas * (n + 8));
        for (qsizetype i = desde; i < desde + filas; ++i) {
            valores << d.idHipodromo << d.carrera;
            if (pick)
                valores << carreraFinal;
            valores << d.textoMonto;
            for (const int caballo : combinaciones[i])
                valores << qint64(caballo);
            valores << d.fecha << d.nuBoleto << d.idCentro << d.aptas;
        }
        const Ejecucion e = con.ejecutar(sql, valores);
        // Earlier batches are already written in the open transaction at this point, so the caller
        // has to roll it back to avoid keeping a partial ticket.
        if (e.filas != filas)
            throw ErrorBD(QStringLiteral("No se guardaron todas las combinaciones del boleto %1.").arg(d.nuBoleto));
    }
}
