#pragma once

// La revisión de una ventana tal como se ve en una pantalla de 1366 × 768: que quepa, que
// cada control quede dentro de su contenedor, que ningún texto quede cortado y que ningún par
// de controles hermanos se encime, salvo los paneles que la ventana pone a propósito encima
// de otros (Encimado).

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace revision_pantalla {

// La pantalla de la revisión.
inline constexpr QSize kPantalla{1366, 768};
// Lo que la pantalla no deja a las ventanas: la barra del escritorio y la barra de título de
// la ventana.
inline constexpr int kBarras = 64;

// Un panel que una ventana pone encima de otros controles suyos: su objectName y los
// objectName de los hermanos que puede tapar ("*": cualquiera).
struct Encimado {
    QString panel;
    QStringList tapa;
};

class Revisor {
public:
    explicit Revisor(std::vector<Encimado> encimados) : encimados_(std::move(encimados)) {}

    // Revisa la ventana (visible) y todo lo que se ve en ella; lo que falle queda en fallas(),
    // con `donde` delante.
    void revisar(QWidget& ventana, const QString& donde);
    // Revisa sólo un panel de una ventana ya revisada (lo que se acaba de mostrar).
    void revisarPanel(QWidget& panel, const QString& donde);

    const QStringList& fallas() const { return fallas_; }

private:
    void recorrer(QWidget& w);
    void revisarControl(QWidget& w);
    void revisarHermanos(QWidget& padre);
    bool encimadoPermitido(const QWidget& a, const QWidget& b) const;
    void fallar(const QWidget& w, const QString& que);

    std::vector<Encimado> encimados_;
    QString donde_;
    QStringList fallas_;
};

// El nombre de un control para los mensajes: la cadena de objectName desde la ventana.
QString Ruta(const QWidget& w);

}  // namespace revision_pantalla
