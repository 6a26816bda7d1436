// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QTimer>
#include <memory>

#include "ClassroomUploader.h"

namespace zorbin {

class ClassroomOutbox;
class ClassroomServer;
struct OutboxBatch;

// The uploader's work, on the uploader's thread: each look reads what waits in the outbox
// and sends it batch by batch, then plans the next look.
class UploadWorker : public QObject {
  Q_OBJECT
 public:
  UploadWorker(ClassroomConfig config, QString historyPath, ClassroomUploader::Timing timing);
  ~UploadWorker() override;

  // On the worker's thread: the first look, at once.
  void begin();

 signals:
  void statusChanged(const zorbin::ClassroomStatus& status);

 private:
  void look();
  // Sends batches until nothing waits, leaving the session open; false after a failure
  // (status_.problem says why). A
  // batch the server refuses is sent again sheet by sheet, and a sheet it refuses is set
  // aside; the rest goes on.
  bool sendAll();
  // Sets aside a sheet the server refused, telling why from what the server holds: its
  // learner's id another account's (the learner gets a fresh id and the sheet goes again),
  // the sheet itself another account's, or its data or rights refused.
  bool setAside(const OutboxBatch& batch);
  void readQuarantine();
  // This machine's report to the server, after its uploads.
  bool sendReport();
  // The work the teacher set, fetched when it is time; false after a failure.
  bool fetchAssignments();
  bool holdsTheLock();
  void failed(const QString& problem);
  void report() { emit statusChanged(status_); }

  ClassroomConfig config_;
  QString historyPath_;
  ClassroomUploader::Timing timing_;
  QTimer timer_{this};  // a child, so it moves to the worker's thread with it
  std::unique_ptr<ClassroomOutbox> outbox_;
  std::unique_ptr<ClassroomServer> server_;
  std::unique_ptr<QLockFile> lock_;
  int failures_ = 0;
  QElapsedTimer sinceFetch_;  // invalid until the work the teacher set was first fetched
  ClassroomStatus status_;
};

}  // namespace zorbin
