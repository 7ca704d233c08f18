/*
 * Pins the shared helpers: the vertex table extent MAXN, the sign gcd returns for negative and
 * zero arguments, and the return types and wrapping of the sqr overloads.
 */
#include <gtest/gtest.h>

#include <climits>
#include <type_traits>

#include "common/utility.hpp"

TEST(Utility, TableExtent) { EXPECT_EQ(MAXN, 100179); }

TEST(Utility, GcdKeepsTheSignTheStepsGive) {
  struct Case {
    long long a, b, want;
  } cases[] = {
      {12, 18, 6},   {18, 12, 6},   {-4, 6, 2},   {4, -6, -2},  {-12, -18, -6},
      {7, 0, 7},     {-7, 0, -7},   {0, 0, 0},    {0, 9, 9},    {0, -9, -9},
      {LLONG_MIN, 0, LLONG_MIN},    {LLONG_MIN, -1, -1},        {LLONG_MAX, LLONG_MAX, LLONG_MAX},
      {1000000007LL * 998244353, 998244353LL * 3, 998244353},
  };
  // The zero cases pin gcd(a, 0) = a and gcd(0, b) = b with the sign kept, LLONG_MIN included; the
  // last case shares only 998244353, since 3 does not divide 1000000007.
  for (const auto& c : cases)
    EXPECT_EQ(gcd(c.a, c.b), c.want) << "gcd(" << c.a << ", " << c.b << ")";
}

TEST(Utility, SqrOverloads) {
  static_assert(std::is_same_v<decltype(sqr(1)), long long>);
  static_assert(std::is_same_v<decltype(sqr(1LL)), long long>);
  static_assert(std::is_same_v<decltype(sqr(1.0L)), long double>);
  // The 32-bit square is widened first and does not wrap.
  EXPECT_EQ(sqr(1 << 16), 1LL << 32);
  // INT_MIN is -2^31, whose square 2^62 fits only if widened before multiplying.
  EXPECT_EQ(sqr(INT_MIN), 1LL << 62);
  EXPECT_EQ(sqr(-3), 9);
  EXPECT_EQ(sqr(0), 0);
  // The 64-bit square keeps the low 64 bits of the product.
  EXPECT_EQ(sqr(1LL << 32), 0);
  // (2^32 + 1)^2 = 2^64 + 2^33 + 1, and dropping 2^64 leaves 2^33 + 1.
  EXPECT_EQ(sqr((1LL << 32) + 1), (1LL << 33) + 1);
  EXPECT_EQ(sqr(-(1LL << 31)), 1LL << 62);
  // (-2^63)^2 = 2^126, whose low 64 bits are all zero.
  EXPECT_EQ(sqr(LLONG_MIN), 0);
  EXPECT_DOUBLE_EQ(sqr(-1.5), 2.25);
  EXPECT_EQ(sqr(3.0L), 9.0L);
}
