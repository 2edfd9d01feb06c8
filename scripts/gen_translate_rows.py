#!/usr/bin/env python3
"""Writes the rows of the translation table from data/translate/ and
data/indextemplate/kinds.tsv.

The data:

    data/translate/handlings.tsv   rows  kind  handler  table  gate  flags  convert
    data/translate/flags.tsv       table  mask  name  test  group
    data/indextemplate/kinds.tsv   kind  suffix  type

A row of handlings.tsv binds one translation kind to its handler and what
the handler reads; its column "rows" names the span of
src/decoder/nflow/translate/rows.h that holds it. The keys a kind writes
are stated once, in kinds.tsv (which the index templates read too): its
suffixes, in their order, become the row's suffixes, and the suffix ""
(the field's own name) marks a kind that writes the name. Every kind of
kinds.tsv has one row of handlings.tsv and the other way round; the empty
kind, the default handling, writes the field's own name and is in
handlings.tsv only. The columns are described at the top of handlings.tsv
and flags.tsv.

Output: src/decoder/nflow/translate/rows_table.cpp (the flag tables, then
one array a span, rows in the order of the data).

Usage: scripts/gen_translate_rows.py [--root REPO] [--out DIR]
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gentables import DataError, cpp_string, first_line, main, parse_code, read_rows  # noqa: E402
from gen_enums import namespace_of  # noqa: E402

SCRIPT = "gen_translate_rows.py"
HANDLINGS = "data/translate/handlings.tsv"
FLAGS = "data/translate/flags.tsv"
KINDS = "data/indextemplate/kinds.tsv"
OUT_DIR = "src/decoder/nflow/translate"
OUT = f"{OUT_DIR}/rows_table.cpp"

MAX_KEYS = 6  # kMaxKeys of rows.h
GATES = {"all": None, "not_none": "Gate::kNotNone"}
TIMINGS = {"first": "BitsTiming::kFirst", "all_gate": "BitsTiming::kAllGate",
           "always": "BitsTiming::kAlways"}
TESTS = {"any": "Test::kAny", "all": "Test::kAll", "none": "Test::kNone"}
UNITS = {"sec": "kSec", "ds": "kDs", "cs": "kCs", "ms": "kMs", "us": "kUs", "ns": "kNs"}
IDENTIFIER = r"[A-Za-z_][A-Za-z0-9_]*"
# A handler: a function of handlers.h, or an instance of a template of them.
HANDLER = rf"{IDENTIFIER}(<[0-9]+(, [0-9]+)*>)?"


def read_keys(root):
    """{kind: ([suffix, ...], writes the name)} from kinds.tsv, in its order."""
    keys = {}
    for at, (kind, suffix, _) in read_rows(root, KINDS, ["kind", "suffix", "type"]):
        suffixes, _ = keys.setdefault(kind, ([], False))
        if suffix == "":
            keys[kind] = (suffixes, True)
        elif suffix != "-":
            suffixes.append(suffix)
    return keys


def read_flags(root):
    """{table: [C++ entry, ...]}, each table's entries in the order of the data."""
    tables = {}
    last = None
    columns = ["table", "mask", "name", "test", "group"]
    for at, (table, mask, name, test, group) in read_rows(root, FLAGS, columns):
        if not re.fullmatch(IDENTIFIER, table):
            raise DataError(f"{at}: the table name {table!r} is not an identifier")
        _, spelling = parse_code(mask.encode(), at)
        if test not in TESTS:
            raise DataError(f"{at}: unknown test {test!r} (any, all or none)")
        if not group.isdigit() or int(group) > 255:
            raise DataError(f"{at}: the group {group!r} is not a number from 0 to 255")
        if table in tables and table != last:
            raise DataError(f"{at}: the entries of {table} are to stand together")
        last = table
        entries = tables.setdefault(table, [])
        entries.append(f'{{{spelling}, "{cpp_string(name.encode())}", {TESTS[test]}, {group}}}')
    return tables


def label_table(cell, root, at, sources):
    source, _, name = cell.partition("/")
    if not os.path.isfile(os.path.join(root, "data/enum", source, f"{name}.tsv")):
        raise DataError(f"{at}: no label table data/enum/{cell}.tsv")
    sources.add(source)
    return f"LabelSource::Of(enums::{namespace_of(source)}::{name})"


def flag_table(cell, tables, used, at):
    words = cell.split(" ")
    if len(words) not in (2, 3) or words[1] not in TIMINGS:
        raise DataError(f"{at}: flags are a table, a timing ({', '.join(TIMINGS)}) and "
                        "perhaps the bits written instead of the word")
    if words[0] not in tables:
        raise DataError(f"{at}: no flag table {words[0]} in {FLAGS}")
    used.add(words[0])
    parts = [f"k{words[0]}", TIMINGS[words[1]]]
    if len(words) == 3:
        parts.append(parse_code(words[2].encode(), at)[1])
    return "{" + ", ".join(parts) + "}"


def converter(cell, at):
    what, _, value = cell.partition(" ")
    if what == "unit" and value in UNITS:
        return f"{{.unit = Unit::{UNITS[value]}}}"
    if what in ("factor", "marker") and value.isdigit() and int(value) < 1 << 64:
        return f"{{.number = {value}u}}"
    if what == "divisor" and re.fullmatch(r"[0-9]+(\.[0-9]+)?", value) and float(value) > 0:
        return f"{{.divisor = {value if '.' in value else value + '.0'}}}"
    raise DataError(f"{at}: unknown converter {cell!r} (unit <{'|'.join(UNITS)}>, factor <n>, "
                    "marker <n> or divisor <n>)")


def generate(root):
    keys = read_keys(root)
    tables = read_flags(root)
    spans = {}   # span: [C++ row, ...], in the order of the data
    sources = set()
    used = set()
    seen = set()
    for at, (span, kind, handler, table, gate, flags, convert) in read_rows(
            root, HANDLINGS, ["rows", "kind", "handler", "table", "gate", "flags", "convert"]):
        if not re.fullmatch(IDENTIFIER, span):
            raise DataError(f"{at}: the span {span!r} is not an identifier")
        if kind in seen:
            raise DataError(f"{at}: the kind {kind!r} again")
        seen.add(kind)
        if kind == "":
            suffixes, writes_name = [], True
        elif kind in keys:
            suffixes, writes_name = keys[kind]
        else:
            raise DataError(f"{at}: the kind {kind!r} has no keys in {KINDS}")
        if len(suffixes) > MAX_KEYS:
            raise DataError(f"{at}: {kind} writes {len(suffixes)} suffixed keys, "
                            f"{MAX_KEYS} at the most")
        if not re.fullmatch(HANDLER, handler):
            raise DataError(f"{at}: the handler {handler!r} is not a function name")
        if gate not in GATES:
            raise DataError(f"{at}: unknown gate {gate!r} (all or not_none)")
        parts = [f'.kind = "{cpp_string(kind.encode())}"', f".handle = {handler}"]
        if suffixes:
            parts.append(".suffixes = {" +
                         ", ".join(f'"{cpp_string(s.encode())}"' for s in suffixes) + "}")
        if table != "-":
            parts.append(f".table = {label_table(table, root, at, sources)}")
        if GATES[gate]:
            parts.append(f".gate = {GATES[gate]}")
        if flags != "-":
            parts.append(f".flags = {flag_table(flags, tables, used, at)}")
        if convert != "-":
            parts.append(f".convert = {converter(convert, at)}")
        if writes_name:
            parts.append(".writes_name = true")
        spans.setdefault(span, []).append("    {" + ", ".join(parts) + "},")
    missing = [kind for kind in keys if kind not in seen]
    if missing:
        raise DataError(f"{HANDLINGS}: no row for the kinds {', '.join(missing)} of {KINDS}")
    unused = [table for table in tables if table not in used]
    if unused:
        raise DataError(f"{FLAGS}: no kind reads the flag tables {', '.join(unused)}")

    lines = [first_line(SCRIPT, f"{HANDLINGS}, {FLAGS} and {KINDS}"), "// clang-format off", ""]
    lines += [f'#include "decoder/enum/{source}/{source}.h"' for source in sorted(sources)]
    lines += [
        '#include "decoder/nflow/translate/handlers.h"',
        '#include "decoder/nflow/translate/rows.h"',
        "",
        "namespace ostrel::decoder::nflow::translate {",
        "namespace {",
        "",
        "using utils::timeutils::Unit;",
        "",
    ]
    for table, entries in tables.items():
        lines.append(f"constexpr Flag k{table}[] = {{")
        lines += [f"    {entry}," for entry in entries]
        lines += ["};", ""]
    for span, rows in spans.items():
        lines.append(f"constinit const Handling k{span}[] = {{")
        lines += rows
        lines += ["};", ""]
    lines += ["}  // namespace", ""]
    for span in spans:
        lines.append(f"std::span<const Handling> {span}() {{ return k{span}; }}")
    lines += ["", "}  // namespace ostrel::decoder::nflow::translate", ""]
    return {OUT: "\n".join(lines)}


if __name__ == "__main__":
    sys.exit(main(generate, SCRIPT, [OUT_DIR], sys.argv[1:]))
