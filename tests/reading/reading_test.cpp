// The reading model of tests/common against the C and C++ libraries
// themselves, call by call, on seeded strings of digits, signs, blanks and
// stray characters.

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "reading.hpp"

namespace {

// Texts of 0 to 39 characters, digits three times as likely as each other character, and one in
// four ends in a 20-digit run that lies beyond long long, so the ERANGE path is taken often.
std::string random_text(std::mt19937& rng) {
  static const std::string alphabet = "0123456789012345678901234567890 \n\t+-x.";
  std::string s;
  const int len = static_cast<int>(rng() % 40);
  for (int i = 0; i < len; ++i) s += alphabet[rng() % alphabet.size()];
  if (rng() % 4 == 0) s += "99999999999999999999";
  return s;
}

// Exactly 19 entries, matching t < 19 in both tests: sign and blank cases plus values on each side
// of the 32-bit and 64-bit limits.
const char* kFixed[] = {"", " ", "-", "+", "- 5", "-x", "+5", "5", "5 ", "007", "1.5", "0x10",
                        "9223372036854775807", "9223372036854775808", "-9223372036854775808",
                        "-9223372036854775809", "2147483648", "-2147483649", "\t\n 12 -3 +4 x"};

TEST(ReadingModel, ScanfNumbersAsTheCLibrary) {
  std::mt19937 rng(17);
  for (int t = 0; t < 3000; ++t) {
    const std::string text = t < 19 ? kFixed[t] : random_text(rng);
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    // An empty text is read from /dev/null instead, so the stream exists and is at end of file
    // from the start.
    if (text.empty()) f = fopen("/dev/null", "r");
    ASSERT_NE(f, nullptr);
    reading::Input model(text);
    // Six calls per text keep reading past a failure or the end, so repeated outcomes must match
    // as well.
    for (int call = 0; call < 6; ++call) {
      long long v = 0;
      // Cleared first so that an ERANGE seen next comes from this call alone.
      errno = 0;
      const int got = fscanf(f, "%lld", &v);
      const bool range = errno == ERANGE;
      const reading::Number n = model.scan_number();
      ASSERT_EQ(n.got, got) << "[" << text << "] call " << call;
      if (got == 1) {
        ASSERT_EQ(n.value, v) << "[" << text << "] call " << call;
        ASSERT_EQ(n.beyond, range) << "[" << text << "] call " << call;
      }
      ASSERT_EQ(model.at_end(), feof(f) != 0) << "[" << text << "] call " << call;
      if (got == 0) {  // a matching failure leaves the character: " %c" takes it
        char c = 0;
        // This also skips blanks, so the next "%lld" call starts past the character; scan_char
        // must leave the model at the same place.
        const int took = fscanf(f, " %c", &c);
        const auto m = model.scan_char();
        ASSERT_EQ(m.has_value(), took == 1) << "[" << text << "] call " << call;
        if (m) {
          ASSERT_EQ(*m, static_cast<unsigned char>(c)) << "[" << text << "]";
        }
      }
    }
    fclose(f);
  }
}

TEST(ReadingModel, StreamNumbersAsTheCppLibrary) {
  std::mt19937 rng(18);
  for (int t = 0; t < 3000; ++t) {
    const std::string text = t < 19 ? kFixed[t] : random_text(rng);
    // Each text is read at both widths, since the range a value must fit differs.
    for (int bits : {32, 64}) {
      std::istringstream in(text);
      reading::Input model(text);
      for (int call = 0; call < 5; ++call) {
        // All start at 12345 so that what a failed extraction writes, or leaves, shows;
        // stream_number must store the same into stored.
        long long stored = 12345, want = 12345;
        std::optional<long long> got;
        if (bits == 32) {
          int v = 12345;
          in >> v;
          want = v;
        } else {
          long long v = 12345;
          in >> v;
          want = v;
        }
        got = model.stream_number(bits, &stored);
        ASSERT_EQ(got.has_value(), !in.fail()) << "[" << text << "] bits " << bits << " call " << call;
        if (got) {
          ASSERT_EQ(*got, want) << "[" << text << "]";
        }
        ASSERT_EQ(stored, want) << "[" << text << "] bits " << bits << " call " << call;
        ASSERT_EQ(model.at_end(), in.eof()) << "[" << text << "] bits " << bits << " call " << call;
      }
    }
  }
}

}  // namespace
