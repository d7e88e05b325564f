// SPDX-License-Identifier: GPL-3.0-or-later
#include "Thumbnail.h"

#include "App.h"
#include "LessonWindows.h"

#include <output/FileProblem.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/App.h>
#include <gui/Sleep.h>
#include <lesson/LessonFile.h>
#include <lesson/LessonReader.h>
#include <tools/registry/ToolRegistry.h>

#include <QApplication>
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

QString Thumbnail::make(const QString &lesson, const QString &picture, int size)
{
    QString error;
    const QByteArray bytes = LessonFile::load(lesson, error);
    if (!error.isEmpty())
        return QStringLiteral("%1: %2").arg(lesson, error);
    const LessonReader::Result read = LessonReader::read(bytes, LessonWindows::tools());
    if (!read.usable || read.lesson.windows.isEmpty())
        return QStringLiteral("%1: %2").arg(lesson, read.problems.value(0, tr("kein Fenster")));
    const LessonWindow &first = read.lesson.windows.constFirst();
    std::unique_ptr<ToolWindow> window(ToolRegistry::byId(first.tool)->create(nullptr));
    window->applySettings(first.settings);
    auto *canvas = window->client()->findChild<ccOszillograph *>();
    if (!canvas)
        return QStringLiteral("%1: %2").arg(lesson, tr("keine Zeichenfläche"));
    // A drawing that wipes its figure when it ends (the Lissajous animation) leaves fewer lines on the
    // canvas than it had at its last pause: then the picture at that pause is the curve.
    QImage atLastPause;
    std::size_t linesAtLastPause = 0;
    // With a frame tap, the drawing neither pauses nor handles events: each of its steps comes here.
    canvas->setFrameTap([&](int) {
        atLastPause = canvas->surface().copy();
        linesAtLastPause = canvas->drawingRecord().lineCount();
    });
    QMetaObject::invokeMethod(window.get(), "PBZeichnen", Qt::DirectConnection);
    canvas->setFrameTap({});
    const bool wiped = canvas->drawingRecord().lineCount() < linesAtLastPause;
    const QImage drawn = wiped ? atLastPause : canvas->surface();
    const QImage image = drawn.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QSaveFile file(picture);
    if (!file.open(QIODevice::WriteOnly) || !QImageWriter(&file, "png").write(image))
        return QStringLiteral("%1: %2").arg(picture, file.errorString());
    const QString problem = FileProblem::commit(file);
    return problem.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(picture, problem);
}
