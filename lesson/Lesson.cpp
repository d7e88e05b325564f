// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lesson.h"

// Texts that identify a lesson file; the reader refuses another format name.
const QString Lesson::FormatName = QStringLiteral("kurvix-lesson");
const QString Lesson::Suffix = QStringLiteral("kurvix");
const QString Lesson::MimeType = QStringLiteral("application/x-kurvix");
