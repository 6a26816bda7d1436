// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistorySchema.h"

#include <array>

namespace zorbin::historySchema {
namespace {

// Identifiers are 16-byte UUIDs made on the machine that wrote the row first, so rows can be
// sent to a classroom server and merged there without ever clashing; inside the file rows
// refer to each other by their small integer ids. Times are milliseconds since 1970 (UTC).
const std::array<QStringList, 4> kSteps{
    QStringList{
        QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO schema_version (version) VALUES (0)"),
        // Facts about the file itself, such as whether the results log was taken in.
        QStringLiteral("CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE learners ("
                       " id INTEGER PRIMARY KEY,"
                       " uuid BLOB NOT NULL UNIQUE,"
                       " name TEXT NOT NULL UNIQUE,"
                       " created_at INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE sheets ("
                       " id INTEGER PRIMARY KEY,"
                       " uuid BLOB NOT NULL UNIQUE,"
                       " learner_id INTEGER NOT NULL REFERENCES learners (id) ON DELETE CASCADE,"
                       " kind TEXT NOT NULL,"
                       " problems INTEGER NOT NULL,"
                       " digits INTEGER NOT NULL,"
                       " fewer_digits INTEGER NOT NULL,"
                       " terms INTEGER NOT NULL,"
                       " negative_allowed INTEGER NOT NULL,"
                       " options TEXT NOT NULL DEFAULT '',"
                       " practice INTEGER NOT NULL DEFAULT 0,"
                       " practice_of BLOB,"
                       " imported INTEGER NOT NULL DEFAULT 0,"
                       " started_at INTEGER NOT NULL,"
                       " ended_at INTEGER,"
                       " ending TEXT NOT NULL,"
                       " saved INTEGER NOT NULL DEFAULT 0,"
                       " answered INTEGER NOT NULL DEFAULT 0,"
                       " correct INTEGER NOT NULL DEFAULT 0,"
                       " correct_seconds INTEGER NOT NULL DEFAULT 0,"
                       " correct_millis INTEGER NOT NULL DEFAULT 0,"
                       " average_seconds INTEGER NOT NULL DEFAULT 0,"
                       " rate INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE INDEX sheets_by_learner ON sheets (learner_id, started_at)"),
        // Kept in the order of their sheet and number, without a row id of their own: half a
        // million answers take about 40 MB.
        QStringLiteral("CREATE TABLE answers ("
                       " sheet_id INTEGER NOT NULL REFERENCES sheets (id) ON DELETE CASCADE,"
                       " number INTEGER NOT NULL,"
                       " uuid BLOB NOT NULL,"
                       " operands TEXT NOT NULL,"
                       " answer INTEGER NOT NULL,"
                       " typed TEXT NOT NULL,"
                       " correct INTEGER NOT NULL,"
                       " seconds INTEGER NOT NULL,"
                       " millis INTEGER NOT NULL,"
                       " answered_at INTEGER NOT NULL,"
                       " PRIMARY KEY (sheet_id, number)) WITHOUT ROWID"),
    },
    // What waits to be sent to a classroom server. The tables stay empty unless a classroom
    // is configured: only then does the outbox add the triggers that fill them. A file of
    // version 1 on a classroom machine already has them, made by the outbox before they
    // were part of the file.
    QStringList{
        // `since`: when the sheet started waiting.
        QStringLiteral("CREATE TABLE IF NOT EXISTS classroom_waiting_sheets ("
                       " sheet_id INTEGER PRIMARY KEY REFERENCES sheets (id) ON DELETE CASCADE,"
                       " change INTEGER NOT NULL,"
                       " since INTEGER NOT NULL DEFAULT (CAST(strftime('%s', 'now') AS INTEGER) * 1000))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS classroom_waiting_answers ("
                       " sheet_id INTEGER NOT NULL REFERENCES sheets (id) ON DELETE CASCADE,"
                       " number INTEGER NOT NULL,"
                       " PRIMARY KEY (sheet_id, number)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS classroom_state (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
    },
    // How many of a sheet's answers the file kept (a full disk may have refused some that the
    // sheet's figures count), and the time spent on all of its answers. Counted from the
    // answers already kept; the classroom's outbox, whose triggers see the count as a change
    // of every sheet, is left as it was, as the server holds no such columns.
    QStringList{
        QStringLiteral("ALTER TABLE sheets ADD COLUMN kept INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE sheets ADD COLUMN answer_millis INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("CREATE TEMP TABLE waiting_before (sheet_id INTEGER PRIMARY KEY)"),
        QStringLiteral("INSERT INTO waiting_before SELECT sheet_id FROM classroom_waiting_sheets"),
        QStringLiteral("UPDATE sheets SET (kept, answer_millis) ="
                       " (SELECT count(*), coalesce(sum(millis), 0) FROM answers WHERE sheet_id = sheets.id)"),
        QStringLiteral(
            "DELETE FROM classroom_waiting_sheets WHERE sheet_id NOT IN (SELECT sheet_id FROM waiting_before)"),
        QStringLiteral("DROP TABLE waiting_before"),
    },
    // The sheets the classroom server refused, taken out of the outbox so that the rest goes
    // on, with the server's reason: `kind` refused (the data or the rights), other-account
    // (its learner's id belongs to another account on the server: the learner gets a fresh id
    // here and the sheet is sent once more, `resent`) or elsewhere (the server holds the sheet
    // under another account already: nothing to send). Empty unless a classroom is set up.
    QStringList{
        QStringLiteral("CREATE TABLE classroom_quarantine ("
                       " sheet_id INTEGER PRIMARY KEY REFERENCES sheets (id) ON DELETE CASCADE,"
                       " kind TEXT NOT NULL,"
                       " code TEXT NOT NULL,"
                       " reason TEXT NOT NULL,"
                       " resent INTEGER NOT NULL DEFAULT 0,"
                       " since INTEGER NOT NULL)"),
    },
};

}  // namespace

int currentVersion() { return static_cast<int>(kSteps.size()); }

QStringList stepTo(int version) {
  if (version < 1 || version > currentVersion()) return {};
  return kSteps[static_cast<std::size_t>(version - 1)];
}

}  // namespace zorbin::historySchema
