// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainTextCheck.h"

#include <QLabel>
#include <QTextDocument>

namespace testsupport {
namespace {

QList<const QLabel*> labelsOf(const QWidget& window) {
  QList<const QLabel*> labels;
  if (const auto* self = qobject_cast<const QLabel*>(&window)) labels << self;
  for (const QLabel* label : window.findChildren<QLabel*>()) labels << label;
  return labels;
}

}  // namespace

QString toolTipAsShown(const QString& toolTip) {
  if (!Qt::mightBeRichText(toolTip)) return toolTip;
  QTextDocument document;
  document.setHtml(toolTip);
  return document.toPlainText();
}

QStringList markupShowing(const QWidget& window, const QString& storedText) {
  QStringList found;
  for (const QLabel* label : labelsOf(window)) {
    if (label->text().contains(storedText) && label->textFormat() != Qt::PlainText)
      found << QStringLiteral("label %1 may read its text as markup").arg(label->objectName());
  }
  QList<const QWidget*> widgets{&window};
  for (const QWidget* widget : window.findChildren<QWidget*>()) widgets << widget;
  // Shown as plain text in a tooltip of markup, a text with markup characters is escaped.
  const bool markupCharacters = storedText.contains(QLatin1Char('<')) || storedText.contains(QLatin1Char('&'));
  for (const QWidget* widget : widgets) {
    if (markupCharacters && widget->toolTip().contains(storedText) && Qt::mightBeRichText(widget->toolTip()))
      found << QStringLiteral("tooltip of %1 reads the text as markup").arg(widget->objectName());
  }
  return found;
}

int labelsShowing(const QWidget& window, const QString& text) {
  int count = 0;
  for (const QLabel* label : labelsOf(window)) count += label->text().contains(text) ? 1 : 0;
  return count;
}

}  // namespace testsupport
