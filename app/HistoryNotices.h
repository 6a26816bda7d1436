// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/Platform.h"

class QWidget;

namespace zorbin {

class HistoryRecorder;

// What the learning history has to tell the learner (it cannot be written; a damaged file was
// set aside): each told once, and never while a sheet is being worked, so held until then.
class HistoryNotices : public QObject {
  Q_OBJECT
 public:
  // working: whether a sheet is being worked now; parent: the window the messages stand over.
  HistoryNotices(Platform& platform, HistoryRecorder& history, std::function<bool()> working,
                 std::function<QWidget*()> parent);

  // Shows the messages held back, in order, unless a sheet is being worked.
  void showWaiting();

 private:
  void tell(const QString& text, MessageIcon icon);

  struct Notice {
    QString text;
    MessageIcon icon;
  };
  Platform& platform_;
  std::function<bool()> working_;
  std::function<QWidget*()> parent_;
  QList<Notice> waiting_;
};

}  // namespace zorbin
