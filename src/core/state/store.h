#pragma once
// The local store: SQLite files in the data folder. The document file holds a key-value table for
// the document (current and older layout generations); the annex file holds the annexes' bytes,
// one row per annex. Every write is one transaction (WAL journal), so a crash at any moment leaves
// either the old or the new value, never a mix.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

struct sqlite3;

namespace cv {

// The files in the user's data folder.
inline constexpr const char* DOCUMENT_STORE_FILE = "vernadil-cv-didactic.sqlite";
inline constexpr const char* ANNEX_STORE_FILE = "vernadil-cv-didactic-annexes.sqlite";
inline constexpr const char* DIAGNOSTIC_LOG_FILE = "vernadil-cv-didactic.log";

// A stored annex: its bytes and copies of its record's fields. `mime` is the type of the bytes
// themselves (a reduced picture is a JPEG while its record keeps the type of the chosen file);
// `version` changes whenever the bytes do (it names them in the preview's URLs).
struct StoredAnnex {
  std::string bytes, name, type;
  long long size = 0;
  std::string mime, version;
};

// One stored annex without its bytes.
struct StoredAnnexInfo {
  std::string id;
  long long length = 0;  // bytes stored
  std::string mime, version;
};

// A kept earlier version of the document, without the document itself.
struct StoredVersion {
  long long id = 0;
  long long created = 0;     // seconds since the epoch
  std::string description;   // one line: "înainte de importul datelor"
  std::string annexes;       // the ids of the annexes it names, as a JSON array
};

// Where an annex row goes: the stored annexes, or aside while a data file is being read (they
// take the place of the stored ones only once the whole file was read).
enum class AnnexTable { Stored, Incoming };

enum class StoreLayout {
  Document,  // the key-value table; checked for integrity when opened
  Annexes,   // the annex table; not read through when opened (it may hold gigabytes)
};

class Store {
 public:
  Store() = default;
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  struct OpenResult {
    bool ok = false;          // a usable store is open (possibly a fresh one)
    std::string movedAside;   // when the old file was damaged: where it now lies
    std::string error;        // what went wrong with the old file, or why nothing could open
    bool inMemory = false;    // nothing could be opened on disk: the store lasts for this run only
  };
  // Opens or creates the store. A file SQLite finds damaged (corrupt, or not a database) is moved
  // aside under a new name (never deleted) and a fresh store takes its place. A file that cannot
  // be used for another reason (busy, a full disk, no rights) is tried again a few times, then
  // left as it is; a store in memory keeps the program usable for this run, as when even a fresh
  // file cannot be made.
  OpenResult open(const std::string& path, StoreLayout layout = StoreLayout::Document);
  // The files a damaged store at `path` was moved aside to, oldest first.
  static std::vector<std::string> movedAsideFiles(const std::string& path);
  // The first of `keys` a moved-aside file still holds, read without checking the file.
  static std::optional<std::string> readAside(const std::string& path, const std::vector<std::string>& keys,
                                              std::string* error = nullptr);
  // Another connection to a store that open() prepared: no checks, no moving aside. Several
  // connections may read while one writes.
  bool connect(const std::string& path, bool readOnly, std::string* error = nullptr);
  void close();
  bool isOpen() const { return db_ != nullptr; }

  // Whether the file at the store's path is still the one open: neither deleted (a cleaning tool,
  // a synced folder reset: SQLite goes on writing into the deleted file) nor replaced by another.
  // True for a store in memory.
  bool atItsPath() const;
  // Once atItsPath() is false: the open store written whole to its path again (the folder made
  // anew; a file that took its place moved aside as `<name>.replaced-<time>`, never deleted), and
  // the store continues on that file. False, with why, when it could not be written.
  bool rewriteAtItsPath(std::string* error = nullptr);
  // The file a replacing file was moved aside to by the last rewrite, else empty.
  const std::string& replacedAside() const { return replacedAside_; }

  std::optional<std::string> get(const std::string& key, std::string* error = nullptr) const;

  // Earlier versions of the document (the document file only), newest first.
  bool putVersion(const StoredVersion& v, std::string_view document, std::string* error = nullptr);
  std::optional<std::vector<StoredVersion>> versions(std::string* error = nullptr) const;
  std::optional<std::string> versionDocument(long long id, std::string* error = nullptr) const;
  // Keeps the newest `keep` versions (by order of keeping) that are not older than `createdBefore`,
  // a version's age being that of the newest stamp among it and the versions kept before it.
  bool pruneVersions(size_t keep, long long createdBefore, std::string* error = nullptr);
  bool put(const std::string& key, const std::string& value, std::string* error = nullptr);
  bool remove(const std::string& key, std::string* error = nullptr);

  // Inserts or replaces the annex `id`; `bytes` is written as it is (a.bytes is ignored).
  bool putAnnex(const std::string& id, const StoredAnnex& a, std::string_view bytes,
                     std::string* error = nullptr, AnnexTable table = AnnexTable::Stored);
  bool putAnnex(const std::string& id, const StoredAnnex& a, std::string* error = nullptr) {
    return putAnnex(id, a, a.bytes, error);
  }
  std::optional<StoredAnnex> annex(const std::string& id, std::string* error = nullptr) const;
  // Every stored annex without reading any bytes; nullopt when the table cannot be read.
  std::optional<std::vector<StoredAnnexInfo>> annexIndex(std::string* error = nullptr) const;
  bool removeAnnex(const std::string& id, std::string* error = nullptr);
  bool clearAnnexes(std::string* error = nullptr);
  // In one transaction: every row set aside replaces the stored row of its id, and the rows set
  // aside are gone.
  bool swapInIncoming(std::string* error = nullptr);
  bool clearIncoming(std::string* error = nullptr);
  // Returns the file's free pages to the file system (annex files shrink after deletions).
  void releaseFreePages();

 private:
  enum class Check { Ok, Damaged, Unusable };
  Check openAndCheck(const std::string& path, StoreLayout layout, std::string* error);
  bool exec(const char* sql, std::string* error);
  // The file just opened: by open() with its layout, or by connect() (no layout).
  void rememberFile(const std::string& path, std::optional<StoreLayout> layout, bool readOnly = false);
  sqlite3* db_ = nullptr;
  // The file open and its identity when opened (store_identity.cpp).
  std::string path_;
  std::optional<StoreLayout> layout_;
  bool readOnly_ = false;
  std::optional<platform::FileIdentity> identity_;
  std::string replacedAside_;
};

}  // namespace cv
