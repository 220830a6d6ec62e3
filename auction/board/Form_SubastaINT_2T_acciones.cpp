// El tablero de remate: totales, cambio de porcentaje, todos para la casa, invalidación y
// monto final.

#include "auction/board/AvisosTablero.h"
#include "auction/board/ColoresTablero.h"
#include "auction/board/Form_SubastaINT_2T.h"
#include "auction/board/ReglasTablero.h"
#include "core/Conexiones.h"
#include "core/Dialogos.h"
#include "core/FechaNegocio.h"
#include "core/Instalacion.h"
#include "core/Montos.h"
#include "core/Sesion.h"
#include "core/ValoresGuardables.h"

#include <QLineEdit>

using namespace ColoresTablero;

// Turns the amounts on screen into totals and carries out the actions that change a whole race or
// a whole row. Row amounts are summed into a net total per round; a change in either total's text
// brings control back here through the textChanged connections, and the grand total follows. The
// percentage lives in ParametrosActuales(), so a new one must be stored before the rounds are
// recalculated. Actions that write to the database afterwards bring the screen back in line with
// what was saved, using either a full reload or the row's copy in leida.
void Form_SubastaINT_2T::Calcular()
{
    Text_TotalTabla->setText(FormatoDolar(MontoCeldaOCero(text_total_t1->text()) +
                                          MontoCeldaOCero(text_total_t2->text()) + MontoCeldaOCero(Text_Pote->text())));
}

// Passes the first-round amounts and the current percentage to TotalNetoRecalculado and shows the
// result. It doesn't call Calcular: the grand total is refreshed by the textChanged signal, which
// Qt emits only if the text really differs.
void Form_SubastaINT_2T::Calcular_Tabla1()
{
    QList<double> montos;
    for (const Renglon& r : renglones)
        montos.append(MontoCeldaOCero(r.Text_Tabla1->text()));
    try {
        text_total_t1->setText(TotalNetoRecalculado(montos, ParametrosActuales().PorcentajeRemate));
    } catch (const std::exception&) {
        // Un total fuera de rango deja el anterior.
    }
}

// Same path as Calcular_Tabla1, for the second-round column. Both read the percentage at the
// moment of the call, so after changing it both have to run.
void Form_SubastaINT_2T::Calcular_Tabla2()
{
    QList<double> montos;
    for (const Renglon& r : renglones)
        montos.append(MontoCeldaOCero(r.Text_Tabla2->text()));
    try {
        text_total_t2->setText(TotalNetoRecalculado(montos, ParametrosActuales().PorcentajeRemate));
    } catch (const std::exception&) {
        // Un total fuera de rango deja el anterior.
    }
}

// El porcentaje nuevo vale en este tablero hasta la próxima carga de una carrera; no toca
// ninguna fila de carreras_remate.
void Form_SubastaINT_2T::cpm_Click()
{
    if (!Preguntar(QStringLiteral(" ¿Quiere cambiar el porcentaje del remate?"), QStringLiteral("confirmar")))
        return;
    const std::optional<QString> clave =
        InputBoxClave(QStringLiteral("Ingrese la clave de seguridad "), QStringLiteral("Seguridad del Sistema"));
    // An empty optional means there is no answer to work with, and the action ends with the
    // percentage untouched. An empty text is still an answer and goes on to be checked.
    if (!clave)
        return;
    try {
        switch (VerificarClaveGerente(ConexionCentral(), SesionActual().IdCentro, *clave,
                                      InstalacionActual().ClaveCifrado)) {
        case ClaveGerente::SinGerente:
            MsgBox(QStringLiteral("EL CENTRO HIPICO NO TIENE UN USUARIO GERENTE, NO SE PUEDE CAMBIAR EL PORCENTAJE"),
                   Icono::Critico, QStringLiteral("Seguridad del Sistema"));
            return;
        case ClaveGerente::Incorrecta:
            MsgBox(QStringLiteral("CLAVE INCORRECTA, EL PORCENTAJE NO SE CAMBIO"), Icono::Critico,
                   QStringLiteral("Seguridad del Sistema"));
            return;
        case ClaveGerente::Correcta:
            break;
        }
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO VERIFICAR LA CLAVE"), e);
        return;
    }
    const std::optional<QString> respuesta =
        InputBox(QStringLiteral("Ingrese el porcentaje del remate "), QStringLiteral("Cambio de Porcentaje"));
    if (!respuesta)
        return;
    const NumeroTecleado porcentaje = LeerPorcentaje(*respuesta);
    if (!porcentaje.leido()) {
        AvisarTablero(porcentaje.rechazo);
        return;
    }
    // El porcentaje se guarda en las filas de las carreras que se abran después.
    ParametrosActuales().PorcentajeRemate = *porcentaje.valor;
    // Must come after the assignment above, because both methods read the percentage from
    // ParametrosActuales().
    Calcular_Tabla1();
    Calcular_Tabla2();
    MsgBox(QStringLiteral("Los cambios se han hecho con exito"), Icono::Informacion,
           QStringLiteral("Modificacion de Parametros"));
}

// Rebuilds the screen from the stored race in three steps: clear, show, square up. NumeroCarrera
// is read after LIMPIAR has run, so LIMPIAR has to leave it intact for the same race to come back.
// Text typed but not saved is lost.
void Form_SubastaINT_2T::recargarCarreraMostrada()
{
    try {
        LIMPIAR();
        MostrarCarrera(NumeroCarrera);
        Cuadrar();
    } catch (const std::exception& e) {
        AvisarFalla(QStringLiteral("NO SE PUDO LEER LA CARRERA"), e);
    }
}

void Form_SubastaINT_2T::dupli_menu_Click()
{
    if (!Preguntar(QStringLiteral(" ¿Esta usted seguro de querer poner todos los caballos para la casa?"),
                   QStringLiteral("confirmar")))
        return;
    if (NumeroCarrera == 0 || IdHipodromo == 0)
        return;
    if (!nivelGuardaCompradores()) {
        AvisarTablero(QStringLiteral("SU NIVEL DE USUARIO NO PERMITE CAMBIAR COMPRADORES, NO SE GUARDO NADA"));
        return;
    }
    try {
        // Set before carreraActual() is called on the next line, so the operation is built with
        // the member already up to date.
        FechaCarrera = FechaNegocio(RsConfiguracion());
        // The result is not needed here: accepted, refused or failed, control reaches the reload
        // below.
        rechazado(TodosParaLaCasa(ConexionCentral(), carreraActual()));
    } catch (const std::exception& e) {
        AvisarNoGuardado(e);
    }
    // La pantalla muestra lo guardado.
    recargarCarreraMostrada();
}

// Changes only the screen; Label_numero_Click does the saving. The band shares grid cells with the
// row's boxes, so it has to be raised to cover them.
void Form_SubastaINT_2T::marcarInvalidado(int i)
{
    Renglon& r = renglones[static_cast<size_t>(i)];
    r.Text_ETI_RET->setText(QStringLiteral("INVALIDADO"));
    PonerFondo(*r.Text_ETI_RET, RojoInvalidado);
    r.Text_ETI_RET->show();
    r.Text_ETI_RET->raise();
    // The previous value is put back, instead of false, so that a caller already in the middle of
    // a load keeps its flag. clear() and setText() emit textChanged before returning, so the
    // handlers run while cargando_ is true.
    const bool antes = cargando_;
    cargando_ = true;
    for (QLineEdit* c : {r.Text_Tabla1, r.Text_Tabla2, r.Text_Mesa1, r.Text_Mesa2})
        c->clear();
    r.Text_Invalidado->setText(QStringLiteral("1"));
    cargando_ = antes;
}

void Form_SubastaINT_2T::Label_numero_Click(int i)
{
    if (CarreraCerrada != 0 || i < 0 || i >= static_cast<int>(renglones.size()))
        return;
    Renglon& r = renglones[static_cast<size_t>(i)];
    // The row is marked before the database answers, so both failure paths below have to redraw it
    // from leida, which still holds the earlier values at that point.
    marcarInvalidado(i);
    if (r.Text_IdCaballo->text().isEmpty())
        return;  // un renglón sin caballo sólo se marca en pantalla
    try {
        const Guardado g = InvalidarCaballo(ConexionCentral(), carreraActual(), r.leida.idCarrera);
        if (rechazado(g)) {
            mostrarRenglonGuardado(i);
            return;
        }
        // Keeps leida equal to the saved row after a successful invalidation. Without this, a
        // later mostrarRenglonGuardado, such as the one a double click triggers, would work from
        // the old amounts and buyers.
        r.leida.tabla1 = r.leida.tabla2 = 0;
        r.leida.mesa1 = r.leida.mesa2 = QStringLiteral("INV");
        r.leida.invalidado = 1;
    } catch (const std::exception& e) {
        AvisarNoGuardado(e);
        mostrarRenglonGuardado(i);
    }
}

// El clic ya invalidó el caballo; el doble clic sólo deja la pantalla como lo guardado.
void Form_SubastaINT_2T::Label_numero_DblClick(int i)
{
    // The bounds are tested first because the last condition indexes the vector. A row without a
    // horse has nothing saved, so the mark left by the single click stays.
    if (i < 0 || i >= static_cast<int>(renglones.size()) || renglones[static_cast<size_t>(i)].Text_IdCaballo->text().isEmpty())
        return;
    mostrarRenglonGuardado(i);
}

// Works backwards: the user gives the final amount and the pot is worked out from it and the two
// round totals now on screen.
void Form_SubastaINT_2T::Label2_Click()
{
    const std::optional<QString> respuesta =
        InputBox(QStringLiteral("Ingrese el monto final"), QStringLiteral("REDONDEAR REMATE"));
    if (!respuesta)
        return;
    const NumeroTecleado monto = LeerMontoFinal(*respuesta);
    if (!monto.leido()) {
        AvisarTablero(monto.rechazo);
        return;
    }
    // The cast drops any fraction, so 1500.75 would become 1500, and the pot is computed from that
    // whole number.
    MontoFinal = static_cast<qint64>(*monto.valor);
    const double pote =
        PoteDeMontoFinal(MontoFinal, MontoCeldaOCero(text_total_t1->text()), MontoCeldaOCero(text_total_t2->text()));
    Text_Pote->setText(TextoMontoTablero(pote));
    // Setting the text from code moves no focus, so the save that normally follows leaving the box
    // has to be called explicitly.
    guardarPote();
}
