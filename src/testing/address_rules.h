#pragma once

// An IP-address service whose sources answer every address by a fixed rule
// (an AS, a host name, a place, one threat in four, subnet metadata with a
// user key unless `user_keys` is false), so that records enriched through
// it are the same from run to run: for the dumps that compare decoding
// before and after a change, and for tests that compare two ways of
// enriching.

#include <memory>

#include "ipaddr/enrichipaddr/enrichipaddr.h"

namespace ostrel::testing {

std::shared_ptr<ipaddr::enrichipaddr::EnrichIPaddr> RuleAddressService(bool user_keys = true);

}  // namespace ostrel::testing
