// Operaciones de datos y reglas de la ventana de carreras, contra la base real.
#include "carreras_prueba.h"

#include "masterdata/carreras/BoletosCarrera.h"
#include "masterdata/carreras/ReglasCarreras.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace carreras;

namespace {

// Checks the race rules and the database operations on races, horses, name catalogue and purges
// against a real database. The ReglasCarreras tests are plain functions of their arguments, so
// they use TEST and need no rows. The CarrerasDatos tests run kc::preparar before each body and
// count on what it leaves, such as the catalogue names and the two racetracks. They enter runners
// and tickets with the kc helpers, call one operation through the shared kt::central() connection,
// and then read the tables back with SQL instead of relying only on the returned state.
class CarrerasDatos : public ::testing::Test {
protected:
    void SetUp() override { kc::preparar(); }
};

// The expected numbers fit a search that starts at the count of entered horses plus one and moves
// up while that number is taken. With {1, 2, 5} it starts at 4, which is free, so the gap at 3 is
// not filled. With {1, 2, 3, 5} it starts at 5, finds it taken and gives 6.
TEST(ReglasCarreras, NumeroPropuestoSaltaLosTomados)
{
    const struct {
        QList<qint64> inscritos;
        qint64 propuesto;
    } casos[] = {
        {{}, 1}, {{1, 2, 3, 4, 5, 6, 7}, 8}, {{1, 2, 5}, 4}, {{1, 2, 3, 5}, 6}, {{2}, 3}, {{1, 2, 3, 4, 5}, 6},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ProponerNumero(c.inscritos), c.propuesto) << c.inscritos.size();
}

// Accepted numbers run from 1 to 9999: 9999 passes, while 0 and 10000 give nullopt. Spaces around
// the number are ignored, and "3,0" is read as 3, not 30. A value with a real fraction such as
// "2.5" is refused rather than rounded, and so is trailing text as in "5a".
TEST(ReglasCarreras, NumerosTecleados)
{
    const struct {
        const char* texto;
        std::optional<qint64> numero;
    } casos[] = {
        {"7", 7}, {" 12 ", 12}, {"3,0", 3}, {"9999", 9999}, {"", std::nullopt}, {"0", std::nullopt},
        {"-2", std::nullopt}, {"2.5", std::nullopt}, {"abc", std::nullopt}, {"5a", std::nullopt},
        {"10000", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LeerNumeroPositivo(QString::fromUtf8(c.texto)), c.numero) << c.texto;
}

TEST(ReglasCarreras, HoraDePartida)
{
    // One-digit parts are accepted without a leading zero, so "7" and "5" mean 07:05. Hour 00 is
    // midnight, valid with any minute up to 59.
    EXPECT_EQ(HoraDePartida(u"12", u"00"), QTime(12, 0));
    EXPECT_EQ(HoraDePartida(u"00", u"59"), QTime(0, 59));
    EXPECT_EQ(HoraDePartida(u"7", u"5"), QTime(7, 5));
    // Only the first element names std::pair. It fixes the element type of the list, and the other
    // braces are converted to it, so the first one has to keep the explicit type. The cases cover
    // an hour and a minute just past their limits, an empty part, a letter after a digit and a
    // negative minute.
    for (const auto& [h, m] : {std::pair{u"24", u"00"}, {u"12", u"60"}, {u"", u"10"}, {u"1a", u"00"}, {u"12", u"-1"}})
        EXPECT_FALSE(HoraDePartida(h, m)) << QString::fromUtf16(h).toStdString() << ":" << QString::fromUtf16(m).toStdString();
}

TEST(ReglasCarreras, ListasDeLosCombos)
{
    // The hours start at 01 and put 00 at the end, so index 22 holds "23" and index 23 holds "00".
    // Code that takes the list index as the hour would be off by one.
    const QStringList horas = HorasDePartida();
    ASSERT_EQ(horas.size(), 24);
    EXPECT_EQ(horas.front(), QStringLiteral("01"));
    EXPECT_EQ(horas.at(22), QStringLiteral("23"));
    EXPECT_EQ(horas.back(), QStringLiteral("00"));
    // The minute list holds 59 entries, 01 to 59, without "00", so index i stands for minute i +
    // 1. HoraDePartida is wider than this list and does accept "00" as a minute.
    const QStringList minutos = MinutosDePartida();
    ASSERT_EQ(minutos.size(), 59);
    EXPECT_EQ(minutos.front(), QStringLiteral("01"));
    EXPECT_EQ(minutos.back(), QStringLiteral("59"));
    EXPECT_FALSE(minutos.contains(QStringLiteral("00")));
    EXPECT_EQ(NumerosDeCarrera(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
}

// The level is compared as exact text, including case: "administrador" in lower case is refused,
// just like an empty level. A new level therefore has no edit rights until the rule names it.
TEST(ReglasCarreras, SoloLosAdministradoresEditan)
{
    EXPECT_TRUE(NivelPuedeEditarCarreras(u"Administrador"));
    EXPECT_TRUE(NivelPuedeEditarCarreras(u"Administrador Oculto"));
    for (const char16_t* nivel : {u"Gerente", u"Supervisor", u"Taquilla", u"Subasta", u"Socio", u"", u"administrador"})
        EXPECT_FALSE(NivelPuedeEditarCarreras(nivel)) << QString::fromUtf16(nivel).toStdString();
}

// La fila del alta lleva un valor por columna, en el orden de la tabla.
TEST_F(CarrerasDatos, AltaEscribeLaFilaPosicionalCompleta)
{
    const CorredorNuevo nuevo{kc::carrera(3, kc::kAqueduct, QDate(2026, 12, 22)), QTime(13, 5), QStringLiteral("RAYO AZUL"), 7};
    const Alta alta = GuardarCorredor(kt::central(), nuevo);
    ASSERT_EQ(alta.estado, Alta::Estado::Guardado);
    EXPECT_TRUE(alta.nombreNuevo);

    // SELECT * returns the columns in table order, which is what makes the checks by position
    // below meaningful. The row is found through the id that the insert itself returned.
    const Resultado r = kt::central().consultar(QStringLiteral("SELECT * FROM carreras WHERE id_carrera = ?"), {alta.idCarrera});
    ASSERT_EQ(r.filas(), 1);
    ASSERT_EQ(r.columnas(), kColumnasCarreras);
    const QStringList columnas = r.nombresColumnas();
    // Positions here count from 1, as in the table, while the result counts from 0, hence the
    // posicion - 1. Adding or moving a column in the table breaks these pairs before the values
    // are even compared.
    const std::pair<int, const char*> fijas[] = {{1, "id_carrera"}, {2, "fecha"}, {3, "hora"}, {4, "carrera"},
                                                {5, "caballo"}, {9, "nu_caballo"}, {10, "id_hipodromo"}};
    for (const auto& [posicion, nombre] : fijas)
        EXPECT_EQ(columnas.at(posicion - 1), QLatin1String(nombre)) << posicion;

    EXPECT_EQ(r.valor(0, 1).toDate(), QDate(2026, 12, 22));
    EXPECT_EQ(r.valor(0, 2).toTime(), QTime(13, 5));
    EXPECT_EQ(r.valor(0, 3).toLongLong(), 3);
    EXPECT_EQ(r.valor(0, 4).toString(), QStringLiteral("RAYO AZUL"));
    EXPECT_EQ(r.valor(0, 8).toLongLong(), 7);
    EXPECT_EQ(r.valor(0, 9).toLongLong(), kc::kAqueduct);
    // Las posiciones 11, 12, 43 y 44 son columnas para las que 1 es un buen valor inicial.
    const QStringList conUno{"venta", "venta_rm", "ventap2", "ventap3", "ventap4", "ventap5", "ventap6", "vv",
                             "extra1", "extra2", "extra3", "extra4", "extra5", "extra6"};
    // Walks the columns that were not checked by value above; 9 and 10 are skipped because they
    // hold the horse number and the racetrack. Each remaining column must start at 0, except the
    // four positions that start at 1.
    for (int posicion = 6; posicion <= kColumnasCarreras; ++posicion) {
        if (posicion == 9 || posicion == 10)
            continue;
        const bool uno = posicion == 11 || posicion == 12 || posicion == 43 || posicion == 44;
        const QVariant& v = r.valor(0, posicion - 1);
        const QString columna = columnas.at(posicion - 1);
        // A second guard on the positional insert: the position that receives a 1 must also carry
        // a name from conUno. If the table order shifted, a 1 could land in a column where it
        // means something else, and this check would name that column.
        if (uno) {
            EXPECT_TRUE(conUno.contains(columna)) << columna.toStdString();
        }
        // The starting values sit in text columns as well as numeric ones, so the comparison
        // follows the type that the driver returned: "1" or "0" as text, 1.0 or 0.0 otherwise.
        if (v.typeId() == QMetaType::QString) {
            EXPECT_EQ(v.toString(), uno ? QStringLiteral("1") : QStringLiteral("0")) << columna.toStdString();
        } else {
            EXPECT_EQ(v.toDouble(), uno ? 1.0 : 0.0) << columna.toStdString();
        }
    }
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos WHERE nombre = 'RAYO AZUL' AND fecha = '2026-12-22'")), 1);
}

TEST_F(CarrerasDatos, ElCatalogoSoloRecibeNombresNuevos)
{
    const qint64 antes = kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos"));
    const struct {
        const char* nombre;
        // Says whether the name should be reported as new to the catalogue. "BRISA" is new even
        // though "BRISA DEL NORTE" already contains it, so the match is on the whole name; its
        // second use is no longer new. Two of the four names are new, hence antes + 2 below.
        bool nuevo;
    } casos[] = {{"BRISA DEL NORTE", false}, {"BRISA", true}, {"BRISA", false}, {"VIENTO", true}};
    // The number rises with each case because all four horses go into the same race. A repeated
    // number would be refused before the catalogue rule could be seen.
    qint64 numero = 1;
    for (const auto& c : casos) {
        const Alta alta =
            GuardarCorredor(kt::central(), {kc::carrera(1), QTime(12, 0), QString::fromUtf8(c.nombre), numero++});
        EXPECT_EQ(alta.nombreNuevo, c.nuevo) << c.nombre;
    }
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos")), antes + 2);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos WHERE nombre = 'BRISA'")), 1);
}

TEST_F(CarrerasDatos, NumeroYaInscritoNoSeAgregaOtraVez)
{
    kc::inscribir(kc::carrera(2), {1, 2, 3});
    const Alta repetido = GuardarCorredor(kt::central(), {kc::carrera(2), QTime(12, 0), QStringLiteral("OTRO"), 2});
    EXPECT_EQ(repetido.estado, Alta::Estado::NumeroRepetido);
    EXPECT_EQ(kc::filasDe(kc::carrera(2)), 3);
    // The refused entry must leave nothing behind: "OTRO" is not in the catalogue yet, and it may
    // not be added when its runner is not saved.
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos WHERE nombre = 'OTRO'")), 0);
    // El mismo número sí entra en otra carrera, otro hipódromo u otra fecha.
    for (const IdCarrera& otra : {kc::carrera(3), kc::carrera(2, kc::kAqueduct), kc::carrera(2, kc::kGulfstream, kc::kHoy.addDays(1))})
        EXPECT_EQ(GuardarCorredor(kt::central(), {otra, QTime(12, 0), QStringLiteral("OTRO"), 2}).estado, Alta::Estado::Guardado);
}

// Dos puestos que inscriben el mismo número a la vez dejan una sola fila.
TEST_F(CarrerasDatos, AltasSimultaneasDelMismoNumeroDejanUnaFila)
{
    // Each round uses its own race, 10 to 14, so no cleanup is needed between rounds and every
    // count starts from zero. Repeating the race between threads gives the two inserts more
    // chances to overlap.
    for (int ronda = 0; ronda < 5; ++ronda) {
        std::atomic<int> guardados = 0;
        const auto alta = [&guardados, ronda](int puesto) {
            // Each thread opens its own connection, so the two inserts are separate sessions for
            // the server, as with two workstations.
            Conexion c = kt::nuevaConexion();
            // The database error has to be caught inside the thread, since an exception that
            // leaves a thread function ends the whole program through std::terminate. A caught
            // error leaves guardados as it was.
            try {
                const Alta a = GuardarCorredor(c, {kc::carrera(10 + ronda), QTime(12, 0), QStringLiteral("PUESTO %1").arg(puesto), 4});
                if (a.estado == Alta::Estado::Guardado)
                    ++guardados;
            } catch (const ErrorBD&) {
                // el servidor puede cortar uno de los dos por el bloqueo: tampoco guarda
            }
        };
        std::thread uno(alta, 1), dos(alta, 2);
        uno.join();
        dos.join();
        // Exactly one is required, not at most one: if both attempts failed, the round would fail
        // too. The counter is read after both joins, so it is final.
        EXPECT_EQ(guardados.load(), 1) << ronda;
        EXPECT_EQ(kc::filasDe(kc::carrera(10 + ronda)), 1) << ronda;
    }
}

TEST_F(CarrerasDatos, BuscarNombresPorTextoContenido)
{
    EXPECT_EQ(BuscarNombres(kt::central(), QStringLiteral("DEL")),
              (QStringList{"BRISA DEL NORTE", "BRISA DEL SUR", "VIENTO DEL MAR"}));
    // Empty text filters nothing and returns the whole catalogue, which has five names after
    // kc::preparar.
    EXPECT_EQ(BuscarNombres(kt::central(), QString()).size(), 5);
    // "%" y "_" se buscan tal cual, no son comodines.
    EXPECT_EQ(BuscarNombres(kt::central(), QStringLiteral("100%")), QStringList{"CAPITAN 100%"});
    // In a LIKE pattern a bare "_" matches any single character and would return all five names.
    // The empty result shows that it is escaped.
    EXPECT_TRUE(BuscarNombres(kt::central(), QStringLiteral("_")).isEmpty());
    EXPECT_TRUE(BuscarNombres(kt::central(), QStringLiteral("ZZZ")).isEmpty());
}

TEST_F(CarrerasDatos, HipodromosPorNombre)
{
    EXPECT_EQ(HipodromosActivos(kt::central()), (QStringList{"AQUEDUCT", "GULFSTREAM PARK"}));
    EXPECT_EQ(IdHipodromo(kt::central(), QStringLiteral("AQUEDUCT")), kc::kAqueduct);
    EXPECT_FALSE(IdHipodromo(kt::central(), QString()));
    EXPECT_FALSE(IdHipodromo(kt::central(), QStringLiteral("TODOS")));
}

TEST_F(CarrerasDatos, CambiarHoraReescribeTodaLaCarrera)
{
    kc::inscribir(kc::carrera(4), {1, 2, 3});
    // Race 5 is the control: its two rows must keep 12:20:00, the hour they were entered with,
    // when race 4 is moved.
    kc::inscribir(kc::carrera(5), {1, 2});
    EXPECT_EQ(CambiarHora(kt::central(), kc::carrera(4), QTime(15, 45)), 3);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE carrera = 4 AND hora = '15:45:00'")), 3);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE carrera = 5 AND hora = '12:20:00'")), 2);
    // La misma hora otra vez sigue contando la carrera; una carrera sin caballos da 0.
    EXPECT_EQ(CambiarHora(kt::central(), kc::carrera(4), QTime(15, 45)), 3);
    EXPECT_EQ(CambiarHora(kt::central(), kc::carrera(9), QTime(15, 45)), 0);
}

// Retirar o renombrar cambia sólo esa columna de esa fila: ni boletos ni otras carreras.
TEST_F(CarrerasDatos, RetiroYNombreCambianSoloLaFilaDelCaballo)
{
    kc::inscribir(kc::carrera(1), {5, 6, 7});
    // Race 2 also has a horse 6, so an update that filtered by number and forgot the race would
    // show up in the comparison.
    kc::inscribir(kc::carrera(2), {6});
    kc::boletoWps(kc::carrera(1), 6);
    // The fixed order by id_carrera lets the before and after results be compared row by row with
    // the same index.
    const auto foto = [] {
        return kt::central().consultar(QStringLiteral("SELECT * FROM carreras ORDER BY id_carrera"));
    };
    const Resultado antes = foto();
    const Resultado boletosAntes = kt::central().consultar(QStringLiteral("SELECT * FROM ma_principal"));

    ASSERT_TRUE(kc::retirar(kc::carrera(1), 6, true));
    EXPECT_TRUE(kc::retirar(kc::carrera(1), 6, true)) << "ya retirado: el caballo sigue ahí";
    ASSERT_TRUE(RenombrarCorredor(kt::central(), kc::carrera(1), 7, QStringLiteral("NUEVO NOMBRE")));
    EXPECT_FALSE(kc::retirar(kc::carrera(1), 8, true));
    EXPECT_FALSE(RenombrarCorredor(kt::central(), kc::carrera(1), 8, QStringLiteral("X")));

    const Resultado despues = foto();
    ASSERT_EQ(despues.filas(), antes.filas());
    // Compares the whole table cell by cell. The expected value is the old one, except in two
    // cells: retirado of horse 6 and caballo of horse 7, both in race 1. Any other difference
    // fails with its row and column name.
    for (qsizetype f = 0; f < antes.filas(); ++f)
        for (int col = 0; col < antes.columnas(); ++col) {
            const QString nombre = antes.nombresColumnas().at(col);
            QVariant esperado = antes.valor(f, col);
            const bool seis = antes.valor(f, u"carrera").toLongLong() == 1 && antes.valor(f, u"nu_caballo").toLongLong() == 6;
            const bool siete = antes.valor(f, u"carrera").toLongLong() == 1 && antes.valor(f, u"nu_caballo").toLongLong() == 7;
            if (seis && nombre == QLatin1String("retirado"))
                esperado = qint64{1};
            if (siete && nombre == QLatin1String("caballo"))
                esperado = QStringLiteral("NUEVO NOMBRE");
            EXPECT_EQ(despues.valor(f, col).toString(), esperado.toString()) << "fila " << f << " " << nombre.toStdString();
        }
    EXPECT_EQ(kt::central().consultar(QStringLiteral("SELECT * FROM ma_principal")).fila(0), boletosAntes.fila(0));
    // Renaming a runner changes only its row in the race. Unlike GuardarCorredor, it does not add
    // the name to the catalogue.
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos WHERE nombre = 'NUEVO NOMBRE'")), 0);

    ASSERT_TRUE(kc::retirar(kc::carrera(1), 6, false));
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 0);
}

TEST_F(CarrerasDatos, CarreraConBoletosDelDiaNoSeElimina)
{
    const IdCarrera c3 = kc::carrera(3);
    const struct {
        const char* caso;
        std::function<void()> boleto;
        // True when the ticket must block the deletion. A multi-race ticket is stored under its
        // first race, so its reach has to be worked out: a pick 3 from race 1 covers 1, 2 and 3
        // and blocks race 3, while a pick 2 from race 1 covers only 1 and 2.
        bool impide;
    } casos[] = {
        {"ganador/place/show de la carrera", [&] { kc::boletoWps(c3, 2); }, true},
        {"exacta de la carrera", [&] { kc::boletoExotico(c3, 2, QStringLiteral("21221001")); }, true},
        {"pick 3 que empieza dos carreras antes", [&] { kc::boletoExotico(kc::carrera(1), 6, QStringLiteral("21221002")); }, true},
        {"pick 2 que empieza dos carreras antes", [&] { kc::boletoExotico(kc::carrera(1), 5, QStringLiteral("21221003")); }, false},
        {"pick 3 que empieza después", [&] { kc::boletoExotico(kc::carrera(4), 6, QStringLiteral("21221004")); }, false},
        {"boleto de otra carrera", [&] { kc::boletoWps(kc::carrera(2), 2); }, false},
        {"boleto de otro hipódromo", [&] { kc::boletoWps(kc::carrera(3, kc::kAqueduct), 2); }, false},
        {"sin boletos", [] {}, false},
    };
    for (const auto& c : casos) {
        // Tickets and runners from the previous case are removed first; otherwise a leftover
        // ticket would block the next case and spoil the expected count of one.
        kt::central().ejecutar(QStringLiteral("DELETE FROM ma_principal"));
        kt::central().ejecutar(QStringLiteral("DELETE FROM ma_exoticas"));
        kt::central().ejecutar(QStringLiteral("DELETE FROM carreras"));
        kc::inscribir(c3, {1, 2, 3});
        c.boleto();
        const Baja baja = EliminarCarrera(kt::central(), c3);
        if (c.impide) {
            EXPECT_EQ(baja.estado, Baja::Estado::TieneBoletos) << c.caso;
            EXPECT_EQ(baja.boletos, 1) << c.caso;
            EXPECT_EQ(kc::filasDe(c3), 3) << c.caso;
        } else {
            EXPECT_EQ(baja.estado, Baja::Estado::Eliminado) << c.caso;
            EXPECT_EQ(baja.filas, 3) << c.caso;
            EXPECT_EQ(kc::filasDe(c3), 0) << c.caso;
        }
    }
    EXPECT_EQ(EliminarCarrera(kt::central(), kc::carrera(14)).estado, Baja::Estado::NoExiste);
}

TEST_F(CarrerasDatos, CaballoConBoletosDelDiaNoSeElimina)
{
    const IdCarrera c3 = kc::carrera(3);
    const struct {
        const char* caso;
        std::function<void()> boleto;
        // For exotics the horse must appear in the leg run in this race. In a pick 3 from race 2,
        // race 3 is leg 2, so a 4 in leg 1 is another horse that shares the number. A combination
        // without its ticket row in ma_exoticas, as after a cancellation, does not block.
        bool impide;
    } casos[] = {
        {"ganador/place/show del caballo", [&] { kc::boletoWps(c3, 4); }, true},
        {"ganador/place/show de otro caballo", [&] { kc::boletoWps(c3, 5); }, false},
        {"ganador/place/show del caballo en otra fecha", [&] { kc::boletoWps(c3, 4, kc::kHoy.addDays(-1)); }, false},
        {"exacta con el caballo segundo",
         [&] {
             kc::boletoExotico(c3, 2, QStringLiteral("21221010"));
             kc::combinacionExacta(c3, 1, 4, QStringLiteral("21221010"));
         },
         true},
        {"exacta anulada (sólo quedan sus combinaciones)", [&] { kc::combinacionExacta(c3, 4, 1, QStringLiteral("21221011")); }, false},
        {"pick 3 desde la carrera 2 con el caballo en el tramo 2",
         [&] {
             kc::boletoExotico(kc::carrera(2), 6, QStringLiteral("21221012"));
             kc::combinacionPick3(kc::carrera(2), 1, 4, 1, QStringLiteral("21221012"));
         },
         true},
        {"pick 3 desde la carrera 2 con el caballo sólo en el tramo 1",
         [&] {
             kc::boletoExotico(kc::carrera(2), 6, QStringLiteral("21221013"));
             kc::combinacionPick3(kc::carrera(2), 4, 1, 1, QStringLiteral("21221013"));
         },
         false},
        {"pick 3 desde la carrera 3 con el caballo en el tramo 1",
         [&] {
             kc::boletoExotico(c3, 6, QStringLiteral("21221014"));
             kc::combinacionPick3(c3, 4, 1, 1, QStringLiteral("21221014"));
         },
         true},
    };
    for (const auto& c : casos) {
        // The combination tables are emptied too, because their rows are stored apart from the
        // tickets in ma_exoticas and would otherwise carry over to the next case.
        for (const char* tabla : {"ma_principal", "ma_exoticas", "ma_exactas_det", "ma_pks3", "carreras"})
            kt::central().ejecutar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
        kc::inscribir(c3, {1, 4, 5});
        c.boleto();
        const Baja baja = EliminarCorredor(kt::central(), c3, 4);
        EXPECT_EQ(baja.estado, c.impide ? Baja::Estado::TieneBoletos : Baja::Estado::Eliminado) << c.caso;
        EXPECT_EQ(kc::filasDe(c3), c.impide ? 3 : 2) << c.caso;
    }
    EXPECT_EQ(EliminarCorredor(kt::central(), c3, 9).estado, Baja::Estado::NoExiste);
}

TEST_F(CarrerasDatos, PurgaDeCarrerasAntesDeUnaFecha)
{
    for (const QDate fecha : {QDate(2024, 5, 8), QDate(2024, 5, 9), QDate(2024, 5, 10), QDate(2024, 5, 11)}) {
        kc::inscribir(kc::carrera(1, kc::kGulfstream, fecha), {1, 2});
        kc::inscribir(kc::carrera(1, kc::kAqueduct, fecha), {1});
    }
    // The cutoff date itself is kept. Each date has three rows, two in one racetrack and one in
    // the other, so the 8th and 9th give six deleted, and the 10th and 11th leave six.
    const Purga p = PurgarCarrerasViejas(kt::central(), QDate(2024, 5, 10));
    EXPECT_EQ(p.estado, Purga::Estado::Hecha);
    EXPECT_EQ(p.carreras, 6);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE fecha < '2024-05-10'")), 0);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras")), 6);
    EXPECT_EQ(PurgarCarrerasViejas(kt::central(), QDate(2024, 5, 10)).carreras, 0);
}

TEST_F(CarrerasDatos, PurgaNoPasaDeLaFechaDeTrabajoNiBorraCarrerasConBoletos)
{
    kc::inscribir(kc::carrera(1), {1, 2});
    // The working date is the latest cutoff allowed; one day later is refused, nothing is deleted,
    // and the result carries the working date.
    const Purga futura = PurgarCarrerasViejas(kt::central(), kc::kHoy.addDays(1));
    EXPECT_EQ(futura.estado, Purga::Estado::FechaPosterior);
    EXPECT_EQ(futura.fechaNegocio, kc::kHoy);
    EXPECT_EQ(PurgarRematesYBitacora(kt::central(), kc::kHoy.addDays(1)).estado, Purga::Estado::FechaPosterior);
    EXPECT_EQ(kc::filasDe(kc::carrera(1)), 2);

    // Boletos de un día anterior que siguen en las tablas del día.
    const IdCarrera ayer = kc::carrera(1, kc::kGulfstream, kc::kHoy.addDays(-1));
    kc::inscribir(ayer, {1});
    kc::boletoWps(ayer, 1, ayer.fecha);
    // Today is a valid cutoff, so it is the ticket on yesterday's race that stops the purge here.
    // The race keeps its row.
    const Purga conBoletos = PurgarCarrerasViejas(kt::central(), kc::kHoy);
    EXPECT_EQ(conBoletos.estado, Purga::Estado::TieneBoletos);
    EXPECT_EQ(conBoletos.boletos, 1);
    EXPECT_EQ(kc::filasDe(ayer), 1);
}

TEST_F(CarrerasDatos, PurgaDeBitacoraYRemates)
{
    Conexion& c = kt::central();
    for (const char* fecha : {"2024-05-08", "2024-05-09", "2024-05-10"}) {
        c.ejecutar(QStringLiteral("INSERT INTO bitacora (numero, fecha, estatus) VALUES (1, ?, 5)"), {QString::fromLatin1(fecha)});
        c.ejecutar(QStringLiteral("INSERT INTO carreras_remate (fecha, carrera, nu_caballo) VALUES (?, 1, 1)"),
                   {QString::fromLatin1(fecha)});
        c.ejecutar(QStringLiteral("INSERT INTO carreras_remate (fecha, carrera, nu_caballo) VALUES (?, 1, 2)"),
                   {QString::fromLatin1(fecha)});
        c.ejecutar(QStringLiteral("INSERT INTO bitacora_exoticas (id_exotica, fecha, estatus) VALUES (1, ?, 5)"),
                   {QString::fromLatin1(fecha)});
    }
    // Two dates fall before the cutoff, with one bitacora row and two carreras_remate rows each: 2
    // and 4 deleted, leaving 1 and 2 for the 10th.
    const Purga p = PurgarRematesYBitacora(c, QDate(2024, 5, 10));
    EXPECT_EQ(p.estado, Purga::Estado::Hecha);
    EXPECT_EQ(p.bitacora, 2);
    EXPECT_EQ(p.remates, 4);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM bitacora")), 1);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras_remate")), 2);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM bitacora_exoticas")), 3) << "no se toca";
}

TEST_F(CarrerasDatos, EliminarNombreDelCatalogo)
{
    kc::inscribir(kc::carrera(1), {1});
    // Gives the entered runner the name about to be deleted. The race stores the name as its own
    // text, so the runner must still have it after the catalogue row is gone.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET caballo = 'BRISA DEL SUR'"));
    EXPECT_EQ(EliminarNombre(kt::central(), QStringLiteral("BRISA DEL SUR")), 1);
    EXPECT_EQ(EliminarNombre(kt::central(), QStringLiteral("BRISA DEL SUR")), 0);
    EXPECT_EQ(EliminarNombre(kt::central(), QStringLiteral("BRISA")), 0) << "sólo el nombre exacto";
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE caballo = 'BRISA DEL SUR'")), 1);
}

}  // namespace
