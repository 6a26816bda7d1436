// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "drills/PlainLabel.h"

namespace zorbin {
namespace {

// A PlainLabel holds one number or one picture.
class PlainLabelAccessible : public QAccessibleWidget {
 public:
  explicit PlainLabelAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return static_cast<const PlainLabel*>(widget())->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }
};

QAccessibleInterface* drillAccessible(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (className == QLatin1String("zorbin::PlainLabel")) return new PlainLabelAccessible(widget);
  if (className == QLatin1String("zorbin::CaptionFrame")) return new QAccessibleWidget(widget, QAccessible::Grouping);
  if (className == QLatin1String("zorbin::AnswerListWindow")) return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void installDrillAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(drillAccessible);
    return true;
  }();
  (void)installed;
}

}  // namespace zorbin
