// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <mutex>
#include <thread>

class QLibrary;

namespace zorbin {

// A part of the program kept in a shared library of its own in the program's folder, loaded
// when it is first needed, so that start-up neither links nor maps the system libraries it
// brings (README.md says how to add one). The library exports one C function, its entry
// point, that returns its one object as void*; the object lives until the process ends.
class LoadedModule {
 public:
  // The library "fileName" (without its suffix) in the folder; the entry point's name
  // carries the version of the interface, so a library of another build is not taken.
  LoadedModule(QString folder, QString fileName, const char* entryPoint);
  // Waits for a load started in the background; the library itself stays loaded.
  ~LoadedModule();
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  // The module's object, loading the library on the first call (or waiting for the load
  // that loadInBackground() started). nullptr when the library is missing, cannot be
  // loaded or has no such entry point: the caller goes on as without the device it serves.
  // Safe to call from any thread.
  void* object();
  // Starts loading the library on a thread of its own and returns at once.
  void loadInBackground();

 private:
  void load();

  QString folder_;
  QString fileName_;
  const char* entryPoint_;
  std::once_flag loaded_;
  void* object_ = nullptr;
  std::unique_ptr<QLibrary> library_;
  std::thread loader_;
};

// A LoadedModule whose object is an Interface.
template <class Interface>
class Module {
 public:
  Module(QString folder, QString fileName, const char* entryPoint)
      : module_(std::move(folder), std::move(fileName), entryPoint) {}
  Interface* get() { return static_cast<Interface*>(module_.object()); }
  void loadInBackground() { module_.loadInBackground(); }

 private:
  LoadedModule module_;
};

}  // namespace zorbin

// Defines a module's entry point: returns its one object, made on the first call.
#define ZORBIN_MODULE_ENTRY(entryPoint, Interface, Implementation) \
  extern "C" Q_DECL_EXPORT void* entryPoint() {                    \
    static Implementation object;                                  \
    return static_cast<Interface*>(&object);                       \
  }
