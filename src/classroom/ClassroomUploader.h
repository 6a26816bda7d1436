// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <cstdint>
#include <memory>

#include "Assignment.h"
#include "ClassroomConfig.h"

namespace zorbin {

// Where the uploading stands, as 学習の記録 shows it.
struct ClassroomStatus {
  int waiting = -1;            // sheets with something not yet sent; -1 before the first look
  std::int64_t lastSent = 0;   // milliseconds since 1970; 0 when nothing was ever sent
  bool reached = false;        // the last attempt reached the server
  bool learner = false;        // the server knows the session's role as a learner
  bool teacher = false;        // ... as a teacher
  QString account;             // the role the session logged in as
  QString problem;             // why the last attempt failed; empty when it did not
  int quarantined = 0;         // sheets the server refused, set aside (送れない記録)
  QStringList refusals;        // why, in plain words, one line per reason with its count
  QStringList refusalDetails;  // the server's own words
  // The work the teacher set for the learner's class, as last fetched (kept between runs),
  // soonest due first, each marked done once a sheet of it was finished here.
  std::vector<Assignment> assignments;
};

// The line 学習の記録 shows of it: "未送信 3 件（最終送信 2026/12/20 10:30）", "すべて送信済み
// （最終送信 …）", or "確認中" before the first look, with "・送れない記録 2 件（記録の内容を
// サーバーが受け付けません）" when the server refused sheets; times in local time. A failure is not in the line (the
// learner is not troubled with a server that is away) but in its tooltip, with the refusals' reasons.
QString classroomStatusLine(const ClassroomStatus& status);
QString classroomStatusDetails(const ClassroomStatus& status);

class UploadWorker;

// Sends what this machine's learning history holds and the classroom server lacks, on a
// thread of its own with connections of its own, so the learner never waits for it and
// never sees a server that is away. It looks every few seconds and sends when a sheet has
// ended (or a sheet being worked has waited a minute), so a class at work opens about one
// session per sheet and learner; after a failure it tries again later, waiting longer each
// time up to a few minutes. The session is closed whenever nothing is waiting. Each batch is one transaction on the
// server and is taken out of the outbox only after it committed there, so ending the program (or the machine) at any
// moment loses nothing and sends nothing twice.
//
// Of two copies of the program on one history, only one uploads at a time. It fetches the
// work the teacher set (宿題) when it first reaches the server and every few minutes after,
// and keeps it in the history file for the runs that do not reach it.
class ClassroomUploader : public QObject {
  Q_OBJECT
 public:
  struct Timing {
    int lookMs = 5000;            // between looks while all is well
    int firstRetryMs = 2000;      // after a first failure, doubled with each further one
    int longestRetryMs = 300000;  // the longest wait after failures
    int batchAnswers = 500;       // answers in one transaction
    int patienceMs = 60000;       // how long a sheet being worked waits before it is sent
    int assignmentsMs = 600000;   // between two fetches of the work the teacher set
  };

  ClassroomUploader(ClassroomConfig config, QString historyPath, Timing timing);
  ClassroomUploader(ClassroomConfig config, QString historyPath);
  ~ClassroomUploader() override;

  // Starts the thread; once only.
  void start();
  const ClassroomStatus& status() const { return status_; }

 signals:
  // After every look and every batch sent, on the thread that made the uploader.
  void statusChanged(const zorbin::ClassroomStatus& status);

 private:
  QThread thread_;
  // Owned here until start() hands it to thread_, on which it lives and with which it ends;
  // an uploader never started deletes it itself.
  std::unique_ptr<UploadWorker> unstarted_;
  ClassroomStatus status_;
};

}  // namespace zorbin

Q_DECLARE_METATYPE(zorbin::ClassroomStatus)
