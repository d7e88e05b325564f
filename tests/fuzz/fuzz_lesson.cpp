// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as a lesson file are read without undefined behaviour, and whatever the reader makes
// of them is written and read back unchanged and without a problem.
#include <lesson/LessonReader.h>
#include <lesson/LessonWriter.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The tools' ids and fields as the program's list of the tools has them.
const LessonTools &tools()
{
    static const LessonTools known = [] {
        LessonTools t;
        t.add(QStringLiteral("cycloid"),
            { QStringLiteral("SLEFest"), QStringLiteral("SLERoll"), QStringLiteral("SLEAbstand"),
                QStringLiteral("SLEPause"), QStringLiteral("SLEDurchlauf"), QStringLiteral("chkRollkreis"),
                QStringLiteral("chkFestkreis"), QStringLiteral("RBG1") });
        t.add(QStringLiteral("parabola"),
            { QStringLiteral("SLEA"), QStringLiteral("vslA"), QStringLiteral("chkAutomat"),
                QStringLiteral("RBG1") });
        t.add(QStringLiteral("lissajous"), { QStringLiteral("SLEX"), QStringLiteral("hslPause") });
        t.add(QStringLiteral("cosphi"), { QStringLiteral("hslPhase"), QStringLiteral("chkStrom") });
        for (const char *profile : { "standard", "beamer", "colour-blind-safe", "high-contrast" })
            t.addProfile(QString::fromLatin1(profile));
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
    const LessonReader::Result again = LessonReader::read(LessonWriter::write(first.lesson), tools());
    if (!again.usable || !again.problems.isEmpty() || !(again.lesson == first.lesson))
        std::abort();
    return 0;
}
