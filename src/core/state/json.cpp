#include "state/json.h"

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

}  // namespace cv
