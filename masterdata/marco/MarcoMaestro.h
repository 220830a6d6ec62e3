#pragma once

// El marco común de las ventanas de datos maestros (usuarios, hipódromos, centros
// hípicos): la barra de siete acciones `Toolbar1`, los cuatro botones de navegación, el
// marco de entrada `Frame_Principal`, la rejilla sobre un Resultado, el bloqueo y
// desbloqueo de los controles de entrada, y los mensajes comunes (MensajesMaestros.h).
//
// Una ventana deriva de MarcoMaestro, arma sus controles dentro de Frame_Principal(),
// los registra con agregarControlEntrada() y da las operaciones del registro:
//
//   class Form_Ejemplo : public MarcoMaestro {
//       Q_OBJECT
//   public:
//       explicit Form_Ejemplo(QWidget* padre = nullptr)
//           : MarcoMaestro(QStringLiteral("DataGrid1"), padre)
//       {
//           setWindowTitle(QStringLiteral("Ejemplo"));
//           auto* forma = new QFormLayout(Frame_Principal());
//           nombre_ = new QLineEdit;                 // objectName "Text_Datos(0)"
//           forma->addRow(QStringLiteral("Nombre"), nombre_);
//           agregarControlEntrada(nombre_);          // LIMPIAR, Desbloqueo, Bloquear_Text
//           Bloquear_Text();
//           connect(rejilla(), &QTableView::clicked, this, &Form_Ejemplo::DataGrid1_Click);
//           Llenar_datagrip();
//       }
//   public slots:
//       void Nuevo() override;      // botón 1   (fijarBotones({{2, true}, {3, false}}) ...)
//       void Guardar() override;    // botón 2
//       void Modificar() override;  // botón 3
//       void Buscar() override;     // botón 4: buscarEnNavegacion(prompt, "columna", "no existe")
//       void Eliminar() override;   // botón 5: MensajesMaestros::ConfirmarBorrado() primero
//       void Cancelar() override;   // botón 6
//       bool Mostrar() override;    // llena los controles desde navegacion(); false si no pudo
//       void Botones_Libres() override;
//       void Llenar_datagrip() override;  // mostrarEnRejilla(filas, {{"id", " ID ", 1000, Qt::AlignCenter}})
//       void DataGrid1_Click();     // textoCeldaActual(), navegacion().fijar(...), Mostrar()
//   };
//
// El botón 7 cierra la ventana, y cerrarla llama a Form_Unload(). Los botones de
// navegación mueven navegacion() y muestran la fila: Desbloqueo, Mostrar y
// Botones_Libres; si el movimiento se pasa del extremo se queda en él, la muestra otra
// vez y deja la barra como estaba. Una falla de la base al navegar termina sin mensaje
// (salvo una conexión perdida). Una acción de la barra con su botón deshabilitado no hace
// nada, aunque se llame directamente.

#include "core/db/Resultado.h"
#include "core/widgets/ModeloResultado.h"
#include "masterdata/marco/NavegacionRegistros.h"

#include <QList>
#include <QGroupBox>
#include <QTableView>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QAction;
class QHBoxLayout;
class QToolBar;
class QToolButton;
class QVBoxLayout;

class MarcoMaestro : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBotones = 7;

    ~MarcoMaestro() override;

    // El botón de la barra por su índice (1 a 7).
    QAction* boton(int indice) const;
    bool habilitado(int indice) const;
    bool entradaHabilitada() const { return entradaHabilitada_; }

    NavegacionRegistros& navegacion() { return navegacion_; }
    const NavegacionRegistros& navegacion() const { return navegacion_; }
    QTableView* rejilla() const { return rejilla_; }
    const ModeloResultado& modeloRejilla() const { return *modelo_; }
    QGroupBox* Frame_Principal() const { return framePrincipal_; }

public slots:
    // Operaciones de cada ventana, en el orden de su clase.
    virtual void Nuevo() = 0;
    virtual void Guardar() = 0;
    virtual void LIMPIAR();
    virtual void Botones_Libres() = 0;
    virtual void Desbloqueo();
    virtual void Buscar() {}
    // Muestra la fila actual del conjunto de navegación; false si no pudo (la ventana
    // queda como la dejó el paso que falló).
    virtual bool Mostrar() = 0;
    virtual void Modificar() = 0;
    virtual void Eliminar() = 0;
    virtual void Cancelar() = 0;
    virtual void Bloquear_Text();
    virtual void Llenar_datagrip() = 0;

    // Barra y navegación.
    void Toolbar1_ButtonClick(int indice);
    void boton_first_Click();
    void boton_previous_Click();
    void boton_next_Click();
    void boton_last_Click();

protected:
    // nombreRejilla: el nombre del control de la rejilla ("DataGrid1", "DataGrid_Usuarios").
    explicit MarcoMaestro(const QString& nombreRejilla, QWidget* padre = nullptr);

    // Lo que hace la ventana al cerrarse (botón 7 o la caja de cierre).
    virtual void Form_Unload() {}

    // Controles sobre los que actúan LIMPIAR, Desbloqueo y Bloquear_Text.
    void agregarControlEntrada(QWidget* control);

    void habilitar(int indice, bool si);
    // Cambia sólo los botones nombrados: fijarBotones({{2, false}, {3, true}}).
    void fijarBotones(std::initializer_list<std::pair<int, bool>> cambios);

    // La rejilla muestra estas filas; sin columnas descritas, todas con sus nombres.
    void mostrarEnRejilla(Resultado filas, QList<ColumnaRejilla> columnas = {});
    // Texto de la celda actual de la rejilla (vacío si no hay).
    QString textoCeldaActual() const;
    // La clave (el valor de esa columna) de la fila de la celda actual, sea cual sea la
    // celda; nullopt si no hay celda actual. Lanza ErrorBD si la columna no existe.
    std::optional<qint64> claveFilaActual(QStringView columna) const;
    // Un clic en la rejilla, o Enter sobre ella, elige la fila: llama al manejador.
    void alElegirFila(std::function<void()> manejador);

    // La búsqueda común: pide la clave (título "buscar"), la busca exacta en la columna
    // del conjunto de navegación y muestra la fila, o avisa con textoNoHallado.
    void buscarEnNavegacion(const QString& pregunta, const QString& columna, const QString& textoNoHallado);

    // Disposición vertical de la ventana: barra, Frame_Principal, navegación, rejilla.
    // La ventana puede insertar sus propios controles (filtros, botones) donde quiera.
    QVBoxLayout* disposicion() const { return disposicion_; }
    // Fila de controles sobre la rejilla (filtros y botones de la rejilla).
    QHBoxLayout* filaRejilla() const { return filaRejilla_; }

    void closeEvent(QCloseEvent* evento) override;

private:
    enum class Paso { Primero, Anterior, Siguiente, Ultimo };
    void navegar(Paso paso);

    NavegacionRegistros navegacion_;
    QToolBar* barra_ = nullptr;
    std::array<QAction*, kBotones> botones_{};
    QGroupBox* framePrincipal_ = nullptr;
    QTableView* rejilla_ = nullptr;
    ModeloResultado* modelo_ = nullptr;
    QVBoxLayout* disposicion_ = nullptr;
    QHBoxLayout* filaRejilla_ = nullptr;
    QList<QWidget*> controlesEntrada_;
    bool entradaHabilitada_ = false;
};
