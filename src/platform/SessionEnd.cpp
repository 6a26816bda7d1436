// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionEnd.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace zorbin {
namespace {

// The pipe from the system's handler to the event loop: [0] read by the notifier, [1]
// written by the handler.
int ends[2] = {-1, -1};

constexpr int kSignals[] = {SIGTERM, SIGHUP};

extern "C" void onSignal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(ends[1], &number, 1);
  errno = saved;
}

}  // namespace

SessionEnd::SessionEnd(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) return;
  notifier_ = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::readSignals);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

SessionEnd::~SessionEnd() {
  if (!notifier_) return;
  for (const int signal : kSignals) std::signal(signal, SIG_DFL);
  ::close(ends[0]);
  ::close(ends[1]);
  ends[0] = ends[1] = -1;
}

void SessionEnd::readSignals() {
  unsigned char number = 0;
  while (::read(ends[0], &number, 1) == 1) emit requested(number);
}

}  // namespace zorbin
