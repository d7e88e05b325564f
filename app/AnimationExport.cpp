// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationExport.h"

#include <canvas/ToolWindow.h>
#include <output/PictureEntries.h>
#include <output/SoundEntries.h>
#include <tools/registry/ToolRegistry.h>

#include <memory>

// Writes a tool's animation or sound from a window made only for that purpose, and offers the same
// exports in the context menu of a visible tool window. An export creates the window without an
// owner, applies the settings and writes only if none was refused. The window maker finds the tool
// by a given window and creates a fresh one, or answers null when the registry knows no such tool.
AnimationFile::WindowMaker AnimationExport::windowMaker()
{
    return [](const ToolWindow &like) -> ToolWindow * {
        const ToolEntry *tool = ToolRegistry::of(&like);
        return tool ? tool->create(nullptr) : nullptr;
    };
}

void AnimationExport::offerPictures(ToolWindow *window)
{
    PictureEntries::offer(window->canvas(), windowMaker());
    SoundEntries::offer(window->canvas());
}

AnimationExport::Result AnimationExport::run(const ToolEntry &tool, const QVariantMap &settings,
    const AnimationOptions &options, const QString &fileName, const AnimationFrames::Progress &progress)
{
    // Created without an owner, so this pointer is what frees the window, after the writing is
    // over.
    const std::unique_ptr<ToolWindow> window(tool.create(nullptr));
    const QList<gui::SettingProblem> problems = window->applySettings(settings);
    Result result;
    for (const gui::SettingProblem &problem : problems)
        result.badSettings.append(problem.message());
    // One refused setting stops the export. The outcome is then set to Failed by hand, so that a
    // caller who looks at it alone does not take the export for done.
    if (result.badSettings.isEmpty())
        result.written = AnimationFile::write(window.get(), options, fileName, progress);
    else
        result.written.outcome = AnimationFrames::Outcome::Failed;
    return result;
}

AnimationExport::SoundResult AnimationExport::runSound(
    const ToolEntry &tool, const QVariantMap &settings, const QString &fileName)
{
    const std::unique_ptr<ToolWindow> window(tool.create(nullptr));
    SoundResult result;
    for (const gui::SettingProblem &problem : window->applySettings(settings))
        result.badSettings.append(problem.message());
    if (result.badSettings.isEmpty())
        result.written = SoundFile::write(window.get(), fileName);
    else
        result.written.outcome = AnimationFrames::Outcome::Failed;
    return result;
}
