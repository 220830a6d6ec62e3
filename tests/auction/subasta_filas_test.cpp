// Filas de carreras_remate del tablero: creación una sola vez (también con dos tableros a la
// vez), porcentaje, y los guardados con su comparación y sus rechazos.
#include "subasta_datos.h"

#include <mutex>
#include <thread>

using namespace subasta;

namespace {

// Checks the rows behind the board against the central test database: opening a race creates its
// rows in carreras_remate, and the later saves change them. A single-value save takes the value
// the caller last read and the new one, and writes when the first still matches the row. The tests
// check the returned status and then read the columns back, so a refusal also has to leave the
// data alone. Order matters inside a test, since the value one step stores is the one the next
// must present as read. The last test covers the manager's password by centre.
class SubastaFilas : public BaseSubasta {};

TEST_F(SubastaFilas, LaPrimeraAperturaCreaUnaFilaPorCorredor)
{
    // The runners go in as 3, 1, 2 and the rows come back as 1, 2, 3, so filas[2] is horse 3. Its
    // name loses the apostrophe: O'BRIEN becomes OBRIEN.
    crearCarrera(50, {3, 1, 2}, 1, {QStringLiteral("O'BRIEN"), QStringLiteral("UNO"), QStringLiteral("DOS")});
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE carrera = 50 AND nu_caballo = 2"));
    const QList<FilaTablero> filas = AbrirFilasRemate(kt::central(), clave(50), 10);
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(columna(QStringLiteral("nu_caballo"), 50), (QVariantList{1LL, 2LL, 3LL}));
    EXPECT_EQ(filas[2].caballo, QStringLiteral("OBRIEN"));
    EXPECT_EQ(filas[1].retirado, 1);
    // Otra vez, con otro porcentaje: ninguna fila nueva, el porcentaje al día.
    AbrirFilasRemate(kt::central(), clave(50), 12.5);
    EXPECT_EQ(columna(QStringLiteral("porcentaje"), 50), (QVariantList{12.5, 12.5, 12.5}));
    // Otro centro: su propio juego de filas.
    AbrirFilasRemate(kt::central(), clave(50, 2), 10);
    EXPECT_EQ(columna(QStringLiteral("nu_caballo"), 50, 2).size(), 3);
    // Una carrera procesada conserva su porcentaje.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET win = 1 WHERE id_ch = 1"));
    AbrirFilasRemate(kt::central(), clave(50), 20);
    EXPECT_EQ(columna(QStringLiteral("porcentaje"), 50), (QVariantList{12.5, 12.5, 12.5}));
    // Sin corredores no se crea nada.
    EXPECT_TRUE(AbrirFilasRemate(kt::central(), clave(99), 10).isEmpty());
}

TEST_F(SubastaFilas, DosTablerosQueAbrenLaCarreraALaVezCreanUnSoloJuego)
{
    QList<int> numeros;
    for (int i = 1; i <= 14; ++i)
        numeros.append(i);
    // Repeating the race five times gives the two threads more chances to overlap. Each round
    // deletes the old rows and uses a new race number, 50 to 54.
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras_remate"));
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras WHERE carrera >= 50"));
        crearCarrera(50 + vuelta, numeros);
        std::mutex candado;
        QStringList fallas;
        // Each thread opens its own connection. ErrorBD is caught here because an exception
        // leaving a thread function would end the process; the mutex is needed as both threads may
        // append at once.
        auto abrir = [&] {
            try {
                Conexion propia = kt::nuevaConexion();
                AbrirFilasRemate(propia, clave(50 + vuelta), 10);
            } catch (const ErrorBD& e) {
                const std::lock_guard<std::mutex> cerrado(candado);
                fallas << e.mensaje();
            }
        };
        std::thread a(abrir);
        std::thread b(abrir);
        // Both joins must come before fallas is read and before the ASSERT can return: destroying
        // a joinable std::thread terminates the program.
        a.join();
        b.join();
        ASSERT_TRUE(fallas.isEmpty()) << fallas.join(QLatin1Char('\n')).toStdString();
        // 14 runners must give 14 rows; 28 would mean that both boards had inserted their set.
        EXPECT_EQ(columna(QStringLiteral("nu_caballo"), 50 + vuelta).size(), 14) << vuelta;
    }
}

TEST_F(SubastaFilas, GuardadosComparanConLoLeidoYRespetanElEstadoDeLaCarrera)
{
    crearCarrera(50, {1, 2});
    const QList<FilaTablero> filas = AbrirFilasRemate(kt::central(), clave(50), 10);
    const qint64 id = filas[0].idCarrera;
    // The last two arguments are the value read and the new value. A fresh row holds 0, so the 0
    // matches and 100 is written.
    EXPECT_EQ(GuardarMonto(kt::central(), clave(50), id, CampoMonto::Tabla1, 0, 100), Guardado::Guardado);
    EXPECT_EQ(GuardarMonto(kt::central(), clave(50), id, CampoMonto::Tabla1, 100, 100), Guardado::SinCambio);
    // Un tablero atrasado (leyó 0) no pisa el 100.
    EXPECT_EQ(GuardarMonto(kt::central(), clave(50), id, CampoMonto::Tabla1, 0, 80), Guardado::ValorCambiado);
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50), (QVariantList{100.0, 0.0}));
    EXPECT_EQ(GuardarComprador(kt::central(), clave(50), id, CampoComprador::Mesa1, {}, QStringLiteral("CASA")),
              Guardado::Guardado);
    // CASA to casa differs in case alone, yet it counts as a change and is saved.
    EXPECT_EQ(GuardarComprador(kt::central(), clave(50), id, CampoComprador::Mesa1, QStringLiteral("CASA"),
                               QStringLiteral("casa")),
              Guardado::Guardado);
    // Un comprador con acentos o signos de Windows-1252 se compara con lo guardado como es:
    // el siguiente cambio no se toma por el de otro puesto.
    EXPECT_EQ(GuardarComprador(kt::central(), clave(50), id, CampoComprador::Mesa1, QStringLiteral("casa"),
                               QStringLiteral("josé “el €”")),
              Guardado::Guardado);
    EXPECT_EQ(GuardarComprador(kt::central(), clave(50), id, CampoComprador::Mesa1, QStringLiteral("josé “el €”"),
                               QStringLiteral("casa")),
              Guardado::Guardado);
    // The row holds casa by now, so the value given as read is stale and pedro is refused.
    EXPECT_EQ(GuardarComprador(kt::central(), clave(50), id, CampoComprador::Mesa1, QStringLiteral("josé"),
                               QStringLiteral("pedro")),
              Guardado::ValorCambiado);
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[0], QVariant(QStringLiteral("casa")));
    // The pote belongs to the whole race: one save writes -5.5 in both rows.
    EXPECT_EQ(GuardarPote(kt::central(), clave(50), 0, -5.5), Guardado::Guardado);
    EXPECT_EQ(columna(QStringLiteral("pote"), 50), (QVariantList{-5.5, -5.5}));
    EXPECT_EQ(TodosParaLaCasa(kt::central(), clave(50)), Guardado::Guardado);
    EXPECT_EQ(columna(QStringLiteral("mesa2"), 50), (QVariantList{QStringLiteral("casa"), QStringLiteral("casa")}));
    EXPECT_EQ(InvalidarCaballo(kt::central(), clave(50), filas[1].idCarrera), Guardado::Guardado);
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50), (QVariantList{QStringLiteral("casa"), QStringLiteral("INV")}));

    // Carrera cerrada: nada se guarda.
    fijarVentaRemate(50, 0);
    EXPECT_EQ(GuardarMonto(kt::central(), clave(50), id, CampoMonto::Tabla2, 0, 50), Guardado::CarreraCerrada);
    EXPECT_EQ(GuardarPote(kt::central(), clave(50), -5.5, 10), Guardado::CarreraCerrada);
    EXPECT_EQ(InvalidarCaballo(kt::central(), clave(50), id), Guardado::CarreraCerrada);
    // Carrera procesada (aunque se vuelva a abrir): tampoco.
    fijarVentaRemate(50, 1);
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET win = 1"));
    EXPECT_EQ(GuardarMonto(kt::central(), clave(50), id, CampoMonto::Tabla2, 0, 50), Guardado::CarreraProcesada);
    EXPECT_EQ(TodosParaLaCasa(kt::central(), clave(50)), Guardado::CarreraProcesada);
    EXPECT_EQ(columna(QStringLiteral("tabla2"), 50), (QVariantList{0.0, 0.0}));
    // Una fila de otra carrera no se toca por su clave.
    EXPECT_EQ(GuardarMonto(kt::central(), clave(51), id, CampoMonto::Tabla2, 0, 50), Guardado::SinFila);
}

TEST_F(SubastaFilas, LaClaveDelGerenteDelCentro)
{
    // This local hides the clave() helper that the other tests use to build race keys.
    const QString clave = kt::claveCifrado();
    EXPECT_EQ(VerificarClaveGerente(kt::central(), 1, QStringLiteral("1234"), clave), ClaveGerente::Correcta);
    EXPECT_EQ(VerificarClaveGerente(kt::central(), 1, QStringLiteral("12345"), clave), ClaveGerente::Incorrecta);
    // A centre without a manager gets its own result, even with the password that is correct at
    // centre 1.
    EXPECT_EQ(VerificarClaveGerente(kt::central(), 2, QStringLiteral("1234"), clave), ClaveGerente::SinGerente);
}

}  // namespace
