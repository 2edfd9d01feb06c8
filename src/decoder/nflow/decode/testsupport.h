#pragma once

// Test support: datagrams written in hex, and a capture of what the
// process-wide logger writes, so tests can check the lines a datagram logs
// and the fields beside their messages.

#include "testing/hex.h"
#include "testing/log_capture.h"

namespace ostrel::decoder::nflow::decode::testing {

using ostrel::testing::Bytes;
using ostrel::testing::Hex;
using ostrel::testing::L;
using ostrel::testing::Line;
using ostrel::testing::LogCapture;
using ostrel::testing::Warn;

}  // namespace ostrel::decoder::nflow::decode::testing
