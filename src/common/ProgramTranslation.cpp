// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <memory>

namespace zorbin {

QTranslator* installProgramTranslation(const QString& programFolder, const QLocale& locale) {
  const QString folder = programFolder + QStringLiteral("/translations");
  // The program in its own language has no such folder: start-up pays one look for it.
  if (!QFileInfo::exists(folder)) return nullptr;
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(locale, QStringLiteral("zorbin"), QStringLiteral("_"), folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

}  // namespace zorbin
