"""Reads a vCard file with Debian's python3-vobject and writes every card again as vobject
serializes it (its own folding, escaping and parameter forms), as another program would hand the
cards back."""
import sys

import vobject


def main():
    with open(sys.argv[1], encoding="utf-8", newline="") as f:
        text = f.read()
    with open(sys.argv[2], "w", encoding="utf-8", newline="") as out:
        for card in vobject.readComponents(text):
            out.write(card.serialize())


main()
