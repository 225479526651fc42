#!/usr/bin/env python3
"""The SAMI export read back apart from the program.

For each caret pre-roll below, works out the captions from the caret text
alone (page times, one second after the caption before for a page without
a usable time, ruby and format symbols dropped), has the exporter given as
the first argument write the file, decodes it as CP932, parses it with
Python's html.parser and compares the (start, lines) pairs. Exit 0 when
all agree, 1 with the differences otherwise.

    python3 tests/tools/sami_read.py build/bin/sami_export
"""
import re
import subprocess
import sys
import tempfile
from html.parser import HTMLParser
from pathlib import Path

FIXTURES = {
    "the four lines": ["/", "^今日[きょう]は、", "/,00:01:00:000", "良い天気です。,3"],
    "untimed after timed": ["/,00:01:00:000", "a", "/", "b", "/,1:2", "c"],
    "markup in captions": ["/,00:00:01:000", "a<b>&c", "x<br>y", "&amp; stays text", "1 < 2 > 0"],
    "comments, settings, ruby lines": ["$1001:x", "<-note", "/,00:00:00:000", "よい　てんき,ルビ", "良い天気"],
    "text before the first page": ["前の行", "", "/,00:00:02:500", "/x is text", "後"],
    "an open bracket ends with its line": ["/", "abc[def", "ghi"],
}


def time_ms(text):
    m = re.fullmatch(r"(\d+):(\d+):(\d+):(\d+)", text)
    if not m:
        return None
    h, mi, s, ms = (int(g) for g in m.groups())
    if h > 23 or mi > 59 or s > 59 or ms > 999:
        return None
    return ((h * 60 + mi) * 60 + s) * 1000 + ms


def visible(text):
    out, inside = [], False
    for ch in text:
        if ch == "^":
            continue
        if ch == "[":
            inside = True
        elif ch == "]":
            inside = False
        elif not inside:
            out.append(ch)
    return "".join(out)


def expected(lines):
    groups, previous = [[None, []]], 0
    for line in lines:
        if line.startswith("$") or line.startswith("<-"):
            continue
        fields = line.split(",")
        if len(fields) > 1 and fields[1] == "ルビ":
            continue
        if fields[0] == "/":
            t = time_ms(fields[1]) if len(fields) > 1 else None
            previous = previous + 1000 if t is None else t
            groups.append([previous, []])
            continue
        groups[-1][1].append(visible(fields[0]))
    return [tuple((g[0], tuple(g[1]))) for g in groups if g[0] is not None or g[1]]


class Sami(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.in_body = False
        self.groups = [[None, []]]
        self.text = []

    def handle_starttag(self, tag, attrs):
        if tag == "body":
            self.in_body = True
        elif self.in_body and tag == "sync":
            self.groups.append([int(dict(attrs)["start"]), []])
            self.text = []
        elif self.in_body and tag == "br":
            self.groups[-1][1].append("".join(self.text).replace("\r", "").replace("\n", ""))
            self.text = []

    def handle_data(self, data):
        if self.in_body:
            self.text.append(data)

    def result(self):
        return [tuple((g[0], tuple(g[1]))) for g in self.groups if g[0] is not None or g[1]]


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    exporter = sys.argv[1]
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, lines in FIXTURES.items():
            caret = Path(folder) / "c.txt"
            out = Path(folder) / "c.smi"
            caret.write_bytes("".join(l + "\r\n" for l in lines).encode("cp932"))
            subprocess.run([exporter, str(caret), str(out)], check=True)
            raw = out.read_bytes()
            if b"\n" in raw.replace(b"\r\n", b""):
                print(f"{name}: a line break that is not CR LF")
                failures += 1
            parser = Sami()
            parser.feed(raw.decode("cp932"))
            parser.close()
            want, got = expected(lines), parser.result()
            if want != got:
                print(f"{name}:\n  want {want}\n  got  {got}")
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
