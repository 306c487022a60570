#pragma once
// The CV document is an insertion-ordered JSON tree: key order is data (a post's ticked roles
// order its activity groups) and keys this program does not know must survive every round trip.
// The readers below never throw on a wrong type; every operation reads the document afresh.
#include <nlohmann/json.hpp>
#include <string>

using Json = nlohmann::ordered_json;

namespace cv {

// The text at obj[key]: a string as it is, a number in its JSON form, anything else empty.
std::string text(const Json& obj, const char* key);
// A string value as text (same rules as above, for a value already in hand).
std::string textOf(const Json& value);
// The JSON text of a value, compact; text that is not valid UTF-8 is replaced, never thrown on.
std::string dumpJson(const Json& value);
// obj[key] when it is a boolean, otherwise `fallback`.
bool flag(const Json& obj, const char* key, bool fallback = false);
// True unless obj[key] is explicitly false (a missing flag counts as on).
bool flagOn(const Json& obj, const char* key);
// obj[key] when it is an array / object, otherwise a shared empty one.
const Json& list(const Json& obj, const char* key);
const Json& map(const Json& obj, const char* key);
// The object at obj[key], created (or replaced when of another type) as an empty object.
Json& mapRef(Json& obj, const char* key);
// The array at obj[key], created (or replaced when of another type) as an empty array.
Json& listRef(Json& obj, const char* key);
// obj[key] as a whole number of at least 0: a number is rounded and bounded to the integers
// (a float too large for them gives the largest), anything else gives `fallback`.
long long wholeNumber(const Json& obj, const char* key, long long fallback = 0);

// How deeply arrays and objects may nest in a text read from outside (a stored document, a data
// file): copying, comparing and writing a document recurse once per level.
inline constexpr int MAX_JSON_DEPTH = 256;
// The patch (RFC 6902: add, remove, replace) that turns `from` into `to`, key order included:
// unchanged parts are left out; an object whose kept keys changed their order, or gained keys
// before its last kept one, is replaced whole. `from.patch(diff)` equals `to` exactly.
Json jsonDiff(const Json& from, const Json& to);

// Parses `text`; a text that is not JSON, or nests deeper than MAX_JSON_DEPTH, gives a discarded
// value. Never throws and never recurses deeper than the limit.
Json parseJson(std::string_view text);

}  // namespace cv
