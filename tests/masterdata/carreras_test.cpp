// Ventana de carreras en pantalla (plataforma offscreen), con la base real y los
// mensajes respondidos por guion.
#include "carreras_prueba.h"

#include "core/RegistroVentanas.h"
#include "masterdata/carreras/ControlesCarreras.h"
#include "masterdata/carreras/Form_Carreras.h"
#include "masterdata/carreras/ModeloGrilla.h"
#include "support/DialogosGuion.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace carreras;

namespace {

void procesar() { QCoreApplication::processEvents(); }

// Sends press and release straight to the given widget, without going through the window system.
// The release goes to that same widget even if the press moved the focus, and the queue is then
// drained so that the caller sees the settled focus.
void tecla(QWidget& destino, int codigo, const QString& texto = {})
{
    QKeyEvent pulsada(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(&destino, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(&destino, &soltada);
    procesar();
}

// Throws when nothing has the focus, so the test fails with a readable message instead of
// dereferencing null. Callers ask again for each key, since the previous one may have moved the
// focus.
QWidget& enfocado()
{
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr)
        throw std::runtime_error("ningún widget tiene el foco");
    return *w;
}

// Teclea en el widget que tiene el foco, como lo haría el teclado.
void teclear(const QString& texto)
{
    for (const QChar c : texto) {
        // Letters and digits get their own key code: 'r' becomes Key_A + 17, which is Key_R, and
        // '3' becomes Key_0 + 3. Other characters, such as '-' or '.', travel as Key_Space with
        // their real text, so for them the text is what counts and not the code.
        int codigo = Qt::Key_Space;
        if (c.isLetter())
            codigo = Qt::Key_A + (c.toUpper().unicode() - u'A');
        else if (c.isDigit())
            codigo = Qt::Key_0 + (c.unicode() - u'0');
        tecla(enfocado(), codigo, QString(c));
    }
}

void enter() { tecla(enfocado(), Qt::Key_Return, QStringLiteral("\r")); }

QString nombreDe(const QWidget& w) { return w.objectName(); }

// Reads the Base role, the one that edit fields use for their background. Comparing it with
// kColorFoco, kBlanco or kRojo tells how the window has painted the field.
QColor fondoDe(const QWidget& w) { return w.palette().color(QPalette::Base); }

// Each test starts with a recreated base and a newly built window that is shown and active, while
// guion answers and records the messages. Controls are reached by object name, so the tests depend
// on the names the form gives its widgets.
class VentanaCarreras : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The base and the clock must be ready before the form is built: the first test expects
        // the form to open with DTPicker1 on the pinned date.
        kc::preparar();
        w = std::make_unique<Form_Carreras>();
        w->show();
        // QApplication::focusWidget() only reports a widget of the active window, so without this
        // enfocado() could throw before the first key is sent.
        QApplication::setActiveWindow(w.get());
        procesar();
    }
    // The window is destroyed here, while guion still exists, so a message raised during its
    // destruction would still find the script in place.
    void TearDown() override { w.reset(); }

    // Looks for a child by type and name. A missing control throws with its name, which points to
    // the renamed or retyped widget and avoids a null reference.
    template <typename T>
    T& hijo(const QString& nombre) const
    {
        T* p = w->findChild<T*>(nombre);
        if (p == nullptr)
            throw std::runtime_error(nombre.toStdString());
        return *p;
    }
    QComboBox& combo(const char* nombre) const { return hijo<QComboBox>(QString::fromLatin1(nombre)); }
    QLineEdit& linea(const char* nombre) const { return hijo<QLineEdit>(QString::fromLatin1(nombre)); }
    // The index in the object name is the row, counted from 0, not the horse number. With horses 1
    // to 6 entered, row 5 shows number 6.
    QLineEdit& numeroFila(int i) const { return hijo<QLineEdit>(QStringLiteral("Label_numero(%1)").arg(i)); }
    QLineEdit& nombreFila(int i) const { return hijo<QLineEdit>(QStringLiteral("Label_caballos(%1)").arg(i)); }
    // Asks for the common base class, so it finds QPushButton and QToolButton alike.
    QAbstractButton& boton(const char* nombre) const { return hijo<QAbstractButton>(QString::fromLatin1(nombre)); }
    QTableView& rejilla(const char* nombre) const { return hijo<QTableView>(QString::fromLatin1(nombre)); }
    QDateEdit& fecha(const char* nombre) const { return hijo<QDateEdit>(QString::fromLatin1(nombre)); }

    // Reads from the model and not from the painted cells, so rows scrolled out of view count too.
    // The list has one text per row, and an empty model gives an empty list.
    QStringList columnaDe(const char* nombreRejilla, int columna) const
    {
        const QAbstractItemModel& m = *rejilla(nombreRejilla).model();
        QStringList textos;
        for (int f = 0; f < m.rowCount(); ++f)
            textos << m.index(f, columna).data().toString();
        return textos;
    }
    // Blank rows are skipped, so the result gives the numbers in row order but not the row each
    // one is in. To check a position, use numeroFila(i) or numeroDeFila(i).
    QStringList numerosEnFilas() const
    {
        QStringList numeros;
        for (int i = 0; i < kFilasCorredores; ++i)
            if (!numeroFila(i).text().isEmpty())
                numeros << numeroFila(i).text();
        return numeros;
    }

    // Carrera de entrada y revisada en el hipódromo dado.
    void elegir(const QString& hipodromo, qint64 carrera, QDate dia = kc::kHoy)
    {
        combo("Combo_Hipodromo").setEditText(hipodromo);
        fecha("DTPicker1").setDate(dia);
        fecha("DTPicker2").setDate(dia);
        combo("Combo_Carreras").setEditText(QString::number(carrera));
        // Setting the text from code does not emit activated, so the handler that loads the race
        // is called by hand. The track and the dates have to be in place by then. Combo_Carreras2
        // is filled afterwards, so the review race is the requested one whatever the handler
        // leaves there.
        w->Combo_Carreras_Click();
        combo("Combo_Carreras2").setEditText(QString::number(carrera));
    }

    // setText produces no key events, so values such as "5a" or "1.5" reach the validation of the
    // save without passing through the key filter.
    void llenarAlta(const QString& nombre, const QString& numero)
    {
        linea("Text_CaballoSel").setText(nombre);
        linea("Text_nucab").setText(numero);
    }

    // Declared before guion, so guion is destroyed after it. Together with the reset in TearDown,
    // this keeps the window's whole life inside that of the script.
    std::unique_ptr<Form_Carreras> w;
    GuionDeDialogos guion;
};

// Tarjeta de una carrera de principio a fin, sólo con el teclado: tres caballos (uno nuevo,
// uno del catálogo elegido en la rejilla y uno con parte de un nombre), cambio de hora y
// eliminación de la carrera.
TEST_F(VentanaCarreras, FlujoDeLaTarjetaConElTeclado)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("IINGRESO DE CARRERAS"));
    EXPECT_EQ(fecha("DTPicker1").date(), kc::kHoy) << "fecha del PC";
    EXPECT_EQ(combo("Combo_Tiempo(0)").currentText(), QStringLiteral("12"));
    EXPECT_EQ(combo("Combo_Tiempo(1)").currentText(), QStringLiteral("00"));
    EXPECT_FALSE(boton("Boton_Aceptar").isEnabled());

    QComboBox& hipodromo = combo("Combo_Hipodromo");
    hipodromo.setEditText(QStringLiteral("AQUEDUCT"));
    hipodromo.setFocus();
    procesar();
    QStringList lista;
    for (int i = 0; i < hipodromo.count(); ++i)
        lista << hipodromo.itemText(i);
    EXPECT_EQ(lista, (QStringList{"AQUEDUCT", "GULFSTREAM PARK", "TODOS"}));
    EXPECT_EQ(hipodromo.currentText(), QStringLiteral("AQUEDUCT"));

    // Enter moves the focus along the entry path: track, date, race, hour, minutes and then the
    // name search. Typing 13 and 05 must replace the initial 12 and 00, not add to them, as the
    // stored hora of 13:05:00 confirms further on.
    enter();
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("DTPicker1"));
    enter();
    teclear(QStringLiteral("3"));
    EXPECT_EQ(combo("Combo_Carreras").currentText(), QStringLiteral("3"));
    enter();
    teclear(QStringLiteral("13"));
    enter();
    teclear(QStringLiteral("05"));
    enter();
    ASSERT_EQ(nombreDe(enfocado()), QStringLiteral("Text_caballo"));

    // Un nombre nuevo, tecleado en minúsculas.
    teclear(QStringLiteral("rayo azul"));
    EXPECT_EQ(linea("Text_caballo").text(), QStringLiteral("RAYO AZUL"));
    // No catalogue name contains RAYO AZUL, so the grid is empty and Enter passes on the typed
    // text. The proposed number is 1 because the race has no horses yet.
    EXPECT_EQ(rejilla("DataGrid_Carrera").model()->rowCount(), 0);
    enter();
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("Text_CaballoSel"));
    EXPECT_EQ(linea("Text_CaballoSel").text(), QStringLiteral("RAYO AZUL"));
    EXPECT_EQ(linea("Text_nucab").text(), QStringLiteral("1"));
    EXPECT_TRUE(boton("Boton_Aceptar").isEnabled());
    // Three Enters finish an entry: from the name to the number, from the number to the button,
    // and on the button to save. The later entries repeat the same sequence without checking each
    // stop.
    enter();
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("Text_nucab"));
    enter();
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("Boton_Aceptar"));
    enter();

    const IdCarrera c3 = kc::carrera(3, kc::kAqueduct);
    // An ASSERT, since the remaining steps build on this saved row and would only add misleading
    // failures without it.
    ASSERT_EQ(kc::filasDe(c3), 1);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE caballo = 'RAYO AZUL' AND nu_caballo = 1 "
                                        "AND hora = '13:05:00' AND retirado = 0 AND estado = 0")),
              1);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos WHERE nombre = 'RAYO AZUL' AND fecha = ?"), {kc::kHoy}), 1);
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    // Después del alta: búsqueda vacía con todo el catálogo, filas y rejilla con el caballo.
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("Text_caballo"));
    EXPECT_TRUE(linea("Text_caballo").text().isEmpty());
    // Six rows: the five names from preparar() plus RAYO AZUL, which the save added to the
    // catalogue.
    EXPECT_EQ(rejilla("DataGrid_Carrera").model()->rowCount(), 6);
    EXPECT_TRUE(w->caballoElegido() == QStringLiteral("BRISA DE ORO")) << "primer nombre del catálogo";
    EXPECT_FALSE(boton("Boton_Aceptar").isEnabled());
    EXPECT_EQ(numerosEnFilas(), QStringList{"1"});
    EXPECT_EQ(nombreFila(0).text(), QStringLiteral("RAYO AZUL"));
    EXPECT_EQ(combo("Combo_Carreras2").currentText(), QStringLiteral("3"));
    EXPECT_EQ(columnaDe("DataGrid_Carrera2", 2), QStringList{"RAYO AZUL"});

    // Un nombre del catálogo elegido en la rejilla.
    teclear(QStringLiteral("brisa del n"));
    EXPECT_EQ(columnaDe("DataGrid_Carrera", 0), QStringList{"BRISA DEL NORTE"});
    // This Enter already proposes number 2, but the name is then taken again from the grid, to
    // show that choosing a cell also ends in Text_CaballoSel.
    enter();
    EXPECT_EQ(linea("Text_nucab").text(), QStringLiteral("2"));
    QTableView& nombres = rejilla("DataGrid_Carrera");
    nombres.setFocus();
    nombres.setCurrentIndex(nombres.model()->index(0, 0));
    enter();
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("Text_CaballoSel"));
    EXPECT_EQ(linea("Text_CaballoSel").text(), QStringLiteral("BRISA DEL NORTE"));
    enter();
    enter();
    enter();

    // Parte de un nombre del catálogo: es un nombre nuevo.
    teclear(QStringLiteral("brisa"));
    enter();
    EXPECT_EQ(linea("Text_nucab").text(), QStringLiteral("3"));
    enter();
    enter();
    enter();

    EXPECT_EQ(kc::filasDe(c3), 3);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos")), 7) << "RAYO AZUL y BRISA";
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos WHERE nombre = 'BRISA DEL NORTE'")), 1);
    EXPECT_EQ(numerosEnFilas(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(nombreFila(1).text(), QStringLiteral("BRISA DEL NORTE"));
    EXPECT_EQ(columnaDe("DataGrid_Carrera2", 3), (QStringList{"13:05:00", "13:05:00", "13:05:00"}));

    // Cambio de la hora de partida de toda la carrera.
    combo("Combo_Tiempo(0)").setEditText(QStringLiteral("14"));
    combo("Combo_Tiempo(1)").setEditText(QStringLiteral("30"));
    boton("Command2").click();
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE hora = '14:30:00'")), 3);
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Hora de la carrera 3 cambiada a 14:30 en sus 3 caballos"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Informacion);
    EXPECT_EQ(columnaDe("DataGrid_Carrera2", 3), (QStringList{"14:30:00", "14:30:00", "14:30:00"}));

    // Eliminación de la carrera, con confirmación.
    guion->limpiar();
    // The answer is queued before the click because the question is asked and resolved inside it.
    // Two messages are expected: the question first and the result after it.
    guion->responder(true);
    boton("Command6").click();
    ASSERT_EQ(guion->mostrados.size(), 2);
    EXPECT_EQ(guion->mostrados.front().tipo, DialogosGuion::Mostrado::Tipo::Pregunta);
    EXPECT_EQ(guion->mostrados.front().texto,
              QStringLiteral("¿Desea eliminar la carrera 3 del 21/12/2026 en AQUEDUCT con sus 3 caballos?"));
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Carrera Eliminada con Exito: 3 caballos"));
    EXPECT_EQ(kc::filasDe(c3), 0);
    EXPECT_EQ(rejilla("DataGrid_Carrera2").model()->rowCount(), 0);
    EXPECT_TRUE(numerosEnFilas().isEmpty());
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos")), 7) << "el catálogo no cambia";
}

TEST_F(VentanaCarreras, AltasRechazadasConSuMensaje)
{
    // Leaves exactly two rows in carreras, the figure that each case checks again afterwards.
    // Number 2 is also the one that the repeated-number case collides with.
    kc::inscribir(kc::carrera(1), {1, 2});
    // Each case departs in one field from an entry that would be accepted: GULFSTREAM PARK, race
    // 1, name X, number 5, hour 12, Administrador. That way the message can only come from that
    // field. Keep this when adding cases, or the result will depend on the order of the checks.
    const struct {
        const char* caso;
        QString hipodromo, carrera, nombre, numero, hora, nivel;
        QString mensaje;  // vacío: no se muestra nada
    } casos[] = {
        {"sin hipódromo", "", "1", "X", "5", "12", "Administrador", "DEBE SELECCIONAR UN HIPODROMO"},
        {"TODOS", "TODOS", "1", "X", "5", "12", "Administrador", ""},
        {"hipódromo inexistente", "NO EXISTE", "1", "X", "5", "12", "Administrador", ""},
        {"carrera no numérica", "GULFSTREAM PARK", "a", "X", "5", "12", "Administrador",
         "DEBE INDICAR UN NÚMERO DE CARRERA VÁLIDO"},
        {"sin nombre", "GULFSTREAM PARK", "1", "   ", "5", "12", "Administrador", "DEBE INDICAR EL NOMBRE DEL CABALLO"},
        {"número cero", "GULFSTREAM PARK", "1", "X", "0", "12", "Administrador", "DEBE INDICAR UN NÚMERO DE CABALLO VÁLIDO"},
        {"número vacío", "GULFSTREAM PARK", "1", "X", "", "12", "Administrador", "DEBE INDICAR UN NÚMERO DE CABALLO VÁLIDO"},
        // El número es entero: el punto o una letra pegados se rechazan nombrando la caja
        // (antes el filtro perdía el punto y "1.5" inscribía al 15).
        {"número con punto", "GULFSTREAM PARK", "1", "X", "1.5", "12", "Administrador",
         "El campo \"Nº Cab\" admite sólo números enteros: \"1.5\" lleva decimales. No se guardó ningún cambio."},
        {"número con letra", "GULFSTREAM PARK", "1", "X", "5a", "12", "Administrador",
         "El campo \"Nº Cab\" admite sólo cifras: \"5a\" no es un número válido. No se guardó ningún cambio."},
        {"número que las ventas no muestran", "GULFSTREAM PARK", "1", "X", "23", "12", "Administrador",
         "EL NÚMERO DE CABALLO NO PUEDE PASAR DE 22: LAS VENTAS NO LO PODRÍAN MOSTRAR"},
        {"número 9999", "GULFSTREAM PARK", "1", "X", "9999", "12", "Administrador",
         "EL NÚMERO DE CABALLO NO PUEDE PASAR DE 22: LAS VENTAS NO LO PODRÍAN MOSTRAR"},
        {"hora imposible", "GULFSTREAM PARK", "1", "X", "5", "25", "Administrador", "LA HORA DE PARTIDA NO ES VÁLIDA"},
        {"número repetido", "GULFSTREAM PARK", "1", "X", "2", "12", "Administrador",
         "EL CABALLO Nº 2 YA ESTÁ INSCRITO EN LA CARRERA 1"},
        {"nivel sin permiso", "GULFSTREAM PARK", "1", "X", "5", "12", "Taquilla",
         "SU NIVEL DE USUARIO NO PERMITE MODIFICAR LAS CARRERAS"},
        {"nombre que la base no guarda", "GULFSTREAM PARK", "1", "RAYO 😀", "5", "12", "Administrador",
         "El campo \"Caballo\" no admite el carácter \"😀\" (U+1F600): sólo se guardan letras, cifras y signos de "
         "Windows-1252 (á, ñ, €, comillas “ ”), sin emojis. No se guardó ningún cambio."},
        {"hipódromo que la base no guarda", "GULFSTREAM 😀", "1", "X", "5", "12", "Administrador", ""},
    };
    // Counted beforehand so that the loop can prove that a rejected entry does not leave its name
    // in the catalogue either.
    const qint64 caballos = kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos"));
    for (const auto& c : casos) {
        guion->limpiar();
        SesionActual().NivelActual = c.nivel;
        combo("Combo_Hipodromo").setEditText(c.hipodromo);
        combo("Combo_Carreras").setEditText(c.carrera);
        combo("Combo_Tiempo(0)").setEditText(c.hora);
        llenarAlta(c.nombre, c.numero);
        // The previous rejection left the button disabled. Enabling it again gives meaning to the
        // check below that this attempt disabled it.
        boton("Boton_Aceptar").setEnabled(true);
        w->Boton_Aceptar_Click();
        if (c.mensaje.isEmpty()) {
            EXPECT_TRUE(guion->mostrados.isEmpty()) << c.caso;
        } else {
            ASSERT_EQ(guion->mostrados.size(), 1) << c.caso;
            EXPECT_EQ(guion->ultimo(), c.mensaje) << c.caso;
            EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico) << c.caso;
            // The title is compared only in the cases run as Administrador; for the refusal by
            // level, just the text and the icon are checked.
            if (c.nivel == QLatin1String("Administrador")) {
                EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("VALIDACIÓN DE DATOS")) << c.caso;
            }
        }
        // These checks also apply to the cases without a message: a silent refusal must still
        // disable the button and leave both tables as they were.
        EXPECT_FALSE(boton("Boton_Aceptar").isEnabled()) << c.caso;
        EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras")), 2) << c.caso;
        EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos")), caballos) << c.caso;
    }
    // El filtro del número deja entrar el punto tecleado, para que se rechace.
    linea("Text_nucab").clear();
    // The keys go directly to the box, with no need for focus, and with an unknown code, so the
    // filter has only the text to decide on.
    for (const QChar c : QStringLiteral("1.5"))
        tecla(linea("Text_nucab"), Qt::Key_unknown, QString(c));
    EXPECT_EQ(linea("Text_nucab").text(), QStringLiteral("1.5"));
}

TEST_F(VentanaCarreras, EnterEnElNombrePoneElNumeroSiguiente)
{
    // The expected values fit one rule: the number of horses plus one, moved up while that number
    // is taken. With 1, 2 and 5 there are three horses, so 4 is free and proposed. With 1, 2, 3
    // and 5 there are four, 5 is taken and 6 results. Neither the highest number plus one nor the
    // first gap would give both answers.
    const struct {
        qint64 carrera;
        std::initializer_list<qint64> inscritos;
        const char* propuesto;
    } casos[] = {{1, {1, 2, 3, 4, 5, 6, 7}, "8"}, {2, {}, "1"}, {3, {1, 2, 5}, "4"}, {4, {1, 2, 3, 5}, "6"}};
    for (const auto& c : casos) {
        kc::inscribir(kc::carrera(c.carrera), c.inscritos);
        elegir(QStringLiteral("GULFSTREAM PARK"), c.carrera);
        w->Text_caballo_KeyPress(Qt::Key_Return);
        EXPECT_EQ(linea("Text_nucab").text(), QLatin1String(c.propuesto)) << c.carrera;
    }
    // Teclear en la carrera vacía el número; sólo entran cifras.
    combo("Combo_Carreras").setFocus();
    combo("Combo_Carreras").clearEditText();
    teclear(QStringLiteral("x5"));
    EXPECT_EQ(combo("Combo_Carreras").currentText(), QStringLiteral("5"));
    EXPECT_TRUE(linea("Text_nucab").text().isEmpty());
}

TEST_F(VentanaCarreras, BusquedaDeNombresAlTeclear)
{
    QLineEdit& caballo = linea("Text_caballo");
    caballo.setFocus();
    procesar();
    EXPECT_EQ(fondoDe(caballo), kColorFoco);
    // Search text is raised to capitals and loses its punctuation, so this becomes DEL. The match
    // can be anywhere in the name, which is why VIENTO DEL MAR appears beside the two BRISA DEL
    // names.
    teclear(QStringLiteral("d-e.l"));
    EXPECT_EQ(caballo.text(), QStringLiteral("DEL")) << "mayúsculas, sin puntuación";
    EXPECT_EQ(columnaDe("DataGrid_Carrera", 0), (QStringList{"BRISA DEL NORTE", "BRISA DEL SUR", "VIENTO DEL MAR"}));
    EXPECT_EQ(rejilla("DataGrid_Carrera").model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" CABALLO "));
    EXPECT_EQ(w->caballoElegido(), QStringLiteral("BRISA DEL NORTE"));
    // The search is now DELZZ, which matches nothing. caballoElegido() keeps the last match, so it
    // can hold a name that the grid no longer shows.
    teclear(QStringLiteral("ZZ"));
    EXPECT_EQ(rejilla("DataGrid_Carrera").model()->rowCount(), 0);
    EXPECT_EQ(w->caballoElegido(), QStringLiteral("BRISA DEL NORTE")) << "sin coincidencias no cambia";

    // Una tecla en la rejilla toma la celda actual; sin celda, el texto tecleado.
    caballo.setText(QStringLiteral("BRISA"));
    QTableView& nombres = rejilla("DataGrid_Carrera");
    nombres.setFocus();
    procesar();
    EXPECT_EQ(fondoDe(caballo), kBlanco);
    // Row 1 is chosen on purpose: the first row, BRISA DE ORO, would not tell the current cell
    // apart from the default choice.
    nombres.setCurrentIndex(nombres.model()->index(1, 0));
    tecla(nombres, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(linea("Text_CaballoSel").text(), QStringLiteral("BRISA DEL NORTE"));
    EXPECT_EQ(w->caballoElegido(), QStringLiteral("BRISA DEL NORTE"));
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("Text_CaballoSel"));
    EXPECT_TRUE(boton("Command1").isEnabled());

    // With no matches the grid has no current cell, so the key takes the text of the search box.
    caballo.setText(QStringLiteral("NADA PARECIDO"));
    nombres.setFocus();
    tecla(nombres, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(linea("Text_CaballoSel").text(), QStringLiteral("NADA PARECIDO"));
}

TEST_F(VentanaCarreras, RetiroEnLaFilaDelCaballo)
{
    kc::inscribir(kc::carrera(1), {1, 2, 3, 4, 5, 6});
    // Horse 6 also runs in race 2. The sum over the whole table must stay at 1, which proves that
    // the withdrawal is limited to the race on screen.
    kc::inscribir(kc::carrera(2), {6});
    elegir(QStringLiteral("GULFSTREAM PARK"), 1);
    ASSERT_EQ(numeroFila(5).text(), QStringLiteral("6"));

    // The argument is the row, counted from 0: row 5 holds horse 6.
    w->Bton_Ret_Click(5);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT SUM(retirado) FROM carreras WHERE carrera = 1 AND nu_caballo = 6")), 1);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 1) << "sólo el 6 de la carrera 1";
    EXPECT_EQ(nombreFila(5).text(), QStringLiteral(" R E T I R A D O "));
    EXPECT_EQ(nombreFila(5).palette().color(QPalette::Base), kRojo);
    EXPECT_EQ(nombreFila(5).palette().color(QPalette::Text), kBlanco);
    EXPECT_EQ(nombreFila(4).palette().color(QPalette::Base), kBlanco);
    // The marker replaces the name only in the row of the card. The review grid reads the stored
    // name, which the withdrawal does not touch.
    w->Llenar_DataGrid();
    EXPECT_EQ(columnaDe("DataGrid_Carrera2", 2).at(5), QStringLiteral("CABALLO 6")) << "la rejilla muestra el nombre";

    // Enter en la fila retirada pasa a la siguiente y no guarda el marcador como nombre.
    nombreFila(5).setFocus();
    enter();
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("Label_caballos(6)"));
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE caballo = 'CABALLO 6'")), 2);

    // Un doble clic de verdad: primero el clic (retira) y luego el doble clic (devuelve).
    w->Bton_Ret_DblClick(5);
    w->Bton_Ret_Click(3);
    QWidget& imagen = hijo<QWidget>(QStringLiteral("Bton_Ret(3)"));
    const QPointF centro(imagen.width() / 2.0, imagen.height() / 2.0);
    const QPointF global = imagen.mapToGlobal(centro);
    // Qt reports a double click as press, release, double click and release, so the handler for
    // the single click runs too. The last state must be that of the double click: horse 4 back in
    // the race. On a release the set of held buttons is empty, as the second value of each pair
    // shows.
    for (const auto& [tipo, botones] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                        {QEvent::MouseButtonRelease, Qt::NoButton},
                                        {QEvent::MouseButtonDblClick, Qt::LeftButton},
                                        {QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent evento(tipo, centro, global, Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(&imagen, &evento);
    }
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 0);
    EXPECT_EQ(nombreFila(3).text(), QStringLiteral("CABALLO 4"));
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
}

// Con boletos vendidos, el retiro de la tarjeta es el de la administración: confirma y
// devuelve los boletos del caballo; sin respuesta no cambia nada.
TEST_F(VentanaCarreras, RetiroConBoletosConfirmaYDevuelve)
{
    kc::inscribir(kc::carrera(1), {1, 2, 3, 4, 5, 6});
    kc::boletoWps(kc::carrera(1), 6);
    elegir(QStringLiteral("GULFSTREAM PARK"), 1);
    // No answer is queued, and the script takes that as No: the question is shown, but the horse
    // stays in the race.
    w->Bton_Ret_Click(5);
    EXPECT_TRUE(guion->ultimo().startsWith(QStringLiteral("¿RETIRAR EL CABALLO Nº 6 DE LA CARRERA 1?")));
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 0);
    guion->responder(true);
    w->Bton_Ret_Click(5);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT retirado FROM carreras WHERE carrera = 1 AND nu_caballo = 6")), 1);
    // The ticket follows the horse: its estatus goes to 4 with the withdrawal and back to 0 when
    // the double click returns the horse. Both directions ask, so each one needs its own queued
    // answer.
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT estatus FROM ma_principal")), 4);
    guion->responder(true);
    w->Bton_Ret_DblClick(5);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")), 0);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT estatus FROM ma_principal")), 0);
}

TEST_F(VentanaCarreras, BajaYNombreDeUnCaballoPorSuNumero)
{
    kc::inscribir(kc::carrera(1), {1, 2, 3, 4, 5});
    combo("Combo_Hipodromo").setEditText(QStringLiteral("GULFSTREAM PARK"));
    // Elegir la carrera de la lista muestra sus caballos.
    QComboBox& carreras = combo("Combo_Carreras");
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the signal is emitted by hand to run the same path as a real selection.
    carreras.setCurrentIndex(0);
    emit carreras.activated(0);
    ASSERT_EQ(numerosEnFilas(), (QStringList{"1", "2", "3", "4", "5"}));

    w->Bton_Eliminar_Click(2);  // sin respuesta: No
    EXPECT_EQ(guion->mostrados.front().titulo, QStringLiteral("confirmar"));
    EXPECT_EQ(kc::filasDe(kc::carrera(1)), 5);

    guion->responder(true);
    w->Bton_Eliminar_Click(2);
    // The last message is still the question: a successful removal shows nothing more. Row 2 held
    // horse 3, and after the removal the rows below move up, so the same row now stands for horse
    // 4.
    EXPECT_EQ(guion->mostrados.back().texto, QStringLiteral("¿Desea eliminar el caballo Nº 3 (CABALLO 3) de la carrera 1?"));
    EXPECT_EQ(numerosEnFilas(), (QStringList{"1", "2", "4", "5"}));
    EXPECT_EQ(w->numeroDeFila(2), 4);

    // La fila 2 ahora es el caballo 4: el nombre se guarda en él.
    nombreFila(2).setFocus();
    // Saving by row index would now hit the wrong horse. The name must go to number 4, the one
    // that the row shows. Renaming changes only the entry in the race and adds nothing to the
    // catalogue.
    nombreFila(2).setText(QStringLiteral("NUEVO NOMBRE"));
    enter();
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("Label_caballos(3)"));
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE nu_caballo = 4 AND caballo = 'NUEVO NOMBRE'")), 1);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos WHERE nombre = 'NUEVO NOMBRE'")), 0);

    // Con boletos del día no se elimina.
    kc::boletoWps(kc::carrera(1), 4);
    guion->limpiar();
    guion->responder(true);
    w->Bton_Eliminar_Click(2);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("NO SE PUEDE ELIMINAR EL CABALLO Nº 4: TIENE 1 BOLETOS VENDIDOS"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
    EXPECT_EQ(numerosEnFilas(), (QStringList{"1", "2", "4", "5"}));

    // Una fila sin caballo no hace nada.
    guion->limpiar();
    // Four horses remain, in rows 0 to 3, so row 10 is empty. Both buttons must return without
    // asking or writing.
    w->Bton_Eliminar_Click(10);
    w->Bton_Ret_Click(10);
    EXPECT_TRUE(guion->mostrados.isEmpty());
    EXPECT_EQ(kc::filasDe(kc::carrera(1)), 4);
}

TEST_F(VentanaCarreras, NombresQueLaBaseNoGuardaSeNieganYLosDemasSeGuardanTalCual)
{
    kc::inscribir(kc::carrera(1), {1, 2});
    combo("Combo_Hipodromo").setEditText(QStringLiteral("GULFSTREAM PARK"));
    QComboBox& carreras = combo("Combo_Carreras");
    carreras.setCurrentIndex(0);
    emit carreras.activated(0);
    // The limit on both boxes is the length of the last case below, 100 letters, which must be
    // stored without being cut.
    EXPECT_EQ(linea("Text_CaballoSel").maxLength(), 100);
    EXPECT_EQ(nombreFila(0).maxLength(), 100);
    const struct {
        QString nombre;
        const char* mensaje;  // comienzo del rechazo; nullptr: se guarda tal como se tecleó
    } casos[] = {
        {QStringLiteral("RAYO 🐎"), "El campo \"Caballo Nº 1\" no admite el carácter \"🐎\""},
        {QStringLiteral("ΑΣΤΡΟ"), "El campo \"Caballo Nº 1\" no admite el carácter \"Α\""},
        {QStringLiteral("“EL RAYO” Ñ € …"), nullptr},
        {QString(100, QLatin1Char('R')), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        guion->limpiar();
        // Read again in each case, since an accepted name becomes the stored value that the next
        // rejection would have to restore.
        const QString antes =
            kt::central().consultar(QStringLiteral("SELECT caballo FROM carreras WHERE nu_caballo = 1")).valor(0, 0).toString();
        nombreFila(0).setFocus();
        nombreFila(0).setText(c.nombre);
        enter();
        const QString guardado =
            kt::central().consultar(QStringLiteral("SELECT caballo FROM carreras WHERE nu_caballo = 1")).valor(0, 0).toString();
        if (!c.mensaje) {
            EXPECT_TRUE(guion->mostrados.isEmpty());
            EXPECT_EQ(guardado, c.nombre);
            continue;
        }
        ASSERT_EQ(guion->mostrados.size(), 1);
        EXPECT_TRUE(guion->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << guion->ultimo().toStdString();
        EXPECT_EQ(guion->mostrados.back().icono, Icono::Critico);
        EXPECT_EQ(guardado, antes);
        // After a rejection the row must not keep the refused text, or the screen would show a
        // name that the base does not have.
        EXPECT_EQ(nombreFila(0).text(), antes) << "la fila vuelve al nombre guardado";
    }
    // Un nombre nuevo con los signos de Windows-1252 entra al catálogo tal cual.
    guion->limpiar();
    combo("Combo_Carreras").setEditText(QStringLiteral("1"));
    combo("Combo_Tiempo(0)").setEditText(QStringLiteral("12"));
    // Number 5 is free, as only 1 and 2 are entered, so the name is the only thing being tested
    // here.
    llenarAlta(QStringLiteral("“BRISA” € Ñ"), QStringLiteral("5"));
    boton("Boton_Aceptar").setEnabled(true);
    w->Boton_Aceptar_Click();
    EXPECT_TRUE(guion->mostrados.isEmpty()) << guion->ultimo().toStdString();
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos WHERE nombre = ?"), {QStringLiteral("“BRISA” € Ñ")}), 1);
}

// Cada acción que escribe comprueba el nivel del usuario, no sólo el menú que abre la ventana.
TEST_F(VentanaCarreras, SinNivelDeAdministradorNadaSeEscribe)
{
    kc::inscribir(kc::carrera(1), {1, 2, 3});
    // An old log row gives the purge something to delete. In the same way, the name set below
    // exists in the catalogue, so an unguarded action would leave a visible trace.
    kt::central().ejecutar(QStringLiteral("INSERT INTO bitacora (numero, fecha) VALUES (1, '2024-05-01')"));
    elegir(QStringLiteral("GULFSTREAM PARK"), 1);
    fecha("DTPicker1").setDate(kc::kHoy);
    linea("Text_CaballoSel").setText(QStringLiteral("BRISA DEL SUR"));
    // Condenses the state of the tables into one number that is only compared with itself. The
    // three entries contribute 3000 and the log row 10; withdrawn horses and entries with another
    // time or the new name add one each. The reference time is the default of inscribir(), 12:20.
    const auto foto = [] {
        return kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras")) * 1000 +
               kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos")) * 100 +
               kc::contar(QStringLiteral("SELECT COUNT(*) FROM bitacora")) * 10 +
               kc::contar(QStringLiteral("SELECT SUM(retirado) FROM carreras")) +
               kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE hora <> '12:20:00' OR caballo = 'OTRO NOMBRE'"));
    };
    const qint64 antes = foto();
    // Lowered after the data and the first snapshot are in place, so that the level is the only
    // thing that changes between them and the actions.
    SesionActual().NivelActual = QStringLiteral("Supervisor");
    const struct {
        const char* accion;
        std::function<void()> hacer;
    } acciones[] = {
        {"hora", [&] { combo("Combo_Tiempo(0)").setEditText(QStringLiteral("15")); w->Command2_Click(); }},
        {"eliminar carrera", [&] { w->Command6_Click(); }},
        {"purgar carreras", [&] { w->Command3_Click(); }},
        {"purgar bitácora", [&] { w->Command4_Click(); }},
        {"eliminar nombre", [&] { w->Command1_Click(); }},
        {"retirar", [&] { w->Bton_Ret_Click(0); }},
        {"eliminar caballo", [&] { w->Bton_Eliminar_Click(0); }},
        {"renombrar",
         [&] {
             nombreFila(0).setText(QStringLiteral("OTRO NOMBRE"));
             w->Label_caballos_KeyPress(0, Qt::Key_Return);
         }},
    };
    for (const auto& a : acciones) {
        guion->limpiar();
        // Yes is queued for several questions, so an action cannot appear blocked just because its
        // confirmation went unanswered.
        for (int i = 0; i < 3; ++i)
            guion->responder(true);
        a.hacer();
        // Searches through the recorded texts and not only the last one, so it does not matter
        // whether an action asks before it refuses.
        EXPECT_TRUE(guion->textos().contains(QStringLiteral("SU NIVEL DE USUARIO NO PERMITE MODIFICAR LAS CARRERAS"))) << a.accion;
        EXPECT_EQ(foto(), antes) << a.accion;
    }
}

TEST_F(VentanaCarreras, EnterYRetrocesoEnLasFilas)
{
    kc::inscribir(kc::carrera(1), {1, 2});
    elegir(QStringLiteral("GULFSTREAM PARK"), 1);
    const struct {
        int fila;
        int codigo;
        const char* foco;  // dónde queda el foco
    } casos[] = {
        {0, Qt::Key_Backspace, "Label_caballos(0)"},  // con texto: sólo borra
        {4, Qt::Key_Backspace, "Label_caballos(3)"},  // vacía: a la fila anterior
        {25, Qt::Key_Return, "Label_caballos(25)"},
        {12, Qt::Key_Return, "Label_caballos(13)"},
    };
    for (const auto& c : casos) {
        nombreFila(c.fila).setFocus();
        tecla(enfocado(), c.codigo, c.codigo == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("\b"));
        EXPECT_EQ(nombreDe(enfocado()), QLatin1String(c.foco)) << c.fila;
    }
    // The first case deleted the last character of CABALLO 1 without pressing Enter, so the change
    // is on screen but not in the base.
    EXPECT_EQ(nombreFila(0).text(), QStringLiteral("CABALLO ")) << "retroceso normal";
    nombreFila(0).clear();
    nombreFila(0).setFocus();
    // Row 0 is empty but has no row above it, so backspace must leave the focus there.
    tecla(enfocado(), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("Label_caballos(0)"));
    // Un nombre vacío no se guarda.
    tecla(enfocado(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(guion->ultimo(), QStringLiteral("EL NOMBRE DEL CABALLO Nº 1 NO PUEDE QUEDAR VACÍO"));
    // The refused empty name is replaced by the stored one, CABALLO 1, and not by the shortened
    // text that was in the row before.
    EXPECT_EQ(nombreFila(0).text(), QStringLiteral("CABALLO 1"));
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE caballo = 'CABALLO 1'")), 1);
}

TEST_F(VentanaCarreras, EliminarCarreraPideConfirmacionYRespetaLosBoletos)
{
    kc::inscribir(kc::carrera(1), {1, 2, 3});
    elegir(QStringLiteral("GULFSTREAM PARK"), 1);

    w->Command6_Click();  // No
    EXPECT_EQ(kc::filasDe(kc::carrera(1)), 3);
    ASSERT_EQ(guion->mostrados.size(), 1);

    // A ticket in ma_exoticas blocks the removal by itself, although there is none in
    // ma_principal.
    kc::boletoExotico(kc::carrera(1), 2, QStringLiteral("21221001"));
    guion->limpiar();
    guion->responder(true);
    w->Command6_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("NO SE PUEDE ELIMINAR LA CARRERA 1: TIENE 1 BOLETOS VENDIDOS"));
    EXPECT_EQ(kc::filasDe(kc::carrera(1)), 3);

    guion->limpiar();
    combo("Combo_Carreras2").setEditText(QStringLiteral("9"));
    // Race 9 has no horses, so the notice comes directly, with no question before it. That is why
    // no answer is queued and one message is expected.
    w->Command6_Click();
    ASSERT_EQ(guion->mostrados.size(), 1) << "sin caballos no pregunta";
    EXPECT_EQ(guion->ultimo(), QStringLiteral("LA CARRERA 9 NO TIENE CABALLOS EN ESE HIPÓDROMO Y FECHA: NO SE CAMBIÓ NADA"));
}

TEST_F(VentanaCarreras, HoraSinHipodromoNoCambiaNada)
{
    kc::inscribir(kc::carrera(1), {1, 2, 3});
    // Race 1 exists, but only in GULFSTREAM PARK. An empty track must match no race rather than
    // the same number at whichever track has it.
    elegir(QString(), 1);
    w->Command2_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("LA CARRERA 1 NO TIENE CABALLOS EN ESE HIPÓDROMO Y FECHA: NO SE CAMBIÓ NADA"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Exclamacion);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras WHERE hora = '12:20:00'")), 3);
}

TEST_F(VentanaCarreras, PurgasPreguntanYDicenCuantoBorraron)
{
    // Three days with two horses each make 6 rows. The limit is the 10th and does not include that
    // day, so the purge removes the 4 rows of the 8th and 9th and leaves 2.
    for (const QDate dia : {QDate(2024, 5, 8), QDate(2024, 5, 9), QDate(2024, 5, 10)})
        kc::inscribir(kc::carrera(1, kc::kGulfstream, dia), {1, 2});
    // Of the two log rows only the one from the 1st is older than the limit, while the three
    // auction rows all are. Different counts show that the message reports each table separately.
    kt::central().ejecutar(QStringLiteral("INSERT INTO bitacora (numero, fecha) VALUES (1, '2024-05-01'), (2, '2024-05-20')"));
    kt::central().ejecutar(QStringLiteral("INSERT INTO carreras_remate (fecha, carrera) VALUES ('2024-05-01', 1), "
                                          "('2024-05-02', 1), ('2024-05-02', 2)"));
    fecha("DTPicker1").setDate(QDate(2024, 5, 10));

    w->Command3_Click();  // No
    EXPECT_EQ(guion->mostrados.back().texto,
              QStringLiteral("¿Desea borrar las carreras de todos los hipódromos anteriores al 10/05/2024?"));
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras")), 6);

    guion->responder(true);
    w->Command3_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Carreras Eliminadas con Exito\n4 filas eliminadas"));
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("Mantenimiento del Sistema"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Informacion);
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras")), 2);

    // Repeating the purge finds nothing older, and the message must say so instead of reporting a
    // success with 0 rows.
    guion->responder(true);
    w->Command3_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("No hay carreras anteriores al 10/05/2024: no se borró nada"));

    guion->responder(true);
    w->Command4_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Remates,Bitacora,Descargas Eliminadas con Exito\n"
                                              "Bitácora: 1 filas eliminadas\nRemates: 3 filas eliminadas"));
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM bitacora")), 1);

    guion->responder(true);
    w->Command4_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("No hay bitácora ni remates anteriores al 10/05/2024: no se borró nada"));

    // Más allá de la fecha de trabajo no se purga.
    fecha("DTPicker1").setDate(kc::kHoy.addDays(1));
    guion->responder(true);
    w->Command3_Click();
    EXPECT_EQ(guion->ultimo(),
              QStringLiteral("LA FECHA NO PUEDE SER POSTERIOR A LA FECHA DE TRABAJO (21/12/2026): NO SE BORRÓ NADA"));
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM carreras")), 2);
}

TEST_F(VentanaCarreras, EliminarUnNombreDelCatalogo)
{
    linea("Text_caballo").setFocus();
    teclear(QStringLiteral("BRISA DEL SUR"));
    enter();
    ASSERT_EQ(nombreDe(enfocado()), QStringLiteral("Text_CaballoSel"));
    EXPECT_EQ(linea("Text_CaballoSel").text(), QStringLiteral("BRISA DEL SUR"));
    ASSERT_TRUE(boton("Command1").isEnabled());

    guion->responder(true);
    w->Command1_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("Caballo Eliminado con Exito"));
    EXPECT_EQ(guion->mostrados.back().titulo, QStringLiteral("Mantenimiento de Caballos"));
    EXPECT_EQ(kc::contar(QStringLiteral("SELECT COUNT(*) FROM caballos WHERE nombre = 'BRISA DEL SUR'")), 0);
    EXPECT_FALSE(columnaDe("DataGrid_Carrera", 0).contains(QStringLiteral("BRISA DEL SUR")));
    // Four of the five seeded names are left, and the grid has been reloaded without a new search
    // being typed.
    EXPECT_EQ(rejilla("DataGrid_Carrera").model()->rowCount(), 4);
    EXPECT_EQ(nombreDe(enfocado()), QStringLiteral("Text_caballo"));

    // The window still acts on the name just deleted, so the second attempt reaches the catalogue
    // and finds no row. It must warn instead of reporting another deletion.
    guion->responder(true);
    w->Command1_Click();
    EXPECT_EQ(guion->ultimo(), QStringLiteral("EL CABALLO BRISA DEL SUR NO ESTÁ EN EL CATÁLOGO: NO SE ELIMINÓ NADA"));
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Exclamacion);
}

TEST_F(VentanaCarreras, OrdenDeTabulacion)
{
    const QStringList orden{"Combo_Hipodromo", "DTPicker1",  "Combo_Carreras",  "Combo_Tiempo(0)", "Combo_Tiempo(1)",
                            "Text_caballo",    "DataGrid_Carrera", "Text_CaballoSel", "Text_nucab", "Boton_Aceptar",
                            "Command1",        "DTPicker2",  "Combo_Carreras2", "DataGrid_Carrera2", "Command2",
                            "Command6",        "Label_caballos(0)", "Label_caballos(1)"};
    // Los campos de entrada toman el color de foco y vuelven a blanco.
    for (const char* nombre : {"Combo_Hipodromo", "Text_caballo", "Text_CaballoSel", "DataGrid_Carrera"}) {
        QWidget& campo = hijo<QWidget>(QString::fromLatin1(nombre));
        campo.setFocus();
        procesar();
        EXPECT_EQ(fondoDe(campo), kColorFoco) << nombre;
        // A button takes the focus away so that the field has to repaint itself. The queue is
        // drained after each change before the colour is read.
        boton("Command2").setFocus();
        procesar();
        EXPECT_EQ(fondoDe(campo), kBlanco) << nombre;
    }

    // Tab skips disabled widgets, so both buttons must be enabled or they would be missing from
    // the chain.
    boton("Boton_Aceptar").setEnabled(true);
    boton("Command1").setEnabled(true);
    combo("Combo_Hipodromo").setFocus();
    procesar();
    // Checks the focus before pressing Tab, so the starting control is verified too. Tab must also
    // leave the two grids, although a QTableView normally uses it to move between cells.
    for (const QString& esperado : orden) {
        EXPECT_EQ(nombreDe(enfocado()), esperado);
        tecla(enfocado(), Qt::Key_Tab, QStringLiteral("\t"));
    }
}

// Stands in for the main window and notes each call as text, with a bool written as 1 or 0.
// Comparing the complete list checks the order as well and reveals any extra call.
class Principal : public ServiciosPrincipal {
public:
    void MostrarBarra(bool visible) override { llamadas << QStringLiteral("barra %1").arg(visible); }
    void ActivarTimer(bool activo) override { llamadas << QStringLiteral("timer %1").arg(activo); }
    void RestaurarTitulo() override { llamadas << QStringLiteral("titulo"); }
    void TituloEtiqueta() override { llamadas << QStringLiteral("etiqueta"); }
    QStringList llamadas;
};

TEST_F(VentanaCarreras, AlAbrirseElMarcoEnteroQuedaDentroDeLaVentana)
{
    // Una pantalla más ancha que la ventana: aquí, un marco más angosto que la pantalla de
    // prueba. Centrar el marco dentro de la ventana lo cortaría por la derecha.
    QFrame& marco = hijo<QFrame>(QStringLiteral("Frame_Principal"));
    // Frame and window get the same width, so the frame fits only if it starts at the left edge.
    // On a screen 800 wide both would measure 400; placing the frame at x = 200, the centre of the
    // screen, would take it to 600 and cut it off.
    const int ancho = w->screen()->availableGeometry().width() / 2;
    // Hidden and shown again so that the placement done on showing runs with the new sizes.
    w->hide();
    marco.resize(ancho, marco.height());
    w->resize(ancho, w->height());
    w->show();
    procesar();
    EXPECT_TRUE(w->rect().contains(marco.geometry())) << marco.x() << " + " << marco.width() << " > " << w->width();
    const QRect pantalla = w->screen()->availableGeometry();
    // It is the window that is centred on the screen, and only its horizontal position is checked.
    EXPECT_EQ(w->frameGeometry().center().x(), pantalla.center().x());
}

TEST_F(VentanaCarreras, AlCerrarDevuelveLaBarraElTimerYElTitulo)
{
    Principal principal;
    FijarVentanaPrincipal(&principal);
    boton("Bton_Salir").click();
    // principal is local to the test, so the registration is removed before it goes out of scope;
    // otherwise a dangling pointer would stay registered for later tests.
    FijarVentanaPrincipal(nullptr);
    EXPECT_EQ(principal.llamadas, (QStringList{"timer 1", "barra 1", "titulo"}));
    EXPECT_FALSE(w->isVisible());
}

TEST(RegistroCarreras, UnaVentanaALaVez)
{
    QWidget* primera = ObtenerVentana(QStringLiteral("Form_Carreras"));
    ASSERT_NE(qobject_cast<Form_Carreras*>(primera), nullptr);
    EXPECT_TRUE(primera->testAttribute(Qt::WA_DeleteOnClose));
    // While the window is alive, asking for the same name returns the same object and does not
    // create a second one.
    EXPECT_EQ(ObtenerVentana(QStringLiteral("Form_Carreras")), primera);
    primera->close();
    procesar();
    // WA_DeleteOnClose only schedules the deletion, and processEvents() does not carry it out here
    // because no event loop is running. Sending the deferred deletions explicitly destroys the
    // first window before another is requested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* segunda = ObtenerVentana(QStringLiteral("Form_Carreras"));
    // Only checked against null: primera already points to a destroyed object, and the new window
    // could even occupy the same address, so comparing the two would prove nothing.
    ASSERT_NE(segunda, nullptr);
    segunda->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
