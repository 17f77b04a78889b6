#!/usr/bin/env python3
"""An SMTP server for the mail tests, on 127.0.0.1 and a free port.

Prints "PORT <n>" once it listens. Every accepted message is written to OUT/<n>.json with its
envelope, the connection it came over, its header names and its subject, sender and body as
Python's email package decodes them; connections and logins are appended to OUT/events.log.

  smtp_server.py OUT [--user U --password P [--only-login]] [--reject ADDRESS]...

--only-login offers AUTH LOGIN alone (PLAIN is offered too otherwise). --starttls offers STARTTLS
with a fresh self-signed certificate for 127.0.0.1 (written to OUT/server.pem) and refuses a login
before it.
"""
import argparse
import asyncio
import base64
import datetime
import email
import email.policy
import ipaddress
import json
import os
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Recorder:
    def __init__(self, out, reject):
        self.out = out
        self.reject = set(reject)
        self.connections = 0
        self.messages = 0

    def event(self, text):
        with open(os.path.join(self.out, "events.log"), "a", encoding="utf-8") as f:
            f.write(text + "\n")

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.reject:
            return "550 5.1.1 <%s>: Recipient address rejected: User unknown" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content or envelope.content
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        body = msg.get_content() if msg.get_content_maintype() == "text" else ""
        self.messages += 1
        record = {
            "connection": session.connection_number,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "header_names": list(msg.keys()),
            "from": str(msg["From"]),
            "to": str(msg["To"]),
            "subject": str(msg["Subject"]),
            "content_type": msg.get("Content-Type", ""),
            "charset": msg.get_content_charset() or "",
            "body": body,
            "raw": base64.b64encode(raw).decode("ascii"),
        }
        path = os.path.join(self.out, "%03d.json" % self.messages)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        return "250 Message accepted for delivery"


def make_tls_context(out):
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec
    from cryptography.x509.oid import NameOID

    key = ec.generate_private_key(ec.SECP256R1())
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")])
    now = datetime.datetime.utcnow()
    cert = (x509.CertificateBuilder().subject_name(name).issuer_name(name)
            .public_key(key.public_key()).serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(days=1))
            .not_valid_after(now + datetime.timedelta(days=1))
            .add_extension(x509.SubjectAlternativeName(
                [x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]), critical=False)
            .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
            .sign(key, hashes.SHA256()))
    cert_file = os.path.join(out, "server.pem")
    key_file = os.path.join(out, "server.key")
    with open(cert_file, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    with open(key_file, "wb") as f:
        f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                  serialization.NoEncryption()))
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert_file, key_file)
    return context


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--user")
    parser.add_argument("--password")
    parser.add_argument("--only-login", action="store_true")
    parser.add_argument("--starttls", action="store_true")
    parser.add_argument("--reject", action="append", default=[])
    args = parser.parse_args()
    # Login without TLS is what the tests want; aiosmtpd warns about it.
    warnings.simplefilter("ignore")
    recorder = Recorder(args.out, args.reject)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == args.user
              and auth_data.password.decode() == args.password)
        recorder.event("smtp auth %s %s" % (mechanism, "ok" if ok else "refused"))
        return AuthResult(success=ok, handled=False)

    class Server(SMTP):
        def connection_made(self, transport):
            super().connection_made(transport)
            # Called again for the same connection once STARTTLS has begun.
            if self._original_transport is None:
                recorder.connections += 1
                self.connection_number = recorder.connections
                recorder.event("smtp connect %d" % recorder.connections)
            self.session.connection_number = self.connection_number

        async def smtp_STARTTLS(self, arg):
            recorder.event("smtp starttls")
            await super().smtp_STARTTLS(arg)

    tls = {}
    if args.starttls:
        tls = {"tls_context": make_tls_context(args.out), "require_starttls": True}

    def make_server():
        if args.user is None:
            return Server(recorder, hostname="mail.test", **tls)
        return Server(recorder, hostname="mail.test", authenticator=authenticate,
                      auth_required=True, auth_require_tls=args.starttls,
                      auth_exclude_mechanism=["PLAIN"] if args.only_login else None, **tls)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(make_server, "127.0.0.1", 0))
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    try:
        loop.run_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
