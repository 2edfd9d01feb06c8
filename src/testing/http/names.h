#pragma once

// The names of testing/names.h and those of the loopback HTTP server, for
// the tests of the outputs that post over HTTP:
// `using namespace ostrel::testing::http::names;`.

#include "testing/http/server.h"
#include "testing/names.h"

namespace ostrel::testing::http::names {

using namespace ::ostrel::testing::names;

using ::ostrel::testing::http::Certificates, ::ostrel::testing::http::Received,
    ::ostrel::testing::http::Reply, ::ostrel::testing::http::Server;

}  // namespace ostrel::testing::http::names
