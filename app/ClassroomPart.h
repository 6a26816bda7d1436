// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "classroom/Assignment.h"
#include "classroom/ClassroomConfig.h"
#include "historyview/HistoryWindowPart.h"

namespace zorbin {

class ClassReader;
class ClassroomUploader;

// The classroom's part of the 学習の記録 window, when the administrator configured one: the
// line of what waits to be sent to the class's server and what it refused (with the reason of
// a failure and the server's words in its tooltip, for the administrator), and the 学級の記録 button, shown once the
// server knows the learner's role as a teacher's. The button asks openClass for the class's window.
class ClassroomPart : public QObject, public HistoryWindowPart {
  Q_OBJECT
 public:
  ClassroomPart(ClassroomConfig config, ClassroomUploader& uploader, std::function<void(QWidget*)> openClass);
  ~ClassroomPart() override;

  QList<QWidget*> widgetsFor(QWidget* window) override;
  // 先生からの れんしゅう for the main window, following the uploader's status; pressing it
  // calls openAssignment with the work shown.
  QWidget* teacherPractice(std::function<void(const Assignment&)> openAssignment);

  const ClassroomConfig& config() const { return config_; }
  // Reads the classroom server for the windows; made on first use, kept to the end so that a
  // window never waits for its thread to finish.
  ClassReader& reader();

 private:
  ClassroomConfig config_;
  ClassroomUploader& uploader_;
  std::function<void(QWidget*)> openClass_;
  std::unique_ptr<ClassReader> reader_;
};

}  // namespace zorbin
