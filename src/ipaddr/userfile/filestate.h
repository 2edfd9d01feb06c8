#pragma once

// What a reader of one user file keeps of it: the file, the tables of its
// last good read, and the task that re-reads it.

#include <string>

#include "ipaddr/userfile/refresher.h"
#include "ipaddr/userfile/snapshot.h"

namespace ostrel::ipaddr::userfile {

template <typename Tables>
struct FileState {
  std::string file;  // absolute; empty: no file
  Snapshot<Tables> tables;
  Refresher refresher;  // last: it stops before the tables go
};

}  // namespace ostrel::ipaddr::userfile
