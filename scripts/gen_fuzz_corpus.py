#!/usr/bin/env python3
"""Writes the hostile inputs of the decoders' fuzz corpora.

Each input is what a hostile or broken exporter sends: datagrams whose work
or memory would grow past their size (records that consume no bytes,
templates of thousands of fields, floods of templates and options data),
headers whose counts lie, random version words, and real exporters'
datagrams to be cut and changed by the fuzzer. The decoding-entry fuzzer
(src/decoder/nflow/decode/fuzz) takes one datagram per input; the templated
fuzzer (src/decoder/nflow/templated/fuzz) takes a run of datagrams,
each behind a 2-byte big-endian length, decoded in order into one set of
caches. libFuzzer caps an input at 65,535 bytes, so the floods are as large
as fits in that.

Usage: scripts/gen_fuzz_corpus.py [VENDOR_DATAGRAMS_DIR]

VENDOR_DATAGRAMS_DIR holds the captured datagrams (*.dat) of the
logstash-codec-netflow test suite; it defaults to ../shared/testdata/flows
beside the repository. The files written are the same on every run.
"""

import random
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DECODE = ROOT / "src/decoder/nflow/decode"
ENTRY_CORPUS = DECODE / "fuzz/corpus"
TEMPLATED_CORPUS = ROOT / "src/decoder/nflow/templated/fuzz/corpus"
MAX_INPUT = 65535


def u16(v):
    return struct.pack(">H", v & 0xFFFF)


def u32(v):
    return struct.pack(">I", v & 0xFFFFFFFF)


def v9_header(count=1, source_id=1):
    # version, record count, uptime, export seconds, sequence, source id
    return u16(9) + u16(count) + u32(10000) + u32(1600000000) + u32(100) + u32(source_id)


def ipfix_header(length, domain=7):
    # version, message length, export seconds, sequence, observation domain
    return u16(10) + u16(length) + u32(1600000000) + u32(100) + u32(domain)


def flowset(set_id, body):
    return u16(set_id) + u16(4 + len(body)) + body


def v9_template(template_id, fields):
    """A template record: its id, its count and (type, length) pairs."""
    return u16(template_id) + u16(len(fields)) + b"".join(u16(t) + u16(n) for t, n in fields)


def ipfix_message(sets, domain=7):
    body = b"".join(sets)
    return ipfix_header(16 + len(body), domain) + body


def run(*datagrams):
    """A templated-fuzzer input: each datagram behind its 2-byte length."""
    out = b"".join(u16(len(d)) + d for d in datagrams)
    assert len(out) <= MAX_INPUT, len(out)
    return out


def fill(head, unit, limit):
    """`head` followed by as many copies of `unit` as keep it within `limit`."""
    return head + unit * ((limit - len(head)) // len(unit))


# --- the inputs --------------------------------------------------------------

# A template of no fields (padded to a whole template record) makes every
# data flowset a source of records that consume no bytes.
EMPTY_TEMPLATE = flowset(0, v9_template(256, []) + b"\0" * 4)
EMPTY_DATA_FLOWSET = flowset(256, b"\0" * 4)

# 16,000 fields of length 0: a record walks them all and reads nothing.
ZERO_LENGTH_TEMPLATE = flowset(0, v9_template(256, [(1, 0)] * 16000))
HUNDRED_DATA_FLOWSETS = EMPTY_DATA_FLOWSET * 100

# Templates of many fields, each under a new template id and source id.
TEMPLATE_FIELDS = [(1, 4), (2, 4), (8, 4), (12, 4)] * 62


def template_flood_datagram(k, templates):
    records = b"".join(v9_template(256 + k * templates + j, TEMPLATE_FIELDS) for j in range(templates))
    return v9_header(templates, source_id=1000 + k) + flowset(0, records)


# IPFIX VRF options (scope VRF id, option VRF name, variable length): every
# record names another VRF.
VRF_OPTIONS_TEMPLATE = flowset(3, u16(300) + u16(2) + u16(1) + u16(234) + u16(4) + u16(236) + u16(0xFFFF))


def vrf_data_sets(first, limit):
    sets = []
    size = 0
    vrf = first
    while True:
        records = b"".join(u32(vrf + j) + b"\x04" + b"v%03d" % ((vrf + j) % 1000) for j in range(100))
        one = flowset(300, records)
        if size + len(one) > limit:
            return b"".join(sets), vrf
        sets.append(one)
        size += len(one)
        vrf += 100


def lying_legacy_headers():
    """v1, v5 and v7 headers that announce 65,535 flows and carry none."""
    v1 = u16(1) + u16(0xFFFF) + u32(10000) + u32(1600000000) + u32(0)
    v5 = u16(5) + u16(0xFFFF) + u32(10000) + u32(1600000000) + u32(0) + u32(100) + b"\x01\x02" + u16(0)
    v7 = u16(7) + u16(0xFFFF) + u32(10000) + u32(1600000000) + u32(0) + u32(100) + u32(0)
    return {"legacy_v1_announces_65535": v1, "legacy_v5_announces_65535": v5,
            "legacy_v7_announces_65535": v7}


def random_version_words(rng):
    known = {0, 1, 5, 6, 7, 9, 10}
    out = {}
    for n, size in enumerate((24, 200, 1400)):
        word = rng.choice([w for w in range(65536) if w not in known])
        out[f"random_version_word_{n}"] = u16(word) + bytes(rng.randrange(256) for _ in range(size - 2))
    return out


def entry_inputs(rng):
    """Single datagrams for the decoding-entry fuzzer."""
    vrf_sets, _ = vrf_data_sets(1, MAX_INPUT - 16 - len(VRF_OPTIONS_TEMPLATE))
    inputs = {
        "v9_empty_template_amplifier":
            fill(v9_header() + EMPTY_TEMPLATE, EMPTY_DATA_FLOWSET, 65500),
        "v9_zero_length_fields": v9_header() + ZERO_LENGTH_TEMPLATE + HUNDRED_DATA_FLOWSETS,
        "v9_template_flood": template_flood_datagram(0, 60),
        "ipfix_vrf_flood": ipfix_message([VRF_OPTIONS_TEMPLATE, vrf_sets]),
    }
    inputs.update(lying_legacy_headers())
    inputs.update(random_version_words(rng))
    return inputs


def templated_inputs():
    """Runs of datagrams for the templated fuzzer."""
    amplifier = fill(v9_header(), EMPTY_DATA_FLOWSET, MAX_INPUT - 4 - len(v9_header() + EMPTY_TEMPLATE) - 2)
    zero_data = v9_header() + HUNDRED_DATA_FLOWSETS
    floods = [template_flood_datagram(k, 4) for k in range(15)]
    vrf_template = ipfix_message([VRF_OPTIONS_TEMPLATE])
    vrf_sets, _ = vrf_data_sets(1, MAX_INPUT - 4 - 16 - len(vrf_template) - 4)
    return {
        "v9_empty_template_amplifier": run(v9_header() + EMPTY_TEMPLATE, amplifier),
        "v9_zero_length_fields": run(v9_header() + ZERO_LENGTH_TEMPLATE, zero_data),
        "v9_template_flood": run(*floods),
        "ipfix_vrf_flood": run(vrf_template, ipfix_message([vrf_sets])),
    }


# Real exporters' datagrams: single ones that carry their own templates, and
# template-then-data runs. The fuzzer cuts and changes them; the replay tests
# cut them at every length.
VENDOR_SINGLE = [
    "netflow5_test_juniper_mx80.dat",
    "netflow9_test_0length_fields_tpl_data.dat",
    "netflow9_test_invalid01.dat",
    "netflow9_test_cisco_1941K9.dat",
    "ipfix_test_ixia_tpldata256.dat",
]
VENDOR_RUNS = {
    "vendor_v9_cisco_asa": ["netflow9_test_cisco_asa_1_tpl.dat", "netflow9_test_cisco_asa_1_data.dat"],
    "vendor_v9_cisco_wlc": ["netflow9_test_cisco_wlc_8510_tpl_262.dat", "netflow9_test_cisco_wlc_tpl.dat",
                            "netflow9_test_cisco_wlc_data261.dat"],
    "vendor_v9_macaddr": ["netflow9_test_macaddr_tpl.dat", "netflow9_test_macaddr_data.dat"],
    "vendor_ipfix_mikrotik": ["ipfix_test_mikrotik_tpl.dat", "ipfix_test_mikrotik_data258.dat"],
    "vendor_ipfix_barracuda": ["ipfix_test_barracuda_tpl.dat", "ipfix_test_barracuda_data256.dat"],
}


def vendor_inputs(vendor):
    entry = {"vendor_" + Path(name).stem: (vendor / name).read_bytes() for name in VENDOR_SINGLE}
    templated = {name: run(*((vendor / f).read_bytes() for f in files))
                 for name, files in VENDOR_RUNS.items()}
    return entry, templated


def write(folder, inputs):
    for name, data in sorted(inputs.items()):
        assert len(data) <= MAX_INPUT, (name, len(data))
        (folder / (name + ".bin")).write_bytes(data)
        print(f"{folder.relative_to(ROOT)}/{name}.bin: {len(data)} bytes")


def main():
    vendor = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT.parent / "shared/testdata/flows"
    rng = random.Random(18)
    entry = entry_inputs(rng)
    templated = templated_inputs()
    vendor_entry, vendor_templated = vendor_inputs(vendor)
    entry.update(vendor_entry)
    templated.update(vendor_templated)
    write(ENTRY_CORPUS, entry)
    write(TEMPLATED_CORPUS, templated)


if __name__ == "__main__":
    main()
