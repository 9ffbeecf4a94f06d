#include "platform/sqlite_store.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <set>
#include <system_error>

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

// Errors that mean the file is not (or no longer) a save we can read, as opposed to a
// busy lock or a full disk, after which the file itself is fine.
bool meansUnreadable(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR;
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

// What is wrong with the file as a database, or "" when SQLite finds it whole. The first
// statement reads the header and the schema: a file that is not a database shows here.
std::string damage(sqlite3* db) {
    Stmt check = prepare(db, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errmsg(db);
    auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string(verdict) != "ok") return verdict ? verdict : "damaged";
    return "";
}

bool hasTable(sqlite3* db) {
    Stmt q = prepare(db, "SELECT 1 FROM sqlite_schema WHERE name = 'entries'");
    return q && sqlite3_step(q.get()) == SQLITE_ROW;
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
}

bool SqliteStoreBackend::openReadOnly() {
    close();
    readOnly_ = true;
    // A file that cannot be written is read as it is: no journal mode switch, no table
    // made, nothing created beside it.
    std::error_code ec;
    if (!fs::exists(file_, ec)) {
        say("the save folder " + dir_.string() + " cannot be written; progress cannot be kept in this run");
        return false;
    }
    // A file in WAL mode needs its -shm file even to be read, and a folder that cannot
    // be written cannot hold one ("attempt to write a readonly database"). With no
    // journal beside it (a clean exit leaves none), the file alone holds the whole save:
    // it is opened as immutable, which reads it without locks or companions. A journal
    // that is there holds changes of its own and is read the ordinary way.
    bool journalBeside = false;
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path companion = file_;
        companion += suffix;
        journalBeside = journalBeside || fs::exists(companion, ec);
    }
    int rc = SQLITE_OK;
    if (journalBeside) {
        rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    } else {
        std::string uri = "file:" + uriPath(file_) + "?immutable=1";
        rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    std::string failure;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, 2000);
        sqlite3_extended_result_codes(db_, 1);
        failure = damage(db_);
        if (failure.empty() && hasTable(db_) && !isOurTable(db_)) failure = kOtherShape;
    } else {
        failure = sqlite3_errstr(rc);
    }
    if (!failure.empty()) {
        // It cannot be moved aside either: it stays as it is.
        say("the save file " + file_.string() + " cannot be read (" + failure +
            ") nor written; the game starts from the beginning and progress cannot be kept in this run");
        close();
        return false;
    }
    say("the save file " + file_.string() +
        " cannot be written; the game plays with its progress, but progress cannot be kept in this run");
    return true;
}

bool SqliteStoreBackend::open() {
    close();
    readOnly_ = false;
    if (keptReadOnly(file_, dir_)) return openReadOnly();
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite falls back to reading a file it may not write (an immutable one).
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) return openReadOnly();
    if (rc != SQLITE_OK) {
        say("cannot open the save file " + file_.string() + " (" + sqlite3_errstr(rc) +
            "); progress will not be kept");
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);

    // The first statements read the file header and the schema: a file that is not a
    // database, or a damaged one, shows here.
    auto failure = [&]() -> std::string {
        if (!exec(db_, "PRAGMA journal_mode=WAL")) return sqlite3_errmsg(db_);
        if (!exec(db_, "PRAGMA synchronous=FULL")) return sqlite3_errmsg(db_);
        if (std::string why = damage(db_); !why.empty()) return why;
        if (!exec(db_, kSchema)) return sqlite3_errmsg(db_);
        // A table of that name but another shape is not ours either.
        if (!isOurTable(db_)) return kOtherShape;
        return {};
    }();
    if (failure.empty()) return true;
    if (failure == kOtherShape) {
        setAside(failure);
        return db_ != nullptr;
    }

    int code = sqlite3_extended_errcode(db_);
    if ((code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN || (code & 0xff) == SQLITE_PERM)
        return openReadOnly();
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) {
        say("the save file " + file_.string() + " is in use by another program (" + failure +
            "); progress will not be kept in this run");
        close();
        return false;
    }
    setAside(failure);
    return db_ != nullptr;
}

void SqliteStoreBackend::setAside(const std::string& why) {
    close();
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
        fs::path companion = file_;
        companion += suffix;
        if (fs::exists(companion, ec)) {
            fs::path to = aside;
            to += suffix;
            fs::rename(companion, to, ec);
        }
    }
    say("the save file " + file_.string() + " could not be read (" + why + "); it was moved to " +
        aside.string() + " and the game starts with an empty save");
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK || !exec(db_, "PRAGMA journal_mode=WAL") ||
        !exec(db_, "PRAGMA synchronous=FULL") || !exec(db_, kSchema)) {
        say("cannot create a new save file " + file_.string() + "; progress will not be kept");
        close();
        return;
    }
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
}

rt::StoreMap SqliteStoreBackend::load(const std::string& name) {
    rt::StoreMap out;
    if (!db_) return out;
    if (readOnly_ && !hasTable(db_)) return out;
    Stmt q = prepare(db_, "SELECT key, kind, value FROM entries WHERE store = ?1");
    if (!q) {
        if (!readOnly_) setAside(sqlite3_errmsg(db_));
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
        if (meansUnreadable(rc) && !readOnly_) setAside(why);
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
    if (!db_ || readOnly_) return false;  // said once, when the save was opened
    if (!exec(db_, "BEGIN IMMEDIATE")) {
        say(std::string("cannot write the save (") + sqlite3_errmsg(db_) + ")");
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
        return true;
    }
    say(std::string("cannot write the save (") + sqlite3_errmsg(db_) + "); the last save is kept");
    exec(db_, "ROLLBACK");
    return false;
}

}  // namespace platform
