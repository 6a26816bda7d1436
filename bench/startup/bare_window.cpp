// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up benchmark: a bare Qt Widgets window of the main window's
// size (12000 x 9000 twips outside), with nothing in it; with "--text", one line of
// Japanese text, so that the font database is set up as in any window that shows text.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  const double dpi = window.logicalDpiY();
  const auto px = [dpi](double twips) { return static_cast<int>(twips * dpi / 1440.0 + 0.5); };
  window.setFixedSize(px(12000) - 8, px(9000) - 34);
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--text")) {
    auto* label = new QLabel(QStringLiteral("ぞるびん for Windows"), &window);
    label->adjustSize();
  }
  window.show();
  return QApplication::exec();
}
