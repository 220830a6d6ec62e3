/*
 * Supplies the common frame of the report windows: factories for named controls, the box of
 * centres, the lists, and what happens on showing and closing. Derived constructors call the
 * factories, which return references to widgets owned by the window. The centres last read are
 * kept in centros_, which is refreshed when a centre box gets the focus and is later used to turn
 * down a centre from another group. Lists take their alignment from the header, so columns are set
 * up before rows are added.
 */
#include "reports/ventanas/MarcoReporte.h"

#include "core/Centrado.h"
#include "core/Conexiones.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/NivelesUsuario.h"
#include "core/RegistroVentanas.h"
#include "core/Reloj.h"
#include "core/Sesion.h"
#include "core/widgets/AnchoColumnas.h"
#include "core/widgets/Marcos.h"
#include "reports/ventanas/MensajesReporte.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>

using marcos::px;

// Replaces just the Base role of the palette, so the other colours of the box are kept.
void ColorCajaConFoco(QWidget& caja, bool conFoco)
{
    QPalette p = caja.palette();
    p.setColor(QPalette::Base, conFoco ? QColor(255, 255, 128) : QColor(255, 255, 255));
    caja.setPalette(p);
}

// Command1 is created here so that derived constructors can place it in their layouts.
VentanaReporte::VentanaReporte(const QString& titulo, bool restaurarPrincipal) : restaurarPrincipal_(restaurarPrincipal)
{
    setWindowTitle(titulo);
    Command1 = &boton("Command1", QStringLiteral("&Salir"));
    connect(Command1, &QPushButton::clicked, this, &VentanaReporte::Command1_Click);
}

// Goes through close() so that closeEvent gets to restore the main window.
void VentanaReporte::Command1_Click() { close(); }

// The main window is touched only if this window asked for it, the user has administrator level
// and a main window exists. The close is accepted in every case.
void VentanaReporte::closeEvent(QCloseEvent* evento)
{
    if (restaurarPrincipal_ && esNivelAdministrador(SesionActual().NivelActual))
        if (ServiciosPrincipal* principal = VentanaPrincipal()) {
            principal->MostrarBarra(true);
            principal->RestaurarTitulo();
        }
    evento->accept();
}

// Spontaneous events come from the window system, for example when a minimised window is restored,
// and must not move a window the user has already placed.
void VentanaReporte::showEvent(QShowEvent* evento)
{
    // Una sola vez: cada apertura es una ventana nueva.
    if (centrar_ && !evento->spontaneous()) {
        centrar_ = false;
        CentrarFormulario(*this);
    }
    QWidget::showEvent(evento);
}

QDateEdit& VentanaReporte::fecha(const char* nombre)
{
    auto* caja = new QDateEdit(AhoraPC().date(), this);  // la borra la ventana
    caja->setObjectName(QLatin1String(nombre));
    caja->setCalendarPopup(true);
    caja->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return *caja;
}

// The buddy makes the "&" in the text work as a shortcut: with "&FECHA", Alt+F moves the focus to
// the companion.
QLabel& VentanaReporte::etiqueta(const char* nombre, const QString& texto, QWidget* companero)
{
    auto* e = new QLabel(texto, this);
    e->setObjectName(QLatin1String(nombre));
    e->setBuddy(companero);
    return *e;
}

QPushButton& VentanaReporte::boton(const char* nombre, const QString& texto)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nombre));
    // Outside a QDialog this is off by default; with it, Enter presses the focused button just as
    // Space does.
    b->setAutoDefault(true);
    return *b;
}

// Reads once and then answers from centros_, handing out a copy. If the read throws,
// centrosLeidos_ stays false and the next call tries again.
std::vector<CentroReporte> VentanaReporte::centrosVisibles()
{
    if (!centrosLeidos_) {
        centros_ = CentrosVisibles(ConexionCentral(), SesionActual());
        centrosLeidos_ = true;
    }
    return centros_;
}

// On true the user has already been told and the caller must stop. Database errors aren't caught
// here and reach the caller.
bool VentanaReporte::rechazarCentroDeOtroGrupo(const QString& textoCaja)
{
    if (!CentroDeOtroGrupo(ConexionCentral(), centrosVisibles(), SesionActual(), textoCaja))
        return false;
    MostrarCentroDeOtroGrupo(textoCaja);
    return true;
}

QComboBox& VentanaReporte::cajaCentros(const char* nombre, bool conTodos, bool blancoAlSalir)
{
    auto* caja = new QComboBox(this);
    caja->setObjectName(QLatin1String(nombre));
    PrepararListaEditable(*caja);
    AnchoParaNombres(*caja);
    RellenoLista relleno;
    relleno.texto = TextoAlEntrar::Vaciar;
    // The lambda runs long after this method has returned, so it captures the pointer to the box
    // by value; a reference to the local would dangle.
    relleno.alEntrar = [this, caja, conTodos] {
        caja->clear();
        try {
            // Reads again instead of calling centrosVisibles(), which would return the stored
            // list. If this throws, centros_ keeps its previous content while the box shows no
            // centres.
            centros_ = CentrosVisibles(ConexionCentral(), SesionActual());
            centrosLeidos_ = true;
            for (const CentroReporte& c : centros_)
                caja->addItem(c.ch);
        } catch (const ErrorBD& e) {
            marcos::MostrarFallaBD(e, QStringLiteral("No se pudo leer la lista de centros hípicos"));
        }
        if (conTodos)
            caja->addItem(QStringLiteral("TODOS"));
        ColorCajaConFoco(*caja, true);
    };
    // Without this callback nothing here undoes the yellow when the focus leaves.
    if (blancoAlSalir)
        relleno.alSalir = [caja] { ColorCajaConFoco(*caja, false); };
    RellenarAlEntrar(*caja, std::move(relleno));
    return *caja;
}

void VentanaReporte::ocultarCentroSiEsFijo(QComboBox& caja, QLabel& etiquetaCaja)
{
    const bool visible = !CentroFijoPorNivel(SesionActual().NivelActual);
    caja.setVisible(visible);
    etiquetaCaja.setVisible(visible);
}

QTreeWidget& VentanaReporte::lista(const char* nombre, std::initializer_list<ColumnaLista> columnas)
{
    auto* l = new QTreeWidget(this);
    l->setObjectName(QLatin1String(nombre));
    l->setRootIsDecorated(false);
    l->setAlternatingRowColors(true);
    l->setColumnCount(static_cast<int>(columnas.size()));
    QStringList titulos;
    int i = 0;
    for (const ColumnaLista& c : columnas) {
        titulos << c.titulo;
        // Set before the titles: setHeaderLabels changes the texts and leaves the alignment alone.
        l->headerItem()->setTextAlignment(i, c.alineacion | Qt::AlignVCenter);
        // Al ancho dado en twips, nunca más angosta que su encabezado.
        l->setColumnWidth(i, std::max(px(c.anchoTwips), l->fontMetrics().horizontalAdvance(c.titulo) + 16));
        ++i;
    }
    l->setHeaderLabels(titulos);
    AnchoParaTodasLasColumnas(*l);
    return *l;
}

// Call it after adding the rows, since it measures their texts. With a focus margin of 2 the extra
// space is 2 * (2 + 1) + 2 = 8, so a text of 120 pixels widens a column of 100 to 128. Hidden
// columns are skipped, and just the top-level rows are measured, each cell in its own font.
void VentanaReporte::ajustarColumnas(QTreeWidget& l)
{
    const int margen = 2 * (l.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &l) + 1) + 2;
    for (int c = 0; c < l.columnCount(); ++c) {
        if (l.isColumnHidden(c))
            continue;
        int ancho = std::max(l.columnWidth(c),
                             l.header()->fontMetrics().horizontalAdvance(l.headerItem()->text(c)) +
                                 2 * l.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, l.header()) + 2);
        for (int i = 0; i < l.topLevelItemCount(); ++i) {
            const QTreeWidgetItem& fila = *l.topLevelItem(i);
            ancho = std::max(ancho, QFontMetrics(fila.font(c)).horizontalAdvance(fila.text(c)) + margen);
        }
        l.setColumnWidth(c, ancho);
    }
    AnchoParaTodasLasColumnas(l);
}

// The header alignment is read at this moment, so changing it later doesn't affect rows already
// added.
void VentanaReporte::agregarFila(QTreeWidget& l, const QStringList& textos)
{
    auto* fila = new QTreeWidgetItem(&l, textos);  // lo borra la lista
    for (int c = 0; c < textos.size(); ++c)
        fila->setTextAlignment(c, Qt::Alignment(l.headerItem()->textAlignment(c)));
}
