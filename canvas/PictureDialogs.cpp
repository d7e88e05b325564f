#include "PictureDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

PictureDialogs &current()
{
    static PictureDialogs dialogs;
    return dialogs;
}

// The dialog opens in the suggestion's folder with its name typed in.
QString askFileNameInDialog(QWidget *parent, PictureDialogs::File kind, const QString &suggestion)
{
    const bool png = kind == PictureDialogs::File::Png;
    QFileDialog dialog(parent, PictureDialogs::title(kind));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(
        png ? PictureDialogs::tr("PNG-Bilder (*.png)") : PictureDialogs::tr("SVG-Bilder (*.svg)"));
    dialog.setDefaultSuffix(png ? QStringLiteral("png") : QStringLiteral("svg"));
    dialog.setDirectory(QFileInfo(suggestion).absolutePath());
    dialog.selectFile(suggestion);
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
