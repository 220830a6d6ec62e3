#pragma once

#include "sale/exotic/ImpresoExotico.h"

class Form_Venta;

// La impresión de un boleto exótico o pick ya guardado, desde la ventana de venta. La usan
// los marcos de Exacta, Trifecta, Superfecta y Pick.

// Los datos del boleto impreso que no dependen del juego: centro, taquillero, empresa,
// hipódromo, días de caducidad, moneda y valor del dólar de la ventana y la sesión, y la
// cabecera que pide configuracion (impresion_datos, empresa, rif, leídos por la venta). Quien
// llama pone el juego, la jugada, las cuentas, el monto, el número, la fecha y la hora.
DatosImpresoExotico DatosImpresoDeVentana(const Form_Venta& venta, int impresionDatos, const QString& empresa,
                                          const QString& rif);

// Imprime el boleto por el destino de los ajustes (ImprimirBoleto), con el Code 128 de su
// número. Si no se puede, dice que el boleto quedó guardado y pregunta si se intenta de
// nuevo, hasta que se imprima o el taquillero diga que no. true si se imprimió.
bool ImprimirBoletoGuardado(const DatosImpresoExotico& datos);
