// SPDX-License-Identifier: GPL-3.0-or-later
#include <gui/NumberFromText.h>

#include <QTest>

// Checks how a text typed into a field becomes an int, one row per kind of text. Leading blanks
// are skipped, then an optional sign and decimal digits count up to the first other character.
// Fractions are cut off, a text without a number gives 0, and values too large or small stop at
// the limits of int.
class NumberFromTextTest : public QObject {
    Q_OBJECT
private slots:
    void convertsFieldTexts_data();
    void convertsFieldTexts();
};

void NumberFromTextTest::convertsFieldTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << "120" << 120;
    QTest::newRow("leading blanks") << "   \t42" << 42;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("minus sign") << "-3" << -3;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("fraction dropped") << "2.9" << 2;
    QTest::newRow("negative fraction toward zero") << "-2.9" << -2;
    QTest::newRow("fraction only") << ".5" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blanks only") << "   " << 0;
    QTest::newRow("no digits") << "abc" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("blank after sign") << "- 5" << 0;
    QTest::newRow("trailing text ignored") << "12abc" << 12;
    // Reading stops at the "e". Taken as a double, the text would be beyond the largest finite
    // value.
    QTest::newRow("exponent is not part of the number") << "1e309" << 1;
    QTest::newRow("nan") << "nan" << 0;
    QTest::newRow("hex is decimal zero then text") << "0x1F" << 0;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // 2147483648 does not fit an int before the minus applies, hence LL and the conversion.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("just beyond largest") << "2147483648" << 2147483647;
    QTest::newRow("just beyond smallest") << "-2147483649" << int(-2147483648LL);
    QTest::newRow("eleven digits") << "99999999999" << 2147483647;
    QTest::newRow("10000 digits") << QString(10000, QLatin1Char('9')) << 2147483647;
    QTest::newRow("10000 digits negative") << "-" + QString(10000, QLatin1Char('9')) << int(-2147483648LL);
    // The value decides about overflow, not the number of digits.
    QTest::newRow("leading zeros") << "000000000000000000000000017" << 17;
    QTest::newRow("non-ASCII text") << QString::fromUtf8("Größe 5") << 0;
    // Unicode classes this character as a decimal digit, so QChar::isDigit would accept it.
    QTest::newRow("full-width digits are no digits") << QString::fromUtf8("５") << 0;
}

void NumberFromTextTest::convertsFieldTexts()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(gui::numberFromText(text), expected);
}

QTEST_APPLESS_MAIN(NumberFromTextTest)
#include "tst_numberfromtext.moc"
