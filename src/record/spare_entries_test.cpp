#include "record/spare_entries.h"

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ostrel::record {
namespace {

// Every case starts from a thread that keeps no room yet.
template <typename F>
void OnFreshThread(F&& f) {
  std::thread(std::forward<F>(f)).join();
}

// A record whose own entries have room for `capacity`, holding a number and
// a text long enough to be owned.
Record RecordWithRoom(size_t capacity) {
  std::vector<Record::Entry> own;
  own.reserve(capacity);
  own.emplace_back("n", uint64_t{1});
  own.emplace_back("t", std::string(64, 'x'));
  Record::KeysMemo memo;
  return Record::FromParts(nullptr, 0, std::move(own), memo);
}

TEST(SpareEntries, ARecordLetGoOfLendsItsRoomToTheNext) {
  OnFreshThread([] {
    const Record::Entry* room = nullptr;
    {
      Record record = RecordWithRoom(32);
      room = &*record.begin();
    }
    EXPECT_EQ(SpareEntriesKept(), 1u);
    std::vector<Record::Entry> entries = TakeEntries(20);
    EXPECT_EQ(entries.data(), room);
    EXPECT_TRUE(entries.empty());
    EXPECT_GE(entries.capacity(), 32u);
    EXPECT_EQ(SpareEntriesKept(), 0u);
  });
}

TEST(SpareEntries, TakesRoomEnoughWhateverIsKept) {
  struct Case {
    const char* name;
    size_t kept;  // 0: nothing kept
    size_t wanted;
  };
  for (const Case& c : {Case{"nothing kept", 0, 10}, Case{"kept too small", 4, 40},
                        Case{"kept larger", 40, 4}, Case{"nothing wanted", 8, 0}}) {
    OnFreshThread([&c] {
      if (c.kept != 0) RecordWithRoom(c.kept);
      const std::vector<Record::Entry> entries = TakeEntries(c.wanted);
      EXPECT_TRUE(entries.empty()) << c.name;
      EXPECT_GE(entries.capacity(), std::max(c.wanted, c.kept)) << c.name;
      EXPECT_EQ(SpareEntriesKept(), 0u) << c.name;
    });
  }
}

TEST(SpareEntries, KeepsAFewRoomsOfUsualSizeOnly) {
  struct Case {
    const char* name;
    size_t records;
    size_t capacity;
    size_t kept;
  };
  for (const Case& c : {Case{"usual", 3, 64, 3}, Case{"too large", 3, 129, 0},
                        Case{"many", 100, 16, 64}}) {
    OnFreshThread([&c] {
      std::vector<Record> records;
      for (size_t i = 0; i < c.records; ++i) records.push_back(RecordWithRoom(c.capacity));
      records.clear();
      EXPECT_EQ(SpareEntriesKept(), c.kept) << c.name;
    });
  }
  OnFreshThread([] {
    { Record empty; }
    EXPECT_EQ(SpareEntriesKept(), 0u) << "no room";
  });
}

// A record let go of after the thread's rooms are freed, at its exit, frees
// its own room.
TEST(SpareEntries, RecordsLetGoOfAtThreadExitFreeTheirRoom) {
  OnFreshThread([] {
    thread_local Record late = RecordWithRoom(8);  // destroyed after the rooms
    RecordWithRoom(8);
    EXPECT_EQ(SpareEntriesKept(), 1u);
    EXPECT_EQ(late.size(), 2u);
  });
}

}  // namespace
}  // namespace ostrel::record
