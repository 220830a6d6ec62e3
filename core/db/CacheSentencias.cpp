/*
 * Pairs a map of prepared statements with a list of their texts in order of use; each entry holds
 * its list iterator, so reordering needs no list search.
 */
#include "core/db/CacheSentencias.h"

#include <utility>

ManejadorOdbc* CacheSentencias::buscar(const QString& sql)
{
    const auto it = sentencias_.find(sql);
    if (it == sentencias_.end())
        return nullptr;
    // splice relinks the node, so the stored iterator stays valid.
    usos_.splice(usos_.end(), usos_, it->second.uso);
    return &it->second.sentencia;
}

ManejadorOdbc& CacheSentencias::guardar(const QString& sql, ManejadorOdbc sentencia)
{
    // With the old entry left in, emplace would discard the new statement.
    quitar(sql);
    if (sentencias_.size() >= kCapacidad && !usos_.empty()) {
        // The key lives in the front node, so erase precedes pop.
        sentencias_.erase(usos_.front());
        usos_.pop_front();
    }
    usos_.push_back(sql);
    const auto it = sentencias_.emplace(sql, Entrada{std::move(sentencia), std::prev(usos_.end())}).first;
    return it->second.sentencia;
}

void CacheSentencias::quitar(const QString& sql)
{
    const auto it = sentencias_.find(sql);
    if (it == sentencias_.end())
        return;
    usos_.erase(it->second.uso);
    sentencias_.erase(it);
}

void CacheSentencias::rechazar(const QString& sql)
{
    quitar(sql);
    // Una conexión que arma muchos textos distintos no junta rechazos sin fin.
    if (rechazadas_.size() >= kRechazadasMaximas)
        rechazadas_.clear();
    rechazadas_.insert(sql);
}

void CacheSentencias::vaciar()
{
    // Rejected texts stay remembered.
    sentencias_.clear();
    usos_.clear();
}
