#include "outputs/utils/buffers/buffers.h"

#include <sys/mman.h>

#include <cstdint>

namespace ostrel::outputs::utils::buffers {

std::string BufferPool::Get() {
  std::lock_guard lock(mu_);
  if (free_.empty()) return {};
  std::string buffer = std::move(free_.back());
  free_.pop_back();
  bytes_ -= buffer.capacity();
  return buffer;
}

void BufferPool::Put(std::string&& buffer) {
  const size_t capacity = buffer.capacity();
  // A buffer with no room of its own (an empty or moved-from string keeps
  // its few bytes inside itself) holds nothing worth a place.
  if (capacity > maxCapacity_ || capacity <= std::string().capacity()) return;
  buffer.clear();
  std::lock_guard lock(mu_);
  if (free_.size() >= max_ || capacity > maxBytes_ - bytes_) return;
  bytes_ += capacity;
  free_.push_back(std::move(buffer));
}

void Reserve(std::string& buffer, size_t bytes) {
  if (buffer.capacity() >= bytes) return;
  buffer.reserve(bytes);
  constexpr uintptr_t kHuge = 2 << 20;
  if (bytes < 2 * kHuge) return;
  // Only whole huge pages inside the buffer's own memory.
  const auto begin = reinterpret_cast<uintptr_t>(buffer.data());
  const uintptr_t from = (begin + kHuge - 1) & ~(kHuge - 1);
  const uintptr_t to = (begin + buffer.capacity()) & ~(kHuge - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace ostrel::outputs::utils::buffers
