#include "results/Frame_Procesar.h"

#include "core/Dialogos.h"
#include "core/FiltrosTeclado.h"
#include "core/ListaEditable.h"
#include "core/ListaRellenable.h"
#include "core/PanelesAdmin.h"
#include "core/RegistroVentanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const RegistroPanelAdmin registro(QString::fromLatin1(PanelesAdmin::Resultados),
                                  [](ContextoAdmin& admin, QWidget* padre) -> QWidget* {
                                      return new Frame_Procesar(admin, padre);
                                  });

const QString kAzulClaro = QStringLiteral("#C9E7FA");     // &H00FAE7C9
const QString kAmarilloClaro = QStringLiteral("#FFFF80"); // &H0080FFFF
const QString kAmarillo = QStringLiteral("#FFFF00");      // &H0000FFFF

QString fondo(const QString& color)
{
    return QStringLiteral("background-color: %1;").arg(color);
}

QFont letra(double puntos, const QString& familia = QStringLiteral("Times New Roman"))
{
    QFont f(familia);
    f.setPointSizeF(puntos);
    f.setBold(true);
    return f;
}

QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

bool esCampoCaballo(int i)
{
    return i == 1 || i == 5 || i == 8 || i == 10 || i == 11 || i == 15 || i == 18 || i == 20;
}

// Posición de cada campo en su bloque: fila (0 a 3) y columna (0 Cab., 1 Win, 2 Place, 3 Show).
struct Celda {
    int indice, fila, columna;
};
constexpr std::array<Celda, 20> kCeldas = {{
    {1, 0, 0}, {2, 0, 1}, {3, 0, 2}, {4, 0, 3}, {5, 1, 0}, {6, 1, 2}, {7, 1, 3}, {8, 2, 0}, {9, 2, 3}, {10, 3, 0},
    {11, 0, 0}, {12, 0, 1}, {13, 0, 2}, {14, 0, 3}, {15, 1, 0}, {16, 1, 2}, {17, 1, 3}, {18, 2, 0}, {19, 2, 3},
    {20, 3, 0},
}};

}  // namespace

Frame_Procesar::Frame_Procesar(ContextoAdmin& admin, QWidget* padre) : QFrame(padre), admin_(admin)
{
    setObjectName(QString::fromLatin1(PanelesAdmin::Resultados));
    setFrameShape(QFrame::StyledPanel);
    setWindowTitle(QStringLiteral("Premio del Caballo"));
    construir();
    hide();
}

void Frame_Procesar::construir()
{
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Premio del Caballo"), this);
    titulo->setFont(letra(12));
    raiz->addWidget(titulo);
    auto* cuerpo = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(construirLlegada());
    izquierda->addWidget(construirExoticas());
    cuerpo->addLayout(izquierda, 1);
    cuerpo->addWidget(construirComandos());
    raiz->addLayout(cuerpo);
    // El panel de los picks y "Procesar Remate" viven dentro de este panel.
    raiz->addWidget(CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::Picks), admin_, this));

    for (std::size_t i = 0; i < textDatos_.size(); ++i) {
        // La carrera y los caballos son números: sus campos sólo toman cifras.
        if (i == 0 || esCampoCaballo(static_cast<int>(i)))
            FiltroTeclas::instalar(*textDatos_[i], SoloNumeros);
        textDatos_[i]->installEventFilter(this);
    }
    for (QLineEdit* e : divExoticas_) {
        FiltroTeclas::instalar(*e, SoloNumerosPuntoComa);
        e->installEventFilter(this);
    }
    RellenarAlEntrar(*comboHipicos_, {[this] { Combo_Hipicos_GotFocus(); }, {}, TextoAlEntrar::Vaciar});
    for (std::size_t i = 1; i < textDatos_.size(); ++i)
        setTabOrder(textDatos_[i - 1], textDatos_[i]);
}

QWidget* Frame_Procesar::construirLlegada()
{
    auto* marco = new QWidget(this);
    auto* g = new QGridLayout(marco);
    for (std::size_t i = 0; i < textDatos_.size(); ++i) {
        auto* e = new QLineEdit(marco);
        const int indice = static_cast<int>(i);
        e->setObjectName(QStringLiteral("Text_Datos(%1)").arg(indice));
        e->setFont(letra(12));
        if (esCampoCaballo(indice)) {
            e->setMaxLength(2);
            e->setStyleSheet(fondo(kAzulClaro));
        } else if (indice > 0) {
            e->setStyleSheet(fondo(kAmarilloClaro));
        }
        e->setMinimumWidth(52);
        textDatos_[i] = e;
    }
    textDatos_[0]->setFont(letra(15.75));
    textDatos_[0]->setStyleSheet(fondo(QStringLiteral("#FFFFFF")));
    textDatos_[21]->setFont(letra(11.25));

    // Carrera arriba a la derecha.
    g->addWidget(textDatos_[0], 0, 9);
    g->addWidget(etiqueta(QStringLiteral("Carrera"), marco), 1, 9);
    g->addWidget(etiqueta(QStringLiteral("Caballo1"), marco), 0, 1, 1, 4);
    g->addWidget(etiqueta(QStringLiteral("Caballo2"), marco), 0, 5, 1, 4);
    const QStringList cabezas = {QStringLiteral("Cab."), QStringLiteral("Win"), QStringLiteral("Place"),
                                 QStringLiteral("Show")};
    for (int c = 0; c < 4; ++c) {
        g->addWidget(etiqueta(cabezas[c], marco), 1, 1 + c);
        g->addWidget(etiqueta(cabezas[c], marco), 1, 5 + c);
    }
    for (int f = 0; f < 4; ++f)
        g->addWidget(etiqueta(QStringLiteral("%1)").arg(f + 1), marco), 2 + f, 0);
    for (const Celda& c : kCeldas) {
        const int bloque = c.indice >= 11 ? 5 : 1;
        g->addWidget(textDatos_[static_cast<std::size_t>(c.indice)], 2 + c.fila, bloque + c.columna);
    }
    g->addWidget(textDatos_[21], 6, 5, 1, 2);
    auto* info = etiqueta(QStringLiteral("(i)"), marco);
    info->setToolTip(QStringLiteral("Para cuando el ganador del remate sea diferente al ganador oficial"));
    g->addWidget(info, 6, 7);
    g->addWidget(etiqueta(QStringLiteral("Ganador del Remate"), marco), 7, 5, 1, 3);
    return marco;
}

QWidget* Frame_Procesar::construirExoticas()
{
    auto* marco = new QWidget(this);
    auto* g = new QGridLayout(marco);
    const QStringList etiquetas = {QStringLiteral("Dividendo Exacta"), QStringLiteral("Dividendo Trifecta"),
                                   QStringLiteral("Superfecta")};
    const QStringList botones = {QStringLiteral("Exacta"), QStringLiteral("Trifecta"), QStringLiteral("Superfecta")};
    const QStringList nombres = {QStringLiteral("Btn_Exacta"), QStringLiteral("Btn_Trifecta"),
                                 QStringLiteral("Btn_Superfecta")};
    using Manejador = void (Frame_Procesar::*)();
    const std::array<Manejador, 3> manejadores = {&Frame_Procesar::Btn_Exacta_Click, &Frame_Procesar::Btn_Trifecta_Click,
                                                  &Frame_Procesar::Btn_Superfecta_Click};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* div = new QLineEdit(marco);
        div->setObjectName(QStringLiteral("Text_divExoticas(%1)").arg(i));
        div->setFont(letra(11.25));
        div->setStyleSheet(fondo(kAmarilloClaro));
        divExoticas_[k] = div;
        auto* factor = new QComboBox(marco);
        factor->setObjectName(QStringLiteral("Combo_Factor(%1)").arg(i));
        PrepararListaEditable(*factor);
        factor->addItems({QStringLiteral("0,5"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0,1"),
                          QStringLiteral("0,2")});
        factor->setCurrentText(QStringLiteral("1"));
        comboFactor_[k] = factor;
        auto* boton = new QPushButton(botones[i], marco);
        boton->setObjectName(nombres[i]);
        g->addWidget(div, i, 0);
        g->addWidget(new QLabel(etiquetas[i], marco), i, 1);
        g->addWidget(factor, i, 2);
        g->addWidget(boton, i, 3);
        connect(boton, &QPushButton::clicked, this, manejadores[k]);
    }
    checkLimpiar_ = new QCheckBox(QStringLiteral("Limpiar Resultados"), marco);
    checkLimpiar_->setObjectName(QStringLiteral("Check_Limpiar"));
    // Cada procesamiento exótico limpia primero lo que procesa (todos los centros o el
    // elegido), de modo que un resultado corregido nunca paga a los ganadores viejos y a los
    // nuevos: la casilla queda marcada y no se puede desmarcar.
    checkLimpiar_->setChecked(true);
    checkLimpiar_->setEnabled(false);
    checkLimpiar_->setToolTip(QStringLiteral("Cada proceso limpia antes los resultados que vuelve a calcular"));
    g->addWidget(checkLimpiar_, 3, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Hípico"), marco), 4, 0);
    comboHipicos_ = new QComboBox(marco);
    comboHipicos_->setObjectName(QStringLiteral("Combo_Hipicos"));
    PrepararListaEditable(*comboHipicos_);
    comboHipicos_->setStyleSheet(fondo(kAzulClaro));
    comboHipicos_->setMinimumContentsLength(24);
    g->addWidget(comboHipicos_, 4, 1, 1, 3);
    return marco;
}

QWidget* Frame_Procesar::construirComandos()
{
    auto* marco = new QWidget(this);
    auto* v = new QVBoxLayout(marco);
    const auto boton = [&](const char* nombre, const QString& texto, void (Frame_Procesar::*slot)()) {
        auto* b = new QPushButton(texto, marco);
        b->setObjectName(QString::fromLatin1(nombre));
        v->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    botonProcesar_ = boton("Boton_procesar", QStringLiteral("Procesar Div."), &Frame_Procesar::Boton_procesar_Click);
    boton("BtnLimpiar", QStringLiteral("Limpiar Carrera"), &Frame_Procesar::BtnLimpiar_Click);
    v->addWidget(CrearPanelAdmin(QString::fromLatin1(PanelesAdmin::ProcesarRemate), admin_, marco));
    boton("Command8", QStringLiteral("Cerrador Expres"), &Frame_Procesar::Command8_Click);
    boton("Btn_SalirProcesar", QStringLiteral("Salir"), &Frame_Procesar::Btn_SalirProcesar_Click);
    v->addStretch();
    return marco;
}

std::array<QString, 22> Frame_Procesar::campos() const
{
    std::array<QString, 22> t;
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = textDatos_[i]->text();
    return t;
}

void Frame_Procesar::Bton_Procesar_Click()
{
    show();
    raise();
    textDatos_[1]->setFocus();
    comboHipicos_->setCurrentText(QStringLiteral("TODOS"));
}

void Frame_Procesar::Btn_SalirProcesar_Click()
{
    hide();
}

void Frame_Procesar::Command8_Click()
{
    QWidget* cerrador = ObtenerVentana(QStringLiteral("Form_CerradorExpres"));
    if (!cerrador) {
        MsgBox(QStringLiteral("EL CERRADOR EXPRES NO ESTA DISPONIBLE EN ESTE PROGRAMA"), Icono::Exclamacion,
               QStringLiteral("Información del Sistema"));
        return;
    }
    cerrador->show();
    cerrador->raise();
}
