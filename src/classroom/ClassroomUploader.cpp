#include "ClassroomUploader.h"

#include "UploadWorker.h"

namespace zorbin {

ClassroomUploader::ClassroomUploader(ClassroomConfig config, QString historyPath)
    : ClassroomUploader(std::move(config), std::move(historyPath), Timing{}) {}

ClassroomUploader::ClassroomUploader(ClassroomConfig config, QString historyPath, Timing timing)
    : worker_(new UploadWorker(std::move(config), std::move(historyPath), timing)) {
  qRegisterMetaType<ClassroomStatus>();
  thread_.setObjectName(QStringLiteral("classroom-upload"));
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::started, worker_, &UploadWorker::begin);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  connect(worker_, &UploadWorker::statusChanged, this, [this](const ClassroomStatus& status) {
    status_ = status;
    emit statusChanged(status_);
  });
}

ClassroomUploader::~ClassroomUploader() {
  thread_.requestInterruption();
  thread_.quit();
  thread_.wait();
}

void ClassroomUploader::start() { thread_.start(QThread::LowPriority); }

}  // namespace zorbin
