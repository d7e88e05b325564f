// SPDX-License-Identifier: GPL-3.0-or-later
// The least a lesson's thumbnail can cost, for the benchmark: the program's bare start for it (no
// shell, no splash screen), the lesson's first window drawn to its end without pauses and without a
// single copy of its surface, and the picture scaled and written as PNG.
//
// Usage: bench_thumbnail_reference IN OUT SIZE
#include <app/App.h>
#include <app/LessonWindows.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <gui/App.h>
#include <lesson/LessonFile.h>
#include <lesson/LessonReader.h>
#include <tools/registry/ToolRegistry.h>

#include <QApplication>
#include <QImageWriter>
#include <memory>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App::identify();
    QApplication application(argc, argv);
    gui::App::setUpLook();
    QString error;
    const LessonReader::Result read = LessonReader::read(
        LessonFile::load(QString::fromLocal8Bit(argv[1]), error), LessonWindows::tools());
    if (!error.isEmpty() || !read.usable || read.lesson.windows.isEmpty())
        return 1;
    const LessonWindow &first = read.lesson.windows.constFirst();
    const std::unique_ptr<ToolWindow> window(ToolRegistry::byId(first.tool)->create(nullptr));
    window->applySettings(first.settings);
    ccOszillograph *canvas = window->canvas();
    canvas->repaintNow();
    canvas->setFrameTap([](int) {});
    QMetaObject::invokeMethod(window.get(), "PBZeichnen", Qt::DirectConnection);
    canvas->setFrameTap({});
    const int size = QString::fromLocal8Bit(argv[3]).toInt();
    const QImage image = canvas->surface().scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QImageWriter(QString::fromLocal8Bit(argv[2]), "png").write(image) ? 0 : 1;
}
