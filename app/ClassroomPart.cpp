// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassroomPart.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include "classroom/ClassReader.h"
#include "classroom/ClassroomUploader.h"
#include "classview/TeacherPracticeButton.h"

namespace zorbin {

ClassroomPart::ClassroomPart(ClassroomConfig config, ClassroomUploader& uploader,
                             std::function<void(QWidget*)> openClass)
    : config_(std::move(config)), uploader_(uploader), openClass_(std::move(openClass)) {}

ClassroomPart::~ClassroomPart() = default;

ClassReader& ClassroomPart::reader() {
  if (!reader_) reader_ = std::make_unique<ClassReader>(config_);
  return *reader_;
}

QWidget* ClassroomPart::teacherPractice(std::function<void(const Assignment&)> openAssignment) {
  auto* button = new TeacherPracticeButton;
  button->showAssignments(uploader_.status().assignments);
  connect(&uploader_, &ClassroomUploader::statusChanged, button,
          [button](const ClassroomStatus& status) { button->showAssignments(status.assignments); });
  connect(button, &TeacherPracticeButton::assignmentChosen, this, std::move(openAssignment));
  return button;
}

QList<QWidget*> ClassroomPart::widgetsFor(QWidget* window) {
  auto* line = new QLabel(window);
  line->setObjectName(QStringLiteral("History.Classroom"));
  line->setAccessibleName(tr("学級の記録への送信"));
  line->setTextFormat(Qt::PlainText);
  QPalette white = line->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  line->setPalette(white);
  const auto show = [line](const ClassroomStatus& status) {
    line->setText(classroomStatusLine(status));
    // The reason of a failure and the server's words, for the administrator; the learner is
    // not troubled with them.
    const QString details = classroomStatusDetails(status);
    line->setToolTip(details.isEmpty() ? QString() : Qt::convertFromPlainText(details));
  };
  show(uploader_.status());
  connect(&uploader_, &ClassroomUploader::statusChanged, line, show);

  auto* classButton = new QPushButton(tr("学級の記録(&G)..."), window);
  classButton->setObjectName(QStringLiteral("History.Class"));
  classButton->setAccessibleName(tr("学級の記録"));
  classButton->hide();
  connect(&reader(), &ClassReader::roleKnown, classButton,
          [classButton](bool teacher) { classButton->setVisible(teacher); });
  connect(classButton, &QPushButton::clicked, this, [this, window] { openClass_(window); });
  reader().checkRole();
  return {line, classButton};
}

}  // namespace zorbin
