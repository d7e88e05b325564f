// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// A folder on a file system of its own for the write tests: a tmpfs of a few kibibytes, so that a
// write runs out of room for real, or mounted read-only, so that nothing can be created in it (root
// passes every permission check, so a folder's mode bits alone stop nothing). Mounting needs root;
// `usable()` says whether it worked, and `whyNot()` is the reason to skip the test with otherwise.
// The file system is unmounted when the object goes.
class SmallDisk {
public:
    enum class Kind { Small, ReadOnly };

    // `files` are written before a read-only disk is made so, as (name, contents) pairs, so that a
    // test can show that an old file stays as it was.
    explicit SmallDisk(
        Kind kind, int kibibytes = 48, const QList<std::pair<QString, QByteArray>> &files = {});
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool usable() const { return m_mounted && m_whyNot.isEmpty(); }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Fills what is left of a small disk with one file, so that the next write fails at once.
    void fill();
    // Fills a small disk until about so many bytes are left, so that a write fails on its way.
    void fillLeaving(qint64 bytes);

private:
    bool mount(const QStringList &arguments);

    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_whyNot;
};
