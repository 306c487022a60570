#include "state/json.h"

#include <algorithm>
#include <climits>
#include <cmath>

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

Json parseJson(std::string_view text) {
  if (nestingDepth(text, MAX_JSON_DEPTH) > MAX_JSON_DEPTH) return Json(Json::value_t::discarded);
  return Json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace cv
