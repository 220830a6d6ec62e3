#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <stdexcept>

// Ajustes de la impresora de boletos de este equipo, guardados en el archivo QL2.bin de
// la carpeta de configuración: una línea de cinco campos separados por comas, los textos
// entre comillas dobles y en Windows-1252, los números sin comillas, terminada en CR LF:
//
//     "WINDOWS2:",1,1,10,"EPSON TM-T20"\r\n
//
// Sólo la ventana de configuración de impresión escribe el archivo; un equipo donde
// nunca se guardaron los ajustes no lo tiene.
struct AjustesImpresion {
    // "WINDOWS2:" impresora de Qt, "WINDOWS:" cola predeterminada en crudo, otro texto un
    // puerto o una ruta escritos en crudo.
    QString DestinoImpresion;
    int ImprimirBoletos = 0;       // 1: se imprimen boletos, recibos, resúmenes y volantes
    int ImprimirCodigoBarras = 0;  // 1: los boletos por la impresora de Qt llevan código de barras
    int TamanoLetra = 0;           // puntos de la letra de la impresora de Qt
    QString NombreImpresora;       // impresora que se hace predeterminada; puede ir vacío

    bool operator==(const AjustesImpresion&) const = default;
};

class ErrorAjustesImpresion : public std::runtime_error {
public:
    explicit ErrorAjustesImpresion(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// Los ajustes de este proceso. Vacíos y en cero hasta que se leen del archivo.
AjustesImpresion& AjustesImpresora();

// CarpetaConfiguracion() + "/QL2.bin".
QString ArchivoAjustesImpresion();

// Lee los cinco campos en su orden sobre `ajustes`. Si el archivo no existe, no se puede
// leer, tiene menos de cinco valores o uno de los tres números no es un entero de 16 bits,
// lanza ErrorAjustesImpresion; los campos leídos antes del fallo quedan ya en `ajustes` y
// los demás como estaban.
void LeerAjustesImpresion(const QString& archivo, AjustesImpresion& ajustes);
// Igual, partiendo de unos ajustes vacíos; devuelve los cinco valores.
AjustesImpresion LeerAjustesImpresion(const QString& archivo);
// Lee ArchivoAjustesImpresion() sobre AjustesImpresora().
void LeerAjustesImpresion();

// Por qué los ajustes no se pueden guardar tal cual (un texto con comillas, saltos de
// línea o caracteres que Windows-1252 no tiene; un número fuera de 16 bits); nullopt si
// se pueden.
std::optional<QString> ProblemaAjustesImpresion(const AjustesImpresion& ajustes);

// La línea del archivo, en Windows-1252, con su CR LF. Lanza ErrorAjustesImpresion si
// ProblemaAjustesImpresion da un problema.
QByteArray LineaAjustesImpresion(const AjustesImpresion& ajustes);

// Escribe el archivo entero de una vez: o queda la línea nueva completa o queda el archivo
// anterior intacto. Crea la carpeta si falta. Lanza ErrorAjustesImpresion, con el motivo,
// si no se pudo.
void EscribirAjustesImpresion(const QString& archivo, const AjustesImpresion& ajustes);

// El tamaño de letra de un texto tecleado: el número inicial del texto ("." decimal; 0 si
// no empieza por un número) redondeado al entero, las mitades al par: "9.6" -> 10,
// "8.5" -> 8, "abc" -> 0. nullopt si no cabe en 16 bits.
std::optional<int> LeerTamanoLetra(QStringView texto);
