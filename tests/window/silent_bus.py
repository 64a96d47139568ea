"""A session bus that takes connections and never answers holds Qt up while the program
starts. A termination signal still ends the program at once, stalled or not: it is gone
within 2 s of SIGTERM (the figure printed), while a program that ignored the signal would
have waited on the bus for half a minute and more."""

import os
import signal
import socket
import threading
import time

from harness import Desktop, check, main


class SilentBus:
    """A listening Unix socket that accepts every connection and reads what it is sent,
    never writing a byte back: to a client it is a bus that hangs."""

    def __init__(self, path):
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(16)
        self.clients = []
        self.address = f"unix:path={path}"
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                client, _ = self.server.accept()
            except OSError:
                return
            self.clients.append(client)
            threading.Thread(target=self._drain, args=(client,), daemon=True).start()

    @staticmethod
    def _drain(client):
        try:
            while client.recv(4096):
                pass
        except OSError:
            pass

    def connected(self):
        return len(self.clients)

    def close(self):
        self.server.close()
        for client in self.clients:
            client.close()


def test(exe):
    with Desktop() as desktop:
        bus = SilentBus(os.path.join(desktop.runtime, "silent-bus"))
        desktop.bus_address = bus.address
        try:
            program = desktop.start_program(exe)
            deadline = time.monotonic() + 20
            while not bus.connected() and time.monotonic() < deadline:
                time.sleep(0.05)
            check(bus.connected(), "the program never called the session bus")
            time.sleep(1.0)  # well into its wait for the bus's answer
            check(program.running(), f"the program ended before the signal:\n{program.log()}")
            sent = time.monotonic()
            os.kill(program.pid, signal.SIGTERM)
            while program.running() and time.monotonic() - sent < 10:
                time.sleep(0.02)
            took = time.monotonic() - sent
            check(not program.running(), "the program was still running 10 s after SIGTERM")
            check(took < 2.0, f"the program ended {took:.2f} s after SIGTERM, not within 2 s")
            print(f"stalled on a silent session bus, ended {took:.2f} s after SIGTERM")
        finally:
            bus.close()


if __name__ == "__main__":
    main(test)
