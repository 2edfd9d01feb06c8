#pragma once

// Addresses of peers as users write them may carry a user name and a
// password ("dave:pw@host:9200", "http://dave:pw@host:9200/_bulk"). The peer
// gets them; log lines and error texts get the address without them.

#include <string>
#include <string_view>

namespace ostrel::net {

// `address` without the user information of its authority: from the start
// of the authority (after "scheme://", else the start of the text) up to and
// including the last "@" before the first "/", "?" or "#" that follows.
// "http://dave:pw@host:9200/x" gives "http://host:9200/x", "dave:pw@host:9200"
// gives "host:9200"; an address without user information comes back as it is.
std::string WithoutUserInfo(std::string_view address);

}  // namespace ostrel::net
