#include "QtPlatform.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "WavePlayer.h"
#include "core/WinVersion.h"

namespace zorbin {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      break;
  }
  return QMessageBox::Information;
}

}  // namespace

MessageAnswer QtPlatform::showMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                                      MessageButtons buttons) {
  QMessageBox box(boxIcon(icon), title, text,
                  buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  if (buttons == MessageButtons::OkCancel) box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
  return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

void QtPlatform::playWave(const WaveBuffer& wave) { playWaveBlocking(wave); }

void QtPlatform::showHelp(QWidget* window, HelpCommand command, quint32 data) {
  if (helpViewer) helpViewer(window, command, data);
}

QString QtPlatform::winVersion() {
#ifdef Q_OS_WIN
  const QOperatingSystemVersion v = QOperatingSystemVersion::current();
  return QString::fromStdString(windowsVersionText(2, static_cast<unsigned>(v.majorVersion()),
                                                   static_cast<unsigned>(v.minorVersion())));
#else
  return QSysInfo::prettyProductName();
#endif
}

CivilTime QtPlatform::now() {
  const QDateTime t = QDateTime::currentDateTime();
  return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

quint64 QtPlatform::randomSeed() { return static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()); }

QString QtPlatform::chooseFileToOpen(QWidget* parent, const FileOpenRequest& request) {
  QFileDialog dialog(parent, request.title, request.initialDir, request.filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool QtPlatform::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtPlatform::keepOnTop(QWidget* window) {
  window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void QtPlatform::endProgram() {
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace zorbin
