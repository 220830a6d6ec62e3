/*
 * Shows the print settings in five editable lists and writes them back. The constructor builds the
 * widgets and ends with Form_Load, which reads the settings file into the object shared through
 * AjustesImpresora() and fills the lists from it. Choosing a destination shows or hides the fields
 * that go with the Qt printer. Saving checks the values first, then replaces the shared settings,
 * writes the file and sets the printer, in that order.
 */
#include "core/Form_ConfImpresion.h"

#include "core/AjustesImpresion.h"
#include "core/Centrado.h"
#include "core/Dialogos.h"
#include "core/Impresion.h"
#include "core/ListaEditable.h"
#include "core/RegistroVentanas.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace {

const QString kTitulo = QStringLiteral("Configuración del Sistema");

// Offers LPT1: to LPT10:, COM1: to COM10: and the two special destinations, 22 entries in all;
// other destinations are typed by hand.
QStringList destinosOfrecidos()
{
    QStringList destinos;
    for (int i = 1; i <= 10; ++i)
        destinos << QStringLiteral("LPT%1:").arg(i);
    for (int i = 1; i <= 10; ++i)
        destinos << QStringLiteral("COM%1:").arg(i);
    destinos << kDestinoPredeterminadaCrudo.toString() << kDestinoImpresoraQt.toString();
    return destinos;
}

// The order matters: siNo and valorSiNo take index 0 as yes and index 1 as no.
const QStringList kSiNo = {QStringLiteral("SI"), QStringLiteral("NO")};

QString siNo(int valor) { return valor == 1 ? kSiNo[0] : kSiNo[1]; }
// Only the exact text "SI" gives 1; any other text, an empty one included, gives 0.
int valorSiNo(const QString& texto) { return texto == kSiNo[0] ? 1 : 0; }

// Una lista que también acepta texto tecleado, guardado tal cual: sin autocompletar y
// sin que Intro lo cambie por la entrada parecida de la lista.
QComboBox* nuevaLista(QWidget* padre, const QString& nombre, const QStringList& entradas)
{
    auto* lista = new QComboBox(padre);
    lista->setObjectName(nombre);
    PrepararListaEditable(*lista);
    lista->setDuplicatesEnabled(true);
    lista->addItems(entradas);
    // Adding entries to an empty combo box selects the first one, so the selection and the text
    // are cleared to start blank.
    lista->setCurrentIndex(-1);
    lista->clearEditText();
    return lista;
}

// Muestra el texto en la lista: la entrada igual si la hay, si no el texto tal cual.
void mostrarTexto(QComboBox& lista, const QString& texto)
{
    const int indice = lista.findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The index goes first because changing it rewrites the edit text. With -1 the text becomes
    // empty and the next step puts the unlisted value in, for example a file path.
    lista.setCurrentIndex(indice);
    if (indice < 0)
        lista.setEditText(texto);
}

}  // namespace

Form_ConfImpresion::Form_ConfImpresion(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form_ConfImpresion"));
    setWindowTitle(QStringLiteral("CONFIGURACION DE IMPRESIÓN"));

    // These texts follow the index of N, not the order of the rows on screen.
    const std::array<QString, 5> textos = {QStringLiteral("PUERTO"), QStringLiteral("TAMAÑO LETRA"),
                                           QStringLiteral("CODIGO DE BARRAS"), QStringLiteral("IMPRESIÓN DE TICKET"),
                                           QStringLiteral("IMPRESORA PRINCIPAL")};
    for (std::size_t i = 0; i < N.size(); ++i) {
        N[i] = new QLabel(textos[i], this);
        N[i]->setObjectName(QStringLiteral("N(%1)").arg(i));
    }

    Combo2 = nuevaLista(this, QStringLiteral("Combo2"), destinosOfrecidos());
    Combo1 = nuevaLista(this, QStringLiteral("Combo1"), kSiNo);
    Combo3 = nuevaLista(this, QStringLiteral("Combo3"),
                        {QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                         QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")});
    Combo4 = nuevaLista(this, QStringLiteral("Combo4"), kSiNo);
    c_impresoras = nuevaLista(this, QStringLiteral("c_impresoras"), {});
    c_impresoras->setMinimumContentsLength(24);
    // El puerto puede ser la ruta de un archivo: cabe entera una de 60 caracteres.
    Combo2->setMinimumWidth(Combo2->fontMetrics().horizontalAdvance(QString(60, QLatin1Char('x'))));

    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setToolTip(QStringLiteral("Seleccionar Impresora"));
    Image3->setPixmap(QIcon::fromTheme(QStringLiteral("printer"), style()->standardIcon(QStyle::SP_ComputerIcon))
                          .pixmap(32, 32));
    Image3->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so its mouse events are caught in eventFilter.
    Image3->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("Guardar Cambios"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* rejilla = new QGridLayout(this);
    // The window follows the layout's size hint, so it shrinks and grows as the printer fields are
    // hidden and shown.
    rejilla->setSizeConstraint(QLayout::SetFixedSize);
    // Pairs each label with its list in screen order, which isn't index order: the second row is
    // N[3] with Combo1.
    const std::array<std::pair<QLabel*, QComboBox*>, 5> filas = {
        {{N[0], Combo2}, {N[3], Combo1}, {N[1], Combo3}, {N[2], Combo4}, {N[4], c_impresoras}}};
    for (int fila = 0; fila < static_cast<int>(filas.size()); ++fila) {
        const auto& [etiqueta, lista] = filas[static_cast<std::size_t>(fila)];
        etiqueta->setBuddy(lista);
        rejilla->addWidget(etiqueta, fila, 0);
        rejilla->addWidget(lista, fila, 1);
    }
    rejilla->addWidget(Image3, 4, 2);
    rejilla->addWidget(Command1, 5, 0, 1, 3, Qt::AlignHCenter);

    setTabOrder(Combo2, Combo1);
    setTabOrder(Combo1, Combo3);
    setTabOrder(Combo3, Combo4);
    setTabOrder(Combo4, c_impresoras);
    setTabOrder(c_impresoras, Command1);

    // The activated signal comes only from the user's choice, not from setCurrentIndex, so loading
    // values doesn't run Combo2_Click and Form_Load has to set the visibility itself.
    connect(Combo2, &QComboBox::activated, this, &Form_ConfImpresion::Combo2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form_ConfImpresion::Command1_Click);

    adjustSize();
    // Loading comes last because it writes into the widgets created above.
    Form_Load();
}

void Form_ConfImpresion::Form_Load()
{
    CentrarFormulario(*this);
    // This is a reference, so the read below fills the shared settings themselves and not a copy.
    AjustesImpresion& ajustes = AjustesImpresora();
    try {
        LeerAjustesImpresion(ArchivoAjustesImpresion(), ajustes);
    } catch (const ErrorAjustesImpresion&) {
        return;  // sin archivo (o incompleto) los campos quedan vacíos; al guardar se crea
    }
    mostrarTexto(*Combo2, ajustes.DestinoImpresion);
    mostrarTexto(*Combo1, siNo(ajustes.ImprimirBoletos));
    // Letra y código de barras se muestran aunque el destino los oculte, para que guardar
    // con otro destino no pierda los valores del archivo.
    mostrarTexto(*Combo3, QString::number(ajustes.TamanoLetra));
    mostrarTexto(*Combo4, siNo(ajustes.ImprimirCodigoBarras));
    mostrarCamposImpresoraQt(ajustes.DestinoImpresion == kDestinoImpresoraQt);
    // Form_Load is a public slot and can run again; without clearing, each run would add the
    // printers once more.
    c_impresoras->clear();
    c_impresoras->addItems(ImpresorasInstaladas());
    // Set after the names are added, so that an installed printer selects its entry; a saved name
    // that is no longer in the list is shown as plain text.
    mostrarTexto(*c_impresoras, ajustes.NombreImpresora);
}

void Form_ConfImpresion::Combo2_Click() { mostrarCamposImpresoraQt(Combo2->currentText() == kDestinoImpresoraQt); }

void Form_ConfImpresion::Image3_Click() { c_impresoras->setFocus(Qt::MouseFocusReason); }

void Form_ConfImpresion::Command1_Click()
{
    // The size is checked even when the chosen destination hides its field, because it is saved
    // with the rest in any case.
    const std::optional<int> tamano = LeerTamanoLetra(Combo3->currentText());
    if (!tamano) {
        MsgBox(QStringLiteral("El tamaño de letra «%1» no es un número válido.").arg(Combo3->currentText()),
               Icono::Exclamacion, kTitulo);
        return;
    }
    // The values are gathered in a separate object, so a rejected set leaves the shared settings
    // as they were.
    AjustesImpresion nuevos;
    nuevos.DestinoImpresion = Combo2->currentText();
    nuevos.TamanoLetra = *tamano;
    nuevos.ImprimirBoletos = valorSiNo(Combo1->currentText());
    nuevos.ImprimirCodigoBarras = valorSiNo(Combo4->currentText());
    nuevos.NombreImpresora = c_impresoras->currentText();
    if (const std::optional<QString> problema = ProblemaAjustesImpresion(nuevos)) {
        MsgBox(*problema, Icono::Exclamacion, kTitulo);
        return;
    }

    // Los ajustes rigen desde ya, aunque el archivo no se pueda escribir.
    AjustesImpresora() = nuevos;
    try {
        EscribirAjustesImpresion(ArchivoAjustesImpresion(), nuevos);
    } catch (const ErrorAjustesImpresion& e) {
        MsgBox(e.mensaje(), Icono::Critico, kTitulo);
        // Leaving here skips both the change of printer and the success message, while the new
        // settings already apply in memory.
        return;
    }
    EstablecerImpresora(nuevos.NombreImpresora);
    MsgBox(QStringLiteral("Los cambios se han realizado con exito"), Icono::Informacion, kTitulo);
}

bool Form_ConfImpresion::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only the release of the left button counts as a click and is consumed; the press and the
    // other buttons go on to normal handling.
    if (objeto == Image3 && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Image3_Click();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void Form_ConfImpresion::mostrarCamposImpresoraQt(bool visibles)
{
    // The destination and ticket rows are left out because they stay visible for every
    // destination. The element type is spelled out since the list mixes combo boxes and labels.
    for (QWidget* campo : std::initializer_list<QWidget*>{Combo3, Combo4, c_impresoras, N[1], N[2], N[4], Image3})
        campo->setVisible(visibles);
}

// Constructing this static object hands the registry the form's name and a function that builds
// the window on the heap.
static const RegistroVentana registro(QStringLiteral("Form_ConfImpresion"), [] {
    auto* ventana = new Form_ConfImpresion;  // se borra sola al cerrarse
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    return ventana;
});
