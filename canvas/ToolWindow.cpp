// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolWindow.h"

#include "CanvasDescription.h"
#include "ccOszillograph.h"

#include <gui/Icon.h>

#include <QCoreApplication>

ToolWindow::ToolWindow(gui::Window *owner)
    : gui::DataWindow(owner)
{
}

void ToolWindow::finishForm(const gui::Icon *icon, ccOszillograph *canvas, Examples offered)
{
    fitToForm();
    setAccessibleName(windowTitle());
    if (icon) {
        Icon(*icon);
        IconSm(*icon);
    }
    m_canvas = canvas;
    m_examples = offered;
    canvas->setExamples([this] {
        QStringList titles;
        for (const ToolExample &example : this->examples())
            titles.append(example.title());
        return titles;
    });
    connect(canvas, &ccOszillograph::exampleChosen, this, &ToolWindow::showExample);
    canvas->setAccessibleName(windowTitle());
    canvas->description()->setDescriber([this] { return canvasDescription(); });
    canvas->setDrawingDescription([this] { return drawingDescription(); });
}

QVariantMap ToolWindow::drawingDescription() const
{
    return { { QStringLiteral("settings"), settings() }, { QStringLiteral("extras"), drawingExtras() } };
}

void ToolWindow::applyDrawingDescription(const QVariantMap &description)
{
    applySettings(description.value(QStringLiteral("settings")).toMap());
    applyDrawingExtras(description.value(QStringLiteral("extras")).toMap());
}

void ToolWindow::retranslate()
{
    retranslateForm();
    Caption(windowTitle());
    setAccessibleName(windowTitle());
    if (m_canvas)
        m_canvas->setAccessibleName(windowTitle());
}

gui::Settings ToolWindow::settings() const
{
    gui::Settings all = gui::settingsOf(client(), m_notSettings);
    all.insert(ownSettings());
    return all;
}

QList<gui::SettingProblem> ToolWindow::applySettings(const gui::Settings &settings)
{
    const gui::Settings kept = ownSettings();
    gui::Settings form;
    gui::Settings own;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        (kept.contains(it.key()) ? own : form).insert(it.key(), it.value());
    QList<gui::SettingProblem> problems = gui::applySettingsTo(client(), form, m_notSettings);
    settingsApplied();
    if (!own.isEmpty())
        problems += applyOwnSettings(own);
    return problems;
}

QString ToolWindow::fieldLabel(const QString &name) const
{
    return gui::fieldLabel(client(), name);
}

QList<gui::SettingProblem> ToolWindow::applyOwnSettings(const gui::Settings &)
{
    return {};
}

// The canvas is wiped at once, so that the example shows itself alone, whichever way its drawing
// steps.
ccOszillograph *ToolWindow::canvas() const
{
    return m_canvas;
}

QList<gui::SettingProblem> ToolWindow::applyExample(const ToolExample &example)
{
    if (m_canvas) {
        m_canvas->wipeForNewDrawing();
        QCoreApplication::sendPostedEvents(m_canvas);
    }
    const QList<gui::SettingProblem> problems = applySettings(example.settings);
    QMetaObject::invokeMethod(this, "PBZeichnen", Qt::DirectConnection);
    return problems;
}

// The canvas offers its examples only while nothing is drawn on it, so "Zeichnen" is usable here.
void ToolWindow::showExample(int index)
{
    const QList<ToolExample> all = examples();
    if (index < 0 || index >= all.size() || isClosing())
        return;
    gui::HandlerScope scope(this);
    applyExample(all.at(index));
}
