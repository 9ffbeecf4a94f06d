#pragma once
// Save stores on disk: one SQLite database file holding every store by name.
//
// A flush is one transaction that replaces the whole store, so a crash in the middle
// leaves the previous flush intact. The database runs in WAL mode with full syncs:
// a flush that returned has reached the disk and survives the process being killed.
// Only a file that SQLite finds is not a database, or damaged, or whose save table has
// another shape, is moved aside (never overwritten), with a message, and the game starts
// with an empty store. Anything else that keeps the save from being opened for writing
// (a full disk, an I/O error, another program's lock) is no reason to touch it: it is
// read as it is (from a private copy when it cannot be read in place), the trouble is
// said once, and every later save tries to write again. A readable save that may not be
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
    [[nodiscard]] bool usable() const { return db_ != nullptr && access_ == Access::Writable; }

private:
    enum class Access {
        None,          ///< no save: it could not be read or made, and is not written
        Writable,
        KeptReadOnly,  ///< the player or the system keeps it read-only: read, never written
        HeldBack,      ///< read-only for now (a full disk, a lock): every save tries again
    };
    /// One try at opening the save for writing.
    struct Attempt {
        enum Kind { Ok, Damaged, KeptReadOnly, Trouble } kind{Trouble};
        std::string why;    ///< what SQLite said
        std::string plain;  ///< what keeps it from being written, as a player would say it
    };

    bool open();
    [[nodiscard]] Attempt openWritable(sqlite3*& db) const;
    /// Plays the save read-only: kept so (`kept`), or held back by `trouble`.
    bool openReadOnly(bool kept, const std::string& trouble);
    /// Opens db_ for reading without writing anything beside the file; what is wrong, or "".
    std::string readOnlyConnection(bool kept, bool& damaged);
    /// Opens db_ on a private copy of the save and its journal; what is wrong, or "".
    std::string readPrivateCopy();
    /// For a save held back: opens it for writing if it can be now.
    bool writeAgain();
    void close();
    /// Moves an unreadable file (and its journal) aside and starts an empty save.
    void setAside(const std::string& why);
    void cannotWrite();
    void say(const std::string& message) const;

    std::filesystem::path dir_;
    std::filesystem::path file_;
    Report report_;
    sqlite3* db_{nullptr};
    Access access_{Access::None};
    /// The folder of a private copy db_ reads, removed when it is closed.
    std::filesystem::path privateCopy_;
    /// Whether what keeps the save from being written has been said (and not yet mended).
    bool troubleSaid_{false};
    /// Per store, the keys read back or flushed: what a later flush may remove.
    std::map<std::string, std::set<std::string>> written_;
};

}  // namespace platform
