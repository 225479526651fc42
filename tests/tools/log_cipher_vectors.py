#!/usr/bin/env python3
"""Known answers for the log cipher, worked out apart from the program.

Reads the three alphabets and the two constants from
src/suite/logs/log_cipher_tables.{h,cpp} (the data both directions share),
enciphers a few logs by the algorithm as the cipher's description gives it,
and writes them as tests/suite/logs/log_cipher_vectors.inc. Run it from the
repository's top folder after a change of the tables:

    python3 tests/tools/log_cipher_vectors.py
"""
import re
import sys
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
TABLES = TOP / "src/suite/logs/log_cipher_tables.cpp"
HEADER = TOP / "src/suite/logs/log_cipher_tables.h"
OUT = TOP / "tests/suite/logs/log_cipher_vectors.inc"


def array(source, name):
    body = re.search(name + r"\[\] = \{(.*?)\};", source, re.S).group(1)
    return [int(v, 16) for v in re.findall(r"0x[0-9A-Fa-f]+", body)]


src = TABLES.read_text()
hdr = HEADER.read_text()
SINGLE = array(src, "kSingleByte")
DOUBLE = array(src, "kDoubleByte")
LEADS = array(src, "kLeadBytes")
M = int(re.search(r"kCheckModulus = (\d+);", hdr).group(1))
ADDEND = int(re.search(r"kCounterAddend = (\d+);", hdr).group(1))
DOUBLE_LEADS = {0x81, 0x82, 0x83, 0x84, 0x87}


def is_lead(b):
    return 0x81 <= b <= 0x9F or 0xE0 <= b <= 0xFC


def chars(line):
    out, i = [], 0
    while i < len(line):
        n = 2 if is_lead(line[i]) and i + 1 < len(line) else 1
        out.append(line[i:i + n])
        i += n
    return out


def signed(b):
    return b - 256 if b >= 128 else b


def key_byte(key, n):
    return signed(key[n % len(key)])


def nzm(a, b):
    if a == 0:
        return 0
    v = abs(b)
    if v >= a:
        v %= a
    return 1 if v == 0 else v


def rounds(p):
    r = int((p - 2) / 2)  # toward zero
    return max(1, min(5, r))


def reverse(line):
    c = chars(line)
    return b"".join(reversed(c)), len(c)


def rotate_right(line, n):
    c = chars(line)
    if n == 0 or n >= len(c):
        return line
    return b"".join(c[-n:] + c[:-n])


def interleave(line):
    c = chars(line)
    m, h = len(c), len(c) // 2
    out = []
    for i in range(h):
        out += [c[i], c[h + i]]
    if m % 2:
        out.append(c[m - 1])
    return b"".join(out)


def substitute(line, a, key):
    out, j = [], 0
    for k, ch in enumerate(chars(line)):
        f = abs(key_byte(key, j)) + a + k
        if len(ch) == 1:
            b = ch[0]
            if b in SINGLE:
                q = SINGLE.index(b) + 1
                ch = bytes([SINGLE[(q - 1 - f) % len(SINGLE)]])
        else:
            h, t = ch
            if h in DOUBLE_LEADS:
                code = h * 256 + t
                if code in DOUBLE:
                    q = DOUBLE.index(code) + 1
                    m = DOUBLE[(q - 1 - f) % len(DOUBLE)]
                    ch = bytes([m >> 8, m & 0xFF])
            elif h in LEADS:
                g = LEADS.index(h) + 1
                ch = bytes([LEADS[(g - 1 - f) % len(LEADS)], t])
        out.append(ch)
        j += len(ch)
    return b"".join(out)


def encipher(lines, key):
    n = len(lines)
    r_count = rounds(len(key))
    s = nzm(n, sum(signed(b) for b in key))
    total = sum(sum(line) for line in lines)
    check = total % M if total >= M else total
    check = 1 if check == 0 else check
    q = DOUBLE[check - 1]
    base = s + check + ADDEND

    def one(i, counter):
        line = lines[i]
        if not line:
            return b""
        x, cnt = reverse(line)
        kb = key_byte(key, i)
        r = nzm(cnt, kb + s)
        for _ in range(1 + r_count):
            x = interleave(rotate_right(x, r))
        return substitute(x, counter + abs(kb), key)

    out = []
    counter = base
    for i in range(s, n):
        counter += 1
        out.append(one(i, counter))
    counter = base
    for i in range(0, s):
        counter += 1
        e = one(i, counter)
        out.append(bytes([q >> 8, q & 0xFF]) + e if i == 0 else e)
    return b"".join(line + b"\r\n" for line in out)


def sj(text):
    return text.encode("cp932")


VECTORS = [
    # A fresh log's head, captions of every class, and the default phrase.
    ("head and captions", sj("文字"),
     [sj("文先頭　")] + [b""] * 3 + [sj("本日は晴天なり。ABC abc 123"), sj("ｶﾀｶﾅとカタカナ、ひらがな"),
                                    b"", sj("①②③ ㈱ №"), sj("漢字の行")]),
    # Twelve bytes of phrase: five rounds; a phrase of high bytes.
    ("five rounds", sj("ＡＢＣＤＥＦ"),
     [sj("一行目です"), sj("二行目、長めの行で回転と織り込みを何度も重ねる"), sj("x"), sj("末尾")]),
    # One line: the line counter's first value, Q in front.
    ("one line", b"HOvask", [sj("ただ一行")]),
]


def main():
    rows = []
    for name, key, lines in VECTORS:
        file_bytes = encipher(lines, key)
        rows.append((name, key, lines, file_bytes))
    with OUT.open("w") as f:
        f.write("// Written by tests/tools/log_cipher_vectors.py from the cipher's tables;\n")
        f.write("// do not edit. Each: name, key, plain lines, file bytes (hex).\n")
        for name, key, lines, file_bytes in rows:
            f.write("{\"%s\", \"%s\",\n {" % (name, key.hex()))
            f.write(", ".join('"%s"' % line.hex() for line in lines))
            f.write("},\n \"%s\"},\n" % file_bytes.hex())
    print("wrote", OUT.relative_to(TOP), len(rows), "vectors")


if __name__ == "__main__":
    sys.exit(main())
