// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QPagedPaintDevice;
class QWidget;

// The entry point of the printing module (printing/), with the version of this interface.
#define ZORBIN_PRINT_MODULE_ENTRY zorbin_print_dialog_2

namespace zorbin {

// What the printing module does: it asks for a printer.
class PrintDialog {
 public:
  virtual ~PrintDialog() = default;
  // The print dialog: the printer chosen, set up as the learner left it but printing each
  // page once, its job named jobName, and in copies the number of copies asked for. nullptr
  // when the learner cancels.
  virtual std::unique_ptr<QPagedPaintDevice> askPrinter(QWidget* parent, int& copies, const QString& jobName) = 0;
};

}  // namespace zorbin
