#!/usr/bin/python3
"""Loopback SMTP server for the mail tests.

Three ports on 127.0.0.1:
  plain     no TLS at all, AUTH allowed in clear (for the "no TLS" path and the
            refused STARTTLS test)
  starttls  offers STARTTLS, AUTH only after it
  tls       implicit TLS from the first byte
One user may log in (user and password from the command line). Every accepted
message is kept as <n>.eml in the output folder, with <n>.env beside it: the
envelope sender on the first line, one recipient per further line.

Usage: smtp_sink.py OUTDIR CERT KEY USER PASSWORD PLAINPORT STARTTLSPORT TLSPORT
Prints "bereit" once all three listen; runs until killed.
"""
import itertools
import os
import signal
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

outdir, cert, key, user, password = sys.argv[1:6]
plain_port, starttls_port, tls_port = (int(p) for p in sys.argv[6:9])
counter = itertools.count(1)
lock = threading.Lock()


class Handler:
    async def handle_DATA(self, server, session, envelope):
        with lock:
            n = next(counter)
        base = os.path.join(outdir, "%04d" % n)
        with open(base + ".eml.tmp", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(base + ".env", "w", encoding="utf-8") as f:
            f.write(envelope.mail_from + "\n")
            for r in envelope.rcpt_tos:
                f.write(r + "\n")
        os.rename(base + ".eml.tmp", base + ".eml")
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword) and \
            auth_data.login.decode() == user and auth_data.password.decode() == password:
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)


def context():
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(cert, key)
    return ctx


controllers = [
    Controller(Handler(), hostname="127.0.0.1", port=plain_port, authenticator=authenticator,
               auth_require_tls=False),
    Controller(Handler(), hostname="127.0.0.1", port=starttls_port, authenticator=authenticator,
               tls_context=context(), require_starttls=False, auth_require_tls=True),
    Controller(Handler(), hostname="127.0.0.1", port=tls_port, authenticator=authenticator,
               ssl_context=context(), auth_require_tls=False),
]
for c in controllers:
    c.start()
print("bereit", flush=True)

stop = threading.Event()
signal.signal(signal.SIGTERM, lambda *a: stop.set())
signal.signal(signal.SIGINT, lambda *a: stop.set())
stop.wait()
for c in controllers:
    c.stop()
