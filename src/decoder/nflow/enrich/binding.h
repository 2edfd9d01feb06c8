#pragma once

// Binding a field's enrichment: the binding types are in bound/, so that
// the readers can carry them; what a name and its kinds bind to is decided
// here, beside the steps that read it.

#include <string_view>

#include "decoder/nflow/bound/enrichment.h"

namespace ostrel::decoder::nflow::enrich {

struct OptionKind;

using Binding = bound::Enrichment;
using bound::Block;
using bound::PortSide;
using bound::PortTag;
using bound::PortTagAt;
using bound::Role;
using bound::Route;

// The binding of fields named `name` with the translation kind `translate`
// and the enrichment tag `tag`.
Binding Bind(std::string_view name, std::string_view translate, std::string_view tag);

}  // namespace ostrel::decoder::nflow::enrich
