// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallDisk.h"

#include <QFile>
#include <QProcess>
#include <QStorageInfo>

#ifndef _WIN32
#include <unistd.h>
#endif

// Sets the disk up in steps and stops at the first that fails: folder, root, tmpfs, files and, for
// a read-only disk, a remount. The reason lands in m_whyNot, which makes usable() false even after
// a mount that worked. The destructor goes by m_mounted alone, so a disk that failed halfway is
// unmounted as well.
SmallDisk::SmallDisk(Kind kind, int kibibytes, const QList<std::pair<QString, QByteArray>> &files)
{
    if (!m_folder.isValid()) {
        m_whyNot = QStringLiteral("no temporary folder");
        return;
    }
#ifdef _WIN32
    Q_UNUSED(kind);
    Q_UNUSED(kibibytes);
    Q_UNUSED(files);
    m_whyNot = QStringLiteral("mounting a small file system needs Linux");
    return;
#else
    if (::geteuid() != 0) {
        m_whyNot = QStringLiteral("mounting a small file system needs root");
        return;
    }
    const QString size = QStringLiteral("size=%1k").arg(kibibytes);
    if (!mount({ QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), size,
            QStringLiteral("tmpfs"), path() }))
        return;
    for (const auto &[name, contents] : files) {
        QFile file(filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
            m_whyNot = QStringLiteral("could not write %1 before the test").arg(name);
            return;
        }
    }
    // Comes after the files, which could not be written once the disk is read-only.
    if (kind == Kind::ReadOnly && !mount({ QStringLiteral("-o"), QStringLiteral("remount,ro"), path() }))
        return;
#endif
}

SmallDisk::~SmallDisk()
{
    // Must happen here: m_folder's destructor, which removes the folder, runs after this body.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), { path() });
}

bool SmallDisk::mount(const QStringList &arguments)
{
    QProcess mount;
    mount.start(QStringLiteral("mount"), arguments);
    // waitForFinished() is false as well when the program does not start.
    if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
        m_whyNot = QStringLiteral("mount %1 failed: %2")
                       .arg(arguments.join(QLatin1Char(' ')),
                           QString::fromLocal8Bit(mount.readAllStandardError()).trimmed());
        return false;
    }
    m_mounted = true;
    return true;
}

void SmallDisk::fillLeaving(qint64 bytes)
{
    QFile filler(filePath(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::WriteOnly))
        return;
    // Read after opening has emptied an older filler. With 49152 bytes available and 10000 to
    // leave, room is 39152, so 38 blocks go in.
    const qint64 room = QStorageInfo(path()).bytesAvailable() - bytes;
    const QByteArray block(1024, 'x');
    for (qint64 written = 0; written + block.size() <= room; written += block.size())
        if (filler.write(block) != block.size() || !filler.flush())
            return;
}

void SmallDisk::fill()
{
    QFile filler(filePath(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(1024, 'x');
    // Without the flush, QFile would take the block into its buffer and the full disk would show
    // only later.
    while (filler.write(block) == block.size() && filler.flush()) { }
}
