/*
 * Drives the reading and showing of a centre's form from one table indexed by box number. A table
 * row settles whether the box holds text or an amount, which column it edits and which label a
 * rejection carries. Reading goes through the boxes in order and stops at the first one refused,
 * so the caller must look at invalida before using the values. Showing goes the other way, from
 * stored value to text.
 */
#include "masterdata/centros/CamposCentro.h"

#include "core/AnchosColumnas.h"
#include "core/Montos.h"
#include "core/NivelesUsuario.h"
#include "core/NumerosTecleados.h"
#include "core/ValoresGuardables.h"

namespace {
constexpr const char* kSubasta = "SUBASTA";
constexpr const char* kPorcentajes = "PORCENTAJES ";
constexpr const char* kTopes = "TOPES";
constexpr const char* kOtros = "OTROS";
constexpr const char* kIncentivos = "INCENTIVOS";
}  // namespace

// A row's position is the box index shared by the typed texts, the values read and FichaCentro,
// whose nombre() takes box 0. Reordering rows would change which text goes to which column. The
// row count must match kNumeroCajas: extra rows do not compile, but missing ones would be filled
// with null pointers.
const std::array<CajaCentro, kNumeroCajas> kCajas = {{
    {"Centro Hípico", "", "ch", LecturaCaja::Texto, 0},
    {"Contacto", "", "contacto", LecturaCaja::Texto, 0},
    {"Teléfonos", "", "telefono", LecturaCaja::Texto, 0},
    {"Razon Social", "", "name_empresa", LecturaCaja::Texto, 4},
    {"Rif", "", "rif_empresa", LecturaCaja::Texto, 45},
    {"Dirección", "", "direccion_empresa", LecturaCaja::Texto, 0},
    {"Correo", "", "correo", LecturaCaja::Texto, 255},
    {"Encargado", "", "encargado", LecturaCaja::Texto, 25},
    {"Tlf Encargado", "", "telefono_enc", LecturaCaja::Texto, 25},
    {"% Descuento", kSubasta, "por_remate", LecturaCaja::Monto, 0},
    {"% Casa", kSubasta, "por_rematecasa", LecturaCaja::Monto, 0},
    {"% Centro Hípico", kPorcentajes, "por_ch", LecturaCaja::Monto, 0},
    {"% Casa", kPorcentajes, "por_casa", LecturaCaja::Monto, 0},
    {"% Admin", kPorcentajes, "por_admin", LecturaCaja::Monto, 0},
    {"Apuesta Max Win", kTopes, "apuesta_maxwin", LecturaCaja::MontoRequerido, 0},
    {"Apuesta Max Place", kTopes, "apuesta_maxplace", LecturaCaja::MontoRequerido, 0},
    {"Apuesta Max Show", kTopes, "apuesta_maxshow", LecturaCaja::MontoRequerido, 0},
    {"Maximo pago de Apuesta", kOtros, "maxapagarjuegos", LecturaCaja::Monto, 0},
    // La columna es de texto y guarda códigos como "AF-0001": se lee como texto.
    {"Nº De Afiliación", kOtros, "nu_afiliacion", LecturaCaja::Texto, 0},
    {"Valor Dolar", kOtros, "valor_dolar", LecturaCaja::MontoRequerido, 0},
    {"Por Devolución", kOtros, "por_dev", LecturaCaja::MontoRequerido, 0},
    {"Monto minimo para la Devolución", kOtros, "montomindev", LecturaCaja::MontoRequerido, 0},
    {"H. Clase A", kIncentivos, "incentivo_ca", LecturaCaja::MontoRequerido, 0},
    {"H. Clase B", kIncentivos, "incentivo_cb", LecturaCaja::MontoRequerido, 0},
    {"H. Clase C", kIncentivos, "incentivo_cc", LecturaCaja::MontoRequerido, 0},
}};

bool esMonto(LecturaCaja lectura) { return lectura != LecturaCaja::Texto; }

int LimiteCaja(std::size_t caja)
{
    // at() throws on an index past the table. A positive limit of its own wins, so Correo gives
    // 255; Contacto has 0 and falls back to the width of its column.
    const CajaCentro& c = kCajas.at(caja);
    if (c.limite > 0)
        return c.limite;
    return esMonto(c.lectura) ? 32767 : AnchoDeColumna("centroshipicos", c.columna);
}

LecturaCajas LeerCajasCentro(const std::array<QString, kNumeroCajas>& textos)
{
    LecturaCajas lectura;
    for (std::size_t i = 0; i < kNumeroCajas; ++i) {
        const LecturaCaja regla = kCajas[i].lectura;
        const QString rotulo = QString::fromUtf8(kCajas[i].rotulo);
        if (!esMonto(regla)) {
            // Trimming comes before the check, so outer blanks do not count against the column
            // width, and the trimmed text is also what is stored.
            const QString texto = textos[i].trimmed();
            // La columna manda aunque el límite de tecleo sea mayor (el correo admite 255).
            lectura.rechazo = RechazoTexto(rotulo, texto, AnchoDeColumna("centroshipicos", kCajas[i].columna));
            if (!lectura.rechazo.isEmpty()) {
                lectura.invalida = i;
                return lectura;
            }
            lectura.valores[i] = texto;
            continue;
        }
        // Montos y porcentajes, como toda caja de montos: cifras y un punto decimal ("." o ","),
        // a lo sumo dos decimales, sin signo.
        const MontoVacio vacio = regla == LecturaCaja::MontoRequerido ? MontoVacio::Rechazar : MontoVacio::Cero;
        // The table decides what a blank means: in "% Casa" it is read as 0, in "Valor Dolar" it
        // is refused.
        const NumeroTecleado monto = LeerNumeroTecleado(rotulo, textos[i], CajaNumero::Monto, vacio);
        if (!monto.leido()) {
            // The index is what marks the failure, since the message can be empty; values of
            // earlier boxes stay filled in and later ones stay null.
            lectura.invalida = i;
            lectura.rechazo = monto.rechazo;
            return lectura;
        }
        lectura.valores[i] = *monto.valor;
    }
    return lectura;
}

QString TextoDeCaja(std::size_t caja, const QVariant& valor)
{
    // The range test must come first because operator[] does no checking; an index past the table
    // is shown as plain text. A null amount converts to 0 before it is formatted.
    if (caja < kNumeroCajas && esMonto(kCajas[caja].lectura))
        return TextoNumeroCaja(valor.toDouble());
    return valor.toString();
}

// For example, "  La Fija " becomes "LA FIJA"; blanks inside the name are kept.
QString NombreNormalizado(const QString& texto) { return texto.trimmed().toUpper(); }

bool AdministraCentros(QStringView nivel)
{
    return esNivelAdministrador(nivel);
}
