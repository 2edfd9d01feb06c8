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
number its fields carry and its declared size in bytes. A layout's own file
lists its fields in wire order: bytes is a width of 0 to 65533 or
"prefixed" (a 4-byte length, then the bytes padded to a multiple of 4);
transform may not be empty, nor translate for a "skip" field; a skip field
has no name. The comment lines of a layout file become the comment of its
constant.

Whether a layout's widths add up to its declared size is checked by the
C++ tests, not here: a wrong figure in the data is to fail a test.

Output: src/decoder/nflow/template/sflow5_counter_layouts.{h,cpp} (one
Template constant per layout, and the list of all of them) and
src/decoder/nflow/sflow5/sflow5_counter_formats.cpp (the format table,
sorted by enterprise and format).

Usage: scripts/gen_sflow5_counters.py [--root REPO] [--out DIR]
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gentables import DataError, cell_text, cpp_string, first_line, main, parse_code, read_columns  # noqa: E402

SCRIPT = "gen_sflow5_counters.py"
DATA = "data/sflow5/counters"
TEMPLATE_SRC = "src/decoder/nflow/template"
SFLOW5_SRC = "src/decoder/nflow/sflow5"
FORMAT_COLUMNS = ["enterprise", "format", "name", "decoding", "layouts"]
LAYOUT_COLUMNS = ["layout", "pen", "size"]
FIELD_COLUMNS = ["bytes", "transform", "name", "translate", "enrich"]
# How each decoding reads a record, and how many layouts it reads through.
DECODINGS = {"layout": ("kLayout", 1), "sfp": ("kSfp", 2), "host_adapters": ("kHostAdapters", 2)}
PADDED_LENGTH = 65534


def read(root, name, columns):
    rel = f"{DATA}/{name}"
    return rel, read_columns(root, rel, columns)


def read_layouts(root):
    rel, data = read(root, "layouts.tsv", LAYOUT_COLUMNS)
    layouts = {}
    for number, cells in data.rows:
        at = f"{rel}:{number}"
        name = cell_text(cells[0], at, "layout")
        if not re.fullmatch(r"[A-Z][A-Za-z0-9]*", name):
            raise DataError(f"{at}: {name!r} is not a layout name (a C++ identifier in mixed case)")
        if name in layouts:
            raise DataError(f"{at}: {name} again")
        pen = parse_code(cells[1], at, 32)[0]
        size = parse_code(cells[2], at, 32)[0]
        layouts[name] = {"pen": pen, "size": size, "fields": [], "comments": [], "used": False}
    if not layouts:
        raise DataError(f"{rel}: no layout")
    for name, layout in layouts.items():
        frel, fdata = read(root, f"{name}.tsv", FIELD_COLUMNS)
        layout["comments"] = fdata.comments
        for number, cells in fdata.rows:
            at = f"{frel}:{number}"
            width = cell_text(cells[0], at, "width")
            if width == "prefixed":
                length = PADDED_LENGTH
            else:
                length = parse_code(cells[0], at, 16)[0]
                if length >= PADDED_LENGTH:
                    raise DataError(f"{at}: a width is below {PADDED_LENGTH}")
            transform, fname, translate, enrich = (cell_text(c, at, col) for c, col in
                                                   zip(cells[1:], FIELD_COLUMNS[1:]))
            if not transform:
                raise DataError(f"{at}: empty transform")
            if transform == "skip" and (fname or translate != "skip"):
                raise DataError(f"{at}: a skip field has no name and the translation skip")
            if transform != "skip" and not fname:
                raise DataError(f"{at}: a field that gives a value needs a name")
            layout["fields"].append((length, transform, fname, translate, enrich))
        if not layout["fields"]:
            raise DataError(f"{frel}: a layout holds at least one field")
    listed = {f"{n}.tsv" for n in layouts} | {"formats.tsv", "layouts.tsv"}
    for entry in sorted(os.listdir(os.path.join(root, DATA))):
        if entry.endswith(".tsv") and entry not in listed:
            raise DataError(f"{DATA}/{entry}: a layout file that layouts.tsv does not name")
    return layouts


def read_formats(root, layouts):
    rel, data = read(root, "formats.tsv", FORMAT_COLUMNS)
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


def literal(s):
    return f'"{cpp_string(s.encode("utf-8"))}"'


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
        out += [f"// {c}".rstrip() for c in layout["comments"]]
        out.append(f"const Template {name}{{0, {layout['size']}, {{")
        for length, transform, fname, translate, enrich in layout["fields"]:
            texts = ", ".join(literal(t) for t in (transform, fname, translate, enrich))
            out.append(f"    {{{length}, {layout['pen']}, false, {texts}}},")
        out += ["}};", ""]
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
