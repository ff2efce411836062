// The walk done literally, the calendar arithmetic applied year by year: the
// reference that the program's walk is tested against, and the baseline of
// its benchmark. It lives beside the tests, not in the program.
#ifndef TESTS_LITERAL_WALK_H_
#define TESTS_LITERAL_WALK_H_

#include <cstdint>

#include "calendar/easter_search.h"

namespace testing_support {

// Fills the table by examining every Julian year after startYear until all
// 366 dates hold a year; a start year outside the sound range leaves it
// empty, as calendar::fillFirstEasterTable does.
void fillFirstEasterTableLiteral(calendar::FirstEasterTable& table,
                                 int32_t startYear) noexcept;

}  // namespace testing_support

#endif  // TESTS_LITERAL_WALK_H_
