/*
 * Builds the "about" window and registers a factory for it under the name "frmAbout", so it can be
 * created without the caller knowing the class. The constructor lays out three centred labels and
 * finishes by calling Form_Load.
 */
#include "app/frmAbout.h"

#include "app/Login.h"
#include "core/Centrado.h"
#include "core/RegistroVentanas.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const RegistroVentana registro(QStringLiteral("frmAbout"), [] {
    auto* ventana = new frmAbout;
    // The factory keeps no pointer: closing the window destroys it, so a pointer kept by a caller
    // dangles afterwards.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    return ventana;
});
}  // namespace

frmAbout::frmAbout(QWidget* padre) : QWidget(padre, Qt::Window)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("ACERCA "));

    auto* logo = new QLabel(QStringLiteral("KESTO LANE INT"), this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: rgb(0, 64, 128);"));

    auto* version = new QLabel(kEtiquetaVersion, this);
    version->setObjectName(QStringLiteral("Label3"));
    version->setAlignment(Qt::AlignCenter);

    auto* credito = new QLabel(QStringLiteral("Este Producto fue elaborado "), this);
    credito->setObjectName(QStringLiteral("Label1"));
    credito->setAlignment(Qt::AlignCenter);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(logo);
    capa->addWidget(version);
    capa->addWidget(credito);
    resize(360, 200);
    // Comes after resize so that centring works with the final size.
    Form_Load();
}

void frmAbout::Form_Load() { CentrarFormulario(*this); }
