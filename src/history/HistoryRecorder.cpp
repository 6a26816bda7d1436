// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryRecorder.h"

#include <QDate>
#include <QDateTime>
#include <QSemaphore>
#include <QTime>
#include <QUuid>
#include <algorithm>

#include "core/TodaysPractice.h"
#include "history/HistoryWriter.h"

namespace zorbin {
namespace {

std::int64_t epochOf(const CivilTime& t) {
  return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute), Qt::LocalTime).toMSecsSinceEpoch();
}

}  // namespace

QString faultReason(const StoreStatus& status, StoreUse use) {
  const bool reading = use == StoreUse::Reading;
  switch (status.fault) {
    case StoreFault::None:
      break;
    case StoreFault::CannotOpen:
      return HistoryRecorder::tr("記録のファイルを作ることも開くこともできません。");
    case StoreFault::NotAFile:
      return HistoryRecorder::tr(
          "記録のファイルの名前のところに、ふつうのファイルではないもの"
          "（フォルダー・名前付きパイプ・装置など）があります。");
    case StoreFault::ReadOnly:
      return HistoryRecorder::tr("記録のファイルかそのフォルダーに書き込めません。");
    case StoreFault::Corrupt:
      return HistoryRecorder::tr("記録のファイルが壊れています。");
    case StoreFault::Full:
      return reading ? HistoryRecorder::tr("記録のファイルを読み込めませんでした。")
                     : HistoryRecorder::tr("ディスクがいっぱいか、書き込みに失敗しました。");
    case StoreFault::Busy:
      return HistoryRecorder::tr("ほかのぞるびんが記録のファイルを使い続けています。");
    case StoreFault::TooNew:
      return HistoryRecorder::tr("新しい版のぞるびんが作った記録のファイルです。");
    case StoreFault::Other:
      break;
  }
  return reading ? HistoryRecorder::tr("記録のファイルを読み込めませんでした。")
                 : HistoryRecorder::tr("記録のファイルに書き込めませんでした。");
}

HistoryRecorder::HistoryRecorder(QString path, std::function<ResultsLog()> resultsLog,
                                 std::function<std::int64_t()> clock, QObject* parent)
    : QObject(parent),
      path_(std::move(path)),
      resultsLog_(std::move(resultsLog)),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); }) {
  thread_.setObjectName(QStringLiteral("history writer"));
  checkpoints_.setInterval(kCheckpointEveryMs);
  connect(&checkpoints_, &QTimer::timeout, this, &HistoryRecorder::checkpointIfDue);
}

HistoryRecorder::~HistoryRecorder() {
  if (!writer_) return;
  flush(5000);
  checkpoint(5000);
  thread_.quit();
  thread_.wait();
}

void HistoryRecorder::ensureStarted(const std::string& learnerName) {
  if (writer_) return;
  writer_ = new HistoryWriter(path_);
  writer_->moveToThread(&thread_);
  // The writer and its connection to the file end on the thread they worked on.
  connect(&thread_, &QThread::finished, writer_, &QObject::deleteLater);
  connect(writer_, &HistoryWriter::faulted, this, &HistoryRecorder::writerFaulted);
  connect(writer_, &HistoryWriter::damagedFileSetAside, this, &HistoryRecorder::damagedFileSetAside);
  thread_.start(QThread::LowPriority);
  checkpoints_.start();

  std::vector<SheetRecord> rows;
  const ResultsLog log = resultsLog_ ? resultsLog_() : ResultsLog{};
  for (int n = 1; n <= kLogRows; ++n) {
    const LogRow& row = log.row(n);
    const auto saved = logRowTime(row[LogDate], row[LogTime]);
    if (auto sheet = importedSheet(row, saved ? epochOf(*saved) : 0)) rows.push_back(std::move(*sheet));
  }
  post([rows = std::move(rows), learnerName](HistoryWriter& writer) mutable {
    writer.importLog(std::move(rows), learnerName);
  });
}

void HistoryRecorder::post(std::function<void(HistoryWriter&)> job) {
  HistoryWriter* writer = writer_;
  QMetaObject::invokeMethod(
      writer, [writer, job = std::move(job)] { job(*writer); }, Qt::QueuedConnection);
}

void HistoryRecorder::prepare(const std::string& learnerName) { ensureStarted(learnerName); }

std::string HistoryRecorder::beginSheet(SheetKind kind, const SheetSettings& settings, const std::string& learnerName,
                                        const PracticeOrigin& origin) {
  ensureStarted(learnerName);
  SheetRecord sheet;
  sheet.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
  sheet.kind = kind;
  sheet.settings = settings;
  sheet.options = settings.practice.optionsText();
  if (origin.today) sheet.options += std::string(kTodaysPracticeOption) + "\n";
  if (!origin.assignment.empty()) sheet.options += "assignment=" + origin.assignment + "\n";
  sheet.practice = origin.practice || origin.today;
  sheet.practiceOf = origin.sheetUuid;
  sheet.startedAt = clock_();
  open_.insert(QString::fromStdString(sheet.uuid), {sheet.startedAt, {}});
  post([sheet, learnerName](HistoryWriter& writer) { writer.beginSheet(sheet, learnerName); });
  return sheet.uuid;
}

void HistoryRecorder::recordAnswer(const std::string& sheetUuid, const AnsweredProblem& problem) {
  const auto open = open_.find(QString::fromStdString(sheetUuid));
  if (open == open_.end()) return;
  // A duration measured across a clock that went back is none.
  const int millis = std::max(problem.millis, 0);
  SheetProgress& p = open->progress;
  p.answered += 1;
  if (problem.correct) {
    p.correct += 1;
    p.correctSeconds += problem.seconds;
    p.correctMillis += millis;
  }
  p.answerMillis += millis;
  p.averageSeconds = static_cast<int>(averageSeconds(p.correctSeconds, p.correct));
  p.rate = correctRate(p.correct, p.answered);

  AnswerRecord answer;  // its UUID is made on the writing thread
  answer.number = problem.number;
  answer.operands = problem.operands;
  answer.answer = problem.answer;
  answer.typed = problem.typed;
  answer.correct = problem.correct;
  answer.seconds = problem.seconds;
  answer.millis = millis;
  answer.answeredAt = timeIn(*open);
  checkpointDue_ = true;
  post([sheetUuid, answer = std::move(answer), progress = p](HistoryWriter& writer) {
    writer.addAnswer(sheetUuid, answer, progress);
  });
}

void HistoryRecorder::endSheet(const std::string& sheetUuid, SheetEnding ending, bool saved) {
  const auto open = open_.find(QString::fromStdString(sheetUuid));
  if (open == open_.end()) return;
  const SheetProgress progress = open->progress;
  const std::int64_t endedAt = timeIn(*open);
  open_.erase(open);
  checkpointDue_ = true;
  post([sheetUuid, ending, endedAt, saved, progress](HistoryWriter& writer) {
    writer.endSheet(sheetUuid, ending, endedAt, saved, progress);
  });
}

std::int64_t HistoryRecorder::timeIn(const OpenSheet& sheet) const { return std::max(clock_(), sheet.startedAt); }

std::vector<std::string> HistoryRecorder::openSheets() const {
  std::vector<std::string> sheets;
  for (auto it = open_.cbegin(); it != open_.cend(); ++it) sheets.push_back(it.key().toStdString());
  return sheets;
}

bool HistoryRecorder::flush(int timeoutMs) {
  if (!writer_) return true;
  auto written = std::make_shared<QSemaphore>();
  post([written](HistoryWriter&) { written->release(); });
  return written->tryAcquire(1, timeoutMs);
}

bool HistoryRecorder::checkpoint(int timeoutMs) {
  if (!writer_) return true;
  checkpointDue_ = false;
  auto done = std::make_shared<QSemaphore>();
  post([done](HistoryWriter& writer) {
    writer.checkpoint();
    done->release();
  });
  return done->tryAcquire(1, timeoutMs);
}

void HistoryRecorder::checkpointIfDue() {
  if (!checkpointDue_ || !writer_) return;
  checkpointDue_ = false;
  post([](HistoryWriter& writer) { writer.checkpoint(); });
}

void HistoryRecorder::writerFaulted(const QString& reason) {
  if (told_) return;
  told_ = true;
  emit faulted(reason);
}

}  // namespace zorbin
