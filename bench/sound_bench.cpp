// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <optional>

#include "common/AppState.h"
#include "common/WindowOpener.h"
#include "core/Wave.h"
#include "drills/DrillWindow.h"
#include "platform/QtPlatform.h"
#include "support/LoadedSettings.h"
#include "support/MemoryStore.h"

using namespace zorbin;

namespace {

// A PulseAudio server of the benchmark's own: a null sink with a recorder on its monitor, so
// that the sink plays in real time (a null sink nobody reads runs ahead of the clock). The
// machine's own server, if any, is never touched.
class SoundServer {
 public:
  SoundServer() {
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (pulseaudio.isEmpty() || parec.isEmpty() || !folder_.isValid()) return;
    const QString socket = folder_.filePath(QStringLiteral("native"));
    qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", folder_.filePath(QStringLiteral("pulse")).toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    daemon_.start(pulseaudio,
                  {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                   QStringLiteral("--disable-shm=yes"), QStringLiteral("--load=module-null-sink sink_name=null"),
                   QStringLiteral("--load=module-native-protocol-unix socket=") + socket});
    for (int i = 0; i < 100 && !QFile::exists(socket); ++i) QThread::msleep(50);
    recorder_.setStandardOutputFile(QProcess::nullDevice());
    recorder_.start(parec, {QStringLiteral("--device=null.monitor"), QStringLiteral("--format=s16le"),
                            QStringLiteral("--rate=8000"), QStringLiteral("--channels=1"),
                            QStringLiteral("--latency-msec=20"), QStringLiteral("--raw")});
    // Ready once the recorder's stream shows on the server.
    for (int i = 0; i < 100 && !ready_; ++i) {
      QProcess pactl;
      pactl.start(QStringLiteral("pactl"),
                  {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
      pactl.waitForFinished(5000);
      ready_ = !pactl.readAllStandardOutput().trimmed().isEmpty();
      if (!ready_) QThread::msleep(50);
    }
  }
  ~SoundServer() {
    for (QProcess* process : {&recorder_, &daemon_}) {
      process->terminate();
      if (!process->waitForFinished(5000)) process->kill();
    }
  }
  bool ready() const { return ready_; }

 private:
  QTemporaryDir folder_;
  QProcess daemon_;
  QProcess recorder_;
  bool ready_ = false;
};

// A sheet of 100 problems answered with the sound feedback on, through the real platform:
// the sounds beside the program are played on the server above.
struct Run {
  MemoryStore store;
  AppState app{store};
  QtPlatform platform;
  NoWindowOpener opener;
  SeededRandom random{7};

  explicit Run(bool easy) {
    app.programDir = QCoreApplication::applicationDirPath().toStdString();
    loadAsAtStart(app.settings);
    app.settings.holdForThisRun(keys::OptToi, "100");
    app.settings.holdForThisRun(keys::OptMsg0, "1");
    app.settings.holdForThisRun(keys::OptSeiDisp, "0");
    app.settings.holdForThisRun(keys::OptStyle, easy ? "1" : "0");
    app.seikaiWave = loadWave(app.wavePath("SEIKAI.WAV"));
    app.machigaeWave = loadWave(app.wavePath("MACHIGAE.WAV"));
    platform.prepareSound();
    platform.playWave(app.seikaiWave);  // the module loaded and the server reached
  }
  std::unique_ptr<DrillWindow> open() {
    auto window = std::make_unique<DrillWindow>(app, platform, opener, DrillKind::Subtraction, random);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QCoreApplication::processEvents();
    return window;
  }
};

std::optional<SoundServer> server;

// From Enter in the active box, with the answer's sound to play (every third answer wrong),
// until the next box has the focus and takes a key: in クラシック once the sound has been heard
// to its end, in やさしい表示 at once, the sound still playing (each new one cutting off the
// last). Both styles in one run, one after the other, for a comparison side by side.
void EnterToNextBoxWithSound(benchmark::State& state) {
  if (!server->ready()) {
    state.SkipWithError("no sound server (pulseaudio and parec are needed)");
    return;
  }
  const bool easy = state.range(0) == 1;
  Run run(easy);
  std::unique_ptr<DrillWindow> window;
  for (auto _ : state) {
    state.PauseTiming();
    if (!window || window->sheet().finished()) window = run.open();
    auto* box = qobject_cast<QLineEdit*>(window->focusWidget());
    const int i = window->sheet().answeredCount;
    box->setText(QString::number(window->sheet().answer[i] + (i % 3 == 0 ? 1 : 0)));
    state.ResumeTiming();
    QTest::keyClick(box, Qt::Key_Return);
    auto* next = qobject_cast<QLineEdit*>(window->focusWidget());
    const bool takesKeys = next && next != box && next->isEnabled() && next->hasFocus();
    state.PauseTiming();
    if (!takesKeys && !window->sheet().finished()) {
      state.SkipWithError("Enter did not move the focus to the next box");
      break;
    }
    state.ResumeTiming();
  }
  const auto seconds = [](const WaveBuffer& wave) {
    const std::optional<WaveData> data = parseWave(wave);
    return data ? data->seconds() * 1000 : 0.0;
  };
  state.counters["right_sound_ms"] = seconds(run.app.seikaiWave);
  state.counters["wrong_sound_ms"] = seconds(run.app.machigaeWave);
}
BENCHMARK(EnterToNextBoxWithSound)
    ->ArgName("easy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(30)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// On the offscreen platform unless the environment names a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  server.emplace();
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  server.reset();
  return 0;
}
