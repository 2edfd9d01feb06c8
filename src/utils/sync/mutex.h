#pragma once

// A mutex that clang's thread-safety analysis can follow: members marked
// GUARDED_BY(mutex_) may only be touched with the mutex held, and functions
// marked REQUIRES(mutex_) only called so. GCC ignores the marks.

#include <condition_variable>
#include <mutex>

#if defined(__clang__)
#define OSTREL_TSA(x) __attribute__((x))
#else
#define OSTREL_TSA(x)
#endif

#define CAPABILITY(x) OSTREL_TSA(capability(x))
#define SCOPED_CAPABILITY OSTREL_TSA(scoped_lockable)
#define GUARDED_BY(x) OSTREL_TSA(guarded_by(x))
#define REQUIRES(...) OSTREL_TSA(requires_capability(__VA_ARGS__))
#define ACQUIRE(...) OSTREL_TSA(acquire_capability(__VA_ARGS__))
#define RELEASE(...) OSTREL_TSA(release_capability(__VA_ARGS__))
#define EXCLUDES(...) OSTREL_TSA(locks_excluded(__VA_ARGS__))

namespace ostrel::utils::sync {

class CAPABILITY("mutex") Mutex {
 public:
  void lock() ACQUIRE() { mutex_.lock(); }
  void unlock() RELEASE() { mutex_.unlock(); }

 private:
  friend class Lock;
  std::mutex mutex_;
};

// Holds a Mutex for its scope, and lets a condition variable wait on it.
class SCOPED_CAPABILITY Lock {
 public:
  explicit Lock(Mutex& mutex) ACQUIRE(mutex) : lock_(mutex.mutex_) {}
  ~Lock() RELEASE() = default;
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  // One wait on `condition`: the mutex is let go meanwhile and held again
  // on return. Callers loop over their condition, which the analysis then
  // sees checked with the mutex held.
  void WaitOnce(std::condition_variable& condition) { condition.wait(lock_); }
  // As WaitOnce, giving up at `deadline`; false once it has passed.
  template <typename TimePoint>
  bool WaitOnceUntil(std::condition_variable& condition, const TimePoint& deadline) {
    return condition.wait_until(lock_, deadline) == std::cv_status::no_timeout;
  }

 private:
  std::unique_lock<std::mutex> lock_;
};

}  // namespace ostrel::utils::sync
