#pragma once

#include <QObject>

class QEvent;
class QWidget;

// Filtros de teclas de los campos de entrada. Cada uno recibe el código Windows-1252
// (0-255) del carácter tecleado y devuelve el código que se deja pasar: el mismo, otro,
// o 0 para tragarse la tecla. Enter (13) y Retroceso (8) pasan siempre por los filtros
// numéricos; los demás caracteres de control se tragan.

int SoloNumeros(int codigo);           // cifras
int SoloNumerosComa(int codigo);       // cifras y ","
int SoloNumerosPuntoComa(int codigo);  // cifras, "." y ","
int SoloNumerosComaGuion(int codigo);  // cifras, "," y "-"
// Los de las cajas de montos: "." y "," son los dos el punto decimal (y en las de cantidades
// enteras el punto entra para que se rechace, nunca para perderse).
int SoloNumerosPuntoComaGuion(int codigo);  // cifras, ".", "," y "-" (el pote del tablero)

// Mayúscula Windows-1252 del carácter ("ñ" -> "Ñ", "ÿ" -> "Ÿ"); los que no tienen
// mayúscula en la tabla vuelven igual. Nunca devuelve 0 para un código distinto de 0.
int Mayusculas(int codigo);

// Controles, espacio, cifras y letras A-Z (en mayúscula), además de "`", 164, 165 y 255;
// se traga la puntuación, los símbolos y las letras acentuadas.
int SoloLetrasNumeros(int codigo);

using FiltroCodigo = int (*)(int);

// Aplica un filtro de teclas a lo que se teclea en un widget. Sólo filtra la entrada de
// caracteres imprimibles: la tecla se traga si el filtro da 0 y se cambia por el carácter
// que devuelve si es otro. Las teclas sin texto (flechas, Inicio, Fin, Supr) y las de
// control (Retroceso, Enter, Tab, Esc, atajos con Ctrl) siguen su camino normal.
class FiltroTeclas : public QObject {
    Q_OBJECT

public:
    explicit FiltroTeclas(FiltroCodigo filtro, QObject* padre = nullptr);

    // Crea un filtro hijo del widget y lo instala en él.
    static FiltroTeclas& instalar(QWidget& widget, FiltroCodigo filtro);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    FiltroCodigo filtro_;
    bool reenviando_ = false;
};
