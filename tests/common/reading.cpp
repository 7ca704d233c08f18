/*
 * Implements Input's formatted reads over one byte string and one shared position. Each scan skips
 * white space first, and more() sets the end-of-file flag whenever it finds the position at the
 * end. digits() parses the sign and digits for both the scanf and stream number reads.
 * stream_number also keeps a failure flag, so once a stream read has failed, every later stream
 * read returns empty without reading.
 */
#include "reading.hpp"

#include <climits>

namespace reading {

void Input::skip_space() {
  while (more() && space(static_cast<unsigned char>(s_[pos_]))) ++pos_;
}

int Input::digits(long long& value, bool& beyond) {
  bool negative = false;
  const size_t start = pos_;
  if (more() && (s_[pos_] == '-' || s_[pos_] == '+')) negative = s_[pos_++] == '-';
  if (!more()) return pos_ == start ? -1 : 0;
  if (!digit(static_cast<unsigned char>(s_[pos_]))) return 0;
  // Magnitude bound: 2^63 for a negative number, so LLONG_MIN can be reached, and 2^63-1
  // otherwise.
  const unsigned long long top = negative ? 1ULL << 63 : (1ULL << 63) - 1;
  unsigned long long mag = 0;
  beyond = false;
  for (; more() && digit(static_cast<unsigned char>(s_[pos_])); ++pos_) {
    const unsigned d = static_cast<unsigned char>(s_[pos_]) - '0';
    // mag*10+d stays within top exactly when mag <= (top-d)/10. For a positive number, mag
    // 922337203685477580 with d=7 still fits and gives top, while d=8 overflows. Digits after an
    // overflow are still consumed.
    if (beyond || mag > (top - d) / 10) beyond = true;
    else mag = mag * 10 + d;
  }
  if (beyond) mag = top;
  // Negation is done in unsigned arithmetic, so a magnitude of 2^63 becomes LLONG_MIN.
  value = negative ? static_cast<long long>(0 - mag) : static_cast<long long>(mag);
  return 1;
}

Number Input::scan_number() {
  Number n;
  skip_space();
  if (!more()) return n;
  n.got = digits(n.value, n.beyond);
  if (n.got == -1) n.got = 0;  // a lone sign before the end
  return n;
}

std::optional<long long> Input::stream_number(int bits, long long* stored) {
  if (stream_failed_) return std::nullopt;
  skip_space();
  if (!more()) {
    stream_failed_ = true;
    return std::nullopt;
  }
  long long v = 0;
  bool beyond = false;
  const int got = digits(v, beyond);
  // For 32 bits a 64-bit result is clamped further: "2147483648" stores INT_MAX and counts as
  // beyond, so the read fails.
  const long long lo = bits == 32 ? INT_MIN : LLONG_MIN, hi = bits == 32 ? INT_MAX : LLONG_MAX;
  if (got != 1) v = 0;
  else if (beyond || v < lo || v > hi) v = v < 0 ? lo : hi, beyond = true;
  // Written even on failure (0 or the clamped end); at the end of the file the earlier return
  // skips this.
  if (stored) *stored = v;
  if (got != 1 || beyond) {
    stream_failed_ = true;
    return std::nullopt;
  }
  return v;
}

std::optional<unsigned char> Input::scan_char() {
  skip_space();
  if (!more()) return std::nullopt;
  return static_cast<unsigned char>(s_[pos_++]);
}

std::optional<std::string> Input::scan_word(size_t width) {
  skip_space();
  if (!more()) return std::nullopt;
  std::string w;
  while (w.size() < width && more() && !space(static_cast<unsigned char>(s_[pos_]))) w += s_[pos_++];
  return w;
}

}  // namespace reading
