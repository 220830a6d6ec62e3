/*
 * Edits the general settings and runs the daily operations: creating the day, archiving its sales
 * and deleting what was archived. Loading keeps a snapshot of the settings, which saving later
 * compares with the edited values, and a business date that the day panel uses for its counts. The
 * daily operations pass through the same gates in order: no other long operation running,
 * administrator access, and a confirmation with a key. Their database work goes through
 * EjecutarOperacionLarga, which hands a connection to the lambda, and the outcome is then shown in
 * a message. Closing the window gives the main window back its timer, bar and title.
 */
#include "dayops/Form_ConfiguracionGeneral.h"

#include "core/Centrado.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FechaNegocio.h"
#include "core/Instalacion.h"
#include "core/LetrasPantalla.h"
#include "core/OperacionLarga.h"
#include "core/RegistroVentanas.h"
#include "dayops/ArchivoDia.h"
#include "dayops/BorrarArchivo.h"
#include "dayops/CandadoDia.h"
#include "dayops/ConfirmacionDia.h"
#include "dayops/CrearDia.h"
#include "dayops/DatosAjustes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kTituloConfiguracion = QStringLiteral("Configuración del Sistema");
const QString kTituloAdministracion = QStringLiteral("ADMINISTRACION DEL SISTEMA");
const QString kTituloArchivo = QStringLiteral("Administración del Sistema");
const QString kGuardarVenta = QStringLiteral("Guardar Venta");
const QColor kNaranjaOscuro(192, 64, 0);
const QColor kGrisClaro(224, 224, 224);

// Gives names in the form "N(3)" for the name N and index 3.
QString nombreIndice(const char* nombre, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i); }

void colorDeFondo(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// An indicator starts red and stays so until pintar receives the first counts.
QFrame* indicador(const QString& nombre)
{
    auto* f = new QFrame;
    f->setObjectName(nombre);
    f->setFrameShape(QFrame::NoFrame);
    f->setFixedSize(18, 18);
    colorDeFondo(f, ColorDe(ColorIndicador::Rojo));
    return f;
}

// The colour gives the state at a glance and the tooltip holds the exact number of rows.
void pintarIndicador(QFrame* f, ColorIndicador color, qint64 cantidad)
{
    colorDeFondo(f, ColorDe(color));
    f->setToolTip(QString::number(cantidad));
}

// El rótulo de una fila del panel del día: su par de tablas, o los totales.
QString tituloDeFila(int fila) { return fila < kParesDia ? QString(ParDeFila(fila).titulo) : QString(kTituloTotales); }

QString textoError(const std::exception& e)
{
    // Una conexión perdida se dice en castellano, no con el texto del controlador.
    if (const auto* bd = dynamic_cast<const ErrorBD*>(&e))
        return bd->conexionPerdida() ? bd->mensajeUsuario() : bd->mensaje();
    return QString::fromUtf8(e.what());
}

}  // namespace

Form_ConfiguracionGeneral::Form_ConfiguracionGeneral(QWidget* padre) : QWidget(padre)
{
    construir();
    Form_Load();
}

// Builds the settings on the left and the day panel on the right, with the buttons below. The tab
// order comes at the end because it needs the date picker and the text fields that construirCampos
// creates.
void Form_ConfiguracionGeneral::construir()
{
    setObjectName(QStringLiteral("Form_ConfiguracionGeneral"));
    setWindowTitle(QStringLiteral("CONFIGURACION DEL SISTEMA"));
    colorDeFondo(this, kNaranjaOscuro);

    auto* fuera = new QVBoxLayout(this);
    framePrincipal_ = new QFrame;
    framePrincipal_->setObjectName(QStringLiteral("Frame_Principal"));
    colorDeFondo(framePrincipal_, kNaranjaOscuro);
    fuera->addWidget(framePrincipal_);

    auto* principal = new QVBoxLayout(framePrincipal_);
    auto* frame1 = new QFrame;
    frame1->setObjectName(QStringLiteral("Frame1"));
    colorDeFondo(frame1, kNaranjaOscuro);
    auto* fila = new QHBoxLayout(frame1);
    fila->addWidget(construirCampos());
    fila->addWidget(construirPanelDia());
    principal->addWidget(frame1);

    auto* botones = new QHBoxLayout;
    auto* guardar = new QPushButton(QStringLiteral("GUARDAR CAMBIOS"));
    guardar->setObjectName(QStringLiteral("Btn_GuardarGeneral"));
    guardar->setToolTip(QStringLiteral("Guardar Cambios en MC,TF Y General"));
    auto* salir = new QPushButton(QStringLiteral("SALIR"));
    salir->setObjectName(QStringLiteral("Btn_Salir"));
    salir->setToolTip(QStringLiteral("Salir de Configuración"));
    botones->addWidget(guardar);
    botones->addWidget(salir);
    principal->addLayout(botones);
    connect(guardar, &QPushButton::clicked, this, &Form_ConfiguracionGeneral::Btn_GuardarGeneral_Click);
    connect(salir, &QPushButton::clicked, this, &Form_ConfiguracionGeneral::Btn_Salir_Click);

    // Enter pasa al campo siguiente, para que los ajustes se puedan escribir de una vez.
    QWidget* anterior = dtPicker1_;
    // The chain starts at the date, goes through the fields in index order and ends in the save
    // and exit buttons.
    for (QLineEdit* t : textDatos_) {
        setTabOrder(anterior, t);
        anterior = t;
    }
    setTabOrder(anterior, guardar);
    setTabOrder(guardar, salir);
    for (int i = 0; i < kCampos; ++i) {
        // The last field has no successor, so Enter there moves the focus to the save button
        // without pressing it.
        QWidget* siguiente = i + 1 < kCampos ? static_cast<QWidget*>(textDatos_[static_cast<std::size_t>(i + 1)])
                                             : static_cast<QWidget*>(guardar);
        connect(textDatos_[static_cast<std::size_t>(i)], &QLineEdit::returnPressed, siguiente,
                [siguiente] { siguiente->setFocus(Qt::TabFocusReason); });
    }
}

// Creates one row per setting. Setting 0 is the date and uses the picker; the rest use text
// fields, whose index is one less than that of the setting. Setting 3, for example, is edited in
// textDatos_[2], named "Text_Datos(2)". Loading relies on this same shift.
QWidget* Form_ConfiguracionGeneral::construirCampos()
{
    auto* campos = new QWidget;
    auto* grid = new QGridLayout(campos);
    // Los títulos van en Verdana (la letra que la reemplaza) del tamaño de la interfaz.
    const QString estiloTitulo = QStringLiteral("color: white; background: transparent; font-family: \"%1\";")
                                     .arg(QLatin1String(LetrasPantalla::kFamiliaVerdana));
    dtPicker1_ = new QDateEdit;
    dtPicker1_->setObjectName(QStringLiteral("DTPicker1"));
    dtPicker1_->setCalendarPopup(true);
    dtPicker1_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    for (int i = 0; i < kAjustes; ++i) {
        const DefinicionAjuste& d = DefinicionesAjustes()[static_cast<std::size_t>(i)];
        auto* titulo = new QLabel(d.titulo.toString());
        titulo->setObjectName(nombreIndice("N", i));
        titulo->setStyleSheet(estiloTitulo);
        QWidget* control = dtPicker1_;
        if (i > 0) {
            auto* texto = new QLineEdit;
            texto->setObjectName(nombreIndice("Text_Datos", i - 1));
            // A maximum of 0 means that the definition sets no limit, so the field keeps Qt's
            // default; passing 0 on would make it impossible to type.
            if (d.largoMaximo > 0)
                texto->setMaxLength(d.largoMaximo);
            texto->setMinimumWidth(170);
            textDatos_[static_cast<std::size_t>(i - 1)] = texto;
            control = texto;
        }
        grid->addWidget(control, i, 0);
        grid->addWidget(titulo, i, 1);
    }
    return campos;
}

// Builds the three command buttons and the table of indicators. The grid has one row per pair of
// tables plus a last one for the totals.
QWidget* Form_ConfiguracionGeneral::construirPanelDia()
{
    auto* frame2 = new QFrame;
    frame2->setObjectName(QStringLiteral("Frame2"));
    colorDeFondo(frame2, kGrisClaro);
    auto* fila = new QHBoxLayout(frame2);

    auto* comandos = new QVBoxLayout;
    // The table joins name, tooltip, icon and slot, so a new command needs just one more entry
    // here. The texts are read as UTF-8 because of the accented letters.
    const struct {
        const char* nombre;
        const char* ayuda;
        QStyle::StandardPixmap icono;
        void (Form_ConfiguracionGeneral::*accion)();
    } kComandos[] = {
        {"Command1", "Nuevo Día", QStyle::SP_FileIcon, &Form_ConfiguracionGeneral::Command1_Click},
        {"Command2", "Guardar Venta", QStyle::SP_DialogSaveButton, &Form_ConfiguracionGeneral::Command2_Click},
        {"Command3", "Venta de hoy Guardada", QStyle::SP_TrashIcon, &Form_ConfiguracionGeneral::Command3_Click},
    };
    for (const auto& c : kComandos) {
        auto* b = new QPushButton;
        b->setObjectName(QLatin1String(c.nombre));
        b->setToolTip(QString::fromUtf8(c.ayuda));
        b->setIcon(style()->standardIcon(c.icono));
        b->setIconSize(QSize(32, 32));
        b->setMinimumSize(48, 48);
        comandos->addWidget(b);
        connect(b, &QPushButton::clicked, this, c.accion);
    }
    comandos->addStretch();
    fila->addLayout(comandos);

    auto* filas = new QGridLayout;
    // The limit is inclusive on purpose: row kParesDia is the one for the totals. It has no work
    // table behind it, so it gets no indicator on the left side.
    for (int i = 0; i <= kParesDia; ++i) {
        const QString titulo = tituloDeFila(i);
        if (i < kParesDia) {
            frameJuegos_[static_cast<std::size_t>(i)] = indicador(nombreIndice("Frame_Juegos", i));
            filas->addWidget(frameJuegos_[static_cast<std::size_t>(i)], i, 0);
        }
        auto* check = new QCheckBox(titulo);
        // The names of the check boxes count from 1, unlike the other controls of the row: row 0
        // holds Check1 and Btn_Borrar(0).
        check->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        filas->addWidget(check, i, 1);
        frameJuegos2_[static_cast<std::size_t>(i)] = indicador(nombreIndice("Frame_Juegos2", i));
        filas->addWidget(frameJuegos2_[static_cast<std::size_t>(i)], i, 2);
        auto* borrar = new QPushButton;
        borrar->setObjectName(nombreIndice("Btn_Borrar", i));
        borrar->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
        borrar->setToolTip(QStringLiteral("Borrar lo guardado de %1").arg(titulo));
        btnBorrar_[static_cast<std::size_t>(i)] = borrar;
        filas->addWidget(borrar, i, 3);
        // The row is captured by value; a reference to the loop variable would be invalid by the
        // time the button is pressed.
        connect(borrar, &QPushButton::clicked, this, [this, i] { Btn_Borrar_Click(i); });
    }
    fila->addLayout(filas);
    return frame2;
}

// Reads the settings, fills the controls and then counts the rows of the day. If the reading
// fails, it reports the error and returns, leaving the fields empty and the indicators red.
void Form_ConfiguracionGeneral::Form_Load()
{
    CentrarFrameHorizontal(*framePrincipal_);
    try {
        leidos_ = LeerAjustes(ConexionCentral());
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo leer la configuración: ") + textoError(e), Icono::Critico,
               kTituloConfiguracion);
        return;
    }
    // The date has to be stored before VerficarVentas runs, since that method takes it from this
    // member and does not read it again.
    fechaInstantanea_ = leidos_[0].toDate();
    dtPicker1_->setDate(fechaInstantanea_);
    // Field i shows setting i + 1, because setting 0 is already in the date picker.
    for (int i = 0; i < kCampos; ++i)
        textDatos_[static_cast<std::size_t>(i)]->setText(TextoAjuste(i + 1, leidos_[static_cast<std::size_t>(i + 1)]));
    VerficarVentas();
}

// Checks access, converts the texts, and writes the differences from the snapshot. One text that
// cannot be converted stops the whole save, so the settings are not written in part.
void Form_ConfiguracionGeneral::Btn_GuardarGeneral_Click()
{
    if (!AccesoAdministrador())
        return;
    // The texts are gathered in field order, without the date, which is passed separately.
    QStringList textos;
    for (QLineEdit* t : textDatos_)
        textos.append(t->text());
    const LecturaAjustes lectura = LeerAjustesDeTextos(dtPicker1_->date(), textos);
    if (!lectura.ajustes) {
        MsgBox(lectura.error, Icono::Critico, kTituloConfiguracion);
        return;
    }
    try {
        // The first argument after the connection is the snapshot and the second the edited
        // values. Conflict and no changes both end here, with the snapshot left as it was.
        switch (GuardarAjustes(ConexionCentral(), leidos_, *lectura.ajustes)) {
        case ResultadoGuardado::Conflicto:
            MsgBox(QStringLiteral("Otra estación cambió la configuración después de abrir esta ventana. No se guardó "
                                  "ningún cambio: cierre la ventana y ábrala de nuevo para ver los valores actuales."),
                   Icono::Exclamacion, kTituloConfiguracion);
            return;
        case ResultadoGuardado::SinCambios:
            MsgBox(QStringLiteral("No se guardó ningún cambio: la configuración ya tenía esos valores."),
                   Icono::Exclamacion, kTituloConfiguracion);
            return;
        case ResultadoGuardado::Guardado:
            break;
        }
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudieron guardar los cambios: ") + textoError(e), Icono::Critico,
               kTituloConfiguracion);
        return;
    }
    // The snapshot must follow what was just written. If a value went from 5 to 8 and is then
    // edited to 9, the next save has to look for 8 in the row; with the old snapshot it would look
    // for 5 and report a conflict.
    leidos_ = *lectura.ajustes;
    MsgBox(QStringLiteral("Los cambios se han realizado con exito"), Icono::Informacion, kTituloConfiguracion);
}

void Form_ConfiguracionGeneral::Btn_Salir_Click() { close(); }

void Form_ConfiguracionGeneral::closeEvent(QCloseEvent* evento)
{
    Form_Unload();
    QWidget::closeEvent(evento);
}

// A widget can receive more than one close event, so the flag makes the main window be restored a
// single time. VentanaPrincipal() may return null, and then there is nothing to restore.
void Form_ConfiguracionGeneral::Form_Unload()
{
    if (descargada_)
        return;
    descargada_ = true;
    if (ServiciosPrincipal* principal = VentanaPrincipal()) {
        principal->ActivarTimer(true);
        principal->MostrarBarra(true);
        principal->RestaurarTitulo();
    }
}

// Reads the date again and also stores it, so a later count of the panel uses the same day. A
// failed read throws before the stored date changes.
QDate Form_ConfiguracionGeneral::fechaActual()
{
    fechaInstantanea_ = LeerFechaNegocio(ConexionCentral());
    return fechaInstantanea_;
}

// A refusal and a failure arrive by different routes: CrearDia returns creado as false with its
// reason, while a database error comes as an exception. Both end without the success message.
void Form_ConfiguracionGeneral::Command1_Click()
{
    // The running operation is tested first, so a second press does not even ask for access.
    if (OperacionLargaEnCurso() || !AccesoAdministrador())
        return;
    if (!ConfirmarConClave(QStringLiteral(" ¿Esta usted seguro de querer crear el día?"),
                           InstalacionActual().ClaveCrearDia, QStringLiteral("sistema/clave_crear_dia")))
        return;
    try {
        const ResultadoCrearDia r =
            EjecutarOperacionLarga(this, QStringLiteral("Nuevo Día"), [](Conexion& c) { return CrearDia(c); });
        if (!r.creado) {
            MsgBox(r.motivo, Icono::Critico, kTituloAdministracion);
            return;
        }
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo crear el día; no se cambió nada: ") + textoError(e), Icono::Critico,
               kTituloAdministracion);
        return;
    }
    MsgBox(QStringLiteral("SE HA CREADO EL DIA CON EXITO"), Icono::Informacion, kTituloAdministracion);
}

// Works in two long operations with the confirmation between them. The first reads the date,
// counts the tables and looks for open races; the second archives. The panel is counted again at
// the end if something was saved.
void Form_ConfiguracionGeneral::Command2_Click()
{
    if (OperacionLargaEnCurso() || !AccesoAdministrador())
        return;
    // Declared outside the try block because the question and the second operation need the date
    // that the first one reads.
    QDate fecha;
    try {
        // La revisión cuenta las tablas del día: en un día grande también tarda.
        EstadoArchivo estado;
        bool abiertas = false;
        // The lambda writes into these locals by reference, and they are used right after the
        // call. This depends on EjecutarOperacionLarga not returning until the work has finished.
        EjecutarOperacionLarga(this, kGuardarVenta, [&](Conexion& c) {
            fecha = LeerFechaNegocio(c);
            estado = ContarEstadoArchivo(c, fecha);
            abiertas = HayCarrerasAbiertas(c, fecha);
        });
        fechaInstantanea_ = fecha;
        // The panel is painted before the open races are tested, so a refusal still leaves the
        // fresh counts in view.
        pintar(estado);
        if (abiertas) {
            MsgBox(RechazoCarrerasAbiertas(fecha), Icono::Critico, kTituloArchivo);
            return;
        }
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo revisar el día: ") + textoError(e), Icono::Critico, kTituloArchivo);
        return;
    }
    const QString pregunta = QStringLiteral(" ¿Esta usted seguro de querer guardar las ventas del dia?\n\n"
                                            "Fecha de la Jugada: %1")
                                 .arg(fecha.toString(QStringLiteral("dd/MM/yyyy")));
    // The question carries the date, so the operator confirms the very day that will be archived.
    if (!ConfirmarConClave(pregunta, InstalacionActual().ClaveGuardarVentas,
                           QStringLiteral("sistema/clave_guardar_ventas")))
        return;
    ResultadoArchivo r;
    try {
        // The date is captured by value and not read again: what gets archived is the day that was
        // reviewed and confirmed, even if the business date changes while the question is on
        // screen.
        r = EjecutarOperacionLarga(this, kGuardarVenta, [fecha](Conexion& c, const Avance& avance) {
            return ArchivarDia(c, fecha, avance);
        });
    } catch (const ErrorBD& e) {
        r.fallo = e.mensajeUsuario();  // la conexión de la operación no se abrió: nada empezó
    }
    const QString informe = InformeArchivo(r);
    // The order of these tests matters. A refusal or a failure may also come with no totals, and
    // would be mistaken for a day with nothing to save if the totals were looked at first.
    if (!r.rechazo.isEmpty()) {
        MsgBox(r.rechazo, Icono::Critico, kTituloArchivo);
        return;
    }
    if (!r.fallo.isEmpty()) {
        MsgBox(QStringLiteral("No se pudieron guardar las ventas; no se guardó nada.\n%1").arg(r.fallo), Icono::Critico,
               kTituloArchivo);
        return;
    }
    // Success is judged by the rows of totals. With zero of them the message says that there was
    // nothing to save and the panel is not counted again.
    if (r.totales > 0) {
        MsgBox(QStringLiteral("Las ventas han sido guardadas con exito\n\n") + informe, Icono::Informacion,
               kTituloArchivo);
        VerficarVentas();
    } else {
        MsgBox(QStringLiteral("No hay ningun registro que guardar "), Icono::Critico, kTituloArchivo);
    }
}

// The value -1 asks for all the saved sales of the day instead of a single row of the panel.
void Form_ConfiguracionGeneral::Command3_Click() { borrar(-1); }

void Form_ConfiguracionGeneral::Btn_Borrar_Click(int indice)
{
    // The last valid index is kFilaTotales itself, the row of the totals. A negative index is
    // stopped here, so this path cannot reach the deletion of everything that -1 means in borrar.
    if (indice < 0 || indice > kFilaTotales)
        return;
    borrar(indice);
}

// Shared by the general delete button and those of the rows. With fila at -1 it calls
// BorrarVentasGuardadas; with 2, for example, it calls BorrarArchivo for that row alone.
void Form_ConfiguracionGeneral::borrar(int fila)
{
    if (OperacionLargaEnCurso() || !AccesoAdministrador())
        return;
    QDate fecha;
    try {
        // The date is read before the confirmation and then kept, so a change of business date
        // while the question is open does not alter which day is deleted.
        fecha = fechaActual();
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo leer la fecha de la jugada: ") + textoError(e), Icono::Critico,
               kTituloAdministracion);
        return;
    }
    if (!ConfirmarConClave(QStringLiteral(" ¿Esta usted seguro de querer borrar el día?"),
                           InstalacionActual().ClaveBorrarVentas, QStringLiteral("sistema/clave_borrar_ventas")))
        return;
    try {
        const QString nombre = fila < 0 ? QStringLiteral("Borrar las ventas guardadas")
                                        : QStringLiteral("Borrar lo guardado de %1").arg(tituloDeFila(fila));
        // Row and date are copied into the lambda, so it does not depend on the members of the
        // window.
        const ResultadoBorrado r = EjecutarOperacionLarga(this, nombre, [fila, fecha](Conexion& c) {
            return fila < 0 ? BorrarVentasGuardadas(c, fecha) : BorrarArchivo(c, fila, fecha);
        });
        // Three outcomes are told apart: a refusal with its reason, a permitted deletion that
        // found no rows, and a real deletion. The second gets a warning of its own so that it is
        // not announced as a success.
        if (!r.borrado) {
            MsgBox(r.motivo, Icono::Critico, kTituloAdministracion);
            return;
        }
        if (r.filas == 0) {
            MsgBox(QStringLiteral("NO HAY NADA GUARDADO DEL %1 QUE BORRAR; NO SE BORRÓ NADA")
                       .arg(fecha.toString(QStringLiteral("dd/MM/yyyy"))),
                   Icono::Exclamacion, kTituloAdministracion);
            return;
        }
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo borrar; no se borró nada: ") + textoError(e), Icono::Critico,
               kTituloAdministracion);
        return;
    }
    MsgBox(QStringLiteral("SE HA BORRADO LA VENTA CON EXITO, VUELVA A GUARDARLAS"), Icono::Informacion,
           kTituloAdministracion);
}

// Counts again and repaints with the stored date, which comes from the settings or from the last
// operation that read it. If another long operation is running it returns at once and the
// indicators keep their colours.
void Form_ConfiguracionGeneral::VerficarVentas()
{
    if (OperacionLargaEnCurso())
        return;
    try {
        const QDate fecha = fechaInstantanea_;
        // The lambda does nothing but count; painting happens here with the returned value, once
        // the operation has ended.
        pintar(EjecutarOperacionLarga(this, QStringLiteral("Revisar lo guardado del día"),
                                      [fecha](Conexion& c) { return ContarEstadoArchivo(c, fecha); }));
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("No se pudo revisar lo guardado del día: ") + textoError(e), Icono::Critico,
               kTituloArchivo);
    }
}

// The left indicator looks at the work rows alone, and the right one compares both counts. With 12
// work rows and 10 archived, the left is green with tooltip "12" and the right is orange with
// tooltip "10".
void Form_ConfiguracionGeneral::pintar(const EstadoArchivo& e)
{
    for (int i = 0; i < kParesDia; ++i) {
        const auto k = static_cast<std::size_t>(i);
        pintarIndicador(frameJuegos_[k], ColorTrabajo(e.trabajo[k]), e.trabajo[k]);
        pintarIndicador(frameJuegos2_[k], ColorHistoria(e.historia[k], e.trabajo[k]), e.historia[k]);
    }
    // The totals have an indicator on the right side alone, at the index that follows the last
    // pair.
    pintarIndicador(frameJuegos2_[kFilaTotales], ColorTotales(e.totales), e.totales);
}

namespace {

// Una ventana a la vez: mientras está abierta el menú la trae al frente; una vez cerrada, la
// siguiente apertura la arma y la carga de nuevo.
QWidget* ventanaConfiguracion()
{
    // The pointer turns null when the window deletes itself on closing. That is what makes the
    // next opening run the constructor again and read the settings afresh.
    static QPointer<Form_ConfiguracionGeneral> ventana;
    if (!ventana) {
        ventana = new Form_ConfiguracionGeneral;
        ventana->setAttribute(Qt::WA_DeleteOnClose);
    }
    return ventana.data();
}

// The window is registered through its function, so nothing is built until that function is
// called; a widget could not be created this early, before QApplication.
const RegistroVentana registro(QStringLiteral("Form_ConfiguracionGeneral"), ventanaConfiguracion);

}  // namespace
