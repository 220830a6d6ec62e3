// Todas las listas desplegables de todas las ventanas del programa que aceptan texto
// tecleado dejan lo tecleado tal cual: ni Qt lo completa con una entrada de la lista, ni
// Intro lo agrega a ella.

#include "core/Conexiones.h"
#include "core/Instalacion.h"
#include "core/RegistroVentanas.h"
#include "core/Sesion.h"
#include "support/BaseDePrueba.h"
#include "support/DialogosGuion.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Las ventanas que se abren por su nombre; con ellas, sus paneles y marcos.
const char* const kVentanas[] = {
    "Form_Venta",          "Form_SubastaINT_2T", "Form_Admin_Win",        "Form_ConfiguracionGeneral",
    "Form_CerradorExpres", "Form_Hipicos",       "Form_Usuarios",         "Form_Hipodromos",
    "Form_Carreras",       "Form_Rpt_Dividendos", "Form_RPT_CuadreTaqWIn", "Form_BoletosEliminados",
    "Form_RVC_WIN",        "Form_ConfImpresion",
};

TEST(ListasEditables, NingunaCompletaNiAgregaLoTecleado)
{
    QTemporaryDir carpeta;
    qputenv("XDG_CONFIG_HOME", carpeta.path().toLocal8Bit());
    kt::cargarDemo();
    AbrirConfiguracion();
    Sesion& s = SesionActual();
    s.IdUsuario = 1;
    s.IdCentro = 1;
    s.NivelActual = QStringLiteral("Administrador Oculto");
    s.NombreCentro = QStringLiteral("LAS MERCEDES");
    InstalacionActual().ClaveCifrado = kt::claveCifrado();
    GuionDeDialogos guion;

    QStringList revisadas;
    for (const char* nombre : kVentanas) {
        QWidget* ventana = ObtenerVentana(QString::fromLatin1(nombre));
        ASSERT_NE(ventana, nullptr) << nombre;
        for (const QComboBox* lista : ventana->findChildren<QComboBox*>()) {
            if (!lista->isEditable())
                continue;
            const QString cual = QStringLiteral("%1/%2").arg(QLatin1String(nombre), lista->objectName());
            revisadas << cual;
            EXPECT_EQ(lista->completer(), nullptr) << cual.toStdString();
            EXPECT_EQ(lista->insertPolicy(), QComboBox::NoInsert) << cual.toStdString();
        }
        // La ventana de venta vive todo el programa; las demás se borran al cerrarse.
        if (qstrcmp(nombre, "Form_Venta") != 0)
            ventana->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const char* esperada : {"Form_Admin_Win/Combo_Carreras", "Form_Admin_Win/Combo10", "Form_Admin_Win/Combo_Factor(0)",
                                 "Form_SubastaINT_2T/Combo_C_hip", "Form_CerradorExpres/Combo_Tiempo",
                                 "Form_ConfImpresion/Combo1"})
        EXPECT_TRUE(revisadas.contains(QLatin1String(esperada))) << esperada << " no se revisó";
}

}  // namespace
