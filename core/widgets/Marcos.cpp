/*
 * Builds, dresses and places the pieces shared by the frames. Measures given in twips pass through
 * px(), while ajustarAlContenedor() works on geometry that is already in pixels. The references
 * returned by rotulo() and boton() are valid only while the parent, which owns the widgets, lives.
 */
#include "core/widgets/Marcos.h"

#include "core/Centrado.h"
#include "core/Dialogos.h"
#include "core/db/ErrorBD.h"
#include "core/widgets/ColoresVenta.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace marcos {

namespace {
constexpr int kTwipsPorPunto = 15;
}

int px(int twips)
{
    // Integer division drops the remainder, so 100 twips give 6. colocar() converts position and
    // width separately: x 10 with width 20 ends at pixel 1, although 30 twips would be 2.
    return twips / kTwipsPorPunto;
}

void colocar(QWidget& control, int x, int y, int ancho, int alto)
{
    control.setGeometry(px(x), px(y), px(ancho), px(alto));
}

void dimensionar(QWidget& control, int ancho, int alto)
{
    control.resize(px(ancho), px(alto));
}

QString nombreIndice(const char* nombre, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(indice);
}

QLabel& rotulo(QWidget& padre, const QString& texto, int x, int y, int ancho, int alto)
{
    auto* l = new QLabel(texto, &padre);  // lo borra su padre
    colocar(*l, x, y, ancho, alto);
    return *l;
}

QPushButton& boton(QWidget& padre, const char* nombre, const QString& texto, const QString& ayuda, int x, int y,
                   int ancho, int alto)
{
    auto* b = new QPushButton(texto, &padre);  // lo borra su padre
    b->setObjectName(QLatin1String(nombre));
    b->setToolTip(ayuda);
    b->setAutoDefault(true);  // Enter lo pulsa cuando tiene el foco, como en la venta
    colocar(*b, x, y, ancho, alto);
    return *b;
}

void prepararMarco(QFrame& marco, int ancho, int alto)
{
    marco.setFrameShape(QFrame::Box);
    ColoresVenta::PonerFondo(marco, ColoresVenta::Celeste);
    ColoresVenta::PonerColorTexto(marco, ColoresVenta::Negro);
    dimensionar(marco, ancho, alto);
}

void ajustarAlContenedor(QFrame& marco)
{
    const QWidget* contenedor = marco.parentWidget();
    if (!contenedor)
        return;
    // The height is cut first so that the upper limit of the next clamp cannot be negative. A
    // frame 500 high at y 80 in a container 400 high ends at y 0 with height 400.
    const int alto = std::min(marco.height(), contenedor->height());
    const int arriba = std::clamp(marco.y(), 0, contenedor->height() - alto);
    // The width is not reduced: a frame wider than its container stays at the left edge, and
    // std::max keeps the clamp range valid.
    const int izquierda = std::clamp(marco.x(), 0, std::max(0, contenedor->width() - marco.width()));
    marco.setGeometry(izquierda, arriba, marco.width(), alto);
}

void mostrarCentrado(QFrame& marco)
{
    marco.show();
    marco.raise();
    if (const QWidget* contenedor = marco.parentWidget())
        CentrarFrameEnFrame(marco, *contenedor);
    // Goes last, so that whatever position the centring gave is brought back inside the container.
    ajustarAlContenedor(marco);
}

void MostrarFallaBD(const ErrorBD& error, const QString& queNoSeHizo)
{
    MsgBox(error.conexionPerdida()
               ? queNoSeHizo + QStringLiteral(": se perdió la conexión con el servidor central; intente de nuevo.")
               : queNoSeHizo + QStringLiteral(": ") + error.mensajeUsuario(),
           Icono::Critico, QStringLiteral("Validación del Sistema"));
}

}  // namespace marcos
