// Writes what the X server shows, as a binary PPM picture, for the learner sessions to read
// colours from:
//   screen_grab OUT.ppm [X Y WIDTH HEIGHT]
// The whole screen when no rectangle is given.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 6) return 2;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 3;
  const QPixmap picture =
      argc == 6 ? screen->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]))
                : screen->grabWindow(0);
  return picture.toImage().convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[1]), "PPM") ? 0 : 1;
}
