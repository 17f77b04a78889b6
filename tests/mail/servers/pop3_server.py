#!/usr/bin/env python3
"""A POP3 server for the mail tests (Twisted's), on 127.0.0.1 and a free port.

Prints "PORT <n>" once it listens; every login, accepted or refused, is appended to
OUT/events.log as "pop3 login USER ok" or "pop3 login refused".

  pop3_server.py OUT --user U --password P
"""
import argparse
import os
import sys

from twisted.cred import checkers, portal
from twisted.internet import protocol, reactor
from twisted.mail import pop3
from zope.interface import implementer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    args = parser.parse_args()

    def event(text):
        with open(os.path.join(args.out, "events.log"), "a", encoding="utf-8") as f:
            f.write(text + "\n")

    @implementer(portal.IRealm)
    class Realm:
        def requestAvatar(self, avatar_id, mind, *interfaces):
            event("pop3 login %s ok" % avatar_id.decode())
            return pop3.IMailbox, pop3.Mailbox(), lambda: None

    @implementer(checkers.ICredentialsChecker)
    class Checker:
        credentialInterfaces = checkers.InMemoryUsernamePasswordDatabaseDontUse.credentialInterfaces

        def __init__(self):
            self.inner = checkers.InMemoryUsernamePasswordDatabaseDontUse()
            self.inner.addUser(args.user.encode(), args.password.encode())

        def requestAvatarId(self, creds):
            d = self.inner.requestAvatarId(creds)

            def refused(failure):
                event("pop3 login refused")
                return failure
            return d.addErrback(refused)

    the_portal = portal.Portal(Realm(), [Checker()])

    class Server(pop3.POP3):
        # No APOP timestamp in the greeting: clients log in with USER and PASS, as at most
        # providers.
        def generateMagic(self):
            return "POP3 server ready"

    class Factory(protocol.ServerFactory):
        def buildProtocol(self, addr):
            p = Server()
            p.portal = the_portal
            p.factory = self
            return p

    port = reactor.listenTCP(0, Factory(), interface="127.0.0.1")
    print("PORT %d" % port.getHost().port, flush=True)
    reactor.run()


if __name__ == "__main__":
    sys.exit(main())
