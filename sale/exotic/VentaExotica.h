#pragma once

#include "core/Codigos.h"
#include "core/Montos.h"
#include "core/db/Conexion.h"
#include "sale/ConfiguracionBoleto.h"
#include "sale/VentaRechazadaPor.h"
#include "sale/exotic/BoletoExotico.h"
#include "sale/exotic/JugadaExotica.h"

#include <QDate>
#include <QString>
#include <QTime>


// La venta de un boleto de Exacta, Trifecta o Superfecta: revisiones, fila de ma_exoticas
// con su número y sellos, y una fila de combinación por combinación, todo en una sola
// transacción. Operación de datos: no lee ventanas ni la sesión.

struct SolicitudExotica {
    CodigoJuego juego = CodigoJuego::Exacta;
    qint64 idUsuario = 0;
    qint64 idCentro = 0;
    ModoMoneda moneda = ModoMoneda::Dolar;
    double valorDolar = 0;
    qint64 idHipodromo = 0;
    qint64 carrera = 0;           // el número de la carrera del marco (-1 si no es un entero)
    SeleccionExotica seleccion;   // los caballos marcados de cada llegada
    QString cantidad;             // como se escribió en la casilla de cantidad
    double factor = 0;            // FactorPrecio
    qint64 cantidadCaballos = 0;  // corredores contados al cargar la carrera en la ventana
    qint64 minimoCaballos = 0;    // MinCaballosExacta / Trifecta / Superfecta de la ventana
    qint64 maximoCombinaciones = 50000;
    // La revisión de los caballos que corren contra el mínimo del juego en configuracion
    // (exacta_cantcab, ...). Sólo la segunda orden alterna de la Exacta la omite.
    bool revisarCorriendo = true;
};

// Lo que la venta leyó de configuracion, dentro de su transacción.
struct ConfiguracionExotica : ConfiguracionBoleto {
    qint64 cantidadMinima = 0;  // exacta_cantcab, trifecta_cantcab o super_cantcab
    double factor = 0;          // el primer factor de precio (`factor`)
    qint64 clave = 0;           // la clave de la fila del boleto, de la secuencia
};

struct VentaExoticaHecha {
    JugadaExotica jugada;
    BoletoExoticoGuardado boleto;
    ConfiguracionExotica configuracion;
};

class VentaExoticaRechazada : public VentaRechazadaPor<RechazoExotico> {
public:
    using VentaRechazadaPor::VentaRechazadaPor;
};

// Vende el boleto. Revisiones, en este orden (la primera que falla lanza
// VentaExoticaRechazada y no se escribe nada):
// 1. taquilla en moneda nacional con valor del dólar 0, antes de leer nada;
// 2. dentro de la transacción, con las filas de la carrera leídas con bloqueo compartido
//    (un cierre o un retiro espera a que esta venta termine, o la venta lo ve): los caballos
//    que corren deben ser más que el mínimo del juego en configuracion; la carrera debe tener
//    filas; todas con venta 1; los corredores contados por la ventana, al menos su mínimo;
// 3. la jugada (RevisarJugadaExotica);
// 4. cada caballo marcado debe tener su fila en la carrera, sin retirar ni bloquear;
// 5. las combinaciones no pueden pasar de maximoCombinaciones.
// Luego guarda la fila del boleto con su número y sus sellos (su clave la dio la lectura de
// la configuración) y sus combinaciones en INSERTs de varias filas, y confirma. Lanza ErrorBD
// por fallas de la base, tras deshacer todo. Si la conexión se pierde con la fila del boleto
// ya escrita o en el COMMIT, busca el boleto (BoletoGuardadoTrasPerdida): guardado, la venta
// se hizo; si no, lanza la pérdida; BoletoEnDuda si no se pudo saber.
VentaExoticaHecha VenderExotica(Conexion& con, const SolicitudExotica& solicitud);
