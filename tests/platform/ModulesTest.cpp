// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/QtPlatform.h"

using namespace zorbin;

namespace {

WaveBuffer header(std::uint32_t dataBytes) {
  WaveBuffer b = {'R', 'I', 'F', 'F', 0,    0,    0, 0, 'W',  'A',  'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0,   0,
                  1,   0,   1,   0,   0x40, 0x1F, 0, 0, 0x80, 0x3E, 0,   0,   2,   0,   16,  0,   'd', 'a', 't', 'a'};
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(dataBytes >> (8 * i)));
  b.resize(b.size() + dataBytes, 0);
  return b;
}

// Runs what the learner does in the next modal dialog, once it is open; reports whether one
// opened at all.
class NextDialog {
 public:
  explicit NextDialog(std::function<void(QDialog*)> act) {
    QObject::connect(&poll_, &QTimer::timeout, [this, act] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        poll_.stop();
        opened = true;
        act(dialog);
      }
    });
    poll_.start(20);
  }
  bool opened = false;

 private:
  QTimer poll_;
};

// Without a sound server (the fast suites' environment names one that does not exist),
// nothing is played and nothing waits, for sounds and for data that is no sound.
TEST(SoundModule, BadDataOrNoDeviceReturnsAtOnce) {
  QtPlatform platform;
  const WaveBuffer whole = header(16000);
  const std::vector<WaveBuffer> cases = {
      {}, {'R', 'I', 'F', 'F'}, WaveBuffer(5000, 0xAB), whole, WaveBuffer(whole.begin(), whole.begin() + 30)};
  platform.prepareSound();
  for (const WaveBuffer& wave : cases) {
    QElapsedTimer timer;
    timer.start();
    platform.playWave(wave);
    EXPECT_LT(timer.elapsed(), 500) << "bytes: " << wave.size();
  }
}

// The print dialog comes from the printing module: the copies asked for come back to the
// caller, which repeats the page, so the printer itself prints each page once.
TEST(PrintModule, DialogGivesTheCopiesAndAPrinterThatPrintsEachPageOnce) {
  QtPlatform platform;
  NextDialog learner([](QDialog* dialog) {
    ASSERT_TRUE(qobject_cast<QPrintDialog*>(dialog));
    auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
    ASSERT_TRUE(copies);
    copies->setValue(3);
    dialog->accept();
  });
  int copies = 0;
  const std::unique_ptr<QPagedPaintDevice> printer =
      platform.askPrinter(nullptr, copies, QStringLiteral("ぞるびん 成績一覧"));
  ASSERT_TRUE(learner.opened);
  ASSERT_TRUE(printer);
  EXPECT_EQ(copies, 3);
  auto* qprinter = dynamic_cast<QPrinter*>(printer.get());
  ASSERT_TRUE(qprinter);
  EXPECT_EQ(qprinter->copyCount(), 1) << "n pages with the printer's own count of n would give n*n";
  EXPECT_EQ(qprinter->docName(), QStringLiteral("ぞるびん 成績一覧"));

  NextDialog cancel([](QDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(platform.askPrinter(nullptr, copies, QStringLiteral("ぞるびん 成績一覧")), nullptr);
  EXPECT_TRUE(cancel.opened);
}

// A program folder without its modules: no sound and no printing, and nothing waits.
TEST(Modules, MissingModulesAreLikeMissingDevices) {
  QTemporaryDir empty;
  QtPlatform platform(empty.path());
  platform.prepareSound();
  QElapsedTimer timer;
  timer.start();
  platform.playWave(header(16000));
  EXPECT_LT(timer.elapsed(), 500);

  NextDialog learner([](QDialog* dialog) { dialog->reject(); });
  int copies = 7;
  EXPECT_EQ(platform.askPrinter(nullptr, copies, QStringLiteral("ぞるびん 成績一覧")), nullptr);
  QApplication::processEvents();
  EXPECT_FALSE(learner.opened) << "no dialog without the printing module";
  EXPECT_EQ(copies, 7);
}

}  // namespace
