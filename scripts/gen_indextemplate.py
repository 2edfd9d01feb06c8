#!/usr/bin/env python3
"""Writes the two index template texts of src/outputs/search/.

The field lists are made from the keys the collector can write:

- data/ie/*.tsv, the sRuzu layouts data/sflow5/counters/*.tsv and
  data/sflow5/flows/*.tsv, and data/indextemplate/fields.tsv (the fields
  the sRuzu readers build by hand):
  every element's or field's name, its value type (transform), its
  translation kind and its enrichment kind;
- data/indextemplate/kinds.tsv: the keys each translation kind writes, as
  suffixes of the element's name, with their mapping types;
- data/indextemplate/values.tsv: the keys a translation kind writes instead
  for elements of one transform (a kind that writes a value it cannot read
  unchanged, or nothing);
- data/indextemplate/enrich.tsv: the keys each enrichment kind writes for a
  field whose value it reads;
- data/indextemplate/keys.tsv: the keys no element names (seeded,
  datagram-level and enrichment keys, address attributes) and the keys whose
  type is set by hand; these win over derived keys;
- data/indextemplate/clashes.tsv: keys that one element writes as a value
  while others write keys below them; the object is kept;
- src/outputs/utils/ecs.cpp: the ECS rules (kRows) and constant attributes
  (ECSAttrs), which move and add keys in the ECS schema.

Enrichment copies every key under one of "ruzu.src.", "ruzu.dst.",
"ruzu.client." and "ruzu.server." to the other three roles, so a key under
one of them stands under all four.

Each key becomes one leaf of the explicit property tree, except the kept
identifiers of label kinds (".id" beside ".name"), which go to the dynamic
templates. No key is both a leaf and an object: a key under which another
one nests is an error of the data unless clashes.tsv names it. A numeric
key ending in ".timestamp" is a date.

Output: templates_table.cpp with the texts kTesselTemplate and
kEcsTemplate, each holding the eight placeholders (%s ISM, %s lifecycle,
%d shards, %d replicas, %s refresh interval, %s codec, %s default
pipeline, %s final pipeline) and no other per-cent sign.

Usage: scripts/gen_indextemplate.py [--root REPO] [--out DIR]
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gentables import DataError, cpp_string, first_line, main, read_data_file  # noqa: E402

SCRIPT = "gen_indextemplate.py"
DATA = "data/indextemplate"
SRC = "src/outputs/search"
ECS_SOURCE = "src/outputs/utils/ecs.cpp"
SFLOW5_LAYOUTS = ("data/sflow5/counters", "data/sflow5/flows")

TYPES = {"keyword", "long", "integer", "short", "ip", "float", "double", "date", "geo_point",
         "boolean", "text"}
TRANSFORM_TYPES = {
    "unsigned": "long",
    "signed": "long",
    "float": "float",
    "string": "keyword",
    "ipAddress": "ip",
    "macAddress": "keyword",
    "boolean": "boolean",
    "octetArray": "keyword",
    "transform": "keyword",
}

SCHEMAS = {
    # name: (template version number, schema version)
    "tessel": (103, "1.3"),
    "ecs": (107000103, "1.7-1.3"),
}


def read_table(root, name, columns):
    """(where, cells as texts) of each row of data/indextemplate/<name>."""
    rel = f"{DATA}/{name}"
    data = read_data_file(os.path.join(root, rel), rel)
    if data.columns != columns:
        raise DataError(f"{rel}: the header is to be {' '.join(columns)}")
    for number, cells in data.rows:
        yield f"{rel}:{number}", [c.decode() for c in cells]


def read_kinds(root):
    kinds = {}
    for at, (kind, suffix, kind_type) in read_table(root, "kinds.tsv", ["kind", "suffix", "type"]):
        add_suffix(kinds.setdefault(kind, []), suffix, kind_type, at)
    return {kind: with_kept_ids(suffixes) for kind, suffixes in kinds.items()}


def add_suffix(entry, suffix, key_type, at):
    if suffix == "-":
        if key_type != "-":
            raise DataError(f"{at}: a kind without keys has the type -")
        return
    if key_type != "=" and key_type not in TYPES:
        raise DataError(f"{at}: unknown type {key_type}")
    entry.append((suffix, key_type))


def with_kept_ids(suffixes):
    """(suffix, type, dynamic): an ".id" beside a ".name" is a kept identifier."""
    names = {s for s, _ in suffixes}
    return [(s, t, s.endswith(".id") and s[:-3] + ".name" in names) for s, t in suffixes]


def known_transform(transform, at):
    if transform not in TRANSFORM_TYPES:
        raise DataError(f"{at}: unknown transform {transform}")
    return transform


def read_values(root):
    """{(kind, transform): [(suffix, type, dynamic)]} from values.tsv."""
    values = {}
    columns = ["kind", "transform", "suffix", "type"]
    for at, (kind, transform, suffix, key_type) in read_table(root, "values.tsv", columns):
        entry = values.setdefault((kind, known_transform(transform, at)), [])
        add_suffix(entry, suffix, key_type, at)
    return {k: with_kept_ids(v) for k, v in values.items()}


def read_enrich(root):
    """{enrich kind: (transforms read, [(pattern, type, dynamic)])} from enrich.tsv."""
    enrich = {}
    columns = ["enrich", "reads", "key", "type"]
    for at, (kind, reads, pattern, key_type) in read_table(root, "enrich.tsv", columns):
        if key_type not in TYPES:
            raise DataError(f"{at}: unknown type {key_type}")
        if pattern.count("*") != 1:
            raise DataError(f"{at}: the key holds one * for the field's name")
        transforms = None if reads == "*" else {known_transform(t, at) for t in reads.split(",")}
        entry = enrich.setdefault(kind, (transforms, []))
        if entry[0] != transforms:
            raise DataError(f"{at}: {kind} reads other values in an earlier row")
        entry[1].append((pattern, key_type))
    return {kind: (reads, with_kept_ids(patterns)) for kind, (reads, patterns) in enrich.items()}


def elements(root):
    """(where, transform, name, translate, enrich) of every element of the
    element tables, every field of the sRuzu layouts and every field that
    the sRuzu readers build by hand."""
    sources = []
    folder = os.path.join(root, "data/ie")
    for entry in sorted(os.listdir(folder)):
        if entry.endswith(".tsv"):
            sources.append(f"data/ie/{entry}")
    for folder in SFLOW5_LAYOUTS:
        layouts = read_data_file(os.path.join(root, folder, "layouts.tsv"), f"{folder}/layouts.tsv")
        # A layout reads <layout>.tsv, or the file its "fields" cell names.
        shared = layouts.columns.index("fields") if "fields" in layouts.columns else None
        for _, cells in layouts.rows:
            name = (cells[shared] if shared is not None else b"") or cells[0]
            rel = f"{folder}/{name.decode()}.tsv"
            if rel not in sources:
                sources.append(rel)
    sources.append(f"{DATA}/fields.tsv")
    for rel in sources:
        data = read_data_file(os.path.join(root, rel), rel)
        at = {c: data.columns.index(c) for c in ("transform", "name", "translate", "enrich")}
        for number, cells in data.rows:
            yield (f"{rel}:{number}", *(cells[at[c]].decode()
                                        for c in ("transform", "name", "translate", "enrich")))


def derived_keys(root, kinds, values, enrich):
    """{key: (type, dynamic)} from the element tables, the sRuzu layouts and
    the fields built by hand; a key that several write takes a type that holds
    all their values."""
    written = {}
    for where, transform, name, kind, enrich_kind in elements(root):
        if transform == "skip" or not name:
            continue
        own = TRANSFORM_TYPES[known_transform(transform, where)]
        for suffix, key_type, dynamic in values.get((kind, transform),
                                                    kinds.get(kind, [("", "=", False)])):
            written.setdefault(name + suffix, []).append(
                (own if key_type == "=" else key_type, dynamic))
        reads, patterns = enrich.get(enrich_kind, (set(), []))
        if reads is None or transform in reads:
            for pattern, key_type, dynamic in patterns:
                written.setdefault(pattern.replace("*", name), []).append((key_type, dynamic))
    return {key: (joined({t for t, _ in entries}, key), all(d for _, d in entries))
            for key, entries in written.items()}


def read_keys(root):
    rows = []
    for at, (key, key_type, schema) in read_table(root, "keys.tsv", ["key", "type", "schema"]):
        if key_type not in TYPES:
            raise DataError(f"{at}: unknown type {key_type}")
        if schema not in ("both", "tessel", "ecs"):
            raise DataError(f"{at}: schema is both, tessel or ecs")
        rows.append((key, key_type, schema))
    return rows


def read_clashes(root):
    return {key for _, (key,) in read_table(root, "clashes.tsv", ["key"])}


def read_ecs(root):
    """The ECS rules [(source, target)] and the constant attributes' keys."""
    with open(os.path.join(root, ECS_SOURCE), encoding="utf-8") as f:
        text = f.read()
    block = re.search(r"constexpr Row kRows\[\] = \{\n(.*?)\n\};", text, re.S)
    attrs = re.search(r"ECSAttrs\(\) \{(.*?)\};", text, re.S)
    if not block or not attrs:
        raise DataError(f"{ECS_SOURCE}: kRows or ECSAttrs not found")
    rules = re.findall(r'\{"([^"]+)", "([^"]+)", k\w+\},', block.group(1))
    if len(rules) != block.group(1).count("\n") + 1:
        raise DataError(f"{ECS_SOURCE}: a row of kRows is not of the form {{\"a\", \"b\", kX}},")
    return rules, re.findall(r'\{"([^"]+)", Text::Static\(', attrs.group(1))


ROLES = ("ruzu.src.", "ruzu.dst.", "ruzu.client.", "ruzu.server.")


def joined(types, where):
    """The one type that holds the values of all `types`."""
    if len(types) == 1:
        return next(iter(types))
    if types <= {"long", "integer", "short"}:
        return "long"
    if types <= {"long", "integer", "short", "float", "double"}:
        return "double"
    if "keyword" in types and not types & {"text", "geo_point"}:
        return "keyword"
    raise DataError(f"{where}: no type holds {' and '.join(sorted(types))}")


def with_roles(keys):
    """Every key under one role prefix also under the other three, all four
    of a type that holds what any of them is written with: enrichment copies
    client and server to source and destination and back."""
    by_rest = {}
    for key, entry in keys.items():
        for role in ROLES:
            if key.startswith(role):
                by_rest.setdefault(key[len(role):], []).append(entry)
    out = dict(keys)
    for rest, entries in by_rest.items():
        key_type = joined({t for t, _ in entries}, f"the roles' {rest}")
        dynamic = any(d for _, d in entries)
        for role in ROLES:
            out[role + rest] = (key_type, dynamic)
    return out


def schema_keys(schema, derived, extra, rules, attrs, clashes):
    keys = dict(derived)
    for key, key_type, row_schema in extra:
        if row_schema in ("both", schema):
            keys[key] = (key_type, False)
    keys = with_roles(keys)
    if schema == "ecs":
        for source, target in rules:
            if source in keys:
                keys.setdefault(target, (keys[source][0], False))
        for source, _ in rules:
            keys.pop(source, None)
        for key in attrs:
            keys.setdefault(key, ("keyword", False))
        for key, key_type, row_schema in extra:
            if row_schema == "ecs":
                keys[key] = (key_type, False)
    out = {}
    for key, (key_type, dynamic) in keys.items():
        if "%" in key or '"' in key or "\\" in key:
            raise DataError(f"the key {key!r} cannot stand in a template text")
        if key.endswith(".timestamp") and key_type in ("long", "integer", "short"):
            key_type = "date"
        out[key] = (key_type, dynamic)
    # A key under which another one nests cannot be a leaf of the tree.
    inner = set()
    for key in out:
        parts = key.split(".")
        for i in range(1, len(parts)):
            inner.add(".".join(parts[:i]))
    both = sorted(k for k in out if k in inner)
    unnamed = [k for k in both if k not in clashes]
    if unnamed:
        raise DataError(f"{schema}: keys both a value and an object, not in "
                        f"{DATA}/clashes.tsv: {', '.join(unnamed)}")
    stale = sorted(k for k in clashes if k not in both)
    if schema == "tessel" and stale:
        raise DataError(f"{DATA}/clashes.tsv names keys that clash no more: {', '.join(stale)}")
    return {k: v for k, v in out.items() if k not in inner}


def leaf(key_type, key):
    if key_type == "text" and key == "message":
        return '{"type": "text", "norms": false}'
    return f'{{"type": "{key_type}"}}'


def tree_lines(tree, depth, out):
    pad = "  " * depth
    names = sorted(tree)
    for i, name in enumerate(names):
        comma = "," if i < len(names) - 1 else ""
        node = tree[name]
        if isinstance(node, str):
            out.append(f'{pad}"{name}": {node}{comma}')
            continue
        out.append(f'{pad}"{name}": {{')
        out.append(f'{pad}  "type": "object",')
        out.append(f'{pad}  "properties": {{')
        tree_lines(node, depth + 2, out)
        out.append(f"{pad}  }}")
        out.append(f"{pad}}}{comma}")


def template_text(schema, keys):
    number, version = SCHEMAS[schema]
    explicit = {k: t for k, (t, d) in keys.items() if not d}
    dynamic = sorted((k, t) for k, (t, d) in keys.items() if d)
    tree = {}
    for key in sorted(explicit):
        node = tree
        parts = key.split(".")
        for part in parts[:-1]:
            node = node.setdefault(part, {})
        node[parts[-1]] = leaf(explicit[key], key)
    lines = [
        "{",
        '  "order": 0,',
        f'  "version": {number},',
        f'  "index_patterns": "norvane-flow-{schema}-{version}-*",',
        '  "settings": {',
        "    %s",
        '    "index": {',
        "      %s",
        '      "number_of_shards": %d,',
        '      "number_of_replicas": %d,',
        '      "refresh_interval": "%s",',
        '      "codec": "%s",',
        '      "default_pipeline": "%s",',
        '      "final_pipeline": "%s",',
        '      "mapping": {',
        '        "ignore_malformed": true,',
        '        "total_fields": {',
        '          "limit": 16384',
        "        }",
        "      }",
        "    }",
        "  },",
        '  "mappings": {',
        '    "_meta": {',
        f'      "version": "{version}"',
        "    },",
        '    "_source": {',
        '      "enabled": true',
        "    },",
        '    "numeric_detection": false,',
        '    "dynamic_templates": [',
    ]
    for key, key_type in dynamic:
        lines.append(f'      {{"{key}": {{"path_match": "{key}", "mapping": {{"type": "{key_type}"}}}}}},')
    lines += [
        '      {"string_fields": {"match": "*", "match_mapping_type": "string", '
        '"mapping": {"type": "keyword"}}}',
        "    ],",
        '    "properties": {',
    ]
    tree_lines(tree, 3, lines)
    lines += ["    }", "  }", "}"]
    return "\n".join(lines) + "\n"


def generate(root):
    derived = derived_keys(root, read_kinds(root), read_values(root), read_enrich(root))
    extra = read_keys(root)
    clashes = read_clashes(root)
    rules, attrs = read_ecs(root)
    out = [first_line(SCRIPT, f"data/ie/, data/sflow5/counters/, {DATA}/ and {ECS_SOURCE}"),
           "// clang-format off",
           '#include "outputs/search/templates_table.h"',
           "",
           "namespace ostrel::outputs::search::data {",
           ""]
    for schema, name in (("tessel", "kTesselTemplate"), ("ecs", "kEcsTemplate")):
        text = template_text(schema, schema_keys(schema, derived, extra, rules, attrs, clashes))
        out.append(f"const std::string_view {name} =")
        body = text.encode("utf-8").split(b"\n")[:-1]
        for i, line in enumerate(body):
            end = ";" if i == len(body) - 1 else ""
            literal = cpp_string(line + b"\n")
            out.append(f'    "{literal}"{end}')
        out.append("")
    out += ["}  // namespace ostrel::outputs::search::data", ""]
    return {f"{SRC}/templates_table.cpp": "\n".join(out)}


if __name__ == "__main__":
    sys.exit(main(generate, SCRIPT, [SRC], sys.argv[1:]))
