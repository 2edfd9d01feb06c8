#!/usr/bin/env python3
"""Writes the settings tables of the packages that read NV_RUZU_* variables
from data/settings/.

The data:

    tables.tsv           package  record  header
    <package>.tsv        field  variable  default  rules  kind
    <group>.tsv          field  suffix  default  rules  kind

tables.tsv names every package that has a settings table: its folder under
src/ (which is also its namespace, "outputs/kafka" being
ostrel::outputs::kafka), the record type its table fills ("Conf", also the
type's name in rule errors) and the header that declares that type and
SettingsTable(). The table of a package is <package>.tsv, one row a field
of the record, in the order a load fills them and reports their errors:

    field      the member, which is also the field's name in error texts
    variable   the NV_RUZU_* variable, or "-" when the loader never fills
               the field (its rules still run)
    default    the text taken while the variable is unset; "-" for none (the
               field keeps its value in a fresh record), unlike the empty cell,
               which is the empty text; "@name" for a constant of the
               package's namespace that the record's initialiser reads too
    rules      the rule list, as envconf reads it (empty: no rules)
    kind       empty, or "plain_int" for a 64-bit field named "int" / "uint"
               in conversion errors

A default cannot be the text "-", nor a text that starts with "@".

Rows that several tables declare alike, each under its own variable prefix,
are a group: a file of their own whose variable column holds what follows
the prefix ("suffix"; "-" for none). A table takes a group's rows at the
place of a row "group:<path>" (the group file is <path>.tsv here) whose
variable cell is the prefix followed by "*" and whose other cells are empty.
Every file here is tables.tsv, a table or a group that a table names.

Output: src/<package>/settings_table.cpp for each package, defining
SettingsTable(), which builds the table once, on first use.

Usage: scripts/gen_settings.py [--root REPO] [--out DIR]
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gentables import DataError, brace_list, cell_text, cpp_string, first_line, main, read_columns  # noqa: E402

SCRIPT = "gen_settings.py"
DATA = "data/settings"
INDEX = f"{DATA}/tables.tsv"
OUT_NAME = "settings_table.cpp"
INDEX_COLUMNS = ["package", "record", "header"]
TABLE_COLUMNS = ["field", "variable", "default", "rules", "kind"]
GROUP_COLUMNS = ["field", "suffix", "default", "rules", "kind"]
GROUP_ROW = "group:"
NONE = "-"
KINDS = {"": "", "plain_int": ", envconf::kPlainInt"}

IDENTIFIER = r"[A-Za-z_][A-Za-z0-9_]*"
PATH = r"[a-z0-9_]+(/[a-z0-9_]+)*"
VARIABLE = r"[A-Z0-9_]+"


def read(root, rel, columns):
    return [(f"{rel}:{n}", cells) for n, cells in read_columns(root, rel, columns).rows]


def read_index(root):
    packages = []
    seen = set()
    for at, cells in read(root, INDEX, INDEX_COLUMNS):
        package, record, header = (cell_text(c, at, col) for c, col in zip(cells, INDEX_COLUMNS))
        if not re.fullmatch(PATH, package):
            raise DataError(f"{at}: {package!r} is not a package folder (lower case, \"/\" between parts)")
        if package in seen:
            raise DataError(f"{at}: {package} again")
        seen.add(package)
        if not re.fullmatch(IDENTIFIER, record):
            raise DataError(f"{at}: the record {record!r} is not a C++ name")
        if not re.fullmatch(r"[a-z0-9_/]+\.h", header):
            raise DataError(f"{at}: the header {header!r} is not a header's path below src/")
        packages.append((package, record, header))
    if not packages:
        raise DataError(f"{INDEX}: no table")
    return packages


def field_row(at, cells, variable):
    """The C++ arguments of one field after its member: the name, the
    variable, the default, the rules and the kind. `variable` is the text of
    the variable (None for "-")."""
    field, _, default, _, kind = (cell_text(c, at, col) for c, col in zip(cells, TABLE_COLUMNS))
    if not re.fullmatch(IDENTIFIER, field):
        raise DataError(f"{at}: the field {field!r} is not a C++ name")
    if default == NONE:
        default_arg = "envconf::kNone"
    elif default.startswith("@"):
        if not re.fullmatch(IDENTIFIER, default[1:]):
            raise DataError(f"{at}: the default {default!r} names no constant (write @ and a C++ name)")
        default_arg = default[1:]
    else:
        default_arg = f'"{cpp_string(cells[2])}"'
    if kind not in KINDS:
        raise DataError(f"{at}: the kind is empty or plain_int")
    variable_arg = "envconf::kNone" if variable is None else f'"{variable}"'
    return field, f'"{field}", {variable_arg}, {default_arg}, "{cpp_string(cells[3])}"{KINDS[kind]}'


def variable_of(at, cell, prefix=""):
    """The variable a cell names (after `prefix`), or None for "-"."""
    name = cell_text(cell, at, "variable")
    if name == NONE:
        return None
    if not re.fullmatch(VARIABLE, name) or not (prefix + name).startswith("NV_RUZU_"):
        raise DataError(f"{at}: {prefix + name!r} is not an NV_RUZU_* variable "
                        "(upper case, digits and \"_\"), nor \"-\"")
    return prefix + name


def read_group(root, path, cache):
    """The rows of group `path`: [(where, cells)], read once."""
    if path not in cache:
        rel = f"{DATA}/{path}.tsv"
        if not os.path.isfile(os.path.join(root, rel)):
            raise DataError(f"{rel}: no such group")
        rows = read(root, rel, GROUP_COLUMNS)
        if not rows:
            raise DataError(f"{rel}: a group holds at least one row")
        cache[path] = rows
    return cache[path]


def read_table(root, package, record, groups):
    """The table of `package`, filling `record`: its lines of C++ rows and
    the groups it takes, in order."""
    rel = f"{DATA}/{package}.tsv"
    if not os.path.isfile(os.path.join(root, rel)):
        raise DataError(f"{INDEX}: {package} has no table {rel}")
    lines = []
    taken = []
    fields = {}

    def add(at, cells, variable):
        field, args = field_row(at, cells, variable)
        if field in fields:
            raise DataError(f"{at}: the field {field} again (first at {fields[field]})")
        fields[field] = at
        lines.append(f"      F(&{record}::{field}, {args}),")

    for at, cells in read(root, rel, TABLE_COLUMNS):
        first = cell_text(cells[0], at, "field")
        if not first.startswith(GROUP_ROW):
            add(at, cells, variable_of(at, cells[1]))
            continue
        path = first[len(GROUP_ROW):]
        if not re.fullmatch(PATH, path):
            raise DataError(f"{at}: {path!r} is not a group's path below {DATA}/")
        pattern = cell_text(cells[1], at, "variable")
        if not pattern.endswith("*") or any(cells[2:]):
            raise DataError(f"{at}: a group row holds the variable prefix followed by * and no "
                            "default, rules or kind")
        prefix = pattern[:-1]
        lines.append(f"      // {path}, under {prefix}")
        for gat, gcells in read_group(root, path, groups):
            if cell_text(gcells[0], gat, "field").startswith(GROUP_ROW):
                raise DataError(f"{gat}: a group does not take another")
            add(gat, gcells, variable_of(gat, gcells[1], prefix))
        if path not in taken:
            taken.append(path)
    if not fields:
        raise DataError(f"{rel}: a table holds at least one row")
    return lines, taken


def sources(package, taken):
    """The data files a generated table comes from, for its first line."""
    names = [f"{DATA}/{package}.tsv"]
    folders = {}
    for path in taken:
        folder, _, name = path.rpartition("/")
        folders.setdefault(folder, []).append(name)
    for folder, group_names in folders.items():
        names.append(brace_list(f"{DATA}/{folder}" if folder else DATA, group_names, ".tsv"))
    return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]


def table_source(package, record, header, lines, taken):
    namespace = "ostrel::" + package.replace("/", "::")
    out = [first_line(SCRIPT, sources(package, taken)),
           "// clang-format off",
           f'#include "{header}"',
           "",
           f"namespace {namespace} {{",
           "",
           f"const envconf::Table<{record}>& SettingsTable() {{",
           "  using envconf::F;",
           f'  static const envconf::Table<{record}> kTable("{record}", {{']
    out += lines
    out += ["  });",
            "  return kTable;",
            "}",
            "",
            f"}}  // namespace {namespace}",
            ""]
    return "\n".join(out)


def check_every_file_read(root, packages, groups):
    known = {INDEX} | {f"{DATA}/{p}.tsv" for p, _, _ in packages} | {f"{DATA}/{g}.tsv" for g in groups}
    for dirpath, _, files in os.walk(os.path.join(root, DATA)):
        for name in sorted(files):
            rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
            if rel.endswith(".tsv") and rel not in known:
                raise DataError(f"{rel}: neither a table of {INDEX} nor a group that a table takes")


def generate(root):
    packages = read_index(root)
    groups = {}
    outputs = {}
    for package, record, header in packages:
        lines, taken = read_table(root, package, record, groups)
        outputs[f"src/{package}/{OUT_NAME}"] = table_source(package, record, header, lines, taken)
    check_every_file_read(root, packages, groups)
    return outputs


if __name__ == "__main__":
    sys.exit(main(generate, SCRIPT, ["src"], sys.argv[1:]))
