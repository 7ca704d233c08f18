#pragma once
// Fixed assertion sites. An assertion report names the expression, the
// source file and the line, and the report is part of what a program
// prints: a jury compares it, so each assert must report the line expected
// of that program's own .cpp, whatever else the file or a shared body holds.
// Every such assert therefore stands in a small site file (<task>/*_site.inc)
// that begins with `#line N __BASE_FILE__`; when the site file ends the
// preprocessor goes back to the including file's own numbering, so no other
// line moves and an edit elsewhere cannot shift a report.
//
// CHECK_LIMIT expands its argument before assert sees it, so a test group's
// report shows the limit's text ("n <= 1000"), not the macro's name.

#include <cassert>

#define CHECK_LIMIT(e) assert(e)
