#!/usr/bin/env python3
"""Writes the service-port weight table from the IANA service-name table
and data/serviceports/.

The data:

    data/enum/iana/ServiceNames.tsv   key ("TCP:443")  label
    data/serviceports/weights.tsv     proto  port  weight
    data/serviceports/counts.tsv      proto  weight  count

Every TCP and UDP port that the service-name table names is listed, at
weight 8 below 1024 and 2 from 1024 upwards. A row of weights.tsv sets the
weight (1 to 255) of one port of TCP, UDP, DCCP or SCTP, adding the port when
the service-name table lacks it, or with the weight "-" leaves a named port
out. DCCP and SCTP have only the ports weights.tsv lists. counts.tsv states
how many TCP and UDP ports each weight must have; any difference fails the
run, as does a weight that counts.tsv does not name.

Output: src/decoder/nflow/enrich/service_ports_table.cpp (the rows sorted by
protocol number and port).

Usage: scripts/gen_service_ports.py [--root REPO] [--out DIR]
"""

import collections
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gentables import DataError, first_line, main, read_rows  # noqa: E402

SCRIPT = "gen_service_ports.py"
SERVICE_NAMES = "data/enum/iana/ServiceNames.tsv"
WEIGHTS = "data/serviceports/weights.tsv"
COUNTS = "data/serviceports/counts.tsv"
OUT_DIR = "src/decoder/nflow/enrich"
OUT = f"{OUT_DIR}/service_ports_table.cpp"
PROTOCOLS = {"TCP": 6, "UDP": 17, "DCCP": 33, "SCTP": 132}
DEFAULTED = ("TCP", "UDP")


def number(cell, at, what, low, high):
    if not cell.isdigit() or not low <= int(cell) <= high:
        raise DataError(f"{at}: the {what} {cell!r} is not a number from {low} to {high}")
    return int(cell)


def generate(root):
    named = collections.defaultdict(set)
    for at, (key, _) in read_rows(root, SERVICE_NAMES, ["key", "label"]):
        proto, _, port = key.partition(":")
        if proto in DEFAULTED:
            named[proto].add(number(port, at, "port", 0, 65535))
    table = {p: {port: (8 if port < 1024 else 2) for port in named[p]} for p in PROTOCOLS}
    seen = set()
    for at, (proto, port, weight) in read_rows(root, WEIGHTS, ["proto", "port", "weight"]):
        if proto not in PROTOCOLS:
            raise DataError(f"{at}: unknown protocol {proto!r}")
        port = number(port, at, "port", 0, 65535)
        if (proto, port) in seen:
            raise DataError(f"{at}: {proto} {port} again")
        seen.add((proto, port))
        if weight == "-":
            if port not in named[proto]:
                raise DataError(f"{at}: {proto} {port} is left out but not named")
            del table[proto][port]
        else:
            table[proto][port] = number(weight, at, "weight", 1, 255)
    want = collections.defaultdict(dict)
    for at, (proto, weight, count) in read_rows(root, COUNTS, ["proto", "weight", "count"]):
        want[proto][number(weight, at, "weight", 1, 255)] = number(count, at, "count", 0, 65536)
    faults = []
    for proto in DEFAULTED:
        got = collections.Counter(table[proto].values())
        for weight in sorted(set(got) | set(want[proto])):
            if got.get(weight, 0) != want[proto].get(weight, 0):
                faults.append(f"{proto} weight {weight}: {got.get(weight, 0)} ports, "
                              f"{COUNTS} states {want[proto].get(weight, 0)}")
    if faults:
        raise DataError("; ".join(faults))
    lines = [
        first_line(SCRIPT, f"{SERVICE_NAMES}, {WEIGHTS} and {COUNTS}"),
        "// clang-format off",
        '#include "decoder/nflow/enrich/service_ports.h"',
        "",
        "namespace ostrel::decoder::nflow::enrich {",
        "namespace {",
        "",
        "constexpr ServicePort kRows[] = {",
    ]
    total = 0
    for proto, code in sorted(PROTOCOLS.items(), key=lambda item: item[1]):
        for port, weight in sorted(table[proto].items()):
            lines.append(f"    {{{code}, {port}, {weight}}},")
            total += 1
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        f"// {total} rows.",
        "const std::span<const ServicePort> kServicePorts(kRows);",
        "",
        "}  // namespace ostrel::decoder::nflow::enrich",
        "",
    ]
    return {OUT: "\n".join(lines)}


if __name__ == "__main__":
    sys.exit(main(generate, SCRIPT, [OUT_DIR], sys.argv[1:]))
