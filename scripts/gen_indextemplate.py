#!/usr/bin/env python3
"""Writes the two index template texts of src/outputs/utils/indextemplate/.

The field lists are made from the keys the collector can write:

- data/ie/*.tsv: every element's name, its value type (transform) and its
  translation kind;
- data/indextemplate/kinds.tsv: the keys each translation kind writes, as
  suffixes of the element's name, with their mapping types;
- data/indextemplate/keys.tsv: the keys no element names (seeded,
  datagram-level and enrichment keys, address attributes) and the keys whose
  type is set by hand; these win over derived keys;
- src/outputs/utils/ecs.cpp: the ECS rules (kRows) and constant attributes
  (ECSAttrs), which move and add keys in the ECS schema.

Each key becomes one leaf of the explicit property tree, except the kept
identifiers of label kinds (".id" beside ".name"), which go to the dynamic
templates, and a key under which another key nests (a leaf cannot also be
an object), which goes there too. A key ending in ".timestamp" is a date.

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
SRC = "src/outputs/utils/indextemplate"
ECS_SOURCE = "src/outputs/utils/ecs.cpp"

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


def read_kinds(root):
    rel = f"{DATA}/kinds.tsv"
    data = read_data_file(os.path.join(root, rel), rel)
    if data.columns != ["kind", "suffix", "type"]:
        raise DataError(f"{rel}: the header is to be kind suffix type")
    kinds = {}
    for number, (kind, suffix, kind_type) in ((n, [c.decode() for c in cells])
                                               for n, cells in data.rows):
        at = f"{rel}:{number}"
        entry = kinds.setdefault(kind, [])
        if suffix == "-":
            if kind_type != "-":
                raise DataError(f"{at}: a kind without keys has the type -")
            continue
        if kind_type != "=" and kind_type not in TYPES:
            raise DataError(f"{at}: unknown type {kind_type}")
        entry.append((suffix, kind_type))
    for kind, suffixes in kinds.items():
        names = {s for s, _ in suffixes}
        kinds[kind] = [(s, t, s.endswith(".id") and s[:-3] + ".name" in names)
                       for s, t in suffixes]
    return kinds


def derived_keys(root, kinds):
    """{key: (type, dynamic)} from the element tables."""
    keys = {}
    folder = os.path.join(root, "data/ie")
    for entry in sorted(os.listdir(folder)):
        if not entry.endswith(".tsv"):
            continue
        rel = f"data/ie/{entry}"
        data = read_data_file(os.path.join(folder, entry), rel)
        at_transform = data.columns.index("transform")
        at_name = data.columns.index("name")
        at_translate = data.columns.index("translate")
        for number, cells in data.rows:
            transform = cells[at_transform].decode()
            name = cells[at_name].decode()
            kind = cells[at_translate].decode()
            if transform == "skip" or not name:
                continue
            if transform not in TRANSFORM_TYPES:
                raise DataError(f"{rel}:{number}: unknown transform {transform}")
            own = TRANSFORM_TYPES[transform]
            for suffix, key_type, dynamic in kinds.get(kind, [("", "=", False)]):
                keys.setdefault(name + suffix, (own if key_type == "=" else key_type, dynamic))
    return keys


def read_keys(root):
    rel = f"{DATA}/keys.tsv"
    data = read_data_file(os.path.join(root, rel), rel)
    if data.columns != ["key", "type", "schema"]:
        raise DataError(f"{rel}: the header is to be key type schema")
    rows = []
    for number, cells in data.rows:
        key, key_type, schema = (c.decode() for c in cells)
        if key_type not in TYPES:
            raise DataError(f"{rel}:{number}: unknown type {key_type}")
        if schema not in ("both", "tessel", "ecs"):
            raise DataError(f"{rel}:{number}: schema is both, tessel or ecs")
        rows.append((key, key_type, schema))
    return rows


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


def schema_keys(schema, derived, extra, rules, attrs):
    keys = dict(derived)
    for key, key_type, row_schema in extra:
        if row_schema in ("both", schema):
            keys[key] = (key_type, False)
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
        if key.endswith(".timestamp"):
            key_type = "date"
        out[key] = (key_type, dynamic)
    # A key under which another one nests cannot be a leaf of the tree.
    inner = set()
    for key in out:
        parts = key.split(".")
        for i in range(1, len(parts)):
            inner.add(".".join(parts[:i]))
    return {k: (t, d or k in inner) for k, (t, d) in out.items()}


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
    kinds = read_kinds(root)
    derived = derived_keys(root, kinds)
    extra = read_keys(root)
    rules, attrs = read_ecs(root)
    out = [first_line(SCRIPT, f"data/ie/, {DATA}/ and {ECS_SOURCE}"),
           "// clang-format off",
           '#include "outputs/utils/indextemplate/templates_table.h"',
           "",
           "namespace ostrel::outputs::utils::indextemplate::data {",
           ""]
    for schema, name in (("tessel", "kTesselTemplate"), ("ecs", "kEcsTemplate")):
        text = template_text(schema, schema_keys(schema, derived, extra, rules, attrs))
        out.append(f"const std::string_view {name} =")
        body = text.encode("utf-8").split(b"\n")[:-1]
        for i, line in enumerate(body):
            end = ";" if i == len(body) - 1 else ""
            literal = cpp_string(line + b"\n")
            out.append(f'    "{literal}"{end}')
        out.append("")
    out += ["}  // namespace ostrel::outputs::utils::indextemplate::data", ""]
    return {f"{SRC}/templates_table.cpp": "\n".join(out)}


if __name__ == "__main__":
    sys.exit(main(generate, SCRIPT, [SRC], sys.argv[1:]))
