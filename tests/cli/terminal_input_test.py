#!/usr/bin/env python3
"""INPUT on a terminal (a pseudo-terminal): Ctrl-D at its prompt ends the run with
"Нет данных для INPUT" (error 210) and exit status 1, as the end of a pipe does;
Ctrl-C while it waits ends the wait at once with error 40. Nothing after the INPUT
runs, and nothing is assigned.

Usage: terminal_input_test.py CLI_BINARY
"""

import os
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal_test import CTRL_D, Terminal, check, environment  # noqa: E402

NO_DATA = "Код ошибки :      210;Нет данных для INPUT".encode()
STOPPED = "Код ошибки :       40;Вычисления прерваны пользователем".encode()


def press_until(terminal, press, wanted, start=0):
    """Presses (a callable) until wanted shows after start: a key typed while the
    line editor sets the terminal up may be dropped. Answers where wanted ends."""
    for _ in range(10):
        press()
        deadline = time.monotonic() + 1.5
        while terminal.output.find(wanted, start) < 0 and time.monotonic() < deadline:
            if not terminal._read(deadline - time.monotonic()):
                break
        if terminal.output.find(wanted, start) >= 0:
            return terminal.output.find(wanted, start) + len(wanted)
    raise AssertionError(f"no {wanted!r} on the terminal, which shows {terminal.output!r}")


def run_program(cli, env, folder, end_wait, report):
    program = os.path.join(folder, "input.bas")
    with open(program, "w") as file:
        file.write('PRINT "before"\nINPUT "Value"; X\nPRINT "after"; X\n')
    terminal = Terminal([cli, program], env, folder)
    terminal.wait_for(b"\rValue ")
    terminal.wait_until_line_editor_reads()
    press_until(terminal, lambda: end_wait(terminal), report)
    status = terminal.finish()
    return status, terminal.output


def main():
    cli = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="orvanta_terminal_input_") as folder:
        home = os.path.join(folder, "home")
        os.makedirs(home)
        env = environment(os.path.join(folder, "state"), home)
        cases = [
            ("Ctrl-D", lambda terminal: terminal.type(CTRL_D), NO_DATA),
            ("Ctrl-C", lambda terminal: terminal.process.send_signal(signal.SIGINT), STOPPED),
        ]
        for name, end_wait, report in cases:
            status, output = run_program(cli, env, folder, end_wait, report)
            check(report in output, f"{name}: no report {report!r} in {output!r}")
            check(b"after" not in output, f"{name}: the run went on: {output!r}")
            check(status == 1, f"{name}: the run ended with status {status}: {output!r}")

        # In the calculator the command fails and the session goes on.
        terminal = Terminal([cli], env, folder)
        terminal.wait_for(b"> ")
        start = press_until(terminal, lambda: terminal.type(b'input "v"; x\r'), b"\rv ")
        terminal.wait_until_line_editor_reads()
        start = press_until(terminal, lambda: terminal.type(CTRL_D), NO_DATA, start)
        start = terminal.wait_for(b"> ", start)
        # x was never assigned: it is no variable.
        start = press_until(terminal, lambda: terminal.type(b"x\r"), " string : x".encode(), start)
        start = terminal.wait_for(b"> ", start)
        press_until(terminal, lambda: terminal.type(b"print 5\r"), b"     5", start)
        terminal.wait_for(b"> ", start)
        terminal.wait_until_line_editor_reads()
        terminal.type(CTRL_D)
        status = terminal.finish(again=CTRL_D)
        check(status == 0, f"the session ended with status {status}: {terminal.output!r}")
    print("ok")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as error:
        print(f"FAILED: {error}")
        sys.exit(1)
