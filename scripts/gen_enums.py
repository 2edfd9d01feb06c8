#!/usr/bin/env python3
"""Writes the enumeration tables of src/decoder/enum/ from data/enum/.

data/enum/<source>/ holds one data file per table, <Table>.tsv, and an
index.tsv. The columns of a table's header line give its shape:

    code  label            CodeTable    code to text
    code  label  detail    Detail       code to two texts
    key   label            TextTable    text to text
    outer inner  label     NestedTable  code to (code to text)

Codes are decimal or hexadecimal after "0x" and are written into the C++ as
spelled. The comment lines of a table's file become the comment of its
declaration. index.tsv: its comment lines open the source's header; each row
(file, heading, tables) names one generated .cpp file, the heading of its
section in the header (may be empty) and its tables, in declaration order.
A table that no row names goes into <source>.cpp, after the named ones, in
name order. Every source is the namespace ostrel::decoder::enums::<source>;
a source whose name starts with digits has them moved to its end (3gpp is
gpp3).

Output, for each source: <source>/<source>.h with every declaration, and
one .cpp per file of the index. Besides them all_tables.h lists every table
with its data file for the tests that walk all of them.

Usage: scripts/gen_enums.py [--root REPO] [--out DIR]
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gentables import (  # noqa: E402
    DataError, TextBlob, brace_list, first_line, main, parse_code, read_data_file)

SCRIPT = "gen_enums.py"
DATA = "data/enum"
SRC = "src/decoder/enum"

SHAPES = {
    ("code", "label"): "CodeTable",
    ("code", "label", "detail"): "Detail",
    ("key", "label"): "TextTable",
    ("outer", "inner", "label"): "NestedTable",
}
ROW_TYPE = {"CodeTable": "CodeLabel", "Detail": "DetailRow", "TextTable": "TextLabel"}
ROW_COMMENT = {
    "CodeLabel": "{code, offset, length}",
    "DetailRow": "{code, offset, label_length, detail_length}",
    "TextLabel": "{offset, key_length, label_length}",
}


class Table:
    def __init__(self, source, name, data):
        self.source = source
        self.name = name
        self.data = f"{DATA}/{source}/{name}.tsv"
        self.shape = SHAPES.get(tuple(data.columns))
        if self.shape is None:
            raise DataError(f"{self.data}: header {' '.join(data.columns)!r} names no shape; use one of "
                            + "; ".join(" ".join(k) for k in SHAPES))
        self.comment = data.comments
        self.rows = self._rows(data)

    def _rows(self, data):
        """The rows sorted by key, each (key, its spelling, [texts], place);
        a nested table's key and spelling are (outer, inner) pairs, a text
        table's key is its text and has no spelling."""
        rows = []
        for number, cells in data.rows:
            at = f"{self.data}:{number}"
            for i, cell in enumerate(cells):
                if not cell:
                    raise DataError(f"{at}: empty {data.columns[i]}")
            if self.shape == "NestedTable":
                outer = parse_code(cells[0], at)
                inner = parse_code(cells[1], at)
                rows.append(((outer[0], inner[0]), (outer[1], inner[1]), cells[2:], at))
            elif self.shape == "TextTable":
                rows.append((cells[0], None, cells, at))
            else:
                code = parse_code(cells[0], at)
                rows.append((code[0], code[1], cells[1:], at))
        rows.sort(key=lambda r: r[0])
        for a, b in zip(rows, rows[1:]):
            if a[0] == b[0]:
                raise DataError(f"{b[3]}: the key of line {a[3].rsplit(':', 1)[1]} again")
        return rows


def namespace_of(source):
    m = re.fullmatch(r"([0-9]*)([a-z][a-z0-9_]*)", source)
    if not m:
        raise DataError(f"{DATA}/{source}: a source is named in lower-case letters and digits")
    return m.group(2) + m.group(1)


def check_length(value, bits, at, what):
    if value >= 1 << bits:
        raise DataError(f"{at}: {what} of {value} bytes does not fit in {bits} bits")
    return value


def table_definitions(table):
    """(lines inside the anonymous namespace, the constinit line)."""
    shape, name = table.shape, table.name
    if not table.rows:
        return [], f"constinit const {shape} {name}{{}};"
    text = f"k{name}Text"
    blob = TextBlob()
    lines = []
    if shape == "NestedTable":
        inner = {}
        for (outer, code), (outer_s, code_s), (label,), at in table.rows:
            check_length(len(label), 32, at, "a label")
            offset = blob.add([label], f"{outer_s} {code_s}")
            inner.setdefault((outer, outer_s), []).append(f"    {{{code_s}, {offset}, {len(label)}}},")
        lines += blob.lines(text)
        lines.append("")
        for (outer, outer_s), rows in inner.items():
            lines.append(f"constexpr CodeLabel k{name}_{outer}[] = {{  // {ROW_COMMENT['CodeLabel']}")
            lines += rows
            lines.append("};")
        lines.append(f"constexpr NestedRow k{name}Rows[] = {{")
        for outer, outer_s in inner:
            lines.append(f"    {{{outer_s}, CodeTable{{{text}, k{name}_{outer}}}}},")
        lines.append("};")
        return lines, f"constinit const NestedTable {name}{{k{name}Rows}};"
    row_type = ROW_TYPE[shape]
    rows = []
    for key, spelling, texts, at in table.rows:
        if shape == "CodeTable":
            (label,) = texts
            offset = blob.add([label], spelling)
            rows.append(f"    {{{spelling}, {offset}, {check_length(len(label), 32, at, 'a label')}}},")
        elif shape == "Detail":
            label, detail = texts
            offset = blob.add([label, detail], spelling)
            rows.append(f"    {{{spelling}, {offset}, {check_length(len(label), 16, at, 'a label')}, "
                        f"{check_length(len(detail), 16, at, 'a detail')}}},")
        else:
            key, label = texts
            offset = blob.add([key, label], None)
            rows.append(f"    {{{offset}, {check_length(len(key), 16, at, 'a key')}, "
                        f"{check_length(len(label), 16, at, 'a label')}}},")
    lines += blob.lines(text)
    lines.append("")
    lines.append(f"constexpr {row_type} k{name}Rows[] = {{  // {ROW_COMMENT[row_type]}")
    lines += rows
    lines.append("};")
    return lines, f"constinit const {shape} {name}{{{text}, k{name}Rows}};"


def source_file(source, namespace, stem, tables):
    out = [first_line(SCRIPT, brace_list(f"{DATA}/{source}", [t.name for t in tables], ".tsv")),
           "// clang-format off",
           f'#include "decoder/enum/{source}/{source}.h"',
           "",
           f"namespace ostrel::decoder::enums::{namespace} {{",
           ""]
    inside = []
    defined = []
    for table in tables:
        lines, definition = table_definitions(table)
        if lines:
            inside += lines + [""]
        defined.append(definition)
    if inside:
        out += ["namespace {", ""] + inside + ["}  // namespace", ""]
    out += defined
    out += ["", f"}}  // namespace ostrel::decoder::enums::{namespace}", ""]
    return "\n".join(out)


def header_file(source, namespace, about, groups):
    out = [first_line(SCRIPT, f"{DATA}/{source}/"), "#pragma once", ""]
    out += [f"// {line}".rstrip() for line in about]
    if about:
        out.append("")
    out += ['#include "decoder/enum/enum.h"', "", f"namespace ostrel::decoder::enums::{namespace} {{", ""]
    for stem, heading, tables in groups:
        if heading:
            out += [f"// {heading} ({stem}.cpp).", ""]
        for table in tables:
            out += [f"// {line}".rstrip() for line in table.comment]
            out.append(f"extern const {table.shape} {table.name};")
        out.append("")
    out += [f"}}  // namespace ostrel::decoder::enums::{namespace}", ""]
    return "\n".join(out)


def read_index(root, source, names):
    """The groups of the source's index: [(file stem, heading, [names])]."""
    path = f"{DATA}/{source}/index.tsv"
    index = read_data_file(os.path.join(root, path), path)
    if index.columns != ["file", "heading", "tables"]:
        raise DataError(f"{path}: the header is to be file, heading, tables")
    groups = []
    placed = {}
    for number, (stem, heading, listed) in index.rows:
        at = f"{path}:{number}"
        stem = stem.decode()
        if not re.fullmatch(r"[a-z0-9_]+", stem):
            raise DataError(f"{at}: file {stem!r} is to be lower-case letters, digits and _")
        if any(g[0] == stem for g in groups):
            raise DataError(f"{at}: file {stem} named twice")
        members = listed.decode().split()
        for name in members:
            if name not in names:
                raise DataError(f"{at}: no data file {DATA}/{source}/{name}.tsv")
            if name in placed:
                raise DataError(f"{at}: {name} is already in {placed[name]}")
            placed[name] = stem
        groups.append((stem, heading.decode(), members))
    rest = sorted(n for n in names if n not in placed)
    if rest:
        for stem, heading, members in groups:
            if stem == source:
                members += rest
                break
        else:
            groups.append((source, "", rest))
    return index.comments, [g for g in groups if g[2]]


def generate(root):
    outputs = {}
    catalog = []
    top = os.path.join(root, DATA)
    for source in sorted(os.listdir(top)):
        folder = os.path.join(top, source)
        if not os.path.isdir(folder):
            continue
        namespace = namespace_of(source)
        names = {}
        for entry in sorted(os.listdir(folder)):
            if entry == "index.tsv" or not entry.endswith(".tsv"):
                continue
            name = entry[:-4]
            if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
                raise DataError(f"{DATA}/{source}/{entry}: a table's name is a C++ identifier")
            rel = f"{DATA}/{source}/{entry}"
            names[name] = Table(source, name, read_data_file(os.path.join(root, rel), rel))
        about, groups = read_index(root, source, names)
        resolved = [(stem, heading, [names[n] for n in members]) for stem, heading, members in groups]
        outputs[f"{SRC}/{source}/{source}.h"] = header_file(source, namespace, about, resolved)
        for stem, _, tables in resolved:
            outputs[f"{SRC}/{source}/{stem}.cpp"] = source_file(source, namespace, stem, tables)
            catalog += [(source, namespace, t) for t in tables]
    outputs[f"{SRC}/all_tables.h"] = catalog_file(catalog)
    return outputs


def catalog_file(catalog):
    out = [first_line(SCRIPT, f"{DATA}/"), "#pragma once", "",
           "// Every enumeration table with the data file it is made from, for the tests",
           "// that walk all of them.", "", "#include <array>", "#include <string_view>", "",
           '#include "decoder/enum/table_check.h"']
    out += sorted({f'#include "decoder/enum/{s}/{s}.h"' for s, _, _ in catalog})
    out += ["", "namespace ostrel::decoder::enums::all {", "",
            "struct Entry {",
            "  std::string_view data;  // the path below data/",
            "  tablecheck::AnyTable table;",
            "};", "",
            f"inline const std::array<Entry, {len(catalog)}> kTables = {{{{"]
    for source, namespace, table in catalog:
        out.append(f'    {{"{table.data[len("data/"):]}", &{namespace}::{table.name}}},')
    out += ["}};", "", "}  // namespace ostrel::decoder::enums::all", ""]
    return "\n".join(out)


if __name__ == "__main__":
    sys.exit(main(generate, SCRIPT, [SRC], sys.argv[1:]))
