-- SPDX-License-Identifier: GPL-3.0-or-later
-- The classroom database of ZORBIN: the learning history of every machine of a school in
-- one PostgreSQL database.
--
-- Run it once as a superuser (or the database's owner with CREATEROLE) on the database
-- chosen for the classroom; running it again later is harmless and brings an older schema
-- up to date:
--
--   createdb zorbin
--   psql -v ON_ERROR_STOP=1 -d zorbin -f classroom-setup.sql
--
-- For a whole district add -v district=on: the answers are then partitioned by month
-- (docs/classroom.md); the program works with either.
--
-- It creates two group roles without login:
--   zorbin_learner  members insert their own learners, sheets and answers and read only
--                   their own rows;
--   zorbin_teacher  members read every row.
-- Each child (or each machine login used by one child) gets a login role of its own in
-- zorbin_learner; each teacher a login role in zorbin_teacher:
--
--   CREATE ROLE taro LOGIN IN ROLE zorbin_learner;       -- client certificate (cert)
--   CREATE ROLE hanako LOGIN PASSWORD '…' IN ROLE zorbin_learner;  -- or scram-sha-256
--   CREATE ROLE sensei LOGIN PASSWORD '…' IN ROLE zorbin_teacher;
--
-- Rows belong to the login role that wrote them (the column "account", always the
-- session's user). Row-level security keeps every learner to their own rows: nothing a
-- learner's machine holds lets it read or change another learner's rows.

\set ON_ERROR_STOP on
-- psql -v district=on: the answers partitioned by month (docs/classroom.md).
\if :{?district}
\else
\set district off
\endif
BEGIN;

DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zorbin_learner') THEN
    CREATE ROLE zorbin_learner NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zorbin_teacher') THEN
    CREATE ROLE zorbin_teacher NOLOGIN;
  END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS zorbin;
REVOKE ALL ON SCHEMA zorbin FROM PUBLIC;
GRANT USAGE ON SCHEMA zorbin TO zorbin_learner, zorbin_teacher;

-- The version of this schema; the program uploads only to a schema it knows.
CREATE TABLE IF NOT EXISTS zorbin.schema_version (
  version integer NOT NULL
);
INSERT INTO zorbin.schema_version (version)
  SELECT 1 WHERE NOT EXISTS (SELECT FROM zorbin.schema_version);

-- A learner as the program knows one: by the name typed in the settings (empty: no name),
-- with an id made on the learner's machine.
CREATE TABLE IF NOT EXISTS zorbin.learners (
  id uuid PRIMARY KEY,
  account text NOT NULL DEFAULT session_user,
  name text NOT NULL,
  received_at timestamptz NOT NULL DEFAULT now(),
  UNIQUE (id, account)
);

-- A sheet: its kind, the settings it was generated under, when and how it ended, and its
-- figures. An open sheet is updated as its answers come in.
CREATE TABLE IF NOT EXISTS zorbin.sheets (
  id uuid PRIMARY KEY,
  learner_id uuid NOT NULL,
  account text NOT NULL DEFAULT session_user,
  class_name text NOT NULL DEFAULT '',
  kind text NOT NULL,               -- addition, subtraction, division, multiplication, tax, multtable
  problems integer NOT NULL,
  digits integer NOT NULL,
  fewer_digits boolean NOT NULL,
  terms integer NOT NULL,
  negative_allowed boolean NOT NULL,
  options text NOT NULL DEFAULT '', -- further choices of the sheet, key=value lines
  practice boolean NOT NULL DEFAULT false,
  practice_of uuid,
  imported boolean NOT NULL DEFAULT false,
  started_at timestamptz NOT NULL,
  ended_at timestamptz,
  ending text NOT NULL,             -- open, finished, closed, time-limit
  saved boolean NOT NULL,
  answered integer NOT NULL,
  correct integer NOT NULL,
  correct_seconds bigint NOT NULL,
  correct_millis bigint NOT NULL,
  average_seconds integer NOT NULL,
  rate integer NOT NULL,
  received_at timestamptz NOT NULL DEFAULT now(),
  UNIQUE (id, account),
  FOREIGN KEY (learner_id, account) REFERENCES zorbin.learners (id, account)
);
CREATE INDEX IF NOT EXISTS sheets_by_class ON zorbin.sheets (class_name, started_at);
CREATE INDEX IF NOT EXISTS sheets_by_learner ON zorbin.sheets (learner_id, started_at);

-- Every answer accepted on a sheet. Answers never change once written.
\if :district
-- A district: answers partitioned by the month they were given in, so that the teacher's
-- queries of a period read only its months and old months can be archived or dropped as a
-- whole. The key includes the month; a machine sends the same time with the same id again,
-- so a repeated upload still inserts nothing.
CREATE TABLE IF NOT EXISTS zorbin.answers (
  id uuid NOT NULL,
  sheet_id uuid NOT NULL,
  account text NOT NULL DEFAULT session_user,
  number integer NOT NULL,
  operands integer[] NOT NULL,
  answer integer NOT NULL,
  typed text NOT NULL,
  correct boolean NOT NULL,
  seconds integer NOT NULL,
  millis integer NOT NULL,
  answered_at timestamptz NOT NULL,
  PRIMARY KEY (id, answered_at),
  FOREIGN KEY (sheet_id, account) REFERENCES zorbin.sheets (id, account)
) PARTITION BY RANGE (answered_at);
-- Answers of months without a partition of their own (before the first one, or when the
-- monthly job did not run) are kept here rather than refused.
CREATE TABLE IF NOT EXISTS zorbin.answers_other_months PARTITION OF zorbin.answers DEFAULT;

-- Creates the partitions of this month and the next `months_ahead` months; run it monthly
-- (cron, or pg_cron) as the owner of the schema.
CREATE OR REPLACE PROCEDURE zorbin.add_answer_months(months_ahead integer DEFAULT 3)
LANGUAGE plpgsql AS $procedure$
DECLARE
  month date;
BEGIN
  FOR i IN 0..months_ahead LOOP
    month := (date_trunc('month', now()) + make_interval(months => i))::date;
    EXECUTE format('CREATE TABLE IF NOT EXISTS zorbin.%I PARTITION OF zorbin.answers FOR VALUES FROM (%L) TO (%L)',
                   'answers_' || to_char(month, 'YYYY_MM'), month, (month + interval '1 month')::date);
  END LOOP;
END
$procedure$;
REVOKE ALL ON PROCEDURE zorbin.add_answer_months(integer) FROM PUBLIC;
CALL zorbin.add_answer_months();
\else
CREATE TABLE IF NOT EXISTS zorbin.answers (
  id uuid PRIMARY KEY,
  sheet_id uuid NOT NULL,
  account text NOT NULL DEFAULT session_user,
  number integer NOT NULL,          -- the problem's number on its sheet, from 1
  operands integer[] NOT NULL,
  answer integer NOT NULL,          -- the right answer
  typed text NOT NULL,
  correct boolean NOT NULL,
  seconds integer NOT NULL,
  millis integer NOT NULL,
  answered_at timestamptz NOT NULL,
  -- An answer belongs to a sheet of the same account, whatever ids a client sends.
  FOREIGN KEY (sheet_id, account) REFERENCES zorbin.sheets (id, account)
);
\endif
CREATE INDEX IF NOT EXISTS answers_by_sheet ON zorbin.answers (sheet_id);

-- Only the login role itself writes and reads its rows; the account column cannot be set to
-- another role. session_user, not current_user: a learner who SETs ROLE to the group role
-- is still the same learner.
ALTER TABLE zorbin.learners ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorbin.sheets ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorbin.answers ENABLE ROW LEVEL SECURITY;

DROP POLICY IF EXISTS own_rows ON zorbin.learners;
DROP POLICY IF EXISTS own_rows ON zorbin.sheets;
DROP POLICY IF EXISTS own_rows ON zorbin.answers;
CREATE POLICY own_rows ON zorbin.learners TO zorbin_learner
  USING (account = session_user) WITH CHECK (account = session_user);
CREATE POLICY own_rows ON zorbin.sheets TO zorbin_learner
  USING (account = session_user) WITH CHECK (account = session_user);
CREATE POLICY own_rows ON zorbin.answers TO zorbin_learner
  USING (account = session_user) WITH CHECK (account = session_user);

DROP POLICY IF EXISTS every_row ON zorbin.learners;
DROP POLICY IF EXISTS every_row ON zorbin.sheets;
DROP POLICY IF EXISTS every_row ON zorbin.answers;
CREATE POLICY every_row ON zorbin.learners FOR SELECT TO zorbin_teacher USING (true);
CREATE POLICY every_row ON zorbin.sheets FOR SELECT TO zorbin_teacher USING (true);
CREATE POLICY every_row ON zorbin.answers FOR SELECT TO zorbin_teacher USING (true);

REVOKE ALL ON ALL TABLES IN SCHEMA zorbin FROM PUBLIC, zorbin_learner, zorbin_teacher;
GRANT SELECT ON zorbin.schema_version TO zorbin_learner, zorbin_teacher;
GRANT SELECT ON zorbin.learners, zorbin.sheets, zorbin.answers TO zorbin_learner, zorbin_teacher;
GRANT INSERT (id, name) ON zorbin.learners TO zorbin_learner;
GRANT INSERT (id, learner_id, class_name, kind, problems, digits, fewer_digits, terms, negative_allowed, options,
              practice, practice_of, imported, started_at, ended_at, ending, saved, answered, correct,
              correct_seconds, correct_millis, average_seconds, rate)
  ON zorbin.sheets TO zorbin_learner;
-- What changes while a sheet is worked; never whose sheet it is, its class, kind or start.
GRANT UPDATE (ended_at, ending, saved, answered, correct, correct_seconds, correct_millis,
              average_seconds, rate, received_at)
  ON zorbin.sheets TO zorbin_learner;
GRANT INSERT (id, sheet_id, number, operands, answer, typed, correct, seconds, millis, answered_at)
  ON zorbin.answers TO zorbin_learner;

COMMIT;
