// SPDX-License-Identifier: GPL-3.0-or-later
#include "Thumbnail.h"

#include "App.h"
#include "DrawnPicture.h"
#include "Language.h"
#include "LessonWindows.h"

#include <canvas/OffscreenDrawing.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/App.h>
#include <gui/Sleep.h>
#include <lesson/LessonFile.h>
#include <lesson/LessonReader.h>
#include <output/FileProblem.h>
#include <tools/registry/ToolRegistry.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>
#include <memory>

int Thumbnail::run(const QString &lesson, const QString &picture, int size)
{
    const QString problem = make(lesson, picture, size);
    if (problem.isEmpty())
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(problem));
    return 1;
}

QImage Thumbnail::draw(ToolWindow *window, std::uint64_t mostLines)
{
    ccOszillograph *canvas = window->canvas();
    // Each step of the drawing comes here; the surface is copied only at a step after which the
    // drawing wipes its figure (the Lissajous animation), whose last figure is then the curve. A
    // drawing of endless runs ends at the bound, and its picture is what it drew so far.
    DrawnPicture drawing;
    OffscreenDrawing::run(window, [&](int) { drawing.atStep(*canvas); }, mostLines);
    return drawing.atEnd(*canvas);
}

QString Thumbnail::make(const QString &lesson, const QString &picture, int size)
{
    const QString shownLesson = QDir::toNativeSeparators(lesson);
    QString error;
    const QByteArray bytes = LessonFile::load(lesson, error);
    if (!error.isEmpty())
        return QStringLiteral("%1: %2").arg(shownLesson, error);
    const LessonReader::Result read = LessonReader::read(bytes, LessonWindows::tools());
    if (!read.usable || read.lesson.windows.isEmpty())
        return QStringLiteral("%1: %2").arg(shownLesson, read.problems.value(0, tr("kein Fenster")));
    const LessonWindow &first = read.lesson.windows.constFirst();
    std::unique_ptr<ToolWindow> window(ToolRegistry::byId(first.tool)->create(nullptr));
    window->applySettings(first.settings);
    if (!window->canvas())
        return QStringLiteral("%1: %2").arg(shownLesson, tr("keine Zeichenfläche"));
    const QImage image = draw(window.get()).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Made in memory first: the PNG library's own failure on a full disk names no reason and leaks
    // what it was writing; the file's write then fails with the system's reason.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!QImageWriter(&png, "png").write(image))
        return named(picture, tr("Das Bild ließ sich nicht als PNG schreiben."));
    QSaveFile file(picture);
    if (const QString refused = FileProblem::open(file); !refused.isEmpty())
        return named(picture, refused);
    if (file.write(png.data()) != png.data().size()) {
        const QString reason = FileProblem::reason(picture, file.errorString());
        file.cancelWriting();
        return named(picture, reason);
    }
    return named(picture, FileProblem::commit(file));
}

QString Thumbnail::named(const QString &picture, const QString &reason)
{
    return reason.isEmpty() ? reason
                            : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(picture), reason);
}
