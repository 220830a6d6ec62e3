/*
 * Drives the print settings window with no user in front: a test writes the settings file as raw
 * bytes, creates Form_ConfImpresion, whose constructor loads it, finds the controls by object
 * name, picks or types values and calls Command1_Click(). It then compares the controls, the
 * process-wide AjustesImpresora() and the bytes of the file, which must agree after a good save.
 * GuionDeDialogos is created before the click, so that it collects the messages the form shows.
 */
#include "core/Form_ConfImpresion.h"

#include "core/Impresion.h"
#include "core/Instalacion.h"
#include "core/RegistroVentanas.h"
#include "core/Windows1252.h"
#include "support/DialogosGuion.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kExito = QStringLiteral("Los cambios se han realizado con exito");
const QString kTituloExito = QStringLiteral("Configuración del Sistema");

// gtest builds a new fixture object for each test, so each one has its own temporary folder, with
// no settings file until the test writes or saves one.
class ConfImpresionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        // Set before the path is asked for, so that the file lands in the temporary folder and not
        // among the real settings of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(carpeta.path()));
        archivo = ArchivoAjustesImpresion();
        // The settings outlive a window and a test, so they are cleared both before and after each
        // one.
        AjustesImpresora() = {};
    }
    void TearDown() override { AjustesImpresora() = {}; }

    // Writes the bytes untouched, so a test can fix line ends and Windows-1252 codes exactly. The
    // folder is made first because QFile creates files but not folders.
    void guardarArchivo(const QByteArray& linea) const
    {
        QDir().mkpath(CarpetaConfiguracion());
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(linea);
    }
    QByteArray contenidoArchivo() const
    {
        QFile f(archivo);
        // The marker text keeps a file that cannot be opened from passing for an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sin archivo)");
    }

    static QComboBox* lista(const QWidget& v, const char* nombre)
    {
        auto* l = v.findChild<QComboBox*>(QString::fromLatin1(nombre));
        EXPECT_NE(l, nullptr) << nombre;
        return l;
    }
    static QWidget* control(const QWidget& v, const QString& nombre)
    {
        auto* w = v.findChild<QWidget*>(nombre);
        EXPECT_NE(w, nullptr) << nombre.toStdString();
        return w;
    }
    // Los siete controles que sólo se ven con "WINDOWS2:".
    static QList<QWidget*> camposImpresoraQt(const QWidget& v)
    {
        QList<QWidget*> campos;
        for (const char* nombre : {"Combo3", "Combo4", "c_impresoras", "N(1)", "N(2)", "N(4)", "Image3"})
            campos << control(v, QString::fromLatin1(nombre));
        return campos;
    }
    // isVisible() is true only once the window itself is shown, so v.show() must come before. The
    // five other controls are checked in both states, which catches a rule that hides too much.
    static void esperarVisibles(const QWidget& v, bool visibles, const char* caso)
    {
        for (QWidget* w : camposImpresoraQt(v))
            EXPECT_EQ(w->isVisible(), visibles) << caso << ": " << w->objectName().toStdString();
        for (const char* siempre : {"Combo2", "Combo1", "N(0)", "N(3)", "Command1"})
            EXPECT_TRUE(control(v, QString::fromLatin1(siempre))->isVisible()) << caso << ": " << siempre;
    }
    // Acts as a user picking an entry. Qt emits activated for user choices and not for
    // setCurrentIndex(), so it is emitted by hand to let the form react. The entry must exist with
    // the same case.
    static void elegir(QComboBox& l, const QString& entrada)
    {
        const int i = l.findText(entrada, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(i, 0) << entrada.toStdString();
        l.setCurrentIndex(i);
        emit l.activated(i);
    }
    // Replaces the text with one key press for each character, sent to the inner line edit, so the
    // form sees typing and not a choice as in elegir(). The combo has to be editable, or
    // lineEdit() is null.
    static void teclear(QComboBox& l, const QString& texto)
    {
        l.clearEditText();
        for (const QChar c : texto) {
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(l.lineEdit(), &tecla);
        }
    }

    QTemporaryDir carpeta;
    QString archivo;
};

TEST_F(ConfImpresionTest, ControlesYTextos)
{
    Form_ConfImpresion v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("CONFIGURACION DE IMPRESIÓN"));
    const QStringList etiquetas = {QStringLiteral("PUERTO"), QStringLiteral("TAMAÑO LETRA"),
                                   QStringLiteral("CODIGO DE BARRAS"), QStringLiteral("IMPRESIÓN DE TICKET"),
                                   QStringLiteral("IMPRESORA PRINCIPAL")};
    for (int i = 0; i < etiquetas.size(); ++i) {
        const auto* n = v.findChild<QLabel*>(QStringLiteral("N(%1)").arg(i));
        ASSERT_NE(n, nullptr) << i;
        EXPECT_EQ(n->text(), etiquetas[i]);
    }
    QStringList destinos;
    for (int i = 1; i <= 10; ++i)
        destinos << QStringLiteral("LPT%1:").arg(i);
    for (int i = 1; i <= 10; ++i)
        destinos << QStringLiteral("COM%1:").arg(i);
    destinos << QStringLiteral("WINDOWS:") << QStringLiteral("WINDOWS2:");
    const auto entradas = [](const QComboBox* l) {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->itemText(i);
        return t;
    };
    EXPECT_EQ(entradas(lista(v, "Combo2")), destinos);
    EXPECT_EQ(entradas(lista(v, "Combo1")), (QStringList{QStringLiteral("SI"), QStringLiteral("NO")}));
    EXPECT_EQ(entradas(lista(v, "Combo4")), (QStringList{QStringLiteral("SI"), QStringLiteral("NO")}));
    EXPECT_EQ(entradas(lista(v, "Combo3")).join(u' '), QStringLiteral("6 7 8 9 10 11 12"));
    for (const char* nombre : {"Combo2", "Combo1", "Combo3", "Combo4", "c_impresoras"})
        EXPECT_TRUE(lista(v, nombre)->isEditable()) << nombre;
    EXPECT_EQ(control(v, QStringLiteral("Image3"))->toolTip(), QStringLiteral("Seleccionar Impresora"));
    EXPECT_EQ(v.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("Guardar Cambios"));
}

TEST_F(ConfImpresionTest, CargaDesdeElArchivo)
{
    // The fields are destination, tickets, bar codes, letter size and printer. Here 1 becomes SI
    // in Combo1, 0 becomes NO in Combo4 and 9 goes to Combo3; byte E9 is é in Windows-1252.
    guardarArchivo("\"WINDOWS2:\",1,0,9,\"T\xE9rmica\"\r\n");
    GuionDeDialogos guion;
    Form_ConfImpresion v;
    v.show();
    EXPECT_EQ(lista(v, "Combo2")->currentText(), QStringLiteral("WINDOWS2:"));
    EXPECT_EQ(lista(v, "Combo1")->currentText(), QStringLiteral("SI"));
    EXPECT_EQ(lista(v, "Combo3")->currentText(), QStringLiteral("9"));
    EXPECT_EQ(lista(v, "Combo4")->currentText(), QStringLiteral("NO"));
    EXPECT_EQ(lista(v, "c_impresoras")->currentText(), QStringLiteral("Térmica"));
    // The name read from the file is only shown as text; it does not add an entry to the installed
    // printers.
    EXPECT_EQ(lista(v, "c_impresoras")->count(), ImpresorasInstaladas().size());
    esperarVisibles(v, true, "WINDOWS2:");
    EXPECT_EQ(AjustesImpresora(),
              (AjustesImpresion{QStringLiteral("WINDOWS2:"), 1, 0, 9, QStringLiteral("Térmica")}));
    EXPECT_TRUE(guion->mostrados.isEmpty());
}

TEST_F(ConfImpresionTest, CargaConOtroDestinoOcultaYConservaLosValores)
{
    guardarArchivo("\"\\\\CAJA\\TICKETS\",0,1,11,\"EPSON\"\r\n");
    Form_ConfImpresion v;
    v.show();
    EXPECT_EQ(lista(v, "Combo2")->currentText(), QStringLiteral("\\\\CAJA\\TICKETS"));
    EXPECT_EQ(lista(v, "Combo1")->currentText(), QStringLiteral("NO"));
    esperarVisibles(v, false, "ruta de red");

    // Guardar sin tocar nada deja el archivo como estaba.
    const QByteArray antes = contenidoArchivo();
    GuionDeDialogos guion;
    v.Command1_Click();
    // The hidden controls still take part in the save: 1, 11 and EPSON must come back out, or the
    // file would differ.
    EXPECT_EQ(contenidoArchivo(), antes);
    EXPECT_EQ(guion->ultimo(), kExito);
}

TEST_F(ConfImpresionTest, CargaQueFallaDejaLosCamposVaciosSinMensaje)
{
    const AjustesImpresion previos{QStringLiteral("COM2:"), 1, 1, 8, QStringLiteral("P")};
    // Fields are taken in order, and the first bad one stops the load without undoing those before
    // it. "LPT4:",0,0 replaces three values and keeps 8 and P; with SI where a number belongs,
    // only the destination changes and 1, 1, 8 and P stay.
    const struct {
        const char* caso;
        std::optional<QByteArray> contenido;
        AjustesImpresion esperado;
    } casos[] = {
        {"sin archivo", std::nullopt, previos},
        {"tres valores", QByteArray("\"LPT4:\",0,0\r\n"), {QStringLiteral("LPT4:"), 0, 0, 8, QStringLiteral("P")}},
        {"número mal", QByteArray("\"LPT4:\",SI,0,8,\"X\"\r\n"),
         {QStringLiteral("LPT4:"), 1, 1, 8, QStringLiteral("P")}},
    };
    for (const auto& c : casos) {
        QFile::remove(archivo);
        if (c.contenido)
            guardarArchivo(*c.contenido);
        AjustesImpresora() = previos;
        GuionDeDialogos guion;
        Form_ConfImpresion v;
        EXPECT_EQ(AjustesImpresora(), c.esperado) << c.caso;
        // The controls are filled only after a complete load, so they stay empty even for values
        // that did reach AjustesImpresora().
        for (const char* nombre : {"Combo2", "Combo1", "Combo3", "Combo4", "c_impresoras"})
            EXPECT_EQ(lista(v, nombre)->currentText(), QString()) << c.caso << ": " << nombre;
        EXPECT_EQ(lista(v, "c_impresoras")->count(), 0) << c.caso;
        EXPECT_TRUE(guion->mostrados.isEmpty()) << c.caso;
    }
}

TEST_F(ConfImpresionTest, ReglaDeVisibilidadAlElegirNoAlTeclear)
{
    guardarArchivo("\"LPT1:\",1,1,10,\"\"\r\n");
    Form_ConfImpresion v;
    v.show();
    QComboBox& destino = *lista(v, "Combo2");
    esperarVisibles(v, false, "carga con LPT1:");

    elegir(destino, QStringLiteral("WINDOWS2:"));
    esperarVisibles(v, true, "elige WINDOWS2:");
    elegir(destino, QStringLiteral("WINDOWS:"));
    esperarVisibles(v, false, "elige WINDOWS:");

    // Con las flechas también se elige.
    QKeyEvent abajo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // WINDOWS2: follows WINDOWS: in the list, so one Down press selects it, and here the combo
    // itself emits the signal.
    QApplication::sendEvent(&destino, &abajo);
    EXPECT_EQ(destino.currentText(), QStringLiteral("WINDOWS2:"));
    esperarVisibles(v, true, "flecha a WINDOWS2:");

    // The fields stay as the last choice left them: typing COM3: does not hide them, choosing it
    // does.
    teclear(destino, QStringLiteral("COM3:"));
    EXPECT_EQ(destino.currentText(), QStringLiteral("COM3:"));
    esperarVisibles(v, true, "teclear no aplica la regla");
    elegir(destino, QStringLiteral("COM3:"));
    esperarVisibles(v, false, "elige COM3:");
    teclear(destino, QStringLiteral("WINDOWS2:"));
    esperarVisibles(v, false, "teclear WINDOWS2: tampoco");
}

TEST_F(ConfImpresionTest, GuardarToma_SI_Exacto_YRedondeaLaLetra)
{
    // Only the exact text SI gives 1; si, Si and SI with a trailing space give 0. In the letter
    // size, 9.6 rounds up to 10 but 8.5 goes to its even neighbour, 8. Text that is no number
    // gives 0, and 7,5 counts only up to the comma, 7.
    const struct {
        const char* boletos;
        const char* letra;
        const char* barras;
        int esperadoBoletos;
        int esperadoLetra;
        int esperadoBarras;
    } casos[] = {
        {"si", "9.6", "SI", 0, 10, 1},
        {"SI", "8.5", "si", 1, 8, 0},
        {"NO", "abc", "Si", 0, 0, 0},
        {"SI ", "12", "SI", 0, 12, 1},
        {"SI", "7,5", "NO", 1, 7, 0},
    };
    for (const auto& c : casos) {
        const std::string caso = std::string(c.boletos) + "/" + c.letra + "/" + c.barras;
        // From the second case on, the form loads what the previous one saved; teclear() clears
        // each field first, so nothing carries over.
        Form_ConfImpresion v;
        elegir(*lista(v, "Combo2"), QStringLiteral("WINDOWS2:"));
        teclear(*lista(v, "Combo1"), QString::fromUtf8(c.boletos));
        teclear(*lista(v, "Combo3"), QString::fromUtf8(c.letra));
        teclear(*lista(v, "Combo4"), QString::fromUtf8(c.barras));
        // A name that no machine should have makes the printer error predictable. The save goes on
        // after it, so the error and then the success message are expected.
        teclear(*lista(v, "c_impresoras"), QStringLiteral("IMPRESORA-QUE-NO-EXISTE-KESTO"));
        GuionDeDialogos guion;
        v.Command1_Click();

        const AjustesImpresion esperado{QStringLiteral("WINDOWS2:"), c.esperadoBoletos, c.esperadoBarras,
                                        c.esperadoLetra, QStringLiteral("IMPRESORA-QUE-NO-EXISTE-KESTO")};
        EXPECT_EQ(AjustesImpresora(), esperado) << caso;
        EXPECT_EQ(contenidoArchivo(), LineaAjustesImpresion(esperado)) << caso;
        ASSERT_EQ(guion->mostrados.size(), 2) << caso;
        EXPECT_TRUE(guion->mostrados[0].texto.startsWith(QStringLiteral("error: "))) << caso;
        EXPECT_EQ(guion->mostrados[1].texto, kExito) << caso;
        EXPECT_EQ(guion->mostrados[1].titulo, kTituloExito) << caso;
        EXPECT_EQ(guion->mostrados[1].icono, Icono::Informacion) << caso;
    }
}

TEST_F(ConfImpresionTest, GuardarConNombreVacioYDestinoTecleado)
{
    // With no file the controls start empty, and the number fields left untouched are saved as 0.
    Form_ConfImpresion v;
    const QString red = QStringLiteral("\\\\SERVIDOR\\Térmica 1");
    teclear(*lista(v, "Combo2"), red);
    teclear(*lista(v, "Combo1"), QStringLiteral("NO"));
    GuionDeDialogos guion;
    v.Command1_Click();

    EXPECT_EQ(contenidoArchivo(), QByteArray("\"\\\\SERVIDOR\\T\xE9rmica 1\",0,0,0,\"\"\r\n"));
    EXPECT_EQ(guion->textos(), (QStringList{QStringLiteral("error: 1030\rDescription: No se indicó el nombre de la "
                                                           "impresora."),
                                            kExito}));
    EXPECT_EQ(guion->mostrados[0].titulo, TituloPrograma());
    EXPECT_EQ(AjustesImpresora().DestinoImpresion, red);

    // La ventana siguiente lo vuelve a mostrar.
    Form_ConfImpresion otra;
    EXPECT_EQ(lista(otra, "Combo2")->currentText(), red);
    EXPECT_EQ(lista(otra, "Combo1")->currentText(), QStringLiteral("NO"));
}

TEST_F(ConfImpresionTest, GuardarQueFallaLoDiceYNoAnunciaExito)
{
    Form_ConfImpresion v;
    elegir(*lista(v, "Combo2"), QStringLiteral("LPT2:"));
    teclear(*lista(v, "Combo1"), QStringLiteral("SI"));
    // This fails even for root, whom read-only permissions would not stop.
    QDir().mkpath(archivo);  // QL2.bin es una carpeta: no se puede escribir
    GuionDeDialogos guion;
    v.Command1_Click();
    // One message only: the failed write leaves out both the success notice and the printer error
    // seen in the previous test.
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->mostrados[0].icono, Icono::Critico);
    EXPECT_EQ(guion->mostrados[0].titulo, kTituloExito);
    EXPECT_TRUE(guion->ultimo().contains(archivo)) << guion->ultimo().toStdString();
    // The new values reach memory even though the write fails, and they are not taken back.
    EXPECT_EQ(AjustesImpresora().DestinoImpresion, QStringLiteral("LPT2:")) << "rigen para esta ejecución";
    EXPECT_EQ(AjustesImpresora().ImprimirBoletos, 1);
}

TEST_F(ConfImpresionTest, GuardarRechazaLoQueNoSePuedeGuardar)
{
    guardarArchivo("\"LPT1:\",1,1,10,\"E\"\r\n");
    // 99999 is over 32767, the top of a signed 16-bit number; a quote would end the quoted field
    // early; and 票 has no Windows-1252 byte.
    const struct {
        const char* caso;
        const char* control;
        QString texto;
    } casos[] = {
        {"letra fuera de 16 bits", "Combo3", QStringLiteral("99999")},
        {"comillas en el destino", "Combo2", QStringLiteral("LPT\"1")},
        {"carácter fuera de Windows-1252", "c_impresoras", QStringLiteral("票")},
    };
    for (const auto& c : casos) {
        Form_ConfImpresion v;
        // Taken after the form is created, since its constructor loads the file into the shared
        // settings.
        const AjustesImpresion antes = AjustesImpresora();
        const QByteArray archivoAntes = contenidoArchivo();
        teclear(*lista(v, c.control), c.texto);
        GuionDeDialogos guion;
        v.Command1_Click();
        ASSERT_EQ(guion->mostrados.size(), 1) << c.caso;
        EXPECT_EQ(guion->mostrados[0].icono, Icono::Exclamacion) << c.caso;
        EXPECT_EQ(AjustesImpresora(), antes) << c.caso;
        EXPECT_EQ(contenidoArchivo(), archivoAntes) << c.caso;
    }
}

TEST_F(ConfImpresionTest, LaImagenLlevaAlaListaDeImpresoras)
{
    // WINDOWS2: is needed so that the image and the printer list are visible; a hidden list could
    // not receive the focus.
    guardarArchivo("\"WINDOWS2:\",1,1,10,\"E\"\r\n");
    Form_ConfImpresion v;
    v.show();
    // focusWidget() needs an active window to answer for, and putting the focus on Combo2 first
    // proves that the click is what moves it.
    QApplication::setActiveWindow(&v);
    lista(v, "Combo2")->setFocus();
    QWidget* imagen = control(v, QStringLiteral("Image3"));
    const QPointF centro(imagen->width() / 2.0, imagen->height() / 2.0);
    QMouseEvent pulsa(QEvent::MouseButtonPress, centro, imagen->mapToGlobal(centro), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent suelta(QEvent::MouseButtonRelease, centro, imagen->mapToGlobal(centro), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(imagen, &pulsa);
    QApplication::sendEvent(imagen, &suelta);
    EXPECT_EQ(QApplication::focusWidget(), lista(v, "c_impresoras"));
}

TEST_F(ConfImpresionTest, RegistradaComoVentanaQueSeBorraAlCerrar)
{
    ASSERT_TRUE(VentanaDisponible(QStringLiteral("Form_ConfImpresion")));
    QPointer<QWidget> v = ObtenerVentana(QStringLiteral("Form_ConfImpresion"));
    ASSERT_NE(v, nullptr);
    EXPECT_NE(qobject_cast<Form_ConfImpresion*>(v.data()), nullptr);
    EXPECT_TRUE(v->testAttribute(Qt::WA_DeleteOnClose));
    QPointer<QWidget> otra = ObtenerVentana(QStringLiteral("Form_ConfImpresion"));
    EXPECT_NE(v.data(), otra.data());
    v->show();
    v->close();
    otra->close();
    // Closing only schedules the deletion, and no event loop runs here to carry it out, so the
    // pending deletes are delivered by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isNull());
    EXPECT_TRUE(otra.isNull());
}

}  // namespace
