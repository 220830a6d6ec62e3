#pragma once

// El panel de picks en las pruebas: hecho por su registro en la ventana de administración,
// dentro de un padre que hace de panel de resultados (con su casilla de carrera
// Text_Datos(0) y su lista de centros Combo_Hipicos, que el contexto de administración
// propio de la prueba da como la llegada de su panel de resultados).

#include "core/PanelesAdmin.h"
#include "results/picks/Frame_PC.h"
#include "results/picks/Frame_Picks2.h"
#include "support/DialogosGuion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace panel_picks {

class ContextoPrueba : public ContextoAdmin, public OperacionesResultados {
public:
    qint64 hipodromo = 1;
    QDate fecha{2026, 12, 21};
    int recargas = 0;
    QLineEdit* carrera = nullptr;
    QComboBox* centros = nullptr;

    qint64 IdHipodromo() const override { return hipodromo; }
    int Carrera() const override { return 0; }
    QDate Fecha() const override { return fecha; }
    void RecargarCarrera() override { ++recargas; }
    void ElegirBoleto(const BoletoElegido&) override {}
    OperacionesResultados* PanelResultados() override { return this; }
    void Abrir() override {}
    void PonerCarrera(qint64 numero) override { carrera->setText(QString::number(numero)); }
    LlegadaResultados Llegada() const override { return {carrera->text(), {}, {}, centros->currentText()}; }
    void AnotarGanadorRemate(qint64) override {}
};

struct Panel {
    ContextoPrueba admin;
    std::unique_ptr<QWidget> resultados = std::make_unique<QWidget>();
    QLineEdit* carrera = nullptr;
    QComboBox* centros = nullptr;
    Frame_Picks2* picks = nullptr;

    Panel()
    {
        resultados->setObjectName(QStringLiteral("Frame_Procesar"));
        resultados->resize(800, 700);
        carrera = new QLineEdit(resultados.get());
        carrera->setObjectName(QStringLiteral("Text_Datos(0)"));
        centros = new QComboBox(resultados.get());
        centros->setObjectName(QStringLiteral("Combo_Hipicos"));
        centros->setEditable(true);
        centros->addItems({QStringLiteral("LAS MERCEDES"), QStringLiteral("BOLIVAR"),
                           QStringLiteral("TODOS")});
        centros->setCurrentText(QStringLiteral("TODOS"));
        admin.carrera = carrera;
        admin.centros = centros;
        picks = qobject_cast<Frame_Picks2*>(
            CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::Picks), admin, resultados.get()));
        resultados->show();
    }

    const Frame_Picks2::Entrada& entrada(const char* juego) const
    {
        return picks->entrada(*MarcoPickDeNombre(QString::fromLatin1(juego)));
    }

    // Elige el juego como el administrador, con la carrera del panel de resultados.
    void elegir(const char* juego, const QString& carreraTecleada)
    {
        carrera->setText(carreraTecleada);
        picks->Combo_Juego2->setCurrentText(QString::fromLatin1(juego));
        picks->Combo_Juego2_Click();
    }

    // Escribe los valores en las casillas del marco (las vacías quedan vacías).
    void teclear(const char* juego, const QList<std::pair<int, QString>>& valores)
    {
        const Frame_Picks2::Entrada& e = entrada(juego);
        for (QLineEdit* c : e.casillas)
            c->clear();
        for (const auto& [i, v] : valores)
            e.casillas[i]->setText(v);
    }

    QWidget* foco() const { return resultados->focusWidget(); }
    Frame_PC& spans() const { return *picks->Frame_PC_; }
};

inline void tecla(QWidget& w, int codigo, const QString& texto = {})
{
    QKeyEvent p(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(&w, &p);
    QKeyEvent s(QEvent::KeyRelease, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(&w, &s);
}

}  // namespace panel_picks
