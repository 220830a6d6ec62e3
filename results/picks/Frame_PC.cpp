/*
 * Lists a track's races for one pick game and opens or closes betting on the ticked ones in a
 * single call. Listar checks the game name and the track, reads the races and hands them to
 * mostrarFilas, which fills a reusable pool of rows that fila() enlarges on demand. Only after a
 * successful read does it store the game, track and date in listado_. The two buttons end in
 * cambiar, which works from listado_ and the ticked rows, so a list must have been read before
 * either has any effect on the database.
 */
#include "results/picks/Frame_PC.h"

#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/PanelesAdmin.h"
#include "core/widgets/ColoresVenta.h"
#include "core/widgets/Marcos.h"
#include "results/picks/MarcosPick.h"
#include "results/picks/ResultadoPick.h"
#include "results/picks/VentaTramoPick.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>

using namespace marcos;

namespace {

// Green marks a race open for the listed game and red a closed one; grey means the state is not
// being shown, as in a new row or after a game is chosen.
const QColor kVerde{0, 192, 0};   // &HC000
const QColor kRojo{255, 0, 0};    // 255
const QColor kGris{224, 224, 224};
constexpr int kFilasIniciales = 18;
constexpr int kFilasPorColumna = 9;
constexpr int kAltoFila = 330;
constexpr int kAnchoColumna = 1500;

// Races 3 and 5 give "3, 5"; an empty list gives an empty text.
QString listaCarreras(const QList<qint64>& carreras)
{
    QStringList textos;
    for (qint64 c : carreras)
        textos.append(QString::number(c));
    return textos.join(QStringLiteral(", "));
}

}  // namespace

Frame_PC::Frame_PC(ContextoAdmin& admin, QWidget* padre) : QFrame(padre), admin_(admin)
{
    setObjectName(QStringLiteral("Frame_PC"));
    setFrameShape(QFrame::Box);
    colocar(*this, 120, 720, 6370, 4850);

    auto* caja = new QFrame(this);  // FrameCarreras; la borra el marco
    caja->setObjectName(QStringLiteral("FrameCarreras"));
    caja->setFrameShape(QFrame::Box);
    colocar(*caja, 60, 60, 6250, 4000);
    auto* desplazable = new QScrollArea(caja);  // la borra su caja
    colocar(*desplazable, 30, 30, 6190, 3940);
    desplazable->setFrameShape(QFrame::NoFrame);
    // Must exist before the first fila() call, because every row is created as its child.
    contenido_ = new QWidget;  // lo adopta el área desplazable
    desplazable->setWidget(contenido_);
    for (int k = 0; k < kFilasIniciales; ++k)
        fila(k);

    Command5 = &boton(*this, "Command5", QStringLiteral("&Abrir"), QStringLiteral("Abrir la venta en las carreras marcadas"),
                      1200, 4200, 1700, 500);
    Command3 = &boton(*this, "Command3", QStringLiteral("&Cerrar"),
                      QStringLiteral("Cerrar la venta en las carreras marcadas"), 3300, 4200, 1700, 500);
    connect(Command5, &QPushButton::clicked, this, &Frame_PC::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &Frame_PC::Command3_Click);
    hide();
}

// Builds the missing rows up to index k, filling columns downwards. Index 10 gives column 10 / 9 =
// 1 and row 10 % 9 = 1, so x = 1530 and y = 650. The reference points into the list, and a later
// call that appends rows can invalidate it, so don't keep it across calls. k must not be negative.
Frame_PC::Fila& Frame_PC::fila(int k)
{
    while (filas.size() <= k) {
        const int i = static_cast<int>(filas.size());
        const int x = (i / kFilasPorColumna) * kAnchoColumna + 30;
        const int y = (i % kFilasPorColumna) * kAltoFila + 320;
        if (i % kFilasPorColumna == 0) {  // el título de cada columna de carreras
            titulos_.append(&rotulo(*contenido_, QStringLiteral("Carrera"), x, 20, 1000, 260));
            // Titles of later columns stay hidden until mostrarFilas has races to put under them.
            titulos_.back()->setVisible(i == 0);
        }
        Fila f;
        f.carrera = &rotulo(*contenido_, QString(), x, y, 600, 300);
        f.carrera->setObjectName(nombreIndice("LabelCarreras", i));
        f.carrera->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f.estado = new QFrame(contenido_);  // lo borra el contenido
        f.estado->setObjectName(nombreIndice("Frame_Gan", i));
        colocar(*f.estado, x + 700, y + 30, 300, 240);
        ColoresVenta::PonerFondo(*f.estado, kGris);
        f.marca = new QCheckBox(contenido_);  // la borra el contenido
        f.marca->setObjectName(nombreIndice("Check_Pks", i));
        colocar(*f.marca, x + 1080, y, 330, 300);
        f.carrera->setBuddy(f.marca);
        f.carrera->hide();
        f.estado->hide();
        f.marca->hide();
        filas.append(f);
        const int columnas = i / kFilasPorColumna + 1;
        // The scroll area does not resize its widget by default, so the content has to grow with
        // the rows. Row index 18 starts a third column, and the width becomes 3 * 1500 + 60 = 4560
        // before px().
        contenido_->resize(px(columnas * kAnchoColumna + 60), px(kFilasPorColumna * kAltoFila + 340));
    }
    return filas[k];
}

// Only the colour changes: the ticks, the race numbers and listado_ stay as they were.
void Frame_PC::PonerEstadosGris()
{
    for (const Fila& f : filas)
        ColoresVenta::PonerFondo(*f.estado, kGris);
}

// A bad game name returns before anything is touched, so the earlier list stays in force. Once the
// name is accepted the frame is shown, even if the track or the database then fails.
void Frame_PC::Listar(const QString& texto)
{
    if (texto.isEmpty()) {
        MsgBox(QStringLiteral("DEBE SELECCIONAR UN JUEGO"), Icono::Critico, TituloValidacionPick());
        return;
    }
    const std::optional<JuegoPick> juego = JuegoPickDeNombre(texto);
    if (!juego) {
        MsgBox(QStringLiteral("EL JUEGO \"%1\" NO ES UN PICK: ELIJA PICK2 A PICK6 DE LA LISTA").arg(texto), Icono::Critico,
               TituloValidacionPick());
        return;
    }
    show();
    raise();
    colocar(*this, 120, 720, 6370, 4850);
    emit aLaVista();
    // Una lista que no se pudo hacer no deja a la vista (ni para "Abrir" y "Cerrar") la anterior.
    const auto sinLista = [this] {
        listado_.reset();
        mostrarFilas({});
    };
    if (admin_.IdHipodromo() == 0) {
        sinLista();
        MsgBox(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"), Icono::Critico, TituloValidacionPick());
        return;
    }
    // Read once, so the query and listado_ share the same date even if the window's date changes
    // later.
    const QDate fecha = admin_.Fecha();
    try {
        mostrarFilas(ListarVentaPick(ConexionCentral(), *juego, fecha, admin_.IdHipodromo()));
    } catch (const ErrorBD& e) {
        sinLista();
        MostrarFallaBD(e, QStringLiteral("No se pudo leer la lista de carreras"));
        return;
    }
    // Stored last: from here on the buttons use these values and not the current selection of the
    // window or the combo.
    listado_ = Listado{*juego, admin_.IdHipodromo(), fecha};
}

void Frame_PC::mostrarFilas(const QList<CarreraVentaPick>& carreras)
{
    for (int k = 0; k < carreras.size(); ++k) {
        // Taken afresh on each pass because fila() may enlarge the list.
        Fila& f = fila(k);
        f.numero = carreras[k].carrera;
        f.carrera->setText(QString::number(f.numero));
        ColoresVenta::PonerFondo(*f.estado, carreras[k].abierta ? kVerde : kRojo);
        f.carrera->show();
        f.estado->show();
        f.marca->show();
    }
    // A column needs more races than the columns before it can hold: with 18 races, 18 > 9 shows
    // the second title and 18 > 18 hides the third. The first title is shown even for an empty
    // list.
    for (qsizetype columna = 0; columna < titulos_.size(); ++columna)
        titulos_[columna]->setVisible(columna == 0 || carreras.size() > columna * kFilasPorColumna);
    // Las filas de una lista anterior más larga no quedan a la vista ni marcadas.
    for (qsizetype k = carreras.size(); k < filas.size(); ++k) {
        Fila& f = filas[k];
        // Zero keeps the row out of the selection made in cambiar.
        f.numero = 0;
        f.carrera->clear();
        f.marca->setChecked(false);
        f.carrera->hide();
        f.estado->hide();
        f.marca->hide();
    }
}

void Frame_PC::cambiar(bool abrir)
{
    // Set before the checks, so it records the last button pressed even when the request is
    // refused.
    EstadoVenta = abrir ? 1 : 0;
    QList<qint64> marcadas;
    // isHidden() looks at the row's own hide(), whereas isVisible() would also be false whenever a
    // parent is hidden.
    for (const Fila& f : filas)
        if (!f.marca->isHidden() && f.marca->isChecked() && f.numero > 0)
            marcadas.append(f.numero);
    if (!listado_ || marcadas.isEmpty()) {
        MsgBox(QStringLiteral("NO HAY CARRERAS MARCADAS: LISTE LAS CARRERAS Y MARQUE LAS QUE DESEA ") +
                   (abrir ? QStringLiteral("ABRIR") : QStringLiteral("CERRAR")),
               Icono::Critico, TituloValidacionPick());
        return;
    }
    CambioVentaPick cambio;
    try {
        cambio = CambiarVentaPick(ConexionCentral(), listado_->juego, listado_->fecha, listado_->idHipodromo, marcadas,
                                  abrir);
    } catch (const ErrorBD& e) {
        MostrarFallaBD(e, QStringLiteral("No se cambió la venta del ") + listado_->juego.nombre +
                              QStringLiteral(" (no se guardó ningún cambio)"));
        return;
    }
    // Only the races reported as changed are repainted; the other rows keep their colour.
    for (const Fila& f : filas)
        if (cambio.cambiadas.contains(f.numero) && !f.marca->isHidden())
            ColoresVenta::PonerFondo(*f.estado, abrir ? kVerde : kRojo);
    QString mensaje = QStringLiteral("%1 %2 EN LAS CARRERAS: %3")
                          .arg(listado_->juego.nombre, abrir ? QStringLiteral("ABIERTO") : QStringLiteral("CERRADO"),
                               listaCarreras(cambio.cambiadas));
    // Missing races are added to either text, so a request in which nothing changed can still name
    // them.
    if (cambio.cambiadas.isEmpty())
        mensaje = QStringLiteral("NO SE CAMBIO NINGUNA CARRERA");
    if (!cambio.faltantes.isEmpty())
        mensaje += QStringLiteral("\nYA NO ESTAN EN EL PROGRAMA: ") + listaCarreras(cambio.faltantes);
    MsgBox(mensaje, Icono::Informacion, QStringLiteral("ADMINISTRACION DEL SISTEMA"));
    admin_.RecargarCarrera();
}

void Frame_PC::Command5_Click() { cambiar(true); }

void Frame_PC::Command3_Click() { cambiar(false); }
