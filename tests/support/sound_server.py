# SPDX-License-Identifier: GPL-3.0-or-later
"""A PulseAudio server of the test's own with one null sink, and a recorder on that sink's
monitor, so that a test can tell how much sound a program played through it.

    with SoundServer() as server:
        env = dict(os.environ, **server.client_environment())   # PULSE_SERVER for clients
        ... the program plays ...
        seconds = server.heard()

Needs pulseaudio and parec (pulseaudio-utils). The machine's own sound server, if any, is
never touched: the server has its own runtime folder and socket.
"""

import array
import os
import shutil
import signal
import subprocess
import tempfile
import time
import wave

TIMEOUT = 15.0
RATE = 8000                 # the recording: 16-bit mono at this rate
WINDOW = RATE // 100        # 10 ms
LOUD = 300                  # mean absolute sample above which a window counts as sound


class SoundServerError(AssertionError):
    pass


def sounding_seconds(samples, rate):
    """How long the 16-bit samples hold sound: the 10 ms windows that are not silent."""
    window = max(1, rate // 100)
    loud = 0
    for start in range(0, len(samples) - window + 1, window):
        chunk = samples[start:start + window]
        if sum(abs(s) for s in chunk) / window > LOUD:
            loud += 1
    return loud * window / rate


def wave_sounding_seconds(path):
    """sounding_seconds of a 16-bit mono WAV file."""
    with wave.open(path) as file:
        if file.getsampwidth() != 2 or file.getnchannels() != 1:
            raise SoundServerError("%s is not 16-bit mono" % path)
        samples = array.array("h", file.readframes(file.getnframes()))
        return sounding_seconds(samples, file.getframerate())


class SoundServer:

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="zorbin-pulse-")
        os.chmod(self.folder, 0o700)
        self.socket = os.path.join(self.folder, "native")
        self.recording = os.path.join(self.folder, "heard.raw")
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.folder, HOME=self.folder,
                        PULSE_RUNTIME_PATH=os.path.join(self.folder, "pulse"),
                        PULSE_SERVER="unix:" + self.socket)
        self.daemon = None
        self.recorder = None
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _start(self):
        # In the foreground as a child of the test, so it is ended by its own process id.
        self.daemon = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--disable-shm=yes",
             "--load=module-null-sink sink_name=null",
             "--load=module-native-protocol-unix socket=%s" % self.socket],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + TIMEOUT
        while subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode != 0:
            if self.daemon.poll() is not None or time.monotonic() > deadline:
                raise SoundServerError("pulseaudio did not start")
            time.sleep(0.1)
        with open(self.recording, "wb") as out:
            self.recorder = subprocess.Popen(
                ["parec", "--device=null.monitor", "--format=s16le", "--rate=%d" % RATE, "--channels=1",
                 "--latency-msec=20", "--raw"],
                env=self.env, stdout=out, stderr=subprocess.DEVNULL)
        # The recorder is running once its stream shows on the server.
        deadline = time.monotonic() + TIMEOUT
        while not subprocess.run(["pactl", "list", "short", "source-outputs"], env=self.env,
                                 capture_output=True, text=True).stdout.strip():
            if self.recorder.poll() is not None or time.monotonic() > deadline:
                raise SoundServerError("parec did not start recording")
            time.sleep(0.1)
        self.recording_since = time.monotonic()

    def client_environment(self):
        """What a client's environment needs to play through this server."""
        return {"PULSE_SERVER": "unix:" + self.socket}

    def heard(self, settle=0.3):
        """Seconds of sound that reached the sink so far: once the recorder, which can lag far
        behind on a loaded machine, has written what the sink played up to now, and settle
        seconds more for the last samples to pass it."""
        asked = time.monotonic()
        time.sleep(settle)
        recorded_at_least = (asked - self.recording_since) * RATE * 2
        deadline = time.monotonic() + TIMEOUT
        while os.path.getsize(self.recording) < recorded_at_least and time.monotonic() < deadline:
            time.sleep(0.05)
        with open(self.recording, "rb") as file:
            data = file.read()
        samples = array.array("h", data[:len(data) // 2 * 2])
        return sounding_seconds(samples, RATE)

    def close(self):
        for process in (self.recorder, self.daemon):
            if process and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
