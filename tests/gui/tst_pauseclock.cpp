#include <gui/PauseClock.h>

#include <QTest>

namespace {
constexpr qint64 Ms = 1'000'000;
} // namespace

class PauseClockTest : public QObject {
    Q_OBJECT
private slots:
    void deadlines_data();
    void deadlines();
};

// Each row: the moments at which a drawing asks for its pauses, the pauses, and until when each one
// lasts.
void PauseClockTest::deadlines_data()
{
    QTest::addColumn<QList<qint64>>("nows");
    QTest::addColumn<QList<int>>("pauses");
    QTest::addColumn<QList<qint64>>("deadlines");

    QTest::newRow("first pause counts from now")
        << QList<qint64> { 5 * Ms } << QList<int> { 2 } << QList<qint64> { 7 * Ms };
    QTest::newRow("back within the pause: from the last deadline")
        << QList<qint64> { 0, 2 * Ms + 300'000 } << QList<int> { 2, 2 } << QList<qint64> { 2 * Ms, 4 * Ms };
    QTest::newRow("back a whole pause late: this pause is used up")
        << QList<qint64> { 0, 4 * Ms } << QList<int> { 2, 2 } << QList<qint64> { 2 * Ms, 4 * Ms };
    QTest::newRow("back later than a pause: from now")
        << QList<qint64> { 0, 4 * Ms + 1 } << QList<int> { 2, 2 } << QList<qint64> { 2 * Ms, 6 * Ms + 1 };
    QTest::newRow("a long pause absorbs more")
        << QList<qint64> { 0, 7 * Ms } << QList<int> { 2, 10 } << QList<qint64> { 2 * Ms, 12 * Ms };
    QTest::newRow("asked before the last deadline: from now")
        << QList<qint64> { 0, 1 * Ms } << QList<int> { 2, 2 } << QList<qint64> { 2 * Ms, 3 * Ms };
    QTest::newRow("pause 0 never waits")
        << QList<qint64> { 0, 3 * Ms } << QList<int> { 2, 0 } << QList<qint64> { 2 * Ms, 3 * Ms };
    QTest::newRow("negative pause is 0")
        << QList<qint64> { 3 * Ms } << QList<int> { -5 } << QList<qint64> { 3 * Ms };

    // A drawing of 3,601 segments of 2 ms that always comes back 0.3 ms late ends after its pauses,
    // not after its pauses and every delay.
    QList<qint64> nows;
    QList<int> pauses;
    QList<qint64> deadlines;
    for (qint64 segment = 0; segment < 3601; ++segment) {
        nows.append(segment == 0 ? 0 : segment * 2 * Ms + 300'000);
        pauses.append(2);
        deadlines.append((segment + 1) * 2 * Ms);
    }
    QTest::newRow("delays do not add up") << nows << pauses << deadlines;
}

void PauseClockTest::deadlines()
{
    QFETCH(QList<qint64>, nows);
    QFETCH(QList<int>, pauses);
    QFETCH(QList<qint64>, deadlines);

    gui::PauseClock clock;
    for (qsizetype i = 0; i < nows.size(); ++i)
        QCOMPARE(clock.deadline(nows[i], pauses[i]), deadlines[i]);
}

QTEST_APPLESS_MAIN(PauseClockTest)
#include "tst_pauseclock.moc"
