#pragma once

// The names most tests use, brought in by one
// `using namespace ostrel::testing::names;` instead of a list in each
// test: the record's value types, the kit's wait, clock and log captures,
// and gmock's matchers of texts and lists. The loopback HTTP server's
// names are in testing/http/names.h.

#include <gmock/gmock.h>

#include "record/record.h"
#include "testing/fake_clock.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"

namespace ostrel::testing::names {

// The record's value types.
using ::ostrel::record::Bytes, ::ostrel::record::IPAddr, ::ostrel::record::Record,
    ::ostrel::record::RecordBatch, ::ostrel::record::SharedBatch, ::ostrel::record::Strings,
    ::ostrel::record::Text, ::ostrel::record::Uints, ::ostrel::record::Value;
// The kit's wait, clock and log captures.
using ::ostrel::testing::CapturedLog, ::ostrel::testing::Eventually, ::ostrel::testing::FakeClock,
    ::ostrel::testing::LogCapture;
// gmock's matchers of texts and lists.
using ::testing::ElementsAre, ::testing::ElementsAreArray, ::testing::HasSubstr,
    ::testing::StartsWith;

}  // namespace ostrel::testing::names
