#include "state/json.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace cv {

std::string textOf(const Json& v) {
  if (v.is_string()) return v.get_ref<const std::string&>();
  if (v.is_number()) return v.dump();
  return {};
}

std::string text(const Json& obj, const char* key) {
  if (!obj.is_object()) return {};
  auto it = obj.find(key);
  return it == obj.end() ? std::string() : textOf(*it);
}

std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool flag(const Json& obj, const char* key, bool fallback) {
  if (!obj.is_object()) return fallback;
  auto it = obj.find(key);
  return it != obj.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

bool flagOn(const Json& obj, const char* key) { return flag(obj, key, true); }

static const Json& emptyArray() {
  static const Json a = Json::array();
  return a;
}
static const Json& emptyObject() {
  static const Json o = Json::object();
  return o;
}

const Json& list(const Json& obj, const char* key) {
  if (!obj.is_object()) return emptyArray();
  auto it = obj.find(key);
  return it != obj.end() && it->is_array() ? *it : emptyArray();
}

const Json& map(const Json& obj, const char* key) {
  if (!obj.is_object()) return emptyObject();
  auto it = obj.find(key);
  return it != obj.end() && it->is_object() ? *it : emptyObject();
}

Json& mapRef(Json& obj, const char* key) {
  Json& v = obj[key];
  if (!v.is_object()) v = Json::object();
  return v;
}

Json& listRef(Json& obj, const char* key) {
  Json& v = obj[key];
  if (!v.is_array()) v = Json::array();
  return v;
}

long long wholeNumber(const Json& obj, const char* key, long long fallback) {
  if (!obj.is_object()) return fallback;
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return fallback;
  if (it->is_number_unsigned()) return (long long)std::min<unsigned long long>(it->get<unsigned long long>(), LLONG_MAX);
  if (it->is_number_integer()) return std::max<long long>(it->get<long long>(), 0);
  const double d = it->get<double>();
  if (std::isnan(d) || d <= 0) return 0;
  // Above 2^63 the cast would be undefined.
  return d >= 9.2e18 ? LLONG_MAX : std::llround(d);
}

namespace {

// A key or an index as a JSON pointer token: "~" as "~0", "/" as "~1".
std::string pointerToken(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

void replaceAt(Json& ops, const std::string& path, const Json& value) {
  ops.push_back(Json{{"op", "replace"}, {"path", path}, {"value", value}});
}

void diffInto(Json& ops, const std::string& path, const Json& from, const Json& to);

void diffObjects(Json& ops, const std::string& path, const Json& from, const Json& to) {
  // The keys both hold must come in the same order, and new keys only after the last of them.
  std::vector<std::string> keptFrom, keptTo;
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (to.contains(it.key())) keptFrom.push_back(it.key());
  }
  bool newKeySeen = false;
  for (auto it = to.begin(); it != to.end(); ++it) {
    if (from.contains(it.key())) {
      if (newKeySeen) return replaceAt(ops, path, to);
      keptTo.push_back(it.key());
    } else {
      newKeySeen = true;
    }
  }
  if (keptFrom != keptTo) return replaceAt(ops, path, to);
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (!to.contains(it.key())) ops.push_back(Json{{"op", "remove"}, {"path", path + "/" + pointerToken(it.key())}});
  }
  for (auto it = to.begin(); it != to.end(); ++it) {
    const std::string child = path + "/" + pointerToken(it.key());
    auto old = from.find(it.key());
    if (old == from.end()) {
      ops.push_back(Json{{"op", "add"}, {"path", child}, {"value", it.value()}});
    } else {
      diffInto(ops, child, *old, it.value());
    }
  }
}

// At most this many items taken out or put in are looked for between two lists; beyond, the
// middle that changed is replaced whole.
constexpr int kMaxListEdits = 256;

// The shortest way (Myers) from `from` to `to`, both counted from `head` over `n` and `m` items:
// for each step, whether it keeps an item (0), takes one out (-1) or puts one in (+1). Empty when
// more than kMaxListEdits items change.
std::vector<int> listEdits(const Json& from, const Json& to, size_t head, int n, int m) {
  const int most = std::min(n + m, kMaxListEdits);
  const int offset = most + 1;
  std::vector<int> v(2 * most + 3, 0);
  std::vector<std::vector<int>> trace;
  const auto same = [&](int x, int y) { return from[head + x] == to[head + y]; };
  int found = -1;
  for (int d = 0; d <= most && found < 0; ++d) {
    trace.push_back(v);
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1] : v[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && same(x, y)) ++x, ++y;
      v[offset + k] = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
  }
  if (found < 0) return {};
  std::vector<int> edits;
  int x = n, y = m;
  for (int d = found; d >= 0; --d) {
    const std::vector<int>& at = trace[d];
    const int k = x - y;
    const int prevK = (k == -d || (k != d && at[offset + k - 1] < at[offset + k + 1])) ? k + 1 : k - 1;
    const int prevX = d == 0 ? 0 : at[offset + prevK];
    const int prevY = prevX - prevK;
    while (x > prevX && y > prevY) {
      edits.push_back(0);
      --x, --y;
    }
    if (d > 0) edits.push_back(x == prevX ? 1 : -1);
    x = prevX, y = prevY;
  }
  std::reverse(edits.begin(), edits.end());
  return edits;
}

void diffArrays(Json& ops, const std::string& path, const Json& from, const Json& to) {
  // The common start and end stay; in the middle, the items kept stay and the others are taken
  // out or put in. An item taken out where another is put in is compared with it, so that an
  // edit inside an item changes only what changed.
  size_t head = 0;
  while (head < from.size() && head < to.size() && from[head] == to[head]) ++head;
  size_t tail = 0;
  while (tail < from.size() - head && tail < to.size() - head &&
         from[from.size() - 1 - tail] == to[to.size() - 1 - tail]) {
    ++tail;
  }
  const size_t removed = from.size() - head - tail, added = to.size() - head - tail;
  const auto at = [&](size_t i) { return path + "/" + std::to_string(i); };
  std::vector<int> edits = listEdits(from, to, head, int(removed), int(added));
  if (edits.empty()) {
    // Too many changes to look for: the whole middle taken out and put in, item by item.
    edits.assign(removed, -1);
    edits.insert(edits.end(), added, 1);
  }
  size_t i = head, j = head, e = 0;  // i: the item of `from`, j: its place in the list as it changes
  while (e < edits.size()) {
    if (edits[e] == 0) {
      ++i, ++j, ++e;
      continue;
    }
    size_t out = 0, in = 0;
    while (e < edits.size() && edits[e] != 0) (edits[e++] < 0 ? out : in)++;
    const size_t paired = std::min(out, in);
    for (size_t k = 0; k < paired; ++k) diffInto(ops, at(j + k), from[i + k], to[j + k]);
    for (size_t k = paired; k < out; ++k) ops.push_back(Json{{"op", "remove"}, {"path", at(j + paired)}});
    for (size_t k = paired; k < in; ++k) ops.push_back(Json{{"op", "add"}, {"path", at(j + k)}, {"value", to[j + k]}});
    i += out;
    j += in;
  }
}

void diffInto(Json& ops, const std::string& path, const Json& from, const Json& to) {
  if (from == to) return;
  if (from.type() != to.type()) return replaceAt(ops, path, to);
  if (from.is_object()) return diffObjects(ops, path, from, to);
  if (from.is_array()) return diffArrays(ops, path, from, to);
  replaceAt(ops, path, to);
}

// The deepest nesting of arrays and objects in a JSON text, strings skipped; stops counting once
// above `limit`.
int nestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

Json jsonDiff(const Json& from, const Json& to) {
  Json ops = Json::array();
  diffInto(ops, "", from, to);
  return ops;
}

Json parseJson(std::string_view text) {
  if (nestingDepth(text, MAX_JSON_DEPTH) > MAX_JSON_DEPTH) return Json(Json::value_t::discarded);
  return Json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace cv
