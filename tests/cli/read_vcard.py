"""Reads a vCard file with Debian's python3-vobject and prints what it found as JSON, one object
per card, so that a test can check the cards a program wrote against a real reader."""
import json
import sys

import vobject


def values(card, name):
    return [item.value for item in card.contents.get(name, [])]


def main():
    with open(sys.argv[1], encoding="utf-8", newline="") as f:
        text = f.read()
    cards = []
    for card in vobject.readComponents(text):
        found = {
            "version": values(card, "version"),
            "fn": values(card, "fn"),
            "n": [[v.family, v.given] for v in values(card, "n")],
            "sort": [card.n.params.get("SORT-AS", [])] if "n" in card.contents else [],
            "phonetic": values(card, "x-phonetic-last-name") + values(card, "x-phonetic-first-name"),
            "tel": sorted(values(card, "tel")),
            "email": values(card, "email"),
            "org": values(card, "org"),
            "title": values(card, "title"),
            "note": values(card, "note"),
            "adr": [[v.extended, v.street, v.code] for v in values(card, "adr")],
            "bday": values(card, "bday"),
            "categories": values(card, "categories"),
        }
        cards.append(found)
    json.dump(cards, sys.stdout, ensure_ascii=False)


main()
