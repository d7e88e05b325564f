// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureDialogs.h"

#include "AnimationDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStyle>

namespace {

// Holds the one set of dialog functions that the whole program shares, and the real dialogs that
// stand in for its empty members. Each static question looks up its function in this set at the
// moment of the call, so a set given to PictureDialogs::use takes effect from the next question
// on. A function is called through a reference into the set, so it must not call use while it is
// still running. The names, filters and titles for each kind of file are kept here too.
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
        // Asks only whether the entry is a folder, which does not open the file.
        return QApplication::style()->standardIcon(info.isDir() ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    }
    QString type(const QFileInfo &info) const override
    {
        // The kind of a file is what follows its last dot: "gz" for "a.tar.gz", and empty for a
        // name without a dot.
        return info.isDir() ? PictureDialogs::tr("Ordner") : info.suffix();
    }
};

// A new kind of file needs a case here and in title, and an entry in suffixOf; a kind without a
// case gets an empty filter.
QString nameFilter(PictureDialogs::File kind)
{
    switch (kind) {
    case PictureDialogs::File::Png:
        return PictureDialogs::tr("PNG-Bilder (*.png)");
    case PictureDialogs::File::Svg:
        return PictureDialogs::tr("SVG-Bilder (*.svg)");
    case PictureDialogs::File::Gif:
        return PictureDialogs::tr("GIF-Animationen (*.gif)");
    case PictureDialogs::File::Mp4:
        return PictureDialogs::tr("MP4-Videos (*.mp4)");
    case PictureDialogs::File::WebM:
        return PictureDialogs::tr("WebM-Videos (*.webm)");
    case PictureDialogs::File::Wav:
        return PictureDialogs::tr("WAV-Tondateien (*.wav)");
    }
    return {};
}

QString suffixOf(PictureDialogs::File kind)
{
    // Indexed by the value of the enum, so the order must be that of PictureDialogs::File: Gif is
    // 2 and finds "gif". A kind added to the enum without an entry here would read past the end.
    static const char *const suffixes[] = { "png", "svg", "gif", "mp4", "webm", "wav" };
    return QString::fromLatin1(suffixes[static_cast<int>(kind)]);
}

// No value means cancelled, which keeps it apart from options accepted unchanged.
std::optional<AnimationOptions> askAnimationInDialog(QWidget *parent, const AnimationOptions &offered)
{
    AnimationDialog dialog(parent);
    dialog.setOptions(offered);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

// The dialog opens in the suggestion's folder with its name typed in.
QString askFileNameInDialog(QWidget *parent, PictureDialogs::File kind, const QString &suggestion)
{
    QFileDialog dialog(parent, PictureDialogs::title(kind));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(nameFilter(kind));
    // Added only to a name typed without a suffix: "kurve" becomes "kurve.png", while "kurve.jpg"
    // stays as it is.
    dialog.setDefaultSuffix(suffixOf(kind));
    // The dialog only points to the provider, so it has to exist for as long as the dialog runs.
    KindFromName kinds;
    dialog.setIconProvider(&kinds);
    dialog.setDirectory(QFileInfo(suggestion).absolutePath());
    dialog.selectFile(suggestion);
    // Cancelling and an empty selection both give an empty name, which callers take as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool askPrinterInDialog(QWidget *parent, QPrinter *printer)
{
#ifdef Q_OS_WIN
    // Windows's print dialog does not open without a printer, and says nothing; Qt's own dialog
    // elsewhere prints into a file then.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // The message is shown here, and the answer is the same as for a cancel, so the caller
        // stops without a second message.
        PictureDialogs::error(parent, PictureDialogs::tr("Drucken"), PictureDialogs::noPrinterReason());
        return false;
    }
#endif
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(PictureDialogs::tr("Drucken"));
    // The dialog writes the user's choices into the caller's printer, which is then ready to print
    // on.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

QString PictureDialogs::noPrinterReason()
{
    return tr("Auf diesem Rechner ist kein Drucker eingerichtet. In den Einstellungen von Windows lässt sich "
              "einer hinzufügen, auch einer, der in eine PDF-Datei druckt.");
}

void PictureDialogs::use(PictureDialogs dialogs)
{
    // Replaces the whole set, not single members: one that is empty in the new set opens the real
    // dialog again, so a default PictureDialogs brings all of them back.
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

// With no function set, this returns only after the user has closed the message box, so a file
// dialog that follows it opens afterwards.
void PictureDialogs::error(QWidget *parent, const QString &title, const QString &text)
{
    const auto &show = current().showError;
    if (show)
        show(parent, title, text);
    else
        QMessageBox::warning(parent, title, text);
}

std::optional<AnimationOptions> PictureDialogs::animation(QWidget *parent, const AnimationOptions &offered)
{
    const auto &ask = current().askAnimation;
    return ask ? ask(parent, offered) : askAnimationInDialog(parent, offered);
}

PictureDialogs::File PictureDialogs::fileOf(AnimationOptions::Format format)
{
    switch (format) {
    case AnimationOptions::Format::Gif:
        return File::Gif;
    case AnimationOptions::Format::Mp4:
        return File::Mp4;
    case AnimationOptions::Format::WebM:
        return File::WebM;
    }
    return File::Gif;
}

QString PictureDialogs::title(File kind)
{
    switch (kind) {
    case File::Png:
        return tr("Bild speichern");
    case File::Svg:
        return tr("Als SVG speichern");
    // The animation formats share one title, so it does not tell which of them was chosen.
    case File::Gif:
    case File::Mp4:
    case File::WebM:
        return tr("Als Animation speichern");
    case File::Wav:
        return tr("Als Ton speichern");
    }
    return {};
}
