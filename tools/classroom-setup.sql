-- SPDX-License-Identifier: GPL-3.0-or-later
-- The classroom database of ZORBIN: the learning history of every machine of a school in
-- one PostgreSQL database, the school's classes, and the work teachers set.
--
-- Run it as a superuser on the database chosen for the classroom; running it again later is
-- harmless and brings an older schema up to date without losing a row:
--
--   createdb zorbin
--   psql -v ON_ERROR_STOP=1 -d zorbin -f classroom-setup.sql
--
-- For a whole district add -v district=on: the answers are then partitioned by month
-- (docs/classroom.md); the program works with either.
--
-- Three group roles without login:
--   zorbin_learner        members write their own learners, sheets and answers and read
--                         only their own rows;
--   zorbin_teacher        members read the classes they teach and set work for them;
--   zorbin_administrator  members read everything and keep the classes, their teachers and
--                         their learners (zorbin-classroom does it from a roster).
-- Each child gets a login role of their own in zorbin_learner, each teacher one in
-- zorbin_teacher. After making login roles by hand, CALL zorbin.apply_role_limits() gives
-- them their group's connection limit and time limits.
--
-- The server keeps its own rules, whatever a client sends: rows belong to the login role
-- that wrote them, figures stay in range and agree with the answers, a sheet only moves
-- forward, a sheet's class is the one the server has for its learner, and texts have
-- limits. A refusal is SQLSTATE class 23 (or 42501 for a right not granted).

\set ON_ERROR_STOP on
\if :{?district}
\else
\set district off
\endif
BEGIN;
-- What is there already is not worth a notice; warnings tell what needs the reader's care.
SET LOCAL client_min_messages = warning;

DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zorbin_learner') THEN
    CREATE ROLE zorbin_learner NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zorbin_teacher') THEN
    CREATE ROLE zorbin_teacher NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zorbin_administrator') THEN
    CREATE ROLE zorbin_administrator NOLOGIN;
  END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS zorbin;
REVOKE ALL ON SCHEMA zorbin FROM PUBLIC;
GRANT USAGE ON SCHEMA zorbin TO zorbin_learner, zorbin_teacher, zorbin_administrator;

-- The version of this schema; the program uploads only to a schema it knows. Version 2 added
-- the classes, the work set for them, the machines' reports and the server's own checks.
CREATE TABLE IF NOT EXISTS zorbin.schema_version (
  version integer NOT NULL
);
INSERT INTO zorbin.schema_version (version)
  SELECT 1 WHERE NOT EXISTS (SELECT FROM zorbin.schema_version);

-- The school year a day belongs to: from April to the next March.
CREATE OR REPLACE FUNCTION zorbin.school_year(day date) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN extract(year FROM day - interval '3 months')::integer;

-- The school's classes, year by year: "3年2組" of 2026 and of 2027 are two classes. In a
-- district, `school` tells the schools apart.
CREATE TABLE IF NOT EXISTS zorbin.classes (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  school text NOT NULL DEFAULT '',
  name text NOT NULL,
  school_year integer NOT NULL DEFAULT zorbin.school_year(current_date),
  UNIQUE (school, school_year, name)
);

-- Who teaches a class (login roles of zorbin_teacher).
CREATE TABLE IF NOT EXISTS zorbin.class_teachers (
  class_id bigint NOT NULL REFERENCES zorbin.classes ON DELETE CASCADE,
  teacher text NOT NULL,
  PRIMARY KEY (class_id, teacher)
);

-- Who learns in a class: a learner's login role, their 出席番号 and 氏名 from the roster. A
-- learner is in one class at a time (left_at empty); the classes they were in stay.
CREATE TABLE IF NOT EXISTS zorbin.class_learners (
  class_id bigint NOT NULL REFERENCES zorbin.classes ON DELETE CASCADE,
  account text NOT NULL,
  number integer,
  full_name text NOT NULL DEFAULT '',
  joined_at timestamptz NOT NULL DEFAULT now(),
  left_at timestamptz,
  PRIMARY KEY (class_id, account)
);
CREATE UNIQUE INDEX IF NOT EXISTS class_learners_one_class ON zorbin.class_learners (account) WHERE left_at IS NULL;

-- Work a teacher sets for a class (宿題): a sheet of a kind under given settings, by a day.
CREATE TABLE IF NOT EXISTS zorbin.assignments (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  class_id bigint NOT NULL REFERENCES zorbin.classes ON DELETE CASCADE,
  teacher text NOT NULL DEFAULT session_user,
  kind text NOT NULL,
  problems integer NOT NULL,
  digits integer NOT NULL,
  fewer_digits boolean NOT NULL DEFAULT false,
  terms integer NOT NULL DEFAULT 2,
  negative_allowed boolean NOT NULL DEFAULT false,
  options text NOT NULL DEFAULT '',  -- the practice choices, key=value lines
  due_on date NOT NULL,
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS assignments_by_class ON zorbin.assignments (class_id, due_on);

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
-- figures. An open sheet is brought forward as its answers come in. Its class is the one
-- its learner was in on the server when it arrived (class_name: the machine's own class
-- setting, kept only for a learner the server has in no class).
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
ALTER TABLE zorbin.sheets ADD COLUMN IF NOT EXISTS class_id bigint REFERENCES zorbin.classes;
ALTER TABLE zorbin.sheets ADD COLUMN IF NOT EXISTS assignment_id uuid REFERENCES zorbin.assignments ON DELETE SET NULL;
CREATE INDEX IF NOT EXISTS sheets_by_class ON zorbin.sheets (class_name, started_at);
CREATE INDEX IF NOT EXISTS sheets_by_class_id ON zorbin.sheets (class_id, started_at);
CREATE INDEX IF NOT EXISTS sheets_by_learner ON zorbin.sheets (learner_id, started_at);
CREATE INDEX IF NOT EXISTS sheets_by_assignment ON zorbin.sheets (assignment_id) WHERE assignment_id IS NOT NULL;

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
-- The key holds the month, so one answer per problem is kept by the answers' trigger below
-- (with the sheet locked); this index serves it and the teacher's reads.
CREATE INDEX IF NOT EXISTS answers_by_problem ON zorbin.answers (sheet_id, number);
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
-- One answer per problem of a sheet. A server that took second answers before version 2
-- keeps them (the warning names the index); new ones are refused by the answers' trigger.
DO $$
BEGIN
  CREATE UNIQUE INDEX IF NOT EXISTS answers_one_per_problem ON zorbin.answers (sheet_id, number);
EXCEPTION WHEN unique_violation THEN
  RAISE WARNING 'zorbin.answers holds second answers to a problem; answers_one_per_problem is not made';
  CREATE INDEX IF NOT EXISTS answers_by_problem ON zorbin.answers (sheet_id, number);
END
$$;
\endif
DROP INDEX IF EXISTS zorbin.answers_by_sheet;

-- What each machine (one history of one login on one computer) last told the server: when
-- it last sent, what waits there, and what the server refused of it with the reasons.
CREATE TABLE IF NOT EXISTS zorbin.machines (
  id uuid PRIMARY KEY,
  account text NOT NULL DEFAULT session_user,
  host text NOT NULL DEFAULT '',
  program text NOT NULL DEFAULT '',
  last_upload timestamptz,
  waiting_sheets integer NOT NULL DEFAULT 0,
  waiting_answers integer NOT NULL DEFAULT 0,
  quarantined integer NOT NULL DEFAULT 0,
  reasons text NOT NULL DEFAULT '',
  reported_at timestamptz NOT NULL DEFAULT now()
);

-- From version 1: the class names the machines sent become the server's classes of this
-- school year, every teacher keeps reading them (as every teacher read every class), and
-- each learner is in the class of their latest sheet. Narrow the teachers afterwards.
DO $$
BEGIN
  IF (SELECT version FROM zorbin.schema_version) >= 2 THEN
    RETURN;
  END IF;
  INSERT INTO zorbin.classes (name)
    SELECT DISTINCT class_name FROM zorbin.sheets WHERE class_name <> '' AND char_length(class_name) <= 64
    ON CONFLICT DO NOTHING;
  INSERT INTO zorbin.class_teachers (class_id, teacher)
    SELECT c.id, r.rolname FROM zorbin.classes c
      CROSS JOIN pg_roles r JOIN pg_auth_members m ON m.member = r.oid
    WHERE m.roleid = 'zorbin_teacher'::regrole AND r.rolcanlogin
    ON CONFLICT DO NOTHING;
  INSERT INTO zorbin.class_learners (class_id, account)
    SELECT DISTINCT ON (s.account) c.id, s.account FROM zorbin.sheets s
      JOIN zorbin.classes c ON c.name = s.class_name
    ORDER BY s.account, s.started_at DESC
    ON CONFLICT DO NOTHING;
  INSERT INTO zorbin.class_learners (class_id, account, left_at)
    SELECT DISTINCT c.id, s.account, now() FROM zorbin.sheets s JOIN zorbin.classes c ON c.name = s.class_name
    ON CONFLICT DO NOTHING;
  UPDATE zorbin.sheets s SET class_id = c.id FROM zorbin.classes c WHERE c.name = s.class_name AND s.class_id IS NULL;
END
$$;

-- Whether a typed answer reads as the number `expected`, the way the drills read answers:
-- blanks, tabs and line ends anywhere are ignored, then a sign, digits with one decimal
-- point and an exponent, or &H / &O and hexadecimal or octal digits; compared as a double.
-- A text the drills mark right always reads as its answer here.
CREATE OR REPLACE FUNCTION zorbin.reads_as(typed text, expected integer) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
SET search_path = pg_catalog AS $$
DECLARE
  compact text := translate(typed, E' \t\r\n', '');
  parts text[];
  radix integer;
  digit integer;
  count integer := 0;
  value numeric := 0;
  exponent numeric;
BEGIN
  IF typed = '' THEN
    RETURN false;
  END IF;
  IF compact ~* '^&[ho]' THEN
    radix := CASE WHEN substr(compact, 2, 1) IN ('h', 'H') THEN 16 ELSE 8 END;
    FOR i IN 3..char_length(compact) LOOP
      digit := strpos('0123456789abcdef', lower(substr(compact, i, 1))) - 1;
      EXIT WHEN digit < 0 OR digit >= radix;
      value := value * radix + digit;
      count := count + 1;
    END LOOP;
    -- Beyond 2^53 a double holds no whole number an integer answer could equal.
    RETURN count > 0 AND value = expected;
  END IF;
  parts := regexp_match(compact, '^([+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+))(?:[eE]([+-]?[0-9]+))?');
  IF parts IS NULL THEN
    RETURN false;
  END IF;
  value := parts[1]::numeric;
  exponent := coalesce(parts[2]::numeric, 0);
  IF value = 0 OR exponent < -400 THEN
    RETURN expected = 0;
  END IF;
  IF exponent > 400 THEN
    RETURN false;
  END IF;
  value := value * power(10::numeric, exponent);
  IF abs(value) > 1e300 THEN
    RETURN false;
  END IF;
  IF abs(value) < 1e-300 THEN
    RETURN expected = 0;
  END IF;
  RETURN value::float8 = expected::float8;
END
$$;

-- Every CHECK of the tables, by name. Added without looking at the rows already there and
-- then validated; rows of an older server that break one leave it unvalidated (it still
-- holds for every new or changed row) and a warning names it.
DO $$
DECLARE
  rule record;
BEGIN
  FOR rule IN SELECT * FROM (VALUES
    ('zorbin.learners', 'learners_name_length', 'char_length(name) <= 64'),
    ('zorbin.sheets', 'sheets_kind',
     $c$kind IN ('addition', 'subtraction', 'division', 'multiplication', 'tax', 'multtable')$c$),
    ('zorbin.sheets', 'sheets_ending', $c$ending IN ('open', 'finished', 'closed', 'time-limit')$c$),
    ('zorbin.sheets', 'sheets_sizes', 'problems BETWEEN 0 AND 100 AND digits BETWEEN 0 AND 9 AND terms BETWEEN 0 AND 10'),
    ('zorbin.sheets', 'sheets_counts',
     $c$answered >= 0 AND correct BETWEEN 0 AND answered
        AND answered <= CASE WHEN kind = 'multtable' THEN 10000 ELSE problems END$c$),
    ('zorbin.sheets', 'sheets_figures',
     'rate BETWEEN 0 AND 100 AND correct_seconds >= 0 AND correct_millis >= 0 AND average_seconds >= 0'),
    ('zorbin.sheets', 'sheets_times',
     $c$started_at <= received_at + interval '1 day'
        AND (started_at >= '2000-01-01' OR (imported AND started_at = 'epoch'))
        AND (ended_at IS NULL OR ended_at BETWEEN started_at - interval '1 day' AND received_at + interval '1 day')
        AND (ending <> 'open' OR ended_at IS NULL)$c$),
    ('zorbin.sheets', 'sheets_imported',
     $c$NOT imported OR (ending <> 'open' AND correct_seconds = 0 AND correct_millis = 0)$c$),
    ('zorbin.sheets', 'sheets_texts', 'char_length(options) <= 4096 AND char_length(class_name) <= 64'),
    ('zorbin.answers', 'answers_number', 'number BETWEEN 1 AND 10000'),
    ('zorbin.answers', 'answers_operands',
     'cardinality(operands) BETWEEN 1 AND 10 AND array_ndims(operands) = 1 AND array_position(operands, NULL) IS NULL'),
    ('zorbin.answers', 'answers_typed', 'char_length(typed) <= 32'),
    ('zorbin.answers', 'answers_judged', 'NOT correct OR zorbin.reads_as(typed, answer)'),
    ('zorbin.answers', 'answers_times',
     $c$seconds BETWEEN 0 AND 86400 AND millis BETWEEN 0 AND 86400000 AND answered_at >= '2000-01-01'$c$),
    ('zorbin.classes', 'classes_texts',
     'char_length(name) BETWEEN 1 AND 64 AND char_length(school) <= 64 AND school_year BETWEEN 2000 AND 2200'),
    ('zorbin.class_learners', 'class_learners_texts',
     'char_length(full_name) <= 64 AND (number IS NULL OR number BETWEEN 1 AND 999)'),
    ('zorbin.assignments', 'assignments_sheet',
     $c$kind IN ('addition', 'subtraction', 'division', 'multiplication', 'tax', 'multtable')
        AND problems BETWEEN 1 AND 100 AND digits BETWEEN 1 AND 9 AND terms BETWEEN 1 AND 10
        AND char_length(options) <= 4096$c$),
    ('zorbin.machines', 'machines_report',
     $c$char_length(host) <= 64 AND char_length(program) <= 32 AND char_length(reasons) <= 2000
        AND waiting_sheets >= 0 AND waiting_answers >= 0 AND quarantined >= 0$c$)
  ) AS rules (on_table, name, definition) LOOP
    IF NOT EXISTS (SELECT FROM pg_constraint WHERE conname = rule.name AND conrelid = rule.on_table::regclass) THEN
      EXECUTE format('ALTER TABLE %s ADD CONSTRAINT %I CHECK (%s) NOT VALID', rule.on_table, rule.name, rule.definition);
    END IF;
    IF EXISTS (SELECT FROM pg_constraint WHERE conname = rule.name AND conrelid = rule.on_table::regclass
               AND NOT convalidated) THEN
      BEGIN
        EXECUTE format('ALTER TABLE %s VALIDATE CONSTRAINT %I', rule.on_table, rule.name);
      EXCEPTION WHEN check_violation THEN
        RAISE WARNING '% holds rows that break %; it holds for new and changed rows only', rule.on_table, rule.name;
      END;
    END IF;
  END LOOP;
END
$$;

-- Whether the session's login role is a learner's (not a superuser's, who is in every role).
CREATE OR REPLACE FUNCTION zorbin.in_group(group_name text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog
RETURN pg_has_role(session_user, group_name, 'USAGE')
  AND NOT (SELECT rolsuper FROM pg_roles WHERE rolname = session_user);

-- What the session's role teaches or learns in, for the policies below.
CREATE OR REPLACE FUNCTION zorbin.taught_classes() RETURNS SETOF bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog
BEGIN ATOMIC
  SELECT class_id FROM zorbin.class_teachers WHERE teacher = session_user;
END;
CREATE OR REPLACE FUNCTION zorbin.taught_class_names() RETURNS SETOF text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog
BEGIN ATOMIC
  SELECT c.name FROM zorbin.classes c JOIN zorbin.class_teachers t ON t.class_id = c.id WHERE t.teacher = session_user;
END;
CREATE OR REPLACE FUNCTION zorbin.taught_accounts() RETURNS SETOF text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog
BEGIN ATOMIC
  SELECT l.account FROM zorbin.class_learners l JOIN zorbin.class_teachers t ON t.class_id = l.class_id
  WHERE t.teacher = session_user;
END;
CREATE OR REPLACE FUNCTION zorbin.learner_classes() RETURNS SETOF bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog
BEGIN ATOMIC
  SELECT class_id FROM zorbin.class_learners WHERE account = session_user;
END;
CREATE OR REPLACE FUNCTION zorbin.current_class() RETURNS SETOF bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog
BEGIN ATOMIC
  SELECT class_id FROM zorbin.class_learners WHERE account = session_user AND left_at IS NULL;
END;

-- Of the given learner and sheet ids, those that belong to another login role: a machine
-- whose history was copied from another account's learns which of its rows are not its own
-- (and nothing else about them).
CREATE OR REPLACE FUNCTION zorbin.held_by_others(ids uuid[]) RETURNS SETOF uuid
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog
BEGIN ATOMIC
  SELECT id FROM zorbin.learners WHERE id = ANY (ids) AND account <> session_user
  UNION
  SELECT id FROM zorbin.sheets WHERE id = ANY (ids) AND account <> session_user;
END;

-- A sheet arriving: the server's time, and the class its learner is in on the server now
-- (the machine's own class setting only for a learner in no class); the work a teacher set
-- that it does, from its options' line "assignment=<id>", only of the learner's classes and
-- of the kind and size that was set.
CREATE OR REPLACE FUNCTION zorbin.sheet_arrives() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  class record;
BEGIN
  NEW.received_at := now();
  NEW.assignment_id := substring(NEW.options FROM '(?:^|\n)assignment=([0-9a-fA-F-]{36})(?:\n|$)')::uuid;
  SELECT c.id, c.name INTO class FROM zorbin.class_learners l JOIN zorbin.classes c ON c.id = l.class_id
  WHERE l.account = NEW.account AND l.left_at IS NULL;
  IF FOUND THEN
    NEW.class_id := class.id;
    NEW.class_name := class.name;
  ELSE
    NEW.class_id := NULL;
  END IF;
  IF NEW.assignment_id IS NOT NULL AND NOT EXISTS (
      SELECT FROM zorbin.assignments a JOIN zorbin.class_learners l ON l.class_id = a.class_id
      WHERE a.id = NEW.assignment_id AND l.account = NEW.account AND a.kind = NEW.kind
        AND (a.kind = 'multtable' OR a.problems = NEW.problems)) THEN
    RAISE EXCEPTION 'sheet %: the work it was done for is not set for this learner''s class in this form', NEW.id
      USING ERRCODE = 'check_violation';
  END IF;
  RETURN NEW;
END
$$;

-- A sheet changed: only forward. An ended sheet keeps its ending, times and figures; an open
-- one never loses answers; a saved one stays saved. The server's receiving time moves with
-- every change and with nothing else.
CREATE OR REPLACE FUNCTION zorbin.sheet_moves_forward() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog AS $$
BEGIN
  IF OLD.ending <> 'open' AND (NEW.ending, NEW.ended_at, NEW.answered, NEW.correct, NEW.correct_seconds,
      NEW.correct_millis, NEW.average_seconds, NEW.rate) IS DISTINCT FROM (OLD.ending, OLD.ended_at, OLD.answered,
      OLD.correct, OLD.correct_seconds, OLD.correct_millis, OLD.average_seconds, OLD.rate) THEN
    RAISE EXCEPTION 'sheet %: an ended sheet keeps its ending and figures', OLD.id USING ERRCODE = 'check_violation';
  END IF;
  IF NEW.answered < OLD.answered OR (OLD.saved AND NOT NEW.saved) THEN
    RAISE EXCEPTION 'sheet %: a sheet never loses answers or its saving', OLD.id USING ERRCODE = 'check_violation';
  END IF;
  IF (NEW.learner_id, NEW.ending, NEW.saved, NEW.answered) IS DISTINCT FROM
     (OLD.learner_id, OLD.ending, OLD.saved, OLD.answered) THEN
    NEW.received_at := now();
  ELSE
    NEW.received_at := OLD.received_at;
  END IF;
  RETURN NEW;
END
$$;

-- Raises when a sheet's figures do not agree with its answers on the server (counts, the
-- right answers' seconds, the average and the rate as the drills work them out), when a
-- problem has two answers, or when a sheet taken from a results log has answers at all.
CREATE OR REPLACE FUNCTION zorbin.check_figures(ids uuid[]) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog AS $$
DECLARE
  wrong record;
BEGIN
  SELECT s.id, x.answers <> x.problems AS twice INTO wrong
  FROM zorbin.sheets s CROSS JOIN LATERAL (
    SELECT count(*) AS answers, count(DISTINCT a.number) AS problems, count(*) FILTER (WHERE a.correct) AS correct,
           coalesce(sum(a.seconds) FILTER (WHERE a.correct), 0) AS seconds,
           coalesce(sum(a.millis) FILTER (WHERE a.correct), 0) AS millis
    FROM zorbin.answers a
    -- Said of the answers' time too, so that a district's months outside the sheet's are not read.
    WHERE a.sheet_id = s.id AND a.answered_at >= s.started_at - interval '1 day') x
  WHERE s.id = ANY (ids) AND (x.answers <> x.problems OR (s.imported AND x.answers > 0) OR (NOT s.imported AND
    (s.answered, s.correct, s.correct_seconds, s.correct_millis, s.average_seconds, s.rate) IS DISTINCT FROM
    (x.answers, x.correct, x.seconds, x.millis, CASE WHEN x.correct > 0 THEN x.seconds / x.correct ELSE 0 END,
     CASE WHEN x.answers > 0 THEN floor(x.correct::float8 / x.answers * 100)::integer ELSE 0 END)))
  LIMIT 1;
  IF wrong.twice THEN
    RAISE EXCEPTION 'sheet %: a problem answered twice', wrong.id USING ERRCODE = 'unique_violation';
  ELSIF FOUND THEN
    RAISE EXCEPTION 'sheet %: its figures do not agree with its answers', wrong.id USING ERRCODE = 'check_violation';
  END IF;
END
$$;

CREATE OR REPLACE FUNCTION zorbin.sheet_written() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog AS $$
BEGIN
  PERFORM zorbin.check_figures(ARRAY[NEW.id]);
  RETURN NULL;
END
$$;

-- Answers added: each to a problem its sheet has, not before the sheet began nor after the
-- server's day, not on a sheet taken from a results log; then the sheets' figures. The
-- sheets are locked first, so two sessions answering one sheet take turns.
CREATE OR REPLACE FUNCTION zorbin.answers_added() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog AS $$
DECLARE
  wrong record;
BEGIN
  PERFORM FROM zorbin.sheets WHERE id IN (SELECT sheet_id FROM added) FOR UPDATE;
  SELECT a.sheet_id, a.number INTO wrong FROM added a JOIN zorbin.sheets s ON s.id = a.sheet_id
  WHERE s.imported OR a.number > CASE WHEN s.kind = 'multtable' THEN 10000 ELSE s.problems END
     OR a.answered_at < s.started_at - interval '1 day' OR a.answered_at > now() + interval '1 day'
  LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'sheet %: no problem % at that time', wrong.sheet_id, wrong.number USING ERRCODE = 'check_violation';
  END IF;
  PERFORM zorbin.check_figures(ARRAY(SELECT DISTINCT sheet_id FROM added));
  RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION zorbin.learner_arrives() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog AS $$
BEGIN
  NEW.received_at := CASE WHEN TG_OP = 'INSERT' THEN now() ELSE OLD.received_at END;
  RETURN NEW;
END
$$;

CREATE OR REPLACE FUNCTION zorbin.machine_reports() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog AS $$
BEGIN
  NEW.reported_at := now();
  NEW.last_upload := least(NEW.last_upload, now());
  RETURN NEW;
END
$$;

CREATE OR REPLACE TRIGGER sheet_arrives BEFORE INSERT ON zorbin.sheets
  FOR EACH ROW EXECUTE FUNCTION zorbin.sheet_arrives();
CREATE OR REPLACE TRIGGER sheet_moves_forward BEFORE UPDATE ON zorbin.sheets
  FOR EACH ROW EXECUTE FUNCTION zorbin.sheet_moves_forward();
-- At the commit: a sheet's answers come in the statement after it.
DROP TRIGGER IF EXISTS sheet_figures ON zorbin.sheets;
CREATE CONSTRAINT TRIGGER sheet_figures
  AFTER INSERT OR UPDATE OF answered, correct, correct_seconds, correct_millis, average_seconds, rate, ending
  ON zorbin.sheets DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION zorbin.sheet_written();
CREATE OR REPLACE TRIGGER answers_added AFTER INSERT ON zorbin.answers
  REFERENCING NEW TABLE AS added FOR EACH STATEMENT EXECUTE FUNCTION zorbin.answers_added();
CREATE OR REPLACE TRIGGER learner_arrives BEFORE INSERT OR UPDATE ON zorbin.learners
  FOR EACH ROW EXECUTE FUNCTION zorbin.learner_arrives();
CREATE OR REPLACE TRIGGER machine_reports BEFORE INSERT OR UPDATE ON zorbin.machines
  FOR EACH ROW EXECUTE FUNCTION zorbin.machine_reports();

-- Row-level security. A learner's rows are those of the login role (session_user, not
-- current_user: a learner who SETs ROLE to the group role is still the same learner); a
-- teacher reads the classes they teach; an administrator reads everything.
DO $$
DECLARE
  t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['learners', 'sheets', 'answers', 'classes', 'class_teachers', 'class_learners',
                           'assignments', 'machines'] LOOP
    EXECUTE format('ALTER TABLE zorbin.%I ENABLE ROW LEVEL SECURITY', t);
    EXECUTE format('DROP POLICY IF EXISTS own_rows ON zorbin.%I', t);
    EXECUTE format('DROP POLICY IF EXISTS class_rows ON zorbin.%I', t);
    EXECUTE format('DROP POLICY IF EXISTS every_row ON zorbin.%I', t);
    EXECUTE format('DROP POLICY IF EXISTS kept_rows ON zorbin.%I', t);
  END LOOP;
END
$$;

CREATE POLICY own_rows ON zorbin.learners TO zorbin_learner
  USING (account = session_user) WITH CHECK (account = session_user);
CREATE POLICY own_rows ON zorbin.sheets TO zorbin_learner
  USING (account = session_user) WITH CHECK (account = session_user);
CREATE POLICY own_rows ON zorbin.answers TO zorbin_learner
  USING (account = session_user) WITH CHECK (account = session_user);
CREATE POLICY own_rows ON zorbin.machines TO zorbin_learner
  USING (account = session_user) WITH CHECK (account = session_user);
CREATE POLICY own_rows ON zorbin.class_learners FOR SELECT TO zorbin_learner USING (account = session_user);
CREATE POLICY own_rows ON zorbin.classes FOR SELECT TO zorbin_learner
  USING (id IN (SELECT zorbin.learner_classes()));
-- The work of the class the learner is in now.
CREATE POLICY own_rows ON zorbin.assignments FOR SELECT TO zorbin_learner
  USING (class_id IN (SELECT zorbin.current_class()));

CREATE POLICY class_rows ON zorbin.classes FOR SELECT TO zorbin_teacher
  USING (id IN (SELECT zorbin.taught_classes()));
CREATE POLICY class_rows ON zorbin.class_teachers FOR SELECT TO zorbin_teacher USING (teacher = session_user);
CREATE POLICY class_rows ON zorbin.class_learners FOR SELECT TO zorbin_teacher
  USING (class_id IN (SELECT zorbin.taught_classes()));
CREATE POLICY class_rows ON zorbin.sheets FOR SELECT TO zorbin_teacher
  USING (class_id IN (SELECT zorbin.taught_classes())
         OR (class_id IS NULL AND class_name IN (SELECT zorbin.taught_class_names())));
CREATE POLICY class_rows ON zorbin.answers FOR SELECT TO zorbin_teacher
  USING (sheet_id IN (SELECT s.id FROM zorbin.sheets s));
CREATE POLICY class_rows ON zorbin.learners FOR SELECT TO zorbin_teacher
  USING (account IN (SELECT zorbin.taught_accounts())
         OR id IN (SELECT s.learner_id FROM zorbin.sheets s));
CREATE POLICY class_rows ON zorbin.machines FOR SELECT TO zorbin_teacher
  USING (account IN (SELECT zorbin.taught_accounts()));
CREATE POLICY class_rows ON zorbin.assignments TO zorbin_teacher
  USING (class_id IN (SELECT zorbin.taught_classes()))
  WITH CHECK (class_id IN (SELECT zorbin.taught_classes()) AND teacher = session_user);

CREATE POLICY every_row ON zorbin.learners FOR SELECT TO zorbin_administrator USING (true);
CREATE POLICY every_row ON zorbin.sheets FOR SELECT TO zorbin_administrator USING (true);
CREATE POLICY every_row ON zorbin.answers FOR SELECT TO zorbin_administrator USING (true);
CREATE POLICY every_row ON zorbin.machines FOR SELECT TO zorbin_administrator USING (true);
CREATE POLICY kept_rows ON zorbin.classes TO zorbin_administrator USING (true) WITH CHECK (true);
CREATE POLICY kept_rows ON zorbin.class_teachers TO zorbin_administrator USING (true) WITH CHECK (true);
CREATE POLICY kept_rows ON zorbin.class_learners TO zorbin_administrator USING (true) WITH CHECK (true);
CREATE POLICY kept_rows ON zorbin.assignments TO zorbin_administrator USING (true) WITH CHECK (true);

REVOKE ALL ON ALL TABLES IN SCHEMA zorbin FROM PUBLIC, zorbin_learner, zorbin_teacher, zorbin_administrator;
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA zorbin FROM PUBLIC;
REVOKE ALL ON ALL PROCEDURES IN SCHEMA zorbin FROM PUBLIC;
GRANT SELECT ON zorbin.schema_version TO zorbin_learner, zorbin_teacher, zorbin_administrator;
GRANT SELECT ON zorbin.learners, zorbin.sheets, zorbin.answers, zorbin.machines, zorbin.classes,
  zorbin.class_learners, zorbin.assignments TO zorbin_learner, zorbin_teacher, zorbin_administrator;
GRANT SELECT ON zorbin.class_teachers TO zorbin_teacher, zorbin_administrator;
GRANT EXECUTE ON FUNCTION zorbin.in_group(text), zorbin.taught_classes(), zorbin.taught_class_names(),
  zorbin.taught_accounts(), zorbin.learner_classes(), zorbin.current_class(), zorbin.reads_as(text, integer),
  zorbin.school_year(date), zorbin.check_figures(uuid[])
  TO zorbin_learner, zorbin_teacher, zorbin_administrator;
GRANT EXECUTE ON FUNCTION zorbin.held_by_others(uuid[]) TO zorbin_learner;

-- A learner writes their learners (and renames them), their sheets (bringing them forward
-- and from one of their learners to another) and their answers, and reports their machine;
-- never whose a row is, a sheet's class, kind or start, nor any receiving time.
GRANT INSERT (id, name), UPDATE (name) ON zorbin.learners TO zorbin_learner;
GRANT INSERT (id, learner_id, class_name, kind, problems, digits, fewer_digits, terms, negative_allowed, options,
              practice, practice_of, imported, started_at, ended_at, ending, saved, answered, correct,
              correct_seconds, correct_millis, average_seconds, rate)
  ON zorbin.sheets TO zorbin_learner;
GRANT UPDATE (learner_id, ended_at, ending, saved, answered, correct, correct_seconds, correct_millis,
              average_seconds, rate)
  ON zorbin.sheets TO zorbin_learner;
GRANT INSERT (id, sheet_id, number, operands, answer, typed, correct, seconds, millis, answered_at)
  ON zorbin.answers TO zorbin_learner;
GRANT INSERT (id, host, program, last_upload, waiting_sheets, waiting_answers, quarantined, reasons),
      UPDATE (host, program, last_upload, waiting_sheets, waiting_answers, quarantined, reasons)
  ON zorbin.machines TO zorbin_learner;
-- A teacher sets work for their classes and takes it back.
GRANT INSERT (class_id, kind, problems, digits, fewer_digits, terms, negative_allowed, options, due_on), DELETE
  ON zorbin.assignments TO zorbin_teacher;
-- An administrator keeps the classes.
GRANT INSERT, UPDATE, DELETE ON zorbin.classes, zorbin.class_teachers, zorbin.class_learners, zorbin.assignments
  TO zorbin_administrator;

-- Gives every login role of the three groups its group's limits: how many sessions it may
-- hold at once (so that one pupil's password cannot take the server's connections) and the
-- time limits of its sessions in this database. Role settings are read when a session
-- starts; a session may lower them, and raise them only for itself.
CREATE OR REPLACE PROCEDURE zorbin.apply_role_limits(learner_sessions integer DEFAULT 2,
                                                     teacher_sessions integer DEFAULT 4)
LANGUAGE plpgsql SET search_path = pg_catalog AS $$
DECLARE
  member record;
  limits record;
BEGIN
  FOR member IN
    SELECT r.rolname, g.rolname AS grp FROM pg_auth_members m
      JOIN pg_roles r ON r.oid = m.member JOIN pg_roles g ON g.oid = m.roleid
    WHERE g.rolname IN ('zorbin_learner', 'zorbin_teacher', 'zorbin_administrator') AND r.rolcanlogin AND NOT r.rolsuper
    -- A role in two groups ends with the wider limits.
    ORDER BY r.rolname, CASE g.rolname WHEN 'zorbin_learner' THEN 1 WHEN 'zorbin_teacher' THEN 2 ELSE 3 END
  LOOP
    SELECT * INTO limits FROM (VALUES
      ('zorbin_learner', learner_sessions, '30s', '10s', '1min', '10min'),
      ('zorbin_teacher', teacher_sessions, '2min', '10s', '5min', '0'),
      ('zorbin_administrator', -1, '0', '30s', '10min', '0')
    ) AS l (grp, sessions, statement, lock, idle_in_transaction, idle) WHERE l.grp = member.grp;
    EXECUTE format('ALTER ROLE %I CONNECTION LIMIT %s', member.rolname, limits.sessions);
    EXECUTE format('ALTER ROLE %I IN DATABASE %I SET statement_timeout = %L', member.rolname, current_database(),
                   limits.statement);
    EXECUTE format('ALTER ROLE %I IN DATABASE %I SET lock_timeout = %L', member.rolname, current_database(),
                   limits.lock);
    EXECUTE format('ALTER ROLE %I IN DATABASE %I SET idle_in_transaction_session_timeout = %L', member.rolname,
                   current_database(), limits.idle_in_transaction);
    EXECUTE format('ALTER ROLE %I IN DATABASE %I SET idle_session_timeout = %L', member.rolname, current_database(),
                   limits.idle);
  END LOOP;
END
$$;
REVOKE ALL ON PROCEDURE zorbin.apply_role_limits(integer, integer) FROM PUBLIC;
CALL zorbin.apply_role_limits();

-- The roster: what zorbin-classroom does for an administrator (a member of
-- zorbin_administrator), each as one function that the server checks. They run with the
-- rights of the role that ran this script, so that an administrator makes learners' login
-- roles without the right to make any other role.

-- A learner's login role's name: small letters, digits and _, as OS logins are.
CREATE OR REPLACE FUNCTION zorbin.check_login(login text) RETURNS void
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog AS $$
BEGIN
  IF login IS NULL OR login !~ '^[a-z_][a-z0-9_]{0,62}$' THEN
    RAISE EXCEPTION 'not a learner''s login name: %', login USING ERRCODE = 'invalid_name';
  END IF;
END
$$;

-- The role, when it is a learner's login role and nothing more; raises for any other role.
CREATE OR REPLACE FUNCTION zorbin.learner_role(login text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = pg_catalog AS $$
DECLARE
  role record;
BEGIN
  PERFORM zorbin.check_login(login);
  SELECT * INTO role FROM pg_roles WHERE rolname = login;
  IF NOT FOUND THEN
    RETURN false;
  END IF;
  IF role.rolsuper OR role.rolcreaterole OR role.rolcreatedb OR role.rolreplication OR role.rolbypassrls
     OR NOT pg_has_role(login, 'zorbin_learner', 'MEMBER')
     OR pg_has_role(login, 'zorbin_teacher', 'MEMBER') OR pg_has_role(login, 'zorbin_administrator', 'MEMBER') THEN
    RAISE EXCEPTION 'role % is not a learner''s login role', login USING ERRCODE = 'insufficient_privilege';
  END IF;
  RETURN true;
END
$$;

-- A password for a learner's ~/.pgpass: 16 characters of 32 (80 bits), made on the server.
CREATE OR REPLACE FUNCTION zorbin.new_password() RETURNS text
LANGUAGE sql VOLATILE SET search_path = pg_catalog
RETURN (SELECT string_agg(substr('abcdefghijkmnpqrstuvwxyz23456789', get_byte(b, i) % 32 + 1, 1), '')
        FROM (SELECT decode(md5(gen_random_uuid()::text), 'hex') AS b) AS random, generate_series(0, 15) AS i);

-- Puts a learner of the roster in their class of the school year (made when missing), as the
-- class they are in from now on: their login role is made when missing, with a password
-- returned once (or none, for a client certificate), and given the learners' limits. Any
-- other class they were in stays in their past. The login defaults to s<year>_<class>_<number>.
CREATE OR REPLACE FUNCTION zorbin.enroll(class_name text, school_year integer, number integer, full_name text,
                                         login text DEFAULT NULL, school text DEFAULT '',
                                         with_password boolean DEFAULT true)
RETURNS TABLE (class_id bigint, login_name text, password text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  made text;
BEGIN
  INSERT INTO zorbin.classes (school, name, school_year) VALUES (school, class_name, school_year)
    ON CONFLICT DO NOTHING;
  SELECT c.id INTO class_id FROM zorbin.classes c
  WHERE c.school = enroll.school AND c.name = class_name AND c.school_year = enroll.school_year;
  login_name := coalesce(login, format('s%s_%s_%s', school_year, class_id, lpad(number::text, 2, '0')));
  IF NOT zorbin.learner_role(login_name) THEN
    IF with_password THEN
      made := zorbin.new_password();
      EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE zorbin_learner', login_name, made);
    ELSE
      EXECUTE format('CREATE ROLE %I LOGIN IN ROLE zorbin_learner', login_name);
    END IF;
  END IF;
  password := made;
  UPDATE zorbin.class_learners l SET left_at = now()
  WHERE l.account = login_name AND l.left_at IS NULL AND l.class_id <> enroll.class_id;
  INSERT INTO zorbin.class_learners AS l (class_id, account, number, full_name)
    VALUES (enroll.class_id, login_name, enroll.number, enroll.full_name)
    ON CONFLICT ON CONSTRAINT class_learners_pkey
    DO UPDATE SET number = EXCLUDED.number, full_name = EXCLUDED.full_name, left_at = NULL;
  CALL zorbin.apply_role_limits();
  RETURN NEXT;
END
$$;

-- A class's new school year: a class of the new name and year (made when missing) with every
-- learner the class has now, under the same numbers; their sheets stay with the class they
-- were done in. The new class's teachers are the administrator's to name.
CREATE OR REPLACE FUNCTION zorbin.roll_over(from_class bigint, new_name text, new_year integer) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  old record;
  new_class bigint;
BEGIN
  SELECT * INTO old FROM zorbin.classes WHERE id = from_class;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'no class %', from_class USING ERRCODE = 'no_data_found';
  END IF;
  INSERT INTO zorbin.classes (school, name, school_year) VALUES (old.school, new_name, new_year) ON CONFLICT DO NOTHING;
  SELECT id INTO new_class FROM zorbin.classes WHERE school = old.school AND name = new_name AND school_year = new_year;
  CREATE TEMP TABLE moving ON COMMIT DROP AS
    SELECT account, number, full_name FROM zorbin.class_learners WHERE class_id = from_class AND left_at IS NULL;
  UPDATE zorbin.class_learners SET left_at = now() WHERE class_id = from_class AND left_at IS NULL;
  INSERT INTO zorbin.class_learners (class_id, account, number, full_name)
    SELECT new_class, account, number, full_name FROM moving
    ON CONFLICT ON CONSTRAINT class_learners_pkey DO UPDATE SET left_at = NULL;
  DROP TABLE moving;
  RETURN new_class;
END
$$;

-- Everything the server holds of a learner's login role, as one JSON document, to give to
-- the family or keep before the rows are removed.
CREATE OR REPLACE FUNCTION zorbin.learner_data(login text) RETURNS json
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
  PERFORM zorbin.check_login(login);
  RETURN json_build_object(
    'account', login,
    'classes', (SELECT coalesce(json_agg(json_build_object('class', c.name, 'school', c.school, 'school_year',
                  c.school_year, 'number', l.number, 'full_name', l.full_name, 'joined_at', l.joined_at, 'left_at',
                  l.left_at) ORDER BY l.joined_at), '[]')
                FROM zorbin.class_learners l JOIN zorbin.classes c ON c.id = l.class_id WHERE l.account = login),
    'learners', (SELECT coalesce(json_agg(l ORDER BY l.received_at), '[]') FROM zorbin.learners l WHERE account = login),
    'sheets', (SELECT coalesce(json_agg(s ORDER BY s.started_at), '[]') FROM zorbin.sheets s WHERE account = login),
    'answers', (SELECT coalesce(json_agg(a ORDER BY a.answered_at), '[]') FROM zorbin.answers a WHERE account = login),
    'machines', (SELECT coalesce(json_agg(m), '[]') FROM zorbin.machines m WHERE account = login));
END
$$;

-- Removes every row of a learner's login role, and the role itself: their answers, sheets,
-- learners, class memberships and machines' reports. Returns the rows removed.
CREATE OR REPLACE FUNCTION zorbin.remove_learner(login text) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  removed bigint := 0;
  counted bigint;
BEGIN
  IF NOT zorbin.learner_role(login) THEN
    RAISE EXCEPTION 'no learner %', login USING ERRCODE = 'undefined_object';
  END IF;
  DELETE FROM zorbin.answers WHERE account = login;
  GET DIAGNOSTICS counted = ROW_COUNT;
  removed := removed + counted;
  DELETE FROM zorbin.sheets WHERE account = login;
  GET DIAGNOSTICS counted = ROW_COUNT;
  removed := removed + counted;
  DELETE FROM zorbin.learners WHERE account = login;
  GET DIAGNOSTICS counted = ROW_COUNT;
  removed := removed + counted;
  DELETE FROM zorbin.class_learners WHERE account = login;
  DELETE FROM zorbin.machines WHERE account = login;
  EXECUTE format('DROP ROLE %I', login);
  RETURN removed;
END
$$;

REVOKE ALL ON FUNCTION zorbin.check_login(text), zorbin.learner_role(text), zorbin.new_password(),
  zorbin.enroll(text, integer, integer, text, text, text, boolean), zorbin.roll_over(bigint, text, integer),
  zorbin.learner_data(text), zorbin.remove_learner(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION zorbin.enroll(text, integer, integer, text, text, text, boolean),
  zorbin.roll_over(bigint, text, integer), zorbin.learner_data(text), zorbin.remove_learner(text)
  TO zorbin_administrator;

-- Only the three groups connect to this database, and nobody makes temporary tables in it.
DO $$
BEGIN
  EXECUTE format('REVOKE CONNECT, TEMPORARY ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('GRANT CONNECT ON DATABASE %I TO zorbin_learner, zorbin_teacher, zorbin_administrator',
                 current_database());
END
$$;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

UPDATE zorbin.schema_version SET version = 2 WHERE version < 2;

COMMIT;
