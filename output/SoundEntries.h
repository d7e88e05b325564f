// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

class QAction;
class SoundPlayback;
class ccOszillograph;

// The sound's entries of a canvas's context menu: "Ton", which plays the canvas's live sound
// (ccOszillograph::liveSound) while it is checked, and where the canvas offers the plain signal for
// an oscilloscope (a figure that sounds) "Ton zum Oszilloskop", usable while "Ton" is on. Both
// are off for every new canvas, whatever was on before: only the user (or a lesson the user opens)
// switches them on. The sound module is loaded the first time "Ton" is switched on; without a sound
// output the shell's status bar says so and "Ton" goes back off. A canvas has at most one player;
// switching "Ton" off or closing the window fades it out.
class SoundEntries : public QObject {
    Q_OBJECT
public:
    // Puts the entries into the canvas's menu, once, in front of what is there.
    static SoundEntries *offer(ccOszillograph *canvas);
    static SoundEntries *of(const ccOszillograph *canvas);
    ~SoundEntries() override;

    // Switches the sound on or off; answers whether it plays afterwards. A failure to play is said
    // in the status bar of the shell the canvas lies in, and through `problem`.
    bool setSoundOn(bool on);
    bool soundOn() const;
    void setToOscilloscope(bool on);
    bool toOscilloscope() const;
    bool offersOscilloscope() const { return m_oscilloscope != nullptr; }
    // The player while the sound is on (for the benchmark's underruns).
    const SoundPlayback *playback() const { return m_player.get(); }

signals:
    void problem(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SoundEntries(ccOszillograph *canvas);
    void retranslate();
    void update();
    void perform(QAction *chosen);
    void say(const QString &text);
    // Hears of the window's frame hiding too (a frame closed while minimised).
    void watchFrame();

    ccOszillograph *m_canvas;
    std::unique_ptr<SoundPlayback> m_player;
    // What the status bar is to say once the open menu has closed.
    QString m_untold;
    QAction *m_on;
    QAction *m_oscilloscope = nullptr;
    QPointer<QWidget> m_frame;
};
