#pragma once

// The tables of a user file's last good read, as lookups see them: a read
// builds new tables aside and swaps them in whole, and a lookup holds the
// tables of one read for as long as it needs them, so it never mixes two
// reads.

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace ostrel::ipaddr::userfile {

template <typename Tables>
class Snapshot {
 public:
  // The tables in force, empty before the first Replace; they never change.
  std::shared_ptr<const Tables> Get() const {
    std::shared_lock lock(mu_);
    return tables_;
  }

  void Replace(std::shared_ptr<const Tables> tables) {
    std::unique_lock lock(mu_);
    tables_ = std::move(tables);
  }

 private:
  mutable std::shared_mutex mu_;  // guards tables_ (the pointer; the tables never change)
  std::shared_ptr<const Tables> tables_ = std::make_shared<const Tables>();
};

}  // namespace ostrel::ipaddr::userfile
