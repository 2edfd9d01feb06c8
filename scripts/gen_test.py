#!/usr/bin/env python3
"""Tests of the table generators on small data trees made here.

Usage: scripts/gen_test.py (standard library unittest; exits 1 on a failure)
"""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from gentables import DataError, cpp_string, read_data_file, unescape  # noqa: E402

IE_HEADER = "enterprise\tid\tpen\trev\ttransform\tname\ttranslate\tenrich\n"
COUNTER_FORMATS_HEADER = "enterprise\tformat\tname\tdecoding\tlayouts\n"
COUNTER_FIELDS_HEADER = "bytes\ttransform\tname\ttranslate\tenrich\n"
FLOW_LAYOUTS_HEADER = "layout\tpen\tsize\tfields\trecord\n"
HAND_FIELDS_HEADER = "struct\tmember\ttransform\tname\ttranslate\tenrich\n"
ECS_SOURCE = """constexpr Row kRows[] = {
    {"b.name", "e.b", kNone},
};
const Record& ECSAttrs() {
  static const Record* attrs = new Record{
      {"ecs.version", Text::Static("1.7.0")},
  };
"""


class Tree:
    """A repository of data files in a temporary directory."""

    def __init__(self, files):
        self._dir = tempfile.TemporaryDirectory(prefix="gen_test.")
        self.root = self._dir.name
        for rel, text in files.items():
            self.write(rel, text)

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(text.encode() if isinstance(text, str) else text)

    def read(self, rel):
        with open(os.path.join(self.root, rel), encoding="utf-8") as f:
            return f.read()

    def run(self, script, *args):
        return subprocess.run([sys.executable, os.path.join(HERE, script), "--root", self.root, *args],
                              capture_output=True, text=True)

    def close(self):
        self._dir.cleanup()


def index_tree(extra=None):
    """small_tree with the ECS rules the index template generator reads."""
    return small_tree({"src/outputs/utils/ecs.cpp": ECS_SOURCE, **(extra or {})})
HANDLINGS_HEADER = "rows\tkind\thandler\ttable\tgate\tflags\tconvert\n"
FLAGS_HEADER = "table\tmask\tname\ttest\tgroup\n"
SERVICE_PORT_WEIGHTS_HEADER = "proto\tport\tweight\n"
SERVICE_PORT_COUNTS_HEADER = "proto\tweight\tcount\n"
SETTINGS_HEADER = "field\tvariable\tdefault\trules\tkind\n"
SETTINGS_GROUP_HEADER = "field\tsuffix\tdefault\trules\tkind\n"


def small_tree(extra=None):
    files = {
        "data/enum/demo/index.tsv": "# The demo tables.\nfile\theading\ttables\nfirst\tFirst things\tB A\n",
        "data/enum/demo/A.tsv": "# Codes to labels.\ncode\tlabel\n7\tseven\n0x02\ttwo\n",
        "data/enum/demo/B.tsv": "code\tlabel\tdetail\n1\tone\tthe first\n",
        "data/enum/demo/C.tsv": "key\tlabel\nb\tbee\na\ttab\\there\n",
        "data/enum/demo/D.tsv": "outer\tinner\tlabel\n3\t1\tx\n1\t0\tReserved\n1\t1\tReserved\n",
        "data/enum/3x/E.tsv": "code\tlabel\n",
        "data/enum/3x/index.tsv": "file\theading\ttables\n",
        "data/ie/things.tsv": "# Some elements.\n" + IE_HEADER
        + "9\t2\t9\t0\tstring\tb.name\t\t\n0\t1\t0\t1\tunsigned\ta.name\tkind\t\n",
        "data/sflow5/counters/formats.tsv": COUNTER_FORMATS_HEADER
        + "0\t2\tsecond\tlayout\tTwo\n0\t1\tfirst\tsfp\tOne Lane\n",
        "data/sflow5/counters/layouts.tsv": "layout\tpen\tsize\nOne\t14706\t6\nLane\t14706\t4\nTwo\t9\t0\n",
        "data/sflow5/counters/One.tsv": "# The first part.\n" + COUNTER_FIELDS_HEADER
        + "4\tunsigned\ta.count\tsflow_uint32\t\n2\tskip\t\tskip\t\n",
        "data/sflow5/counters/Lane.tsv": COUNTER_FIELDS_HEADER + "4\tsigned\tb.t\tx\ty\n",
        "data/sflow5/counters/Two.tsv": COUNTER_FIELDS_HEADER + "prefixed\tstring\tc.name\tstring_nonempty\t\n",
        "data/indextemplate/kinds.tsv": "kind\tsuffix\ttype\nkind\t.name\tkeyword\nkind\t.id\tlong\n",
        "data/indextemplate/keys.tsv": "key\ttype\tschema\n@timestamp\tdate\tboth\n",
        "data/indextemplate/values.tsv": "kind\ttransform\tsuffix\ttype\n",
        "data/indextemplate/enrich.tsv": "enrich\treads\tkey\ttype\n",
        "data/sflow5/flows/layouts.tsv": FLOW_LAYOUTS_HEADER
        + "Tail\t14706\t4\t\tthe tail\nOut\t14706\t2\tWay\tway out\nIn\t14706\t2\tWay\tway in\n",
        "data/sflow5/flows/Tail.tsv": COUNTER_FIELDS_HEADER + "4\tunsigned\tf.seq\t\t\n",
        "data/sflow5/flows/Way.tsv": "# Either way.\n" + COUNTER_FIELDS_HEADER + "2\tunsigned\tf.port\tl4_port\t\n",
        "data/indextemplate/fields.tsv": HAND_FIELDS_HEADER,
        "data/indextemplate/clashes.tsv": "key\n",
        "data/translate/handlings.tsv": HANDLINGS_HEADER + "Handlings\t\tStoreUnchanged\t-\tall\t-\t-\n"
        + "LabelRows\tkind\tLabelPattern\tdemo/A\tall\t-\t-\n",
        "data/translate/flags.tsv": FLAGS_HEADER,
        "data/enum/iana/index.tsv": "file\theading\ttables\nservice_names_table\tService names\tServiceNames\n",
        "data/enum/iana/ServiceNames.tsv": "key\tlabel\nTCP:80\thttp (TCP/80)\nTCP:8\tx (TCP/8)\n"
        + "UDP:2000\ty (UDP/2000)\nSCTP:9\tdiscard (SCTP/9)\n",
        "data/serviceports/weights.tsv": SERVICE_PORT_WEIGHTS_HEADER
        + "TCP\t8\t-\nTCP\t80\t100\nTCP\t6881\t45\nSCTP\t9\t100\n",
        "data/serviceports/counts.tsv": SERVICE_PORT_COUNTS_HEADER
        + "TCP\t45\t1\nTCP\t100\t1\nUDP\t2\t1\n",
        "data/settings/tables.tsv": "package\trecord\theader\n"
        "demo\tConf\tdemo/conf.h\ndemo/sub\tSelfConf\tdemo/sub/sub.h\n",
        "data/settings/demo.tsv": "# The demo's settings.\n" + SETTINGS_HEADER
        + "Enable\tNV_RUZU_DEMO_ENABLE\tfalse\t\t\n"
        "Host\tNV_RUZU_DEMO_HOST\t@kDefaultHost\trequired_if=Enable true\t\n"
        "group:shared/pair\tNV_RUZU_DEMO_*\t\t\t\n"
        "Ports\t-\t-\t\t\n",
        "data/settings/demo/sub.tsv": SETTINGS_HEADER + "Size\tNV_RUZU_SUB_SIZE\t-\tmin=0\tplain_int\n"
        "group:shared/pair\tNV_RUZU_SUB_*\t\t\t\n",
        "data/settings/shared/pair.tsv": SETTINGS_GROUP_HEADER + "Name\tNAME\t\t\t\n"
        "Quote\tQUOTE\ta\"b\\\\c\toneof=x ''\t\n",
    }
    files.update(extra or {})
    return Tree(files)


def assert_refused(test, script, cases, tree_of=small_tree, nothing_written=False):
    """Each case (files, message): on a tree with those files the script fails
    and says message (and, with nothing_written, writes no source)."""
    for files, message in cases:
        with test.subTest(message=message):
            tree = tree_of(files)
            run = tree.run(script)
            test.assertEqual(run.returncode, 1)
            test.assertIn(message, run.stderr)
            if nothing_written:
                test.assertFalse(os.path.exists(os.path.join(tree.root, "src")), "nothing is written")
            tree.close()


class DataFileTest(unittest.TestCase):
    def test_escapes_stand_for_the_bytes_a_cell_cannot_hold(self):
        cases = [
            (rb"plain", b"plain"),
            (rb"a\tb", b"a\tb"),
            (rb"line\nnext\r", b"line\nnext\r"),
            (rb"back\\slash", b"back\\slash"),
            (rb"\x01\xff", b"\x01\xff"),
            (b"trailing blank ", b"trailing blank "),
        ]
        for cell, want in cases:
            with self.subTest(cell=cell):
                self.assertEqual(unescape(cell, "here"), want)

    def test_an_unknown_escape_is_an_error(self):
        for cell in (rb"a\q", b"end\\", rb"\x4"):
            with self.subTest(cell=cell), self.assertRaisesRegex(DataError, "unknown escape"):
                unescape(cell, "here")

    def test_faulty_files_name_the_file_and_line(self):
        cases = [
            ("code\tlabel\n1\tone\n2\n", r"x.tsv:3: 1 cells, the header names 2"),
            ("code\tlabel\n1\tone\n\n", r"x.tsv:3: empty line"),
            ("code\tlabel\r\n1\tone\r\n", r"x.tsv:2: carriage return"),
            ("code\tlabel\n1\tone", r"x.tsv: the last line has no line end"),
            ("# only a comment\n", r"x.tsv: no header line"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                tree = Tree({"x.tsv": text})
                with self.assertRaisesRegex(DataError, message):
                    read_data_file(os.path.join(tree.root, "x.tsv"), "x.tsv")
                tree.close()

    def test_cpp_strings_escape_quotes_and_control_bytes_in_octal(self):
        self.assertEqual(cpp_string('say "hi" \\'.encode()), 'say \\"hi\\" \\\\')
        # Octal keeps a digit that follows out of the escape.
        self.assertEqual(cpp_string(b"\t1"), "\\0111")
        self.assertEqual(cpp_string("Müller".encode()), "Müller")
        self.assertEqual(cpp_string(b"\xff"), "\\377")


class EnumGeneratorTest(unittest.TestCase):
    def setUp(self):
        self.tree = small_tree()

    def tearDown(self):
        self.tree.close()

    def generated(self):
        run = self.tree.run("gen_enums.py")
        self.assertEqual(run.returncode, 0, run.stderr)

    def test_rows_are_sorted_and_texts_laid_in_one_array(self):
        self.generated()
        cpp = self.tree.read("src/decoder/enum/demo/first.cpp")
        self.assertEqual(cpp.splitlines()[0],
                         "// Generated by scripts/gen_enums.py from data/enum/demo/{B,A}.tsv; do not edit.")
        self.assertIn(textwrap.dedent("""\
            constexpr char kAText[] =
                "two"  // 0x02
                "seven";  // 7

            constexpr CodeLabel kARows[] = {  // {code, offset, length}
                {0x02, 0, 3},
                {7, 3, 5},
            };
            """), cpp)
        self.assertIn('    "one" "the first";  // 1\n', cpp)
        self.assertIn("    {1, 0, 3, 9},\n", cpp)
        self.assertIn("constinit const Detail B{kBText, kBRows};", cpp)

    def test_text_keys_sort_by_bytes_and_a_tab_is_written_in_octal(self):
        self.generated()
        cpp = self.tree.read("src/decoder/enum/demo/demo.cpp")
        self.assertIn('    "a" "tab\\011here"\n    "b" "bee";\n', cpp)
        self.assertIn("    {0, 1, 8},\n    {9, 1, 3},\n", cpp)

    def test_nested_rows_share_one_array_and_repeated_texts_one_offset(self):
        self.generated()
        cpp = self.tree.read("src/decoder/enum/demo/demo.cpp")
        self.assertIn('constexpr char kDText[] =\n    "Reserved"  // 1 0\n    "x";  // 3 1\n', cpp)
        self.assertIn("constexpr CodeLabel kD_1[] = {  // {code, offset, length}\n"
                      "    {0, 0, 8},\n    {1, 0, 8},\n};", cpp)
        self.assertIn("    {1, CodeTable{kDText, kD_1}},\n    {3, CodeTable{kDText, kD_3}},\n", cpp)
        self.assertIn("constinit const NestedTable D{kDRows};", cpp)

    def test_the_header_declares_in_index_order_then_the_unlisted_tables(self):
        self.generated()
        header = self.tree.read("src/decoder/enum/demo/demo.h")
        self.assertEqual(header.splitlines()[0],
                         "// Generated by scripts/gen_enums.py from data/enum/demo/; do not edit.")
        self.assertIn(textwrap.dedent("""\
            // The demo tables.

            #include "decoder/enum/enum.h"

            namespace ostrel::decoder::enums::demo {

            // First things (first.cpp).

            extern const Detail B;
            // Codes to labels.
            extern const CodeTable A;

            extern const TextTable C;
            extern const NestedTable D;

            }  // namespace ostrel::decoder::enums::demo
            """), header)

    def test_a_new_data_file_is_enough_for_a_new_table(self):
        self.tree.write("data/enum/demo/New.tsv", "# Read by the kind \"new\".\ncode\tlabel\n5\tfive\n")
        self.generated()
        self.assertIn('// Read by the kind "new".\nextern const CodeTable New;',
                      self.tree.read("src/decoder/enum/demo/demo.h"))
        self.assertIn("constinit const CodeTable New{kNewText, kNewRows};",
                      self.tree.read("src/decoder/enum/demo/demo.cpp"))
        self.assertIn('{"enum/demo/New.tsv", &demo::New},', self.tree.read("src/decoder/enum/all_tables.h"))

    def test_an_empty_table_and_a_source_named_with_digits(self):
        self.generated()
        cpp = self.tree.read("src/decoder/enum/3x/3x.cpp")
        self.assertIn("namespace ostrel::decoder::enums::x3 {\n\nconstinit const CodeTable E{};\n", cpp)
        self.assertNotIn("namespace {", cpp)

    def test_faulty_data_is_refused_with_its_place(self):
        cases = [
            ({"data/enum/demo/A.tsv": "code\tlabel\n7\tseven\n0x7\tagain\n"},
             "data/enum/demo/A.tsv:3: the key of line 2 again"),
            ({"data/enum/demo/A.tsv": "code\tlabel\n7\t\n"}, "data/enum/demo/A.tsv:2: empty label"),
            ({"data/enum/demo/A.tsv": "code\tlabel\nseven\tx\n"}, "data/enum/demo/A.tsv:2: 'seven' is not a code"),
            ({"data/enum/demo/A.tsv": "code\tlabel\n18446744073709551616\tx\n"}, "does not fit in 64 bits"),
            ({"data/enum/demo/A.tsv": "code\tname\n"}, "data/enum/demo/A.tsv: header 'code name' names no shape"),
            ({"data/enum/demo/B.tsv": "code\tlabel\tdetail\n1\t" + "x" * 65536 + "\ty\n"},
             "data/enum/demo/B.tsv:2: a label of 65536 bytes does not fit in 16 bits"),
            ({"data/enum/demo/index.tsv": "file\theading\ttables\nfirst\t\tZ\n"},
             "data/enum/demo/index.tsv:2: no data file data/enum/demo/Z.tsv"),
            ({"data/enum/demo/index.tsv": "file\theading\ttables\nfirst\t\tA\nsecond\t\tA\n"},
             "data/enum/demo/index.tsv:3: A is already in first"),
        ]
        assert_refused(self, "gen_enums.py", cases, nothing_written=True)

    def test_a_file_that_the_data_no_longer_gives_is_removed(self):
        self.generated()
        self.tree.write("data/enum/demo/index.tsv", "file\theading\ttables\n")
        self.tree.write("src/decoder/enum/demo/by_hand.cpp", "// Written by hand.\n")
        self.generated()
        folder = os.path.join(self.tree.root, "src/decoder/enum/demo")
        self.assertEqual(sorted(os.listdir(folder)), ["by_hand.cpp", "demo.cpp", "demo.h"])


class IeGeneratorTest(unittest.TestCase):
    def test_rows_sorted_with_their_texts_in_one_array(self):
        tree = small_tree()
        run = tree.run("gen_ie.py")
        self.assertEqual(run.returncode, 0, run.stderr)
        cpp = tree.read("src/decoder/nflow/ie/things_table.cpp")
        self.assertEqual(cpp.splitlines()[0],
                         "// Generated by scripts/gen_ie.py from data/ie/things.tsv; do not edit.")
        self.assertIn('constexpr char kText[] =\n    "unsigned"\n    "a.name"\n    "kind"\n'
                      '    "string"\n    "b.name";\n', cpp)
        self.assertIn("// Some elements.\nconstinit const ieRow kThingsRows[kThingsCount] = {", cpp)
        self.assertIn("    // enterprise 0: 1 elements\n"
                      "    {0, 1, {0, true, T(0, 8), T(8, 6), T(14, 4), T(0, 0)}},\n"
                      "    // enterprise 9: 1 elements\n"
                      "    {9, 2, {9, false, T(18, 6), T(24, 6), T(0, 0), T(0, 0)}},\n", cpp)
        header = tree.read("src/decoder/nflow/ie/ie_tables.h")
        self.assertIn("inline constexpr size_t kThingsCount = 2;", header)
        self.assertIn("extern const ieRow kThingsRows[kThingsCount];", header)
        tree.close()

    def test_faulty_rows_are_refused(self):
        cases = [
            ("0\t1\t0\t0\tunsigned\ta\t\t\n0\t1\t0\t0\tunsigned\tb\t\t\n", "things.tsv:4: the key of line 3 again"),
            ("0\t65536\t0\t0\tunsigned\ta\t\t\n", "65536 does not fit in 16 bits"),
            ("0\t1\t0\t2\tunsigned\ta\t\t\n", "things.tsv:3: rev is 0 or 1"),
            ("0\t1\t0\t0\t\ta\t\t\n", "things.tsv:3: empty transform"),
            ("", "an element table holds at least one row"),
        ]
        assert_refused(self, "gen_ie.py",
                       [({"data/ie/things.tsv": "#\n" + IE_HEADER + rows}, message) for rows, message in cases])


class Sflow5CountersTest(unittest.TestCase):
    def test_layouts_and_the_format_table_sorted_by_enterprise_and_format(self):
        tree = small_tree()
        run = tree.run("gen_sflow5_counters.py")
        self.assertEqual(run.returncode, 0, run.stderr)
        layouts = tree.read("src/decoder/nflow/template/sflow5_counter_layouts.cpp")
        self.assertIn("// The first part.\n"
                      "const Template One{0, 6, {\n"
                      '    {4, 14706, false, "unsigned", "a.count", "sflow_uint32", ""},\n'
                      '    {2, 14706, false, "skip", "", "skip", ""},\n'
                      "}};\n", layouts)
        self.assertIn('    {65534, 9, false, "string", "c.name", "string_nonempty", ""},\n', layouts)
        header = tree.read("src/decoder/nflow/template/sflow5_counter_layouts.h")
        self.assertIn("extern const Template Lane;  // first, 4 bytes\n", header)
        self.assertIn("inline constexpr size_t kSflow5CounterLayoutCount = 3;\n", header)
        formats = tree.read("src/decoder/nflow/sflow5/sflow5_counter_formats.cpp")
        self.assertIn('    {0, 1, "first", CounterDecoding::kSfp, &One, &Lane},\n'
                      '    {0, 2, "second", CounterDecoding::kLayout, &Two, nullptr},\n', formats)
        tree.close()

    def test_faulty_data_is_refused_with_its_place(self):
        base = "data/sflow5/counters/"
        cases = [
            ({base + "formats.tsv": COUNTER_FORMATS_HEADER + "0\t1\tx\tbyhand\tOne\n"},
             "formats.tsv:2: decoding is one of"),
            ({base + "formats.tsv": COUNTER_FORMATS_HEADER + "0\t1\tx\tlayout\tOne Lane\n"},
             "formats.tsv:2: layout reads 1 layout(s)"),
            ({base + "formats.tsv": COUNTER_FORMATS_HEADER + "0\t4096\tx\tlayout\tTwo\n"},
             "formats.tsv:2: 4096 does not fit in 12 bits"),
            ({base + "formats.tsv": COUNTER_FORMATS_HEADER
              + "0\t1\tx\tlayout\tTwo\n0\t1\ty\tsfp\tOne Lane\n"},
             "formats.tsv:3: the enterprise and format of line 2 again"),
            ({base + "formats.tsv": COUNTER_FORMATS_HEADER + "0\t1\tx\tsfp\tOne Lane\n"},
             "layouts.tsv: Two serves no format"),
            ({base + "formats.tsv": COUNTER_FORMATS_HEADER + "0\t1\tx\tlayout\tThree\n"},
             "formats.tsv:2: 'Three' is not in layouts.tsv"),
            ({base + "Stray.tsv": COUNTER_FIELDS_HEADER},
             "Stray.tsv: a layout file that layouts.tsv does not name"),
            ({base + "Two.tsv": COUNTER_FIELDS_HEADER + "65534\tstring\tc\t\t\n"},
             "Two.tsv:2: a width is below 65534"),
            ({base + "Two.tsv": COUNTER_FIELDS_HEADER + "2\tskip\tc\tskip\t\n"},
             "Two.tsv:2: a skip field has no name"),
            ({base + "Two.tsv": COUNTER_FIELDS_HEADER + "2\tunsigned\t\tx\t\n"},
             "Two.tsv:2: a field that gives a value needs a name"),
        ]
        assert_refused(self, "gen_sflow5_counters.py", cases)


class Sflow5FlowsTest(unittest.TestCase):
    def test_layouts_of_one_form_share_their_file_and_hand_fields_group_by_struct(self):
        tree = small_tree({"data/indextemplate/fields.tsv": HAND_FIELDS_HEADER
                           + "Ports\tsrc\tunsigned\tp.src\tl4_port\tl4_port\n"
                           + "Ports\tsize\tunsigned\tp.size\tbytes_B\t\n"
                           + "Tags\tid\tunsigned\tt.id\t\t\n"})
        run = tree.run("gen_sflow5_flows.py")
        self.assertEqual(run.returncode, 0, run.stderr)
        layouts = tree.read("src/decoder/nflow/template/sflow5_flow_layouts.cpp")
        self.assertIn("// Either way.\n"
                      "const Template Out{0, 2, {\n"
                      '    {2, 14706, false, "unsigned", "f.port", "l4_port", ""},\n'
                      "}};\n\n"
                      "const Template In = Out;\n", layouts)
        header = tree.read("src/decoder/nflow/template/sflow5_flow_layouts.h")
        self.assertIn("extern const Template Tail;  // the tail, 4 bytes\n"
                      "extern const Template Out;  // way out, 2 bytes\n", header)
        fields = tree.read("src/decoder/nflow/sflow5/sflow5_hand_fields.h")
        self.assertIn("struct Ports {\n"
                      '  HandField src{"p.src", "l4_port", "l4_port"};\n'
                      '  HandField size{"p.size", "bytes_B"};\n'
                      "};\n\n"
                      "struct Tags {\n"
                      '  HandField id{"t.id"};\n'
                      "};\n", fields)
        tree.close()

    def test_faulty_data_is_refused_with_its_place(self):
        flows = "data/sflow5/flows/"
        fields = "data/indextemplate/fields.tsv"
        cases = [
            ({flows + "layouts.tsv": FLOW_LAYOUTS_HEADER + "Out\t14706\t2\tway\tout\n"},
             "layouts.tsv:2: 'way' is not a field file's name"),
            ({flows + "layouts.tsv": FLOW_LAYOUTS_HEADER + "Out\t14706\t2\tGone\tout\n"},
             "layouts.tsv:2: data/sflow5/flows/Gone.tsv is missing"),
            ({flows + "layouts.tsv": FLOW_LAYOUTS_HEADER + "Out\t14706\t2\tWay\tout\n"},
             "Tail.tsv: a layout file that layouts.tsv does not name"),
            ({fields: HAND_FIELDS_HEADER + "ports\tsrc\tunsigned\tp.src\t\t\n"},
             "fields.tsv:2: 'ports' is not a struct name"),
            ({fields: HAND_FIELDS_HEADER + "Ports\tSrc\tunsigned\tp.src\t\t\n"},
             "fields.tsv:2: 'Src' is not a member name"),
            ({fields: HAND_FIELDS_HEADER + "Ports\tsrc\tunsigned\tp.src\t\t\nPorts\tsrc\tunsigned\tp.dst\t\t\n"},
             "fields.tsv:3: Ports.src again"),
            ({fields: HAND_FIELDS_HEADER + "Ports\tsrc\tunsigned\tp.src\t\t\nTags\tid\tunsigned\tt.id\t\t\n"
              "Ports\tdst\tunsigned\tp.dst\t\t\n"},
             "fields.tsv:4: the rows of Ports are to stand together"),
            ({fields: HAND_FIELDS_HEADER + "Ports\tsrc\tunsigned\t\t\t\n"},
             "fields.tsv:2: a field needs a name"),
        ]
        assert_refused(self, "gen_sflow5_flows.py", cases)


class IndexTemplateTest(unittest.TestCase):
    def template(self, tree, name):
        import json
        import re
        text = tree.read("src/outputs/search/templates_table.cpp")
        body = re.search(name + r" =\n(.*?);\n", text, re.S).group(1)
        raw = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', body))
        raw = raw.replace("\\012", "\n").replace('\\"', '"')
        filled = raw.replace("%s", "", 2).replace("%d", "1", 2).replace("%s", "x")
        return json.loads(filled)

    def test_keys_come_from_the_elements_their_kinds_and_the_ecs_rules(self):
        tree = index_tree()
        run = tree.run("gen_indextemplate.py")
        self.assertEqual(run.returncode, 0, run.stderr)
        own = self.template(tree, "kTesselTemplate")
        props = own["mappings"]["properties"]
        self.assertEqual(props["@timestamp"], {"type": "date"})
        self.assertEqual(props["b"]["properties"]["name"], {"type": "keyword"})
        self.assertEqual(props["a"]["properties"]["name"]["properties"]["name"], {"type": "keyword"})
        # The fields of the counter layouts are keys too.
        self.assertEqual(props["a"]["properties"]["count"], {"type": "long"})
        # The kept identifier of a label kind is a dynamic template.
        dynamic = own["mappings"]["dynamic_templates"]
        self.assertEqual(dynamic[0], {"a.name.id": {"path_match": "a.name.id", "mapping": {"type": "long"}}})
        self.assertEqual(list(dynamic[-1]), ["string_fields"])
        ecs = self.template(tree, "kEcsTemplate")
        props = ecs["mappings"]["properties"]
        self.assertNotIn("name", props["b"]["properties"])
        self.assertEqual(props["e"]["properties"]["b"], {"type": "keyword"})
        self.assertEqual(props["ecs"]["properties"]["version"], {"type": "keyword"})
        tree.close()

    def test_transforms_enrichment_roles_and_shared_keys_decide_the_types(self):
        fields = ("transform\tname\ttranslate\tenrich\n"
                  # A kind that reads numbers writes nothing for a text; the
                  # enrichment of a port names it only when it is a number.
                  "string\tp.name\tport\tport\n"
                  "unsigned\tq\tport\tport\n"
                  # A key that a number and a text share is a keyword.
                  "unsigned\ts.v\t\t\n"
                  "string\ts.v\t\t\n"
                  # A time is a date when it is a number.
                  "unsigned\tt.start.timestamp\t\t\n"
                  "string\tt.text.timestamp\t\t\n"
                  # One role's key stands under all four.
                  "ipAddress\truzu.src.gw\t\t\n")
        tree = index_tree({
            "data/indextemplate/kinds.tsv": "kind\tsuffix\ttype\nkind\t.name\tkeyword\nkind\t.id\tlong\n"
            "port\t.id\tlong\n",
            "data/indextemplate/values.tsv": "kind\ttransform\tsuffix\ttype\nport\tstring\t-\t-\n",
            "data/indextemplate/enrich.tsv": "enrich\treads\tkey\ttype\nport\tunsigned\t*.name\tkeyword\n",
            "data/indextemplate/fields.tsv": fields,
        })
        run = tree.run("gen_indextemplate.py")
        self.assertEqual(run.returncode, 0, run.stderr)
        props = self.template(tree, "kTesselTemplate")["mappings"]["properties"]
        self.assertNotIn("p", props)
        self.assertEqual(props["q"]["properties"], {"id": {"type": "long"}, "name": {"type": "keyword"}})
        self.assertEqual(props["s"]["properties"]["v"], {"type": "keyword"})
        self.assertEqual(props["t"]["properties"]["start"]["properties"]["timestamp"], {"type": "date"})
        self.assertEqual(props["t"]["properties"]["text"]["properties"]["timestamp"], {"type": "keyword"})
        for role in ("src", "dst", "client", "server"):
            self.assertEqual(props["ruzu"]["properties"][role]["properties"]["gw"], {"type": "ip"}, role)
        tree.close()

    def test_a_key_both_value_and_object_must_be_named_and_keeps_the_object(self):
        clash = {"data/indextemplate/fields.tsv": "transform\tname\ttranslate\tenrich\nunsigned\ta.name\t\t\n"}
        tree = index_tree(clash)
        run = tree.run("gen_indextemplate.py")
        self.assertEqual(run.returncode, 1)
        self.assertIn("keys both a value and an object, not in data/indextemplate/clashes.tsv: a.name",
                      run.stderr)
        tree.write("data/indextemplate/clashes.tsv", "key\na.name\n")
        run = tree.run("gen_indextemplate.py")
        self.assertEqual(run.returncode, 0, run.stderr)
        own = self.template(tree, "kTesselTemplate")["mappings"]
        self.assertEqual(own["properties"]["a"]["properties"]["name"]["properties"]["name"],
                         {"type": "keyword"})
        self.assertNotIn("a.name", [list(d)[0] for d in own["dynamic_templates"]])
        tree.close()
        tree = index_tree({"data/indextemplate/clashes.tsv": "key\nb.name\n"})
        run = tree.run("gen_indextemplate.py")
        self.assertEqual(run.returncode, 1)
        self.assertIn("clashes.tsv names keys that clash no more: b.name", run.stderr)
        tree.close()

    def test_faulty_rows_are_refused(self):
        cases = [
            ({"data/indextemplate/kinds.tsv": "kind\tsuffix\ttype\nkind\t.x\tstring\n"}, "unknown type string"),
            ({"data/indextemplate/values.tsv": "kind\ttransform\tsuffix\ttype\nkind\ttext\t\t=\n"},
             "values.tsv:2: unknown transform text"),
            ({"data/indextemplate/enrich.tsv": "enrich\treads\tkey\ttype\nk\tunsigned\tname\tkeyword\n"},
             "enrich.tsv:2: the key holds one * for the field's name"),
            ({"data/indextemplate/fields.tsv": "transform\tname\ttranslate\tenrich\n"
              "ipAddress\tm.v\t\t\nunsigned\tm.v\t\t\n"}, "m.v: no type holds ip and long"),
            ({"data/indextemplate/keys.tsv": "key\ttype\tschema\na\tlong\tboth\nb\tlong\tnone\n"},
             "keys.tsv:3: schema is both, tessel or ecs"),
            ({"data/indextemplate/keys.tsv": "key\ttype\tschema\na%s\tlong\tboth\n"}, "cannot stand in a template"),
            ({"src/outputs/utils/ecs.cpp": "// no rules\n"}, "kRows or ECSAttrs not found"),
        ]
        assert_refused(self, "gen_indextemplate.py", cases, tree_of=index_tree)


class ServicePortsTest(unittest.TestCase):
    def test_named_ports_take_the_default_weights_and_rows_override_them(self):
        tree = small_tree()
        self.assertEqual(tree.run("gen_service_ports.py").returncode, 0)
        out = tree.read("src/decoder/nflow/enrich/service_ports_table.cpp")
        rows = [line.strip() for line in out.splitlines() if line.startswith("    {")]
        self.assertEqual(rows, ["{6, 80, 100},", "{6, 6881, 45},", "{17, 2000, 2},",
                                "{132, 9, 100},"])
        tree.close()

    def test_counts_and_rows_are_checked(self):
        base = "data/serviceports/"
        cases = [
            ({base + "counts.tsv": SERVICE_PORT_COUNTS_HEADER + "TCP\t45\t2\nTCP\t100\t1\nUDP\t2\t1\n"},
             "TCP weight 45: 1 ports, data/serviceports/counts.tsv states 2"),
            ({base + "counts.tsv": SERVICE_PORT_COUNTS_HEADER + "TCP\t100\t1\nUDP\t2\t1\n"},
             "TCP weight 45: 1 ports, data/serviceports/counts.tsv states 0"),
            ({base + "weights.tsv": SERVICE_PORT_WEIGHTS_HEADER + "TCP\t9\t-\n"},
             "TCP 9 is left out but not named"),
            ({base + "weights.tsv": SERVICE_PORT_WEIGHTS_HEADER + "TCP\t80\t0\n"},
             "the weight '0' is not a number from 1 to 255"),
            ({base + "weights.tsv": SERVICE_PORT_WEIGHTS_HEADER + "GRE\t80\t5\n"},
             "unknown protocol 'GRE'"),
            ({base + "weights.tsv": SERVICE_PORT_WEIGHTS_HEADER + "TCP\t80\t5\nTCP\t80\t6\n"},
             "TCP 80 again"),
        ]
        assert_refused(self, "gen_service_ports.py", cases)


class SettingsTest(unittest.TestCase):
    def test_rows_in_order_with_the_groups_taken_under_each_prefix(self):
        tree = small_tree()
        run = tree.run("gen_settings.py")
        self.assertEqual(run.returncode, 0, run.stderr)
        demo = tree.read("src/demo/settings_table.cpp").splitlines()
        self.assertEqual(demo[0], "// Generated by scripts/gen_settings.py from data/settings/demo.tsv and "
                         "data/settings/shared/pair.tsv; do not edit.")
        self.assertIn('#include "demo/conf.h"', demo)
        self.assertIn("namespace ostrel::demo {", demo)
        self.assertIn('  static const envconf::Table<Conf> kTable("Conf", {', demo)
        self.assertEqual([line.strip() for line in demo if line.startswith("      ")], [
            'F(&Conf::Enable, "Enable", "NV_RUZU_DEMO_ENABLE", "false", ""),',
            'F(&Conf::Host, "Host", "NV_RUZU_DEMO_HOST", kDefaultHost, "required_if=Enable true"),',
            "// shared/pair, under NV_RUZU_DEMO_",
            'F(&Conf::Name, "Name", "NV_RUZU_DEMO_NAME", "", ""),',
            'F(&Conf::Quote, "Quote", "NV_RUZU_DEMO_QUOTE", "a\\"b\\\\c", "oneof=x \'\'"),',
            'F(&Conf::Ports, "Ports", envconf::kNone, envconf::kNone, ""),',
        ])
        sub = tree.read("src/demo/sub/settings_table.cpp").splitlines()
        self.assertIn("namespace ostrel::demo::sub {", sub)
        self.assertEqual([line.strip() for line in sub if line.startswith("      F(")][:2], [
            'F(&SelfConf::Size, "Size", "NV_RUZU_SUB_SIZE", envconf::kNone, "min=0", envconf::kPlainInt),',
            'F(&SelfConf::Name, "Name", "NV_RUZU_SUB_NAME", "", ""),',
        ])
        tree.close()

    def test_faulty_data_is_refused_with_its_place(self):
        base = "data/settings/"
        demo = base + "demo.tsv"
        cases = [
            ({demo: SETTINGS_HEADER + "group:shared/none\tNV_RUZU_DEMO_*\t\t\t\n"},
             "data/settings/shared/none.tsv: no such group"),
            ({demo: SETTINGS_HEADER + "group:shared/pair\tNV_RUZU_DEMO_\t\t\t\n"},
             "demo.tsv:2: a group row holds the variable prefix followed by *"),
            ({demo: SETTINGS_HEADER + "group:shared/pair\tNV_RUZU_DEMO_*\t-\t\t\n"},
             "demo.tsv:2: a group row holds the variable prefix followed by *"),
            ({base + "shared/pair.tsv": SETTINGS_GROUP_HEADER + "group:other\tX_*\t\t\t\n"},
             "pair.tsv:2: a group does not take another"),
            ({demo: SETTINGS_HEADER + "Name\tNV_RUZU_DEMO_N\t\t\t\ngroup:shared/pair\tNV_RUZU_DEMO_*\t\t\t\n"},
             "pair.tsv:2: the field Name again (first at data/settings/demo.tsv:2)"),
            ({demo: SETTINGS_HEADER + "Host\tNV_RUZU_DEMO_HOST\t@k Host\t\t\n"},
             "demo.tsv:2: the default '@k Host' names no constant"),
            ({demo: SETTINGS_HEADER + "Size\tNV_RUZU_DEMO_SIZE\t1\t\tint\n"},
             "demo.tsv:2: the kind is empty or plain_int"),
            ({demo: SETTINGS_HEADER + "Size\tnv_ruzu_demo_size\t1\t\t\n"},
             "demo.tsv:2: 'nv_ruzu_demo_size' is not an NV_RUZU_* variable"),
            ({demo: SETTINGS_HEADER + "Size\t\t1\t\t\n"}, "demo.tsv:2: '' is not an NV_RUZU_* variable"),
            ({demo: SETTINGS_HEADER + "size-max\tNV_RUZU_DEMO_SIZE\t1\t\t\n"},
             "demo.tsv:2: the field 'size-max' is not a C++ name"),
            ({demo: SETTINGS_HEADER}, "data/settings/demo.tsv: a table holds at least one row"),
            ({base + "stray.tsv": SETTINGS_HEADER}, "data/settings/stray.tsv: neither a table of"),
            ({base + "tables.tsv": "package\trecord\theader\nmissing\tConf\tmissing/conf.h\n"},
             "missing has no table data/settings/missing.tsv"),
            ({base + "tables.tsv": "package\trecord\theader\ndemo\tConf\tdemo/conf.h\ndemo\tConf\tdemo/conf.h\n"},
             "tables.tsv:3: demo again"),
            ({base + "shared/pair.tsv": SETTINGS_HEADER + "Name\tNAME\t\t\t\n"},
             "pair.tsv: the header is to be field suffix default rules kind"),
        ]
        assert_refused(self, "gen_settings.py", cases, nothing_written=True)


class TranslateRowsTest(unittest.TestCase):
    KINDS = ("kind\tsuffix\ttype\nkind\t.name\tkeyword\nkind\t.id\tlong\n"
             "dns_flags_aa\t.bits\tlong\ndns_flags_aa\t.tags\tkeyword\nticks\t\t=\nskip\t-\t-\n")
    HANDLINGS = (HANDLINGS_HEADER + "Handlings\t\tStoreUnchanged\t-\tall\t-\t-\n"
                 + "LabelRows\tkind\tLabelPattern\tdemo/A\tnot_none\t-\t-\n"
                 + "FlagRows\tdns_flags_aa\tFlagWord\t-\tall\tDnsAa all_gate 0x40\t-\n"
                 + "Handlings\tticks\tDuration\t-\tall\t-\tunit sec\n"
                 + "IdRows\tskip\tDrop\t-\tall\t-\t-\n")
    FLAGS = FLAGS_HEADER + "DnsAa\t0x1\tAA\tany\t0\nDnsAa\t0x3\tBoth \"AA\"\tall\t1\n"

    def tree(self, files=None):
        return small_tree({"data/indextemplate/kinds.tsv": self.KINDS,
                           "data/translate/handlings.tsv": self.HANDLINGS,
                           "data/translate/flags.tsv": self.FLAGS, **(files or {})})

    def test_rows_take_their_keys_from_the_kinds_and_the_rest_from_their_row(self):
        tree = self.tree()
        run = tree.run("gen_translate_rows.py")
        self.assertEqual(run.returncode, 0, run.stderr)
        out = tree.read("src/decoder/nflow/translate/rows_table.cpp")
        self.assertTrue(out.startswith("// Generated by scripts/gen_translate_rows.py from "))
        self.assertIn('#include "decoder/enum/demo/demo.h"\n', out)
        self.assertIn("constexpr Flag kDnsAa[] = {\n"
                      '    {0x1, "AA", Test::kAny, 0},\n'
                      '    {0x3, "Both \\"AA\\"", Test::kAll, 1},\n};\n', out)
        # The spans in the order the data first names them, the rows of
        # each in the data's order.
        self.assertIn("constinit const Handling kHandlings[] = {\n"
                      '    {.kind = "", .handle = StoreUnchanged, .writes_name = true},\n'
                      '    {.kind = "ticks", .handle = Duration, .convert = {.unit = Unit::kSec}, '
                      ".writes_name = true},\n};\n", out)
        self.assertIn('    {.kind = "kind", .handle = LabelPattern, .suffixes = {".name", ".id"}, '
                      ".table = LabelSource::Of(enums::demo::A), .gate = Gate::kNotNone},\n", out)
        self.assertIn('    {.kind = "dns_flags_aa", .handle = FlagWord, .suffixes = {".bits", ".tags"}, '
                      ".flags = {kDnsAa, BitsTiming::kAllGate, 0x40}},\n", out)
        self.assertIn('    {.kind = "skip", .handle = Drop},\n', out)
        spans = [line for line in out.splitlines() if line.startswith("std::span")]
        self.assertEqual(spans, ["std::span<const Handling> Handlings() { return kHandlings; }",
                                 "std::span<const Handling> LabelRows() { return kLabelRows; }",
                                 "std::span<const Handling> FlagRows() { return kFlagRows; }",
                                 "std::span<const Handling> IdRows() { return kIdRows; }"])
        tree.close()

    def test_faulty_rows_are_refused(self):
        row = "IdRows\tskip\tDrop\t-\tall\t-\t-\n"
        handlings = self.HANDLINGS.replace(row, "")
        cases = [
            ({"data/translate/handlings.tsv": handlings}, "no row for the kinds skip of"),
            ({"data/translate/handlings.tsv": self.HANDLINGS + "IdRows\tother\tDrop\t-\tall\t-\t-\n"},
             "handlings.tsv:7: the kind 'other' has no keys in data/indextemplate/kinds.tsv"),
            ({"data/translate/handlings.tsv": self.HANDLINGS + row}, "handlings.tsv:7: the kind 'skip' again"),
            ({"data/translate/handlings.tsv": handlings + "IdRows\tskip\tDrop\tdemo/Z\tall\t-\t-\n"},
             "handlings.tsv:6: no label table data/enum/demo/Z.tsv"),
            ({"data/translate/handlings.tsv": handlings + "IdRows\tskip\tDrop\t-\tsome\t-\t-\n"},
             "handlings.tsv:6: unknown gate 'some'"),
            ({"data/translate/handlings.tsv": handlings + "IdRows\tskip\tDrop\t-\tall\tNone always\t-\n"},
             "handlings.tsv:6: no flag table None in data/translate/flags.tsv"),
            ({"data/translate/handlings.tsv": handlings + "IdRows\tskip\tDrop\t-\tall\tDnsAa late\t-\n"},
             "handlings.tsv:6: flags are a table, a timing"),
            ({"data/translate/handlings.tsv": handlings + "IdRows\tskip\tDrop\t-\tall\t-\tunit min\n"},
             "handlings.tsv:6: unknown converter 'unit min'"),
            ({"data/translate/handlings.tsv": handlings + "IdRows\tskip\tDrop(x)\t-\tall\t-\t-\n"},
             "handlings.tsv:6: the handler 'Drop(x)' is not a function name"),
            ({"data/indextemplate/kinds.tsv": self.KINDS + "".join(f"skip\t.{i}\tlong\n" for i in range(7))},
             "handlings.tsv:6: skip writes 7 suffixed keys, 6 at the most"),
            ({"data/translate/flags.tsv": self.FLAGS + "Unread\t0x1\tX\tany\t0\n"},
             "no kind reads the flag tables Unread"),
            ({"data/translate/flags.tsv": self.FLAGS + "Other\t0x1\tX\tany\t0\nDnsAa\t0x4\tY\tany\t0\n"},
             "flags.tsv:5: the entries of DnsAa are to stand together"),
            ({"data/translate/flags.tsv": self.FLAGS + "DnsAa\t0x4\tY\tsome\t0\n"},
             "flags.tsv:4: unknown test 'some'"),
        ]
        assert_refused(self, "gen_translate_rows.py", cases, tree_of=self.tree, nothing_written=True)


class CheckTest(unittest.TestCase):
    def test_lists_what_differs_is_missing_or_is_no_longer_generated(self):
        tree = index_tree()
        for script in ("gen_enums.py", "gen_ie.py", "gen_sflow5_counters.py", "gen_sflow5_flows.py",
                       "gen_indextemplate.py", "gen_service_ports.py", "gen_translate_rows.py",
                       "gen_settings.py"):
            self.assertEqual(tree.run(script).returncode, 0)
        run = tree.run("gen_check.py")
        self.assertEqual(run.returncode, 0, run.stdout)
        self.assertIn("generated files match the data", run.stdout)

        tree.write("data/enum/demo/A.tsv", "code\tlabel\n7\tseven\n8\teight\n")
        tree.write("data/enum/demo/Late.tsv", "code\tlabel\n")
        os.remove(os.path.join(tree.root, "data/enum/demo/C.tsv"))
        tree.write("src/decoder/enum/demo/gone.cpp", "// Generated by scripts/gen_enums.py from x; do not edit.\n")
        tree.write("src/decoder/enum/demo/by_hand.cpp", "// Written by hand.\n")
        run = tree.run("gen_check.py")
        self.assertEqual(run.returncode, 1)
        self.assertIn("  differs: src/decoder/enum/demo/first.cpp\n", run.stdout)
        self.assertIn("  differs: src/decoder/enum/demo/demo.h\n", run.stdout)
        self.assertIn("  no longer generated: src/decoder/enum/demo/gone.cpp\n", run.stdout)
        self.assertNotIn("by_hand.cpp", run.stdout)
        self.assertNotIn("ie/", run.stdout)

        os.remove(os.path.join(tree.root, "src/decoder/nflow/ie/ie_tables.h"))
        self.assertIn("  missing: src/decoder/nflow/ie/ie_tables.h\n", tree.run("gen_check.py").stdout)
        tree.close()

    def test_a_generator_fault_fails_the_check(self):
        tree = small_tree({"data/ie/things.tsv": "#\n" + IE_HEADER})
        run = tree.run("gen_check.py")
        self.assertEqual(run.returncode, 1)
        self.assertIn("gen_ie.py failed: gen_ie.py: data/ie/things.tsv: an element table holds at least one row",
                      run.stdout)
        tree.close()


if __name__ == "__main__":
    unittest.main()
