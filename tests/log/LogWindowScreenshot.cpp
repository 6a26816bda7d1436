// Shows the log window with a few rows, one of them designated, and saves its picture.
// Usage (under a real X server): log_window_screenshot <out.png>
#include <QApplication>
#include <QTimer>

#include "common/WindowOpener.h"
#include "core/AppState.h"
#include "log/LogWindow.h"
#include "platform/FakePlatform.h"

using namespace zorbin;

namespace {
constexpr int kLogSlot = 7;  // the log window in the OptDEnd/OptCenter map
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  MemoryBackend store;
  AppState state{store};
  state.programDir = QCoreApplication::applicationDirPath().toStdString();
  state.settings.set(keys::OptSol, "山田　花子");
  state.settings.set(keys::OptCenter(kLogSlot), "1");
  const char* records[] = {
      "2026/12/14,午後 04:12,10,2,2,6,70,－,",  "2026/12/15,午後 04:30,20,3,2,5,85,＋,",
      "2026/12/17,午前 10:02,30,2,1,3,93,×,",   "2026/12/18,午後 05:45,10,2,2,9,60,÷,",
      "2026/12/19,午後 07:20,50,2,3,12,88,税,", "2026/12/20,午前 09:05,100,8,3,21,97,＋,",
  };
  int n = 0;
  for (const char* record : records) state.resultsLog.row(++n) = decodeRecord(record);
  FakePlatform platform;
  NoWindowOpener opener;
  LogWindow window(state, platform, opener);
  window.setDesignated(3, true);
  window.show();
  QTimer::singleShot(800, [&] {
    const bool saved = window.grab().save(QString::fromLocal8Bit(argv[1]));
    QApplication::exit(saved ? 0 : 1);
  });
  return QApplication::exec();
}
