// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadedModule.h"

#include <QDir>
#include <QLibrary>
#include <QtGlobal>

namespace zorbin {

LoadedModule::LoadedModule(QString folder, QString fileName, const char* entryPoint)
    : folder_(std::move(folder)), fileName_(std::move(fileName)), entryPoint_(entryPoint) {}

LoadedModule::~LoadedModule() {
  if (loader_.joinable()) loader_.join();
}

void* LoadedModule::object() {
  std::call_once(loaded_, [this] { load(); });
  return object_;
}

void LoadedModule::loadInBackground() {
  if (loader_.joinable()) return;
  loader_ = std::thread([this] { object(); });
}

void LoadedModule::load() {
  library_ = std::make_unique<QLibrary>(QDir(folder_).filePath(fileName_));
  // The module's object lives on to the end of the process.
  library_->setLoadHints(QLibrary::PreventUnloadHint);
  using Entry = void* (*)();
  const auto entry = reinterpret_cast<Entry>(library_->resolve(entryPoint_));
  if (entry) {
    object_ = entry();
  } else {
    qWarning("%s: %s", qPrintable(fileName_), qPrintable(library_->errorString()));
  }
}

}  // namespace zorbin
