/*
 * Checks the filled template documents of both schemas, mostly by parsing them and looking at the
 * resulting tree. Defaults builds a document with ordinary settings, Parsed turns it into JSON and
 * Leaf finds a field by its dotted key; the tests combine the three. Some checks read the raw text
 * instead, because member order and verbatim insertion are lost once it is parsed. The last tests
 * vary the settings, including ones that must make the build fail.
 */
#include "outputs/search/indextemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

namespace ostrel::outputs::search {
namespace {

using nlohmann::json;

// The two optional arguments differ in form: `lifecycle` is a finished fragment from
// BuildILMLifecycle, while `ism` is the bare policy name, which BuildIndexTemplate wraps itself.
IndexTemplate Defaults(bool ecs, std::string_view lifecycle = "", std::string_view ism = "") {
  auto built = BuildIndexTemplate(ecs, 3, 1, "10s", "best_compression", "_none", "_none",
                                  lifecycle, ism);
  // The streamed error() is evaluated only when the check fails, which is needed because a
  // successful result holds no error.
  EXPECT_TRUE(built.has_value()) << built.error();
  return *built;
}

json Parsed(const IndexTemplate& t) { return json::parse(*t.document); }

// The leaf of a dotted key in the explicit tree, or null.
json Leaf(const json& doc, std::string_view key) {
  // A pointer walks down the tree without copying subtrees. For "ip.ttl" the first round takes
  // "ip" and moves to its properties, and the second finds no further dot and returns the node
  // "ttl".
  const json* node = &doc["mappings"]["properties"];
  size_t at = 0;
  while (true) {
    const size_t dot = key.find('.', at);
    const std::string part(key.substr(at, dot == std::string_view::npos ? key.npos : dot - at));
    if (!node->contains(part)) return nullptr;
    const json& child = (*node)[part];
    // The last part is returned whatever its type, so a key that names an object gives a non-null
    // result as well.
    if (dot == std::string_view::npos) return child;
    // A key that goes on below a value field has no node, so the answer is null.
    if (child.value("type", "") != "object") return nullptr;
    node = &child["properties"];
    at = dot + 1;
  }
}

TEST(IndexTemplate, TheHeadAndTheSettingsOfBothSchemas) {
  for (const bool ecs : {false, true}) {
    SCOPED_TRACE(ecs);
    const IndexTemplate t = Defaults(ecs);
    EXPECT_EQ(t.version, ecs ? "1.7-1.3" : "1.3");
    const json doc = Parsed(t);
    std::vector<std::string> members;
    for (const auto& [key, _] : doc.items()) members.push_back(key);
    // nlohmann sorts members; the order in the text is checked below.
    EXPECT_THAT(members, ::testing::UnorderedElementsAre("order", "version", "index_patterns",
                                                         "settings", "mappings"));
    // These compare the positions of first occurrences in the raw text, as the parsed tree no
    // longer knows the order.
    EXPECT_LT(t.document->find("\"order\""), t.document->find("\"version\""));
    EXPECT_LT(t.document->find("\"index_patterns\""), t.document->find("\"settings\""));
    EXPECT_LT(t.document->find("\"settings\""), t.document->find("\"mappings\""));
    EXPECT_EQ(doc["order"], 0);
    EXPECT_EQ(doc["version"], ecs ? 107000103 : 103);
    EXPECT_EQ(doc["index_patterns"], ecs ? "norvane-flow-ecs-1.7-1.3-*" : "norvane-flow-tessel-1.3-*");
    const json& index = doc["settings"]["index"];
    // With no policy set, "index" is the only member; a policy would stand beside it, not inside
    // it.
    EXPECT_EQ(doc["settings"].size(), 1u);
    EXPECT_EQ(index["number_of_shards"], 3);
    EXPECT_EQ(index["number_of_replicas"], 1);
    EXPECT_EQ(index["refresh_interval"], "10s");
    EXPECT_EQ(index["codec"], "best_compression");
    EXPECT_EQ(index["default_pipeline"], "_none");
    EXPECT_EQ(index["final_pipeline"], "_none");
    EXPECT_EQ(index["mapping"], json::parse(R"({"ignore_malformed":true,"total_fields":{"limit":16384}})"));
    EXPECT_FALSE(index.contains("lifecycle"));
    const json& mappings = doc["mappings"];
    EXPECT_EQ(mappings["_meta"]["version"], t.version);
    EXPECT_EQ(mappings["_source"], json::parse(R"({"enabled":true})"));
    EXPECT_EQ(mappings["numeric_detection"], false);
  }
}

// The store applies the first dynamic template that matches, so the catch-all for strings has to
// be last; further up it would take string fields from the entries behind it.
TEST(IndexTemplate, DynamicTemplatesTypeOneFullKeyEachAndEndWithStrings) {
  for (const bool ecs : {false, true}) {
    SCOPED_TRACE(ecs);
    const json doc = Parsed(Defaults(ecs));
    const json& list = doc["mappings"]["dynamic_templates"];
    // Guards against a nearly empty list, over which the loop below would pass without checking
    // much.
    ASSERT_GT(list.size(), 100u);
    EXPECT_EQ(list.back(), json::parse(R"({"string_fields":{"match":"*","match_mapping_type":"string","mapping":{"type":"keyword"}}})"));
    const std::set<std::string> types = {"keyword", "long", "short", "ip", "integer", "float"};
    // Stops one short of the end, since the catch-all has a wildcard and no path_match.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      ASSERT_EQ(list[i].size(), 1u);
      // The item's key and value are read from the object itself: a proxy
      // of items() lives only until the end of its statement.
      const std::string& name = list[i].begin().key();
      const json& entry = list[i].begin().value();
      EXPECT_EQ(entry["path_match"], name);
      // Without a wildcard the path matches exactly one full key.
      EXPECT_EQ(name.find('*'), std::string::npos) << name;
      EXPECT_TRUE(types.contains(entry["mapping"]["type"].get<std::string>())) << name;
      // A key typed here has no node in the explicit tree: neither a leaf
      // nor an object, since no key is both a value and an object.
      EXPECT_TRUE(Leaf(doc, name).is_null()) << name;
    }
  }
}

// Walks the whole explicit tree, so a stray attribute on a field is found wherever it sits.
TEST(IndexTemplate, InnerNodesAreObjectsAndLeavesHaveOnlyAType) {
  for (const bool ecs : {false, true}) {
    SCOPED_TRACE(ecs);
    const json doc = Parsed(Defaults(ecs));
    size_t leaves = 0;
    // A std::function held by name, because the lambda has to call itself for nested objects.
    std::function<void(const json&, std::string)> walk = [&](const json& properties,
                                                             std::string prefix) {
      for (const auto& [name, node] : properties.items()) {
        if (node["type"] == "object") {
          // The two members are "type" and "properties".
          EXPECT_EQ(node.size(), 2u) << name;
          walk(node["properties"], prefix + name + ".");
        } else {
          ++leaves;
          // Only the top-level "message" of the ECS schema may carry a second member, its "norms"
          // setting. The prefix is part of the comparison, so a "message" inside a group gets no
          // such allowance.
          EXPECT_EQ(node.size(), ecs && prefix + name == "message" ? 2u : 1u) << prefix << name;
        }
      }
    };
    walk(doc["mappings"]["properties"], "");
    EXPECT_GT(leaves, 2000u);
  }
}

// A field and the type it must have. `schemas` is a bit set, so 3 asks for the same type in both
// schemas, while 1 or 2 also demands that the other schema lacks the key.
struct LeafCase {
  std::string_view key;
  std::string_view type;
  int schemas;  // 1 own, 2 ECS, 3 both
};

// Spot checks on fields whose type matters, such as dates, addresses and geo points, which the
// store would otherwise map by guessing from the first value it sees or by the dynamic templates.
TEST(IndexTemplate, TellingLeaves) {
  const LeafCase cases[] = {
      {"@timestamp", "date", 3},
      {"@version", "keyword", 3},
      {"ruzu.in.bytes", "long", 1},
      {"ruzu.src.ip.addr", "ip", 1},
      {"ruzu.src.l4.port.id", "integer", 1},
      // The service name that enrichment gives the port, copied to the
      // server's role: a text, not an object.
      {"ruzu.server.l4.port.name", "keyword", 3},
      {"ruzu.start.timestamp", "date", 1},
      {"ruzu.end.timestamp", "date", 1},
      {"ruzu.collect.timestamp", "date", 1},
      {"ip.ttl", "short", 3},
      {"l4.proto.name", "keyword", 1},
      {"ruzu.client.geo.loc.coord", "geo_point", 1},
      {"ruzu.src.geo.loc.coord", "geo_point", 1},
      {"ruzu.meter.uniprob_select.probability", "double", 3},
      {"rtp.flag.ext", "boolean", 3},
      {"rtp.flag.marker", "boolean", 3},
      {"event.message", "text", 1},
      {"message", "text", 2},
      {"tags", "keyword", 2},
      {"type", "keyword", 2},
      {"source.ip", "ip", 2},
      {"destination.port", "integer", 2},
      {"client.geo.location", "geo_point", 2},
      {"server.geo.location", "geo_point", 2},
      {"source.geo.location", "geo_point", 2},
      {"destination.geo.location", "geo_point", 2},
      {"event.start", "date", 2},
      {"event.end", "date", 2},
      {"event.created", "date", 2},
      {"event.ingested", "date", 2},
      {"network.transport", "keyword", 2},
      {"ecs.version", "keyword", 2},
      {"agent.type", "keyword", 2},
      {"observer.ingress.interface.name", "keyword", 2},
      {"host.ip", "ip", 2},
  };
  const json own = Parsed(Defaults(false));
  const json ecs = Parsed(Defaults(true));
  for (const LeafCase& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    for (const int schema : {1, 2}) {
      const json leaf = Leaf(schema == 1 ? own : ecs, c.key);
      // For "message", with schemas 2, the own schema gives 2 & 1 = 0, so the key must be missing
      // there; the ECS schema gives 2 and goes on to the type check.
      if ((c.schemas & schema) == 0) {
        EXPECT_TRUE(leaf.is_null()) << "schema " << schema;
        continue;
      }
      // Ends the test here, before the type is looked up in a null value.
      ASSERT_FALSE(leaf.is_null()) << "schema " << schema;
      EXPECT_EQ(leaf["type"], c.type) << "schema " << schema;
    }
  }
  EXPECT_EQ(Leaf(ecs, "message")["norms"], false);
  EXPECT_FALSE(Leaf(own, "event.message").contains("norms"));
}

// The groups on the list exist at the top level of the ECS tree only. The own "ruzu" group does
// not vanish there, as TellingLeaves expects some of its keys in both schemas; just the ends of
// the flow leave it.
TEST(IndexTemplate, EcsMovesTheFlowEndsOutOfTheOwnGroup) {
  const json own = Parsed(Defaults(false));
  const json ecs = Parsed(Defaults(true));
  for (const char* group : {"agent", "client", "destination", "ecs", "network", "observer",
                            "server", "source"}) {
    EXPECT_TRUE(ecs["mappings"]["properties"].contains(group)) << group;
    EXPECT_FALSE(own["mappings"]["properties"].contains(group)) << group;
  }
  EXPECT_FALSE(Leaf(own, "ruzu.src.ip.addr").is_null());
  EXPECT_TRUE(Leaf(ecs, "ruzu.src.ip.addr").is_null());
  EXPECT_TRUE(Leaf(ecs, "ruzu.client.geo.loc.coord").is_null());
}

TEST(IndexTemplate, FillIns) {
  // No fill-ins: "settings" opens with "index", and "index" with the shards.
  const IndexTemplate bare = Defaults(false);
  const std::string& text = *bare.document;
  const size_t settings = text.find("\"settings\": {");
  const size_t index = text.find("\"index\": {");
  // 13 is the length of `"settings": {`, and 10 below that of `"index": {`. The first character
  // after the brace that is neither space nor line break must open the next member, which shows
  // that empty fill-ins leave nothing behind, not even a comma.
  EXPECT_EQ(text.find_first_not_of(" \n", settings + 13), index);
  EXPECT_EQ(text.find_first_not_of(" \n", index + 10), text.find("\"number_of_shards\""));

  const json ism = Parsed(Defaults(false, "", "hot-warm"));
  EXPECT_EQ(ism["settings"]["opendistro.index_state_management.policy_id"], "hot-warm");

  EXPECT_EQ(BuildILMLifecycle("flows", "flows-alias"),
            R"("lifecycle": {"name": "flows", "rollover_alias": "flows-alias"},)");
  EXPECT_EQ(BuildILMLifecycle("flows", ""), R"("lifecycle": {"name": "flows"},)");
  EXPECT_EQ(BuildILMLifecycle("", "flows-alias"), "");
  EXPECT_EQ(BuildISMPolicy("p"), R"("opendistro.index_state_management.policy_id": "p",)");
  EXPECT_EQ(BuildISMPolicy(""), "");
  const IndexTemplate withLifecycle =
      Defaults(true, BuildILMLifecycle("flows", "flows-alias"));
  // Copied on purpose: the chained [] yields a reference into the temporary tree from Parsed,
  // which is gone after this statement.
  const json lifecycle = Parsed(withLifecycle)["settings"]["index"]["lifecycle"];
  EXPECT_EQ(lifecycle, json::parse(R"({"name":"flows","rollover_alias":"flows-alias"})"));
  const size_t at = withLifecycle.document->find("\"index\": {");
  EXPECT_EQ(withLifecycle.document->find_first_not_of(" \n", at + 10),
            withLifecycle.document->find("\"lifecycle\""));

  // The six settings all differ here, so two swapped fill-ins would show; Defaults cannot reveal
  // that for the pipelines, as both are "_none" there.
  auto numbers = BuildIndexTemplate(false, 12, 0, "1m", "default", "in", "out", "", "");
  ASSERT_TRUE(numbers.has_value());
  const json settings2 = Parsed(*numbers)["settings"]["index"];
  EXPECT_EQ(settings2["number_of_shards"], 12);
  EXPECT_EQ(settings2["number_of_replicas"], 0);
  EXPECT_EQ(settings2["refresh_interval"], "1m");
  EXPECT_EQ(settings2["codec"], "default");
  EXPECT_EQ(settings2["default_pipeline"], "in");
  EXPECT_EQ(settings2["final_pipeline"], "out");
  // Values go in as they are: a backslash sequence is JSON's to read.
  auto escaped = BuildIndexTemplate(false, 3, 1, R"(1\u0030s)", "default", "_none", "_none", "", "");
  ASSERT_TRUE(escaped.has_value());
  EXPECT_NE(escaped->document->find(R"("1\u0030s")"), std::string::npos);
}

// The quote closes the JSON string early: `"a"b"` leaves a b where a comma or brace must follow.
// Several settings are tried, along with both fragments, because each reaches the text by its own
// argument.
TEST(IndexTemplate, AQuoteInASettingBreaksTheDocument) {
  const std::string_view bad = "a\"b";
  EXPECT_FALSE(BuildIndexTemplate(false, 3, 1, bad, "default", "_none", "_none", "", "").has_value());
  EXPECT_FALSE(BuildIndexTemplate(true, 3, 1, "10s", "default", bad, "_none", "", "").has_value());
  EXPECT_FALSE(BuildIndexTemplate(false, 3, 1, "10s", "default", "_none", "_none", "", bad).has_value());
  EXPECT_FALSE(BuildIndexTemplate(false, 3, 1, "10s", "default", "_none", "_none",
                                  BuildILMLifecycle(bad, ""), "")
                   .has_value());
  const auto error = BuildIndexTemplate(false, 3, 1, "10s", bad, "_none", "_none", "", "");
  ASSERT_FALSE(error.has_value());
  // The wording shows that the parser refused the text, and not the later check for a version.
  EXPECT_THAT(error.error(), ::testing::HasSubstr("parse error"));
}

}  // namespace
}  // namespace ostrel::outputs::search
