// The layout a module and the page share: each part of a module (the year
// reader, the table, the Paschalion, the drift, the church year) names its
// records' sizes and fields and its constants in lines of its own, and
// module.cc writes those of the module's parts as one text (writeLayout)
// that the page reads.
#ifndef WEB_MODULE_MODULE_LAYOUT_H_
#define WEB_MODULE_MODULE_LAYOUT_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace module_layout {

// A named number of the layout: a field's byte offset, a record's size, or
// a constant.
struct Named {
  std::string_view name;
  int32_t value;
};

// A line of the layout: a record or a group of constants, and its numbers.
struct LayoutLine {
  std::string_view name;
  const Named* numbers;
  int32_t count;
};

// The layout lines of one part of the module.
struct LayoutPart {
  const LayoutLine* lines;
  int32_t count;
};

// A layout line of a constant array of Named.
template <size_t N>
constexpr LayoutLine layoutLine(std::string_view name,
                                const Named (&numbers)[N]) {
  return {name, numbers, static_cast<int32_t>(N)};
}

// Whether a record's named fields, all 32-bit, fill its size: the first
// number of a record's line is its size.
template <typename Record, size_t N>
constexpr bool namesEveryField(const Named (&/*numbers*/)[N]) {
  return sizeof(Record) == 4 * (N - 1);
}

// A count the page asks for, within [0, most].
constexpr int32_t clampCount(int32_t count, int32_t most) {
  return std::clamp(count, int32_t{0}, most);
}

// An enumerator's number, as a layout line or a record names it.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int32_t number(Enum value) { return static_cast<int32_t>(value); }

// Each part's lines.
LayoutPart tokenLayout();
LayoutPart tableLayout();
LayoutPart paschalionLayout();
LayoutPart driftLayout();
LayoutPart churchLayout();
LayoutPart readingsLayout();

// The parts of the module being built, in the order their lines are
// written (main_module.cc or church_module.cc): how many, and each one.
int32_t modulePartCount();
LayoutPart modulePart(int32_t i);

}  // namespace module_layout

// A field of a record as the layout names it: its name and byte offset.
#define FIRST_EASTER_FIELD(Record, member)                    \
  module_layout::Named {                                      \
#member, static_cast < int32_t>(offsetof(Record, member)) \
  }

#endif  // WEB_MODULE_MODULE_LAYOUT_H_
