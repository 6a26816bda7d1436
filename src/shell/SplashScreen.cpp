// SPDX-License-Identifier: GPL-3.0-or-later
#include "SplashScreen.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "LogoDrawing.h"
#include "LogoLayout.h"
#include "common/Fonts.h"

namespace zorbin {

SplashScreen::SplashScreen(const AppState& state, QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint), timer1_(new QTimer(this)) {
  setObjectName(QStringLiteral("INITDISP"));
  setAccessibleName(tr("ぞるびん"));
  setFrameStyle(QFrame::WinPanel | QFrame::Raised);
  setLineWidth(2);
  setWindowModality(Qt::ApplicationModal);
  setCursor(Qt::WaitCursor);

  const LogoPlaces& places = splashLayout();
  auto* client = new QWidget(this);
  const Twips t = Twips::forWidget(this);
  client->setGeometry(QRect(QPoint(frameWidth(), frameWidth()), t.size(places.width, places.height)));
  setFixedSize(client->size() + QSize(2 * frameWidth(), 2 * frameWidth()));
  QPalette grey = palette();
  grey.setColor(QPalette::Window, logo::Grey);
  setPalette(grey);
  setAutoFillBackground(true);

  LogoCanvas canvas(client);
  const QString name = tr("ぞるびん");
  const QFont logoFont = zorbin::font(Face::MinchoP, 68.25, true);
  canvas.label(1, name, logoFont, logo::Yellow, places.name.yellow, logo::MinchoAscent);
  canvas.label(0, name, logoFont, logo::Dark, places.name.dark, logo::MinchoAscent);
  const QString version = QStringLiteral("Ver.4.4.2");
  const QFont versionFont = zorbin::font(Face::TimesNewRoman, 18);
  canvas.label(6, version, versionFont, logo::LightYellow, places.version.yellow);
  canvas.label(4, version, versionFont, logo::Dark, places.version.dark);
  const QString platforms = QStringLiteral("for  Windows 98/Me/NT/2000/XP");
  const QFont platformFont = zorbin::font(Face::TimesNewRoman, 20.25);
  canvas.label(14, platforms, platformFont, logo::Yellow, places.platforms.yellow);
  canvas.label(15, platforms, platformFont, logo::Dark, places.platforms.dark);
  canvas.icon(QString::fromStdString(state.programDir), places.icon);
  canvas.lines(places.lines);

  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setSingleShot(true);
  timer1_->setTimerType(Qt::PreciseTimer);  // a coarse timer may end the five seconds early
  timer1_->setInterval(kShowMilliseconds);
  connect(timer1_, &QTimer::timeout, this, &SplashScreen::timer1Elapsed);
}

void SplashScreen::showAndWait() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen) move(screen->geometry().center() - rect().center());
  timer1_->start();
  show();
  raise();
  // Showing may already run events, the timer's among them.
  if (timeIsUp_) return;
  QEventLoop loop;
  wait_ = &loop;
  loop.exec();
  wait_ = nullptr;
}

void SplashScreen::closeEvent(QCloseEvent* event) {
  if (timeIsUp_) {
    event->accept();
  } else {
    event->ignore();
  }
}

void SplashScreen::timer1Elapsed() {
  timeIsUp_ = true;
  close();
  if (wait_) wait_->quit();
}

void showSplash(AppState& state) {
  SplashScreen splash(state);
  splash.showAndWait();
}

}  // namespace zorbin
