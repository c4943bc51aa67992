#pragma once
// Copies the store's write-ahead log back into the store file on a worker thread with its own
// connection. A checkpoint syncs the disk, which takes milliseconds; done inside a frame's flush it
// would stall that frame, so the writing connection turns its automatic checkpoints off and asks
// this worker instead.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/internal/store/sqlite_db.h"

namespace eng::store {

class Checkpointer {
 public:
  // Log length, in pages, at which a commit asks for a checkpoint.
  static constexpr int kLogPages = 1000;

  // `db` is a connection of the worker's own to the store file.
  explicit Checkpointer(DbHandle db);
  // Waits for a running checkpoint to end.
  ~Checkpointer();
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  // Installs the commit hook on the writing connection: once the log holds kLogPages pages, each
  // commit wakes the worker. The hook stays until remove_hook().
  void attach(sqlite3* writer);
  static void remove_hook(sqlite3* writer);

 private:
  static int on_commit(void* self, sqlite3* db, const char* schema, int pages);
  void request();
  void run();

  DbHandle db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the members above exist
};

}  // namespace eng::store
