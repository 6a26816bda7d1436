// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdio>

#include "support/XSession.h"

// The suites start the real program under an X server of their own.
int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  x11test::XSession session;
  if (!session.start()) {
    std::fprintf(stderr, "%s\n", qPrintable(session.error()));
    return 1;
  }
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
