/*
 * Gives the PC's time from a replaceable function, or the system clock while none is set.
 */
#include "core/Reloj.h"

namespace {
std::function<QDateTime()>& reloj()
{
    static std::function<QDateTime()> r;
    return r;
}
}  // namespace

QDateTime AhoraPC() { return reloj() ? reloj()() : QDateTime::currentDateTime(); }

void FijarRelojPC(std::function<QDateTime()> r) { reloj() = std::move(r); }
