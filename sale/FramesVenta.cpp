/*
 * Keeps one process-wide table from frame name to factory, filled by registration and read when
 * the sale window asks for a frame.
 */
#include "sale/FramesVenta.h"

#include <QFrame>
#include <QHash>

namespace {
QHash<QString, FabricaFrameVenta>& registro()
{
    // Built on first use, so registrations made by static objects in other source files work
    // whatever order those files are initialised in.
    static QHash<QString, FabricaFrameVenta> r;
    return r;
}
}  // namespace

// QHash::insert replaces, so the last factory registered under a name wins.
void RegistrarFrameVenta(const QString& nombre, FabricaFrameVenta fabrica) { registro().insert(nombre, std::move(fabrica)); }

RegistroFrameVenta::RegistroFrameVenta(const QString& nombre, FabricaFrameVenta fabrica)
{
    RegistrarFrameVenta(nombre, std::move(fabrica));
}

QStringList FramesVentaConocidos()
{
    using namespace FramesVenta;
    QStringList nombres;
    for (const char* n : {Exacta, Trifecta, Superfecta, Pick, CobroBoleto, CuadreFinal, Boletos, Retirado})
        nombres.append(QString::fromLatin1(n));
    return nombres;
}

QFrame* CrearFrameVenta(const QString& nombre, Form_Venta& venta)
{
    QFrame* frame = nullptr;
    const auto it = registro().constFind(nombre);
    if (it != registro().constEnd())
        frame = (*it)(venta);
    if (!frame)
        frame = new QFrame;  // su dueño será la ventana, que lo hace hijo suyo
    // Set after the factory runs, so it overrides any name the factory gave.
    frame->setObjectName(nombre);
    return frame;
}
