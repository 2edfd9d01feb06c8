"""Shared by the table generators: reading the data files, writing C++ text.

A data file is UTF-8 text with LF line ends: optional comment lines that
start with "#", then one header line naming the columns, then one row per
line, cells separated by tabs. Cells are taken exactly as written, blanks
included; four escapes stand for bytes a cell cannot hold: "\\t" (tab),
"\\n" (line feed), "\\r" (carriage return), "\\\\" (backslash), and "\\xNN"
for any other byte.
"""

import os
import re
import sys


class DataError(Exception):
    """A fault in a data file, with the place it was found."""


class DataFile:
    def __init__(self, path, comments, columns, rows):
        self.path = path          # as given to read_data_file
        self.comments = comments  # comment lines, without "#" and one blank
        self.columns = columns    # header cells
        self.rows = rows          # [(line number, [cell bytes, ...]), ...]


_ESCAPES = {ord("t"): 9, ord("n"): 10, ord("r"): 13, ord("\\"): 92}


def unescape(cell, where):
    """The bytes a data-file cell stands for."""
    if b"\\" not in cell:
        return cell
    out = bytearray()
    i = 0
    while i < len(cell):
        c = cell[i]
        if c != 0x5C:
            out.append(c)
            i += 1
            continue
        n = cell[i + 1] if i + 1 < len(cell) else None
        if n in _ESCAPES:
            out.append(_ESCAPES[n])
            i += 2
        elif n == ord("x") and re.fullmatch(rb"[0-9a-fA-F]{2}", cell[i + 2:i + 4]):
            out.append(int(cell[i + 2:i + 4], 16))
            i += 4
        else:
            raise DataError(f"{where}: unknown escape {cell[i:i + 4]!r} (write \\\\ for a backslash)")
    return bytes(out)


def read_data_file(path, display=None):
    """Reads one data file; `display` is the path named in error texts."""
    where = display or path
    with open(path, "rb") as f:
        data = f.read()
    if data and not data.endswith(b"\n"):
        raise DataError(f"{where}: the last line has no line end")
    lines = data.split(b"\n")[:-1] if data else []
    comments = []
    i = 0
    while i < len(lines) and lines[i].startswith(b"#"):
        text = lines[i][1:]
        comments.append((text[1:] if text.startswith(b" ") else text).decode("utf-8"))
        i += 1
    if i == len(lines):
        raise DataError(f"{where}: no header line")
    columns = lines[i].decode("utf-8").split("\t")
    rows = []
    for number, line in enumerate(lines[i + 1:], start=i + 2):
        at = f"{where}:{number}"
        if b"\r" in line:
            raise DataError(f"{at}: carriage return in the line (write \\r inside a cell)")
        if not line:
            raise DataError(f"{at}: empty line")
        cells = line.split(b"\t")
        if len(cells) != len(columns):
            raise DataError(f"{at}: {len(cells)} cells, the header names {len(columns)}")
        rows.append((number, [unescape(c, at) for c in cells]))
    return DataFile(path, comments, columns, rows)


def read_columns(root, rel, columns):
    """Reads the data file `rel` of the repository at `root`, whose header
    must name `columns`."""
    data = read_data_file(os.path.join(root, rel), rel)
    if data.columns != columns:
        raise DataError(f"{rel}: the header is to be {' '.join(columns)}")
    return data


def read_rows(root, rel, columns):
    """[(where, cells as texts)] of the data file `rel` of the repository at
    `root`, whose header must name `columns`."""
    return [(f"{rel}:{n}", [cell_text(c, f"{rel}:{n}", column) for c, column in zip(cells, columns)])
            for n, cells in read_columns(root, rel, columns).rows]


def cell_text(cell, where, what):
    """A cell as text; `what` names the column in the error."""
    try:
        return cell.decode("utf-8")
    except UnicodeDecodeError:
        raise DataError(f"{where}: the {what} is not UTF-8") from None


def parse_code(cell, where, bits=64):
    """A code cell: decimal, or hexadecimal after "0x". Returns (value, spelling)."""
    text = cell.decode("ascii", "replace")
    if re.fullmatch(r"[0-9]+", text):
        value = int(text, 10)
    elif re.fullmatch(r"0x[0-9a-fA-F]+", text):
        value = int(text, 16)
    else:
        raise DataError(f"{where}: {text!r} is not a code (decimal, or hexadecimal after 0x)")
    if value >= 1 << bits:
        raise DataError(f"{where}: {text} does not fit in {bits} bits")
    return value, text


def cpp_string(data):
    """`data` as the body of a C++ string literal: UTF-8 kept, `"` and `\\`
    escaped, control bytes and bytes that are not UTF-8 as three-digit
    octal escapes (which, unlike hexadecimal ones, never take in a digit
    that follows)."""
    text = data.decode("utf-8", "surrogateescape")
    out = []
    for ch in text:
        o = ord(ch)
        if ch == '"' or ch == "\\":
            out.append("\\" + ch)
        elif o < 0x20 or o == 0x7F:
            out.append("\\%03o" % o)
        elif 0xDC80 <= o <= 0xDCFF:
            out.append("\\%03o" % (o - 0xDC00))
        else:
            out.append(ch)
    return "".join(out)


class TextBlob:
    """The character array of one table: every text once, in row order. A
    row whose texts equal an earlier row's reuses that row's offset."""

    def __init__(self):
        self.parts = []    # (C++ literal line body, comment)
        self.size = 0
        self._seen = {}

    def add(self, texts, comment):
        """Adds the texts of one row (written one after the other) and
        returns their offset."""
        joined = b"".join(texts)
        if not joined:
            return 0  # the empty view at the start of the array
        offset = self._seen.get(joined)
        if offset is not None:
            return offset
        offset = self.size
        self._seen[joined] = offset
        self.parts.append((" ".join(f'"{cpp_string(t)}"' for t in texts), comment))
        self.size += len(joined)
        if self.size >= 1 << 32:
            raise DataError("a table's texts exceed 4 GiB")
        return offset

    def lines(self, name):
        """The definition of the array `name`."""
        out = [f"constexpr char {name}[] ="]
        for i, (literal, comment) in enumerate(self.parts):
            end = ";" if i == len(self.parts) - 1 else ""
            out.append(f"    {literal}{end}" + (f"  // {comment}" if comment else ""))
        return out


def brace_list(folder, names, suffix):
    """"data/x/A.tsv" or "data/x/{A,B}.tsv"."""
    if len(names) == 1:
        return f"{folder}/{names[0]}{suffix}"
    return f"{folder}/{{{','.join(names)}}}{suffix}"


def first_line(script, source):
    return f"// Generated by scripts/{script} from {source}; do not edit."


def write_outputs(outputs, out_dir, script, owned_dirs):
    """Writes `outputs` ({path relative to the repository: text}) under
    `out_dir`. Files under `owned_dirs` that an earlier run of `script`
    generated and this run does not are removed, so that a table moved or
    dropped in the data leaves nothing behind."""
    marker = f"// Generated by scripts/{script} ".encode()
    for rel in sorted(outputs):
        path = os.path.join(out_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = outputs[rel].encode("utf-8", "surrogateescape")
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except FileNotFoundError:
            pass
        with open(path, "wb") as f:
            f.write(data)
    for rel in stale_files(out_dir, owned_dirs, marker, outputs):
        os.remove(os.path.join(out_dir, rel))


def stale_files(root, owned_dirs, marker, outputs):
    """Files under `owned_dirs` whose first line carries `marker` and that
    are not among `outputs`."""
    stale = []
    for owned in owned_dirs:
        top = os.path.join(root, owned)
        for dirpath, _, files in os.walk(top):
            for name in files:
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root)
                if rel in outputs:
                    continue
                with open(path, "rb") as f:
                    if f.read(len(marker)) == marker:
                        stale.append(rel)
    return sorted(stale)


def main(generate, script, owned_dirs, argv):
    """The command line every generator shares."""
    import argparse

    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Writes the C++ of the tables from the data files.")
    parser.add_argument("--root", default=os.path.dirname(here),
                        help="the repository whose data/ is read (default: this script's)")
    parser.add_argument("--out", help="where the generated tree goes (default: the repository)")
    args = parser.parse_args(argv)
    try:
        outputs = generate(args.root)
    except DataError as e:
        print(f"{script}: {e}", file=sys.stderr)
        return 1
    write_outputs(outputs, args.out or args.root, script, owned_dirs)
    return 0
