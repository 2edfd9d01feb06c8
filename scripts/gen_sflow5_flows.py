#!/usr/bin/env python3
"""Writes the sRuzu flow-side layouts from data/sflow5/flows/ and the
fields the sRuzu readers build by hand from data/indextemplate/fields.tsv.

The data:

    flows/layouts.tsv    layout  pen  size  fields  record
    flows/<fields>.tsv   bytes  transform  name  translate  enrich
    fields.tsv           struct  member  transform  name  translate  enrich

flows/layouts.tsv names every layout once, with the enterprise number its
fields carry, its declared size in bytes, the file of its fields (empty for
<layout>.tsv; layouts of one form name one file) and the record it reads,
which becomes the comment of its declaration. The field files are in the
form scripts/sflow5layouts.py describes.

fields.tsv lists the fields a reader builds by hand, grouped by the struct
that holds them: one struct per reader, one member per field, in the order
of the rows. A struct's rows stand together; struct is a C++ name in mixed
case, member one in lower case, unique within its struct, and name may not
be empty. transform is the type of the value the reader gives the field,
read by the index templates only.

Output: src/decoder/nflow/template/sflow5_flow_layouts.{h,cpp} (one
Template constant per layout) and
src/decoder/nflow/sflow5/sflow5_hand_fields.h (the structs of hand fields).

Usage: scripts/gen_sflow5_flows.py [--root REPO] [--out DIR]
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gentables import DataError, cell_text, first_line, main, read_columns  # noqa: E402
from sflow5layouts import SFLOW5_SRC, TEMPLATE_SRC, literal, read_layouts, template_constant  # noqa: E402

SCRIPT = "gen_sflow5_flows.py"
FLOWS = "data/sflow5/flows"
FIELDS = "data/indextemplate/fields.tsv"
FIELD_COLUMNS = ["struct", "member", "transform", "name", "translate", "enrich"]
NAMESPACE = "ostrel::decoder::nflow::templates"


def read_hand_fields(root):
    """{struct: [(member, name, translate, enrich)]} in the order of the rows."""
    rel, data = FIELDS, read_columns(root, FIELDS, FIELD_COLUMNS)
    structs = {}
    last = None
    for number, cells in data.rows:
        at = f"{rel}:{number}"
        struct, member, _, fname, translate, enrich = (cell_text(c, at, col)
                                                       for c, col in zip(cells, FIELD_COLUMNS))
        if not re.fullmatch(r"[A-Z][A-Za-z0-9]*", struct):
            raise DataError(f"{at}: {struct!r} is not a struct name (a C++ identifier in mixed case)")
        if struct != last and struct in structs:
            raise DataError(f"{at}: the rows of {struct} are to stand together")
        last = struct
        if not re.fullmatch(r"[a-z][a-z0-9_]*", member):
            raise DataError(f"{at}: {member!r} is not a member name (a C++ identifier in lower case)")
        fields = structs.setdefault(struct, [])
        if any(m == member for m, _, _, _ in fields):
            raise DataError(f"{at}: {struct}.{member} again")
        if not fname:
            raise DataError(f"{at}: a field needs a name")
        fields.append((member, fname, translate, enrich))
    return structs


def layouts_header(layouts):
    out = [first_line(SCRIPT, f"{FLOWS}/"),
           "#pragma once",
           "",
           "// The record layouts of sRuzu v5 on the flow side: the datagram header's",
           "// tail, the four sample headers, the flow records read through a layout and",
           "// the fixed part of a sampled packet header record. Every field is a whole",
           "// number of bytes at a fixed place (or, for the MPLS tunnel name, a 4-byte",
           "// length followed by text padded to 4); names are the prefixes that",
           "// translation completes.",
           "//",
           "// The layouts are built before main() runs and only read afterwards; code",
           "// that runs during static initialisation must not read them.",
           "",
           '#include "decoder/nflow/template/template.h"',
           "",
           f"namespace {NAMESPACE} {{",
           ""]
    for name, layout in layouts.items():
        out.append(f"extern const Template {name};  // {layout['record']}, {layout['size']} bytes")
    out += ["", f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(out)


def layouts_source(layouts):
    out = [first_line(SCRIPT, f"{FLOWS}/"),
           "// clang-format off",
           '#include "decoder/nflow/template/sflow5_flow_layouts.h"',
           "",
           f"namespace {NAMESPACE} {{",
           ""]
    # A layout read from the file of an earlier one of the same enterprise
    # and size is that layout again; defined below it in one file, it is
    # copied once the earlier one is built.
    first = {}
    for name, layout in layouts.items():
        same = first.setdefault((layout["source"], layout["pen"], layout["size"]), name)
        if same == name:
            out += template_constant(name, layout)
        else:
            out += [f"const Template {name} = {same};", ""]
    out += [f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(out)


def hand_fields_header(structs):
    out = [first_line(SCRIPT, FIELDS),
           "#pragma once",
           "",
           "// The fields the sRuzu readers build by hand, one struct per reader. A",
           "// reader binds its struct once (wire::BoundOnce), on its first record.",
           "",
           '#include "decoder/nflow/sflow5/sflow5_flows.h"',
           "",
           "namespace ostrel::decoder::nflow::sflow5 {",
           ""]
    for struct, fields in structs.items():
        out.append(f"struct {struct} {{")
        for member, fname, translate, enrich in fields:
            args = [fname, translate, enrich]
            while len(args) > 1 and not args[-1]:
                args.pop()
            out.append(f"  HandField {member}{{{', '.join(literal(a) for a in args)}}};")
        out += ["};", ""]
    out += ["}  // namespace ostrel::decoder::nflow::sflow5", ""]
    return "\n".join(out)


def generate(root):
    layouts = read_layouts(root, FLOWS, extra_columns=("fields", "record"))
    structs = read_hand_fields(root)
    return {
        f"{TEMPLATE_SRC}/sflow5_flow_layouts.h": layouts_header(layouts),
        f"{TEMPLATE_SRC}/sflow5_flow_layouts.cpp": layouts_source(layouts),
        f"{SFLOW5_SRC}/sflow5_hand_fields.h": hand_fields_header(structs),
    }


if __name__ == "__main__":
    sys.exit(main(generate, SCRIPT, [TEMPLATE_SRC, SFLOW5_SRC], sys.argv[1:]))
