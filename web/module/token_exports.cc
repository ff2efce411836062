// The year reader's part of the module: the console's conversion of a
// year token, for the page's year field.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "console/text_io.h"
#include "web/module/module_layout.h"

namespace {

// The records the page reads from the module's memory. The page takes their
// sizes, the places of their fields and the numbers that name things from
// the layout text below (writeLayout), never from numbers of its own.

// What parseInteger made of a token.
struct ParsedToken {
  int32_t value;
  int32_t errorPosition;  // 1-based; 0 when the token converted
  int32_t failure;        // console::ParseFailure
  int32_t base;           // 10, 16 or 2
};

// The page writes a year token here.
char token[console::kMaxTokenLength];

ParsedToken parsed;

constexpr module_layout::Named kParsedToken[] = {
    {"size", sizeof(ParsedToken)},
    FIRST_EASTER_FIELD(ParsedToken, value),
    FIRST_EASTER_FIELD(ParsedToken, errorPosition),
    FIRST_EASTER_FIELD(ParsedToken, failure),
    FIRST_EASTER_FIELD(ParsedToken, base)};
constexpr module_layout::Named kParseFailure[] = {
    {"none", static_cast<int32_t>(console::ParseFailure::kNone)},
    {"noDigits", static_cast<int32_t>(console::ParseFailure::kNoDigits)},
    {"notADigit", static_cast<int32_t>(console::ParseFailure::kNotADigit)},
    {"tooLarge", static_cast<int32_t>(console::ParseFailure::kTooLarge)}};
static_assert(module_layout::namesEveryField<ParsedToken>(kParsedToken));

constexpr module_layout::LayoutLine kLayout[] = {
    module_layout::layoutLine("ParsedToken", kParsedToken),
    module_layout::layoutLine("ParseFailure", kParseFailure)};

}  // namespace

module_layout::LayoutPart module_layout::tokenLayout() {
  return {kLayout, static_cast<int32_t>(std::size(kLayout))};
}

extern "C" {

// Where the page writes a token, and how many bytes it may hold.
__attribute__((export_name("tokenBuffer"))) char* tokenBuffer() {
  return token;
}

__attribute__((export_name("tokenCapacity"))) int32_t tokenCapacity() {
  return console::kMaxTokenLength;
}

// Converts the first `length` bytes of the token buffer; returns where its
// ParsedToken stands.
__attribute__((export_name("parseToken"))) const ParsedToken* parseToken(
    int32_t length) {
  const int32_t used =
      module_layout::clampCount(length, console::kMaxTokenLength);
  const console::ParsedInteger result =
      console::parseInteger(std::string_view(token, static_cast<size_t>(used)));
  parsed = {result.value, result.errorPosition,
            static_cast<int32_t>(result.failure),
            static_cast<int32_t>(result.base)};
  return &parsed;
}

}  // extern "C"
