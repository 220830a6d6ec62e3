/*
 * Runs the group actions of Form_Hipicos by calling its click handlers directly, with the dialogs
 * answered from a script and the result read back from the base. Each test queues its answers in a
 * GuionDeDialogos, runs the handler and compares the recorded texts as a whole list, so an extra,
 * absent or reordered dialog fails. The fixture rebuilds the base for each test, but the cases
 * looped inside one test share it, and what one case stores is there for the next. One test skips
 * the form and calls RenombrarGrupo directly.
 */
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"

#include "core/Sesion.h"
#include "masterdata/centros/DatosGrupos.h"
#include "masterdata/centros/Form_Hipicos.h"

#include <QComboBox>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// These texts are compared for equality with what the dialogs showed, so a change of accent, blank
// or final stop in the form has to be repeated here.
const QString kCrear = QStringLiteral("¿Desea crear un nuevo grupo?");
const QString kCambiar = QStringLiteral("¿Desea cambiar el nombre de este grupo?");
const QString kPideGrupo = QStringLiteral("ingrese el nuevo grupo");
const QString kPideNombre = QStringLiteral("ingrese el nuevo nombre");
const QString kCreado = QStringLiteral("se ha creado con éxito");
const QString kCambios = QStringLiteral("Los cambios han sido hechos con éxito");
const QString kVacio = QStringLiteral("Debe escribir el nuevo nombre; no se hizo ningún cambio.");
const QString kExiste = QStringLiteral("Ya existe un grupo con ese nombre; no se hizo ningún cambio.");
const QString kSinCambios = QStringLiteral("No se guardó ningún cambio: el registro ya tenía esos datos.");

QString inexistente(const QString& nombre)
{
    return QStringLiteral("El grupo \"%1\" no existe. Elija en \"Buscar por Grupo\" el grupo que desea cambiar.")
        .arg(nombre);
}

// The order by key is what lets the tests address rows by number: the demo group, key 1, is row 0
// and a group added later follows it.
Resultado grupos()
{
    return kt::central().consultar(QStringLiteral("SELECT * FROM grupos ORDER BY id_grupo"));
}

// A renamed group keeps its key and so its place in this list, which is why the expected lists
// change a name without moving it.
QStringList nombres()
{
    const Resultado r = grupos();
    QStringList n;
    for (qsizetype i = 0; i < r.filas(); ++i)
        n << r.valor(i, u"nombre").toString();
    return n;
}

class GruposTest : public ::testing::Test {
protected:
    // The base is rebuilt before the demo rows go in, so a test starts from one group, GRUPO
    // CENTRAL. The session level lives outside the base, so it is set here too, before a form is
    // built.
    void SetUp() override
    {
        kt::recrearBase();
        kt::cargarDemo();
        SesionActual().NivelActual = QStringLiteral("Administrador");
    }

    static QComboBox* filtro(Form_Hipicos& v) { return v.findChild<QComboBox*>(QStringLiteral("Combo1")); }
    static QAbstractItemModel* rejilla(Form_Hipicos& v)
    {
        return v.findChild<QTableView*>(QStringLiteral("DataGrid1"))->model();
    }
};

TEST_F(GruposTest, CreaElGrupoConLaFilaPosicionalYElNombreNormalizado)
{
    Form_Hipicos v;
    EXPECT_EQ(v.findChild<QToolButton*>(QStringLiteral("Command1"))->toolTip(), QStringLiteral("Crear Nuevo Grupo"));
    EXPECT_EQ(v.findChild<QToolButton*>(QStringLiteral("Command3"))->toolTip(),
              QStringLiteral("Cambiar Nombre del Grupo"));
    // Both answers are queued before the click because the handler runs its dialogs to the end
    // before it returns: the yes answers the question, the text answers the prompt.
    GuionDeDialogos guion;
    guion->responder(true);
    guion->escribir(QStringLiteral("  grupo oriente  "));
    v.Command1_Click();
    EXPECT_EQ(guion->textos(), (QStringList{kCrear, kPideGrupo, kCreado}));
    EXPECT_EQ(guion->mostrados[0].titulo, QStringLiteral("VERIFIQUE EL PROCESO"));
    EXPECT_EQ(guion->mostrados[2].titulo, QStringLiteral("Actualización de Datos"));
    EXPECT_EQ(guion->mostrados[2].icono, Icono::Informacion);
    const Resultado r = grupos();
    ASSERT_EQ(r.filas(), 2);
    // Some tests here insert into grupos by position with four values, so they depend on this
    // column count as well.
    ASSERT_EQ(r.columnas(), 4);
    EXPECT_EQ(r.valor(1, u"nombre").toString(), QStringLiteral("GRUPO ORIENTE"));
    // In Qt a null QString equals an empty one, so this accepts an empty text as well as NULL.
    EXPECT_EQ(r.valor(1, u"grupo").toString(), QString());
    EXPECT_EQ(r.valor(1, u"mensajech").toString(), QString());
    // The key is assigned by the base; it has to come after the demo group's 1 but need not be
    // exactly 2.
    EXPECT_GT(r.valor(1, u"id_grupo").toLongLong(), 1);
}

TEST_F(GruposTest, CrearSeDetieneSinSiSinNombreOConUnNombreQueYaExiste)
{
    const struct {
        const char* caso;
        bool si;
        // nullopt plays a cancelled prompt, which is not the same as blank text: cancelling ends
        // without a further dialog, while "   " is trimmed to nothing and earns the kVacio notice.
        std::optional<QString> nombre;
        QStringList mensajes;
    } casos[] = {
        {"No", false, QStringLiteral("X"), {kCrear}},
        {"cancelado", true, std::nullopt, {kCrear, kPideGrupo}},
        {"vacío", true, QStringLiteral("   "), {kCrear, kPideGrupo, kVacio}},
        {"repetido", true, QStringLiteral(" grupo central"), {kCrear, kPideGrupo, kExiste}},
    };
    // A new script for each case keeps answers from leaking: after "No" the name "X" is left
    // unread, and a shared script could hand it to the next prompt.
    for (const auto& c : casos) {
        Form_Hipicos v;
        GuionDeDialogos guion;
        guion->responder(c.si);
        guion->escribir(c.nombre);
        v.Command1_Click();
        EXPECT_EQ(guion->textos(), c.mensajes) << c.caso;
        EXPECT_EQ(nombres(), QStringList{QStringLiteral("GRUPO CENTRAL")}) << c.caso;
    }
}

TEST_F(GruposTest, UnNombreQueLaBaseNoGuardaSeNiegaConSuLimiteYNoSeCreaNada)
{
    const struct {
        QString respuesta;
        const char* mensaje;  // comienzo del rechazo; nullptr: se crea
        const char* guardado;
    } casos[] = {
        {QStringLiteral("grupo 😀"), "El campo \"Grupo\" no admite el carácter \"😀\"", nullptr},
        {QStringLiteral("grupo ß") + QString(97, QLatin1Char('x')), "El campo \"Grupo\" admite a lo sumo 100 caracteres (tiene 101).",
         nullptr},  // "ß" en mayúscula es "SS": 101 caracteres
        {QStringLiteral("grupo “norte” €"), nullptr, "GRUPO “NORTE” €"},
        {QString(100, QLatin1Char('g')), nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta.toStdString());
        // Removes the group made by the previous case. Otherwise the hundred-letter case would
        // find GRUPO “NORTE” € at index 1, where its own name is expected.
        kt::central().ejecutar(QStringLiteral("DELETE FROM grupos WHERE id_grupo > 1"));
        Form_Hipicos v;
        GuionDeDialogos guion;
        guion->responder(true);
        guion->escribir(c.respuesta);
        v.Command1_Click();
        ASSERT_EQ(guion->mostrados.size(), 3);
        EXPECT_EQ(guion->mostrados[1].largoMaximo, 100);
        if (c.mensaje) {
            EXPECT_TRUE(guion->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << guion->ultimo().toStdString();
            EXPECT_EQ(grupos().filas(), 1);
            continue;
        }
        EXPECT_EQ(guion->ultimo(), kCreado);
        // value(1) gives an empty string when there is no second group, so the check fails instead
        // of reading past the list. With guardado null the expected name is the answer in upper
        // case.
        EXPECT_EQ(nombres().value(1), c.guardado ? QString::fromUtf8(c.guardado) : c.respuesta.toUpper());
    }
    // Un grupo elegido con un nombre que la base no guarda no existe: no es un error de la base.
    Form_Hipicos v;
    GuionDeDialogos guion;
    // Only the yes is scripted: an unknown group has to be refused before the new name is asked
    // for.
    guion->responder(true);
    filtro(v)->setEditText(QStringLiteral("GRUPO 😀"));
    v.Command3_Click();
    EXPECT_EQ(guion->textos(), (QStringList{kCambiar, inexistente(QStringLiteral("GRUPO 😀"))}));
}

TEST_F(GruposTest, RenombraElGrupoDelFiltroYLosCentrosConservanSuGrupo)
{
    kt::central().ejecutar(QStringLiteral("INSERT INTO grupos VALUES (NULL, 'GRUPO ANDES', '', '')"));
    // The one rename that succeeds comes last, since the cases share the base and the earlier ones
    // expect GRUPO CENTRAL to be there. "grupo andes" becomes the name the group already has and
    // gives kSinCambios, not kExiste: a group does not count as its own duplicate.
    const struct {
        const char* caso;
        const char* viejo;
        std::optional<QString> nuevo;
        QStringList mensajes;
        QStringList quedan;
    } casos[] = {
        {"TODOS", "TODOS", QStringLiteral("X"), {kCambiar, inexistente(QStringLiteral("TODOS"))},
         {"GRUPO CENTRAL", "GRUPO ANDES"}},
        {"vacío", "", QStringLiteral("X"), {kCambiar, inexistente(QString())}, {"GRUPO CENTRAL", "GRUPO ANDES"}},
        {"cancelado", "GRUPO ANDES", std::nullopt, {kCambiar, kPideNombre}, {"GRUPO CENTRAL", "GRUPO ANDES"}},
        {"nuevo vacío", "GRUPO ANDES", QStringLiteral(" "), {kCambiar, kPideNombre, kVacio},
         {"GRUPO CENTRAL", "GRUPO ANDES"}},
        {"ocupado", "GRUPO ANDES", QStringLiteral("grupo central"), {kCambiar, kPideNombre, kExiste},
         {"GRUPO CENTRAL", "GRUPO ANDES"}},
        {"igual", "GRUPO ANDES", QStringLiteral("grupo andes"), {kCambiar, kPideNombre, kSinCambios},
         {"GRUPO CENTRAL", "GRUPO ANDES"}},
        {"hecho", "  GRUPO CENTRAL ", QStringLiteral(" grupo capital "), {kCambiar, kPideNombre, kCambios},
         {"GRUPO CAPITAL", "GRUPO ANDES"}},
    };
    for (const auto& c : casos) {
        Form_Hipicos v;
        filtro(v)->setEditText(QString::fromLatin1(c.viejo));
        GuionDeDialogos guion;
        guion->responder(true);
        guion->escribir(c.nuevo);
        v.Command3_Click();
        EXPECT_EQ(guion->textos(), c.mensajes) << c.caso;
        EXPECT_EQ(nombres(), c.quedan) << c.caso;
    }
    // Centres point to their group by id_grupo, so both are still found under key 1 after the name
    // has changed to GRUPO CAPITAL.
    EXPECT_EQ(kt::central()
                  .consultar(QStringLiteral("SELECT COUNT(*) FROM centroshipicos WHERE id_grupo = 1"))
                  .valor(0, 0)
                  .toLongLong(),
              2);
}

TEST_F(GruposTest, DeDosGruposConElMismoNombreSeRenombraSoloElPrimero)
{
    // The repeated name goes in by SQL because the form refuses it. Key 5 sorts after key 1, so
    // the rename must take key 1 and leave this row alone.
    kt::central().ejecutar(QStringLiteral("INSERT INTO grupos VALUES (5, 'GRUPO CENTRAL', '', '')"));
    const ResolucionGrupo r = RenombrarGrupo(kt::central(), QStringLiteral("GRUPO CENTRAL"), QStringLiteral("UNO"));
    EXPECT_EQ(r.desenlace, DesenlaceGrupo::Hecho);
    EXPECT_EQ(r.clave, 1);
    EXPECT_EQ(nombres(), (QStringList{"UNO", "GRUPO CENTRAL"}));
}

TEST_F(GruposTest, ElFiltroListaLosGruposConTodosAlFinalYLosCentrosDelGrupo)
{
    kt::central().ejecutar(QStringLiteral("INSERT INTO grupos VALUES (2, 'GRUPO VACIO', '', '')"));
    Form_Hipicos v;
    v.Combo1_GotFocus();
    ASSERT_EQ(filtro(v)->count(), 3);
    EXPECT_EQ(filtro(v)->itemText(0), QStringLiteral("GRUPO CENTRAL"));
    EXPECT_EQ(filtro(v)->itemText(2), QStringLiteral("TODOS"));

    const struct {
        const char* grupo;
        int filas;
    } casos[] = {{"GRUPO CENTRAL", 2}, {"grupo central", 2}, {"GRUPO VACIO", 0}, {"TODOS", 0}, {"NADA", 0}};
    for (const auto& c : casos) {
        filtro(v)->setEditText(QString::fromLatin1(c.grupo));
        v.Combo1_Click();
        EXPECT_EQ(rejilla(v)->rowCount(), c.filas) << c.grupo;
    }
    // The loop ended on "NADA" with an empty grid, so the group is chosen again before cells are
    // read.
    filtro(v)->setEditText(QStringLiteral("GRUPO CENTRAL"));
    v.Combo1_Click();
    QAbstractItemModel* m = rejilla(v);
    ASSERT_EQ(m->columnCount(), 9);
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral(" INICIALES "));
    EXPECT_EQ(m->data(m->index(0, 4)).toString(), QStringLiteral("1"));
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("BOLIVAR"));
    // El clic en la columna oculta del grupo muestra el centro de la fila.
    auto* tabla = v.findChild<QTableView*>(QStringLiteral("DataGrid1"));
    // DataGrid1_Click takes no cell, so the clicked one has to be made current first.
    tabla->setCurrentIndex(m->index(1, 0));
    v.DataGrid1_Click();
    EXPECT_EQ(v.IdCentro(), 1);
}

}  // namespace
