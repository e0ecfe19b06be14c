#!/usr/bin/env python3
"""orvanta-cli on a terminal (a pseudo-terminal, so it runs without one too): the
screen is not cleared when a session or a program run starts, CLS typed by the user
clears it, a program run ends without waiting for a key, and the command history
is written to the user's state folder and read back by the next session, Tab
completes names.

Usage: terminal_test.py CLI_BINARY
"""

import os
import pty
import select
import subprocess
import sys
import tempfile
import termios
import time

CLEAR = b"\x1b[2J"
UP = b"\x1b[A"
CTRL_D = b"\x04"
TIMEOUT = 30  # generous: CI machines may be small and busy


class Terminal:
    """One run of the program with a pseudo-terminal as its standard streams."""

    def __init__(self, argv, env, cwd):
        self.master, slave = pty.openpty()
        self.process = subprocess.Popen(argv, stdin=slave, stdout=slave, stderr=slave,
                                        env=env, cwd=cwd, start_new_session=True)
        os.close(slave)
        self.output = b""

    def _read(self, timeout):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return True
        try:
            chunk = os.read(self.master, 4096)
        except OSError:  # the program has ended and closed the terminal
            chunk = b""
        self.output += chunk
        return bool(chunk)

    def wait_for(self, wanted, start=0):
        """Waits until wanted shows at or after start; answers where it ends."""
        deadline = time.monotonic() + TIMEOUT
        while self.output.find(wanted, start) < 0:
            left = deadline - time.monotonic()
            if left <= 0 or not self._read(left):
                raise AssertionError(f"no {wanted!r} on the terminal, which shows {self.output!r}")
        return self.output.find(wanted, start) + len(wanted)

    def wait_until_line_editor_reads(self):
        """Waits until the line editor has put the terminal into its own (not
        canonical) mode: a control key typed before that reaches the terminal's line
        discipline instead, and the editor later finds it in its line as a
        character."""
        deadline = time.monotonic() + TIMEOUT
        while termios.tcgetattr(self.master)[3] & termios.ICANON:
            if time.monotonic() > deadline:
                raise AssertionError(f"the line editor never took the terminal; it shows {self.output!r}")
            self._read(0.02)

    def type(self, keys):
        os.write(self.master, keys)

    def finish(self, again=b""):
        """Reads to the end; answers the exit status. While the program runs, again is
        typed once a second: keys typed the moment a command ends may reach the
        terminal before the line editor has taken it over, and get lost there."""
        deadline = time.monotonic() + TIMEOUT
        next_again = time.monotonic() + 1
        while time.monotonic() < deadline and self._read(0.2):
            if again and self.process.poll() is None and time.monotonic() >= next_again:
                self.type(again)
                next_again = time.monotonic() + 1
        try:
            status = self.process.wait(timeout=max(0.1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise AssertionError(f"the program did not end; the terminal shows {self.output!r}")
        finally:
            os.close(self.master)
        return status


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def environment(state_home, home):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "xterm", "HOME": home,
           "LANG": "C.UTF-8"}
    if state_home is not None:
        env["XDG_STATE_HOME"] = state_home
    return env


def session(cli, env, cwd, steps):
    """A calculator session: each step types keys and waits for a text; Ctrl-D ends it."""
    terminal = Terminal([cli], env, cwd)
    end = terminal.wait_for(b"> ")
    check(CLEAR not in terminal.output, f"the start cleared the screen: {terminal.output!r}")
    for keys, wanted in steps:
        terminal.type(keys)
        # Keys are typed only at a prompt: typed ahead, the line editor may miss them.
        end = terminal.wait_for(b"> ", terminal.wait_for(wanted, end))
    terminal.wait_until_line_editor_reads()
    terminal.type(CTRL_D)
    status = terminal.finish(again=CTRL_D)
    check(status == 0, f"the session ended with status {status}: {terminal.output!r}")
    return terminal.output


def main():
    cli = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="orvanta_terminal_") as folder:
        home = os.path.join(folder, "home")
        state = os.path.join(folder, "state")
        os.makedirs(home)
        env = environment(state, home)

        # The first session: a command, then CLS, which does clear.
        output = session(cli, env, folder, [(b"x=41+1\r", b"x =     42"), (b"cls\r", CLEAR)])
        check(output.count(CLEAR) == 1, f"cleared more than once: {output!r}")
        history = os.path.join(state, "orvanta", "history")
        check(os.path.isfile(history), "no history file in the state folder")
        with open(history, "rb") as file:
            saved = file.read()
        check(b"x=41+1" in saved and b"cls" in saved, f"the history file holds {saved!r}")

        # The next session finds the command two steps up in its history.
        session(cli, env, folder, [(UP + UP + b"\r", b"x =     42")])

        # The file keeps the latest 1000 commands.
        with open(history, "wb") as file:
            file.write(b"_HiStOrY_V2_\n" + b"".join(b"n=%d\n" % i for i in range(1500)))
        session(cli, env, folder, [(UP + b"\r", b"n =   1499")])
        with open(history, "rb") as file:
            kept = [line for line in file.read().split(b"\n")[1:] if line]
        check(len(kept) == 1000 and kept[-1] == b"n=1499",
              f"the history file keeps {len(kept)} commands, the last {kept[-1:]!r}")

        # Without XDG_STATE_HOME the history goes below ~/.local/state.
        session(cli, environment(None, home), folder, [(b"y=1\r", b"y =      1")])
        check(os.path.isfile(os.path.join(home, ".local", "state", "orvanta", "history")),
              "no history file below ~/.local/state")

        # Tab completes the name before the caret: a built-in function (with its
        # bracket), a variable of the session; several names are listed with their
        # descriptions and the line stays as typed.
        output = session(cli, env, folder, [(b"sq\t2)\r", b"ans =   1.41"),
                                            (b"speed=3\r", b"speed =      3"),
                                            (b"2*spe\t\r", b"ans =      6"),
                                            (b"lo\t", b"log10"),
                                            (b"g10(100)\r", b"ans =      2")])
        listed = output[output.find(b"log10"):]
        check(b"load" in output and b"log2" in listed, f"Tab listed {output!r}")
        if os.path.isfile(os.path.join(os.path.dirname(cli), "Kestrim.txt")):
            check("десятичный логарифм".encode() in listed, f"no description in {listed!r}")

        # A state folder that cannot be made costs the history, not the session.
        blocked = os.path.join(folder, "a file")
        open(blocked, "w").close()
        session(cli, environment(blocked, home), folder, [(b"z=3\r", b"z =      3")])

        # A program run neither clears the screen nor waits at its end.
        program = os.path.join(folder, "p.bas")
        with open(program, "w") as file:
            file.write("PRINT 7\nEND\n")
        terminal = Terminal([cli, program], env, folder)
        status = terminal.finish()
        check(status == 0, f"the run ended with status {status}: {terminal.output!r}")
        check(b"7" in terminal.output, f"the run wrote {terminal.output!r}")
        check(CLEAR not in terminal.output, f"the run cleared the screen: {terminal.output!r}")
        check(b"Press any key" not in terminal.output, f"the run asked for a key: {terminal.output!r}")

        # --format without --indent asks once: Enter takes 2, a width out of range
        # is refused and not asked again.
        blocks = os.path.join(folder, "blocks.bas")
        with open(blocks, "w") as file:
            file.write("WHILE 0\nPRINT 7\nWEND\n")
        for answer, status_wanted, wanted in [(b"\r", 0, b"\n    PRINT 7"),
                                              (b"9\r", 1, b"from 0 to 8: '9'")]:
            terminal = Terminal([cli, "--format", blocks], env, folder)
            terminal.wait_for(b"0 \xd0\xb4\xd0\xbe 8")  # the question's "0 до 8"
            terminal.type(answer)
            terminal.wait_for(wanted)
            status = terminal.finish()
            check(status == status_wanted, f"--format ended with status {status}: {terminal.output!r}")
            check(terminal.output.count(b"8)") == 1, f"asked more than once: {terminal.output!r}")
    print("ok")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as error:
        print(f"FAILED: {error}")
        sys.exit(1)
