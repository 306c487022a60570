// normalizeState on any JSON value: it never throws, always gives a complete document whose
// sections have their types, keeps every stored key, is stable when applied again, and the
// stored copy of its result can be written and read back.
#include <cstdint>

#include "fuzz_support.h"
#include "state/cv_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Read as the program reads a stored document: nesting is bounded.
  const Json raw = cv::parseJson(inputText(data, size));
  if (raw.is_discarded()) return 0;
  const Json state = cv::normalizeState(raw);
  check(state.is_object());

  // The defaults' keys first, in their order; every stored key kept.
  const Json defaults = cv::emptyState();
  auto key = state.begin();
  for (auto d = defaults.begin(); d != defaults.end(); ++d, ++key) {
    check(key != state.end() && key.key() == d.key());
    const bool record = d->is_object() && !d->empty();
    if (d->is_array()) check(key->is_array());
    if (d->is_object()) check(key->is_object());
    if (record) {
      for (auto field = d->begin(); field != d->end(); ++field) check(key->contains(field.key()));
    }
  }
  if (raw.is_object()) {
    for (auto it = raw.begin(); it != raw.end(); ++it) check(state.contains(it.key()));
  }

  check(cv::normalizeState(state) == state);
  const Json stored = cv::stateSnapshot(state, false);
  const Json reread = Json::parse(cv::dumpJson(stored), nullptr, false);
  check(!reread.is_discarded() && reread.is_object());
  check(cv::normalizeState(reread).size() == reread.size());
  return 0;
}
