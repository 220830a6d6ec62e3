#pragma once

#include "reports/datos/CentrosReporte.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <initializer_list>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

// What the four report windows share: the exit button, the date boxes, the choice box that
// is refilled each time it gets the focus, the lists, and what closing gives back to the
// main window.
class VentanaReporte : public QWidget {
    Q_OBJECT

public:
    QPushButton* Command1 = nullptr;  // exit

public slots:
    void Command1_Click();

protected:
    // restaurarPrincipal: closing it as an administrator makes the main window's toolbar
    // visible and gives it back its caption.
    VentanaReporte(const QString& titulo, bool restaurarPrincipal);

    void closeEvent(QCloseEvent* evento) override;

    // A date box that starts at the PC's date.
    QDateEdit& fecha(const char* nombre);
    QLabel& etiqueta(const char* nombre, const QString& texto, QWidget* companero);
    QPushButton& boton(const char* nombre, const QString& texto);

    // The centre box: on getting the focus it is emptied and refilled with the centres the
    // user may see (then "TODOS" when conTodos) and turns light yellow; on losing it, white
    // when blancoAlSalir. Hidden with its label for the levels bound to their own centre.
    QComboBox& cajaCentros(const char* nombre, bool conTodos, bool blancoAlSalir);
    void ocultarCentroSiEsFijo(QComboBox& caja, QLabel& etiqueta);

    struct ColumnaLista {
        QString titulo;
        int anchoTwips;
        Qt::Alignment alineacion = Qt::AlignLeft;
    };
    QTreeWidget& lista(const char* nombre, std::initializer_list<ColumnaLista> columnas);
    // Adds a row with the texts, aligned as the list's columns.
    static void agregarFila(QTreeWidget& lista, const QStringList& textos);
    // Ensancha cada columna que no alcance para su texto más largo (nunca la angosta): la lista
    // conserva su ancho y se desplaza a lo ancho.
    static void ajustarColumnas(QTreeWidget& lista);

    // The centres the session may see, as read the last time a centre box was filled (read
    // now if it never was).
    std::vector<CentroReporte> centrosVisibles();
    // La caja de centros de un supervisor con un centro de otro grupo: lo dice y da true; el
    // reporte entonces no corre.
    bool rechazarCentroDeOtroGrupo(const QString& textoCaja);

private:
    bool restaurarPrincipal_;
    std::vector<CentroReporte> centros_;
    bool centrosLeidos_ = false;
};

// The colours of a choice box with and without the focus.
void ColorCajaConFoco(QWidget& caja, bool conFoco);

// One instance of the window at a time: a second opening brings the open one to the front;
// closing it discards it, so the next opening starts anew.
template <typename Ventana>
QWidget* VentanaReporteUnica()
{
    static QPointer<Ventana> abierta;
    if (!abierta) {
        abierta = new Ventana;
        abierta->setAttribute(Qt::WA_DeleteOnClose);
    }
    return abierta;
}
