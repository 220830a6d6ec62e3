// El guardado de una casilla que comparten el tablero y la hoja del administrador: cada uno
// con su regla de nivel, sus mensajes y su lectura de montos, contra las filas guardadas.
#include "auction/board/GuardadoCasilla.h"
#include "auction/board/ReglasTablero.h"
#include "subasta_datos.h"

using namespace subasta;

namespace {

// Runs the auction cell save against the demo database and checks the reply it gives as well as
// the rows it leaves behind. A table of cases drives the first test: each one rebuilds race 50,
// reads its rows as a window would, optionally lets another save get in first, sets the race
// state, and then saves one cell under the board's or the sheet's rules. The rows read before
// those changes stand for what the window still shows, so the order of these steps is what makes
// stale and closed cases possible. A second, database-free test covers the half amount proposed
// from the first round.
class SubastaCasillas : public BaseSubasta {};

enum class Hoja { Tablero, Administrador };

ReglasCasillas reglasDe(Hoja h) { return h == Hoja::Tablero ? ReglasCasillasTablero() : ReglasCasillasHoja(); }

// Cases are filled by position, so a field added or moved here shifts every initializer in the
// table. The char pointers are not owned and must stay valid until the loop ends.
struct Caso {
    const char* nombre;
    Hoja hoja;
    const char* nivel;
    ColumnaTablero columna;
    const char* texto;
    int ventaRemate;  // venta_rm de la carrera
    int win;          // win de sus filas
    bool atrasado;    // lo leído es 0 pero otro puesto ya guardó 100 en tabla1
    CasillaGuardada::Paso paso;
    // Empty when the save is accepted or nothing changed; otherwise compared word for word.
    QString aviso;
    // Not a copy of venta_rm: the sheet saves with venta_rm at 0 and expects false, while a
    // processed auction expects true with venta_rm at 1.
    bool carreraCerrada;
    QVariant guardado;  // la columna de la casilla en la fila del caballo 1 tras el guardado
};

using P = CasillaGuardada::Paso;
using C = ColumnaTablero;

const QString kMontos = QStringLiteral("SU NIVEL DE USUARIO NO PERMITE CAMBIAR MONTOS, EL VALOR NO SE GUARDO");
const QString kCompradores = QStringLiteral("SU NIVEL DE USUARIO NO PERMITE CAMBIAR COMPRADORES, EL VALOR NO SE GUARDO");
const QString kPote = QStringLiteral("SU NIVEL DE USUARIO NO PERMITE CAMBIAR EL POTE, EL VALOR NO SE GUARDO");
const QString kSoloAdministrador = QStringLiteral("SOLO UN ADMINISTRADOR PUEDE CORREGIR EL REMATE, EL VALOR NO SE GUARDO");
const QString kCerrada = QStringLiteral("LA CARRERA ESTA CERRADA PARA EL REMATE, EL VALOR NO SE GUARDO");
const QString kProcesada = QStringLiteral("EL REMATE DE ESTA CARRERA YA FUE PROCESADO, EL VALOR NO SE GUARDO");
const QString kOtroPuesto =
    QStringLiteral("OTRO PUESTO CAMBIO ESTE VALOR, EL SUYO NO SE GUARDO. SE MUESTRA EL VALOR GUARDADO");

// Names returned here must be in the list that columna() accepts, or it throws. Pote leaves the
// switch for the final return, so every path yields a name, and with no default a compiler can
// warn about an unhandled enumerator.
QString columnaSql(C c)
{
    switch (c) {
    case C::Tabla1:
        return QStringLiteral("tabla1");
    case C::Mesa1:
        return QStringLiteral("mesa1");
    case C::Tabla2:
        return QStringLiteral("tabla2");
    case C::Mesa2:
        return QStringLiteral("mesa2");
    case C::Pote:
        break;
    }
    return QStringLiteral("pote");
}

TEST_F(SubastaCasillas, CadaVentanaGuardaConSuNivelSusMensajesYSuLectura)
{
    // One character over the limit, the shortest text that must be refused.
    const QString largo(LargoComprador() + 1, QLatin1Char('X'));
    // These two expected messages come from the functions that produce them, so rewording them
    // does not break the table. The assertions below matter because an empty text would let a case
    // pass without any notice.
    const QString rechazoHoja = LeerCasillaHoja(C::Tabla1, u"15.5").rechazo;
    const QString rechazoLargo = RechazoComprador(C::Mesa1, largo);
    ASSERT_FALSE(rechazoHoja.isEmpty());
    ASSERT_FALSE(rechazoLargo.isEmpty());
    // Needs a name of its own: the case keeps only a pointer into this buffer, and a temporary
    // would be gone before the loop reads it.
    const QByteArray largoLatin1 = largo.toLatin1();
    const std::vector<Caso> casos = {
        {"monto del tablero", Hoja::Tablero, "Subasta", C::Tabla1, "100", 1, 0, false, P::Guardada, {}, false, 100.0},
        {"monto con decimales del tablero", Hoja::Tablero, "Subasta", C::Tabla2, "15,5", 1, 0, false, P::Guardada, {},
         false, 15.5},
        {"lo guardado no pregunta el nivel", Hoja::Tablero, "Supervisor", C::Tabla1, "0", 1, 0, false, P::SinCambio,
         {}, false, 0.0},
        {"el supervisor no cambia montos", Hoja::Tablero, "Supervisor", C::Tabla1, "100", 1, 0, false, P::Negada,
         kMontos, false, 0.0},
        {"el supervisor no cambia el pote", Hoja::Tablero, "Supervisor", C::Pote, "50", 1, 0, false, P::Negada, kPote,
         false, 0.0},
        {"el supervisor cambia compradores", Hoja::Tablero, "Supervisor", C::Mesa1, "PEDRO", 1, 0, false, P::Guardada,
         {}, false, QStringLiteral("PEDRO")},
        {"el socio no cambia compradores", Hoja::Tablero, "Socio", C::Mesa2, "PEDRO", 1, 0, false, P::Negada,
         kCompradores, false, QString()},
        {"el socio cambia montos", Hoja::Tablero, "Socio", C::Tabla1, "80", 1, 0, false, P::Guardada, {}, false, 80.0},
        {"pote negativo del tablero", Hoja::Tablero, "Subasta", C::Pote, "-5,5", 1, 0, false, P::Guardada, {}, false,
         -5.5},
        {"comprador más largo que su columna", Hoja::Tablero, "Subasta", C::Mesa1, largoLatin1.constData(), 1, 0, false,
         P::Negada, rechazoLargo, false, QString()},
        {"carrera cerrada en el tablero", Hoja::Tablero, "Subasta", C::Tabla1, "100", 0, 0, false, P::Negada, kCerrada,
         true, 0.0},
        {"tablero atrasado", Hoja::Tablero, "Subasta", C::Tabla1, "80", 1, 0, true, P::Negada, kOtroPuesto, false,
         100.0},
        {"la hoja corrige una carrera cerrada", Hoja::Administrador, "Administrador", C::Tabla1, "100", 0, 0, false,
         P::Guardada, {}, false, 100.0},
        {"la hoja sólo para administradores", Hoja::Administrador, "Subasta", C::Tabla1, "100", 1, 0, false, P::Negada,
         kSoloAdministrador, false, 0.0},
        {"ni el pote de la hoja", Hoja::Administrador, "Gerente", C::Pote, "100", 1, 0, false, P::Negada,
         kSoloAdministrador, false, 0.0},
        {"puja con decimales en la hoja", Hoja::Administrador, "Administrador Oculto", C::Tabla1, "15.5", 1, 0, false,
         P::Negada, rechazoHoja, false, 0.0},
        {"comprador de la hoja", Hoja::Administrador, "Administrador", C::Mesa2, "casa", 0, 0, false, P::Guardada, {},
         false, QStringLiteral("casa")},
        {"remate procesado", Hoja::Administrador, "Administrador", C::Pote, "70", 1, 1, false, P::Negada, kProcesada,
         true, 0.0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras_remate"));
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras WHERE carrera >= 50"));
        crearCarrera(50, {1, 2});
        const QList<FilaTablero> filas = AbrirFilasRemate(kt::central(), clave(50), 10);
        // The stored value goes from 0 to 100 while filas[0] still holds 0. The case then tries to
        // write 80, is refused, and 100 must remain.
        if (caso.atrasado) {
            ASSERT_EQ(GuardarMonto(kt::central(), clave(50), filas[0].idCarrera, CampoMonto::Tabla1, 0, 100),
                      Guardado::Guardado);
        }
        // crearCarrera leaves the race open, so a 0 here closes it only after the rows were read,
        // as if it closed while the window was showing it.
        fijarVentaRemate(50, caso.ventaRemate);
        // No WHERE is needed, since the table was emptied at the start of the case and holds only
        // this race's rows.
        kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET win = ?"), {caso.win});
        const CasillaGuardada hecho =
            GuardarCasilla(kt::central(), reglasDe(caso.hoja), QString::fromLatin1(caso.nivel), clave(50), filas[0],
                           caso.columna, QString::fromLatin1(caso.texto));
        EXPECT_EQ(hecho.paso, caso.paso);
        EXPECT_EQ(hecho.aviso, caso.aviso);
        EXPECT_EQ(hecho.carreraCerrada, caso.carreraCerrada);
        // An unchanged value also counts as saved: typing "0" over a stored 0 gives SinCambio,
        // even for a level that may not change amounts.
        EXPECT_EQ(hecho.guardada(), caso.paso != P::Negada);
        const QVariantList guardados = columna(columnaSql(caso.columna), 50);
        // Horses 1 and 2, ordered by nu_caballo, so index 0 is the edited horse.
        ASSERT_EQ(guardados.size(), 2);
        EXPECT_EQ(guardados[0], caso.guardado);
        if (caso.columna == C::Pote) {
            EXPECT_EQ(guardados[1], caso.guardado);  // el pote es de toda la carrera
        }
        if (caso.paso == P::Guardada) {
            // Lo leído que la ventana anota es la fila tal como quedó guardada.
            EXPECT_EQ(std::optional(hecho.fila), LeerFilaTablero(kt::central(), clave(50), filas[0].idCarrera));
        }
    }
}

// The expected halves fit adding 1 first when the whole part is odd: 15 gives 16 / 2 = 8 and 13,4
// gives 14.4 / 2 = 7.2, while 14 gives 7 and 2.5 gives 1.25. A decimal comma is accepted on input,
// but the proposal is written with a point.
TEST(SubastaMitad, LaTanda1ProponeSuMitadSiEsUnMontoQueSeGuarda)
{
    struct Mitad {
        Hoja hoja;
        const char* tanda1;
        // No value means nothing is proposed, as for zero, empty text, non-numbers, an oversized
        // amount, or decimals under the sheet's rules.
        std::optional<QString> propuesta;
    };
    const Mitad casos[] = {
        {Hoja::Tablero, "15", QStringLiteral("8")},      {Hoja::Tablero, "14", QStringLiteral("7")},
        {Hoja::Tablero, "13,4", QStringLiteral("7.2")},  {Hoja::Tablero, "2.5", QStringLiteral("1.25")},
        {Hoja::Tablero, "0", std::nullopt},              {Hoja::Tablero, "", std::nullopt},
        {Hoja::Tablero, "12a", std::nullopt},            {Hoja::Tablero, "99999999999999999999", std::nullopt},
        {Hoja::Administrador, "15", QStringLiteral("8")}, {Hoja::Administrador, "13.4", std::nullopt},
    };
    for (const Mitad& c : casos)
        EXPECT_EQ(MitadPropuesta(reglasDe(c.hoja), QString::fromLatin1(c.tanda1)), c.propuesta) << c.tanda1;
}

}  // namespace
