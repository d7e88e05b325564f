// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"
#include "SurfacePixels.h"

#include <app/AppShell.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <tools/registry/ToolRegistry.h>

#include <QAbstractSlider>
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTranslator>
#include <gui/PushButton.h>
#include <memory>

namespace {

QImage pictureOf(const ToolWindow *window)
{
    return window->findChild<ccOszillograph *>()->surface().copy();
}

// A value the control of that name cannot hold, of the kind it holds.
QVariant unusableFor(const ToolWindow *window, const QString &name, const QVariant &current)
{
    if (const auto *slider = window->findChild<QAbstractSlider *>(name))
        return slider->maximum() + 1;
    if (current.typeId() == QMetaType::Bool)
        return QStringLiteral("vielleicht");
    if (window->findChild<QLineEdit *>(name))
        return QStringLiteral("1\n2");
    return QStringLiteral("keine der Wahlen");
}

} // namespace

// Every tool of the registry as the user and the program meet it: opened from the menu as its entry
// says, every example shown alone on its canvas, its settings carried over to a new window whole,
// and a value its control cannot hold refused by name.
class ToolRegistryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyTool_data();
    void everyTool();
    void unknownFieldIsReported();
    void curveColours_data();
    void curveColours();
    void shippedMenuEntries_data();
    void shippedMenuEntries();
    void shippedButtons_data();
    void shippedButtons();
    void windowsOfAToolShareTheirIcon_data();
    void windowsOfAToolShareTheirIcon();

private:
    ToolWindow *openFromMenu(const ToolEntry &tool);
    QPointer<AppShell> shell;
};

void ToolRegistryTest::init()
{
    shell = gui::Window::create<AppShell>();
    shell->resize(1200, 900);
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void ToolRegistryTest::cleanup()
{
    delete shell.data();
}

ToolWindow *ToolRegistryTest::openFromMenu(const ToolEntry &tool)
{
    auto *command = shell->findChild<QAction *>(tool.command);
    if (!command)
        return nullptr;
    const qsizetype before = shell->ownedWindows().size();
    command->trigger();
    QCoreApplication::processEvents();
    if (shell->ownedWindows().size() != before + 1)
        return nullptr;
    return dynamic_cast<ToolWindow *>(shell->ownedWindows().last());
}

void ToolRegistryTest::everyTool_data()
{
    QTest::addColumn<QString>("id");
    for (const ToolEntry &tool : ToolRegistry::all())
        QTest::newRow(qPrintable(tool.id)) << tool.id;
}

void ToolRegistryTest::everyTool()
{
    QFETCH(QString, id);
    const ToolEntry *tool = ToolRegistry::byId(id);
    QVERIFY(tool);
    QCOMPARE(ToolRegistry::byCommand(tool->command), tool);
    // The picture in the last pause of a drawing, for a drawing that wipes its own steps.
    const ToolWindow *drawing = nullptr;
    QImage atLastPause;
    SleepRecorder noWaiting([&](int) { atLastPause = pictureOf(drawing); });

    // Its menu entry's id is its own: no other entry of the menu has it.
    qsizetype sameId = 0;
    for (const QAction *action : shell->findChildren<QAction *>())
        sameId += action->data().toInt() == tool->menuId ? 1 : 0;
    QCOMPARE(sameId, 1);

    // Opened from the menu, as its entry says.
    ToolWindow *window = openFromMenu(*tool);
    QVERIFY(window);
    QCOMPARE(ToolRegistry::of(window), tool);
    QCOMPARE(window->Caption(), tool->caption());
    QCOMPARE(window->accessibleName(), tool->caption());
    QCOMPARE(shell->mdiArea()->subWindowList().last()->isMaximized(),
        tool->opens == ToolEntry::Opening::Maximised);
    QVERIFY(!tool->icon().isNull());
    QStringList described = tool->settings;
    described.sort();
    QCOMPARE(window->settings().keys(), described);

    // Every example takes, draws and shows itself alone: its picture is that of a new window that
    // shows only it.
    const QList<ToolExample> examples = tool->examples();
    QVERIFY(!examples.isEmpty());
    QCOMPARE(window->findChild<ccOszillograph *>()->examples().size(), examples.size());
    const QImage blank = pictureOf(window);
    QList<QColor> unseen = tool->curveColours;
    QVERIFY(!unseen.isEmpty());
    for (const ToolExample &example : examples) {
        drawing = window;
        atLastPause = QImage();
        const QList<gui::SettingProblem> refused = window->applyExample(example);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.value(0).message()));
        QCoreApplication::processEvents();
        const gui::Settings taken = window->settings();
        for (auto it = example.settings.cbegin(); it != example.settings.cend(); ++it)
            QCOMPARE(taken.value(it.key()), it.value());
        const QImage shown = pictureOf(window);
        const QImage shownInPause = atLastPause;
        QVERIFY2(
            shown != blank || (!shownInPause.isNull() && shownInPause != blank), qPrintable(example.title()));
        // Its main curve is drawn in the entry's first colour; every colour of the entry shows in some
        // example.
        const auto drawnIn = [&](const QColor &colour) {
            return SurfacePixels::count(shown, colour) > 0
                || (!shownInPause.isNull() && SurfacePixels::count(shownInPause, colour) > 0);
        };
        QVERIFY2(drawnIn(tool->curveColours.first()), qPrintable(example.title()));
        unseen.removeIf(drawnIn);

        ToolWindow *alone = shell->openTool(*tool);
        drawing = alone;
        atLastPause = QImage();
        QVERIFY(alone->applyExample(example).isEmpty());
        QCoreApplication::processEvents();
        QVERIFY2(pictureOf(alone) == shown, qPrintable(example.title()));
        QVERIFY2(atLastPause == shownInPause, qPrintable(example.title()));
        alone->EndWindow();
    }
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.value(0).name()));

    // The settings carried over to a new window come back the same, field by field.
    const gui::Settings settings = window->settings();
    ToolWindow *copy = tool->create(nullptr);
    const QList<gui::SettingProblem> refused = copy->applySettings(settings);
    QVERIFY2(refused.isEmpty(), qPrintable(refused.value(0).message()));
    const gui::Settings carried = copy->settings();
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        QCOMPARE(carried.value(it.key()), it.value());
    QCOMPARE(carried, settings);

    // A value a control cannot hold is reported by the field's name and leaves the control as it was.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        const QVariant unusable = unusableFor(copy, it.key(), it.value());
        const QList<gui::SettingProblem> problems = copy->applySettings({ { it.key(), unusable } });
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().field, it.key());
        QVERIFY(problems.first().message().startsWith(it.key() + QStringLiteral(": ")));
        QVERIFY(!problems.first().reason.isEmpty());
        QCOMPARE(copy->settings(), settings);
    }
    delete copy;
}

// A name that no control of the window holds a setting under is reported too; the other values are
// taken.
void ToolRegistryTest::unknownFieldIsReported()
{
    const ToolEntry &tool = ToolRegistry::all().first();
    ToolWindow *window = tool.create(nullptr);
    gui::Settings settings = window->settings();
    const QString field = settings.firstKey();
    const QVariant usable = settings.value(field);
    const QList<gui::SettingProblem> problems = window->applySettings(
        { { QStringLiteral("Unbekannt"), 1 }, { QStringLiteral("PBZeichnen"), true }, { field, usable } });
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.at(0).field, QStringLiteral("PBZeichnen"));
    QCOMPARE(problems.at(1).field, QStringLiteral("Unbekannt"));
    QCOMPARE(window->settings(), settings);
    delete window;
}

// The colours of the tools' curves, pinned here; the tools and the tests that read pixels take them
// from the tools' pens or from the registry.
void ToolRegistryTest::curveColours_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<QColor>>("expected");
    const QColor cyan(30, 254, 254);
    QTest::newRow("cycloid: curve, circles")
        << QStringLiteral("cycloid") << QList { cyan, QColor(254, 254, 30) };
    QTest::newRow("parabola: curve") << QStringLiteral("parabola") << QList { cyan };
    QTest::newRow("lissajous: figure") << QStringLiteral("lissajous") << QList { cyan };
    QTest::newRow("cosphi: voltage, current, power")
        << QStringLiteral("cosphi") << QList { QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0) };
}

void ToolRegistryTest::curveColours()
{
    QFETCH(QString, id);
    QFETCH(QList<QColor>, expected);
    const ToolEntry *tool = ToolRegistry::byId(id);
    QVERIFY(tool);
    QCOMPARE(tool->curveColours, expected);
}

// The menu entries of the tools the program ships keep their ids, commands and texts.
void ToolRegistryTest::shippedMenuEntries_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("menuId");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");
    QTest::newRow("cycloid") << "cycloid" << 976 << "Cycloide"
                             << "&Cycloide"
                             << "&Cycloids";
    QTest::newRow("parabola") << "parabola" << 977 << "Parabel"
                              << "&Parabel"
                              << "&Parabolas";
    QTest::newRow("lissajous") << "lissajous" << 978 << "Lissajous"
                               << "&Lissajous"
                               << "&Lissajous";
    QTest::newRow("cosphi") << "cosphi" << 979 << "CosPhi"
                            << "C&osinus Phi"
                            << "C&osine Phi";
}

void ToolRegistryTest::shippedMenuEntries()
{
    QFETCH(QString, id);
    QFETCH(int, menuId);
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QString, english);
    const ToolEntry *tool = ToolRegistry::byId(id);
    QVERIFY(tool);
    QCOMPARE(tool->menuId, menuId);
    QCOMPARE(tool->command, command);
    QCOMPARE(QString::fromUtf8(tool->menuText), text);
    QAction *entry = shell->findChild<QAction *>(command);
    QVERIFY(entry);
    QCOMPARE(entry->data().toInt(), menuId);
    QCOMPARE(entry->text(), text);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/kurvix_en.qm")));
    QCOMPARE(translator.translate("AppMenu", tool->menuText), english);
}

// The buttons of the shipped tools by role, and what a drawing from "Zeichnen" locks: the cycloid
// and the Lissajous window grey out "Zeichnen", "Schliessen" (the cycloid also "Löschen") and the
// system menu; the parabola and the cos-phi window lock nothing. What the buttons do in a drawing
// is the random user's to check.
void ToolRegistryTest::shippedButtons_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("byRole"); // draw, stop, wipe, close; empty for none
    QTest::addColumn<QStringList>("locked");
    QTest::addColumn<bool>("locksSystemMenu");
    QTest::newRow("cycloid") << "cycloid"
                             << QStringList { "PBZeichnen", "PBAbbruch", "PBClear", "PBSchliessen" }
                             << QStringList { "PBClear", "PBSchliessen", "PBZeichnen" } << true;
    QTest::newRow("parabola") << "parabola" << QStringList { "PBZeichnen", "", "PBClear", "PBSchliessen" }
                              << QStringList {} << false;
    QTest::newRow("lissajous") << "lissajous" << QStringList { "PBZeichnen", "PBAbbruch", "", "PBSchliessen" }
                               << QStringList { "PBSchliessen", "PBZeichnen" } << true;
    QTest::newRow("cosphi") << "cosphi"
                            << QStringList { "PBZeichnen", "PBAbbruch", "PBLoeschen", "PBSchliessen" }
                            << QStringList {} << false;
}

void ToolRegistryTest::shippedButtons()
{
    QFETCH(QString, id);
    QFETCH(QStringList, byRole);
    QFETCH(QStringList, locked);
    QFETCH(bool, locksSystemMenu);
    const ToolEntry *tool = ToolRegistry::byId(id);
    QVERIFY(tool);
    std::unique_ptr<ToolWindow> window(tool->create(nullptr));
    const QList<ToolWindow::ButtonRole> roles { ToolWindow::ButtonRole::Draw, ToolWindow::ButtonRole::Stop,
        ToolWindow::ButtonRole::Wipe, ToolWindow::ButtonRole::Close };
    for (qsizetype i = 0; i < roles.size(); ++i) {
        const gui::PushButton *button = window->button(roles.at(i));
        QCOMPARE(button ? button->NameSym() : QString(), byRole.at(i));
        if (button)
            QCOMPARE(button->window(), window.get());
    }
    QStringList lockedNames;
    for (const gui::PushButton *button : window->lockedWhileDrawing())
        lockedNames.append(button->NameSym());
    lockedNames.sort();
    QCOMPARE(lockedNames, locked);
    QCOMPARE(window->locksSystemMenuWhileDrawing(), locksSystemMenu);
}

void ToolRegistryTest::windowsOfAToolShareTheirIcon_data()
{
    everyTool_data();
}

// Each window of a tool shows the same picture in its title bar, not a copy of its own: Qt keeps
// the scaled copies of every picture it paints there, so a copy per window would stay with the
// program after the window has closed.
void ToolRegistryTest::windowsOfAToolShareTheirIcon()
{
    QFETCH(QString, id);
    const ToolEntry *tool = ToolRegistry::byId(id);
    const ToolWindow *first = openFromMenu(*tool);
    const ToolWindow *second = openFromMenu(*tool);
    QVERIFY(first && second);
    const QSize titleBar(16, 16);
    const QPixmap picture = first->frame()->windowIcon().pixmap(titleBar);
    QVERIFY(!picture.isNull());
    QCOMPARE(second->frame()->windowIcon().pixmap(titleBar).cacheKey(), picture.cacheKey());
}

QTEST_MAIN(ToolRegistryTest)
#include "tst_toolregistry.moc"
