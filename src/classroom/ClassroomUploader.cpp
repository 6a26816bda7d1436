// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomUploader.h"

#include <QDateTime>

#include "UploadWorker.h"

namespace zorbin {

QString classroomStatusLine(const ClassroomStatus& status) {
  if (status.waiting < 0) return ClassroomUploader::tr("学級の記録: 確認中");
  QString line = status.waiting > 0 ? ClassroomUploader::tr("学級の記録: 未送信 %1 件").arg(status.waiting)
                                    : ClassroomUploader::tr("学級の記録: すべて送信済み");
  if (status.quarantined > 0) {
    line += ClassroomUploader::tr("・送れない記録 %1 件（%2）")
                .arg(status.quarantined)
                .arg(status.refusals.join(QChar(u'、')));
  }
  if (status.lastSent > 0) {
    line += ClassroomUploader::tr("（最終送信 %1）")
                .arg(QDateTime::fromMSecsSinceEpoch(status.lastSent).toString(QStringLiteral("yyyy/MM/dd HH:mm")));
  }
  return line;
}

QString classroomStatusDetails(const ClassroomStatus& status) {
  QStringList lines;
  if (!status.problem.isEmpty()) lines << status.problem;
  if (status.quarantined > 0)
    lines << ClassroomUploader::tr("送れない記録の、サーバーの説明:") << status.refusalDetails;
  return lines.join(QLatin1Char('\n'));
}

ClassroomUploader::ClassroomUploader(ClassroomConfig config, QString historyPath)
    : ClassroomUploader(std::move(config), std::move(historyPath), Timing{}) {}

ClassroomUploader::ClassroomUploader(ClassroomConfig config, QString historyPath, Timing timing)
    : unstarted_(std::make_unique<UploadWorker>(std::move(config), std::move(historyPath), timing)) {
  qRegisterMetaType<ClassroomStatus>();
  thread_.setObjectName(QStringLiteral("classroom-upload"));
  unstarted_->moveToThread(&thread_);
  connect(&thread_, &QThread::started, unstarted_.get(), &UploadWorker::begin);
  connect(unstarted_.get(), &UploadWorker::statusChanged, this, [this](const ClassroomStatus& status) {
    status_ = status;
    emit statusChanged(status_);
  });
}

ClassroomUploader::~ClassroomUploader() {
  thread_.requestInterruption();
  thread_.quit();
  thread_.wait();
}

void ClassroomUploader::start() {
  if (!unstarted_) return;
  // From now on the worker ends with its thread, on it.
  connect(&thread_, &QThread::finished, unstarted_.release(), &QObject::deleteLater);
  thread_.start(QThread::LowPriority);
}

}  // namespace zorbin
