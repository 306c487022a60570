#pragma once
// The lists the page shows, as the core last sent them. A panel describes the list it wants, items
// with their markup, and the steps that bring the page's list there are computed here, so the
// engine builds and lays out only what changed and a control that stays keeps its focus:
// - items without keys (the blocks of rows of a sheet): the runs of items that changed are
//   spliced in, the others are left alone (a longest common subsequence of equal items);
// - items keyed by their element's id (entries with controls): the items that went or changed are
//   removed and the new or changed ones inserted in place, as long as the unchanged items keep
//   their order; otherwise the list is written whole.
// A list the page is not known to hold, or of which no item stays, is written whole.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/patch.h"

namespace cv {

struct ListItem {
  std::string key;     // the id of the item's element, or empty (known by its markup alone)
  std::string markup;  // exactly one element
};

struct ShownListsEntry {
  std::string key;
  size_t markup;         // hash of the markup
  bool edited = false;   // changed on the page since it was sent
  bool operator==(const ShownListsEntry&) const = default;
};

class ShownLists {
 public:
  // Brings the children of element `id`, from child `offset` on, to `items`. Only a list of
  // items without keys may start after other children (`offset`). Answers whether the first item
  // was sent (the list written whole, or a run of items without keys from the first).
  bool show(Patch& patch, const std::string& id, const std::vector<ListItem>& items, size_t offset = 0);
  // The page got `items` as the children of element `id` (from `offset`) inside a larger markup.
  void drawn(const std::string& id, const std::vector<ListItem>& items);
  bool holds(const std::string& id) const { return lists_.count(id) > 0; }
  // The keys of the items of list `id` that changed since the page got them, when the page holds
  // the list with the same keys in the same order (the panel can then bring those items up to
  // date in place, and records the list with `drawn`); nothing otherwise.
  std::optional<std::vector<std::string>> changedItems(const std::string& id, const std::vector<ListItem>& items) const;
  // The item `key` of list `id` changed on the page without being sent again (typed into, ticked):
  // whatever the document holds for it, the next show() sends it again.
  void editedOnPage(const std::string& id, const std::string& key);
  // Shows the items whose keys are in `shown` and hides the others (class `off`).
  void filter(Patch& patch, const std::string& id, const std::vector<std::string>& shown);
  // A new page: it holds none of the lists.
  void clear() { lists_.clear(); }

 private:
  using Entry = ShownListsEntry;
  static std::vector<Entry> entries(const std::vector<ListItem>& items);
  std::unordered_map<std::string, std::vector<Entry>> lists_;
};

}  // namespace cv
