/*
 * Keeps the tickets in the order they were sold and finds one by its number through a hash of
 * positions, while results come from ordered maps; a key that is not there gives null.
 */
#include "dia/Libro.h"

namespace dia {

void Libro::agregar(Boleto boleto)
{
    // The size before the append is the position the ticket will take, and its number has to be
    // read before the move.
    porNumero.insert(boleto.nuBoleto, static_cast<qsizetype>(boletos.size()));
    boletos.push_back(std::move(boleto));
}

// The pointer goes into the vector, so a later agregar may leave it dangling.
Boleto* Libro::buscar(const QString& nuBoleto)
{
    const auto i = porNumero.constFind(nuBoleto);
    return i == porNumero.cend() ? nullptr : &boletos[static_cast<std::size_t>(*i)];
}

const Boleto* Libro::buscar(const QString& nuBoleto) const
{
    const auto i = porNumero.constFind(nuBoleto);
    return i == porNumero.cend() ? nullptr : &boletos[static_cast<std::size_t>(*i)];
}

const ResultadoCarrera* Libro::resultado(const CarreraDia& carrera) const
{
    const auto i = resultados.find(carrera);
    return i == resultados.end() ? nullptr : &i->second;
}

const ResultadoPickDia* Libro::resultadoPick(qint64 hipodromo, int patas, int primera) const
{
    const auto i = picks.find({hipodromo, patas, primera});
    return i == picks.end() ? nullptr : &i->second;
}

}  // namespace dia
