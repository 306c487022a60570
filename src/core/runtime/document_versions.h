#pragma once
// Earlier versions of the document, kept in the document's store across runs: one before every
// operation that replaces much of the document, otherwise at most one every five minutes of
// editing. Bounded: the newest MAX_VERSIONS, none older than MAX_VERSION_AGE. Versions are written
// compressed by the store's writer, in order with the document's saves; the annex bytes any kept
// version names stay in the annex store.
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/json.h"
#include "state/persistence.h"
#include "state/store.h"

namespace cv {

inline constexpr size_t MAX_VERSIONS = 100;
inline constexpr std::chrono::hours MAX_VERSION_AGE{24 * 60};
inline constexpr std::chrono::minutes EDITING_VERSION_EVERY{5};

struct VersionEntry {
  long long id = 0;
  long long created = 0;  // seconds since the epoch
  std::string description;
};

class DocumentVersions : public QObject {
  Q_OBJECT
 public:
  DocumentVersions(Store& store, Persistence& persistence, QObject* parent = nullptr);
  // Waits for the versions asked for: their writes name this object.
  ~DocumentVersions() override;
  // Reads what the store's kept versions name, once the store is open.
  void readStored();

  // Keeps `document` as it is now, described in one line ("înainte de importul datelor").
  void keep(const Json& document, const std::string& description);
  // Keeps `document` as an editing version ("editare") when the last version of any kind is
  // older than EDITING_VERSION_EVERY.
  void keepWhileEditing(const Json& document);
  // Newest first.
  std::vector<VersionEntry> list() const;
  // The document of a version; nothing when it cannot be read.
  std::optional<Json> read(long long id) const;
  // The annex ids the kept versions name.
  const std::set<std::string>& annexIds() const { return annexIds_; }
  // Told on this object's thread after versions were dropped, so that their annex bytes can go.
  void setAfterPrune(std::function<void()> fn) { afterPrune_ = std::move(fn); }

 private:
  Store& store_;
  Persistence& persistence_;
  std::set<std::string> annexIds_;
  long long lastKept_ = 0;  // when the newest version was kept, seconds since the epoch
  std::function<void()> afterPrune_;
};

}  // namespace cv
