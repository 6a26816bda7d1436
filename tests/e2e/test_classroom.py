# SPDX-License-Identifier: GPL-3.0-or-later
"""The classroom with two real copies of the program: a teacher sets 宿題 for the class in
学級の記録, a learner's machine that could not reach the server gets it once it can, shows it
as 先生からの れんしゅう, works it, and 学級の記録 shows it done. The server is a PostgreSQL 15 of
the test's own set up by tools/classroom-setup.sql; the learner's machine reaches it through a
relay the test cuts and restores, as a school's network goes away and comes back."""

import os
import pwd
import select
import shutil
import socket
import subprocess
import tempfile
import threading
import time

from learner import MAIN, Drill, LearnerTest, find, main
from zorbin_session import text_of, wait_for, walk

SETUP_SQL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "classroom-setup.sql")
SERVER_BIN = "/usr/lib/postgresql/15/bin/"
PASSWORD = "test-only-password"
CLASS = "3年1組"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """A PostgreSQL server in a folder of its own on 127.0.0.1, with the classroom set up."""

    def __init__(self):
        self.root = os.geteuid() == 0
        self.dir = tempfile.mkdtemp(prefix="zorbin-e2e-pg-", dir="/tmp" if self.root else None)
        if self.root:
            user = pwd.getpwnam("postgres")
            os.chown(self.dir, user.pw_uid, user.pw_gid)
        self.port = free_port()
        self.as_server_user(SERVER_BIN + "initdb", "-D", self.dir + "/data", "-U", "zorbin_admin",
                            "--auth-local=trust", "--auth-host=scram-sha-256", "-E", "UTF8", "--no-locale",
                            "--no-sync")
        self.as_server_user(SERVER_BIN + "pg_ctl", "-D", self.dir + "/data", "-l", self.dir + "/log", "-w", "-o",
                            "-p %d -k %s -c listen_addresses=127.0.0.1 -c fsync=off" % (self.port, self.dir), "start")
        self.psql("CREATE DATABASE school", database="postgres")
        subprocess.run(self.psql_command("school") + ["-f", SETUP_SQL], check=True, capture_output=True)

    def as_server_user(self, *command):
        prefix = ["runuser", "-u", "postgres", "--"] if self.root else []
        subprocess.run(prefix + list(command), check=True, capture_output=True, cwd=self.dir, timeout=120)

    def psql_command(self, database):
        return ["psql", "-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-h", self.dir, "-p", str(self.port),
                "-U", "zorbin_admin", "-d", database]

    def psql(self, sql, database="school"):
        run = subprocess.run(self.psql_command(database) + ["-c", sql], check=True, capture_output=True, text=True)
        return run.stdout.strip()

    def add_role(self, role, group):
        self.psql("CREATE ROLE %s LOGIN PASSWORD '%s' IN ROLE %s; CALL zorbin.apply_role_limits();"
                  % (role, PASSWORD, group))

    def close(self):
        self.as_server_user(SERVER_BIN + "pg_ctl", "-D", self.dir + "/data", "-m", "immediate", "-w", "stop")
        shutil.rmtree(self.dir, ignore_errors=True)


class Relay:
    """A TCP relay on 127.0.0.1 to the server: the learner's network, cut and restored."""

    def __init__(self, target_port):
        self.target = target_port
        self.port = free_port()
        self.listener = None
        self.pairs = []
        self.running = False
        self.lock = threading.Lock()

    def start(self):
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", self.port))
        self.listener.listen(16)
        self.running = True
        threading.Thread(target=self._accept, daemon=True).start()

    def cut(self):
        """Nothing gets through from now on; the connections of now are broken."""
        self.running = False
        if self.listener:
            self.listener.close()
        with self.lock:
            for pair in self.pairs:
                for end in pair:
                    end.close()
            self.pairs.clear()

    def _accept(self):
        while self.running:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            server = socket.create_connection(("127.0.0.1", self.target))
            with self.lock:
                self.pairs.append((client, server))
            threading.Thread(target=self._pipe, args=(client, server), daemon=True).start()

    @staticmethod
    def _pipe(a, b):
        try:
            while True:
                ready, _, _ = select.select([a, b], [], [], 1.0)
                for end in ready:
                    data = end.recv(65536)
                    if not data:
                        return
                    (b if end is a else a).sendall(data)
        except OSError:
            return
        finally:
            a.close()
            b.close()


def machine(tmp, role, port, class_name):
    """The administrator's classroom.ini and the role's password file for one machine."""
    folder = os.path.join(tmp, role)
    os.makedirs(os.path.join(folder, "xdg", "ZORBIN"))
    with open(os.path.join(folder, "xdg", "ZORBIN", "classroom.ini"), "w", encoding="utf-8") as ini:
        ini.write("[Classroom]\nhost=127.0.0.1\nport=%d\ndbname=school\nsslmode=disable\nclass=%s\n"
                  % (port, class_name))
    passfile = os.path.join(folder, "pgpass")
    with open(passfile, "w") as file:
        file.write("127.0.0.1:*:school:%s:%s\n" % (role, PASSWORD))
    os.chmod(passfile, 0o600)
    return {"XDG_CONFIG_DIRS": os.path.join(folder, "xdg"), "PGUSER": role, "PGPASSFILE": passfile}


def rows(node, name):
    """The texts of the accessible table of that name, row by row."""
    table = find(node, name=name, role_name="table").queryTable()
    return [[text_of(table.getAccessibleAt(r, c)) for c in range(table.nColumns)] for r in range(table.nRows)]


def showing(node, name):
    """The control of that accessible name, when it is shown; None otherwise."""
    import pyatspi
    for current in walk(node):
        if current.name == name and current.getState().contains(pyatspi.STATE_SHOWING):
            return current
    return None


def enabled(node):
    import pyatspi
    return node if node is not None and node.getState().contains(pyatspi.STATE_ENABLED) else None


class Homework(LearnerTest):

    def setUp(self):
        self.server = Server()
        self.addCleanup(self.server.close)
        self.server.add_role("sensei", "zorbin_teacher")
        self.server.add_role("hana", "zorbin_learner")
        self.server.psql(
            "INSERT INTO zorbin.classes (name, school_year) VALUES ('%s', 2026);"
            "INSERT INTO zorbin.class_teachers SELECT id, 'sensei' FROM zorbin.classes;"
            "INSERT INTO zorbin.class_learners (class_id, account, number, full_name)"
            " SELECT id, 'hana', 1, 'やまだ はな' FROM zorbin.classes;" % CLASS)
        self.tmp = tempfile.mkdtemp(prefix="zorbin-e2e-classroom-")
        self.addCleanup(shutil.rmtree, self.tmp, True)

    def open_class_window(self, session, main_window):
        session.activate(main_window)
        session.key("ctrl+h")
        history = session.top("学習の記録")
        button = wait_for("the 学級の記録 button", lambda: showing(history, "学級の記録"), timeout=30)
        session.click_node(button)
        session.wait_window("学級の記録")
        return session.top("学級の記録")

    def test_homework_set_in_class_records_is_done_by_a_machine_that_was_offline(self):
        relay = Relay(self.server.port)
        self.addCleanup(relay.cut)
        learner, learner_main = self.start_main(
            settings={"Config": {"OptSol": "はな", "OptSeiDisp": "0"}},
            environment=machine(self.tmp, "hana", relay.port, CLASS))
        teacher, teacher_main = self.start_main(
            settings={"Config": {"OptSol": "先生"}}, environment=machine(self.tmp, "sensei", self.server.port, CLASS))

        # The teacher sets 5 problems of 足し算 for the class.
        records = self.open_class_window(teacher, teacher_main)
        teacher.key("alt+3")
        # Enabled once the server's class is read.
        set_work = wait_for("宿題を出す", lambda: enabled(showing(records, "宿題を出す")), 30)
        teacher.click_node(set_work)
        teacher.wait_window("宿題を出す")
        dialog = teacher.top("宿題を出す")
        teacher.click_node(find(dialog, name="問題数"))
        teacher.key("ctrl+a")
        teacher.type("5")
        teacher.click_node(find(dialog, name="出す", role_name="push button"))
        teacher.wait_gone("宿題を出す")
        wait_for("the work in the class's list", lambda: len(rows(records, "宿題の一覧")) == 1, 30)
        self.assertEqual(rows(records, "宿題の一覧")[0][1:3], ["足し算", "5"])

        # The learner's machine cannot reach the server: nothing is shown.
        learner_node = learner.top(MAIN)
        time.sleep(3)
        self.assertIsNone(showing(learner_node, "先生からの れんしゅう"))

        # Once it can, the work appears on its main window, and is worked there.
        relay.start()
        button = wait_for("先生からの れんしゅう", lambda: showing(learner_node, "先生からの れんしゅう"), 90)
        self.assertIn("足し算 5 問", button.description)
        learner.click_node(button)
        drill = Drill(learner, "add")
        worked = drill.work_sheet(lambda number, correct: str(correct))
        self.assertEqual(len(worked), 5)
        learner.activate(drill.window)
        learner.key("alt+f")
        time.sleep(0.3)
        learner.key("x")
        learner.wait_gone(drill.caption)
        wait_for("the work done on the learner's machine",
                 lambda: showing(learner_node, "先生からの れんしゅう") is None, 30)

        # 学級の記録 shows her sheet of it once the machine has sent it.
        def done():
            teacher.click_node(find(records, name="読み直す", role_name="push button"))
            time.sleep(1)
            work = rows(records, "宿題をした人")
            return work if work and work[0][2] == "できた" else None
        work = wait_for("the work done in 学級の記録", done, 60, interval=1)
        self.assertEqual(work[0][0:4], ["はな", "hana", "できた", "100"])
        self.assertEqual(self.server.psql("SELECT count(*) FROM zorbin.sheets WHERE assignment_id IS NOT NULL"), "1")


if __name__ == "__main__":
    main()
