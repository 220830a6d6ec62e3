/*
 * Decides, character by character, what may be typed into a field. The filters are plain functions
 * over Windows-1252 codes, and FiltroTeclas applies one of them to a widget: it turns the typed
 * character into its code, calls the filter, and then swallows the key, lets it through or sends a
 * replacement key event.
 */
#include "core/FiltrosTeclado.h"

#include "core/Windows1252.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <string_view>

namespace {

constexpr int kEnter = 13;
constexpr int kRetroceso = 8;

int filtrarNumerico(int codigo, std::string_view admitidos)
{
    if (codigo == kEnter || codigo == kRetroceso)
        return codigo;
    if (codigo >= '0' && codigo <= '9')
        return codigo;
    // The range check comes before the cast to char: 0 is the result that means "swallow", and
    // codes from 128 up have no place in the ASCII lists.
    if (codigo > 0 && codigo < 128 && admitidos.find(static_cast<char>(codigo)) != admitidos.npos)
        return codigo;
    return 0;
}

bool entre(int codigo, int desde, int hasta)
{
    return codigo >= desde && codigo <= hasta;
}

}  // namespace

int SoloNumeros(int codigo)
{
    return filtrarNumerico(codigo, "");
}

int SoloNumerosComa(int codigo)
{
    return filtrarNumerico(codigo, ",");
}

int SoloNumerosPuntoComa(int codigo)
{
    return filtrarNumerico(codigo, ".,");
}

int SoloNumerosComaGuion(int codigo)
{
    return filtrarNumerico(codigo, ",-");
}

int SoloNumerosPuntoComaGuion(int codigo)
{
    return filtrarNumerico(codigo, ".,-");
}

int Mayusculas(int codigo)
{
    if (!entre(codigo, 1, 255))
        return codigo;
    const QChar mayuscula = caracterWindows1252(codigo).toUpper();
    const int nuevo = codigoWindows1252(mayuscula);
    // Una mayúscula fuera de la tabla ("µ" -> "Μ") deja el carácter como estaba.
    return nuevo == '?' && mayuscula != u'?' ? codigo : nuevo;
}

int SoloLetrasNumeros(int codigo)
{
    if (!entre(codigo, 0, 255))
        return 0;
    // What remains is 0-32, 48-57, 65-90, 96-122, 164, 165 and 255. For example "a" (97) gets past
    // this test and leaves as "A" (65).
    if (entre(codigo, 33, 47) || entre(codigo, 58, 64) || entre(codigo, 91, 95) ||
        entre(codigo, 123, 163) || entre(codigo, 166, 254))
        return 0;
    return Mayusculas(codigo);
}

FiltroTeclas::FiltroTeclas(FiltroCodigo filtro, QObject* padre) : QObject(padre), filtro_(filtro)
{
}

FiltroTeclas& FiltroTeclas::instalar(QWidget& widget, FiltroCodigo filtro)
{
    // El widget es dueño del filtro y lo destruye con él.
    auto* nuevo = new FiltroTeclas(filtro, &widget);
    widget.installEventFilter(nuevo);
    return *nuevo;
}

bool FiltroTeclas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The replacement event sent below comes back through this same filter; the flag lets it pass
    // without being filtered again.
    if (reenviando_ || evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const QString texto = tecla->text();
    if (texto.size() != 1 || !texto.front().isPrint())
        return QObject::eventFilter(objeto, evento);

    const int codigo = codigoWindows1252(texto.front());
    const int filtrado = filtro_(codigo);
    if (filtrado == 0)
        return true;
    if (filtrado == codigo)
        return QObject::eventFilter(objeto, evento);

    // El filtro cambió el carácter (mayúsculas): se entrega la tecla con el nuevo texto.
    QKeyEvent reemplazo(QEvent::KeyPress, tecla->key(), tecla->modifiers(),
                        QString(caracterWindows1252(filtrado)), tecla->isAutoRepeat(),
                        static_cast<quint16>(tecla->count()));
    // The rollback clears the flag on leaving the function, even by an exception; if it stayed
    // set, later keys would go unfiltered.
    const QScopedValueRollback reenvio(reenviando_, true);
    QCoreApplication::sendEvent(objeto, &reemplazo);
    // The original key is dropped because its replacement has already been delivered; letting it
    // go on would type two characters.
    return true;
}
