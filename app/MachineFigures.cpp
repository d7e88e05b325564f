// SPDX-License-Identifier: GPL-3.0-or-later
#include "MachineFigures.h"

#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace {

#ifdef _WIN32
// Measures the free memory and the free share of handles or file descriptors, with one pair of
// functions for Windows and one for other systems, and words both figures in the program's
// language. A function set as reader takes the place of both measurements. A memory query that
// fails gives 0, a handle or limit query that fails gives 100 percent.
std::uint64_t availableKilobytes()
{
    MEMORYSTATUSEX status {};
    status.dwLength = sizeof(status);
    return GlobalMemoryStatusEx(&status) ? status.ullAvailPhys / 1024 : 0;
}

// A process may hold about sixteen million handles.
int freeDescriptorPercent()
{
    constexpr std::uint64_t mostHandles = 1u << 24;
    DWORD handles = 0;
    if (!GetProcessHandleCount(GetCurrentProcess(), &handles))
        return 100;
    // Capped, since the unsigned subtraction below would wrap with more handles than the bound.
    const std::uint64_t used = std::min<std::uint64_t>(handles, mostHandles);
    return static_cast<int>((mostHandles - used) * 100 / mostHandles);
}
#else

std::uint64_t availableKilobytes()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(meminfo.readAll());
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("MemAvailable:\\s+(\\d+) kB")).match(text);
    return match.hasMatch() ? match.captured(1).toULongLong() : 0;
}

int freeDescriptorPercent()
{
    rlimit limit {};
    // No limit, or a limit of 0, leaves nothing to divide by and counts as all free.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == 0 || limit.rlim_cur == RLIM_INFINITY)
        return 100;
    // System is needed beside Files: descriptors of pipes, sockets and devices are not regular
    // files and would go uncounted.
    const auto open = static_cast<rlim_t>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
    const rlim_t used = std::min(open, limit.rlim_cur);
    // Multiplied before dividing, as the division drops the fraction: 154 of 1024 open give 87000
    // / 1024 = 84.
    return static_cast<int>((limit.rlim_cur - used) * 100 / limit.rlim_cur);
}
#endif

std::function<MachineFigures()> &reader()
{
    static std::function<MachineFigures()> function;
    return function;
}

} // namespace

MachineFigures MachineFigures::read()
{
    if (reader())
        return reader()();
    return { availableKilobytes(), freeDescriptorPercent() };
}

void MachineFigures::setReader(std::function<MachineFigures()> function)
{
    reader() = std::move(function);
}

QString freeMemoryText(std::uint64_t kilobytes)
{
    return QCoreApplication::translate("Info", "%1 KB frei")
        .arg(Language::locale().toString(static_cast<qulonglong>(kilobytes)));
}

QString freeResourcesText(int percent)
{
    // Clamped first, so that the number fits the three characters: 120 becomes 100.
    return QCoreApplication::translate("Info", "%1 % frei").arg(std::clamp(percent, 0, 100), 3);
}
