// The page's ways into the program's own code, built as WebAssembly: two
// modules, each of parts that are sets of functions over static memory the
// page's JavaScript calls. The first module (main_module.cc) holds the year
// reader, the table, the Paschalion and the drift; the church year's module
// (church_module.cc), loaded with its view, holds the church year. This
// file writes the layout of a module's parts, which the page reads. Neither
// module imports anything.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "web/module/module_layout.h"

namespace {

// The layout as text, a line each: its name, then name:number pairs.
constexpr int32_t kLayoutCapacity = 8192;
char layout[kLayoutCapacity];
int32_t layoutLength = 0;

void appendText(std::string_view text) {
  for (const char ch : text) {
    if (layoutLength < kLayoutCapacity) {
      layout[layoutLength++] = ch;
    }
  }
}

void appendNumber(int32_t n) {
  char digits[12];
  int32_t count = 0;
  const bool negative = n < 0;
  // The magnitude as unsigned, so that the lowest int32_t has one too.
  uint32_t magnitude =
      negative ? 0U - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) {
    appendText("-");
  }
  while (count > 0) {
    appendText(std::string_view(&digits[--count], 1));
  }
}

// Writes a part's lines.
void appendPart(module_layout::LayoutPart part) {
  for (int32_t l = 0; l < part.count; ++l) {
    const module_layout::LayoutLine& line = part.lines[l];
    appendText(line.name);
    for (int32_t i = 0; i < line.count; ++i) {
      appendText(" ");
      appendText(line.numbers[i].name);
      appendText(":");
      appendNumber(line.numbers[i].value);
    }
    appendText("\n");
  }
}

}  // namespace

extern "C" {

// Writes the layout of the records and the named numbers the page shares
// with the module, and returns its length in bytes (see layoutBytes), or -1
// if it did not fit.
__attribute__((export_name("writeLayout"))) int32_t writeLayout() {
  layoutLength = 0;
  for (int32_t i = 0; i < module_layout::modulePartCount(); ++i) {
    appendPart(module_layout::modulePart(i));
  }
  // A layout cut short would name fewer fields than the records have.
  return layoutLength < kLayoutCapacity ? layoutLength : -1;
}

__attribute__((export_name("layoutBytes"))) const char* layoutBytes() {
  return layout;
}

}  // extern "C"
