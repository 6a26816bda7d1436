// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "core/Csv.h"
#include "core/HistoryCsv.h"
#include "historyview/HistoryTables.h"

namespace zorbin {
namespace {

// Writes through a buffer of about a megabyte: an export of half a million answers makes
// a few hundred writes, not half a million. The file itself is unbuffered, so that a write
// the disk refuses fails there, with the system's reason, and never passes for done.
class CsvFile {
 public:
  explicit CsvFile(const QString& path) : file_(path) {}
  bool open() {
    // Only a file is replaced: never a folder, a named pipe or a device of that name.
    const QFileInfo target(file_.fileName());
    if (target.exists() && !target.isFile()) {
      failure_ =
          QCoreApplication::translate("HistoryExport", "「%1」はふつうのファイルではないため、上書きできません。")
              .arg(file_.fileName());
      return false;
    }
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      failure_ = file_.errorString();
      return false;
    }
    buffer_.append(kUtf8ByteOrderMark);
    return true;
  }
  void add(const std::vector<std::string>& fields, const std::string& prefix = {}) {
    buffer_ += prefix;
    buffer_ += csvRecord(fields);
    if (buffer_.size() > (1 << 20)) flush();
  }
  QString commit() {
    flush();
    if (!failure_.isEmpty()) {
      file_.cancelWriting();
      return failure_;
    }
    if (!file_.commit()) return file_.errorString();
    return {};
  }
  const QString& error() const { return failure_; }

 private:
  void flush() {
    if (buffer_.empty() || !failure_.isEmpty()) return;
    errno = 0;
    if (file_.write(buffer_.data(), static_cast<qint64>(buffer_.size())) != static_cast<qint64>(buffer_.size())) {
      // A write cut short (the disk or the file-size limit full) leaves Qt without a reason
      // of its own; the system's is in errno.
      const int reason = errno;
      failure_ = file_.error() != QFileDevice::NoError || reason == 0 ? file_.errorString()
                                                                      : QString::fromLocal8Bit(std::strerror(reason));
    }
    buffer_.clear();
  }

  QSaveFile file_;
  std::string buffer_;
  QString failure_;  // the first reason writing failed
};

std::optional<CivilTime> endOf(const SheetRecord& sheet) {
  if (sheet.endedAt <= 0) return std::nullopt;
  return localTime(sheet.endedAt);
}

}  // namespace

std::string HistoryExport::nameOf(const std::string& learnerUuid) const {
  const auto found = names_.find(learnerUuid);
  return found == names_.end() ? std::string() : found->second;
}

QString HistoryExport::writeSheets(const QString& path, const std::vector<SheetRecord>& sheets) const {
  CsvFile file(path);
  if (!file.open()) return file.error();
  file.add(sheetCsvHeader());
  for (const SheetRecord& sheet : sheets) {
    file.add(sheetCsvFields(sheet, nameOf(sheet.learnerUuid), localTime(sheet.startedAt), endOf(sheet)));
  }
  return file.commit();
}

QString HistoryExport::writeAnswers(const QString& path, HistoryStore& store, const SheetQuery& query) const {
  CsvFile file(path);
  if (!file.open()) return file.error();
  file.add(answerCsvHeader());
  const SheetRecord* last = nullptr;
  std::string sheetFields;  // the fields of the sheet's answers that come from the sheet
  const bool read = store.forEachAnswer(query, [&](const SheetRecord& sheet, const AnswerRecord& answer) {
    if (last != &sheet) {
      last = &sheet;
      sheetFields = csvRecord(answerCsvSheetFields(sheet, nameOf(sheet.learnerUuid), localTime(sheet.startedAt)));
      sheetFields.replace(sheetFields.size() - 2, 2, ",");
    }
    file.add(answerCsvOwnFields(sheet, answer), sheetFields);
    return true;
  });
  if (!read) return QString::fromStdString(store.status().detail);
  return file.commit();
}

}  // namespace zorbin
