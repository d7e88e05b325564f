// SPDX-License-Identifier: GPL-3.0-or-later
#include <bench/ToolWindows.h>
#include <gui/Window.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

// The benchmark compares opening a lesson with opening its windows by hand and typing their values.
// That is a fair comparison only where the typing leaves each window as the lesson leaves it: the
// window hears each slide and click and brings what follows from them up to date, as it does once a
// lesson's settings are in.
class BenchTypingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedAsLessonApplied_data();
    void typedAsLessonApplied();

private:
    std::unique_ptr<AppShell> m_shell;
};

namespace {

// What the user sees of a form: every named control's text, check, position, whether it is usable
// and whether it shows.
QStringList formState(const ToolWindow *window)
{
    QStringList state;
    for (const QWidget *widget : window->client()->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString seen = widget->objectName()
            + (widget->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"))
            + (widget->isVisibleTo(window) ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            seen += QStringLiteral(" text ") + edit->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            seen += QStringLiteral(" text ") + label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            seen += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" clear");
        else if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget))
            seen += QStringLiteral(" at ") + QString::number(slider->value());
        state.append(seen);
    }
    state.sort();
    return state;
}

} // namespace

void BenchTypingTest::init()
{
    m_shell = openShell();
}

void BenchTypingTest::cleanup()
{
    for (gui::Window *window : m_shell->ownedWindows())
        closeTool(window);
    m_shell.reset();
}

// Every example of every tool: they set fields, sliders, radio buttons, groups and check boxes.
void BenchTypingTest::typedAsLessonApplied_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QVariantMap>("settings");
    for (const ToolEntry &tool : ToolRegistry::all()) {
        for (const ToolExample &example : tool.examples())
            QTest::addRow("%s %s", qPrintable(tool.id), example.name) << tool.id << example.settings;
    }
}

void BenchTypingTest::typedAsLessonApplied()
{
    QFETCH(QString, tool);
    QFETCH(QVariantMap, settings);
    const ToolEntry &entry = *ToolRegistry::byId(tool);
    ToolWindow *applied = m_shell->openTool(entry);
    QVERIFY(applied->applySettings(settings).isEmpty());
    Lesson lesson;
    lesson.windows.append({ tool, settings, QRect(), {}, false });
    const QList<gui::Window *> before = m_shell->ownedWindows();
    openByHand(m_shell.get(), lesson);
    ToolWindow *typed = nullptr;
    for (gui::Window *window : m_shell->ownedWindows()) {
        if (!before.contains(window))
            typed = dynamic_cast<ToolWindow *>(window);
    }
    QVERIFY(typed);
    const QStringList fresh = formState(m_shell->openTool(entry));
    QCOMPARE(formState(typed), formState(applied));
    // The example changes what a fresh window shows, so that the comparison says something.
    QVERIFY(formState(typed) != fresh);
}

QTEST_MAIN(BenchTypingTest)
#include "tst_benchtyping.moc"
