// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include "common/AppState.h"

class QEventLoop;
class QTimer;

namespace zorbin {

// INITDISP: the logo shown at start-up. No caption and no close box; it closes itself when
// its five seconds run out, and nothing else closes it earlier.
class SplashScreen : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kShowMilliseconds = 5000;

  explicit SplashScreen(const AppState& state, QWidget* parent = nullptr);

  // Shows the splash centred on the screen, modally, and returns once its timer has closed it.
  void showAndWait();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void timer1Elapsed();

  QTimer* timer1_;
  bool timeIsUp_ = false;
  QEventLoop* wait_ = nullptr;
};

// The start-up step: shows the splash screen for five seconds and returns when it has
// closed (start-up decides from OptLogo whether to call it).
void showSplash(AppState& state);

}  // namespace zorbin
