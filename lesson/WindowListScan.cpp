// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowListScan.h"

#include <cstring>

namespace {

// Far deeper than a lesson nests; a deeper file is left to Qt's parser and its limit.
constexpr int DeepestNesting = 32;
// Longer numbers are left to Qt's parser.
constexpr qsizetype LongestNumber = 40;
// Counts the digits without the sign: e+308 passes, e1000 does not.
constexpr qsizetype LongestExponent = 3;

// Walks the JSON by recursive descent, with m_at as the one cursor that every method moves
// forward. Nothing steps back after a failure: a false is handed up through all callers and root()
// turns it into no result.
class Scanner {
public:
    // Only the pointer and size are kept, so the bytes must outlive the scanner and stay
    // unchanged.
    explicit Scanner(const QByteArray &bytes)
        : m_data(bytes.constData())
        , m_size(bytes.size())
    {
    }

    std::optional<WindowListScan::List> root()
    {
        if (!object(1, true))
            return std::nullopt;
        skipSpace();
        // Anything but white space after the closing brace fails, and so does an object without a
        // "windows" list.
        if (m_at != m_size || !m_list)
            return std::nullopt;
        return m_list;
    }

private:
    void skipSpace()
    {
        // strchr also finds the terminating zero of its own text, so a zero byte in the file would
        // pass for white space without the last test.
        while (m_at < m_size && std::strchr(" \t\n\r", m_data[m_at]) && m_data[m_at] != '\0')
            ++m_at;
    }

    bool take(char wanted)
    {
        skipSpace();
        if (m_at >= m_size || m_data[m_at] != wanted)
            return false;
        ++m_at;
        return true;
    }

    // Printable ASCII and the escapes of single characters; the text as written.
    bool string(QByteArray *text = nullptr)
    {
        if (!take('"'))
            return false;
        while (m_at < m_size) {
            const auto c = static_cast<unsigned char>(m_data[m_at++]);
            if (c == '"')
                return true;
            if (c < 0x20 || c >= 0x80)
                return false;
            if (c == '\\') {
                if (m_at >= m_size || m_data[m_at] == '\0' || !std::strchr("\"\\/bfnrt", m_data[m_at]))
                    return false;
                ++m_at;
            }
            if (text)
                text->append(static_cast<char>(c));
        }
        return false;
    }

    qsizetype digits()
    {
        const qsizetype from = m_at;
        while (m_at < m_size && m_data[m_at] >= '0' && m_data[m_at] <= '9')
            ++m_at;
        return m_at - from;
    }

    bool number()
    {
        const qsizetype from = m_at;
        if (m_at < m_size && m_data[m_at] == '-')
            ++m_at;
        // After a leading 0 no more digits are taken. In 012 the cursor stops at the 1, where the
        // caller wants a comma or a closing bracket and fails.
        if (m_at < m_size && m_data[m_at] == '0')
            ++m_at;
        else if (digits() == 0)
            return false;
        if (m_at < m_size && m_data[m_at] == '.') {
            ++m_at;
            if (digits() == 0)
                return false;
        }
        if (m_at < m_size && (m_data[m_at] == 'e' || m_data[m_at] == 'E')) {
            ++m_at;
            if (m_at < m_size && (m_data[m_at] == '+' || m_data[m_at] == '-'))
                ++m_at;
            const qsizetype exponent = digits();
            if (exponent == 0 || exponent > LongestExponent)
                return false;
        }
        // The length covers sign, point and exponent too.
        return m_at - from <= LongestNumber;
    }

    bool word(const char *expected)
    {
        const auto length = static_cast<qsizetype>(std::strlen(expected));
        // The length is compared first so that memcmp cannot read past the end.
        if (m_size - m_at < length || std::memcmp(m_data + m_at, expected, static_cast<size_t>(length)) != 0)
            return false;
        m_at += length;
        return true;
    }

    bool value(int depth)
    {
        skipSpace();
        if (m_at >= m_size)
            return false;
        switch (m_data[m_at]) {
        case '{':
            return object(depth + 1, false);
        case '[':
            return array(depth + 1, nullptr);
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            // Any other character ends here as well and fails, as number() finds no digit.
            return number();
        }
    }

    bool array(int depth, qsizetype *entries)
    {
        if (depth > DeepestNesting || !take('['))
            return false;
        qsizetype count = 0;
        if (!take(']')) {
            do {
                if (!value(depth))
                    return false;
                ++count;
            } while (take(','));
            if (!take(']'))
                return false;
        }
        // Counts only this list's direct entries: [] gives 0 and [{},[1,2]] gives 2.
        if (entries)
            *entries = count;
        return true;
    }

    // The lesson's own object keeps where its list of windows lies.
    bool object(int depth, bool lesson)
    {
        // The root object has depth 1, so 32 levels pass and the 33rd fails. This also bounds the
        // recursion, whatever the file holds.
        if (depth > DeepestNesting || !take('{'))
            return false;
        if (take('}'))
            return true;
        do {
            QByteArray key;
            if (!string(&key) || !take(':'))
                return false;
            // Only the root object is called with lesson set, so a "windows" key deeper down is an
            // ordinary value.
            if (lesson && key == "windows") {
                skipSpace();
                // A second list, or one that is no list, is left to the parser.
                if (m_list || m_at >= m_size || m_data[m_at] != '[')
                    return false;
                // The cursor stands on the "[" here, and after array() just past the "]". For
                // {"windows":[{},{}]} that gives begin 11, end 18 and 2 entries.
                WindowListScan::List list { m_at, 0, 0 };
                if (!array(depth + 1, &list.entries))
                    return false;
                list.end = m_at;
                m_list = list;
            } else if (!value(depth)) {
                return false;
            }
        } while (take(','));
        return take('}');
    }

    const char *m_data;
    qsizetype m_size;
    qsizetype m_at = 0;
    std::optional<WindowListScan::List> m_list;
};

} // namespace

std::optional<WindowListScan::List> WindowListScan::find(const QByteArray &bytes)
{
    return Scanner(bytes).root();
}
