// SPDX-License-Identifier: GPL-3.0-or-later
#include "NullSink.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <cstring>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

// Runs a PulseAudio server of its own with a null sink and records what is played into it. The
// constructor writes the server's script, starts it and waits for an answer; where that fails, it
// returns with the reason in m_problem. Server, pactl and parec share environment(), which leads
// them to the temporary folder and its socket. The program under test gets there through
// useInThisProcess(), to be called before it connects. startRecording() comes before
// framesRecorded() and finishRecording(), which both gather the recorder's output in m_recorded.
constexpr auto SinkName = "kurvix_null";
// Two channels of 16 bits, matching --channels=2 and --format=s16le of the recorder: 400 bytes are
// 100 frames.
constexpr int FrameBytes = 4;

// The server and the recorder end with the test, also with one that crashes or ends at once: left
// behind, they would hold its output open and keep the test runner waiting for it.
void endsWithTheTest(QProcess &process)
{
#ifdef Q_OS_LINUX
    // Runs in the child before the program is executed, so it must be set before start(). Linux
    // sends the signal when the thread that started the child ends.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#else
    Q_UNUSED(process);
#endif
}

} // namespace

NullSink::NullSink()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (server.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        m_problem = QStringLiteral("pulseaudio, parec or pactl is missing (pulseaudio, pulseaudio-utils)");
        return;
    }
    QFile script(m_folder.filePath(QStringLiteral("server.pa")));
    if (!m_folder.isValid() || !script.open(QIODevice::WriteOnly)) {
        m_problem = QStringLiteral("no folder for the sound server");
        return;
    }
    script.write(QStringLiteral("load-module module-null-sink sink_name=%1 rate=%2 channels=2\n"
                                "set-default-sink %1\n"
                                "load-module module-native-protocol-unix auth-anonymous=1 socket=%3\n")
                     .arg(QLatin1String(SinkName))
                     .arg(SampleRate)
                     .arg(m_folder.filePath(QStringLiteral("native")))
                     .toUtf8());
    // Closing writes out the buffered text before the server reads the script.
    script.close();
    m_server.setProcessEnvironment(environment());
    endsWithTheTest(m_server);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -n the server skips its default script and loads only the one given by -F; an idle time
    // of -1 keeps it running while no client is connected.
    m_server.start(server,
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
            QStringLiteral("--log-level=error"), QStringLiteral("-F"), script.fileName() });
    if (!m_server.waitForStarted()) {
        m_problem = QStringLiteral("pulseaudio does not start: ") + m_server.errorString();
        return;
    }
    // Asked until it answers: each question is a client that waits for the server itself.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QProcess info;
        info.setProcessEnvironment(environment());
        info.start(QStringLiteral("pactl"), { QStringLiteral("info") });
        if (info.waitForFinished(2000) && info.exitCode() == 0)
            return;
        // A server that has ended will never answer, so the rest of the ten seconds is not waited
        // out.
        if (m_server.state() != QProcess::Running)
            break;
        // Serves as a pause of 20 ms between questions, cut short if the server ends.
        m_server.waitForFinished(20);
    }
    m_problem = QStringLiteral("pulseaudio does not answer");
}

NullSink::~NullSink()
{
    // The recorder goes first, while the server it is connected to still runs. Each process gets
    // three seconds to end by itself before it is killed.
    for (QProcess *process : { &m_recorder, &m_server }) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
}

QString NullSink::address() const
{
    // Must name the same socket as the script written in the constructor.
    return QStringLiteral("unix:") + m_folder.filePath(QStringLiteral("native"));
}

QProcessEnvironment NullSink::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these pointing to the temporary folder, the user's own PulseAudio settings and state
    // stay out of the test.
    for (const char *name :
        { "HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH" })
        env.insert(QLatin1String(name), m_folder.path());
    env.insert(QStringLiteral("PULSE_SERVER"), address());
    return env;
}

void NullSink::useInThisProcess() const
{
    qputenv("PULSE_SERVER", address().toLocal8Bit());
}

bool NullSink::startRecording()
{
    m_recorded.clear();
    m_recorder.setProcessEnvironment(environment());
    endsWithTheTest(m_recorder);
    m_recorder.start(QStringLiteral("parec"),
        { QStringLiteral("--device=%1.monitor").arg(QLatin1String(SinkName)), QStringLiteral("--raw"),
            QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(SampleRate),
            QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=10") });
    return m_recorder.waitForStarted();
}

qint64 NullSink::framesRecorded()
{
    // A wait of 0 takes in what has already arrived without blocking, so this can be asked
    // repeatedly while the sound plays.
    m_recorder.waitForReadyRead(0);
    m_recorded += m_recorder.readAllStandardOutput();
    return m_recorded.size() / FrameBytes;
}

std::vector<int16_t> NullSink::finishRecording(int frames, int timeoutMs)
{
    QByteArray &bytes = m_recorded;
    const qsizetype wanted = qsizetype(frames) * FrameBytes;
    const QDeadlineTimer deadline(timeoutMs);
    // Ends with enough bytes, at the timeout or when the recorder stops, so the caller may get
    // fewer frames than it asked for.
    while (bytes.size() < wanted && !deadline.hasExpired() && m_recorder.state() == QProcess::Running) {
        m_recorder.waitForReadyRead(100);
        bytes += m_recorder.readAllStandardOutput();
    }
    m_recorder.terminate();
    m_recorder.waitForFinished(3000);
    // The recorder delivers blocks of its own size; what goes beyond the wanted frames is dropped.
    bytes.truncate(std::min(bytes.size(), wanted));
    std::vector<int16_t> samples(std::size_t(bytes.size()) / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(int16_t));
    // `bytes` refers to m_recorded, so this also empties the count that framesRecorded() gives.
    bytes.clear();
    return samples;
}
