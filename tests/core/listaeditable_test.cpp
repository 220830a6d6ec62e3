// Las listas desplegables que aceptan texto tecleado: lo tecleado queda tal cual, sin que Qt
// lo complete con una entrada de la lista ni lo agregue a ella con Intro; elegir de la lista
// sigue funcionando.

#include "core/ListaEditable.h"
#include "core/widgets/CarrerasDeDiseno.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ListaEditable, LoTecleadoQuedaTalCual)
{
    struct Caso {
        const char* tecleado;
        const char* queda;
    };
    const Caso casos[] = {{"2", "2"}, {"20", "20"}, {"1", "1"}, {"0", "0"}, {"21", "21"}, {"201", "201"}, {"02", "02"}};
    for (const Caso& c : casos) {
        QComboBox lista;
        PrepararListaEditable(lista);
        lista.addItems(CarrerasDeDiseno());
        // Filling an empty combo box selects its first entry; without this reset the keys would be
        // added to that entry's text.
        lista.setCurrentIndex(-1);
        lista.show();
        lista.activateWindow();
        QApplication::processEvents();
        lista.setFocus();
        QStringList cambios;
        // Connected after the reset, so the list holds what typing causes: "201" should end in
        // 201, and a completed text would show up as the last change.
        QObject::connect(&lista, &QComboBox::editTextChanged, &lista, [&](const QString& t) { cambios << t; });
        QTest::keyClicks(lista.lineEdit(), QString::fromLatin1(c.tecleado));
        EXPECT_EQ(lista.currentText(), QString::fromLatin1(c.queda)) << c.tecleado;
        EXPECT_EQ(cambios.last(), QString::fromLatin1(c.queda)) << c.tecleado;
        // By default an editable QComboBox inserts the typed text as a new entry on Return, which
        // the count below would reveal.
        QTest::keyClick(lista.lineEdit(), Qt::Key_Return);
        EXPECT_EQ(lista.currentText(), QString::fromLatin1(c.queda)) << c.tecleado;
        EXPECT_EQ(lista.count(), 33) << c.tecleado << ": Intro no agrega entradas";
    }
}

TEST(ListaEditable, ElegirDeLaListaPoneSuTexto)
{
    QComboBox lista;
    PrepararListaEditable(lista);
    lista.addItems(CarrerasDeDiseno());
    lista.setEditText(QStringLiteral("2"));
    int activada = -1;
    // activated fires for a choice made by the user, not for setCurrentIndex called from code.
    QObject::connect(&lista, &QComboBox::activated, &lista, [&](int i) { activada = i; });
    lista.show();
    QApplication::processEvents();
    lista.setFocus();
    lista.showPopup();
    QApplication::processEvents();
    QAbstractItemView* vista = lista.view();
    // This moves the highlight inside the popup, not the selection of the combo box. Return then
    // commits row 3, counted from 0, and its text 04 replaces the 2.
    vista->setCurrentIndex(lista.model()->index(3, 0));
    QTest::keyClick(vista, Qt::Key_Return);
    EXPECT_EQ(lista.currentText(), QStringLiteral("04"));
    EXPECT_EQ(activada, 3);
    EXPECT_EQ(lista.count(), 33);
}

}  // namespace
