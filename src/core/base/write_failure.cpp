/*
 * Turns the raw error text of a failed write into a short cause to show, by searching it for known
 * phrases, and ends a message with that cause or with a plain full stop.
 */
#include "base/write_failure.h"

#include <array>

#include "base/text_rules.h"

namespace cv {

std::string writeFailureCause(std::string_view error) {
  const std::string e = lower(error);
  // Phrases in both lists must be lower case, because they are searched in the lower-cased error;
  // this list is tried first.
  static constexpr std::array<std::string_view, 6> full{"disk is full", "no space left", "not enough space",
                                                        "disk full", "quota exceeded", "discul este plin"};
  static constexpr std::array<std::string_view, 6> refused{"readonly database", "read-only",   "permission denied",
                                                           "access is denied",  "access denied", "operation not permitted"};
  for (std::string_view s : full) {
    if (contains(e, s)) return "discul este plin";
  }
  for (std::string_view s : refused) {
    if (contains(e, s)) return "dosarul nu permite scrierea";
  }
  return {};
}

std::string withWriteCause(std::string_view message, std::string_view error) {
  const std::string cause = writeFailureCause(error);
  return std::string(message) + (cause.empty() ? "." : ": " + cause + ".");
}

}  // namespace cv
