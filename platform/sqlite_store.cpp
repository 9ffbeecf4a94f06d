#include "platform/sqlite_store.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <system_error>

#include <stdlib.h>
#include <sys/stat.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// One row per key. `kind` keeps the value's type apart from SQLite's loose typing, so a
// Boolean never reads back as an integer.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " store TEXT NOT NULL,"
    " key TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " value NOT NULL,"
    " PRIMARY KEY (store, key))";

constexpr const char* kOtherShape = "its save table has another shape";

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

Stmt prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return Stmt{};
    return Stmt{s};
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Errors that mean the file is not a save we can read, as SQLite itself sees it. A busy
// lock, a full disk, an I/O error or a permission error say nothing about the file: it
// is never set aside for one of them.
bool meansDamaged(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Errors after which the save can be read but not written, for as long as the player or
// the system keeps it so (permissions, a read-only or immutable file or folder).
bool meansKeptReadOnly(int code, int sysErrno) {
    int primary = code & 0xff;
    if (sysErrno == ENOSPC || sysErrno == EDQUOT) return false;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
           primary == SQLITE_AUTH;
}

// The errno behind the last error, where SQLite keeps one (I/O and open errors only; for
// other codes the value left over from an earlier error would mislead). A failed write
// to the database file itself keeps its errno with the file.
int systemErrno(sqlite3* db, int code) {
    int primary = code & 0xff;
    if (!db || (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN)) return 0;
    int e = sqlite3_system_errno(db);
    if (e == 0) sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &e);
    return e;
}

// What keeps the save from being written, as a player would say it.
std::string plainTrouble(int code, int sysErrno, const std::string& what) {
    int primary = code & 0xff;
    if (primary == SQLITE_FULL || sysErrno == ENOSPC) return "the disk is full";
    if (sysErrno == EDQUOT) return "the disk quota is used up";
    if (sysErrno == EFBIG) return "the file size limit of this process (ulimit -f) is reached";
    if (sysErrno == EROFS) return "the save file lies on a read-only file system";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return "the save file is in use by another program";
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || sysErrno == EACCES || sysErrno == EPERM)
        return "the save file may not be written";
    std::string out = "the save file cannot be written (" + what;
    if (sysErrno != 0) out += std::string(": ") + std::strerror(sysErrno);
    return out + ")";
}

// Our table, with its primary key on (store, key): a table of that name without it, or
// a view in its place, would take the same statements and lose or double rows.
bool isOurTable(sqlite3* db) {
    Stmt q = prepare(db, "SELECT type FROM sqlite_schema WHERE name = 'entries'");
    if (!q || sqlite3_step(q.get()) != SQLITE_ROW) return false;
    auto* type = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 0));
    if (!type || std::string(type) != "table") return false;
    Stmt info = prepare(db, "SELECT name, pk FROM pragma_table_info('entries')");
    if (!info) return false;
    std::set<std::string> key;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
        if (name && sqlite3_column_int(info.get(), 1) > 0) key.insert(name);
    }
    return key == std::set<std::string>{"store", "key"};
}

bool hasTable(sqlite3* db) {
    Stmt q = prepare(db, "SELECT 1 FROM sqlite_schema WHERE name = 'entries'");
    return q && sqlite3_step(q.get()) == SQLITE_ROW;
}

// What is wrong with the file as a database, or "" when SQLite finds it whole. The first
// statement reads the header and the schema: a file that is not a database shows here.
// `damaged` tells a verdict on the file from a failure to look at it (a lock, an I/O
// error), which says nothing about the file.
std::string damage(sqlite3* db, bool& damaged) {
    damaged = false;
    Stmt check = prepare(db, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        damaged = meansDamaged(sqlite3_extended_errcode(db));
        return sqlite3_errmsg(db);
    }
    auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string(verdict) != "ok") {
        damaged = true;
        return verdict ? verdict : "damaged";
    }
    return "";
}

// Whether a connection holds a save we can read: a whole database whose save table, if
// any, is ours. Returns what is wrong, or "".
std::string readable(sqlite3* db, bool& damaged) {
    std::string failure = damage(db, damaged);
    if (failure.empty() && hasTable(db) && !isOurTable(db)) {
        damaged = true;
        failure = kOtherShape;
    }
    return failure;
}

// Makes the missing folders of `dir` with mode 0700 (the save is the player's alone);
// one that exists keeps its mode.
std::error_code makeDirs(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return {};
    if (dir.has_parent_path() && dir.parent_path() != dir)
        if (auto e = makeDirs(dir.parent_path())) return e;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    if (!fs::is_directory(dir, ec)) return std::make_error_code(std::errc::not_a_directory);
    return {};
}

// True when the player (or the system) keeps this save from being written: the file or
// its folder without the owner's write permission. Checked on the mode bits rather
// than by trying, so that the same holds for a process that could override them.
bool keptReadOnly(const fs::path& file, const fs::path& dir) {
    struct stat st{};
    if (::stat(file.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR)) return true;
    return ::stat(dir.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

// A path as the path of a "file:" address: every byte that is not plainly safe there
// (the '?' and '#' that would end it, '%', spaces, non-ASCII) as %XX.
std::string uriPath(const fs::path& file) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code ec;
    std::uintmax_t size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

fs::path beside(const fs::path& file, const char* suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

// A new private folder in the temporary folder, or "" when none can be made.
fs::path privateTempDir() {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    std::string pattern = ((ec ? fs::path("/tmp") : tmp) / "hollowmere-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

void configure(sqlite3* db) {
    sqlite3_busy_timeout(db, 2000);
    sqlite3_extended_result_codes(db, 1);
}

std::string stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

SqliteStoreBackend::SqliteStoreBackend(fs::path dir, Report report)
    : dir_(std::move(dir)), file_(dir_ / kFileName), report_(std::move(report)) {
    if (std::error_code ec = makeDirs(dir_)) {
        say("cannot create the save directory " + dir_.string() + " (" + ec.message() +
            "); progress will not be kept");
        return;
    }
    open();
}

SqliteStoreBackend::~SqliteStoreBackend() { close(); }

void SqliteStoreBackend::say(const std::string& message) const {
    if (report_) report_(message);
    else std::fprintf(stderr, "hollowmere: %s\n", message.c_str());
}

void SqliteStoreBackend::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    if (!privateCopy_.empty()) {
        std::error_code ec;
        fs::remove_all(privateCopy_, ec);
        privateCopy_.clear();
    }
}

SqliteStoreBackend::Attempt SqliteStoreBackend::openWritable(sqlite3*& db) const {
    db = nullptr;
    Attempt out;
    std::error_code ec;
    const bool existed = fs::exists(file_, ec);
    auto fail = [&](Attempt::Kind kind, const std::string& why) {
        int code = db ? sqlite3_extended_errcode(db) : SQLITE_ERROR;
        int sysErrno = systemErrno(db, code);
        if (kind == Attempt::Trouble && meansKeptReadOnly(code, sysErrno)) kind = Attempt::KeptReadOnly;
        out = {kind, why, plainTrouble(code, sysErrno, why)};
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        // A try that failed leaves no empty save where there was none.
        if (!existed && sizeOf(file_) == 0) fs::remove(file_, ec);
        return out;
    };
    int rc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(Attempt::Trouble, sqlite3_errstr(rc));
    configure(db);
    // SQLite falls back to reading a file it may not write (an immutable one).
    if (sqlite3_db_readonly(db, "main") == 1) return fail(Attempt::KeptReadOnly, "read-only");
    // The first statements read the file header and the schema: a file that is not a
    // database, or a damaged one, shows here.
    if (!exec(db, "PRAGMA journal_mode=WAL") || !exec(db, "PRAGMA synchronous=FULL"))
        return fail(meansDamaged(sqlite3_extended_errcode(db)) ? Attempt::Damaged : Attempt::Trouble,
                    sqlite3_errmsg(db));
    bool damaged = false;
    if (std::string why = damage(db, damaged); !why.empty())
        return fail(damaged ? Attempt::Damaged : Attempt::Trouble, why);
    if (!exec(db, kSchema))
        return fail(meansDamaged(sqlite3_extended_errcode(db)) ? Attempt::Damaged : Attempt::Trouble,
                    sqlite3_errmsg(db));
    // A table of that name but another shape is not ours either.
    if (!isOurTable(db)) return fail(Attempt::Damaged, kOtherShape);
    out.kind = Attempt::Ok;
    return out;
}

bool SqliteStoreBackend::open() {
    close();
    if (keptReadOnly(file_, dir_)) return openReadOnly(true, "");
    sqlite3* db = nullptr;
    Attempt a = openWritable(db);
    switch (a.kind) {
    case Attempt::Ok:
        db_ = db;
        access_ = Access::Writable;
        return true;
    case Attempt::Damaged:
        setAside(a.why);
        return db_ != nullptr;
    case Attempt::KeptReadOnly:
        return openReadOnly(true, "");
    case Attempt::Trouble:
        break;
    }
    return openReadOnly(false, a.plain);
}

std::string SqliteStoreBackend::readOnlyConnection(bool kept, bool& damaged) {
    damaged = false;
    auto attempt = [&](const std::string& name, int flags) -> std::string {
        int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
        std::string failure = rc == SQLITE_OK ? "" : sqlite3_errstr(rc);
        if (rc == SQLITE_OK) {
            configure(db_);
            failure = readable(db_, damaged);
        }
        if (!failure.empty()) close();
        return failure;
    };
    // With no journal beside it that holds anything (a clean exit leaves none), the file
    // alone holds the whole save: it is opened as immutable, which reads it without locks
    // or companions, and creates nothing beside it.
    const bool journal = sizeOf(beside(file_, "-wal")) > 0 || sizeOf(beside(file_, "-journal")) > 0;
    if (!journal) return attempt("file:" + uriPath(file_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    // A journal holds changes of its own. Reading a file in WAL mode needs its -shm
    // file, which a folder that may not be written cannot hold (and a process that
    // overrides permissions would make there). A private copy of the file and its
    // journal, opened in a folder of our own, reads the same save and changes nothing
    // beside it. A save held back by a full disk or a lock is in the player's own
    // folder: it is read in place first, where another program may be writing it.
    std::string failure;
    if (!kept) {
        failure = attempt(file_.string(), SQLITE_OPEN_READONLY);
        if (failure.empty() || damaged) return failure;
    }
    std::string copyFailure = readPrivateCopy();
    if (copyFailure.empty()) return "";
    if (!kept) return failure + "; " + copyFailure;
    // No copy could be made (the temporary folder is full, say): in place it is then.
    failure = attempt(file_.string(), SQLITE_OPEN_READONLY);
    return failure.empty() || damaged ? failure : copyFailure;
}

std::string SqliteStoreBackend::readPrivateCopy() {
    fs::path copyDir = privateTempDir();
    if (copyDir.empty()) return "no private copy could be made to read it";
    std::error_code ec;
    const fs::path copy = copyDir / kFileName;
    for (const char* suffix : {"", "-wal", "-journal"}) {
        const fs::path from = beside(file_, suffix);
        if (*suffix && !fs::exists(from, ec)) continue;
        const fs::path to = beside(copy, suffix);
        if (!ec) fs::copy_file(from, to, ec);
        if (!ec) fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, ec);
        if (ec) break;
    }
    if (ec) {
        std::string why = ec.message();
        fs::remove_all(copyDir, ec);
        return "no private copy could be made to read it (" + why + ")";
    }
    privateCopy_ = copyDir;  // removed with the connection
    int rc = sqlite3_open_v2(copy.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    std::string failure = rc == SQLITE_OK ? "" : sqlite3_errstr(rc);
    if (rc == SQLITE_OK) {
        configure(db_);
        // A copy taken while another program writes may be torn: what is wrong with it
        // is said, but says nothing certain about the file, which is never set aside
        // for it.
        bool damaged = false;
        failure = readable(db_, damaged);
    }
    if (!failure.empty()) close();
    return failure.empty() ? "" : "its private copy: " + failure;
}

bool SqliteStoreBackend::openReadOnly(bool kept, const std::string& trouble) {
    close();
    access_ = kept ? Access::KeptReadOnly : Access::HeldBack;
    troubleSaid_ = true;
    std::error_code ec;
    if (!fs::exists(file_, ec)) {
        if (kept) say("the save folder " + dir_.string() + " cannot be written; progress cannot be kept in this run");
        else say(trouble + ": progress from now on is not saved (no save file " + file_.string() +
                 " can be made now); the game saves again once it can");
        return false;
    }
    bool damaged = false;
    std::string failure = readOnlyConnection(kept, damaged);
    if (!failure.empty()) {
        // It is not moved aside either: it stays as it is. Nor is anything written over
        // progress that could not be read.
        if (kept)
            say("the save file " + file_.string() + " cannot be read (" + failure +
                ") nor written; the game starts from the beginning and progress cannot be kept in this run");
        else
            say("the save file " + file_.string() + " cannot be read (" + failure + ") and " + trouble +
                "; the game starts from the beginning, the file is left as it is, and progress cannot be kept in "
                "this run");
        access_ = Access::None;
        return false;
    }
    if (kept)
        say("the save file " + file_.string() +
            " cannot be written (it is read-only); the game plays with its progress, but progress cannot be kept "
            "in this run");
    else
        say(trouble + ": progress from now on is not saved; the game plays with the progress in " + file_.string() +
            " (read-only) and saves again once it can");
    return true;
}

bool SqliteStoreBackend::writeAgain() {
    if (keptReadOnly(file_, dir_)) return false;
    sqlite3* db = nullptr;
    Attempt a = openWritable(db);
    if (a.kind == Attempt::Ok) {
        close();
        db_ = db;
        access_ = Access::Writable;
        return true;
    }
    // Damage found now is damage: the file is set aside as at a start, and the progress
    // of this run goes into a new save.
    if (a.kind == Attempt::Damaged) {
        setAside(a.why);
        return access_ == Access::Writable;
    }
    return false;
}

void SqliteStoreBackend::setAside(const std::string& why) {
    close();
    access_ = Access::None;
    fs::path aside = file_;
    aside += ".unreadable-" + stamp();
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".unreadable-" + stamp() + "-" + std::to_string(n);
    }
    fs::rename(file_, aside, ec);
    if (ec) {
        say("the save file " + file_.string() + " cannot be read (" + why +
            ") and cannot be moved aside (" + ec.message() + "); progress will not be kept");
        return;
    }
    // The journal belongs to the old file; left in place it would be replayed into
    // the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path companion = beside(file_, suffix);
        if (fs::exists(companion, ec)) fs::rename(companion, beside(aside, suffix), ec);
    }
    say("the save file " + file_.string() + " could not be read (" + why + "); it was moved to " +
        aside.string() + " and the game starts with an empty save");
    sqlite3* db = nullptr;
    Attempt a = openWritable(db);
    if (a.kind == Attempt::Ok) {
        db_ = db;
        access_ = Access::Writable;
        return;
    }
    // The new save cannot be made now (a full disk): it is made once it can.
    access_ = Access::HeldBack;
    troubleSaid_ = true;
    say(a.plain + ": progress from now on is not saved (no new save file " + file_.string() +
        " can be made now); the game saves again once it can");
}

rt::StoreMap SqliteStoreBackend::load(const std::string& name) {
    rt::StoreMap out;
    if (!db_) return out;
    const bool writable = access_ == Access::Writable;
    if (!writable && !hasTable(db_)) return out;
    Stmt q = prepare(db_, "SELECT key, kind, value FROM entries WHERE store = ?1");
    if (!q) {
        std::string why = sqlite3_errmsg(db_);
        if (writable && meansDamaged(sqlite3_extended_errcode(db_))) setAside(why);
        else say("cannot read the save file " + file_.string() + " (" + why + ")");
        return out;
    }
    sqlite3_bind_text(q.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    std::set<std::string> damaged;
    int rc;
    while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) {
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 0));
        auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 1));
        int type = sqlite3_column_type(q.get(), 2);
        if (!k || !kind) continue;
        std::string key(k, static_cast<std::size_t>(sqlite3_column_bytes(q.get(), 0)));
        std::string kindText(kind);
        if (kindText == "bool" && type == SQLITE_INTEGER) {
            out[key] = rt::Value{sqlite3_column_int64(q.get(), 2) != 0};
        } else if (kindText == "int" && type == SQLITE_INTEGER) {
            out[key] = rt::Value{static_cast<std::int64_t>(sqlite3_column_int64(q.get(), 2))};
        } else if (kindText == "number" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            out[key] = rt::Value{sqlite3_column_double(q.get(), 2)};
        } else {
            damaged.insert(key);
        }
    }
    if (rc != SQLITE_DONE) {
        std::string why = sqlite3_errmsg(db_);
        q.reset();
        if (writable && meansDamaged(rc)) setAside(why);
        else say("cannot read the save file " + file_.string() + " (" + why + ")");
        return {};
    }
    auto& known = written_[name];
    for (const auto& [key, value] : out) known.insert(key);
    // A hand-edited row of a kind we do not know reads as absent; the rest of the save
    // is kept.
    for (const auto& key : damaged)
        say("save entry '" + key + "' in " + file_.string() + " is damaged; it reads as absent");
    return out;
}

bool SqliteStoreBackend::save(const std::string& name, const rt::StoreMap& contents) {
    // A save kept read-only, or one that could not be read, is never written; what keeps
    // it so was said when it was opened. One held back by a full disk or a lock is tried
    // again at every save.
    if (access_ == Access::HeldBack && !writeAgain()) return false;
    if (!db_ || access_ != Access::Writable) return false;
    if (!exec(db_, "BEGIN IMMEDIATE")) {
        cannotWrite();
        return false;
    }
    bool ok = true;
    {
        // Only keys this game read or wrote are removed: a row it could not read (a kind
        // it does not know, a value of the wrong type) stays as it was.
        Stmt del = prepare(db_, "DELETE FROM entries WHERE store = ?1 AND key = ?2");
        Stmt ins = prepare(db_, "INSERT OR REPLACE INTO entries (store, key, kind, value) VALUES (?1, ?2, ?3, ?4)");
        ok = del && ins;
        const std::set<std::string>& known = written_[name];
        for (auto it = known.begin(); ok && it != known.end(); ++it) {
            if (contents.count(*it)) continue;
            sqlite3_reset(del.get());
            sqlite3_bind_text(del.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(del.get(), 2, it->c_str(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
            ok = sqlite3_step(del.get()) == SQLITE_DONE;
        }
        for (auto it = contents.begin(); ok && it != contents.end(); ++it) {
            sqlite3_reset(ins.get());
            sqlite3_bind_text(ins.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(ins.get(), 2, it->first.c_str(), static_cast<int>(it->first.size()),
                              SQLITE_TRANSIENT);
            const rt::Value& v = it->second;
            if (const bool* b = std::get_if<bool>(&v)) {
                sqlite3_bind_text(ins.get(), 3, "bool", -1, SQLITE_STATIC);
                sqlite3_bind_int64(ins.get(), 4, *b ? 1 : 0);
            } else if (const std::int64_t* i = std::get_if<std::int64_t>(&v)) {
                sqlite3_bind_text(ins.get(), 3, "int", -1, SQLITE_STATIC);
                sqlite3_bind_int64(ins.get(), 4, *i);
            } else {
                double d = std::get<double>(v);
                if (d != d) continue;  // NaN has no stored form; it reads as absent, as before
                sqlite3_bind_text(ins.get(), 3, "number", -1, SQLITE_STATIC);
                sqlite3_bind_double(ins.get(), 4, d);
            }
            ok = sqlite3_step(ins.get()) == SQLITE_DONE;
        }
    }
    if (ok && exec(db_, "COMMIT")) {
        auto& known = written_[name];
        known.clear();
        for (const auto& [key, value] : contents) known.insert(key);
        if (troubleSaid_) say("the save file " + file_.string() + " is written again: progress is saved");
        troubleSaid_ = false;
        return true;
    }
    cannotWrite();
    exec(db_, "ROLLBACK");
    return false;
}

void SqliteStoreBackend::cannotWrite() {
    int code = sqlite3_extended_errcode(db_);
    std::string plain = plainTrouble(code, systemErrno(db_, code), sqlite3_errmsg(db_));
    // Said once, not at every save, until a save goes through again.
    if (!troubleSaid_)
        say(plain + ": progress from now on is not saved; " + file_.string() +
            " keeps the last save, and the game saves again once it can");
    troubleSaid_ = true;
}

}  // namespace platform
