#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace ostrel::utils::iptext {

// The text form of an IP address given as its raw bytes, most significant
// first:
//   - 4 bytes: dotted decimal ("192.0.2.1");
//   - 16 bytes of an IPv4-mapped address (ten zero bytes, two 0xff bytes):
//     the IPv4 address it carries, dotted ("192.0.2.1");
//   - any other 16 bytes: the canonical IPv6 form (lower-case hex, leading
//     zeros dropped, the longest run of two or more zero groups written as
//     "::", the first such run when two are equally long). IPv4-compatible
//     addresses (::/96) are written in hex like any other ("::102:304").

// The room WriteIP needs: eight groups of four digits and seven colons,
// or an IPv4 text of 15 and the three bytes it may write beyond it.
inline constexpr size_t kWriteRoom = 40;

// Writes the text of `addr` at `out`, which has room for kWriteRoom bytes
// (some beyond the text may be overwritten); returns its length, 0 when
// `addr` is neither 4 nor 16 bytes long.
size_t WriteIP(char* out, std::span<const uint8_t> addr);

// Appends the text of `addr` to `out` without building a temporary string.
// Returns false, leaving `out` unchanged, when `addr` is neither 4 nor 16
// bytes long.
bool AppendIP(std::string& out, std::span<const uint8_t> addr);

// The text of `addr`; the empty text when `addr` is neither 4 nor 16 bytes
// long.
std::string FormatIP(std::span<const uint8_t> addr);

}  // namespace ostrel::utils::iptext
