#pragma once

// Byte buffers of the outputs kept warm: a buffer that one stage empties
// goes back to the stage that fills it with its memory still mapped, and
// buffers of megabytes are mapped in huge pages. On this kind of machine
// the first touch of a page costs about as much as writing it many times
// over.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace ostrel::outputs::utils::buffers {

// Holds at most `max` buffers, each of at most `maxCapacity` bytes, and
// at most `maxBytes` in all.
class BufferPool {
 public:
  BufferPool(size_t max, size_t maxCapacity, size_t maxBytes = SIZE_MAX)
      : max_(max), maxCapacity_(maxCapacity), maxBytes_(maxBytes) {}
  // A buffer, empty, with room kept from its former use when there is one.
  std::string Get();
  // Takes back a buffer that is no longer needed.
  void Put(std::string&& buffer);

 private:
  const size_t max_;
  const size_t maxCapacity_;
  const size_t maxBytes_;
  std::mutex mu_;
  std::vector<std::string> free_;  // guarded by mu_
  size_t bytes_ = 0;               // their capacities; guarded by mu_
};

// Makes room for `bytes` in `buffer`. Room of megabytes is asked of the
// system in huge pages where it allows: a body of megabytes filled for the
// first time faults its memory in once every 2 MiB instead of once every
// page.
void Reserve(std::string& buffer, size_t bytes);

}  // namespace ostrel::outputs::utils::buffers
