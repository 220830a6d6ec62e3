#include "core/LetrasPantalla.h"

#include <QApplication>
#include <QFontInfo>

namespace {

QFont letra(const char* familia, double puntos, bool negrita)
{
    QFont f(QString::fromLatin1(familia));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    // Sin sustituta por estilo: la familia es la que se pidió o la que fontconfig tenga por igual.
    f.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    return f;
}

}  // namespace

QFont LetraPantalla() { return letra(LetrasPantalla::kFamilia, LetrasPantalla::kPuntos, false); }

QFont LetraTimes(double puntos, bool negrita) { return letra(LetrasPantalla::kFamiliaTimes, puntos, negrita); }

QFont LetraVerdana(double puntos) { return letra(LetrasPantalla::kFamiliaVerdana, puntos, false); }

bool PonerLetraPantalla()
{
    const QFont f = LetraPantalla();
    QApplication::setFont(f);
    return QFontInfo(f).family() == QString::fromLatin1(LetrasPantalla::kFamilia);
}
