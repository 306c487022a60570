#pragma once
// The annexes of a data file being read, on the annex store's worker.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "state/annex_store.h"

namespace cv {

// The annexes of a data file being read, on the store's worker: each one's bytes are written
// aside under its record's id, and take the place of the stored ones only once the whole file has
// been read; until then, and for good when the reading fails, every stored annex stays as it was.
// Bytes equal to the ones stored under the same id are not written again (a file imported twice).
class AnnexStaging {
 public:
  // Keeps the bytes of annex `id` aside. False when they could not be written.
  bool put(const std::string& id, const StoredAnnex& record, std::string_view bytes);
  // The store is closing: the reading should stop.
  bool stopping() const;
  // Why the last put() failed (the store's message), empty when none did.
  const std::string& lastError() const { return lastError_; }

 private:
  friend class AnnexStore;
  AnnexStaging(AnnexStore& store, Store& db);
  bool commit(std::string* error);
  void rollback();

  AnnexStore& store_;
  Store& db_;
  std::map<std::string, StoredAnnexInfo> stored_;  // as the reading began
  std::set<std::string> added_;     // ids the store did not hold: written in place
  std::set<std::string> replaced_;  // ids it held with other bytes: written aside
  std::set<std::string> ids_;       // every id put
  std::string lastError_;
  std::map<std::string, std::pair<AnnexContent, std::string>> memory_;  // no file: bytes, version
};

}  // namespace cv
