// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

// Where a lesson file's list of windows lies and how many entries it has, found by going through the
// bytes without building anything, so that a file of very many windows is refused by their number
// before its document takes many times the file's size. Only for a file of plain JSON, which Qt's
// parser takes as it is: an object of ASCII text with the simple escapes, numbers of a sensible
// length, shallow nesting and one "windows" that is a list. For any other file nothing is found, and
// the reader parses it as a whole, as it reports its problems.
class WindowListScan {
public:
    struct List {
        // The list from its "[" to just after its "]".
        qsizetype begin = 0;
        qsizetype end = 0;
        qsizetype entries = 0;
    };
    static std::optional<List> find(const QByteArray &bytes);
};
