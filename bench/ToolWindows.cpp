// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolWindows.h"

#include <gui/App.h>
#include <gui/RadioButton.h>
#include <gui/RadioButtonGroup.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>

std::unique_ptr<AppShell> openShell()
{
    std::unique_ptr<AppShell> shell(gui::Window::create<AppShell>());
    shell->Size(QSize(1000, 760));
    shell->Show(gui::ShowNormal);
    settle();
    return shell;
}

namespace {

// A click where the button is not yet as wanted; a radio button is only ever clicked on.
bool clickInto(QAbstractButton *button, bool on)
{
    if (button->isChecked() != on && (on || qobject_cast<QCheckBox *>(button)))
        button->click();
    return button->isChecked() == on;
}

} // namespace

void typeInto(ToolWindow *window, const QString &field, const QVariant &value)
{
    QWidget *widget = window->client()->findChild<QWidget *>(field);
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        slider->setValue(value.toInt());
        return;
    }
    // A value field with a spinner (the RLC window's) takes the number as the end of typing gives it.
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget)) {
        spin->setValue(value.toDouble());
        return;
    }
    // A group's value names the button that is pressed for it.
    if (qobject_cast<gui::RadioButtonGroup *>(widget)) {
        auto *button = window->client()->findChild<gui::RadioButton *>(value.toString());
        if (button && clickInto(button, true))
            return;
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget);
               button && clickInto(button, value.toBool())) {
        return;
    }
    window->FieldPut(field, value);
}

void openByHand(AppShell *shell, const Lesson &lesson)
{
    for (const LessonWindow &saved : lesson.windows) {
        ToolWindow *window = shell->openTool(*ToolRegistry::byId(saved.tool));
        for (auto it = saved.settings.cbegin(); it != saved.settings.cend(); ++it)
            typeInto(window, it.key(), it.value());
    }
    settle();
}

void closeTool(gui::Window *window)
{
    window->EndWindow();
    settle();
}

void settle()
{
    // Handling events can post new ones, hence several passes; deferred deletions are sent
    // explicitly because Qt's ordinary event processing can leave them queued.
    for (int i = 0; i < 3; ++i) {
        gui::App::ApplicationExec(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
