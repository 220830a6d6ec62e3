// Las listas que se vuelven a llenar al entrar en ellas conservan lo que el usuario elige
// después, con el ratón (incluida su lista desplegable) o con el teclado.

#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "support/RatonListas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QStringList kHipodromos = {QStringLiteral("AQUEDUCT"), QStringLiteral("GULFSTREAM PARK"),
                                 QStringLiteral("LA RINCONADA")};

// Una ventana con una caja de texto (donde empieza el foco) y la lista que se rellena.
struct Ventana {
    explicit Ventana(TextoAlEntrar texto, bool editable = true)
    {
        auto* capa = new QVBoxLayout(&ventana);
        otro = new QLineEdit(&ventana);
        lista = new QComboBox(&ventana);
        if (editable)
            PrepararListaEditable(*lista);
        capa->addWidget(otro);
        capa->addWidget(lista);
        RellenoLista relleno;
        relleno.alEntrar = [this] {
            ++entradas;
            lista->clear();
            lista->addItems(kHipodromos);
            lista->addItem(QStringLiteral("TODOS"));
        };
        relleno.alSalir = [this] { ++salidas; };
        relleno.texto = texto;
        RellenarAlEntrar(*lista, std::move(relleno));
        QObject::connect(lista, &QComboBox::activated, lista, [this](int i) { activadas << lista->itemText(i); });
        ventana.resize(320, 120);
        ventana.show();
        ventana.activateWindow();
        otro->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(ventana.isActiveWindow());
    }

    QWidget ventana;
    QLineEdit* otro;
    QComboBox* lista;
    int entradas = 0;
    int salidas = 0;
    QStringList activadas;
};

TEST(ListaRellenable, LoElegidoConElRatonSeQueda)
{
    for (const TextoAlEntrar modo : {TextoAlEntrar::Vaciar, TextoAlEntrar::Conservar}) {
        for (const bool editable : {true, false}) {
            Ventana v(modo, editable);
            ASSERT_TRUE(ElegirConRaton(*v.lista, QStringLiteral("GULFSTREAM PARK")));
            EXPECT_FALSE(v.lista->view()->isVisible());
            EXPECT_TRUE(v.lista->hasFocus());
            EXPECT_EQ(v.lista->currentText(), QStringLiteral("GULFSTREAM PARK"));
            EXPECT_EQ(v.lista->currentIndex(), 1);
            EXPECT_EQ(v.activadas, QStringList{QStringLiteral("GULFSTREAM PARK")});
            EXPECT_EQ(v.entradas, 1) << "cerrar la lista no es entrar de nuevo";
            EXPECT_EQ(v.salidas, 0) << "abrir la lista no es salir";

            // Una segunda elección en la caja que ya tiene el foco tampoco la rellena.
            ASSERT_TRUE(ElegirConRaton(*v.lista, QStringLiteral("TODOS")));
            EXPECT_EQ(v.lista->currentText(), QStringLiteral("TODOS"));
            EXPECT_EQ(v.entradas, 1);

            // Salir y volver a entrar sí la rellena.
            ClicEnVentana(*v.otro);
            EXPECT_EQ(v.salidas, 1);
            ClicEnVentana(*v.lista, v.lista->rect().topLeft() + QPoint(4, 4));
            EXPECT_EQ(v.entradas, 2);
            EXPECT_EQ(v.lista->count(), 4) << "la lista se vació antes de llenarse";
            EXPECT_EQ(v.lista->currentText(), modo == TextoAlEntrar::Vaciar ? QString() : QStringLiteral("TODOS"));
        }
    }
}

// La ventana de la caja no es la activa (otra ventana acaba de cerrarse o tiene la activación)
// cuando el usuario abre la lista con el ratón: la elección se queda cuando la ventana recibe la
// activación, antes o después de cerrarse la lista, y la lista que se abrió ya era la rellenada.
TEST(ListaRellenable, LoElegidoConLaVentanaInactivaSeQueda)
{
    for (const TextoAlEntrar modo : {TextoAlEntrar::Vaciar, TextoAlEntrar::Conservar}) {
        for (const bool editable : {true, false}) {
            for (const bool activarAntes : {false, true}) {
                for (const bool elegidaAntes : {false, true}) {
                    const std::string caso = std::string(modo == TextoAlEntrar::Vaciar ? "vaciar" : "conservar") +
                                             (editable ? ", editable" : ", fija") +
                                             (activarAntes ? ", activa con la lista abierta" : ", activa al final") +
                                             (elegidaAntes ? ", con una elección anterior" : ", sin entrar antes");
                    Ventana v(modo, editable);
                    const int antes = elegidaAntes ? 1 : 0;
                    if (elegidaAntes) {
                        // Una elección anterior, y luego otro control (el botón que abrió otra ventana).
                        ASSERT_TRUE(ElegirConRaton(*v.lista, QStringLiteral("AQUEDUCT"))) << caso;
                        ClicEnVentana(*v.otro);
                        v.activadas.clear();
                    }
                    QWidget otra;
                    otra.resize(200, 80);
                    otra.show();
                    otra.activateWindow();
                    QApplication::processEvents();
                    ASSERT_FALSE(v.ventana.isActiveWindow()) << caso;
                    if (!AbrirListaConRaton(*v.lista)) {
                        ADD_FAILURE() << caso << ": la lista no se abrió";
                        continue;
                    }
                    EXPECT_EQ(v.entradas, antes + 1) << caso << ": abrir la lista es entrar";
                    EXPECT_EQ(v.lista->count(), 4) << caso;
                    if (activarAntes) {
                        v.ventana.activateWindow();
                        QApplication::processEvents();
                    }
                    QAbstractItemView* vista = v.lista->view();
                    const QModelIndex fila = v.lista->model()->index(1, 0);
                    ClicEnVentana(*vista->viewport(), vista->visualRect(fila).center());
                    EXPECT_FALSE(vista->isVisible()) << caso;
                    // La plataforma de pruebas devuelve la activación, al cerrarse la lista, a la
                    // ventana que la tenía al abrirse: se le pide de nuevo, como el escritorio.
                    v.ventana.activateWindow();
                    QApplication::processEvents();
                    if (!v.ventana.isActiveWindow())
                        QApplication::setActiveWindow(&v.ventana);
                    ASSERT_TRUE(v.ventana.isActiveWindow()) << caso;
                    EXPECT_EQ(v.lista->currentText(), QStringLiteral("GULFSTREAM PARK")) << caso;
                    EXPECT_EQ(v.activadas, QStringList{QStringLiteral("GULFSTREAM PARK")}) << caso;
                    EXPECT_EQ(v.entradas, antes + 1) << caso;
                    EXPECT_EQ(v.salidas, antes) << caso;

                    // Salir y volver a entrar con la ventana ya activa la rellena, como siempre.
                    ClicEnVentana(*v.otro);
                    ClicEnVentana(*v.lista, v.lista->rect().topLeft() + QPoint(4, 4));
                    EXPECT_EQ(v.entradas, antes + 2) << caso;
                }
            }
        }
    }
}

TEST(ListaRellenable, UnClicParaAbrirNoCambiaLoQueMostraba)
{
    // "TODOS" sigue siendo "TODOS" tras un clic que abre la lista y otro que la cierra fuera.
    Ventana v(TextoAlEntrar::Conservar);
    v.lista->setEditText(QStringLiteral("TODOS"));
    QStringList cambios;
    QObject::connect(v.lista, &QComboBox::editTextChanged, v.lista, [&](const QString& t) { cambios << t; });
    ASSERT_TRUE(AbrirListaConRaton(*v.lista));
    EXPECT_EQ(v.entradas, 1);
    EXPECT_EQ(v.lista->currentText(), QStringLiteral("TODOS"));
    EXPECT_EQ(v.lista->currentIndex(), 3) << "la entrada de ese texto queda elegida";
    ClicEnVentana(*v.otro);  // cierra la lista sin elegir
    EXPECT_FALSE(v.lista->view()->isVisible());
    EXPECT_EQ(v.lista->currentText(), QStringLiteral("TODOS"));
    EXPECT_TRUE(cambios.isEmpty()) << "rellenar no avisa cambios de texto: " << cambios.join(u',').toStdString();

    // Un texto tecleado que no está en la lista también se conserva.
    ClicEnVentana(*v.otro);
    v.lista->setEditText(QStringLiteral("GULF"));
    ClicEnVentana(*v.lista, v.lista->rect().topLeft() + QPoint(4, 4));
    EXPECT_EQ(v.entradas, 2);
    EXPECT_EQ(v.lista->currentText(), QStringLiteral("GULF"));
    EXPECT_EQ(v.lista->currentIndex(), -1);
}

TEST(ListaRellenable, LoElegidoConElTecladoSeQueda)
{
    Ventana v(TextoAlEntrar::Vaciar);
    QTest::keyClick(v.otro, Qt::Key_Tab);
    ASSERT_TRUE(v.lista->hasFocus());
    EXPECT_EQ(v.entradas, 1);
    EXPECT_EQ(v.lista->currentText(), QString());
    QTest::keyClick(v.lista, Qt::Key_Down, Qt::AltModifier);  // abre la lista
    ASSERT_TRUE(v.lista->view()->isVisible());
    QTest::keyClick(v.lista->view(), Qt::Key_Home);
    QTest::keyClick(v.lista->view(), Qt::Key_Down);
    QTest::keyClick(v.lista->view(), Qt::Key_Return);
    EXPECT_FALSE(v.lista->view()->isVisible());
    EXPECT_EQ(v.lista->currentText(), QStringLiteral("GULFSTREAM PARK"));
    EXPECT_EQ(v.entradas, 1);
    EXPECT_EQ(v.salidas, 0);
}

TEST(ListaRellenable, UnMensajeNoEsSalirNiEntrar)
{
    Ventana v(TextoAlEntrar::Vaciar);
    ASSERT_TRUE(ElegirConRaton(*v.lista, QStringLiteral("AQUEDUCT")));
    // Un mensaje modal de verdad que toma la activación y se cierra con Enter.
    QTimer::singleShot(0, [] {
        if (QWidget* caja = QApplication::activeModalWidget())
            QTest::keyClick(caja, Qt::Key_Return);
    });
    QMessageBox::information(&v.ventana, QStringLiteral("Aviso"), QStringLiteral("Un mensaje"));
    v.ventana.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(v.ventana.isActiveWindow());
    EXPECT_TRUE(v.lista->hasFocus());
    EXPECT_EQ(v.entradas, 1);
    EXPECT_EQ(v.salidas, 0);
    EXPECT_EQ(v.lista->currentText(), QStringLiteral("AQUEDUCT"));
}

TEST(ListaRellenable, LaCajaQueTieneElFocoAlAbrirseLaVentanaSeLlena)
{
    QWidget ventana;
    auto* lista = new QComboBox(&ventana);
    PrepararListaEditable(*lista);
    int entradas = 0;
    RellenarAlEntrar(*lista, {[&] {
                                  ++entradas;
                                  lista->clear();
                                  lista->addItems(kHipodromos);
                              },
                              {},
                              TextoAlEntrar::Vaciar});
    lista->setFocus();
    ventana.show();
    ventana.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(ventana.isActiveWindow());
    EXPECT_EQ(entradas, 1);
    EXPECT_EQ(lista->count(), 3);
}

}  // namespace
