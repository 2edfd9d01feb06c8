#!/usr/bin/env python3
"""Writes the sRuzu counter-record layouts and their format table from
data/sflow5/counters/.

The data:

    formats.tsv     enterprise  format  name  decoding  layouts
    layouts.tsv     layout  pen  size
    <layout>.tsv    bytes  transform  name  translate  enrich

formats.tsv lists the counter records that are decoded, one row each:
the enterprise (20 bits) and format (12 bits) of the record, its name in
log lines, how it is read ("layout", "sfp" or "host_adapters") and the
layouts it is read through, separated by blanks (one for "layout", two for
the others). layouts.tsv names every layout once, with the enterprise
number its fields carry and its declared size in bytes; a layout's own file
lists its fields in wire order, in the form scripts/sflow5layouts.py
describes.

Whether a layout's widths add up to its declared size is checked by the
C++ tests, not here: a wrong figure in the data is to fail a test.

Output: src/decoder/nflow/template/sflow5_counter_layouts.{h,cpp} (one
Template constant per layout, and the list of all of them) and
src/decoder/nflow/sflow5/sflow5_counter_formats.cpp (the format table,
sorted by enterprise and format).

Usage: scripts/gen_sflow5_counters.py [--root REPO] [--out DIR]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sflow5layouts  # noqa: E402
from gentables import DataError, cell_text, first_line, main, parse_code  # noqa: E402
from sflow5layouts import SFLOW5_SRC, TEMPLATE_SRC, literal, read, template_constant  # noqa: E402

SCRIPT = "gen_sflow5_counters.py"
DATA = "data/sflow5/counters"
FORMAT_COLUMNS = ["enterprise", "format", "name", "decoding", "layouts"]
# How each decoding reads a record, and how many layouts it reads through.
DECODINGS = {"layout": ("kLayout", 1), "sfp": ("kSfp", 2), "host_adapters": ("kHostAdapters", 2)}


def read_layouts(root):
    layouts = sflow5layouts.read_layouts(root, DATA, other_files=("formats.tsv",))
    for layout in layouts.values():
        layout["used"] = False
    return layouts


def read_formats(root, layouts):
    rel, data = read(root, DATA, "formats.tsv", FORMAT_COLUMNS)
    formats = []
    for number, cells in data.rows:
        at = f"{rel}:{number}"
        enterprise = parse_code(cells[0], at, 20)[0]
        fmt = parse_code(cells[1], at, 12)[0]
        name = cell_text(cells[2], at, "name")
        if not name:
            raise DataError(f"{at}: empty name")
        decoding = cell_text(cells[3], at, "decoding")
        if decoding not in DECODINGS:
            raise DataError(f"{at}: decoding is one of {', '.join(sorted(DECODINGS))}")
        used = cell_text(cells[4], at, "layouts").split(" ")
        if len(used) != DECODINGS[decoding][1]:
            raise DataError(f"{at}: {decoding} reads {DECODINGS[decoding][1]} layout(s)")
        for layout in used:
            if layout not in layouts:
                raise DataError(f"{at}: {layout!r} is not in layouts.tsv")
            if layouts[layout]["used"]:
                raise DataError(f"{at}: {layout} serves one format only")
            layouts[layout]["used"] = True
        formats.append(((enterprise, fmt), name, decoding, used, at))
    formats.sort(key=lambda f: f[0])
    for a, b in zip(formats, formats[1:]):
        if a[0] == b[0]:
            raise DataError(f"{b[4]}: the enterprise and format of line {a[4].rsplit(':', 1)[1]} again")
    for name, layout in layouts.items():
        if not layout["used"]:
            raise DataError(f"{DATA}/layouts.tsv: {name} serves no format")
    return formats


def layouts_header(layouts, formats):
    names = {}
    for _, fname, _, used, _ in formats:
        for layout in used:
            names[layout] = fname
    out = [first_line(SCRIPT, f"{DATA}/"),
           "#pragma once",
           "",
           "// The layouts of the sRuzu counter records, one per record format (two",
           "// for the records read by hand). Built before main() runs and only read",
           "// afterwards; code that runs during static initialisation must not read",
           "// them.",
           "",
           "#include <cstddef>",
           "#include <string_view>",
           "",
           '#include "decoder/nflow/template/template.h"',
           "",
           "namespace ostrel::decoder::nflow::templates {",
           ""]
    for name, layout in layouts.items():
        out.append(f"extern const Template {name};  // {names[name]}, {layout['size']} bytes")
    out += ["",
            "struct NamedLayout {",
            "  std::string_view name;",
            "  const Template* layout;",
            "};",
            "",
            "// Every layout above, in the order of layouts.tsv.",
            f"inline constexpr size_t kSflow5CounterLayoutCount = {len(layouts)};",
            "extern const NamedLayout kSflow5CounterLayouts[kSflow5CounterLayoutCount];",
            "",
            "}  // namespace ostrel::decoder::nflow::templates",
            ""]
    return "\n".join(out)


def source_head(data, includes, namespace):
    """The first lines of a generated source file: the script and data that
    made it, its includes, and its namespace opened."""
    return [first_line(SCRIPT, data), "// clang-format off", *includes, "", f"namespace {namespace} {{"]


def layouts_source(layouts):
    out = source_head(f"{DATA}/", ['#include "decoder/nflow/template/sflow5_counter_layouts.h"'],
                      "ostrel::decoder::nflow::templates") + [""]
    for name, layout in layouts.items():
        out += template_constant(name, layout)
    out.append("const NamedLayout kSflow5CounterLayouts[kSflow5CounterLayoutCount] = {")
    for name in layouts:
        out.append(f'    {{"{name}", &{name}}},')
    out += ["};", "", "}  // namespace ostrel::decoder::nflow::templates", ""]
    return "\n".join(out)


def formats_source(formats):
    out = source_head(f"{DATA}/formats.tsv",
                      ['#include "decoder/nflow/sflow5/sflow5_counters.h"', "",
                       '#include "decoder/nflow/template/sflow5_counter_layouts.h"'],
                      "ostrel::decoder::nflow::sflow5")
    out += ["namespace {",
            "",
            "using namespace templates;",
            "",
            "// Sorted by enterprise, then format.",
            f"constinit const CounterFormat kFormats[{len(formats)}] = {{"
            "  // {enterprise, format, name, decoding, layout, second layout}"]
    for (enterprise, fmt), name, decoding, used, _ in formats:
        second = f"&{used[1]}" if len(used) > 1 else "nullptr"
        out.append(f"    {{{enterprise}, {fmt}, {literal(name)}, CounterDecoding::{DECODINGS[decoding][0]}, "
                   f"&{used[0]}, {second}}},")
    out += ["};",
            "",
            "}  // namespace",
            "",
            "std::span<const CounterFormat> Sflow5CounterFormats() {",
            "  return kFormats;",
            "}",
            "",
            "}  // namespace ostrel::decoder::nflow::sflow5",
            ""]
    return "\n".join(out)


def generate(root):
    layouts = read_layouts(root)
    formats = read_formats(root, layouts)
    return {
        f"{TEMPLATE_SRC}/sflow5_counter_layouts.h": layouts_header(layouts, formats),
        f"{TEMPLATE_SRC}/sflow5_counter_layouts.cpp": layouts_source(layouts),
        f"{SFLOW5_SRC}/sflow5_counter_formats.cpp": formats_source(formats),
    }


if __name__ == "__main__":
    sys.exit(main(generate, SCRIPT, [TEMPLATE_SRC, SFLOW5_SRC], sys.argv[1:]))
