// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace zorbin {

// SIGTERM and SIGHUP, which a logout, a shutdown or `systemctl stop` send, reach the
// program as a Qt signal on the thread that made this object, so that it can end as it does
// when the learner quits. The system's handler only writes a byte into a pipe; everything
// else happens on the event loop (in a nested one too, under a modal window). One object in
// a process; until it is made, the system's defaults stay.
class SessionEnd : public QObject {
  Q_OBJECT
 public:
  explicit SessionEnd(QObject* parent = nullptr);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 signals:
  // The number of the signal that came (SIGTERM or SIGHUP).
  void requested(int signal);

 private:
  void readSignals();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zorbin
