// Ingreso de caballos: lista de hipódromos, búsqueda de nombres, toma del nombre y del
// número, alta del caballo y baja de un nombre del catálogo.
#include "masterdata/carreras/Form_Carreras.h"

#include "core/Codigos.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/NumerosTecleados.h"
#include "core/ValoresGuardables.h"
#include "core/db/ErrorBD.h"
#include "masterdata/carreras/CarrerasDatos.h"
#include "masterdata/carreras/ControlesCarreras.h"
#include "masterdata/carreras/ModeloGrilla.h"
#include "masterdata/carreras/TextosCarreras.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace carreras;

// Turns what is typed and chosen on the form into a race and a runner, validates them and saves
// the runner. The name goes from the search box or the name grid to Text_CaballoSel, then the
// number to Text_nucab, and Boton_Aceptar_Click checks both before writing. CaballoElegido is
// shared along that path: the search, the grid and the save set it, and the focus handler of
// Text_CaballoSel reads it. Race lookups query the database for the racecourse, so they are called
// inside blocks that catch ErrorBD.
std::optional<IdCarrera> Form_Carreras::carreraDe(QDate fecha, const QString& numero) const
{
    const std::optional<qint64> carrera = LeerNumeroPositivo(numero);
    if (!carrera)
        return std::nullopt;
    const std::optional<qint64> hipodromo = IdHipodromo(ConexionCentral(), Combo_Hipodromo->currentText());
    if (!hipodromo)
        return std::nullopt;
    return IdCarrera{fecha, *hipodromo, *carrera};
}

std::optional<IdCarrera> Form_Carreras::carreraEntrada() const
{
    return carreraDe(DTPicker1->date(), Combo_Carreras->currentText());
}

std::optional<IdCarrera> Form_Carreras::carreraRevisada() const
{
    return carreraDe(DTPicker2->date(), Combo_Carreras2->currentText());
}

void Form_Carreras::Combo_Hipodromo_GotFocus()
{
    try {
        // The names are fetched before the list is cleared, so a failed query leaves the previous
        // choices in place.
        QStringList nombres = HipodromosActivos(ConexionCentral());
        nombres << QStringLiteral("TODOS");
        Combo_Hipodromo->clear();
        Combo_Hipodromo->addItems(nombres);
    } catch (const ErrorBD& e) {
        // Un aviso aquí volvería a dar el foco a la lista y a pedirla otra vez.
        qWarning("Form_Carreras: lista de hipódromos: %s", qUtf8Printable(e.mensaje()));
    }
}

// The first match becomes the chosen name without any click. When nothing matches, the grid is
// emptied but CaballoElegido keeps its earlier value.
void Form_Carreras::Text_caballo_Change()
{
    try {
        const QStringList nombres = BuscarNombres(ConexionCentral(), Text_caballo->text());
        QList<Resultado::Fila> filas;
        for (const QString& nombre : nombres)
            filas << Resultado::Fila{nombre};
        modeloNombres_->fijar(Resultado({QStringLiteral("nombre")}, filas));
        if (!nombres.isEmpty())
            CaballoElegido = nombres.front();
    } catch (const ErrorBD& e) {
        qWarning("Form_Carreras: búsqueda de nombres: %s", qUtf8Printable(e.mensaje()));
    }
}

void Form_Carreras::Text_caballo_KeyPress(int tecla)
{
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return;
    // Takes the text exactly as typed, not the first match, so a name absent from the catalogue
    // can be entered.
    Text_CaballoSel->setText(Text_caballo->text());
    try {
        const std::optional<IdCarrera> carrera = carreraEntrada();
        // Without a valid race there is nothing to query, and the proposal is 1.
        Text_nucab->setText(QString::number(carrera ? NumeroPropuesto(ConexionCentral(), *carrera) : 1));
    } catch (const ErrorBD& e) {
        avisarError(e);
        return;
    }
    Boton_Aceptar->setEnabled(true);
    EnfocarYSeleccionar(*Text_CaballoSel);
}

// The text goes in before the focus because Text_CaballoSel_GotFocus enables the buttons only if
// the box already holds a name.
void Form_Carreras::tomarNombre(const QString& nombre)
{
    Text_CaballoSel->setText(nombre);
    Text_CaballoSel->setFocus(Qt::OtherFocusReason);
}

void Form_Carreras::DataGrid_Carrera_Click()
{
    CaballoElegido = DataGrid_Carrera->currentIndex().data().toString();
    tomarNombre(CaballoElegido);
}

void Form_Carreras::DataGrid_Carrera_KeyPress(int /*tecla*/)
{
    CaballoElegido = DataGrid_Carrera->currentIndex().data().toString();
    // With no current cell, data() gives an empty string, and the text typed in the search box is
    // used instead.
    tomarNombre(CaballoElegido.isEmpty() ? Text_caballo->text() : CaballoElegido);
}

void Form_Carreras::Text_CaballoSel_GotFocus()
{
    if (!Text_CaballoSel->text().isEmpty()) {
        Boton_Aceptar->setEnabled(true);
        Command1->setEnabled(true);
    }
    // With no chosen name, whatever the box held is replaced by the search text.
    if (CaballoElegido.isEmpty())
        Text_CaballoSel->setText(Text_caballo->text());
}

void Form_Carreras::Text_CaballoSel_KeyPress(int tecla)
{
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        EnfocarYSeleccionar(*Text_nucab);
}

void Form_Carreras::Text_nucab_KeyPress(int tecla)
{
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return;
    Boton_Aceptar->setEnabled(true);
    Boton_Aceptar->setFocus(Qt::OtherFocusReason);
}

// The number was proposed or typed for the previous race, so it does not carry over to another
// one.
void Form_Carreras::Combo_Carreras_Change() { Text_nucab->clear(); }

void Form_Carreras::Combo_Carreras_Click() { MostrarCarrera(); }

void Form_Carreras::Boton_Aceptar_Click()
{
    // Disabled at once so that the same entry cannot be submitted twice. It is enabled again by
    // Enter in Text_caballo or Text_nucab, or by focus on Text_CaballoSel when it holds text.
    Boton_Aceptar->setEnabled(false);
    if (!puedeModificar())
        return;

    // The form is read into locals once; the checks, the save and the later refresh of the
    // reviewed race work on these same values.
    const QDate fecha = DTPicker1->date();
    const QString textoCarrera = Combo_Carreras->currentText();
    // CaballoElegido keeps the text as typed, while the trimmed copy is the one checked and saved.
    CaballoElegido = Text_CaballoSel->text();
    const QString nombre = CaballoElegido.trimmed();
    const QString textoNumero = Text_nucab->text();
    const QString hipodromo = Combo_Hipodromo->currentText();

    // Shows the reason and puts the cursor in the field to correct. The checks stop at the first
    // failure, and those needing the database come last.
    const auto rechazar = [](const QString& mensaje, QWidget& campo) {
        MsgBox(mensaje, Icono::Critico, kTituloValidacion);
        EnfocarYSeleccionar(campo);
    };
    if (hipodromo.isEmpty()) {
        MsgBox(QStringLiteral("DEBE SELECCIONAR UN HIPODROMO"), Icono::Critico, kTituloValidacion);
        return;
    }
    const std::optional<qint64> carrera = LeerNumeroPositivo(textoCarrera);
    if (!carrera)
        return rechazar(QStringLiteral("DEBE INDICAR UN NÚMERO DE CARRERA VÁLIDO"), *Combo_Carreras);
    if (nombre.isEmpty())
        return rechazar(QStringLiteral("DEBE INDICAR EL NOMBRE DEL CABALLO"), *Text_caballo);
    if (const QString rechazo = RechazoTexto(u"Caballo", nombre, kLargoNombre); !rechazo.isEmpty())
        return rechazar(rechazo, *Text_caballo);
    // El número de caballo es entero: un punto o una letra pegados se rechazan nombrando la
    // caja, nunca se pierden ("1.5" no inscribe al 15).
    if (const NumeroTecleado tecleado = LeerNumeroTecleado(u"Nº Cab", textoNumero, CajaNumero::Entero);
        !tecleado.rechazo.isEmpty())
        return rechazar(tecleado.rechazo, *Text_nucab);
    const std::optional<qint64> numero = LeerNumeroPositivo(textoNumero);
    if (!numero)
        return rechazar(QStringLiteral("DEBE INDICAR UN NÚMERO DE CABALLO VÁLIDO"), *Text_nucab);
    // The limit itself is accepted; only numbers above it are rejected.
    if (*numero > kNumeroCaballoMaximo)
        return rechazar(QStringLiteral("EL NÚMERO DE CABALLO NO PUEDE PASAR DE %1: LAS VENTAS NO LO PODRÍAN MOSTRAR")
                            .arg(kNumeroCaballoMaximo),
                        *Text_nucab);
    const std::optional<QTime> hora = HoraDePartida(Combo_Tiempo[0]->currentText(), Combo_Tiempo[1]->currentText());
    if (!hora)
        return rechazar(QStringLiteral("LA HORA DE PARTIDA NO ES VÁLIDA"), *Combo_Tiempo[0]);

    try {
        const std::optional<qint64> idHipodromo = IdHipodromo(ConexionCentral(), hipodromo);
        if (!idHipodromo)
            return;  // "TODOS" o un nombre que no es de ningún hipódromo: no se guarda nada
        const CorredorNuevo corredor{IdCarrera{fecha, *idHipodromo, *carrera}, *hora, nombre, *numero};
        // A repeated number returns before the form is cleared, so the user only has to correct
        // Text_nucab.
        if (GuardarCorredor(ConexionCentral(), corredor).estado == Alta::Estado::NumeroRepetido)
            return rechazar(QStringLiteral("EL CABALLO Nº %1 YA ESTÁ INSCRITO EN LA CARRERA %2")
                                .arg(*numero)
                                .arg(*carrera),
                            *Text_nucab);
    } catch (const ErrorBD& e) {
        avisarError(e);
        return;
    }

    // The reviewed race is pointed at the one just saved. The grid is refreshed explicitly because
    // setting a control to the value it already has emits no change signal, as happens when
    // several horses are entered in a row for one race.
    Combo_Carreras2->setEditText(textoCarrera);
    DTPicker2->setDate(fecha);
    Llenar_DataGrid();
    CaballoElegido.clear();
    limpiarBusqueda();
    Text_caballo->setFocus(Qt::OtherFocusReason);
    MostrarCarrera();
}

// clear() on an empty box emits no textChanged, so in that case the search is called directly;
// otherwise the change of text sets it off.
void Form_Carreras::limpiarBusqueda()
{
    if (Text_caballo->text().isEmpty())
        Text_caballo_Change();
    else
        Text_caballo->clear();
}

void Form_Carreras::Command1_Click()
{
    if (!puedeModificar())
        return;
    // The name is not trimmed here, unlike when a runner is saved: the question and the deletion
    // use the exact text of the box.
    const QString nombre = Text_CaballoSel->text();
    if (nombre.isEmpty()) {
        MsgBox(QStringLiteral("DEBE INDICAR EL CABALLO QUE QUIERE ELIMINAR DEL CATÁLOGO"), Icono::Exclamacion,
               kTituloCaballos);
        return;
    }
    if (!Preguntar(QStringLiteral("¿Desea eliminar el caballo %1 del catálogo de nombres?").arg(nombre),
                   kTituloConfirmar))
        return;
    try {
        // The result is a row count, and zero means the catalogue has no such name.
        if (EliminarNombre(ConexionCentral(), nombre) > 0)
            MsgBox(QStringLiteral("Caballo Eliminado con Exito"), Icono::Informacion, kTituloCaballos);
        else
            MsgBox(QStringLiteral("EL CABALLO %1 NO ESTÁ EN EL CATÁLOGO: NO SE ELIMINÓ NADA").arg(nombre),
                   Icono::Exclamacion, kTituloCaballos);
    } catch (const ErrorBD& e) {
        avisarError(e);
        return;
    }
    // The search is repeated whether or not a row was deleted, so the grid shows the catalogue as
    // it now stands.
    limpiarBusqueda();
    Text_caballo->setFocus(Qt::OtherFocusReason);
}
