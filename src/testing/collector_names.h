#pragma once

// The names the tests of the collector as a process use, brought in by one
// `using namespace ostrel::testing::collector::names;` instead of a list in
// each test: the collector and the readers of the records it prints, the
// loopback sockets and the kit's wait, datagrams written in hex, gmock's
// matcher of texts and the chrono literals. A test adds the peers of its
// own (a name server, an agent, a store) beside it.

#include <gmock/gmock.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "testing/collector.h"
#include "testing/hex.h"
#include "testing/loopback.h"
#include "testing/wire.h"

namespace ostrel::testing::collector::names {

using json = ::nlohmann::json;
// The collector, its environment and the readers of its printed records.
using ::ostrel::testing::At, ::ostrel::testing::Collector, ::ostrel::testing::Env,
    ::ostrel::testing::Number, ::ostrel::testing::Text;
// Loopback sockets and the kit's wait.
using ::ostrel::testing::Eventually, ::ostrel::testing::LoopbackSocket;
// Datagrams written in hex, and numbers put in network order.
using ::ostrel::testing::Bytes, ::ostrel::testing::Hex, ::ostrel::testing::Put16,
    ::ostrel::testing::Put32, ::ostrel::testing::Set;
// gmock's matcher of texts.
using ::testing::HasSubstr;
using namespace std::chrono_literals;

}  // namespace ostrel::testing::collector::names
