/*
 * Walks the widgets of a window or panel as they stand on screen and notes a failure for texts
 * that are cut, controls that leave their container, siblings that overlap and dates not written
 * day first. revisar and revisarPanel set donde_, which heads each failure, before anything is
 * measured. recorrer then goes down the tree, passing controls to revisarControl and the children
 * of plain containers to revisarHermanos. Room is worked out from current geometry, fonts and
 * style, so the widgets must be shown and laid out beforehand. Failures are collected in fallas_
 * and do not stop the walk.
 */
#include "support/RevisionPantalla.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRubberBand>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTableView>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <QTreeView>

#include <algorithm>

namespace revision_pantalla {

namespace {

// Lo que se ve de un texto con atajo de teclado: "&Juego" se ve "Juego".
QString sinAtajo(const QString& texto)
{
    QString t;
    t.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // The character after the mark is copied without being examined, so "&&" leaves one
        // visible "&": "Pan && Vino" becomes "Pan & Vino". A "&" at the very end has nothing to
        // mark and is kept.
        if (texto.at(i) == QLatin1Char('&') && i + 1 < texto.size()) {
            ++i;
        }
        t += texto.at(i);
    }
    return t;
}

// The widest line decides, since a text with line breaks needs only the room of its longest line.
int anchoTexto(const QFontMetrics& fm, const QString& texto)
{
    int ancho = 0;
    for (const QString& linea : texto.split(QLatin1Char('\n')))
        ancho = std::max(ancho, fm.horizontalAdvance(linea));
    return ancho;
}

// The first line counts as the height of the font and each further one adds the line spacing: with
// a height of 16 and a spacing of 18, a text with one line break needs 34.
int altoTexto(const QFontMetrics& fm, const QString& texto)
{
    const auto lineas = static_cast<int>(texto.count(QLatin1Char('\n')));
    return fm.height() + lineas * fm.lineSpacing();
}

QString citado(const QString& texto) { return QLatin1Char('"') + texto + QLatin1Char('"'); }

// Una fecha escrita como la guarda la base (2026-12-21): en pantalla van como 21/12/2026.
bool tieneFechaIso(const QString& texto)
{
    // The word boundaries let the date be found inside a longer text, such as "Desde 2026-12-21
    // 10:00", but not inside a longer run of digits. The expression is static so that it is built
    // once and not for each cell.
    static const QRegularExpression iso(QStringLiteral("\\b\\d{4}-\\d{2}-\\d{2}\\b"));
    return iso.match(texto).hasMatch();
}

// Controles de Qt hechos de otros controles: se revisan como uno solo.
bool esCompuesto(const QWidget& w)
{
    // recorrer does not look at the children of these types. Tab widgets and scroll areas are also
    // listed, but recorrer handles them before asking here, so their page or content is still
    // walked.
    return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLabel*>(&w) ||
           qobject_cast<const QTabBar*>(&w) || qobject_cast<const QScrollBar*>(&w) ||
           qobject_cast<const QMenuBar*>(&w) || qobject_cast<const QTabWidget*>(&w);
}

// Piezas internas de Qt, que no son controles de la ventana.
bool esInterno(const QWidget& w)
{
    return w.objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QSplitterHandle*>(&w) ||
           qobject_cast<const QRubberBand*>(&w) || qobject_cast<const QSizeGrip*>(&w) ||
           qobject_cast<const QFocusFrame*>(&w);
}

// isVisible also requires the ancestors to be visible, which leaves out the hidden pages of a
// stack. Child windows such as dialogs are left out because their position is not relative to the
// parent.
bool seVe(const QWidget& w) { return w.isVisible() && !w.isWindow() && w.width() > 0 && w.height() > 0; }

// Dentro de un área con desplazamiento, lo que contiene puede ser más grande que lo que se ve.
bool contenidoDesplazable(const QWidget& w)
{
    // The exemption reaches only the widget directly inside the viewport of a QScrollArea. What
    // that widget contains must still fit within it.
    const QWidget* padre = w.parentWidget();
    return padre && padre->objectName() == QLatin1String("qt_scrollarea_viewport") &&
           qobject_cast<const QScrollArea*>(padre->parentWidget());
}

}  // namespace

QString Ruta(const QWidget& w)
{
    QStringList partes;
    // The path climbs to the nearest window and stops there, even if that window has a parent. A
    // control without an object name appears as its class and its text, for example
    // "ventana/QPushButton[Guardar]"; label text is cut to 30 characters to keep the line
    // readable.
    for (const QWidget* p = &w; p; p = p->parentWidget()) {
        QString nombre = p->objectName();
        if (nombre.isEmpty()) {
            nombre = QString::fromLatin1(p->metaObject()->className());
            if (const auto* b = qobject_cast<const QAbstractButton*>(p); b && !b->text().isEmpty())
                nombre += QLatin1Char('[') + sinAtajo(b->text()) + QLatin1Char(']');
            else if (const auto* l = qobject_cast<const QLabel*>(p); l && !l->text().isEmpty())
                nombre += QLatin1Char('[') + l->text().left(30) + QLatin1Char(']');
        }
        partes.prepend(nombre);
        if (p->isWindow())
            break;
    }
    return partes.join(QLatin1Char('/'));
}

void Revisor::fallar(const QWidget& w, const QString& que) { fallas_ << donde_ + QLatin1String(": ") + Ruta(w) + QLatin1String(": ") + que; }

void Revisor::revisar(QWidget& ventana, const QString& donde)
{
    donde_ = donde;
    // Lo que mide la ventana sin su marco: la barra de título va en kBarras.
    const QSize marco = ventana.size();
    // The bars are added to the height only. Both this test and the next can fail for the same
    // window: this one looks at its size without the frame, the next at where the framed window
    // stands.
    if (marco.width() > kPantalla.width() || marco.height() + kBarras > kPantalla.height())
        fallar(ventana, QStringLiteral("la ventana mide %1 x %2 y no cabe en %3 x %4 (menos %5 de barras)")
                            .arg(marco.width())
                            .arg(marco.height())
                            .arg(kPantalla.width())
                            .arg(kPantalla.height())
                            .arg(kBarras));
    if (!QRect(QPoint(0, 0), kPantalla).contains(ventana.frameGeometry()))
        fallar(ventana, QStringLiteral("la ventana queda fuera de la pantalla (%1,%2)").arg(ventana.x()).arg(ventana.y()));
    recorrer(ventana);
}

void Revisor::revisarPanel(QWidget& panel, const QString& donde)
{
    donde_ = donde;
    // A hidden panel is itself a failure, and the check ends there because its geometry need not
    // match what a user would see.
    if (!seVe(panel)) {
        fallar(panel, QStringLiteral("el panel no se ve"));
        return;
    }
    // El panel dentro de los suyos, y sus hermanos contra él.
    revisarControl(panel);
    // This compares all the visible children of the parent with one another, so an overlap between
    // two neighbours of the panel is also noted.
    if (QWidget* padre = panel.parentWidget())
        revisarHermanos(*padre);
    if (!esCompuesto(panel)) {
        revisarHermanos(panel);
        for (QObject* o : panel.children())
            if (auto* hijo = qobject_cast<QWidget*>(o); hijo && seVe(*hijo) && !esInterno(*hijo))
                recorrer(*hijo);
    } else {
        recorrer(panel);
    }
}

void Revisor::recorrer(QWidget& w)
{
    // A window has no container to fit in, and revisar has already compared it with the screen.
    if (!w.isWindow())
        revisarControl(w);
    if (auto* pestanas = qobject_cast<QTabWidget*>(&w)) {
        // Only the page in front is walked. To check the others, the caller has to bring each one
        // forward and run the check again.
        if (QWidget* pagina = pestanas->currentWidget())
            recorrer(*pagina);
        return;
    }
    if (auto* area = qobject_cast<QScrollArea*>(&w)) {
        // The walk jumps over the viewport and goes straight to the content. It must return here
        // because a QScrollArea also counts as compound and the next test would end the walk
        // without reaching that content.
        if (QWidget* contenido = area->widget(); contenido && contenido->isVisible())
            recorrer(*contenido);
        return;
    }
    if (esCompuesto(w))
        return;
    revisarHermanos(w);
    for (QObject* o : w.children())
        if (auto* hijo = qobject_cast<QWidget*>(o); hijo && seVe(*hijo) && !esInterno(*hijo))
            recorrer(*hijo);
}

bool Revisor::encimadoPermitido(const QWidget& a, const QWidget& b) const
{
    const auto coincide = [](const QString& patron, const QString& nombre) {
        // A lone "*" accepts every name, including the empty one of an unnamed control. Other
        // patterns are anchored at both ends, so "panel*" matches "panelPago" but not "miPanel".
        if (patron == QLatin1String("*"))
            return true;
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(patron)).match(nombre).hasMatch();
    };
    for (const Encimado& e : encimados_) {
        // The pair is tried both ways round, because revisarHermanos passes the siblings in child
        // order and either of them may be the covering panel.
        for (const auto& [panel, otro] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
            if (!coincide(e.panel, panel->objectName()))
                continue;
            for (const QString& t : e.tapa)
                if (coincide(t, otro->objectName()))
                    return true;
        }
    }
    return false;
}

void Revisor::revisarHermanos(QWidget& padre)
{
    std::vector<QWidget*> hijos;
    for (QObject* o : padre.children())
        if (auto* hijo = qobject_cast<QWidget*>(o); hijo && seVe(*hijo) && !esInterno(*hijo))
            hijos.push_back(hijo);
    // Starting j after i takes each pair once, so an overlap gives a single failure, charged to
    // the earlier child. The geometries can be compared directly because siblings share their
    // parent's coordinates.
    for (std::size_t i = 0; i < hijos.size(); ++i)
        for (std::size_t j = i + 1; j < hijos.size(); ++j) {
            const QRect comun = hijos[i]->geometry() & hijos[j]->geometry();
            // Controls that merely touch do not overlap: one at x 0 with width 50 ends at pixel
            // 49, and its neighbour at x 50 has nothing in common with it.
            if (comun.isEmpty() || encimadoPermitido(*hijos[i], *hijos[j]))
                continue;
            fallar(*hijos[i], QStringLiteral("se encima con %1 (%2 x %3 en común)")
                                   .arg(Ruta(*hijos[j]))
                                   .arg(comun.width())
                                   .arg(comun.height()));
        }
}

void Revisor::revisarControl(QWidget& w)
{
    QWidget* padre = w.parentWidget();
    // Both rectangles are in the parent's coordinates, so a negative position fails as well as a
    // right or bottom edge beyond the parent. The check does not return, and the text of a control
    // that sticks out is still measured.
    if (padre && !contenidoDesplazable(w) && !QRect(QPoint(0, 0), padre->size()).contains(w.geometry()))
        fallar(w, QStringLiteral("se sale de su contenedor (%1,%2 %3 x %4 en %5 x %6)")
                      .arg(w.x())
                      .arg(w.y())
                      .arg(w.width())
                      .arg(w.height())
                      .arg(padre->width())
                      .arg(padre->height()));

    QStyle* estilo = w.style();
    const QFontMetrics fm = w.fontMetrics();

    if (auto* l = qobject_cast<QLabel*>(&w)) {
        if (!l->pixmap().isNull() || l->text().isEmpty())
            return;
        // A label turns "&" into a shortcut mark only when it has a buddy. Without one the
        // character is painted as written and takes up width.
        const QString texto = l->buddy() ? sinAtajo(l->text()) : l->text();
        if (tieneFechaIso(texto))
            fallar(w, QStringLiteral("la fecha de %1 no va como dd/MM/yyyy").arg(citado(texto)));
        if (l->wordWrap() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
            // Wrapped or rich text is laid out by Qt, and font metrics on the raw string would
            // measure the tags or ignore the wrapping, so the label is asked instead. With
            // wrapping only the height can fall short, at the width the label has now; without it
            // both dimensions count.
            const int alto = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
            if (alto > l->height() || (!l->wordWrap() && l->sizeHint().width() > l->width()))
                fallar(w, QStringLiteral("el texto %1 no cabe").arg(citado(texto)));
            return;
        }
        const int m = l->margin();
        QRect cr = l->contentsRect().adjusted(m, m, -m, -m);
        int sangria = l->indent();
        // A negative indent means that none was set. Qt then uses half the width of an "x" if the
        // label has a frame and nothing if it has not, and the same amount is taken off here. The
        // later max turns the remaining negative value into 0 so that it does not add room.
        if (sangria < 0 && l->frameWidth() > 0)
            sangria = fm.horizontalAdvance(QLatin1Char('x')) / 2;
        const int ancho = cr.width() - std::max(sangria, 0);
        if (anchoTexto(fm, texto) > ancho)
            fallar(w, QStringLiteral("el texto %1 se corta: pide %2 y tiene %3")
                          .arg(citado(texto))
                          .arg(anchoTexto(fm, texto))
                          .arg(ancho));
        else if (altoTexto(fm, texto) > cr.height() + 1)
            fallar(w, QStringLiteral("el texto %1 no cabe a lo alto: pide %2 y tiene %3")
                          .arg(citado(texto))
                          .arg(altoTexto(fm, texto))
                          .arg(cr.height()));
        return;
    }

    if (auto* b = qobject_cast<QAbstractButton*>(&w)) {
        const QString texto = sinAtajo(b->text());
        if (texto.isEmpty())
            return;
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        int ancho = 0;
        int alto = 0;
        // An icon adds its width and 4 pixels: a text of 60 beside an icon of 16 asks for 80. The
        // tool button branch below takes the icon out again when it does not sit beside the text.
        int pide = anchoTexto(fm, texto) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            if (p->isFlat())
                o.features |= QStyleOptionButton::Flat;
            // The style may set aside space around a default button, so these features must be in
            // the option before asking for the contents rectangle, or the room found would be
            // larger than the real one.
            if (p->autoDefault() || p->isDefault())
                o.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect r = estilo->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            ancho = r.width();
            alto = r.height();
        } else if (qobject_cast<QCheckBox*>(b)) {
            // The contents rectangle of a check box or radio button leaves out its indicator, so
            // the text is compared only with the space to the right or left of it.
            const QRect r = estilo->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
            ancho = r.width();
            alto = r.height();
        } else if (qobject_cast<QRadioButton*>(b)) {
            const QRect r = estilo->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
            ancho = r.width();
            alto = r.height();
        } else if (auto* t = qobject_cast<QToolButton*>(b)) {
            // With an icon and the icon-only style the text is not painted, so there is nothing to
            // cut. Without an icon the text is still measured.
            if (t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull())
                return;
            if (t->toolButtonStyle() != Qt::ToolButtonTextBesideIcon)
                pide = anchoTexto(fm, texto);
            ancho = b->width() - 4;
            alto = b->height();
        } else {
            ancho = b->width();
            alto = b->height();
        }
        // Width is tested first and height only if the width is enough, so a control gives one
        // failure for its text. The height has one pixel of tolerance: with 16 available, 17
        // passes and 18 does not.
        if (pide > ancho)
            fallar(w, QStringLiteral("el texto %1 se corta: pide %2 y tiene %3").arg(citado(texto)).arg(pide).arg(ancho));
        else if (altoTexto(fm, texto) > alto + 1)
            fallar(w, QStringLiteral("el texto %1 no cabe a lo alto: pide %2 y tiene %3")
                          .arg(citado(texto))
                          .arg(altoTexto(fm, texto))
                          .arg(alto));
        return;
    }

    // Shared by plain line edits and by those inside combo boxes and spin boxes. For the inner
    // ones conMarco is false, since the outer control draws the frame, and quien is that outer
    // control, so the failure names something the reader can find in the window.
    const auto revisarCampo = [&](QLineEdit& e, bool conMarco, QWidget& quien) {
        const QMargins tm = e.textMargins();
        const int marco = conMarco && e.hasFrame() ? estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &e) : 0;
        // A box 60 wide with a frame of 2 and no text margins leaves 60 - 4 - 4 = 52 for its
        // content.
        const int ancho = e.width() - 2 * marco - tm.left() - tm.right() - 4;
        const int alto = e.height() - 2 * marco - tm.top() - tm.bottom() - 2;
        const QFontMetrics fe = e.fontMetrics();
        // displayText is what the box paints, so a password is measured, and quoted in the
        // failure, as its mask characters.
        const QString texto = e.displayText();
        // The edit inside a spin box is left out here because the format of a date box is checked
        // on the control itself, further down, and the same date would be reported twice.
        if (tieneFechaIso(texto) && !qobject_cast<QAbstractSpinBox*>(e.parentWidget()))
            fallar(quien, QStringLiteral("la fecha de %1 no va como dd/MM/yyyy").arg(citado(texto)));
        int pide = fe.horizontalAdvance(texto);
        QString que = citado(texto);
        // Una caja de pocas cifras (el caballo, la carrera) debe poder mostrar todas las que admite.
        if (e.maxLength() <= 4) {
            // Digits can differ in width, so the widest one counts. With a limit of 3 and a widest
            // digit of 8 the box must offer 24 even if it now shows a single "7". The larger of
            // this figure and the current text is kept, and the message names whichever was used.
            int cifra = 0;
            for (char c = '0'; c <= '9'; ++c)
                cifra = std::max(cifra, fe.horizontalAdvance(QLatin1Char(c)));
            if (e.maxLength() * cifra > pide) {
                pide = e.maxLength() * cifra;
                que = QStringLiteral("de %1 cifras").arg(e.maxLength());
            }
        }
        if (pide > ancho)
            fallar(quien, QStringLiteral("el contenido %1 se corta: pide %2 y tiene %3").arg(que).arg(pide).arg(ancho));
        else if (fe.height() > alto + 1)
            fallar(quien, QStringLiteral("el contenido no cabe a lo alto: pide %1 y tiene %2").arg(fe.height()).arg(alto));
    };

    if (auto* e = qobject_cast<QLineEdit*>(&w)) {
        revisarCampo(*e, true, w);
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(&w)) {
        if (c->isEditable() && c->lineEdit())
            revisarCampo(*c->lineEdit(), false, w);
        QStyleOptionComboBox o;
        o.initFrom(c);
        // The edit field rectangle depends on whether the box is editable and has a frame, so both
        // go into the option before the style is asked.
        o.editable = c->isEditable();
        o.frame = c->hasFrame();
        o.currentText = c->currentText();
        const QRect r = estilo->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        const int tiene = r.width() - 4;
        // The current text of an editable box has already been measured in its line edit, with
        // that edit's own font, and is not repeated here.
        if (!c->isEditable() && fm.horizontalAdvance(c->currentText()) > tiene)
            fallar(w, QStringLiteral("el contenido %1 se corta: pide %2 y tiene %3")
                          .arg(citado(c->currentText()))
                          .arg(fm.horizontalAdvance(c->currentText()))
                          .arg(tiene));
        // Lo que se elige de la lista queda escrito en la caja (con la letra de la caja que lo
        // muestra); y la lista, que se abre tan ancha como la caja, lo muestra entero.
        const QFontMetrics letraCaja = c->isEditable() && c->lineEdit() ? c->lineEdit()->fontMetrics() : fm;
        for (int i = 0; i < c->count(); ++i) {
            const QString entrada = c->itemText(i);
            // Una entrada de caracteres de control no muestra texto que medir (y medirla pide a
            // fontconfig una letra de reemplazo que nunca suelta).
            if (std::any_of(entrada.cbegin(), entrada.cend(), [](QChar ch) { return ch.unicode() < 0x20; }))
                continue;
            const int pide = letraCaja.horizontalAdvance(entrada);
            if (pide > tiene) {
                fallar(w, QStringLiteral("la entrada %1 de la lista se corta: pide %2 y tiene %3")
                              .arg(citado(entrada))
                              .arg(pide)
                              .arg(tiene));
                break;  // una por lista basta
            }
        }
        return;
    }
    // There is no return: a date box is also a spin box and goes on to the next branch to have its
    // content measured. A format may continue after the date, as in "dd/MM/yyyy HH:mm".
    if (auto* d = qobject_cast<QDateTimeEdit*>(&w); d && !d->displayFormat().startsWith(QLatin1String("dd/MM/yyyy")))
        fallar(w, QStringLiteral("la caja de fecha muestra %1, no dd/MM/yyyy").arg(citado(d->displayFormat())));
    if (auto* s = qobject_cast<QAbstractSpinBox*>(&w)) {
        if (auto* e = s->findChild<QLineEdit*>())
            revisarCampo(*e, false, w);
        return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(&w)) {
        const QString titulo = sinAtajo(g->title());
        // A checkable group reserves 20 pixels for its box. A title of 90 then asks for 110 and is
        // cut in a group 120 wide, which offers 104. The controls inside are reached by recorrer,
        // as a group box is not compound.
        const int pide = fm.horizontalAdvance(titulo) + (g->isCheckable() ? 20 : 0);
        if (!titulo.isEmpty() && pide > g->width() - 16)
            fallar(w, QStringLiteral("el título %1 se corta").arg(citado(titulo)));
        return;
    }
    if (auto* t = qobject_cast<QTabWidget*>(&w)) {
        QTabBar* barra = t->tabBar();
        const int espacio = estilo->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, barra);
        for (int i = 0; i < barra->count(); ++i) {
            const QString texto = sinAtajo(barra->tabText(i));
            const QRect r = barra->tabRect(i);
            // When the tabs do not all fit, the bar scrolls and some rectangles fall outside it.
            // Such a tab is reported as out of view, and its text is not measured.
            if (!QRect(QPoint(0, 0), barra->size()).contains(r))
                fallar(w, QStringLiteral("la pestaña %1 queda fuera de la vista").arg(citado(texto)));
            else if (barra->fontMetrics().horizontalAdvance(texto) + espacio > r.width())
                fallar(w, QStringLiteral("la pestaña %1 se corta").arg(citado(texto)));
        }
        return;
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(&w)) {
        QAbstractItemModel* modelo = v->model();
        if (!modelo)
            return;
        auto* tabla = qobject_cast<QTableView*>(v);
        auto* arbol = qobject_cast<QTreeView*>(v);
        // Views other than tables and trees have no header here, so cabecera stays null and the
        // two header checks are skipped.
        QHeaderView* cabecera = tabla ? tabla->horizontalHeader() : arbol ? arbol->header() : nullptr;
        const int columnas = modelo->columnCount();
        // A column of width 0 counts as hidden along with those hidden explicitly; otherwise each
        // of its texts would be reported as cut.
        const auto oculta = [&](int c) {
            return (tabla && tabla->isColumnHidden(c)) || (arbol && arbol->isColumnHidden(c)) ||
                   (cabecera && cabecera->sectionSize(c) == 0);
        };
        if (cabecera && cabecera->isVisible()) {
            const int margen = estilo->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
            for (int c = 0; c < columnas; ++c) {
                if (oculta(c))
                    continue;
                const QString texto = modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                if (texto.isEmpty())
                    continue;
                QFont letra = cabecera->font();
                // The model may give a heading its own font, for example bold, which is wider than
                // that of the header. The measure must use the font that is painted.
                if (const QVariant f = modelo->headerData(c, Qt::Horizontal, Qt::FontRole); f.isValid())
                    letra = qvariant_cast<QFont>(f);
                const int pide = anchoTexto(QFontMetrics(letra), texto) + 2 * margen;
                if (pide > cabecera->sectionSize(c))
                    fallar(w, QStringLiteral("el encabezado %1 se corta: pide %2 y tiene %3")
                                  .arg(citado(texto))
                                  .arg(pide)
                                  .arg(cabecera->sectionSize(c)));
            }
        }
        // Una lista cuyas columnas caben a lo ancho de la pantalla las muestra todas enteras: el
        // borde de la lista no deja ninguna a medias ni fuera de la vista (sólo una lista más ancha
        // que la pantalla se desplaza a lo ancho).
        if (cabecera && cabecera->isVisible()) {
            const int visto = v->viewport()->width();
            // This is all the width of the view that shows no columns: borders, row header and
            // vertical scroll bar. A view 800 wide with a viewport of 780 gives 20, and columns
            // adding up to 790 are required to show whole only if 810 fits the screen.
            const int marco = v->width() - visto;
            int todas = 0;
            for (int c = 0; c < columnas; ++c)
                if (!oculta(c))
                    todas += cabecera->sectionSize(c);
            for (int c = 0; c < columnas && todas + marco <= kPantalla.width(); ++c) {
                if (oculta(c))
                    continue;
                // The position already takes horizontal scrolling into account, so the result
                // depends on where the list is scrolled to. One failure is enough, since the
                // message gives the total the columns ask for.
                const int x = cabecera->sectionViewportPosition(c);
                if (x + cabecera->sectionSize(c) > visto) {  // a medias, o del todo fuera
                    fallar(w, QStringLiteral("la columna %1 se ve a medias: sus columnas piden %2 y la lista muestra %3")
                                  .arg(citado(modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()))
                                  .arg(todas)
                                  .arg(visto));
                    break;
                }
            }
        }
        // The same space that Qt's item delegates leave on each side of the text: a focus margin
        // of 2 gives 2 x (2 + 1) = 6.
        const int margen = 2 * (estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
        // Las filas que la vista muestra: las de su raíz (la carpeta del diálogo de archivos),
        // con las páginas que llegan al desplazarla hasta el final.
        const QModelIndex raiz = v->rootIndex();
        // Models that load by pages report only the rows fetched so far. The limit of 500 keeps
        // large models from making the check slow, and rows after it are not measured. In a tree
        // these are the rows directly under the root, not their descendants.
        while (modelo->rowCount(raiz) < 500 && modelo->canFetchMore(raiz))
            modelo->fetchMore(raiz);
        const int filas = std::min(modelo->rowCount(raiz), 500);
        for (int c = 0; c < columnas; ++c) {
            if (oculta(c))
                continue;
            int ancho = tabla ? tabla->columnWidth(c) : arbol ? arbol->columnWidth(c) : v->viewport()->width();
            // The first column of a decorated tree loses one indentation to the expand arrow, so a
            // column of 100 with an indentation of 20 leaves 80 for the text.
            if (arbol && c == 0 && arbol->rootIsDecorated())
                ancho -= arbol->indentation();
            for (int r = 0; r < filas; ++r) {
                if ((tabla && tabla->isRowHidden(r)) || (arbol && arbol->isRowHidden(r, raiz)))
                    continue;
                const QModelIndex i = modelo->index(r, c, raiz);
                const QVariant valor = i.data(Qt::DisplayRole);
                if (!valor.isValid())
                    continue;
                const auto* delegado = qobject_cast<const QStyledItemDelegate*>(v->itemDelegateForIndex(i));
                // The delegate turns numbers and dates into text using the view's locale, and that
                // text may be longer than the raw value. Measuring it, and looking for dates in
                // it, follows what the user sees.
                const QString texto = delegado ? delegado->displayText(valor, v->locale()) : valor.toString();
                if (texto.isEmpty())
                    continue;
                if (tieneFechaIso(texto))
                    fallar(w, QStringLiteral("la fecha de la celda %1 no va como dd/MM/yyyy").arg(citado(texto)));
                QFont letra = v->font();
                if (const QVariant f = i.data(Qt::FontRole); f.isValid())
                    letra = qvariant_cast<QFont>(f);
                int pide = anchoTexto(QFontMetrics(letra), texto) + margen;
                // An icon or a check box takes its room from the text. With a text of 70, a margin
                // of 6 and an icon 16 wide, the cell asks for 70 + 6 + 20 = 96 and is cut in a
                // column of 90.
                if (i.data(Qt::DecorationRole).isValid())
                    pide += v->iconSize().isValid() ? v->iconSize().width() + 4 : 20;
                if (i.data(Qt::CheckStateRole).isValid())
                    pide += estilo->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, v) + 4;
                if (pide > ancho) {
                    const QString titulo = modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                    // A column without a heading is named by its index, counted from 0.
                    fallar(w, QStringLiteral("la celda %1 de la columna %2 se corta: pide %3 y tiene %4")
                                  .arg(citado(texto))
                                  .arg(titulo.isEmpty() ? QString::number(c) : citado(titulo))
                                  .arg(pide)
                                  .arg(ancho));
                    break;  // una por columna basta
                }
            }
        }
        return;
    }
}

}  // namespace revision_pantalla
