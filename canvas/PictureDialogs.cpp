#include "PictureDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStyle>

namespace {

// Built at first use with every function empty, so the real dialogs serve until use is called.
PictureDialogs &current()
{
    static PictureDialogs dialogs;
    return dialogs;
}

// Gives the files in the dialog their icons and kinds from their names alone. Qt's own provider reads
// a file's first bytes to learn its kind, and some files of the kernel's file systems (in /proc) never
// answer: a dialog that listed them, or completed a name typed there, would hang.
class KindFromName : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo &info) const override
    {
        return QApplication::style()->standardIcon(info.isDir() ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    }
    // The suffix is what follows the last dot, so "a.tar.gz" is listed as "gz"; a name without a
    // dot gets an empty kind.
    QString type(const QFileInfo &info) const override
    {
        return info.isDir() ? PictureDialogs::tr("Ordner") : info.suffix();
    }
};

// The dialog opens in the suggestion's folder with its name typed in.
QString askFileNameInDialog(QWidget *parent, PictureDialogs::File kind, const QString &suggestion)
{
    const bool png = kind == PictureDialogs::File::Png;
    QFileDialog dialog(parent, PictureDialogs::title(kind));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(
        png ? PictureDialogs::tr("PNG-Bilder (*.png)") : PictureDialogs::tr("SVG-Bilder (*.svg)"));
    dialog.setDefaultSuffix(png ? QStringLiteral("png") : QStringLiteral("svg"));
    KindFromName kinds;
    dialog.setIconProvider(&kinds);
    dialog.setDirectory(QFileInfo(suggestion).absolutePath());
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The dialog writes the user's choices into the printer it was given, which the caller then prints
// with.
bool askPrinterInDialog(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(PictureDialogs::tr("Drucken"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void PictureDialogs::use(PictureDialogs dialogs)
{
    // Replaces the whole set: a function left empty here goes back to the real dialog even if an
    // earlier call had set it.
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
