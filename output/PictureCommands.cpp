// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureCommands.h"

#include "AnimationFile.h"
#include "CanvasPicture.h"
#include "ClipboardPicture.h"
#include "LightLook.h"
#include "PictureDialogs.h"
#include "PictureFileName.h"
#include "PngFile.h"
#include "PrintedPicture.h"
#include "SoundFile.h"
#include "SvgFile.h"

#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/CustomControl.h>

#include <QDir>
#include <QPrinter>
#include <QProgressDialog>

namespace {

// Carries out the save, copy and print commands of one canvas. The methods that ask first go
// through PictureDialogs and then hand over to a method that writes, which shows its own error
// message and answers whether the work is finished. A still picture is taken afresh by pictureOf
// at each use, so it has the canvas and the light look of that moment, not of when a dialog
// opened. Animation and sound are instead drawn again on an offscreen twin of the ToolWindow that
// owns the canvas, while a progress dialog passes the user's cancel back to the writer.
CanvasPicture pictureOf(const gui::CustomControl *canvas)
{
    return CanvasPicture::of(*canvas, LightLook::chosen());
}

} // namespace

PictureCommands::PictureCommands(gui::CustomControl *canvas, AnimationFile::WindowMaker maker)
    : m_canvas(canvas)
    , m_maker(std::move(maker))
{
}

bool PictureCommands::savePng(const QString &fileName)
{
    const QString reason = PngFile::write(pictureOf(m_canvas), fileName);
    if (reason.isEmpty())
        return true;
    showSaveError(PictureDialogs::title(PictureDialogs::File::Png), fileName, reason);
    return false;
}

// Checks for vectors itself although saveSvgAs has done so, because it is public and can be called
// with a file name directly.
bool PictureCommands::saveSvg(const QString &fileName)
{
    const QString title = PictureDialogs::title(PictureDialogs::File::Svg);
    if (!vectorsOrMessage(title))
        return false;
    const QString reason = SvgFile::write(pictureOf(m_canvas), fileName);
    if (reason.isEmpty())
        return true;
    showSaveError(title, fileName, reason);
    return false;
}

void PictureCommands::copy()
{
    const QString reason = ClipboardPicture::copy(pictureOf(m_canvas));
    if (!reason.isEmpty())
        PictureDialogs::error(m_canvas, tr("Bild kopieren"), reason);
}

bool PictureCommands::print(QPrinter *printer)
{
    const QString title = tr("Drucken");
    if (!vectorsOrMessage(title))
        return false;
    const QString reason = PrintedPicture::print(pictureOf(m_canvas), printer);
    if (reason.isEmpty())
        return true;
    // Names the target the user knows: the output file when printing into one, otherwise the
    // printer. Both can be empty, and then the message leaves the target out.
    const QString where = printer->outputFileName().isEmpty()
        ? printer->printerName()
        : QDir::toNativeSeparators(printer->outputFileName());
    PictureDialogs::error(m_canvas, title,
        where.isEmpty() ? tr("Das Bild konnte nicht gedruckt werden.\n\n%1").arg(reason)
                        : tr("Das Bild konnte nicht auf „%1“ gedruckt werden.\n\n%2").arg(where, reason));
    return false;
}

void PictureCommands::savePngAs()
{
    saveAs(PictureDialogs::File::Png, QStringLiteral("png"), &PictureCommands::savePng);
}

void PictureCommands::saveSvgAs()
{
    // Asked before the file dialog, so that nobody chooses a name for a picture that cannot be
    // written as vectors.
    if (vectorsOrMessage(PictureDialogs::title(PictureDialogs::File::Svg)))
        saveAs(PictureDialogs::File::Svg, QStringLiteral("svg"), &PictureCommands::saveSvg);
}

// The folder is remembered only once a picture is in it.
void PictureCommands::saveAs(
    PictureDialogs::File kind, const QString &suffix, bool (PictureCommands::*save)(const QString &))
{
    // The picture is taken here only for its title; the save method takes its own once the name is
    // known.
    QString suggestion = PictureFileName::suggestion(pictureOf(m_canvas).title(), suffix);
    for (;;) {
        const QString fileName = PictureDialogs::fileName(m_canvas, kind, suggestion);
        if (fileName.isEmpty())
            return;
        // The save method has already told the user about a failure when it answers false, so the
        // loop only has to ask again.
        if ((this->*save)(fileName)) {
            PictureFileName::remember(fileName);
            return;
        }
        // The next round offers the full path just typed, folder included, in place of the name
        // made from the title.
        suggestion = fileName;
    }
}

// Needs both a window maker and a ToolWindow as the canvas's owner; the cast gives null for any
// other owner. Sound depends on the same test, since it is made from a twin too.
bool PictureCommands::animationAvailable() const
{
    return m_maker && dynamic_cast<const ToolWindow *>(m_canvas->Owner()) != nullptr;
}

void PictureCommands::saveAnimationAs()
{
    if (!animationAvailable())
        return;
    AnimationOptions offered = m_animation;
    // The light setting comes from the choice for the whole program each time, so the one kept in
    // m_animation from an earlier dialog does not count here.
    offered.light = LightLook::chosen();
    const std::optional<AnimationOptions> chosen = PictureDialogs::animation(m_canvas, offered);
    if (!chosen)
        return;
    // Stored before the file dialog because saveAnimation reads its options from m_animation. They
    // stay as the next offer even if the user then cancels the file name.
    m_animation = *chosen;
    saveAs(PictureDialogs::fileOf(m_animation.format), AnimationOptions::suffix(m_animation.format),
        &PictureCommands::saveAnimation);
}

bool PictureCommands::saveAnimation(const QString &fileName)
{
    const auto *shown = dynamic_cast<const ToolWindow *>(m_canvas->Owner());
    const QString title = PictureDialogs::title(PictureDialogs::fileOf(m_animation.format));
    std::unique_ptr<ToolWindow> twin = shown ? AnimationFile::offscreenTwin(*shown, m_maker) : nullptr;
    if (!twin) {
        PictureDialogs::error(
            m_canvas, title, tr("Diese Zeichnung lässt sich nicht als Animation speichern."));
        return false;
    }
    // The range of 1000 gives steps of a tenth of a percent: a done of 0.25 becomes 250, and
    // 0.9999 is cut to 999.
    QProgressDialog progress(tr("Die Animation wird gespeichert …"), tr("Abbrechen"), 0, 1000, m_canvas);
    progress.setWindowTitle(title);
    // Events are handled while the file is being written, so the other windows must be blocked, or
    // the user could start a second command in the middle of this one.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    // Otherwise the dialog would reset and hide itself on reaching 1000, which is reported while
    // write is still running. It is closed by hand after write returns.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // What the screen shows: every drawing on the canvas since its last wipe, one after the other.
    const QList<QVariantMap> drawings
        = shown->canvas() ? shown->canvas()->shownDrawings() : QList<QVariantMap>();
    const AnimationFile::Result result = AnimationFile::write(
        twin.get(), m_animation, fileName,
        [&progress](double done) {
            progress.setValue(static_cast<int>(done * 1000));
            // The writing runs inside this call, so a click on "Abbrechen" is noticed only if
            // events are handled here. The answer false tells the writer to stop.
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        },
        drawings);
    progress.close();
    if (result.outcome == AnimationFrames::Outcome::Done)
        return true;
    // A cancelled run answers true like a finished one, so saveAs ends without a message and does
    // not open the file dialog again.
    if (result.outcome == AnimationFrames::Outcome::Cancelled)
        return true;
    PictureDialogs::error(m_canvas, title,
        tr("Die Animation konnte nicht in der Datei „%1“ gespeichert werden.\n\n%2")
            .arg(QDir::toNativeSeparators(fileName), result.reason));
    return false;
}

void PictureCommands::saveSoundAs()
{
    if (animationAvailable())
        saveAs(PictureDialogs::File::Wav, QStringLiteral("wav"), &PictureCommands::saveSound);
}

bool PictureCommands::saveSound(const QString &fileName)
{
    const auto *shown = dynamic_cast<const ToolWindow *>(m_canvas->Owner());
    const QString title = PictureDialogs::title(PictureDialogs::File::Wav);
    // The twin belongs to this method and is deleted on every way out; the window on the screen is
    // only read.
    std::unique_ptr<ToolWindow> twin = shown ? AnimationFile::offscreenTwin(*shown, m_maker) : nullptr;
    if (!twin) {
        PictureDialogs::error(m_canvas, title, tr("Diese Zeichnung lässt sich nicht als Ton speichern."));
        return false;
    }
    // As it is heard: for an oscilloscope too, where the canvas sends it so.
    twin->canvas()->setSoundForOscilloscope(shown->canvas()->soundForOscilloscope());
    QProgressDialog progress(tr("Der Ton wird gespeichert …"), tr("Abbrechen"), 0, 1000, m_canvas);
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const SoundFile::Result result = SoundFile::write(
        twin.get(), fileName,
        [&progress](double done) {
            progress.setValue(static_cast<int>(done * 1000));
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        },
        shown->canvas()->shownDrawings());
    progress.close();
    // Done and Cancelled both end the saving here, as in saveAnimation; only Failed brings the
    // message and, through saveAs, the file dialog again.
    if (result.outcome != AnimationFrames::Outcome::Failed)
        return true;
    PictureDialogs::error(m_canvas, title,
        tr("Der Ton konnte nicht in der Datei „%1“ gespeichert werden.\n\n%2")
            .arg(QDir::toNativeSeparators(fileName), result.reason));
    return false;
}

void PictureCommands::printWithDialog()
{
    if (!vectorsOrMessage(tr("Drucken")))
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Prepared from the picture before the dialog opens, so that the dialog starts from these
    // settings and the user's changes to them come last.
    PrintedPicture::prepare(&printer, pictureOf(m_canvas));
    if (PictureDialogs::printer(m_canvas, &printer))
        print(&printer);
}

// Shows the message itself, so callers just return when it answers false.
bool PictureCommands::vectorsOrMessage(const QString &title)
{
    if (pictureOf(m_canvas).hasVectors())
        return true;
    PictureDialogs::error(m_canvas, title, CanvasPicture::noVectorsReason());
    return false;
}

void PictureCommands::showSaveError(const QString &title, const QString &fileName, const QString &reason)
{
    // The arg call with two texts fills both places at once, so a file name that contains
    // something like %2 is not taken for a place to fill.
    PictureDialogs::error(m_canvas, title,
        tr("Das Bild konnte nicht in der Datei „%1“ gespeichert werden.\n\n%2")
            .arg(QDir::toNativeSeparators(fileName), reason));
}
