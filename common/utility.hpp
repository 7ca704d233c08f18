#pragma once
// Utility template: small numeric helpers and the extent of the tables.
// gcd and sqr are kept with the template; no program calls them.

const int MAXN = 100000 + 179;

// Euclid with the truncating remainder; the result keeps the sign the
// steps give it and is a itself when b is 0.
inline long long gcd(long long a, long long b) {
  while (b != 0) {
    long long t = b == -1 ? 0 : a % b;  // x % -1 is 0, and must not trap
    a = b;
    b = t;
  }
  return a;
}

// The 64-bit square wraps modulo 2^64; the 32-bit one is exact.
inline long long sqr(long long x) {
  return static_cast<long long>(static_cast<unsigned long long>(x) *
                                static_cast<unsigned long long>(x));
}
inline long long sqr(int x) { return static_cast<long long>(x) * x; }
inline double sqr(double x) { return x * x; }
inline long double sqr(long double x) { return x * x; }
