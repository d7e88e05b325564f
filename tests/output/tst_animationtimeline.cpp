// SPDX-License-Identifier: GPL-3.0-or-later
#include <output/AnimationTimeline.h>

#include <QTest>

// Which moment of a drawing each frame shows and how long it stays, without a window.
class AnimationTimelineTest : public QObject {
    Q_OBJECT
private slots:
    void frameCount_data();
    void frameCount();
    void spreadTakesEvenSteps_data();
    void spreadTakesEvenSteps();
    void asDrawnFollowsThePauses_data();
    void asDrawnFollowsThePauses();
    void delaysAddUpToTheLength_data();
    void delaysAddUpToTheLength();
};

// The expected count is seconds times fps: 2.5 s at 30 gives 75.
void AnimationTimelineTest::frameCount_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("frames");
    QTest::newRow("10 s at 25") << 10.0 << 25 << 250;
    QTest::newRow("1 s at 60") << 1.0 << 60 << 60;
    QTest::newRow("2.5 s at 30") << 2.5 << 30 << 75;
    // 0.01 s at 10 fps is only a tenth of a frame, yet the count does not fall below one.
    QTest::newRow("a moment gives one frame") << 0.01 << 10 << 1;
}

void AnimationTimelineTest::frameCount()
{
    QFETCH(double, seconds);
    QFETCH(int, fps);
    QFETCH(int, frames);
    QCOMPARE(AnimationTimeline::frameCount(seconds, fps), frames);
}

// The expected moments lie at k * (moments - 1) / (frames - 1), so the first and last are both
// shown. With 11 moments and 3 frames the step is 10 / 2 = 5.
void AnimationTimelineTest::spreadTakesEvenSteps_data()
{
    QTest::addColumn<int>("moments");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("as many frames as moments") << 4 << 4 << QList<int> { 0, 1, 2, 3 };
    QTest::newRow("fewer frames: first, even steps, last") << 11 << 3 << QList<int> { 0, 5, 10 };
    QTest::newRow("steps rounded to the nearest moment") << 10 << 4 << QList<int> { 0, 3, 6, 9 };
    // The step is 2 / 4, giving 0, 0.5, 1, 1.5 and 2; halves go up, hence 0, 1, 1, 2, 2.
    QTest::newRow("more frames than moments repeat them") << 3 << 5 << QList<int> { 0, 1, 1, 2, 2 };
    // A single frame leaves no gap to divide, and the finished drawing is chosen over the empty
    // canvas.
    QTest::newRow("one frame shows the end") << 7 << 1 << QList<int> { 6 };
    QTest::newRow("a drawing of no steps") << 2 << 3 << QList<int> { 0, 1, 1 };
}

void AnimationTimelineTest::spreadTakesEvenSteps()
{
    QFETCH(int, moments);
    QFETCH(int, frames);
    QFETCH(QList<int>, shown);
    QCOMPARE(AnimationTimeline::spread(moments, frames), shown);
}

// Each pause is the time in milliseconds that its moment stays. A frame shows the latest moment
// begun by its own time, which is k * 1000 / fps.
void AnimationTimelineTest::asDrawnFollowsThePauses_data()
{
    QTest::addColumn<QList<int>>("pauses");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QList<int>>("shown");
    // Moment 0 is the canvas before the drawing, the last its end (whose pause counts not).
    QTest::newRow("one frame per pause")
        << QList<int> { 0, 100, 100, 100, 0 } << 10 << QList<int> { 1, 2, 3, 4 };
    // At 10 fps the frames fall at 0 and 100 ms. Five pauses of 20 ms bring moment 6 exactly to
    // 100 ms, so moments 2 to 5 are passed over.
    QTest::newRow("short pauses: the last moment reached")
        << QList<int> { 0, 20, 20, 20, 20, 20, 0 } << 10 << QList<int> { 1, 6 };
    // Moment 1 lasts from 0 to 300 ms and fills the frames at 0, 100 and 200; the one at 300 shows
    // the end.
    QTest::newRow("a long pause holds its picture")
        << QList<int> { 0, 300, 0 } << 10 << QList<int> { 1, 1, 1, 2 };
    // All moments fall at time 0, so the single frame takes the last.
    QTest::newRow("no pauses: the end alone") << QList<int> { 0, 0, 0, 0 } << 25 << QList<int> { 3 };
}

void AnimationTimelineTest::asDrawnFollowsThePauses()
{
    QFETCH(QList<int>, pauses);
    QFETCH(int, fps);
    QFETCH(QList<int>, shown);
    QCOMPARE(AnimationTimeline::asDrawn(pauses, fps), shown);
}

void AnimationTimelineTest::delaysAddUpToTheLength_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QList<int>>("firstDelays");
    QTest::addColumn<int>("totalCentiseconds");
    QTest::newRow("25 fps") << 25 << 250 << QList<int> { 4, 4, 4 } << 1000;
    // A frame lasts 3.33 centiseconds. Its ends round to 3, 7 and 10, so the delays are 3, 4, 3
    // and the error does not build up.
    QTest::newRow("30 fps") << 30 << 30 << QList<int> { 3, 4, 3 } << 100;
    QTest::newRow("60 fps") << 60 << 120 << QList<int> { 2, 1, 2 } << 200;
    QTest::newRow("10 fps") << 10 << 7 << QList<int> { 10, 10, 10 } << 70;
}

void AnimationTimelineTest::delaysAddUpToTheLength()
{
    QFETCH(int, fps);
    QFETCH(int, frames);
    QFETCH(QList<int>, firstDelays);
    QFETCH(int, totalCentiseconds);
    QList<int> first;
    int total = 0;
    for (int k = 0; k < frames; ++k) {
        const int delay = AnimationTimeline::delayCentiseconds(k, fps);
        // Only the first few delays are compared one by one; the sum runs over all frames, so a
        // drift later on would still show.
        if (k < firstDelays.size())
            first.append(delay);
        total += delay;
    }
    QCOMPARE(first, firstDelays);
    QCOMPARE(total, totalCentiseconds);
}

QTEST_GUILESS_MAIN(AnimationTimelineTest)
#include "tst_animationtimeline.moc"
