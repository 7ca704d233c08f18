# The 26 programs, one entry each: the one list that the build, the tests,
# the benchmark and the README table are made from.
#
#   program(<name> <task> <role>
#     LIMITS  KEY=VALUE ...  limits as the tests and the benchmark see them
#     ASSERTS KEY=VALUE ...  a test group's limits: recorded like LIMITS and
#                            also handed to the program's compile as macros
#     METHOD "..."  TIME "..."  REFUSES "...")   (no ";" in a text: CMake
#                                                  splits lists there)
#
# The source is <task>/<name>.cpp. Roles: reference, complete, group (a
# complete method that asserts the limits of one test group), partial
# (meant to fail some tests), slow (meant to run out of time on large
# tests). LIMITS keys: VERTICES, STONES the most a program's tables hold;
# WINDOW the vertices a query searches; KEYS_FROM, KEYS_TO the vertex range
# with unique edge keys; BAND the farthest pair the whole-range search
# follows; NODES the split tree's table; RESULT the largest answer the memo
# holds; PATH the longest path searched; START_FROM,
# START_TO, STARTS the window starts tried; LO, HI the search bounds;
# N_FROM, N_TO the numbers taken.

program(tamvire_murdak_ac tamvire reference
  LIMITS WINDOW=6 KEYS_FROM=0 KEYS_TO=1073741823
  METHOD "every order of the first six vertices, edges in a hash set"
  TIME "m + 720 orders per query"
  REFUSES "unreadable numbers, edge ends beyond the key range, l + 5 overflow")
program(tamvire_perm6 tamvire complete
  LIMITS WINDOW=6 KEYS_FROM=1 KEYS_TO=1000000
  METHOD "the reference's order search, both orientations hashed"
  TIME "m + 720 orders per query"
  REFUSES "missing files, unreadable numbers, vertices beyond the key range, l + 5 overflow")
program(tamvire_perm5 tamvire complete
  LIMITS WINDOW=5 VERTICES=100179
  METHOD "order search over the first five vertices, a set per vertex"
  TIME "m log m + 120 orders per query"
  REFUSES "missing files, unreadable edges and queries, vertices beyond the table, window overflow")
program(tamvire_tuples tamvire slow
  LIMITS WINDOW=8
  METHOD "every tuple of 3, 4 and 5 window vertices"
  TIME "m log m + 37376 tuples per query"
  REFUSES "missing files, unreadable numbers, window overflow")
program(tamvire_combos tamvire partial
  LIMITS WINDOW=7
  METHOD "every set of 3, 4 and 5 window vertices, in decreasing order only"
  TIME "m log m + 91 sets per query"
  REFUSES "missing files, unreadable numbers, window overflow")
program(tamvire_group3 tamvire group
  ASSERTS MAX_N=100000 MAX_M=100000 MAX_Q=100000
  LIMITS WINDOW=5 VERTICES=100179
  METHOD "depth-first search for a one-colour cycle in the first five vertices"
  TIME "m + q"
  REFUSES "missing files, unreadable edges and queries, vertices beyond the table, bound overflow")
program(tamvire_group1 tamvire group
  ASSERTS MAX_N=1000 MAX_M=1000 MAX_Q=1000
  LIMITS WINDOW=5 VERTICES=100179
  METHOD "the search of tamvire_group3"
  TIME "m + q"
  REFUSES "as tamvire_group3")
program(tamvire_group2 tamvire group
  ASSERTS MAX_N=100000 MAX_M=100000 QUERIES=1
  LIMITS WINDOW=5 VERTICES=100179
  METHOD "the search of tamvire_group3"
  TIME "m + q"
  REFUSES "as tamvire_group3")
program(tamvire_window tamvire complete
  LIMITS WINDOW=5 VERTICES=100179
  METHOD "the search of tamvire_group3, no limits asserted"
  TIME "m + q"
  REFUSES "as tamvire_group3")
program(tamvire_band tamvire slow
  LIMITS VERTICES=100179 BAND=7
  METHOD "the depth-first search over the whole range, pairs at most 7 apart"
  TIME "m + len^2 per query"
  REFUSES "as tamvire_group3")

program(murdak_ok_zol ostrevin reference
  LIMITS VERTICES=50009
  METHOD "two passes with 20 x 20 tables of chains by their last two letters"
  TIME "400 n, 80 MB of tables"
  REFUSES "unreadable numbers, more vertices than the tables, no tree, too long or short a word, letters beyond a..t")
program(ostrevin_memo ostrevin complete
  LIMITS VERTICES=100178 NODES=100179 RESULT=65534
  METHOD "memoised search on the tree split to degree three"
  TIME "441 states per split node, 265 MB of tables"
  REFUSES "missing files, unreadable numbers, more vertices or split nodes than the tables, no tree, too long a word, results beyond 16 bits")
program(ostrevin_join11 ostrevin complete
  LIMITS VERTICES=50007
  METHOD "one pass joining 11 x 11 tables of first two letters (a..j)"
  TIME "14641 n, 24 MB of tables"
  REFUSES "missing files, unreadable numbers, no vertex, more vertices than the tables, no tree, too few letters, letters beyond a..k")
program(ostrevin_brute ostrevin slow
  LIMITS VERTICES=200007 PATH=30
  METHOD "every subset of every path"
  TIME "n^2 2^L L for paths of L vertices"
  REFUSES "missing files, unreadable numbers, negative or too many vertices, no tree, too few letters, paths beyond 30 vertices")

program(stones_murdak_ok stones reference
  LIMITS STONES=100010
  METHOD "sort, then two indices moving forward"
  TIME "n log n"
  REFUSES "unreadable numbers, a negative count, more stones than the table, stones too far apart")
program(stones_bisect stones complete
  LIMITS STONES=100499
  METHOD "sort, then a halving search per window start"
  TIME "n log n"
  REFUSES "missing files, unreadable numbers, a negative count, more stones than the table, window end overflow")
program(stones_first_hundred stones partial
  LIMITS STONES=100499 STARTS=100
  METHOD "the search of stones_bisect from the 100 smallest stones only"
  TIME "n log n"
  REFUSES "as stones_bisect")
program(stones_lower_bound stones complete
  LIMITS STONES=100000000
  METHOD "sort, then std::lower_bound per window start"
  TIME "n log n"
  REFUSES "missing files, unreadable numbers, a negative or too large count, window end overflow")
program(stones_brask_subtask2 stones group
  ASSERTS MIN_N=1 MAX_N=1000
  LIMITS STONES=100000000
  METHOD "the search of stones_lower_bound"
  TIME "n log n"
  REFUSES "as stones_lower_bound")
program(stones_brask_subtask1 stones group
  ASSERTS MIN_N=1 MAX_N=1000 MIN_COORD=-10000 MAX_COORD=10000
  LIMITS STONES=100000000
  METHOD "the search of stones_lower_bound"
  TIME "n log n"
  REFUSES "as stones_lower_bound")
program(stones_brute_force stones slow
  LIMITS STONES=100000000 START_FROM=-10000 START_TO=10000
  METHOD "every window start from -10000 to 10000, counted over all stones"
  TIME "20001 n"
  REFUSES "missing files, unreadable numbers, a negative or too large count")

program(castle_murdak_const castle reference
  LIMITS N_FROM=0 N_TO=4611686018427387903
  METHOD "square-root estimate, then a few exact corrections"
  TIME "constant"
  REFUSES "unreadable numbers, n outside 0 .. 2^62 - 1")
program(castle_bsearch castle complete
  LIMITS LO=1 HI=2000000000
  METHOD "binary search for k in 1 .. 2000000000"
  TIME "31 probes"
  REFUSES "missing files, no number")
program(castle_bsearch_wide castle complete
  LIMITS LO=0 HI=10000000000
  METHOD "binary search for k in 0 .. 10000000000, exact 128-bit test"
  TIME "34 probes"
  REFUSES "missing files, no number, a number above the 64-bit range")
program(vesk_50 castle group
  ASSERTS MIN_X=1 MAX_X=1e9
  LIMITS LO=0 HI=10000000000
  METHOD "the search of castle_bsearch_wide"
  TIME "34 probes"
  REFUSES "missing files, no number")
program(castle_murdak_sqrt castle slow
  METHOD "subtracting 1, 2, 3, ... from n"
  TIME "sqrt(2n) rounds"
  REFUSES "unreadable numbers")
