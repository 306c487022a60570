/*
 * Draws each character independently from the 36 digits and lower-case letters; a length of 0
 * gives an empty string.
 */
#include "base/random_token.h"

#include <QRandomGenerator>

namespace cv {

std::string randomToken(size_t length) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string token(length, '0');
  for (char& c : token) c = kDigits[QRandomGenerator::system()->bounded(36)];
  return token;
}

}  // namespace cv
