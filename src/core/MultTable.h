// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "FinishedSheet.h"
#include "PracticeChoices.h"
#include "Sheet.h"

namespace zorbin {

class Settings;

// One line of the 9x9 table: row r is the multiplicand r + 1, column c the multiplier c + 1.
// Its index r * 10 + c names the line's controls (0..88, never ending in 9).
struct TableLine {
  int row = 0;
  int column = 0;

  int index() const { return row * 10 + column; }
  int multiplicand() const { return row + 1; }
  int multiplier() const { return column + 1; }
  int product() const { return multiplicand() * multiplier(); }
  friend bool operator==(const TableLine&, const TableLine&) = default;
};

inline constexpr int kTableSize = 9;

enum class QuestionOrder { TableOrder, AtRandom };

struct MultTableOptions {
  QuestionOrder order = QuestionOrder::AtRandom;  // OptQmod "0" = at random
  bool emptyAnswerRefused = true;                 // OptPer "0" = an empty answer is refused
  // OptDan: the rows asked, 1..9 ascending; OptDanOrder: the multipliers' order within a row
  // when the table is asked in order. Every row, x1 up by default.
  std::vector<int> rows{1, 2, 3, 4, 5, 6, 7, 8, 9};
  MultiplierOrder multipliers = MultiplierOrder::Up;

  static MultTableOptions fromSettings(const Settings& settings);
};

// A typed answer is right only when it is exactly the decimal digits of the product:
// no blank, sign or leading zero. An empty text is never right. Full-width digits read as
// their ASCII forms.
bool isExactProduct(std::string_view text, int product);

// The drill of the 9x9 table: one question open at any time, the count of questions put
// (Mond) and of right answers (Sei). A question counts when it is put, so nothing but an
// answer moves the rate.
class MultTableDrill {
 public:
  enum class Outcome { Refused, Right, Wrong };
  struct Step {
    Outcome outcome = Outcome::Refused;
    TableLine answered;  // the line whose box now shows its product again
    TableLine next;      // the question now open (the same line when refused)
  };

  // Puts the first question: in order, the first multiplier of the first row asked (1 x 1 by
  // default); at random, a random line of the rows asked.
  MultTableDrill(MultTableOptions options, RandomSource& random);

  // Marks the text typed for the open question, `seconds` (`millis`) after it was put, and
  // puts the next one, unless the answer is refused (empty while empty answers are
  // refused), which changes nothing.
  Step answer(std::string_view text, int seconds, int millis = 0);
  // Every answer given, in order.
  const std::vector<AnsweredProblem>& answers() const { return answers_; }

  const MultTableOptions& options() const { return options_; }
  TableLine current() const { return current_; }
  int correct() const { return correct_; }      // Sei
  int questions() const { return questions_; }  // Mond
  int answered() const { return answered_; }
  // floor(Sei / answered * 100), as shown after the last answer; 0 before any answer.
  int rate() const;

  // The drill as it leaves its window: every answer with its seconds, closed part way (the
  // table has no last question and no save). The sheet settings are those read when the
  // table opened.
  FinishedSheet finishedSheet(const SheetSettings& settings, const CivilTime& started, const CivilTime& ended) const;

 private:
  TableLine draw();
  // In order: the first line of the row asked after `row` (the first row again after the
  // last), or of the first row asked when row is -1.
  TableLine startRow(int row);
  TableLine nextInOrder();
  void put(TableLine line);

  MultTableOptions options_;
  RandomSource& random_;
  TableLine current_;
  std::array<int, kTableSize> columns_{};  // in order: the row's columns in the order they are asked
  int position_ = 0;                       // in order: the place of current_ in columns_
  int correct_ = 0;
  int questions_ = 0;
  int answered_ = 0;
  std::vector<AnsweredProblem> answers_;
};

}  // namespace zorbin
