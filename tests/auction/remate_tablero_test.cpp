// El tablero de remate en pantalla: abrir una carrera, teclear montos, compradores y pote,
// totales, niveles, cambio de porcentaje, casa, invalidación, monto final y cierre.
#include "auction/board/ColoresTablero.h"
#include "auction/board/Form_SubastaINT_2T.h"
#include "core/RegistroVentanas.h"
#include "core/widgets/EtiquetaClic.h"
#include "subasta_datos.h"
#include "support/ControlesPorNombre.h"
#include "support/DialogosModales.h"
#include "support/RatonListas.h"
#include "support/TeclasVentana.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <memory>

using namespace subasta;

namespace {

void tecla(QWidget* w, int codigo, const QString& texto = {})
{
    QKeyEvent pulsada(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &pulsada);
}

void teclear(QLineEdit* w, const QString& texto)
{
    for (const QChar c : texto)
        tecla(w, 0, QString(c));
}

class RemateTablero : public BaseSubasta {
protected:
    void SetUp() override
    {
        BaseSubasta::SetUp();
        crearCarrera(50, {4, 1, 2, 3, 5, 6});
        tablero = std::make_unique<Form_SubastaINT_2T>();
        tablero->show();
        tablero->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override { tablero.reset(); }

    void abrir(int carrera = 50, const QString& hipodromo = QStringLiteral("GULFSTREAM PARK"))
    {
        control<QComboBox>("Combo_Hipodromo")->setEditText(hipodromo);
        control<QComboBox>("Combo_C_hip")->setEditText(QString::number(carrera));
        tablero->Bton_AbriC_Click();
    }
    // Un control del tablero por su objectName.
    template <typename T>
    T* control(const char* nombre) const
    {
        return ControlPorNombre<T>(*tablero, nombre);
    }
    // Los controles del renglón i, por sus nombres "Text_Tabla1(i)" y los demás.
    struct RenglonVisto {
        EtiquetaClic* Label_numero;
        QLabel* Label_caballos;
        QLineEdit* Text_ETI_RET;
        QLineEdit* Text_Tabla1;
        QLineEdit* Text_Mesa1;
        QLineEdit* Text_Tabla2;
        QLineEdit* Text_Mesa2;
        QLineEdit* Text_Invalidado;
        QLineEdit* Text_retirado;
    };
    RenglonVisto r(int i) const
    {
        const QObject& t = *tablero;
        return {ControlPorNombre<EtiquetaClic>(t, "Label_numero", i), ControlPorNombre<QLabel>(t, "Label_caballos", i),
                ControlPorNombre<QLineEdit>(t, "Text_ETI_RET", i),    ControlPorNombre<QLineEdit>(t, "Text_Tabla1", i),
                ControlPorNombre<QLineEdit>(t, "Text_Mesa1", i),      ControlPorNombre<QLineEdit>(t, "Text_Tabla2", i),
                ControlPorNombre<QLineEdit>(t, "Text_Mesa2", i),      ControlPorNombre<QLineEdit>(t, "Text_Invalidado", i),
                ControlPorNombre<QLineEdit>(t, "Text_retirado", i)};
    }
    QWidget* foco() const { return QApplication::focusWidget(); }

    std::unique_ptr<Form_SubastaINT_2T> tablero;
};

// El hipódromo elegido con el ratón se queda y trae sus carreras de remate, como el tecleado.
TEST_F(RemateTablero, ElHipodromoElegidoConElRatonSeQuedaYTraeSusCarreras)
{
    tablero->Image1_Click();  // el cuadro de abrir carrera, con el foco en el hipódromo
    QApplication::processEvents();
    ASSERT_TRUE(ElegirConRaton(*control<QComboBox>("Combo_Hipodromo"), QStringLiteral("GULFSTREAM PARK")));
    EXPECT_EQ(control<QComboBox>("Combo_Hipodromo")->currentText(), QStringLiteral("GULFSTREAM PARK"));
    EXPECT_GT(control<QComboBox>("Combo_C_hip")->findText(QStringLiteral("50")), -1);
    ASSERT_TRUE(ElegirConRaton(*control<QComboBox>("Combo_C_hip"), QStringLiteral("50")));
    tablero->Bton_AbriC_Click();
    EXPECT_EQ(tablero->estado().numeroCarrera, 50);
    EXPECT_EQ(control<QComboBox>("Combo_Hipodromo")->currentText(), QStringLiteral("GULFSTREAM PARK"));
}

TEST_F(RemateTablero, AbreLaCarreraYCreaSusFilas)
{
    tablero->Bton_AbriC_Click();
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("DEBE SELECCIONAR UNA CARRERA"));
    control<QComboBox>("Combo_C_hip")->setEditText(QStringLiteral("50"));
    control<QComboBox>("Combo_Hipodromo")->setEditText(QStringLiteral("NO EXISTE"));
    tablero->Bton_AbriC_Click();
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"));
    EXPECT_EQ(tablero->estado().idHipodromo, 0);

    abrir();
    EXPECT_EQ(tablero->estado().numeroCarrera, 50);
    EXPECT_EQ(control<QLabel>("Label_carrera")->text(), QStringLiteral("Carrera:  50"));
    EXPECT_EQ(control<QLabel>("Label_estado")->text(), QString());
    EXPECT_EQ(columna(QStringLiteral("nu_caballo"), 50).size(), 6);
    EXPECT_EQ(r(0).Label_caballos->text(), QStringLiteral("CABALLO 1"));
    EXPECT_EQ(r(3).Label_caballos->text(), QStringLiteral("CABALLO 4"));
    EXPECT_TRUE(r(6).Label_caballos->text().isEmpty());
    EXPECT_EQ(control<QLineEdit>("Text_TotalTabla")->text(), QStringLiteral("$0.00"));
    EXPECT_TRUE(control<QTimer>("Timer2")->isActive());

    // La flecha izquierda vuelve a la 49, que no tiene corredores: el tablero queda vacío.
    tablero->Btn_Left_Click();
    EXPECT_EQ(control<QLabel>("Label_carrera")->text(), QStringLiteral("Carrera:  49"));
    EXPECT_TRUE(r(0).Label_caballos->text().isEmpty());
    tablero->Btn_Right_Click();
    EXPECT_EQ(r(0).Label_caballos->text(), QStringLiteral("CABALLO 1"));

    // Una carrera cerrada se muestra bloqueada.
    fijarVentaRemate(50, 0);
    abrir();
    EXPECT_EQ(control<QLabel>("Label_estado")->text(), QStringLiteral("CERRADO"));
    EXPECT_TRUE(tablero->estado().cerrada);
    EXPECT_TRUE(r(0).Text_Tabla1->isReadOnly());
    EXPECT_FALSE(r(0).Label_numero->isEnabled());
}

TEST_F(RemateTablero, MontosCompradoresYMitadPorTeclado)
{
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET no_aut_3t = 1 WHERE id_ch = 1"));
    abrir();
    r(0).Text_Tabla1->setFocus();
    teclear(r(0).Text_Tabla1, QStringLiteral("15a"));
    EXPECT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("15"));  // la letra no entra
    tecla(r(0).Text_Tabla1, Qt::Key_Return);
    EXPECT_EQ(r(0).Text_Tabla2->text(), QStringLiteral("8"));
    EXPECT_EQ(columna(QStringLiteral("tabla2"), 50)[0], QVariant(8.0));  // la mitad se guarda al momento
    EXPECT_EQ(foco(), r(0).Text_Mesa1);
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[0], QVariant(15.0));  // guardado al dejar la celda
    teclear(r(0).Text_Mesa1, QStringLiteral("C"));
    tecla(r(0).Text_Mesa1, Qt::Key_Return);
    EXPECT_EQ(r(0).Text_Mesa1->text(), QStringLiteral("casa"));
    EXPECT_EQ(r(0).Text_Mesa2->text(), QStringLiteral("casa"));
    EXPECT_EQ(FondoDe(*r(0).Text_Tabla1), ColoresTablero::AmarilloCasa);
    EXPECT_EQ(FondoDe(*r(0).Text_Tabla2), ColoresTablero::AmarilloCasa);
    EXPECT_EQ(foco(), r(1).Text_Tabla1);
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[0], QVariant(QStringLiteral("casa")));
    EXPECT_EQ(columna(QStringLiteral("mesa2"), 50)[0], QVariant(QStringLiteral("casa")));

    // Retroceso en la celda vacía vuelve al comprador de arriba; las flechas respetan límites.
    tecla(r(1).Text_Tabla1, Qt::Key_Backspace);
    EXPECT_EQ(foco(), r(0).Text_Mesa1);
    tecla(r(0).Text_Mesa1, Qt::Key_Up);
    EXPECT_EQ(foco(), r(0).Text_Mesa1);
    tecla(r(0).Text_Mesa1, Qt::Key_Right);
    EXPECT_EQ(foco(), r(0).Text_Tabla2);
    r(13).Text_Tabla1->setFocus();
    tecla(r(13).Text_Tabla1, Qt::Key_Down);
    EXPECT_EQ(foco(), r(13).Text_Tabla1);

    // Sin el modo de la tanda 2 no se propone nada: la carrera vuelta a abrir con él en 0.
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET no_aut_3t = 0 WHERE id_ch = 1"));
    abrir();
    ASSERT_EQ(tablero->estado().modoTanda2, 0);
    r(1).Text_Tabla1->setFocus();
    teclear(r(1).Text_Tabla1, QStringLiteral("100"));
    tecla(r(1).Text_Tabla1, Qt::Key_Return);
    EXPECT_TRUE(r(1).Text_Tabla2->text().isEmpty());
    teclear(r(1).Text_Mesa1, QStringLiteral("Pedro"));
    tecla(r(1).Text_Mesa1, Qt::Key_Return);
    EXPECT_EQ(r(1).Text_Mesa1->text(), QStringLiteral("pedro"));
    EXPECT_TRUE(r(1).Text_Mesa2->text().isEmpty());
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[1], QVariant(QStringLiteral("pedro")));
    // 15 + 100 al 10 %: 103,5.
    EXPECT_EQ(control<QLineEdit>("text_total_t1")->text(), QStringLiteral("103.5"));
    EXPECT_EQ(control<QLineEdit>("Text_TotalTabla")->text(), QStringLiteral("$110.70"));  // + 8 × 0,9

    // El pote: Enter lo guarda en todas las filas.
    control<QLineEdit>("Text_Pote")->setFocus();
    control<QLineEdit>("Text_Pote")->selectAll();
    teclear(control<QLineEdit>("Text_Pote"), QStringLiteral("-5,5"));
    EXPECT_EQ(control<QLineEdit>("Text_Pote")->text(), QStringLiteral("-5,5"));
    tecla(control<QLineEdit>("Text_Pote"), Qt::Key_Return);
    EXPECT_EQ(columna(QStringLiteral("pote"), 50), QVariantList(6, -5.5));
}

TEST_F(RemateTablero, NivelesQueNoGuardan)
{
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET no_aut_3t = 2 WHERE id_ch = 1"));
    abrir();
    ASSERT_EQ(tablero->estado().modoTanda2, 2);
    SesionActual().NivelActual = QStringLiteral("Supervisor");
    r(0).Text_Tabla1->setText(QStringLiteral("20"));
    tablero->Text_Tabla1_KeyPress(0, 13);  // la mitad tampoco se guarda
    tablero->Text_Tabla1_LostFocus(0);
    EXPECT_TRUE(guion_->ultimo().contains(QStringLiteral("NO SE GUARDO")));
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[0], QVariant(0.0));
    EXPECT_EQ(columna(QStringLiteral("tabla2"), 50)[0], QVariant(0.0));
    EXPECT_TRUE(r(0).Text_Tabla1->text().isEmpty());  // la pantalla vuelve a lo guardado
    control<QLineEdit>("Text_Pote")->setText(QStringLiteral("50"));
    tablero->Text_Pote_KeyPress(13);
    EXPECT_EQ(columna(QStringLiteral("pote"), 50)[0], QVariant(0.0));
    // El supervisor sí guarda compradores; el socio no.
    r(0).Text_Mesa1->setText(QStringLiteral("juan"));
    tablero->Text_Mesa1_LostFocus(0);
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[0], QVariant(QStringLiteral("juan")));
    SesionActual().NivelActual = QStringLiteral("Socio");
    tablero->Text_Mesa1_KeyPress(0, 13);  // copia a la tanda 2: no se guarda
    EXPECT_EQ(columna(QStringLiteral("mesa2"), 50)[0], QVariant(QString()));
    guion_->responder(true);
    tablero->dupli_menu_Click();
    EXPECT_EQ(columna(QStringLiteral("mesa2"), 50)[1], QVariant(QString()));
}

TEST_F(RemateTablero, GuardadosRechazadosRecargan)
{
    abrir();
    // Otro puesto guardó 70 después de que este tablero leyó la fila.
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET tabla1 = 70 WHERE nu_caballo = 1"));
    r(0).Text_Tabla1->setText(QStringLiteral("30"));
    tablero->Text_Tabla1_LostFocus(0);
    EXPECT_TRUE(guion_->ultimo().contains(QStringLiteral("OTRO PUESTO")));
    EXPECT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("70"));
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[0], QVariant(70.0));
    // La carrera se cerró mientras se mostraba: se rechaza y el tablero se bloquea.
    fijarVentaRemate(50, 0);
    r(1).Text_Tabla1->setText(QStringLiteral("30"));
    tablero->Text_Tabla1_LostFocus(1);
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("LA CARRERA ESTA CERRADA PARA EL REMATE, EL VALOR NO SE GUARDO"));
    EXPECT_TRUE(tablero->estado().cerrada);
    EXPECT_TRUE(r(1).Text_Tabla1->text().isEmpty());
    // El temporizador vuelve a leer el estado.
    fijarVentaRemate(50, 1);
    tablero->Timer2_Timer();
    EXPECT_FALSE(tablero->estado().cerrada);
    fijarVentaRemate(50, 0);
    tablero->Timer2_Timer();
    EXPECT_EQ(control<QLabel>("Label_estado")->text(), QStringLiteral("CERRADO"));
    // Una carrera procesada tampoco admite cambios.
    fijarVentaRemate(50, 1);
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET win = 2"));
    abrir();
    r(2).Text_Mesa1->setText(QStringLiteral("ana"));
    tablero->Text_Mesa1_LostFocus(2);
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("EL REMATE DE ESTA CARRERA YA FUE PROCESADO, EL VALOR NO SE GUARDO"));
}

// Otro puesto cambia primero el monto (y luego el comprador) de la tanda 1 del caballo 1. El
// Enter del tablero sobre esa celda se niega con su aviso, el renglón muestra lo guardado, y
// ni la mitad ni la copia llegan a la tanda 2: sus celdas y sus columnas quedan como estaban.
TEST_F(RemateTablero, UnGuardadoNegadoDeLaTanda1NoEscribeLaTanda2)
{
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET no_aut_3t = 1 WHERE id_ch = 1"));
    abrir();
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET tabla1 = 100, tabla2 = 20, mesa1 = 'ana', "
                                          "mesa2 = 'ana' WHERE nu_caballo = 1"));
    abrir();
    ASSERT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("100"));
    const qint64 id = LeerFilasTablero(kt::central(), clave(50))[0].idCarrera;
    Conexion otroPuesto = kt::nuevaConexion();
    const CarreraRemate carrera{kFecha, 50, 1, 1};
    const QString otro = QStringLiteral("OTRO PUESTO CAMBIO ESTE VALOR, EL SUYO NO SE GUARDO. SE MUESTRA EL VALOR GUARDADO");

    ASSERT_EQ(GuardarMonto(otroPuesto, carrera, id, CampoMonto::Tabla1, 100, 44), Guardado::Guardado);
    r(0).Text_Tabla1->setFocus();
    r(0).Text_Tabla1->selectAll();
    teclear(r(0).Text_Tabla1, QStringLiteral("300"));
    ASSERT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("300"));
    tecla(r(0).Text_Tabla1, Qt::Key_Return);
    EXPECT_EQ(guion_->textos(), QStringList{otro});
    EXPECT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("44"));
    EXPECT_EQ(r(0).Text_Tabla2->text(), QStringLiteral("20"));
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[0], QVariant(44.0));
    EXPECT_EQ(columna(QStringLiteral("tabla2"), 50)[0], QVariant(20.0)) << "la mitad de 300 no se guardó";
    EXPECT_EQ(foco(), r(0).Text_Mesa1);

    guion_->limpiar();
    ASSERT_EQ(GuardarComprador(otroPuesto, carrera, id, CampoComprador::Mesa1, QStringLiteral("ana"),
                               QStringLiteral("luis")),
              Guardado::Guardado);
    r(0).Text_Mesa1->selectAll();
    teclear(r(0).Text_Mesa1, QStringLiteral("pedro"));
    tecla(r(0).Text_Mesa1, Qt::Key_Return);
    EXPECT_EQ(guion_->textos(), QStringList{otro});
    EXPECT_EQ(r(0).Text_Mesa1->text(), QStringLiteral("luis"));
    EXPECT_EQ(r(0).Text_Mesa2->text(), QStringLiteral("ana"));
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[0], QVariant(QStringLiteral("luis")));
    EXPECT_EQ(columna(QStringLiteral("mesa2"), 50)[0], QVariant(QStringLiteral("ana"))) << "la copia no se guardó";
    EXPECT_EQ(columna(QStringLiteral("tabla2"), 50)[0], QVariant(20.0));
}

// Tras un guardado rechazado con su caja modal (cerrada con Enter), el tablero puede quedar
// sin activación: el teclado sigue llegando a la casilla sin avisos de foco, y lo tecleado
// después se guarda igual.
TEST_F(RemateTablero, TrasUnRechazoElTecladoSigueGuardando)
{
    abrir();
    kt::central().ejecutar(QStringLiteral("UPDATE carreras_remate SET tabla1 = 70 WHERE nu_caballo = 1"));
    ConDialogosModales modales;
    r(0).Text_Tabla1->setFocus();
    TeclearEnVentana(*tablero, QStringLiteral("30"));
    PulsarEnVentana(*tablero, Qt::Key_Right);
    ASSERT_EQ(modales->textos.size(), 1);
    EXPECT_TRUE(modales->textos[0].contains(QStringLiteral("OTRO PUESTO")));
    EXPECT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("70"));
    EXPECT_EQ(tablero->focusWidget(), r(0).Text_Mesa1);

    PulsarEnVentana(*tablero, Qt::Key_Left);
    EXPECT_EQ(tablero->focusWidget(), r(0).Text_Tabla1);
    PulsarEnVentana(*tablero, Qt::Key_A, Qt::ControlModifier);
    TeclearEnVentana(*tablero, QStringLiteral("100"));
    PulsarEnVentana(*tablero, Qt::Key_Right);
    EXPECT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("100"));
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[0], QVariant(100.0));
    // Enter en el comprador también guarda lo que deja.
    TeclearEnVentana(*tablero, QStringLiteral("ana"));
    PulsarEnVentana(*tablero, Qt::Key_Return);
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[0], QVariant(QStringLiteral("ana")));
    EXPECT_EQ(modales->textos.size(), 1);
}

// Un comprador o un monto que la base no guardaría tal como se tecleó recibe un solo mensaje
// que nombra la celda y su límite, no se escribe nada y la fila vuelve a mostrar lo guardado,
// para que el siguiente cambio de foco no repita el mensaje.
TEST_F(RemateTablero, CompradoresYMontosQueLaBaseNoGuardaSeNieganUnaVez)
{
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET no_aut_3t = 1 WHERE id_ch = 1"));
    abrir();
    EXPECT_EQ(r(0).Text_Mesa1->maxLength(), 45);
    EXPECT_EQ(r(0).Text_Mesa2->maxLength(), 45);
    r(0).Text_Mesa1->setText(QStringLiteral("ana"));
    tablero->Text_Mesa1_LostFocus(0);
    ASSERT_EQ(columna(QStringLiteral("mesa1"), 50)[0], QVariant(QStringLiteral("ana")));
    guion_->limpiar();

    const struct {
        const char* caso;
        bool comprador;  // Text_Mesa1 y su copia a la tanda 2 con Intro; si no, Text_Tabla1
        QString texto;
        const char* mensaje;  // comienzo del rechazo; nullptr: se guarda tal como se tecleó
    } casos[] = {
        {"emoji", true, QStringLiteral("pedro 😀"), "El campo \"Mesa de la Tanda 1\" no admite el carácter \"😀\""},
        {"griego", true, QStringLiteral("ΜΕΣΑ"), "El campo \"Mesa de la Tanda 1\" no admite el carácter \"μ\" (U+03BC)"},
        {"signos de Windows-1252", true, QStringLiteral("“josé” €5 – ñ…"), nullptr},
        {"el ancho justo", true, QString(45, QLatin1Char('m')), nullptr},
        {"1e20", false, QStringLiteral("99999999999999999999"),
         "El campo \"Tanda 1\" admite números de a lo sumo 15 cifras significativas"},
        {"16 cifras", false, QStringLiteral("12345678901234,56"), "El campo \"Tanda 1\" admite números de a lo sumo 15"},
        {"15 cifras", false, QStringLiteral("9999999999999,99"), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        guion_->limpiar();
        const QVariantList mesa1 = columna(QStringLiteral("mesa1"), 50);
        const QVariantList mesa2 = columna(QStringLiteral("mesa2"), 50);
        const QVariantList tabla1 = columna(QStringLiteral("tabla1"), 50);
        const QVariantList tabla2 = columna(QStringLiteral("tabla2"), 50);
        QLineEdit* celda = c.comprador ? r(0).Text_Mesa1 : r(0).Text_Tabla1;
        celda->setFocus();
        celda->setText(c.texto);
        ASSERT_EQ(celda->text(), c.texto);
        // Enter copia a la tanda 2 y la guarda; luego el foco deja la celda, y otra vez.
        tecla(celda, Qt::Key_Return);
        if (c.comprador)
            tablero->Text_Mesa1_LostFocus(0);
        else
            tablero->Text_Tabla1_LostFocus(0);
        tablero->Text_Mesa1_LostFocus(0);
        tablero->Text_Tabla1_LostFocus(0);
        if (!c.mensaje) {
            EXPECT_TRUE(guion_->mostrados.isEmpty()) << guion_->ultimo().toStdString();
            if (c.comprador) {
                EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[0], QVariant(c.texto.toLower()));
                EXPECT_EQ(columna(QStringLiteral("mesa2"), 50)[0], QVariant(c.texto.toLower()));
            } else {
                EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[0], QVariant(9999999999999.99));
                abrir();
                EXPECT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("9999999999999.99")) << "se muestra como es";
            }
            continue;
        }
        ASSERT_EQ(guion_->mostrados.size(), 1) << guion_->textos().join(u'|').toStdString();
        EXPECT_TRUE(guion_->ultimo().startsWith(QString::fromUtf8(c.mensaje))) << guion_->ultimo().toStdString();
        EXPECT_EQ(guion_->mostrados.front().icono, Icono::Critico);
        EXPECT_EQ(columna(QStringLiteral("mesa1"), 50), mesa1);
        EXPECT_EQ(columna(QStringLiteral("mesa2"), 50), mesa2);
        EXPECT_EQ(columna(QStringLiteral("tabla1"), 50), tabla1);
        EXPECT_EQ(columna(QStringLiteral("tabla2"), 50), tabla2);
        EXPECT_EQ(r(0).Text_Mesa1->text(), mesa1[0].toString()) << "la fila muestra lo guardado";
        EXPECT_EQ(r(0).Text_Tabla1->text(), tabla1[0].toDouble() > 0 ? tabla1[0].toString() : QString());
    }

    // El pote: igual.
    guion_->limpiar();
    control<QLineEdit>("Text_Pote")->setText(QStringLiteral("99999999999999999999"));
    tablero->Text_Pote_KeyPress(13);
    tablero->Text_Pote_LostFocus();
    ASSERT_EQ(guion_->mostrados.size(), 1);
    EXPECT_TRUE(guion_->ultimo().startsWith(QStringLiteral("El campo \"Pote\" admite números de a lo sumo 15")));
    EXPECT_EQ(columna(QStringLiteral("pote"), 50), QVariantList(6, 0.0));
    EXPECT_TRUE(control<QLineEdit>("Text_Pote")->text().isEmpty() || control<QLineEdit>("Text_Pote")->text() == QStringLiteral("0"));
}

TEST_F(RemateTablero, UnaFallaDeLaBaseSeAvisaSinElTextoDelServidor)
{
    abrir();
    kt::central().ejecutar(QStringLiteral("CREATE TRIGGER falla_remate BEFORE UPDATE ON carreras_remate FOR EACH ROW "
                                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Unexpected failure in row'"));
    r(0).Text_Mesa1->setText(QStringLiteral("ana"));
    tablero->Text_Mesa1_LostFocus(0);
    kt::central().ejecutar(QStringLiteral("DROP TRIGGER falla_remate"));
    ASSERT_EQ(guion_->mostrados.size(), 1);
    EXPECT_TRUE(guion_->ultimo().startsWith(QStringLiteral("EL VALOR NO SE GUARDO: "))) << guion_->ultimo().toStdString();
    EXPECT_FALSE(guion_->ultimo().contains(QStringLiteral("Unexpected"))) << guion_->ultimo().toStdString();
    EXPECT_FALSE(guion_->ultimo().contains(QStringLiteral("[ma-"))) << guion_->ultimo().toStdString();
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[0], QVariant(QString()));
}

TEST_F(RemateTablero, CambioDePorcentajeConLaClaveDelGerente)
{
    abrir();
    r(0).Text_Tabla1->setText(QStringLiteral("200"));
    r(1).Text_Tabla1->setText(QStringLiteral("100"));
    guion_->responder(false);
    tablero->cpm_Click();
    EXPECT_DOUBLE_EQ(ParametrosActuales().PorcentajeRemate, 10);
    guion_->responder(true);
    guion_->escribir(QStringLiteral("9999"));
    tablero->cpm_Click();
    EXPECT_EQ(guion_->ultimo(), QStringLiteral("CLAVE INCORRECTA, EL PORCENTAJE NO SE CAMBIO"));
    // Con la clave correcta, el porcentaje se lee como toda caja de montos: lo que no es uno se
    // rechaza nombrando el campo y el porcentaje no cambia.
    const auto cambiar = [this](const QString& porcentaje) {
        guion_->responder(true);
        guion_->escribir(QStringLiteral("1234"));
        guion_->escribir(porcentaje);
        tablero->cpm_Click();
        return guion_->ultimo();
    };
    EXPECT_EQ(cambiar(QStringLiteral("doce")),
              QStringLiteral("El campo \"Porcentaje del remate\" admite sólo cifras y un punto decimal (\".\" o \",\"): "
                             "\"doce\" no es un número válido. No se guardó ningún cambio."));
    EXPECT_TRUE(cambiar(QStringLiteral("12.555"))
                    .startsWith(QStringLiteral("El campo \"Porcentaje del remate\" admite a lo sumo dos decimales")));
    EXPECT_TRUE(cambiar(QStringLiteral("99999999999999999999"))
                    .startsWith(QStringLiteral(
                        "El campo \"Porcentaje del remate\" admite números de a lo sumo 15 cifras significativas")));
    EXPECT_DOUBLE_EQ(ParametrosActuales().PorcentajeRemate, 10);
    // El punto es el decimal, como la coma.
    EXPECT_EQ(cambiar(QStringLiteral("12.5")), QStringLiteral("Los cambios se han hecho con exito"));
    EXPECT_DOUBLE_EQ(ParametrosActuales().PorcentajeRemate, 12.5);
    EXPECT_EQ(control<QLineEdit>("text_total_t1")->text(), QStringLiteral("263"));
    EXPECT_EQ(columna(QStringLiteral("porcentaje"), 50)[0], QVariant(10.0));  // las filas no cambian
    // La clave se pidió enmascarada.
    ASSERT_GE(guion_->mostrados.size(), 2);
    // Recargar la carrera trae de vuelta el porcentaje del centro.
    abrir();
    EXPECT_DOUBLE_EQ(ParametrosActuales().PorcentajeRemate, 10);
}

TEST_F(RemateTablero, ElGestoDeDobleClicInvalidaYDejaLoGuardado)
{
    abrir();
    // Como lo entrega el sistema: su clic invalida y su doble clic deja la pantalla como lo
    // guardado.
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons botones = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(tipo, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(r(3).Label_numero, &e);
    }
    EXPECT_TRUE(r(3).Text_ETI_RET->isVisible());
    EXPECT_EQ(r(3).Text_Invalidado->text(), QStringLiteral("1"));
    EXPECT_EQ(columna(QStringLiteral("invalidado"), 50)[3], QVariant(1LL));
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[3], QVariant(QStringLiteral("INV")));
}

TEST_F(RemateTablero, InvalidacionMontoFinalYCasa)
{
    abrir();
    r(2).Text_Tabla1->setText(QStringLiteral("100"));
    tablero->Text_Tabla1_LostFocus(2);
    tablero->Label_numero_Click(2);
    EXPECT_TRUE(r(2).Text_ETI_RET->isVisible());
    EXPECT_EQ(r(2).Text_ETI_RET->text(), QStringLiteral("INVALIDADO"));
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50)[2], QVariant(QStringLiteral("INV")));
    EXPECT_EQ(columna(QStringLiteral("invalidado"), 50)[2], QVariant(1LL));
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[2], QVariant(0.0));
    // El doble clic deja la pantalla como lo guardado: sigue invalidado.
    tablero->Label_numero_DblClick(2);
    EXPECT_TRUE(r(2).Text_ETI_RET->isVisible());
    EXPECT_EQ(r(2).Text_Invalidado->text(), QStringLiteral("1"));

    // Monto final: pote = final − (neto T1 + neto T2), con o sin pote anterior.
    r(0).Text_Tabla1->setText(QStringLiteral("200"));
    tablero->Text_Tabla1_LostFocus(0);
    control<QLineEdit>("Text_Pote")->setText(QStringLiteral("100"));
    tablero->Text_Pote_LostFocus();
    guion_->escribir(QStringLiteral("300"));
    tablero->Label2_Click();
    EXPECT_EQ(control<QLineEdit>("Text_Pote")->text(), QStringLiteral("120"));
    EXPECT_EQ(control<QLineEdit>("Text_TotalTabla")->text(), QStringLiteral("$300.00"));
    EXPECT_EQ(columna(QStringLiteral("pote"), 50)[0], QVariant(120.0));
    // Lo que no es un monto se rechaza nombrando el campo; ni el monto final ni el pote cambian.
    for (const QString& texto : {QStringLiteral("abc"), QStringLiteral("-5"), QStringLiteral("99999999999999999999")}) {
        guion_->escribir(texto);
        tablero->Label2_Click();
        EXPECT_TRUE(guion_->ultimo().startsWith(QStringLiteral("El campo \"Monto final\" admite"))) << texto.toStdString();
        EXPECT_EQ(tablero->estado().montoFinal, 300);
        EXPECT_EQ(control<QLineEdit>("Text_Pote")->text(), QStringLiteral("120"));
        EXPECT_EQ(columna(QStringLiteral("pote"), 50)[0], QVariant(120.0));
    }
    // Un monto final de 1 enciende el redondeo de la participación.
    guion_->escribir(QStringLiteral("1"));
    tablero->Label2_Click();
    EXPECT_EQ(tablero->estado().montoFinal, 1);

    // Todos para la casa: una sentencia, sin tocar al invalidado.
    guion_->responder(true);
    tablero->dupli_menu_Click();
    EXPECT_EQ(columna(QStringLiteral("mesa1"), 50),
              (QVariantList{QStringLiteral("casa"), QStringLiteral("casa"), QStringLiteral("INV"),
                            QStringLiteral("casa"), QStringLiteral("casa"), QStringLiteral("casa")}));
    EXPECT_EQ(r(0).Text_Mesa2->text(), QStringLiteral("casa"));
}

TEST_F(RemateTablero, MasDeDieciseisCorredoresYRetirados)
{
    QList<int> numeros;
    for (int i = 1; i <= 18; ++i)
        numeros.append(i);
    crearCarrera(51, numeros);
    kt::central().ejecutar(QStringLiteral("UPDATE carreras SET retirado = 1 WHERE carrera = 51 AND nu_caballo = 3"));
    abrir(51);
    ASSERT_EQ(tablero->estado().renglones, 18);
    EXPECT_EQ(r(17).Label_caballos->text(), QStringLiteral("CABALLO 18"));
    EXPECT_TRUE(r(2).Text_ETI_RET->isVisible());
    EXPECT_EQ(r(2).Text_ETI_RET->text(), QStringLiteral("RETIRADO"));
    EXPECT_FALSE(r(2).Text_Tabla1->isEnabled());
    r(17).Text_Tabla1->setText(QStringLiteral("100"));
    tablero->Text_Tabla1_LostFocus(17);
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 51)[17], QVariant(100.0));
    EXPECT_EQ(control<QLineEdit>("text_total_t1")->text(), QStringLiteral("90"));
    // Enter en el comprador del 2 salta al retirado.
    tablero->Text_Mesa1_KeyPress(1, 13);
    EXPECT_EQ(foco(), r(3).Text_Tabla1);
}

// Las cajas ocultas de invalidado y de retirado ponen, con su evento de cambio, la marca del
// renglón que lee el tablero: el Enter salta el renglón que cualquiera de las dos marca, y
// vuelve a pasar por él cuando la caja dice 0.
TEST_F(RemateTablero, LasCajasOcultasPonenLaMarcaQueLeeElTablero)
{
    abrir();
    const struct {
        const char* caja;
        QLineEdit* RenglonVisto::*miembro;
    } casos[] = {{"Text_Invalidado", &RenglonVisto::Text_Invalidado},
                 {"Text_retirado", &RenglonVisto::Text_retirado}};
    for (const auto& c : casos) {
        QLineEdit& caja = *(r(2).*c.miembro);
        caja.setText(QStringLiteral("1"));
        EXPECT_TRUE(r(2).Text_ETI_RET->isVisible()) << c.caja;
        tablero->Text_Mesa1_KeyPress(1, 13);
        EXPECT_EQ(foco(), r(3).Text_Tabla1) << c.caja;
        caja.setText(QStringLiteral("0"));
        tablero->Text_Mesa1_KeyPress(1, 13);
        EXPECT_EQ(foco(), r(2).Text_Tabla1) << c.caja;
    }
}

TEST_F(RemateTablero, UnSoloTableroAbiertoYCalculadora)
{
    QWidget* primero = ObtenerVentana(QStringLiteral("Form_SubastaINT_2T"));
    ASSERT_NE(primero, nullptr);
    EXPECT_EQ(ObtenerVentana(QStringLiteral("Form_SubastaINT_2T")), primero);
    delete primero;
    InstalacionActual().ProgramaCalculadora = QStringLiteral("/no/existe/calculadora");
    tablero->cal_menu_Click();
    EXPECT_TRUE(guion_->ultimo().startsWith(QStringLiteral("NO SE PUDO INICIAR LA CALCULADORA")));
}

// Las pujas del tablero son montos: el punto tecleado es el punto decimal, como la coma (antes
// "2.5" se guardaba 25); una puja de 20 cifras se rechaza y ningún total la muestra con
// exponente mientras el aviso está a la vista.
TEST_F(RemateTablero, ElPuntoEsElDecimalYNingunTotalLlevaExponente)
{
    kt::central().ejecutar(QStringLiteral("UPDATE centroshipicos SET no_aut_3t = 1 WHERE id_ch = 1"));
    abrir();
    r(0).Text_Tabla1->setFocus();
    teclear(r(0).Text_Tabla1, QStringLiteral("2.5"));
    EXPECT_EQ(r(0).Text_Tabla1->text(), QStringLiteral("2.5"));
    tablero->Text_Tabla1_LostFocus(0);
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[0], QVariant(2.5));
    r(1).Text_Tabla1->setFocus();
    teclear(r(1).Text_Tabla1, QStringLiteral("2,50"));
    tablero->Text_Tabla1_LostFocus(1);
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[1], QVariant(2.5));
    EXPECT_TRUE(guion_->mostrados.isEmpty()) << guion_->ultimo().toStdString();

    // Con la puja de 20 cifras en su casilla (mientras su aviso está a la vista), el total de
    // la tanda sigue sin ella: nunca "9E+19".
    const QString antes = control<QLineEdit>("text_total_t1")->text();
    r(2).Text_Tabla1->setText(QStringLiteral("90000000000000000000"));
    EXPECT_EQ(control<QLineEdit>("text_total_t1")->text(), antes);
    EXPECT_FALSE(control<QLineEdit>("text_total_t1")->text().contains(QLatin1Char('E')));
    tablero->Text_Tabla1_LostFocus(2);
    ASSERT_EQ(guion_->mostrados.size(), 1);
    EXPECT_TRUE(guion_->ultimo().startsWith(QStringLiteral("El campo \"Tanda 1\" admite números de a lo sumo 15")));
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[2], QVariant(0.0));

    // Una letra pegada no es un monto: se nombra la casilla.
    guion_->limpiar();
    r(2).Text_Tabla1->setText(QStringLiteral("5a"));
    tablero->Text_Tabla1_LostFocus(2);
    ASSERT_EQ(guion_->mostrados.size(), 1);
    EXPECT_EQ(guion_->ultimo().toStdString(),
              "El campo \"Tanda 1\" admite sólo cifras y un punto decimal (\".\" o \",\"): \"5a\" no es un número "
              "válido. No se guardó ningún cambio.");
    EXPECT_EQ(columna(QStringLiteral("tabla1"), 50)[2], QVariant(0.0));
}

}  // namespace
