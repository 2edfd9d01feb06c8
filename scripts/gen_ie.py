#!/usr/bin/env python3
"""Writes the information-element tables of src/decoder/nflow/ie/ from data/ie/.

Each data/ie/<table>.tsv is one element table, with the columns

    enterprise  id  pen  rev  transform  name  translate  enrich

(enterprise and id the key; pen the enterprise of the element's definition;
rev 1 for a reverse-direction element, else 0; the four texts of the entry,
of which only transform may not be empty). Its comment lines become the
comment of the array. The rows are sorted by (enterprise, id) here.

Output: <table>_table.cpp with the array k<Table>Rows, and ie_tables.h with
every array's declaration and row count k<Table>Count (<Table> is the file
name in mixed case: ipfix_iana is IpfixIana). Which arrays form which
element table is ie.cpp's business.

Usage: scripts/gen_ie.py [--root REPO] [--out DIR]
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gentables import DataError, TextBlob, first_line, main, parse_code, read_data_file  # noqa: E402

SCRIPT = "gen_ie.py"
DATA = "data/ie"
SRC = "src/decoder/nflow/ie"
COLUMNS = ["enterprise", "id", "pen", "rev", "transform", "name", "translate", "enrich"]


def mixed_case(stem):
    return "".join(part.capitalize() for part in stem.split("_"))


def read_table(root, entry):
    rel = f"{DATA}/{entry}"
    data = read_data_file(os.path.join(root, rel), rel)
    if data.columns != COLUMNS:
        raise DataError(f"{rel}: the header is to be {' '.join(COLUMNS)}")
    rows = []
    for number, cells in data.rows:
        at = f"{rel}:{number}"
        enterprise = parse_code(cells[0], at, 32)[0]
        element = parse_code(cells[1], at, 16)[0]
        pen = parse_code(cells[2], at, 32)[0]
        if cells[3] not in (b"0", b"1"):
            raise DataError(f"{at}: rev is 0 or 1")
        if not cells[4]:
            raise DataError(f"{at}: empty transform")
        rows.append(((enterprise, element), pen, cells[3] == b"1", cells[4:], at))
    if not rows:
        raise DataError(f"{rel}: an element table holds at least one row")
    rows.sort(key=lambda r: r[0])
    for a, b in zip(rows, rows[1:]):
        if a[0] == b[0]:
            raise DataError(f"{b[4]}: the key of line {a[4].rsplit(':', 1)[1]} again")
    return data.comments, rows


def table_file(stem, name, comments, rows):
    blob = TextBlob()
    lines = []
    enterprises = {}
    for (enterprise, _), *_ in rows:
        enterprises[enterprise] = enterprises.get(enterprise, 0) + 1
    current = None
    for (enterprise, element), pen, rev, texts, at in rows:
        if len(enterprises) > 1 and enterprise != current:
            lines.append(f"    // enterprise {enterprise}: {enterprises[enterprise]} elements")
            current = enterprise
        views = ", ".join(f"T({blob.add([t], None)}, {len(t)})" for t in texts)
        lines.append(f"    {{{enterprise}, {element}, {{{pen}, {'true' if rev else 'false'}, {views}}}}},")
    out = [first_line(SCRIPT, f"{DATA}/{stem}.tsv"),
           "// clang-format off",
           '#include "decoder/nflow/ie/ie_tables.h"',
           "",
           "#include <cstdint>",
           "#include <string_view>",
           "",
           "namespace ostrel::decoder::nflow::ie::data {",
           "namespace {",
           ""]
    out += blob.lines("kText")
    out += ["",
            "// The text of `length` bytes at `offset`.",
            "constexpr std::string_view T(uint32_t offset, uint32_t length) { return {kText + offset, length}; }",
            "",
            "}  // namespace",
            ""]
    out += [f"// {c}".rstrip() for c in comments]
    out.append(f"constinit const ieRow k{name}Rows[k{name}Count] = {{"
               "  // {enterprise, id, {pen, rev, transform, name, translate, enrich}}")
    out += lines
    out += ["};", "", "}  // namespace ostrel::decoder::nflow::ie::data", ""]
    return "\n".join(out)


def generate(root):
    outputs = {}
    counts = []
    for entry in sorted(os.listdir(os.path.join(root, DATA))):
        if not entry.endswith(".tsv"):
            continue
        stem = entry[:-4]
        if not re.fullmatch(r"[a-z][a-z0-9_]*", stem):
            raise DataError(f"{DATA}/{entry}: a table's file is named in lower case, digits and _")
        comments, rows = read_table(root, entry)
        name = mixed_case(stem)
        outputs[f"{SRC}/{stem}_table.cpp"] = table_file(stem, name, comments, rows)
        counts.append((name, len(rows)))
    header = [first_line(SCRIPT, f"{DATA}/"),
              "#pragma once",
              "",
              "#include <cstddef>",
              "",
              '#include "decoder/nflow/ie/ie.h"',
              "",
              "// The rows of the built-in element tables, each array sorted by",
              "// (enterprise, id).",
              "namespace ostrel::decoder::nflow::ie::data {",
              ""]
    header += [f"inline constexpr size_t k{name}Count = {count};" for name, count in counts]
    header.append("")
    header += [f"extern const ieRow k{name}Rows[k{name}Count];" for name, _ in counts]
    header += ["", "}  // namespace ostrel::decoder::nflow::ie::data", ""]
    outputs[f"{SRC}/ie_tables.h"] = "\n".join(header)
    return outputs


if __name__ == "__main__":
    sys.exit(main(generate, SCRIPT, [SRC], sys.argv[1:]))
