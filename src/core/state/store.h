#pragma once
// The local store: one SQLite file with a key-value table for the document (current and older
// layout generations) and a table of annex bytes. Every write is one transaction (WAL journal),
// so a crash at any moment leaves either the old or the new value, never a mix.
#include <optional>
#include <string>

struct sqlite3;

namespace cv {

struct StoredAttachment {
  std::string bytes, name, type;
  long long size = 0;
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
  };
  // Opens or creates the store. A file that cannot be opened or fails the integrity check is
  // moved aside under a new name (never deleted) and a fresh store takes its place; when even
  // that fails, a store in memory keeps the program usable for this run.
  OpenResult open(const std::string& path);
  void close();
  bool isOpen() const { return db_ != nullptr; }

  std::optional<std::string> get(const std::string& key, std::string* error = nullptr) const;
  bool put(const std::string& key, const std::string& value, std::string* error = nullptr);
  bool remove(const std::string& key, std::string* error = nullptr);

  bool putAttachment(const std::string& id, const StoredAttachment& a, std::string* error = nullptr);
  std::optional<StoredAttachment> attachment(const std::string& id, std::string* error = nullptr) const;
  bool removeAttachment(const std::string& id, std::string* error = nullptr);
  bool clearAttachments(std::string* error = nullptr);

 private:
  bool openAndCheck(const std::string& path, std::string* error);
  bool exec(const char* sql, std::string* error);
  sqlite3* db_ = nullptr;
};

}  // namespace cv
