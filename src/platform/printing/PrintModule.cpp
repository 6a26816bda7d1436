// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module: Qt's print dialog, with every printer CUPS knows and printing to a
// PDF file.
#include <QPrintDialog>
#include <QPrinter>

#include "platform/LoadedModule.h"
#include "platform/PrintDialog.h"

namespace zorbin {
namespace {

class QtPrintDialog : public PrintDialog {
 public:
  std::unique_ptr<QPagedPaintDevice> askPrinter(QWidget* parent, int& copies, const QString& jobName) override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The name the print server's queue and a PDF file's title show.
    printer->setDocName(jobName);
    QPrintDialog dialog(printer.get(), parent);
    // The log is one page; only the printer and the number of copies are chosen.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    copies = printer->copyCount();
    // The caller repeats the pages; the printer must not repeat them again.
    printer->setCopyCount(1);
    return printer;
  }
};

}  // namespace
}  // namespace zorbin

ZORBIN_MODULE_ENTRY(ZORBIN_PRINT_MODULE_ENTRY, zorbin::PrintDialog, zorbin::QtPrintDialog)
