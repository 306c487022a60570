#include "runtime/shown_lists.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>

#include "base/text_rules.h"

namespace cv {

namespace {

// Above this many pairs of items, only the changed middle is found (common start and end).
constexpr size_t kMaxCompared = 250000;

struct Run {
  size_t from, count;         // items replaced in `before`
  size_t firstNew, countNew;  // their replacements in `after`
};

// Runs of changes between two lists, from the longest common subsequence of equal items.
template <class T>
std::vector<Run> changedRuns(const std::vector<T>& before, const std::vector<T>& after) {
  size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  const size_t n = before.size() - head - tail, m = after.size() - head - tail;
  if (n == 0 && m == 0) return {};
  if (n == 0 || m == 0 || n * m > kMaxCompared) return {{head, n, head, m}};
  const auto same = [&](size_t i, size_t j) { return before[head + i] == after[head + j]; };
  // lcs[i][j]: the longest common subsequence of before[i..] and after[j..].
  std::vector<std::vector<unsigned>> lcs(n + 1, std::vector<unsigned>(m + 1, 0));
  for (size_t i = n; i-- > 0;) {
    for (size_t j = m; j-- > 0;) lcs[i][j] = same(i, j) ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
  }
  std::vector<Run> runs;
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && same(i, j)) {
      ++i, ++j;
      continue;
    }
    Run run{head + i, 0, head + j, 0};
    while ((i < n || j < m) && !(i < n && j < m && same(i, j))) {
      if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
        ++j, ++run.countNew;
      } else {
        ++i, ++run.count;
      }
    }
    runs.push_back(run);
  }
  return runs;
}

}  // namespace

std::vector<ShownListsEntry> ShownLists::entries(const std::vector<ListItem>& items) {
  std::vector<Entry> out;
  out.reserve(items.size());
  for (const ListItem& item : items) out.push_back({item.key, std::hash<std::string>{}(item.markup), false});
  return out;
}

namespace {

// A keyed list whose unchanged items keep their order changes by `remove` steps for the items that
// went or changed and `insert` steps for the new or changed ones, each in its place; otherwise it
// is written whole. Answers false, and sends nothing, when it must be written whole.
bool moveKeyed(Patch& patch, const std::string& id, const std::vector<ShownListsEntry>& before,
               const std::vector<ShownListsEntry>& after, const std::vector<ListItem>& items) {
  std::unordered_map<std::string, size_t> now;  // key -> markup hash
  for (const ShownListsEntry& e : after) now.emplace(e.key, e.markup);
  // The items that stay as they were, by key; in the old order, they must be those of the new
  // list in its order.
  std::unordered_set<std::string> same;
  std::vector<const ShownListsEntry*> kept;
  for (const ShownListsEntry& e : before) {
    if (e.key.empty()) return false;  // no id to take it out by
    auto it = now.find(e.key);
    if (it == now.end() || it->second != e.markup || e.edited) continue;
    same.insert(e.key);
    kept.push_back(&e);
  }
  if (kept.empty()) return false;  // nothing stays: one markup is less work
  size_t k = 0;
  for (const ShownListsEntry& e : after) {
    if (!same.count(e.key)) continue;
    if (k == kept.size() || kept[k]->key != e.key) return false;
    ++k;
  }
  for (const ShownListsEntry& e : before) {
    if (!same.count(e.key)) patch.remove(e.key);
  }
  std::string added;  // new or changed items before the next one that stays
  for (size_t i = 0; i < after.size(); ++i) {
    if (!same.count(after[i].key)) {
      added += items[i].markup;
    } else if (!added.empty()) {
      patch.insert(after[i].key, "beforebegin", std::exchange(added, std::string()));
    }
  }
  if (!added.empty()) patch.insert(id, "beforeend", std::move(added));
  return true;
}

bool isKeyed(const std::vector<ShownListsEntry>& list) {
  return std::any_of(list.begin(), list.end(), [](const ShownListsEntry& e) { return !e.key.empty(); });
}

}  // namespace

bool ShownLists::show(Patch& patch, const std::string& id, const std::vector<ListItem>& items, size_t offset) {
  std::vector<Entry> now = entries(items);
  auto known = lists_.find(id);
  if (known != lists_.end() && known->second == now) return false;
  const bool keyed = known != lists_.end() && (isKeyed(known->second) || isKeyed(now));
  if (known == lists_.end() || (keyed && !moveKeyed(patch, id, known->second, now, items))) {
    std::string markup;
    for (const ListItem& item : items) markup += item.markup;
    patch.html(id, std::move(markup));
    lists_[id] = std::move(now);
    return true;
  }
  bool firstSent = false;
  if (!keyed) {
    const std::vector<Run> runs = changedRuns(known->second, now);
    // From the last run to the first, so each run's position is still that of the old list.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
      std::string markup;
      for (size_t k = 0; k < run->countNew; ++k) markup += items[run->firstNew + k].markup;
      patch.splice(id, offset + run->from, run->count, std::move(markup));
      firstSent = firstSent || (run->from == 0 && run->countNew > 0);
    }
  }
  known->second = std::move(now);
  return firstSent;
}

void ShownLists::editedOnPage(const std::string& id, const std::string& key) {
  auto list = lists_.find(id);
  if (list == lists_.end()) return;
  for (Entry& e : list->second) {
    if (e.key == key) e.edited = true;
  }
}

std::optional<std::vector<std::string>> ShownLists::changedItems(const std::string& id,
                                                                const std::vector<ListItem>& items) const {
  auto known = lists_.find(id);
  if (known == lists_.end() || known->second.size() != items.size()) return std::nullopt;
  std::vector<std::string> changed;
  const std::vector<Entry> now = entries(items);
  for (size_t i = 0; i < now.size(); ++i) {
    const Entry& was = known->second[i];
    if (was.key.empty() || was.key != now[i].key) return std::nullopt;
    if (was.markup != now[i].markup || was.edited) changed.push_back(was.key);
  }
  return changed;
}

void ShownLists::drawn(const std::string& id, const std::vector<ListItem>& items) { lists_[id] = entries(items); }

void ShownLists::filter(Patch& patch, const std::string& id, const std::vector<std::string>& shown) {
  const std::string children = "[id=" + cssString(id) + "] > *";
  patch.cls(children, "off", true);
  if (shown.empty()) return;
  std::string selector = "[id=" + cssString(id) + "] > :is(";
  for (size_t i = 0; i < shown.size(); ++i) {
    if (i) selector += ',';
    selector += "[id=" + cssString(shown[i]) + "]";
  }
  selector += ')';
  patch.cls(selector, "off", false);
}

}  // namespace cv
