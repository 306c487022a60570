/*
 * Checks texts against their limits and copies both JSON objects only when the first overlong one
 * turns up; later cuts land in the same copies.
 */
#include "runtime/input_bounds.h"

#include "state/text_bounds.h"

namespace cv {

namespace {

bool longerThan(const Json& value, std::size_t limit) {
  if (!limit || !value.is_string()) return false;
  const std::string& s = value.get_ref<const std::string&>();
  // A text has no more characters than bytes, so the slower count runs only when the byte size is
  // already past the limit.
  return s.size() > limit && textChars(s) > limit;
}

}  // namespace

std::optional<BoundedInput> boundInput(const Json& fields, const Json& args) {
  std::optional<BoundedInput> out;
  const auto bounded = [&]() -> BoundedInput& {
    if (!out) out = BoundedInput{fields, args, {}};
    return *out;
  };
  if (fields.is_object()) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const std::size_t limit = textLimit(it.key());
      if (!longerThan(it.value(), limit)) continue;
      std::string& kept = bounded().fields[it.key()].get_ref<std::string&>();
      cutText(kept, limit);
      out->cut.push_back({it.key(), kept, limit});
    }
  }
  const auto value = args.is_object() ? args.find("value") : args.end();
  if (value != args.end()) {
    const std::string controlId = text(args, "sourceId");
    const std::string field = text(args, "field");
    // The record field decides the limit when one is named, but the cut is reported under the
    // control's id, where the page shows it.
    const std::size_t limit = textLimit(field.empty() ? controlId : field);
    if (longerThan(*value, limit)) {
      std::string& kept = bounded().args["value"].get_ref<std::string&>();
      cutText(kept, limit);
      out->cut.push_back({controlId, kept, limit});
    }
  }
  return out;
}

}  // namespace cv
