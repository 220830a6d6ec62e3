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

// Lo que comparten las cuatro ventanas de reportes: el botón de salir, las cajas de fecha, la
// caja de elección que se vuelve a llenar cada vez que recibe el foco, las listas, y lo que
// al cerrar se le devuelve a la ventana principal.
class VentanaReporte : public QWidget {
    Q_OBJECT

public:
    QPushButton* Command1 = nullptr;  // salir

public slots:
    void Command1_Click();

protected:
    // restaurarPrincipal: cerrarla como administrador hace visible la barra de herramientas de la
    // ventana principal y le devuelve su título.
    VentanaReporte(const QString& titulo, bool restaurarPrincipal);

    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

    // La ventana se centra en la pantalla al abrirse (con su marco, que sólo se conoce entonces).
    void centrarAlAbrir() { centrar_ = true; }

    // Una caja de fecha que empieza en la fecha de la PC.
    QDateEdit& fecha(const char* nombre);
    QLabel& etiqueta(const char* nombre, const QString& texto, QWidget* companero);
    QPushButton& boton(const char* nombre, const QString& texto);

    // La caja de centros: al recibir el foco se vacía y se vuelve a llenar con los centros que el
    // usuario puede ver (luego "TODOS" si conTodos) y se pone amarillo claro; al perderlo, blanca
    // si blancoAlSalir. Se oculta con su etiqueta para los niveles atados a su propio centro.
    QComboBox& cajaCentros(const char* nombre, bool conTodos, bool blancoAlSalir);
    void ocultarCentroSiEsFijo(QComboBox& caja, QLabel& etiqueta);

    struct ColumnaLista {
        QString titulo;
        int anchoTwips;
        Qt::Alignment alineacion = Qt::AlignLeft;
    };
    QTreeWidget& lista(const char* nombre, std::initializer_list<ColumnaLista> columnas);
    // Añade una fila con los textos, alineados como las columnas de la lista.
    static void agregarFila(QTreeWidget& lista, const QStringList& textos);
    // Ensancha cada columna que no alcance para su texto más largo (nunca la angosta): la lista
    // conserva su ancho y se desplaza a lo ancho.
    static void ajustarColumnas(QTreeWidget& lista);

    // Los centros que la sesión puede ver, tal como se leyeron la última vez que se llenó una caja
    // de centros (se leen ahora si nunca se llenó).
    std::vector<CentroReporte> centrosVisibles();
    // La caja de centros de un supervisor con un centro de otro grupo: lo dice y da true; el
    // reporte entonces no corre.
    bool rechazarCentroDeOtroGrupo(const QString& textoCaja);

private:
    bool restaurarPrincipal_;
    bool centrar_ = false;
    std::vector<CentroReporte> centros_;
    bool centrosLeidos_ = false;
};

// Los colores de una caja de elección con foco y sin él.
void ColorCajaConFoco(QWidget& caja, bool conFoco);

// Una sola instancia de la ventana a la vez: una segunda apertura trae al frente la abierta;
// cerrarla la descarta, así que la próxima apertura empieza de nuevo.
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
