// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it took until its first top-level window was mapped
// on the X server, and the program's resident memory shortly after:
//   startup_timer SETTLE_MS PROGRAM [ARGS...]
// prints "ms=<milliseconds> rss_kb=<kilobytes>" and ends the program. Needs DISPLAY.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

long residentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_timer SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const int settleMs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "startup_timer: no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }

  bool mapped = false;
  const auto deadline = start + std::chrono::seconds(30);
  while (!mapped && std::chrono::steady_clock::now() < deadline) {
    while (!mapped && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      mapped = event.type == MapNotify && !event.xmap.override_redirect;
    }
    if (mapped) break;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 50);
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "startup_timer: %s ended before showing a window\n", argv[2]);
      return 1;
    }
  }
  const auto shown = std::chrono::steady_clock::now();
  if (!mapped) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::fprintf(stderr, "startup_timer: no window within 30 s\n");
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long rss = residentKb(child);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  std::printf("ms=%.1f rss_kb=%ld\n", std::chrono::duration<double, std::milli>(shown - start).count(), rss);
  return 0;
}
