/*
 * Shows the fixed messages shared by the record windows, nearly all through MsgBox.
 * ConfirmarBorrado is the one that returns an answer, and Requeridos also colours the fields it is
 * given. Database errors enter through ErrorBase, or through FallaSilenciosa when a step should
 * normally end quietly.
 */
#include "masterdata/marco/MensajesMaestros.h"

#include "core/Dialogos.h"
#include "core/db/ErrorBD.h"
#include "masterdata/marco/ColoresCampos.h"

#include <QWidget>

namespace MensajesMaestros {

void Almacenado()
{
    MsgBox(QStringLiteral("Los datos fueron almacenados satisfactoriamente"), Icono::Informacion, TituloSistema);
}

void Modificado()
{
    MsgBox(QStringLiteral("Los datos fueron Modificados satisfactoriamente"), Icono::Informacion, TituloSistema);
}

void Eliminado()
{
    MsgBox(QStringLiteral("El Registro fue Eliminado Satisfactoriamente"), Icono::Informacion, TituloSistema);
}

bool ConfirmarBorrado()
{
    return Preguntar(QStringLiteral(" ¿Esta usted seguro de querer borrar este registro?"), QStringLiteral("confirmar"),
                     Icono::Pregunta);
}

void Requeridos(const QList<QWidget*>& vacios)
{
    MsgBox(QStringLiteral(" Debe llenar los registros en Amarillo necesariamennte"), Icono::Critico,
           QStringLiteral("Informacion del Sistema"));
    // Nothing here restores the background, so the caller has to do so once the field is filled.
    // An empty list still shows the message.
    for (QWidget* campo : vacios)
        FijarFondo(*campo, ColoresCampos::Requerido);
}

void SinCambios()
{
    MsgBox(QStringLiteral("No se guardó ningún cambio: el registro ya tenía esos datos."), Icono::Exclamacion,
           TituloSistema);
}

void RegistroInexistente()
{
    MsgBox(QStringLiteral("No se guardó ningún cambio: el registro ya no existe. Actualice la lista e intente de "
                          "nuevo."),
           Icono::Exclamacion, TituloSistema);
}

void ErrorBase(const ErrorBD& error)
{
    // A lost connection is tested first and returns, so exactly one message appears. The error's
    // own text is not shown in either case.
    if (error.conexionPerdida()) {
        MsgBox(QStringLiteral("Se perdió la conexión con el servidor central. Verifique la red e intente de nuevo."),
               Icono::Critico, TituloSistema);
        return;
    }
    MsgBox(QStringLiteral("La base de datos no aceptó la operación; no se guardó ningún cambio."), Icono::Critico,
           TituloSistema);
}

void FallaSilenciosa(const ErrorBD& error)
{
    // Any other database error is dropped here without a trace for the user.
    if (error.conexionPerdida())
        ErrorBase(error);
}

void MontoInvalido(const QString& campo, const QString& texto)
{
    // Passing both values to one arg() call replaces them in a single pass, so a "%2" typed by the
    // user stays literal. Text "12x" in field "Monto" gives: El valor "12x" de Monto.
    MsgBox(QStringLiteral("El valor \"%1\" de %2 no es un número válido. Use sólo cifras y una coma o un punto "
                          "decimal.")
               .arg(texto, campo),
           Icono::Critico, TituloSistema);
}

void NoGuardable(const QString& rechazo) { MsgBox(rechazo, Icono::Critico, TituloSistema); }

}  // namespace MensajesMaestros
