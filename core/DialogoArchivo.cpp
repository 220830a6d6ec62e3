#include "core/DialogoArchivo.h"

#include "core/TraduccionQt.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace {

// Columna de la fecha de modificación en el modelo de archivos de Qt.
constexpr int kColumnaFecha = 3;

// El modelo de archivos del diálogo con la fecha en el formato del programa.
class FechasEnEspanol : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int rol) const override
    {
        if (rol == Qt::DisplayRole && indice.column() == kColumnaFecha)
            if (const auto* archivos = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QDateTime cuando = archivos->lastModified(mapToSource(indice));
                if (cuando.isValid())
                    return cuando.date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                           TextoHoraReloj(cuando.time());
            }
        return QIdentityProxyModel::data(indice, rol);
    }
};

}  // namespace

std::unique_ptr<QFileDialog> CrearDialogoGuardar(QWidget* padre, const QString& titulo, const QString& nombre,
                                                 const QString& filtro)
{
    auto dialogo = std::make_unique<QFileDialog>(padre, titulo, nombre, filtro);
    // El diálogo de Qt, no el del escritorio: es el que el programa pone en español.
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setProxyModel(new FechasEnEspanol(dialogo.get()));  // el diálogo es su dueño
    dialogo->setLocale(IdiomaDelPrograma());
    // El tamaño, el tipo ("documento PDF") y la fecha con la hora en español ("27/12/2026
    // 12:19 P. M."), cada columna tan ancha como su encabezado y su texto más largo: los anchos
    // que Qt les da son los de sus textos en inglés y los cortan.
    for (QTreeView* detalles : dialogo->findChildren<QTreeView*>())
        for (int columna = 1; columna <= kColumnaFecha; ++columna)
            detalles->header()->setSectionResizeMode(columna, QHeaderView::ResizeToContents);
    return dialogo;
}

QString PedirRutaParaGuardar(QWidget* padre, const QString& titulo, const QString& nombre, const QString& filtro)
{
    const std::unique_ptr<QFileDialog> dialogo = CrearDialogoGuardar(padre, titulo, nombre, filtro);
    if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty())
        return {};
    return dialogo->selectedFiles().constFirst();
}
