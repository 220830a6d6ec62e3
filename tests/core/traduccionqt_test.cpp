// El programa habla español con cualquier configuración regional del PC: los diálogos
// propios de Qt, el calendario de las cajas de fecha, el diálogo de archivos y el de
// impresión, y el reloj de la barra de estado. Los montos siguen con "," de miles y "."
// decimal.

#include "core/DialogoArchivo.h"
#include "core/Montos.h"
#include "core/TraduccionQt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTime>
#include <QToolButton>

namespace {

// Todos los textos visibles de un diálogo: rótulos, botones y sus ayudas.
QStringList textosDe(const QWidget& dialogo)
{
    QStringList t;
    // findChildren walks the whole widget tree and does not look at visibility, so texts of hidden
    // children are collected too.
    for (const QLabel* l : dialogo.findChildren<QLabel*>())
        t << l->text();
    for (const QAbstractButton* b : dialogo.findChildren<QAbstractButton*>())
        t << b->text() << b->toolTip();
    // Icon-only buttons and those without a tooltip contribute empty strings, which would only
    // clutter the failure messages.
    t.removeAll(QString());
    return t;
}

TEST(TraduccionQt, ElIdiomaDelProgramaEsElDeTodaLaAplicacion)
{
    // The application object must already exist here, because it is dereferenced to install the
    // language.
    ASSERT_TRUE(PonerIdiomaEspanol(*QCoreApplication::instance()));
    // A default-constructed QLocale takes the application-wide default, so this checks what any
    // later code gets without naming a locale.
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    EXPECT_EQ(QLocale(), IdiomaDelPrograma());
}

TEST(TraduccionQt, LosBotonesDeUnaCajaDeEntradaDicenAceptarYCancelar)
{
    ASSERT_TRUE(PonerIdiomaEspanol(*QCoreApplication::instance()));
    QInputDialog caja;
    caja.show();  // arma sus botones; nunca exec(): nada se bloquea
    const QDialogButtonBox* botones = caja.findChild<QDialogButtonBox*>();
    ASSERT_NE(botones, nullptr);
    // The "&" that marks the keyboard shortcut is part of the button text, so it is removed before
    // comparing: "&Aceptar" counts as "Aceptar".
    EXPECT_EQ(botones->button(QDialogButtonBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("Aceptar"));
    EXPECT_EQ(botones->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
}

TEST(TraduccionQt, ElCalendarioDeUnaCajaDeFechaNombraMesesYDiasEnEspanol)
{
    // The Spanish locale must already be in place in the process, as this test does not install
    // it.
    QDateEdit fecha(QDate(2026, 12, 21));
    // calendarWidget() returns null unless the popup is enabled, so this has to come before asking
    // for it.
    fecha.setCalendarPopup(true);
    fecha.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha.show();
    QCalendarWidget* calendario = fecha.calendarWidget();
    ASSERT_NE(calendario, nullptr);
    calendario->show();
    QApplication::processEvents();
    // El mes del encabezado y los días de la semana.
    const QToolButton* mes = calendario->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    // The child is found by an object name internal to Qt; if a Qt version renames it, the test
    // stops here instead of dereferencing null.
    ASSERT_NE(mes, nullptr);
    EXPECT_EQ(mes->text(), QStringLiteral("diciembre"));
    const QAbstractItemView* dias = calendario->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(dias, nullptr);
    QStringList encabezados;
    // Row 0 of the calendar's model holds the weekday names. They are looked up by content
    // afterwards, so the first day of the week does not matter.
    for (int c = 0; c < dias->model()->columnCount(); ++c)
        encabezados << dias->model()->index(0, c).data().toString();
    for (const char* dia : {"lun", "mar", "mié", "jue", "vie", "sáb", "dom"})
        EXPECT_TRUE(encabezados.contains(QString::fromUtf8(dia))) << dia << ": " << encabezados.join(u' ').toStdString();
    EXPECT_FALSE(encabezados.contains(QStringLiteral("Mon")));
    EXPECT_EQ(fecha.text(), QStringLiteral("21/12/2026"));
}

TEST(TraduccionQt, ElRelojDiceLaHoraEnElFormatoDelIdioma)
{
    // The edges of the 12-hour clock: 0:00 is 12:00 A.M., 12:30:59 is still 12:30 P.M. with its
    // seconds dropped rather than rounded, and 13:05 becomes 1:05 P.M. The space inside the suffix
    // is a no-break space (U+00A0), so an ordinary one would not match.
    const struct {
        QTime hora;
        const char* texto;
    } casos[] = {{QTime(1, 21), "1:21 A.\u00a0M."},
                 {QTime(13, 5), "1:05 P.\u00a0M."},
                 {QTime(0, 0), "12:00 A.\u00a0M."},
                 {QTime(12, 30, 59), "12:30 P.\u00a0M."}};
    for (const auto& c : casos)
        EXPECT_EQ(TextoHoraReloj(c.hora), QString::fromUtf8(c.texto)) << c.texto;
}

TEST(TraduccionQt, ElDialogoDeGuardarHablaEspanolConSusCarpetasYFechas)
{
    QTemporaryDir carpeta;
    // One folder and one PDF give the model exactly two rows. The name suggested to the dialog
    // further down is never created, so it adds none.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("reportes")));
    QFile pdf(carpeta.filePath(QStringLiteral("ventas.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    const std::unique_ptr<QFileDialog> dialogo = CrearDialogoGuardar(
        nullptr, QStringLiteral("Exportar a PDF"), carpeta.filePath(QStringLiteral("REPORTE VENTAS.pdf")),
        QStringLiteral("PDF (*.pdf)"));
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->show();
    QApplication::processEvents();
    const QAbstractItemModel* modelo = dialogo->proxyModel();
    // proxyModel() is null unless one was set on the dialog, so CrearDialogoGuardar must have
    // installed it; the headers and cells below are read through it.
    ASSERT_NE(modelo, nullptr);
    // Los archivos se leen aparte: se espera a que la carpeta aparezca en el modelo.
    const QAbstractItemView* lista = dialogo->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    // This view exists only in Qt's own widget dialog; a native system dialog would have no such
    // child.
    ASSERT_NE(lista, nullptr);
    QModelIndex raiz = lista->rootIndex();
    // Waits for at most 200 turns of about 10 ms each, some 2 seconds, and stops as soon as both
    // rows are there. The root index is read again each turn because loading can change it.
    for (int i = 0; i < 200 && modelo->rowCount(raiz) < 2; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        raiz = lista->rootIndex();
    }
    // Fatal on purpose: the cells read below need both rows to exist.
    ASSERT_EQ(modelo->rowCount(raiz), 2);
    QStringList encabezados;
    for (int c = 0; c < modelo->columnCount(raiz); ++c)
        encabezados << modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(encabezados, (QStringList{QStringLiteral("Nombre"), QStringLiteral("Tamaño"), QStringLiteral("Tipo"),
                                        QStringLiteral("Última modificación")}));
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (int f = 0; f < 2; ++f) {
        const QString nombre = modelo->index(f, 0, raiz).data().toString();
        const QString tipo = modelo->index(f, 2, raiz).data().toString();
        const QString fecha = modelo->index(f, 3, raiz).data().toString();
        // Rows are told apart by name, so the sort order of the view does not matter.
        if (nombre == QStringLiteral("reportes"))
            EXPECT_EQ(tipo, QStringLiteral("Carpeta"));
        else
            EXPECT_NE(tipo, QStringLiteral("PDF document")) << "el tipo lo nombra el idioma del programa";
        // Compares 11 characters, the 10 of dd/MM/yyyy plus a space, so the date must be complete
        // and followed by something. Both entries were just created, hence today's date.
        EXPECT_EQ(fecha.left(hoy.size() + 1), hoy + QLatin1Char(' ')) << fecha.toStdString();
        // The ending shared by "A.M." and "P.M.", with the same no-break space as the clock, so
        // the test passes at any hour.
        EXPECT_TRUE(fecha.endsWith(QStringLiteral("\u00a0M."))) << fecha.toStdString();
    }
    const QStringList textos = textosDe(*dialogo);
    // contains() compares whole strings, so the label with its shortcut mark and the one without
    // it are two different texts, and either is accepted.
    EXPECT_TRUE(textos.contains(QStringLiteral("&Guardar")) || textos.contains(QStringLiteral("Guardar")))
        << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Cancelar")));
    for (const char* ingles : {"Folder", "Save", "Cancel", "Look in:", "File name:", "Files of type:"})
        EXPECT_FALSE(textos.contains(QString::fromUtf8(ingles))) << ingles;
}

TEST(TraduccionQt, ElDialogoDeImpresionNoDejaTextosEnIngles)
{
    QPrinter impresora;
    QPrintDialog dialogo(&impresora);
    dialogo.show();
    QApplication::processEvents();
    // The options are unfolded before the texts are gathered. The search is by partial text, so
    // anything around the word "Opciones" in the button does not matter.
    for (QPushButton* b : dialogo.findChildren<QPushButton*>())
        if (b->text().contains(QStringLiteral("Opciones")))
            b->click();  // muestra también las opciones de copias y doble cara
    QApplication::processEvents();
    const QStringList textos = textosDe(dialogo);
    EXPECT_TRUE(textos.contains(QStringLiteral("Páginas"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Cancelar")));
    for (const char* ingles : {"Pages", "Off", "Long side binding", "Short side binding", "Print", "Cancel", "Copies:",
                               "Print all", "Current Page", "Selection", "Collate", "Reverse"})
        EXPECT_FALSE(textos.contains(QString::fromUtf8(ingles))) << ingles;
}

TEST(TraduccionQt, LosMontosNoCambianConElIdioma)
{
    // Guards the point of the test: under a locale with a decimal point, the checks below could
    // pass even if the amounts followed the locale.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));  // el idioma sí usa coma decimal
    EXPECT_EQ(FormatoMonto(1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(FormatoDolar(-1234.5), QStringLiteral("-$1,234.50"));
    // Both separators are read as decimal here: "1234.5" and "1234,5" give 1234.5, a value binary
    // floating point holds exactly, so plain equality is enough.
    EXPECT_EQ(LeerMonto(u"1234.5"), 1234.5);
    EXPECT_EQ(LeerMonto(u"1234,5"), 1234.5);
    // Unlike FormatoMonto, which pads to two decimals, this one adds no trailing zero.
    EXPECT_EQ(TextoNumeroSello(2.5), QStringLiteral("2.5"));
}

}  // namespace
