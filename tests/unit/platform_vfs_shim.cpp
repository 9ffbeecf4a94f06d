/*
 * Puts a thin VFS in front of SQLite's default one, so that a test can make writes fail as on a
 * full disk and count syncs. While a FullDiskVfs lives it is the default VFS, and files opened
 * through it carry a pointer back to it. Calls on the VFS or on a file go on to the base with the
 * base's own object as first argument. Only writes and syncs consult the shim on the way.
 */
#include "tests/unit/platform_vfs_shim.h"

#include <cstring>
#include <stdexcept>

namespace hm_test {

namespace {

// Our file: the base VFS's file follows it in the same allocation.
struct ShimFile {
    // Must stay the first member: SQLite only knows the sqlite3_file pointer, and shimOf() casts
    // it back to the whole ShimFile.
    sqlite3_file file;
    FullDiskVfs* shim;
    // One ShimFile past this: if the struct takes 16 bytes, the base's file starts at byte 16 of
    // the block SQLite allocated.
    sqlite3_file* base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* shimOf(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f); }
sqlite3_file* baseOf(sqlite3_file* f) { return shimOf(f)->base(); }

// Closes the base's file only. The memory of both belongs to SQLite, so nothing is freed here.
int xClose(sqlite3_file* f) { return baseOf(f)->pMethods->xClose(baseOf(f)); }
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return baseOf(f)->pMethods->xRead(baseOf(f), buf, n, at); }
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    // Refused before the base sees it, so no part of the write lands. Reads, truncates and syncs
    // still work while the disk is "full".
    if (shimOf(f)->shim->full()) return SQLITE_FULL;
    return baseOf(f)->pMethods->xWrite(baseOf(f), buf, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return baseOf(f)->pMethods->xTruncate(baseOf(f), size); }
int xSync(sqlite3_file* f, int flags) {
    // Counted before the call, so a sync that fails in the base counts too.
    shimOf(f)->shim->countSync();
    return baseOf(f)->pMethods->xSync(baseOf(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return baseOf(f)->pMethods->xFileSize(baseOf(f), size); }
int xLock(sqlite3_file* f, int lock) { return baseOf(f)->pMethods->xLock(baseOf(f), lock); }
int xUnlock(sqlite3_file* f, int lock) { return baseOf(f)->pMethods->xUnlock(baseOf(f), lock); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return baseOf(f)->pMethods->xCheckReservedLock(baseOf(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return baseOf(f)->pMethods->xFileControl(baseOf(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return baseOf(f)->pMethods->xSectorSize(baseOf(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return baseOf(f)->pMethods->xDeviceCharacteristics(baseOf(f)); }
// The shared memory calls stand only in the tables for versions 2 and 3, so they are reached only
// when the base file has them as well.
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return baseOf(f)->pMethods->xShmMap(baseOf(f), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) { return baseOf(f)->pMethods->xShmLock(baseOf(f), offset, n, flags); }
void xShmBarrier(sqlite3_file* f) { baseOf(f)->pMethods->xShmBarrier(baseOf(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return baseOf(f)->pMethods->xShmUnmap(baseOf(f), deleteFlag); }
int xFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return baseOf(f)->pMethods->xFetch(baseOf(f), at, n, out); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return baseOf(f)->pMethods->xUnfetch(baseOf(f), at, p); }

// Version 3 methods, for a base file of version 3; fewer are offered for an older one.
const sqlite3_io_methods kMethods[] = {
    {1, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock, xFileControl,
     xSectorSize, xDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {2, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock, xFileControl,
     xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, nullptr, nullptr},
    {3, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock, xFileControl,
     xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch, xUnfetch},
};

// The VFS overload: the constructor stores the FullDiskVfs in pAppData, and every VFS call finds
// its way back through it.
FullDiskVfs* shimOf(sqlite3_vfs* vfs) { return static_cast<FullDiskVfs*>(vfs->pAppData); }

// Opens the base's file in the space behind ours, then picks the method table to match it.
int xOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = shimOf(f);
    file->shim = shimOf(vfs);
    // SQLite calls xClose after an open, even a failed one, whenever pMethods is set. It stays
    // null unless the base set its own, so xClose never runs on a base file without methods.
    file->file.pMethods = nullptr;
    int rc = file->shim->base()->xOpen(file->shim->base(), name, file->base(), flags, outFlags);
    const sqlite3_io_methods* base = file->base()->pMethods;
    // Follows the base's version, so SQLite is never offered a method the base lacks: version 1
    // takes entry 0, version 2 entry 1, and version 3 or later entry 2. Done even when rc is an
    // error, because the base then still expects its close.
    if (base) file->file.pMethods = &kMethods[base->iVersion >= 3 ? 2 : base->iVersion == 2 ? 1 : 0];
    return rc;
}
int xDelete(sqlite3_vfs* v, const char* name, int sync) { return shimOf(v)->base()->xDelete(shimOf(v)->base(), name, sync); }
int xAccess(sqlite3_vfs* v, const char* name, int flags, int* out) {
    return shimOf(v)->base()->xAccess(shimOf(v)->base(), name, flags, out);
}
int xFullPathname(sqlite3_vfs* v, const char* name, int n, char* out) {
    return shimOf(v)->base()->xFullPathname(shimOf(v)->base(), name, n, out);
}
void* xDlOpen(sqlite3_vfs* v, const char* name) { return shimOf(v)->base()->xDlOpen(shimOf(v)->base(), name); }
void xDlError(sqlite3_vfs* v, int n, char* out) { shimOf(v)->base()->xDlError(shimOf(v)->base(), n, out); }
void (*xDlSym(sqlite3_vfs* v, void* lib, const char* sym))(void) { return shimOf(v)->base()->xDlSym(shimOf(v)->base(), lib, sym); }
void xDlClose(sqlite3_vfs* v, void* lib) { shimOf(v)->base()->xDlClose(shimOf(v)->base(), lib); }
int xRandomness(sqlite3_vfs* v, int n, char* out) { return shimOf(v)->base()->xRandomness(shimOf(v)->base(), n, out); }
int xSleep(sqlite3_vfs* v, int us) { return shimOf(v)->base()->xSleep(shimOf(v)->base(), us); }
int xCurrentTime(sqlite3_vfs* v, double* out) { return shimOf(v)->base()->xCurrentTime(shimOf(v)->base(), out); }
int xGetLastError(sqlite3_vfs* v, int n, char* out) { return shimOf(v)->base()->xGetLastError(shimOf(v)->base(), n, out); }
// Needs a base VFS of version 2 or later, where this member exists.
int xCurrentTimeInt64(sqlite3_vfs* v, sqlite3_int64* out) {
    return shimOf(v)->base()->xCurrentTimeInt64(shimOf(v)->base(), out);
}

}  // namespace

FullDiskVfs::FullDiskVfs() : base_(sqlite3_vfs_find(nullptr)) {
    if (!base_) throw std::runtime_error("no default SQLite VFS");
    // Version 2 is the one that adds xCurrentTimeInt64; SQLite does not look for the system call
    // members of version 3.
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes per file, so it must cover both structs: 16 for ours and
    // 120 for the base's would give 136.
    vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + base_->szOsFile;
    vfs_.mxPathname = base_->mxPathname;
    vfs_.zName = "hm-full-disk";
    vfs_.pAppData = this;
    vfs_.xOpen = xOpen;
    vfs_.xDelete = xDelete;
    vfs_.xAccess = xAccess;
    vfs_.xFullPathname = xFullPathname;
    vfs_.xDlOpen = xDlOpen;
    vfs_.xDlError = xDlError;
    vfs_.xDlSym = xDlSym;
    vfs_.xDlClose = xDlClose;
    vfs_.xRandomness = xRandomness;
    vfs_.xSleep = xSleep;
    vfs_.xCurrentTime = xCurrentTime;
    vfs_.xGetLastError = xGetLastError;
    vfs_.xCurrentTimeInt64 = xCurrentTimeInt64;
    // The 1 makes it the default, so connections that name no VFS pass through here. SQLite keeps
    // the address of vfs_, and pAppData points at this object, so it must not move while
    // registered.
    sqlite3_vfs_register(&vfs_, 1);
}

// Connections opened through the shim must be closed by now, since their files still point to it.
FullDiskVfs::~FullDiskVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base_, 1);  // the default again, not one picked by SQLite
}

}  // namespace hm_test
