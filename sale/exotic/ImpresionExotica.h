#pragma once

#include "sale/exotic/BoletoExotico.h"
#include "sale/exotic/ImpresoExotico.h"

class Form_Venta;

// Un boleto exótico o pick ya guardado, en la ventana de venta: lo que ella anota de él y su
// impresión. Lo usan los marcos de Exacta, Trifecta, Superfecta y Pick.

// Lo que la ventana guarda del boleto recién vendido (Form_Venta::AnotarBoleto): su monto (en
// dólares), su clave, su número y sus claves de sello.
void AnotarBoletoEnVentana(Form_Venta& venta, double monto, const BoletoExoticoGuardado& boleto);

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
