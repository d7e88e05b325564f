#include "PictureDialogs.h"

#include "PictureFileName.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStorageInfo>

namespace {

PictureDialogs &current()
{
    static PictureDialogs dialogs;
    return dialogs;
}

// Qt's file dialog reads the files of the folder it shows to learn their kinds, and some files of the
// kernel's own file systems (/proc, /sys, /dev) never answer: the dialog would hang there.
bool listable(const QString &folder)
{
    static const QList<QByteArray> kernels { "proc", "sysfs", "devtmpfs", "devpts", "debugfs", "tracefs" };
    const QStorageInfo storage(folder);
    return !storage.isValid() || !kernels.contains(storage.fileSystemType());
}

// The dialog opens in the suggestion's folder with its name typed in; a name typed into a folder of the
// kernel comes back in the folder pictures are saved in.
QString askFileNameInDialog(QWidget *parent, PictureDialogs::File kind, const QString &suggestion)
{
    const bool png = kind == PictureDialogs::File::Png;
    QFileDialog dialog(parent, PictureDialogs::title(kind));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(
        png ? PictureDialogs::tr("PNG-Bilder (*.png)") : PictureDialogs::tr("SVG-Bilder (*.svg)"));
    dialog.setDefaultSuffix(png ? QStringLiteral("png") : QStringLiteral("svg"));
    const QFileInfo suggested(suggestion);
    if (listable(suggested.absolutePath())) {
        dialog.setDirectory(suggested.absolutePath());
        dialog.selectFile(suggestion);
    } else {
        dialog.setDirectory(PictureFileName::folder());
        dialog.selectFile(suggested.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool askPrinterInDialog(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(PictureDialogs::tr("Drucken"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void PictureDialogs::use(PictureDialogs dialogs)
{
    current() = std::move(dialogs);
}

QString PictureDialogs::fileName(QWidget *parent, File kind, const QString &suggestion)
{
    const auto &ask = current().askFileName;
    return ask ? ask(parent, kind, suggestion) : askFileNameInDialog(parent, kind, suggestion);
}

bool PictureDialogs::printer(QWidget *parent, QPrinter *printer)
{
    const auto &ask = current().askPrinter;
    return ask ? ask(parent, printer) : askPrinterInDialog(parent, printer);
}

void PictureDialogs::error(QWidget *parent, const QString &title, const QString &text)
{
    const auto &show = current().showError;
    if (show)
        show(parent, title, text);
    else
        QMessageBox::warning(parent, title, text);
}

QString PictureDialogs::title(File kind)
{
    return kind == File::Png ? tr("Bild speichern") : tr("Als SVG speichern");
}
