// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the tools for the README and the manual, made by the program itself: the shell with one tool
// window, after a drawing that the tool's buttons started, without the pauses.
//   make_screenshots OUTPUT_FOLDER
#include <app/AppShell.h>
#include <canvas/ccOszillograph.h>
#include <gui/App.h>
#include <gui/DataWindow.h>
#include <gui/Sleep.h>
#include <tools/registry/ToolRegistry.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <cstdio>
#include <functional>

namespace {

// The Lissajous animation is shown with the figure at a phase of 60 degrees, in its pause.
constexpr int LissajousFigure = 13;

QString folder;
bool failed = false;

gui::Window *newestTool(AppShell *shell)
{
    const QList<gui::Window *> windows = shell->ownedWindows();
    return windows.isEmpty() ? nullptr : windows.last();
}

void click(gui::Window *tool, const char *name)
{
    if (auto *button = tool->client()->findChild<QAbstractButton *>(QString::fromLatin1(name)))
        button->click();
    else
        std::fprintf(stderr, "make_screenshots: no button %s\n", name);
}

void type(gui::Window *tool, const char *name, const QString &text)
{
    if (auto *field = tool->client()->findChild<QLineEdit *>(QString::fromLatin1(name)))
        field->setText(text);
    else
        std::fprintf(stderr, "make_screenshots: no field %s\n", name);
}

// Grabs the shell as it stands, without handling events: in a Lissajous pause, that would wipe the
// figure. The text cursor of the focused field is left out.
void save(AppShell *shell, const QString &name)
{
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!shell->grab().save(path)) {
        std::fprintf(stderr, "make_screenshots: cannot write %s\n", qPrintable(path));
        failed = true;
    }
}

void close(gui::Window *tool)
{
    tool->EndWindow();
    gui::App::ApplicationExec(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the tool of that id as its menu command does, lets `use` work it as a user would and take the
// picture, and closes it again.
void shoot(AppShell *shell, const char *id, const std::function<void(gui::Window *)> &use)
{
    shell->openTool(*ToolRegistry::byId(QLatin1String(id)));
    gui::Window *tool = newestTool(shell);
    gui::App::ApplicationExec(1);
    use(tool);
    close(tool);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    gui::App::setUpLook();
    folder = QString::fromLocal8Bit(argv[1]);

    std::unique_ptr<AppShell> shell(gui::Window::create<AppShell>());
    shell->Caption(QStringLiteral("Kurvix mit Custom Controls"));
    shell->Size(QSize(920, 540));
    shell->Show(gui::ShowNormal);

    std::function<void()> onPause;
    gui::setSleepFunction([&](int) {
        if (onPause)
            onPause();
    });

    // The cycloid with the window's start values: rolling circle and ten runs.
    AppShell *frame = shell.get();
    shoot(frame, "cycloid", [&](gui::Window *tool) {
        click(tool, "PBZeichnen");
        save(frame, QStringLiteral("cycloide"));
    });
    // The start values draw a line on the axis; a = 1 and c = 1 show a parabola.
    shoot(frame, "parabola", [&](gui::Window *tool) {
        type(tool, "SLEA", QStringLiteral("1"));
        type(tool, "SLEC", QStringLiteral("1"));
        click(tool, "PBZeichnen");
        save(frame, QStringLiteral("parabel"));
    });
    // The animation with its start values; the picture is taken during one figure's pause, then the
    // animation is stopped as "Abbruch" does.
    shoot(frame, "lissajous", [&](gui::Window *tool) {
        int pauses = 0;
        onPause = [&] {
            if (++pauses != LissajousFigure)
                return;
            save(frame, QStringLiteral("lissajous"));
            tool->client()->findChild<ccOszillograph *>()->lWeiter(false);
        };
        click(tool, "PBZeichnen");
        onPause = nullptr;
    });
    // Voltage, current and power of the ideal coil: the reactive power swings about the axis. The AC
    // window fills the shell, which is made large enough for its panel to stand beside the waves.
    shell->Size(QSize(1280, 900));
    shoot(frame, "cosphi", [&](gui::Window *tool) {
        click(tool, "chkStrom");
        click(tool, "chkLeistung");
        click(tool, "rbSpule");
        click(tool, "PBZeichnen");
        save(frame, QStringLiteral("cosphi"));
    });
    // The series circuit of the window's start values, a little below its resonance, with the parts'
    // voltages, the phasors and the resonance curve.
    shell->Size(QSize(1400, 960));
    shoot(frame, "rlc", [&](gui::Window *tool) {
        click(tool, "chkTeile");
        click(tool, "PBZeichnen");
        save(frame, QStringLiteral("rlc"));
    });
    return failed ? 1 : 0;
}
