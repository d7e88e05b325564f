// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as a lesson file are read without undefined behaviour, and whatever the reader makes
// of them is written and read back unchanged and without a problem.
#include <lesson/LessonReader.h>
#include <gui/DisplayProfile.h>
#include <lesson/LessonWriter.h>
#include <tools/registry/ToolSettings.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The tools' ids and fields from the program's own table of them, and its display profiles.
const LessonTools &tools()
{
    static const LessonTools known = [] {
        LessonTools t;
        for (const auto &[id, settings] : ToolSettings::all())
            t.add(id, settings);
        for (gui::DisplayProfile::Kind kind : gui::DisplayProfile::kinds())
            t.addProfile(gui::DisplayProfile::id(kind));
        return t;
    }();
    return known;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const LessonReader::Result first = LessonReader::read(bytes, tools());
    // A file that cannot be opened always says why.
    if (!first.usable && first.problems.isEmpty())
        std::abort();
    if (!first.usable)
        return 0;
    // Written again, it reads the same; what could not be read is written back as it was, and is all
    // that is named again, once each.
    qsizetype unread = first.lesson.unreadWindows.size();
    for (const LessonWindow &window : first.lesson.windows)
        unread += window.unreadSettings.size();
    const LessonReader::Result again = LessonReader::read(LessonWriter::write(first.lesson), tools());
    if (!again.usable || again.problems.size() != unread || !(again.lesson == first.lesson))
        std::abort();
    return 0;
}
