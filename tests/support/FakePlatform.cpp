// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"

#include <QPagedPaintDevice>

namespace zorbin {

MessageAnswer FakePlatform::showMessage(QWidget*, const QString& text, const QString& title, MessageIcon icon,
                                        MessageButtons buttons) {
  const int index = static_cast<int>(callsOf(Kind::Message).size());
  calls.append({Kind::Message, text, title, static_cast<int>(icon), 0, nullptr, buttons});
  if (whileMessageOpen) whileMessageOpen(index);
  if (messageAnswers.empty()) return MessageAnswer::Ok;
  const MessageAnswer answer = messageAnswers.front();
  messageAnswers.pop_front();
  return answer;
}

void FakePlatform::playWave(const WaveBuffer& wave) {
  Call call{Kind::Sound, QString::number(wave.size()), {}, 0};
  call.wave = &wave;
  calls.append(call);
}

void FakePlatform::startWave(const WaveBuffer& wave) {
  Call call{Kind::StartedSound, QString::number(wave.size()), {}, 0};
  call.wave = &wave;
  calls.append(call);
}

QString FakePlatform::chooseFileToOpen(QWidget*, const FileOpenRequest& request) {
  calls.append({Kind::OpenFile, request.title, request.filter, 0});
  if (fileAnswers.empty()) return {};
  const QString answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

QString FakePlatform::chooseFileToSave(QWidget*, const FileOpenRequest& request) {
  calls.append({Kind::SaveFile, request.title, request.filter, 0});
  if (fileAnswers.empty()) return {};
  const QString answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

bool FakePlatform::openUrl(const QUrl& url) {
  calls.append({Kind::OpenUrl, url.toString(), {}, 0});
  return urlHandlerPresent;
}

void FakePlatform::keepOnTop(QWidget*) { calls.append({Kind::KeepOnTop, {}, {}, 0}); }

void FakePlatform::keepOffTaskbar(QWidget* window) { offTaskbar.append(window); }

void FakePlatform::endProgram() { calls.append({Kind::EndProgram, {}, {}, 0}); }

std::unique_ptr<QPagedPaintDevice> FakePlatform::askPrinter(QWidget*, int& copies, const QString& jobName) {
  calls.append({Kind::PrintDialog, jobName, {}, 0});
  return printDialog ? printDialog(copies) : nullptr;
}

QString FakePlatform::standardEditor(const QString&) { return standardEditorPath; }

qint64 FakePlatform::startProgram(const QString& path) {
  calls.append({Kind::StartProgram, path, {}, 0});
  return startedProcess;
}

quint64 FakePlatform::waitForWindowOf(qint64 process, int timeoutMs) {
  calls.append({Kind::WaitForWindow, {}, {}, static_cast<int>(process), static_cast<quint32>(timeoutMs)});
  return editorWindow;
}

bool FakePlatform::isFocused(quint64 window) {
  calls.append({Kind::FocusCheck, {}, {}, 0, static_cast<quint32>(window)});
  return focusChecksPassing-- > 0;
}

void FakePlatform::typeText(quint64 window, const QString& text) {
  calls.append({Kind::TypeText, text, {}, 0, static_cast<quint32>(window)});
}

void FakePlatform::pressEnter(quint64 window) {
  calls.append({Kind::PressEnter, {}, {}, 0, static_cast<quint32>(window)});
}

void FakePlatform::finishTyping() { calls.append({Kind::FinishTyping, {}, {}, 0}); }

QList<FakePlatform::Call> FakePlatform::callsOf(Kind kind) const {
  QList<Call> result;
  for (const Call& call : calls) {
    if (call.kind == kind) result.append(call);
  }
  return result;
}

QStringList FakePlatform::trace() const {
  QStringList lines;
  for (const Call& call : calls) {
    switch (call.kind) {
      case Kind::Message:
        lines << QStringLiteral("message:") + call.title;
        break;
      case Kind::Sound:
        lines << QStringLiteral("sound");
        break;
      case Kind::StartedSound:
        lines << QStringLiteral("started");
        break;
      case Kind::OpenFile:
        lines << QStringLiteral("open-file:") + call.text;
        break;
      case Kind::SaveFile:
        lines << QStringLiteral("save-file:") + call.text;
        break;
      case Kind::OpenUrl:
        lines << QStringLiteral("url:") + call.text;
        break;
      case Kind::KeepOnTop:
        lines << QStringLiteral("keep-on-top");
        break;
      case Kind::EndProgram:
        lines << QStringLiteral("end");
        break;
      case Kind::PrintDialog:
        lines << QStringLiteral("print-dialog");
        break;
      case Kind::StartProgram:
        lines << QStringLiteral("start:") + call.text;
        break;
      case Kind::WaitForWindow:
        lines << QStringLiteral("wait-window:%1").arg(call.number);
        break;
      case Kind::FocusCheck:
        lines << QStringLiteral("focus?");
        break;
      case Kind::TypeText:
        lines << QStringLiteral("type:") + call.text;
        break;
      case Kind::PressEnter:
        lines << QStringLiteral("enter");
        break;
      case Kind::FinishTyping:
        lines << QStringLiteral("finish-typing");
        break;
    }
  }
  return lines;
}

}  // namespace zorbin
