/*
 * Checks the printing layer from its settings file to its output. The settings tests write and
 * read a one-line Windows-1252 file, including damaged content and writes that fail halfway. The
 * raw tests send bytes to files and to destinations that can't work, and the last ones cover the
 * default printer and PDF output through Qt. The fixture points the configuration folder at a
 * temporary directory before asking for the file path, so each test starts without saved settings.
 * Failures are expected as ErrorAjustesImpresion or ErrorImpresion, except in EstablecerImpresora,
 * which shows a message box and returns false.
 */
#include "core/Impresion.h"

#include "core/Instalacion.h"
#include "core/Windows1252.h"
#include "support/DialogosGuion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// A file that can't be opened reads as empty, so a comparison with nonempty content also proves
// that the file exists.
QByteArray leerArchivo(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribirArchivo(const QString& ruta, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Limita el tamaño de los archivos que el proceso puede escribir (también como root),
// para que una escritura falle a medias; al salir se devuelve el límite anterior.
class LimiteTamanoArchivo {
public:
    // Ignoring SIGXFSZ comes before lowering the limit, because the signal's default action ends
    // the process. Once ignored, a write past the limit fails with an error that the code under
    // test can see.
    explicit LimiteTamanoArchivo(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nuevo = anterior_;
        // Only the soft limit changes. The hard one stays as it was, so the destructor can raise
        // the soft limit again without privileges.
        nuevo.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &nuevo);
    }
    // Undoes the steps in reverse: the old limit returns first, and only then the old signal
    // handling.
    ~LimiteTamanoArchivo()
    {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, senal_);
    }
    // A copy would restore the limit and the handler twice, the second time perhaps in the middle
    // of another test.
    LimiteTamanoArchivo(const LimiteTamanoArchivo&) = delete;
    LimiteTamanoArchivo& operator=(const LimiteTamanoArchivo&) = delete;

private:
    rlimit anterior_{};
    void (*senal_)(int) = nullptr;
};

class ImpresionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        // Must come before the path is asked for, since ArchivoAjustesImpresion resolves it from
        // the environment at that moment.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(carpeta.path()));
        archivo = ArchivoAjustesImpresion();
    }
    // The PDF path lives outside the fixture, so it is cleared here; otherwise later tests would
    // keep getting a PDF printer.
    void TearDown() override { FijarSalidaPdf(QString()); }

    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }

    QTemporaryDir carpeta;
    QString archivo;
};

TEST_F(ImpresionTest, ElArchivoVaEnLaCarpetaDeConfiguracion)
{
    EXPECT_EQ(archivo, CarpetaConfiguracion() + QStringLiteral("/QL2.bin"));
    EXPECT_TRUE(archivo.startsWith(carpeta.path()));
}

TEST_F(ImpresionTest, LoEscritoSeLeeIgual)
{
    // The cases hold what could be lost on the way: commas and outer blanks inside a text, letters
    // outside ASCII, empty texts and both ends of the 16-bit range.
    const AjustesImpresion casos[] = {
        {QStringLiteral("WINDOWS2:"), 1, 1, 10, QStringLiteral("EPSON TM-T20")},
        {QStringLiteral("LPT1:"), 0, 0, 0, QString()},
        {QStringLiteral("\\\\CAJA-ÑANDÚ\\Térmica"), 1, 0, 12, QStringLiteral("Recepción €")},
        {QStringLiteral("/tmp/boletos, copia.txt"), -32768, 32767, 8, QStringLiteral(" con blancos ")},
        {QString(), 0, 1, 6, QStringLiteral("a,b")},
    };
    for (const AjustesImpresion& c : casos) {
        const std::string caso = c.DestinoImpresion.toStdString();
        EscribirAjustesImpresion(archivo, c);
        EXPECT_EQ(LeerAjustesImpresion(archivo), c) << caso;
    }
}

TEST_F(ImpresionTest, LaLineaTieneElFormatoDelArchivo)
{
    EscribirAjustesImpresion(archivo, {QStringLiteral("WINDOWS2:"), 1, 0, 10, QStringLiteral("EPSON")});
    // The exact bytes matter: quoted text, three bare integers, quoted text, then CR and LF.
    EXPECT_EQ(leerArchivo(archivo), QByteArray("\"WINDOWS2:\",1,0,10,\"EPSON\"\r\n"));

    // Textos en Windows-1252; un nombre vacío son dos comillas; reescribir reemplaza.
    EscribirAjustesImpresion(archivo, {QStringLiteral("\\\\PC\\Térmica€"), 0, 1, 7, QString()});
    // In Windows-1252 é is the single byte E9 and € is 80; UTF-8 would give two and three bytes.
    // The backslashes are written as they are, with no escaping in the file.
    EXPECT_EQ(leerArchivo(archivo), QByteArray("\"\\\\PC\\T\xE9rmica\x80\",0,1,7,\"\"\r\n"));
}

// Values are stored one by one as they are read, and the first bad one stops the reading with an
// exception. What came before it stays, the rest keeps its earlier value. With "LPT2:",1,X,9,"E"
// the destination and the 1 are taken, while the two 7s and ANTERIOR remain. A decimal is
// rejected, not rounded, and 32768 is one past the 16-bit limit.
TEST_F(ImpresionTest, LecturaQueFallaDejaLoLeidoAntes)
{
    const AjustesImpresion previos{QStringLiteral("COM9:"), 7, 7, 7, QStringLiteral("ANTERIOR")};
    const struct {
        const char* caso;
        std::optional<QByteArray> contenido;  // nullopt: sin archivo
        AjustesImpresion esperado;
    } casos[] = {
        {"sin archivo", std::nullopt, previos},
        {"vacío", QByteArray(""), previos},
        {"dos valores", QByteArray("\"LPT2:\",1\r\n"), {QStringLiteral("LPT2:"), 1, 7, 7, QStringLiteral("ANTERIOR")}},
        {"cuatro valores", QByteArray("\"LPT2:\",0,1,9\r\n"),
         {QStringLiteral("LPT2:"), 0, 1, 9, QStringLiteral("ANTERIOR")}},
        {"letra en el tercero", QByteArray("\"LPT2:\",1,X,9,\"E\"\r\n"),
         {QStringLiteral("LPT2:"), 1, 7, 7, QStringLiteral("ANTERIOR")}},
        {"decimal en el segundo", QByteArray("\"LPT2:\",1.5,1,9,\"E\"\r\n"),
         {QStringLiteral("LPT2:"), 7, 7, 7, QStringLiteral("ANTERIOR")}},
        {"fuera de 16 bits", QByteArray("\"LPT2:\",1,1,32768,\"E\"\r\n"),
         {QStringLiteral("LPT2:"), 1, 1, 7, QStringLiteral("ANTERIOR")}},
        {"comilla sin cerrar", QByteArray("\"LPT2:\",1,1,9,\"EPS"),
         {QStringLiteral("LPT2:"), 1, 1, 9, QStringLiteral("ANTERIOR")}},
    };
    for (const auto& c : casos) {
        // Removing the file first makes the "sin archivo" case real and keeps one case's content
        // out of the next.
        QFile::remove(archivo);
        if (c.contenido)
            escribirArchivo(archivo, *c.contenido);
        // Starts again from the earlier values, because a failed read leaves this object partly
        // changed.
        AjustesImpresion ajustes = previos;
        EXPECT_THROW(LeerAjustesImpresion(archivo, ajustes), ErrorAjustesImpresion) << c.caso;
        EXPECT_EQ(ajustes, c.esperado) << c.caso;
    }
}

// Reading is looser than writing: blanks around values, a line break in place of a comma, signs
// such as +1 and -0, unquoted texts and a missing final line end are all accepted. Whatever
// follows the fifth value is ignored.
TEST_F(ImpresionTest, LecturaDelimitadaAceptaVariantes)
{
    const struct {
        const char* caso;
        QByteArray contenido;
        AjustesImpresion esperado;
    } casos[] = {
        {"blancos y LF", QByteArray(" \"LPT3:\" , 1 ,0,\t8,\"X\"\n"),
         {QStringLiteral("LPT3:"), 1, 0, 8, QStringLiteral("X")}},
        {"en dos líneas", QByteArray("\"LPT3:\",1\r\n0,8,\"X\"\r\n"),
         {QStringLiteral("LPT3:"), 1, 0, 8, QStringLiteral("X")}},
        {"sin comillas y línea extra", QByteArray("COM2:,+1,-0,12,Caja 1\r\nbasura\r\n"),
         {QStringLiteral("COM2:"), 1, 0, 12, QStringLiteral("Caja 1")}},
        {"Windows-1252", QByteArray("\"C:\\Boletos\\a\xF1o.txt\",1,1,10,\"T\xE9rmica\""),
         {QStringLiteral("C:\\Boletos\\año.txt"), 1, 1, 10, QStringLiteral("Térmica")}},
    };
    for (const auto& c : casos) {
        escribirArchivo(archivo, c.contenido);
        EXPECT_EQ(LeerAjustesImpresion(archivo), c.esperado) << c.caso;
    }
}

TEST_F(ImpresionTest, LeerSinRutaCargaLosAjustesDelProceso)
{
    EscribirAjustesImpresion(archivo, {QStringLiteral("WINDOWS:"), 1, 0, 11, QStringLiteral("P")});
    // Emptied first so that the values compared below can only come from the file, and again at
    // the end because this object is shared by the whole process.
    AjustesImpresora() = {};
    LeerAjustesImpresion();
    EXPECT_EQ(AjustesImpresora(), (AjustesImpresion{QStringLiteral("WINDOWS:"), 1, 0, 11, QStringLiteral("P")}));
    AjustesImpresora() = {};
}

// Each rejected value would break the line or not come back the same: a quote closes the text
// early, a line break splits it, 票 has no Windows-1252 byte and 40000 exceeds 32767.
// ProblemaAjustesImpresion and the writer must agree on them, and the file already saved must stay
// untouched.
TEST_F(ImpresionTest, NoSeGuardaLoQueNoSePodriaLeer)
{
    const AjustesImpresion bueno{QStringLiteral("LPT1:"), 1, 1, 10, QStringLiteral("E")};
    EscribirAjustesImpresion(archivo, bueno);
    const QByteArray antes = leerArchivo(archivo);
    const struct {
        const char* caso;
        AjustesImpresion ajustes;
    } casos[] = {
        {"comillas en el destino", {QStringLiteral("a\"b"), 1, 1, 10, QString()}},
        {"salto de línea en el nombre", {QStringLiteral("LPT1:"), 1, 1, 10, QStringLiteral("a\r\nb")}},
        {"carácter fuera de Windows-1252", {QStringLiteral("/tmp/票"), 1, 1, 10, QString()}},
        {"letra fuera de 16 bits", {QStringLiteral("LPT1:"), 1, 1, 40000, QString()}},
    };
    for (const auto& c : casos) {
        EXPECT_TRUE(ProblemaAjustesImpresion(c.ajustes).has_value()) << c.caso;
        EXPECT_THROW(EscribirAjustesImpresion(archivo, c.ajustes), ErrorAjustesImpresion) << c.caso;
        EXPECT_EQ(leerArchivo(archivo), antes) << c.caso;
    }
    EXPECT_FALSE(ProblemaAjustesImpresion(bueno).has_value());
}

TEST_F(ImpresionTest, UnaEscrituraFallidaNoVaciaElArchivo)
{
    EscribirAjustesImpresion(archivo, {QStringLiteral("LPT1:"), 1, 1, 10, QStringLiteral("E")});
    const QByteArray antes = leerArchivo(archivo);
    {
        // The quoted destination alone takes 11 bytes, so a limit of 8 is sure to cut the new line
        // short. The inner block restores the limit before the final checks.
        const LimiteTamanoArchivo limite(8);
        try {
            EscribirAjustesImpresion(archivo, {QStringLiteral("WINDOWS2:"), 0, 0, 12, QStringLiteral("OTRA")});
            ADD_FAILURE() << "la escritura debía fallar";
        } catch (const ErrorAjustesImpresion& e) {
            EXPECT_TRUE(e.mensaje().startsWith(QStringLiteral("No se pudo guardar"))) << e.what();
            EXPECT_TRUE(e.mensaje().contains(archivo)) << e.what();
        }
    }
    EXPECT_EQ(leerArchivo(archivo), antes);
    EXPECT_EQ(QDir(carpeta.path() + QStringLiteral("/kesto-lane-int")).entryList(QDir::Files),
              QStringList{QStringLiteral("QL2.bin")})
        << "no quedan archivos temporales";
}

TEST_F(ImpresionTest, EscribirCreaLaCarpetaYFallaSiNoPuede)
{
    // Confirms that working out the path in SetUp hasn't created the folder, so its later
    // existence is due to the write.
    ASSERT_FALSE(QDir(CarpetaConfiguracion()).exists());
    EscribirAjustesImpresion(archivo, {QStringLiteral("LPT1:"), 1, 1, 10, QString()});
    EXPECT_TRUE(QFile::exists(archivo));

    // A plain file stands where a folder would be needed. That fails even for root, which a folder
    // without write permission would not.
    escribirArchivo(ruta(QStringLiteral("archivo")), "x");
    const QString imposible = ruta(QStringLiteral("archivo/sub/QL2.bin"));
    EXPECT_THROW(EscribirAjustesImpresion(imposible, {QStringLiteral("LPT1:"), 1, 1, 10, QString()}),
                 ErrorAjustesImpresion);
}

TEST_F(ImpresionTest, TamanoLetraRedondeaLasMitadesAlPar)
{
    const struct {
        const char* texto;
        std::optional<int> esperado;
    } casos[] = {
        {"9.6", 10}, {"8.5", 8},     {"9.5", 10},   {"10", 10},     {"12pt", 12},       {"1,5", 1},
        {"abc", 0},  {"", 0},        {" 7.4", 7},   {"-2.5", -2},   {"32767.4", 32767}, {"32767.5", std::nullopt},
        {"99999", std::nullopt},     {"-32768", -32768},            {"1e400", 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LeerTamanoLetra(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

// Covers NUL, CR, LF and the high bytes, so a text conversion or a stop at the first zero would
// show up in the comparison.
QByteArray todosLosBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

TEST_F(ImpresionTest, CrudoAUnArchivoByteAByteYAcumula)
{
    const QString destino = ruta(QStringLiteral("boletos.prn"));
    // The literal is split before the d because a hex escape takes every hex digit after it, and
    // "\x1Bd" would be read as a single character.
    const QByteArray boleto = aWindows1252(QStringLiteral("Boleto caduca a los 3 días")) + "\x1B\x19\r\n" +
                              "\x1B" "d\x01\r\n\x1B" "m\r\n";
    EnviarCrudo(destino, todosLosBytes());
    EXPECT_EQ(leerArchivo(destino), todosLosBytes());
    EnviarCrudo(destino, boleto);
    // An empty send is accepted and adds nothing.
    EnviarCrudo(destino, QByteArray());
    EXPECT_EQ(leerArchivo(destino), todosLosBytes() + boleto) << "los envíos se añaden como en un puerto";

    // Una escritura que se queda a medias es un fallo, no un boleto impreso.
    const QString corto = ruta(QStringLiteral("corto.prn"));
    // With 256 bytes to write and a limit of 8, the send can only be partial. The limit holds
    // until the end of the test.
    const LimiteTamanoArchivo limite(8);
    EXPECT_THROW(EnviarCrudo(corto, todosLosBytes()), ErrorImpresion);
}

TEST_F(ImpresionTest, DestinoQueFallaLanzaErrorImpresion)
{
    const QString equipo = NombreEquipo();
    QStringList destinos = {
        QString(),
        QStringLiteral("WINDOWS2:"),
        ruta(QStringLiteral("no-existe/boleto.prn")),
        carpeta.path(),
        QStringLiteral("\\\\EQUIPO-AJENO-KESTO\\TICKETS"),
        QStringLiteral("\\\\") + equipo + QStringLiteral("\\COLA-QUE-NO-EXISTE-KESTO"),
    };
    // Ports count from 1 and Linux devices from 0, so LPT10: is /dev/lp9 and com10 is /dev/ttyS9.
    // They are added only when the device is absent, otherwise the send might work. The second
    // name also tries lower case with no colon.
    if (!QFile::exists(QStringLiteral("/dev/lp9")))
        destinos << QStringLiteral("LPT10:");
    if (!QFile::exists(QStringLiteral("/dev/ttyS9")))
        destinos << QStringLiteral("com10");
    for (const QString& destino : destinos) {
        // Caught by hand instead of with EXPECT_THROW because the message matters too: it has to
        // name the destination that failed.
        try {
            EnviarCrudo(destino, QByteArray("x"));
            ADD_FAILURE() << "debía fallar: " << destino.toStdString();
        } catch (const ErrorImpresion& e) {
            EXPECT_FALSE(e.mensaje().isEmpty());
            if (!destino.isEmpty()) {
                EXPECT_TRUE(e.mensaje().contains(destino)) << e.what();
            }
            // Un destino que termina en dos puntos ("LPT10:") no lleva otros detrás.
            EXPECT_FALSE(e.mensaje().contains(QStringLiteral("::"))) << e.what();
            // El texto en inglés del propio sistema ("Is a directory", "No such file...") va
            // sólo a la bitácora.
            for (const char* ingles : {"Is a directory", "No such file", "Permission denied"})
                EXPECT_FALSE(e.mensaje().contains(QLatin1String(ingles))) << e.what();
        }
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("LPT10:"))) << "un puerto no se vuelve un archivo";
}

TEST_F(ImpresionTest, SinImpresoraPredeterminadaWindowsFalla)
{
    // The result depends on the machine, so the test is skipped where a default printer exists.
    if (!Impresora().isEmpty())
        GTEST_SKIP() << "este equipo tiene impresora predeterminada";
    try {
        EnviarCrudo(QStringLiteral("WINDOWS:"), QByteArray("x"));
        ADD_FAILURE() << "debía fallar";
    } catch (const ErrorImpresion& e) {
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("WINDOWS:"))) << e.what();
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("predeterminada"))) << e.what();
        EXPECT_FALSE(e.mensaje().contains(QStringLiteral("WINDOWS::"))) << e.what();
    }
    // With no PDF path set, the Qt route needs the default printer as well and fails in the same
    // way.
    EXPECT_THROW(NuevaImpresoraQt(), ErrorImpresion);
}

TEST_F(ImpresionTest, EstablecerImpresoraInformaSuFallo)
{
    // Takes the place of the real message boxes and records them, so the test can read their text,
    // title and icon without anyone closing them.
    GuionDeDialogos guion;
    EXPECT_FALSE(EstablecerImpresora(QString()));
    ASSERT_EQ(guion->mostrados.size(), 1);
    EXPECT_EQ(guion->ultimo(), QStringLiteral("error: 1030\rDescription: No se indicó el nombre de la impresora."));
    EXPECT_EQ(guion->mostrados.back().titulo, TituloPrograma());
    EXPECT_EQ(guion->mostrados.back().icono, Icono::Ninguno);

    EXPECT_FALSE(EstablecerImpresora(QStringLiteral("IMPRESORA-QUE-NO-EXISTE-KESTO")));
    ASSERT_EQ(guion->mostrados.size(), 2);
    // The number comes from the system and may vary, so only the shape is checked: digits, a CR
    // and a description that isn't blank.
    static const QRegularExpression forma(QStringLiteral("^error: [0-9]+\rDescription: \\S.*$"));
    EXPECT_TRUE(forma.match(guion->ultimo()).hasMatch()) << guion->ultimo().toStdString();
    EXPECT_NE(Impresora(), QStringLiteral("IMPRESORA-QUE-NO-EXISTE-KESTO"));
}

TEST_F(ImpresionTest, ImpresoraQtEscribePdfEnPruebas)
{
    const QString pdf = ruta(QStringLiteral("boleto.pdf"));
    // Has to be set before the printer is created, which takes its format and file name from it.
    FijarSalidaPdf(pdf);
    const std::unique_ptr<QPrinter> impresora = NuevaImpresoraQt();
    ASSERT_NE(impresora, nullptr);
    EXPECT_EQ(impresora->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(impresora->outputFileName(), pdf);
    {
        // The painter's scope ends the drawing, and that is when the PDF is completed; reading the
        // file while it was still active could find it unfinished.
        QPainter pintor;
        ASSERT_TRUE(pintor.begin(impresora.get()));
        pintor.drawText(100, 100, QStringLiteral("Boleto: 10415"));
    }
    EXPECT_TRUE(leerArchivo(pdf).startsWith("%PDF"));
}

TEST_F(ImpresionTest, RutaCompartidaDeLaPredeterminada)
{
    // Only the printer name goes to upper case, not the computer name. With no default printer the
    // path simply ends in the backslash, so the test also works there.
    const QString esperada = QStringLiteral("\\\\") + NombreEquipo() + u'\\' + Impresora().toUpper();
    EXPECT_EQ(RutaCompartidaPredeterminada(), esperada);
    EXPECT_LE(NombreEquipo().size(), 31);
    EXPECT_FALSE(NombreEquipo().isEmpty());
}

}  // namespace
