#pragma once

// For the tests of the templates against documents: what a store makes of
// an index template (the explicit leaves and objects, the dynamic
// templates in their order) and whether the fields of a document fit it.
// A store refuses a whole document whose value meets an object of the
// mapping or whose object meets a leaf, and drops (ignore_malformed) or
// refuses a value that its leaf's type cannot hold; both count as faults
// here, and so does a number or boolean that no template maps, which the
// store would type by guessing.


#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "decoder/nflow/cached/snmppoll/agent.h"
#include "net/addr.h"
#include "outputs/search/indextemplate.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "outputs/utils/preprocess.h"
#include "record/record.h"

namespace ostrel::outputs::search::fit {

using nlohmann::json;

// What a store applies to one field of a document: the explicit leaf or
// object at its path, else the first dynamic template that matches it, else
// its own guess.
class Mapping {
 public:
  explicit Mapping(const json& document) {
    const json& mappings = document["mappings"];
    Walk(mappings["properties"], "");
    for (const json& entry : mappings["dynamic_templates"]) {
      const json& rule = entry.begin().value();
      dynamic_.push_back({rule.value("path_match", ""), rule.value("match", ""),
                          rule.value("match_mapping_type", ""),
                          rule["mapping"]["type"].get<std::string>()});
    }
  }

  bool IsObject(const std::string& path) const { return objects_.contains(path); }
  const std::string* Leaf(const std::string& path) const {
    const auto it = leaves_.find(path);
    return it == leaves_.end() ? nullptr : &it->second;
  }
  // The type the first matching dynamic template gives a value of `kind`
  // ("string", "long", "double", "boolean" or "object") at `path`.
  const std::string* Dynamic(const std::string& path, std::string_view kind) const {
    const std::string name = path.substr(path.rfind('.') + 1);
    for (const Rule& rule : dynamic_) {
      if (!rule.kind.empty() && rule.kind != kind) continue;
      if (!rule.path.empty() && !Glob(rule.path, path)) continue;
      if (!rule.name.empty() && !Glob(rule.name, name)) continue;
      return &rule.type;
    }
    return nullptr;
  }

 private:
  struct Rule {
    std::string path, name, kind, type;
  };

  static bool Glob(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern.front() == '*') {
      for (size_t n = 0; n <= text.size(); ++n) {
        if (Glob(pattern.substr(1), text.substr(n))) return true;
      }
      return false;
    }
    return !text.empty() && pattern.front() == text.front() &&
           Glob(pattern.substr(1), text.substr(1));
  }

  void Walk(const json& properties, const std::string& prefix) {
    for (const auto& [name, node] : properties.items()) {
      const std::string path = prefix + name;
      if (node.contains("properties")) {
        objects_.insert(path);
        Walk(node["properties"], path + ".");
      } else {
        leaves_[path] = node["type"].get<std::string>();
      }
    }
  }

  std::set<std::string> objects_;
  std::map<std::string, std::string> leaves_;
  std::vector<Rule> dynamic_;
};

// --- whether a value fits a type --------------------------------------------

// A number as a store reads it, from a JSON number or from a text (a store
// coerces numbers written as text).
struct Number {
  double value = 0;
  bool whole = false;    // an integer that a long holds
  bool too_big = false;  // an integer beyond a long
  int64_t integer = 0;   // its value, when whole
};

inline std::optional<Number> NumberOf(const json& value) {
  Number n;
  if (value.is_number_unsigned()) {
    const uint64_t u = value.get<uint64_t>();
    n.value = static_cast<double>(u);
    n.too_big = u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    n.whole = !n.too_big;
    n.integer = static_cast<int64_t>(u);
    return n;
  }
  if (value.is_number_integer()) {
    n.integer = value.get<int64_t>();
    n.value = static_cast<double>(n.integer);
    n.whole = true;
    return n;
  }
  if (value.is_number_float()) {
    n.value = value.get<double>();
    const bool integral = std::isfinite(n.value) && n.value == std::trunc(n.value);
    n.whole = integral && std::fabs(n.value) < 9.2e18;
    n.too_big = integral && !n.whole;
    if (n.whole) n.integer = static_cast<int64_t>(n.value);
    return n;
  }
  if (value.is_string()) {
    static const std::regex kNumber(R"(-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?)");
    const std::string text = value.get<std::string>();
    if (std::regex_match(text, kNumber)) return NumberOf(json::parse(text));
  }
  return std::nullopt;
}

inline bool IsIP(const std::string& text) { return net::IPAddr::Parse(text).has_value(); }

// Why a scalar `value` does not fit a leaf of type `type`; empty when it
// fits.
inline std::string Misfit(const std::string& type, const json& value) {
  if (value.is_null()) return "";
  if (type == "keyword" || type == "text") return "";
  if (type == "long" || type == "integer" || type == "short") {
    const std::optional<Number> number = NumberOf(value);
    if (!number) return "not a number";
    if (number->too_big) return "beyond a long";
    if (!number->whole) return "not a whole number";
    const int64_t limit = type == "long"      ? std::numeric_limits<int64_t>::max()
                          : type == "integer" ? std::numeric_limits<int32_t>::max()
                                              : std::numeric_limits<int16_t>::max();
    if (number->integer > limit || number->integer < -limit - 1) return "beyond a " + type;
    return "";
  }
  if (type == "float" || type == "double") {
    const std::optional<Number> number = NumberOf(value);
    if (!number || !std::isfinite(number->value)) return "not a number";
    if (type == "float" && std::fabs(number->value) > std::numeric_limits<float>::max()) {
      return "beyond a float";
    }
    return "";
  }
  if (type == "ip") {
    return value.is_string() && IsIP(value.get<std::string>()) ? "" : "not an address";
  }
  if (type == "date") {
    if (value.is_number_integer() || value.is_number_unsigned()) return "";
    static const std::regex kDate(
        R"([0-9]{4}(-[0-9]{2}(-[0-9]{2}(T[0-9]{2}(:[0-9]{2}(:[0-9]{2}([.,][0-9]+)?)?)?(Z|[-+][0-9]{2}(:?[0-9]{2})?)?)?)?)?|[0-9]+)");
    return value.is_string() && std::regex_match(value.get<std::string>(), kDate) ? ""
                                                                                  : "not a date";
  }
  if (type == "boolean") {
    if (value.is_boolean()) return "";
    if (value.is_string()) {
      const std::string text = value.get<std::string>();
      if (text == "true" || text == "false" || text.empty()) return "";
    }
    return "not a boolean";
  }
  if (type == "geo_point") {
    if (!value.is_string()) return "not a point";
    static const std::regex kPoint(R"((-?[0-9.]+), *(-?[0-9.]+))");
    std::smatch m;
    const std::string text = value.get<std::string>();
    if (!std::regex_match(text, m, kPoint)) return "not a point";
    const double lat = std::stod(m[1]), lon = std::stod(m[2]);
    return std::fabs(lat) <= 90 && std::fabs(lon) <= 180 ? "" : "not a point";
  }
  return "a type the check does not know";
}

// A point given as {"lat": ..., "lon": ...} is a value, not an object.
inline bool IsPointObject(const json& value) {
  return value.is_object() && value.size() == 2 && value.contains("lat") && value.contains("lon");
}

inline std::string_view KindOf(const json& value) {
  if (value.is_object()) return "object";
  if (value.is_string()) return "string";
  if (value.is_boolean()) return "boolean";
  if (value.is_number_float()) return "double";
  return "long";
}

// --- the check ---------------------------------------------------------------

// The faults of many documents, by schema, field and kind of fault.
class Faults {
 public:
  // `clashes`: the keys that the element tables write both as a value and
  // as an object, of which the templates keep the object; a value there is
  // the known loss those keys carry, not a fault of the templates.
  explicit Faults(std::set<std::string> clashes = {}) : clashes_(std::move(clashes)) {}

  // Checks one document.
  void Check(const Mapping& mapping, const json& document, std::string_view source) {
    found_.clear();
    Walk(mapping, document, "");
    for (const auto& [what, example] : found_) {
      Fault& fault = faults_[what];
      if (fault.documents++ == 0) fault.example = std::string(source) + ": " + example;
    }
    ++documents_;
    if (!found_.empty()) ++failed_;
  }

  // A record the output cannot turn into a document at all.
  void Unnested(std::string_view source, const std::string& error) {
    Fault& fault = faults_["the record does not nest: " + error];
    if (fault.documents++ == 0) fault.example = std::string(source);
    ++documents_;
    ++failed_;
  }

  size_t documents() const { return documents_; }
  size_t failed() const { return failed_; }

  std::string Report() const {
    std::string out;
    for (const auto& [what, fault] : faults_) {
      out += "  " + what + " (" + std::to_string(fault.documents) + " documents; " + fault.example +
             ")\n";
    }
    return out;
  }

 private:
  struct Fault {
    size_t documents = 0;
    std::string example;
  };

  void Found(const std::string& what, const json& value) {
    std::string text = value.dump();
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    found_.emplace(what, text);
  }

  void Walk(const Mapping& mapping, const json& object, const std::string& prefix) {
    for (const auto& [name, value] : object.items()) {
      const std::string path = prefix + name;
      if (value.is_array()) {
        for (const json& element : value) Field(mapping, path, element);
      } else {
        Field(mapping, path, value);
      }
    }
  }

  void Field(const Mapping& mapping, const std::string& path, const json& value) {
    const std::string* leaf = mapping.Leaf(path);
    if (value.is_object() && !(leaf && *leaf == "geo_point" && IsPointObject(value))) {
      if (leaf) return Found(path + ": an object where the template has a " + *leaf, value);
      if (!mapping.IsObject(path)) {
        if (const std::string* type = mapping.Dynamic(path, "object")) {
          return Found(path + ": an object where a dynamic template maps a " + *type, value);
        }
      }
      return Walk(mapping, value, path + ".");
    }
    if (mapping.IsObject(path)) {
      if (clashes_.contains(path)) return;
      return Found(path + ": a value where the template has an object", value);
    }
    const std::string* type = leaf ? leaf : mapping.Dynamic(path, KindOf(value));
    if (type == nullptr) {
      if (value.is_null()) return;
      return Found(path + ": a " + std::string(KindOf(value)) + " that no template maps", value);
    }
    const std::string why = Misfit(*type, value);
    if (!why.empty()) Found(path + ": " + *type + " given " + why, value);
  }

  std::set<std::string> clashes_;
  std::map<std::string, std::string> found_;  // of the document in hand
  std::map<std::string, Fault> faults_;
  size_t documents_ = 0;
  size_t failed_ = 0;
};

// The attributes of interface `index` as an SNMP agent answers for it:
// name, alias, description, type and a bandwidth of 10 Gbit/s.
inline record::Record AgentInterface(uint64_t index) {
  using Binding = decoder::nflow::cached::snmppoll::SnmpBinding;
  const std::vector<Binding> reply = {
      {Binding::Type::kOctetString, "ge-0/0/" + std::to_string(index)},
      {Binding::Type::kOctetString, "uplink"},
      {Binding::Type::kOctetString, "GigabitEthernet0/0/" + std::to_string(index)},
      {Binding::Type::kInteger, "", 6},
      {Binding::Type::kGauge32, "", 0, 10000},
      {Binding::Type::kGauge32, "", 0, 4294967295},
  };
  return decoder::nflow::cached::snmppoll::InterfaceAttrs(index, reply);
}

// The two templates as the outputs install them, and the faults of the
// documents checked against each.
class Schemas {
 public:
  // `clashes`: the data file that names the keys of known clashes.
  explicit Schemas(const std::string& clashes) {
    std::ifstream in(clashes);
    if (!in) throw std::runtime_error("cannot read " + clashes);
    std::set<std::string> keys;
    bool header = false;
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("#")) continue;
      if (!header) {
        header = true;
        continue;
      }
      keys.insert(line);
    }
    faults_ = {Faults(keys), Faults(keys)};
    for (const bool ecs : {false, true}) {
      auto built =
          BuildIndexTemplate(ecs, 3, 1, "10s", "best_compression", "_none", "_none", "", "");
      if (!built) throw std::runtime_error(built.error());
      mappings_.emplace_back(json::parse(*built->document));
    }
  }

  // Prepares `record` as the search outputs do, in both schemas, and checks
  // each document against its schema's template.
  void Check(const record::Record& record, std::string_view source) {
    for (const bool ecs : {false, true}) {
      std::string body;
      const uint64_t t = utils::ExtractTimestampFromRecord(record, "end");
      auto appended = utils::AppendSharedDocument(body, encoder_, record, t, ecs, "ms");
      Faults& faults = faults_[ecs];
      if (!appended) {
        faults.Unnested(source, appended.error().text);
        continue;
      }
      faults.Check(mappings_[ecs], json::parse(body), source);
    }
  }

  const Faults& own() const { return faults_[0]; }
  const Faults& ecs() const { return faults_[1]; }

 private:
  std::vector<Mapping> mappings_;
  std::vector<Faults> faults_;
  utils::jsonenc::RecordEncoder encoder_;
};

}  // namespace ostrel::outputs::search::fit
