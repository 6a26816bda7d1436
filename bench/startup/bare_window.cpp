// The yardstick for the start-up benchmark: a bare Qt Widgets window of the main window's
// size (12000 x 9000 twips outside), with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  const double dpi = window.logicalDpiY();
  const auto px = [dpi](double twips) { return static_cast<int>(twips * dpi / 1440.0 + 0.5); };
  window.setFixedSize(px(12000) - 8, px(9000) - 34);
  window.show();
  return QApplication::exec();
}
