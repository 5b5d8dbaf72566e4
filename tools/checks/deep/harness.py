"""What the deep checks share: the game under its driver, the local backend, and the counts."""
import concurrent.futures
import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading

ROOT = pathlib.Path(__file__).resolve().parents[3]
PROGRAMS = pathlib.Path(sys.argv[1]).resolve()
OBLIGING_DEVICE = {"consent": "accept", "ads": "complete", "store": "buy"}


class Failure(Exception):
    pass


def require(holds, claim):
    if not holds:
        raise Failure(f"it is not true that {claim}")


def count(name, default):
    return int(os.environ.get(name, default))


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def write_save(folder, progression=""):
    """The save of a player who is past the tutorial."""
    write(folder / "data/Save.s", '<?xml version="1.0" encoding="utf-8"?><SaveContainer><appVersion>0.14</appVersion>'
          f"<progression><onboardingStep>19</onboardingStep>{progression}</progression></SaveContainer>")


def run_cases(cases):
    """Runs each `case(folder)` of a dictionary by name, and exits with the verdict. A failed one keeps its folder."""
    def run(name):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="boltrush-deep-"))
        try:
            print(f"{name}: {cases[name](folder)}", flush=True)
        except Failure as failure:
            print(f"{name}: FAILED: {failure} (see {folder})", flush=True)
            return False
        shutil.rmtree(folder)
        return True

    with concurrent.futures.ThreadPoolExecutor(count("JOBS", os.cpu_count())) as pool:
        sys.exit(0 if all(list(pool.map(run, cases))) else 1)


class Game:
    """One launch on folder/data and folder/assets. The commands and the log are kept as folder/script and folder/log."""

    def __init__(self, folder, *options, device=OBLIGING_DEVICE, launcher=(), patience=600):
        self.folder = folder
        self.patience = patience
        (folder / "assets").mkdir(exist_ok=True)
        write(folder / "device.json", json.dumps(device))
        words = [*launcher, PROGRAMS / "boltrush-drive", "--data-dir", folder / "data", "--assets", folder / "assets",
                 "--device", folder / "device.json", *options]
        self.script = open(folder / "script", "w", buffering=1)
        print("#", *words, file=self.script)
        self.process = subprocess.Popen([str(word) for word in words], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, bufsize=0)
        self.answers = open(self.process.stdout.fileno(), "rb", closefd=False)
        self.log = ""
        self.listener = threading.Thread(target=self._listen)
        self.listener.start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self.listener.join()
        for stream in self.script, self.answers, self.process.stdin, self.process.stdout, self.process.stderr:
            stream.close()

    def _listen(self):
        self.log = self.process.stderr.read().decode(errors="replace")
        write(self.folder / "log", self.log)

    def ask(self, command):
        """The answer, or None when the process has ended. One that does not answer in time is killed."""
        print(command, file=self.script)
        watchdog = threading.Timer(self.patience, self.process.kill)
        watchdog.start()
        with contextlib.suppress(BrokenPipeError):
            self.process.stdin.write(f"{command}\n".encode())
        line = self.answers.readline()
        watchdog.cancel()
        return json.loads(line) if line.endswith(b"\n") else None

    def do(self, *commands):
        """The last answer."""
        for command in commands:
            answer = self.ask(command)
            if answer is None:
                raise Failure(f"'{command}' crashed or hung, with status {self.process.wait()}")
            if not answer["ok"]:
                raise Failure(f"'{command}': {answer['error']}")
        return answer

    def progression(self):
        return self.do("state")["save"]["progression"]

    def quit(self):
        """Returns the log. A sanitizer's report shows in the exit status."""
        self.do("quit")
        try:
            status = self.process.wait(self.patience)
        except subprocess.TimeoutExpired:
            raise Failure("the exit hung") from None
        self.listener.join()
        require(status == 0, f"the exit is clean: its status is {status}")
        return self.log


@contextlib.contextmanager
def backend(folder, settings):
    """Serves folder/settings.json, and gives the device profile that reaches it."""
    write(folder / "settings.json", json.dumps(settings))
    words = [os.environ.get("BACKEND", ROOT / "build/bin/boltrush-backend"), folder / "settings.json", "--uploads",
             folder / "uploads"]
    with subprocess.Popen(words, stdout=subprocess.PIPE, text=True) as server:
        try:
            url = server.stdout.readline().strip()
            require(url, "the backend starts")
            yield OBLIGING_DEVICE | {"endpoints": dict.fromkeys(["liveOps", "analytics", "logs"], url)}
        finally:
            server.kill()
