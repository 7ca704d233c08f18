#pragma once
// One model of the formatted reading calls the programs make, over the
// bytes of an input file, for the suites that need to know what a program
// has read: scanf "%lld" (read_int's call, "%d" read 64 bits wide),
// std::cin >> for a signed 32- or 64-bit number, " %c" and "%s". Both
// kinds share one position, as the synchronised streams do, and a call
// that reaches the end of the file sets feof. tests/common/reading_test.cpp
// checks the model against the C and C++ libraries.

#include <optional>
#include <string>

namespace reading {

struct Number {
  int got = -1;        // scanf's result: 1 stored, 0 no number here, -1 (EOF) at the end
  long long value = 0; // the number, clamped at the signed 64-bit ends
  bool beyond = false; // its digits lie beyond the signed 64-bit range (ERANGE)
};

class Input {
 public:
  explicit Input(std::string bytes) : s_(std::move(bytes)) {}

  // scanf("%lld"): white space, an optional sign, digits. A sign without
  // digits is consumed; any other character that starts no number stays.
  Number scan_number();

  // std::cin >> v for a signed `bits`-bit v. Nothing is read once the
  // stream has failed; a failed read stores 0 (no number) or the nearest
  // end of v's range (a number beyond it), except at the end of the file,
  // where nothing is stored. Empty when the read failed.
  std::optional<long long> stream_number(int bits, long long* stored = nullptr);
  bool stream_failed() const { return stream_failed_; }

  // scanf(" %c"): the next byte that is not white space, or empty at the end.
  std::optional<unsigned char> scan_char();

  // scanf("%s") with a width: the next run of bytes that are not white
  // space, at most `width` of them; empty at the end.
  std::optional<std::string> scan_word(size_t width = std::string::npos);

  bool at_end() const { return eof_; }  // feof(stdin)

 private:
  static bool space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  static bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
  void skip_space();
  bool more() {
    if (pos_ < s_.size()) return true;
    eof_ = true;
    return false;
  }
  // Sign and digits from here: 1 with the value, 0 no digits (the sign
  // consumed), -1 at the end before any digit.
  int digits(long long& value, bool& beyond);

  std::string s_;
  size_t pos_ = 0;
  bool eof_ = false;
  bool stream_failed_ = false;
};

}  // namespace reading
