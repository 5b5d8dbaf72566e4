"""boltrush-drive from Python: starts it, sends it one command at a time, reads each answer, and ends it."""
import contextlib
import json
import os
import pathlib
import subprocess
import threading

PROGRAM = "boltrush-drive"


class Failure(Exception):
    pass


class Driver:
    """One launch of PROGRAMS/boltrush-drive with these options, drawing off screen.

    Its log goes to the file `log` as it comes, or nowhere. Each command is also written to `script`, after a comment
    with the command line, so that the session can be played again. A command that is not answered in `patience`
    seconds ends the driver.
    """

    def __init__(self, programs, *options, launcher=(), log=None, script=None, patience=None):
        words = [str(word) for word in (*launcher, pathlib.Path(programs) / PROGRAM, *options)]
        self.patience = patience
        self.script = script and open(script, "w", buffering=1)
        if self.script:
            print("#", *words, file=self.script)
        self.process = subprocess.Popen(words, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE if log else subprocess.DEVNULL, text=True,
                                        errors="replace", env={"SDL_VIDEODRIVER": "offscreen", **os.environ})
        # Through a pipe, since a limit on the size of files that the driver writes must not silence its log.
        self.lines = []
        self.listener = log and threading.Thread(target=self._listen, args=(log,))
        if self.listener:
            self.listener.start()

    def _listen(self, path):
        with open(path, "w", buffering=1) as file:
            for line in self.process.stderr:
                self.lines.append(line)
                file.write(line)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        """Ends the driver at once, if it has not ended yet."""
        self.process.kill()
        self.process.wait()
        if self.listener:
            self.listener.join()
        for stream in self.script, self.process.stdin, self.process.stdout, self.process.stderr:
            if stream:
                with contextlib.suppress(BrokenPipeError):
                    stream.close()

    @property
    def log(self):
        """What the driver has logged so far."""
        return "".join(self.lines)

    def ask(self, command):
        """The answer, or None when the driver has ended."""
        if self.script:
            print(command, file=self.script)
        watchdog = self.patience and threading.Timer(self.patience, self.process.kill)
        if watchdog:
            watchdog.start()
        with contextlib.suppress(BrokenPipeError):
            self.process.stdin.write(f"{command}\n")
            self.process.stdin.flush()
        line = self.process.stdout.readline()
        if watchdog:
            watchdog.cancel()
        return json.loads(line) if line.endswith("\n") else None

    def send(self, *commands):
        """The last answer. A command that fails, or that the driver ends on, raises a Failure."""
        for command in commands:
            answer = self.ask(command)
            if answer is None:
                raise Failure(f"'{command}' crashed or hung, with status {self.process.wait()}")
            if not answer["ok"]:
                raise Failure(f"'{command}': {answer['error']}")
        return answer

    def controls(self):
        """The paths and rectangles of the controls that can be touched now."""
        return self.send("screen")["controls"]

    def await_control(self, name, seconds):
        """The rectangle of the control whose path ends with `name`, once it shows."""
        for _ in range(seconds):
            for control in self.controls():
                if control["path"].endswith(name):
                    return control["rect"]
            self.send("wait 1")
        raise Failure(f"{name} never showed")

    def quit(self, seconds=600):
        """Asks the driver to quit, and gives its exit status once it has ended."""
        self.send("quit")
        try:
            status = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Failure("the exit hung") from None
        if self.listener:
            self.listener.join()
        return status
