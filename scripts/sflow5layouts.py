"""Shared by the sRuzu layout generators: reading a folder of layouts and
writing each layout as a Template constant.

A folder holds layouts.tsv, one row a layout: its name, the enterprise
number its fields carry, its declared size in bytes and the columns the
generator adds. The fields of a layout are in <layout>.tsv beside it, or,
where layouts.tsv has a "fields" column that is not empty, in the file that
column names, so that layouts of one form share one file. A field file
lists the fields in wire order:

    bytes  transform  name  translate  enrich

bytes is a width of 0 to 65533 or "prefixed" (a 4-byte length, then the
bytes padded to a multiple of 4); transform may not be empty, nor translate
for a "skip" field; a skip field has no name. The comment lines of a field
file become the comment of the constants read from it.
"""

import os
import re

from gentables import DataError, cell_text, cpp_string, parse_code, read_columns

# Where the sRuzu generators write: the layouts, and the decoder's tables.
TEMPLATE_SRC = "src/decoder/nflow/template"
SFLOW5_SRC = "src/decoder/nflow/sflow5"
LAYOUT_COLUMNS = ["layout", "pen", "size"]
FIELD_COLUMNS = ["bytes", "transform", "name", "translate", "enrich"]
PADDED_LENGTH = 65534
LAYOUT_NAME = r"[A-Z][A-Za-z0-9]*"


def read(root, folder, name, columns):
    """(path, data) of the file `name` of `folder`, whose header names `columns`."""
    rel = f"{folder}/{name}"
    return rel, read_columns(root, rel, columns)


def read_fields(root, folder, name):
    """(comments, [(length, transform, name, translate, enrich)]) of <name>.tsv."""
    rel, data = read(root, folder, f"{name}.tsv", FIELD_COLUMNS)
    fields = []
    for number, cells in data.rows:
        at = f"{rel}:{number}"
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
        fields.append((length, transform, fname, translate, enrich))
    if not fields:
        raise DataError(f"{rel}: a layout holds at least one field")
    return data.comments, fields


def read_layouts(root, folder, extra_columns=(), other_files=()):
    """{name: layout} in the order of layouts.tsv. A layout holds its "pen",
    "size", "source" (the name of its field file), "fields", "comments" and,
    by column name, the texts of the extra columns. Every .tsv file of the
    folder is layouts.tsv, a field file one of its rows reads, or one of
    `other_files`."""
    rel, data = read(root, folder, "layouts.tsv", LAYOUT_COLUMNS + list(extra_columns))
    layouts = {}
    for number, cells in data.rows:
        at = f"{rel}:{number}"
        name = cell_text(cells[0], at, "layout")
        if not re.fullmatch(LAYOUT_NAME, name):
            raise DataError(f"{at}: {name!r} is not a layout name (a C++ identifier in mixed case)")
        if name in layouts:
            raise DataError(f"{at}: {name} again")
        pen = parse_code(cells[1], at, 32)[0]
        size = parse_code(cells[2], at, 32)[0]
        extra = {col: cell_text(cell, at, col) for col, cell in zip(extra_columns, cells[3:])}
        source = extra.get("fields") or name
        if not re.fullmatch(LAYOUT_NAME, source):
            raise DataError(f"{at}: {source!r} is not a field file's name (a name in mixed case)")
        if not os.path.isfile(os.path.join(root, folder, f"{source}.tsv")):
            raise DataError(f"{at}: {folder}/{source}.tsv is missing")
        layouts[name] = {"pen": pen, "size": size, "source": source, **extra}
    if not layouts:
        raise DataError(f"{rel}: no layout")
    files = {}
    for layout in layouts.values():
        if layout["source"] not in files:
            files[layout["source"]] = read_fields(root, folder, layout["source"])
        layout["comments"], layout["fields"] = files[layout["source"]]
    listed = {f"{n}.tsv" for n in files} | {"layouts.tsv", *other_files}
    for entry in sorted(os.listdir(os.path.join(root, folder))):
        if entry.endswith(".tsv") and entry not in listed:
            raise DataError(f"{folder}/{entry}: a layout file that layouts.tsv does not name")
    return layouts


def literal(s):
    return f'"{cpp_string(s.encode("utf-8"))}"'


def template_constant(name, layout):
    """The lines of one layout's constant, its comment first."""
    out = [f"// {c}".rstrip() for c in layout["comments"]]
    out.append(f"const Template {name}{{0, {layout['size']}, {{")
    for length, transform, fname, translate, enrich in layout["fields"]:
        texts = ", ".join(literal(t) for t in (transform, fname, translate, enrich))
        out.append(f"    {{{length}, {layout['pen']}, false, {texts}}},")
    out += ["}};", ""]
    return out
