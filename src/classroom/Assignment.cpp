// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assignment.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace zorbin {
namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString assignmentCaption(const Assignment& assignment) {
  return QCoreApplication::translate("zorbin::Assignment", "%1 %2 問（%3月%4日まで）")
      .arg(text(kindName(assignment.kind)))
      .arg(assignment.settings.problems)
      .arg(assignment.dueOn.month())
      .arg(assignment.dueOn.day());
}

QByteArray assignmentsJson(const std::vector<Assignment>& assignments) {
  QJsonArray rows;
  for (const Assignment& a : assignments) {
    rows.append(QJsonObject{
        {QStringLiteral("id"), a.id},
        {QStringLiteral("kind"), text(kindCode(a.kind))},
        {QStringLiteral("problems"), a.settings.problems},
        {QStringLiteral("digits"), a.settings.digits},
        {QStringLiteral("fewer_digits"), a.settings.fewerDigits},
        {QStringLiteral("terms"), a.settings.terms},
        {QStringLiteral("negative_allowed"), a.settings.negativeAllowed},
        {QStringLiteral("options"), QString::fromStdString(a.settings.practice.optionsText())},
        {QStringLiteral("due_on"), a.dueOn.toString(Qt::ISODate)},
        {QStringLiteral("class_name"), a.className},
    });
  }
  return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

std::vector<Assignment> assignmentsFromJson(const QByteArray& json) {
  std::vector<Assignment> assignments;
  for (const QJsonValue& value : QJsonDocument::fromJson(json).array()) {
    const QJsonObject row = value.toObject();
    const auto kind = kindFromCode(row.value(QStringLiteral("kind")).toString().toStdString());
    Assignment a;
    a.id = row.value(QStringLiteral("id")).toString();
    a.dueOn = QDate::fromString(row.value(QStringLiteral("due_on")).toString(), Qt::ISODate);
    if (!kind || !drillKindOf(*kind) || a.id.isEmpty() || !a.dueOn.isValid()) continue;
    a.kind = *kind;
    a.settings.problems = std::clamp(row.value(QStringLiteral("problems")).toInt(), 1, kMaxProblems);
    a.settings.digits = std::clamp(row.value(QStringLiteral("digits")).toInt(), 1, 3);
    a.settings.fewerDigits = row.value(QStringLiteral("fewer_digits")).toBool();
    a.settings.terms = std::clamp(row.value(QStringLiteral("terms")).toInt(), 1, 8);
    a.settings.negativeAllowed = row.value(QStringLiteral("negative_allowed")).toBool();
    a.settings.practice = PracticeChoices::fromOptions(row.value(QStringLiteral("options")).toString().toStdString());
    a.className = row.value(QStringLiteral("class_name")).toString();
    assignments.push_back(std::move(a));
  }
  return assignments;
}

}  // namespace zorbin
