#pragma once
// Save stores on disk: one SQLite database file holding every store by name.
//
// A flush is one transaction that replaces the whole store, so a crash in the middle
// leaves the previous flush intact. The database runs in WAL mode with full syncs:
// a flush that returned has reached the disk and survives the process being killed.
// A file that is not a readable save is moved aside (never overwritten) with a
// message, and the game starts with an empty store. A readable save that may not be
// written (read-only, immutable) is played from and never touched, with one message.
// A flush removes only keys the game read or wrote: rows it cannot read stay as they are.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "runtime/services.h"

struct sqlite3;

namespace platform {

class SqliteStoreBackend : public rt::StoreBackend {
public:
    using Report = std::function<void(const std::string& message)>;

    /// The save file's name inside its directory.
    static constexpr const char* kFileName = "save.sqlite3";

    /// Opens the save in `dir` (created if missing). Problems go to `report`, which
    /// writes to stderr when empty.
    explicit SqliteStoreBackend(std::filesystem::path dir, Report report = {});
    ~SqliteStoreBackend() override;
    SqliteStoreBackend(const SqliteStoreBackend&) = delete;
    SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;

    rt::StoreMap load(const std::string& name) override;
    bool save(const std::string& name, const rt::StoreMap& contents) override;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    /// True while the save can be written.
    [[nodiscard]] bool usable() const { return db_ != nullptr && !readOnly_; }

private:
    bool open();
    bool openReadOnly();
    void close();
    /// Moves an unreadable file (and its journal) aside and starts an empty save.
    void setAside(const std::string& why);
    void say(const std::string& message) const;

    std::filesystem::path dir_;
    std::filesystem::path file_;
    Report report_;
    sqlite3* db_{nullptr};
    bool readOnly_{false};
    /// Per store, the keys read back or flushed: what a later flush may remove.
    std::map<std::string, std::set<std::string>> written_;
};

}  // namespace platform
