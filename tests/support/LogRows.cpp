#include "LogRows.h"

#include <string>

namespace zorbin {

LogRow numberedLogRow(int n) {
  LogRow row;
  row.columns = {"2026/12/" + std::to_string(n), "午前 09:05", "10", "2", "2", std::to_string(n), "80", "－"};
  return row;
}

}  // namespace zorbin
