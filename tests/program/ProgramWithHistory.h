// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "ProgramWindows.h"
#include "common/AppState.h"
#include "support/FakePlatform.h"
#include "support/MemoryStore.h"

namespace zorbin {

// The whole program offscreen for さくら, with a learning history of its own in a folder that
// goes with the test, the settings of a first start and no feedback between the answers. The
// main window opens in SetUp (a suite that fills the history first does so before it calls
// this one's); a drill left open is closed at the end.
class ProgramWithHistory : public testing::Test {
 protected:
  ProgramWithHistory();
  void SetUp() override;
  void TearDown() override;

  // Types the text into the open drill's answer box and presses Enter.
  void answer(const QString& text);

  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("history.sqlite"));
  MemoryStore store;
  FakePlatform platform;
  AppState state{store};
  ProgramWindows windows{state, platform, path};
};

}  // namespace zorbin
