#pragma once
// A disk that fills up on request: an SQLite VFS over the default one, registered as the
// default while it lives, whose writes fail with SQLITE_FULL once armed (as a full file
// system makes them fail). It also counts the syncs, which is how often a save waits
// for the disk. Connections opened through it must be closed before it goes.

#include <sqlite3.h>

namespace hm_test {

class FullDiskVfs {
public:
    FullDiskVfs();
    ~FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    /// From now on every write fails with SQLITE_FULL (or, with false, works again).
    void fill(bool full) { full_ = full; }
    [[nodiscard]] bool full() const { return full_; }
    /// Syncs asked of any file so far.
    [[nodiscard]] int syncs() const { return syncs_; }
    void countSync() { ++syncs_; }
    [[nodiscard]] sqlite3_vfs* base() const { return base_; }

private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* base_{nullptr};
    bool full_{false};
    int syncs_{0};
};

}  // namespace hm_test
