#include "Thumbnail.h"

#include "App.h"
#include "LessonWindows.h"

#include <canvas/FileProblem.h>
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

int Thumbnail::run(int &argc, char **argv, const QString &lesson, const QString &picture, int size)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App::identify();
    QApplication application(argc, argv);
    gui::App::setUpLook();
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
    gui::setSleepFunction([](int) {});
    QMetaObject::invokeMethod(window.get(), "PBZeichnen", Qt::DirectConnection);
    gui::setSleepFunction({});
    auto *canvas = window->client()->findChild<ccOszillograph *>();
    if (!canvas)
        return QStringLiteral("%1: %2").arg(lesson, tr("keine Zeichenfläche"));
    const QImage image = canvas->surface().scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QSaveFile file(picture);
    if (!file.open(QIODevice::WriteOnly) || !QImageWriter(&file, "png").write(image))
        return QStringLiteral("%1: %2").arg(picture, file.errorString());
    const QString problem = FileProblem::commit(file);
    return problem.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(picture, problem);
}
