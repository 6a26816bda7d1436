# SPDX-License-Identifier: GPL-3.0-or-later
"""A CUPS print server of the test's own, with one cups-pdf queue that writes PDF files.

The server runs in a private mount namespace in which /etc/cups is a folder of the test's:
it has its own configuration, spool, logs and listening socket (no TCP port), and cups-pdf,
which always reads its settings from /etc/cups, writes into the test's folder. The machine's
CUPS is never touched. Needs root (cupsd, unshare, mount), cups and printer-driver-cups-pdf.

    with PrintServer() as server:
        env = dict(os.environ, **server.client_environment())   # CUPS_SERVER for clients
        ... print to server.queue ...
        pdf = server.wait_for_pdf()
"""

import glob
import os
import shutil
import subprocess
import tempfile
import time

CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"
TIMEOUT = 30.0


class PrintServerError(AssertionError):
    pass


class PrintServer:

    def __init__(self, queue="ZORBIN_PDF"):
        self.queue = queue
        self.folder = tempfile.mkdtemp(prefix="zorbin-cups-")
        # Filters run as the user lp, which must reach the spool inside this folder.
        os.chmod(self.folder, 0o755)
        self.etc = self._folder("etc")
        self.spool = self._folder("spool")
        self.logs = self._folder("log")
        self.pdf_folder = self._folder("pdf")
        self.socket = os.path.join(self.folder, "cups.sock")
        self._write("cupsd.conf", CUPSD_CONF.format(socket=self.socket))
        self._write("cups-files.conf", CUPS_FILES_CONF.format(
            spool=self.spool, temp=self._folder("spool/tmp"), cache=self._folder("cache"),
            state=self._folder("state"), logs=self.logs, printcap=os.path.join(self.folder, "printcap")))
        self._write("cups-pdf.conf", CUPS_PDF_CONF.format(
            pdf=self.pdf_folder, spool=self._folder("cups-pdf-spool"), logs=self.logs))
        self.process = None
        self._start()

    # -- the server -------------------------------------------------------------------------
    def _folder(self, name):
        path = os.path.join(self.folder, name)
        os.makedirs(path, exist_ok=True)
        return path

    def _write(self, name, text):
        with open(os.path.join(self.etc, name), "w", encoding="utf-8") as file:
            file.write(text)

    def _start(self):
        self.process = subprocess.Popen(
            ["unshare", "--mount", "--propagation", "private", "--",
             "sh", "-c", 'mount --bind "$1" /etc/cups && exec /usr/sbin/cupsd -f', "sh", self.etc],
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.logs, "start"), "w"))
        deadline = time.monotonic() + TIMEOUT
        while not self._answers():
            if self.process.poll() is not None or time.monotonic() > deadline:
                why = self._log_tail()  # read before close() removes the folder
                self.close()
                raise PrintServerError("cupsd did not start: " + why)
            time.sleep(0.1)
        self.lp("lpadmin", "-p", self.queue, "-E", "-v", "cups-pdf:/", "-P", CUPS_PDF_PPD)
        self.lp("lpadmin", "-d", self.queue)

    def _answers(self):
        return os.path.exists(self.socket) and subprocess.run(
            ["lpstat", "-r"], env=self._env(), capture_output=True, text=True).stdout.startswith("scheduler is running")

    def _env(self):
        return dict(os.environ, **self.client_environment())

    def _log_tail(self):
        text = ""
        for name in ("start", "error_log"):
            path = os.path.join(self.logs, name)
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as file:
                    text += file.read()[-2000:]
        return text

    def client_environment(self):
        """What a client (lp, the program under test) needs to print to this server only."""
        return {"CUPS_SERVER": self.socket}

    def lp(self, *command):
        """Runs a CUPS command (lpadmin, cupsdisable, lpstat ...) against this server; its output."""
        run = subprocess.run(list(command), env=self._env(), capture_output=True, text=True, timeout=TIMEOUT)
        if run.returncode != 0:
            raise PrintServerError("%s failed: %s" % (" ".join(command), run.stderr.strip()))
        return run.stdout

    # -- the queue --------------------------------------------------------------------------
    def stop_queue(self):
        self.lp("cupsdisable", self.queue)

    def start_queue(self):
        self.lp("cupsenable", self.queue)

    def refuse_jobs(self):
        self.lp("cupsreject", self.queue)

    def accept_jobs(self):
        self.lp("cupsaccept", self.queue)

    def jobs(self, which="not-completed"):
        """The queue's job ids, of the jobs not completed yet or of all ("all")."""
        out = self.lp("lpstat", "-W", which, "-o", self.queue)
        return [line.split()[0] for line in out.splitlines() if line.strip()]

    def requests(self, operation):
        """(IPP status) of each request of that operation (Print-Job, Create-Job ...) the server answered."""
        path = os.path.join(self.logs, "access_log")
        if not os.path.exists(path):
            return []
        with open(path, encoding="utf-8", errors="replace") as file:
            return [line.split()[-1] for line in file if " %s " % operation in line]

    def job_names(self):
        """The names of every job the server was sent, as its page log keeps them."""
        path = os.path.join(self.logs, "page_log")
        if not os.path.exists(path):
            return []
        with open(path, encoding="utf-8", errors="replace") as file:
            return [line.rstrip("\n").split("\t")[2] for line in file if line.count("\t") >= 2]

    def pdfs(self):
        return sorted(glob.glob(os.path.join(self.pdf_folder, "*.pdf")), key=os.path.getmtime)

    def wait_for_pdf(self, known=(), timeout=TIMEOUT):
        """The first PDF written that is not among `known`, once complete (pdfinfo reads it)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for path in self.pdfs():
                if path not in known and _complete(path):
                    return path
            time.sleep(0.2)
        raise PrintServerError("no PDF from the queue; server log:\n" + self._log_tail())

    # -- end --------------------------------------------------------------------------------
    def close(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def _complete(path):
    return subprocess.run(["pdfinfo", path], capture_output=True).returncode == 0


CUPSD_CONF = """LogLevel info
# One line a page: the queue, the job's number and its name, between tabs.
PageLogFormat %p\t%j\t%{{job-name}}
Listen {socket}
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
"""

CUPS_FILES_CONF = """RequestRoot {spool}
TempDir {temp}
CacheDir {cache}
StateDir {state}
ErrorLog {logs}/error_log
AccessLog {logs}/access_log
PageLog {logs}/page_log
Printcap {printcap}
"""

CUPS_PDF_CONF = """Out {pdf}
AnonDirName {pdf}
Spool {spool}
Log {logs}
Grp root
Label 1
"""
