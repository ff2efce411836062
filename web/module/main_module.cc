// The parts of the page's first module: the year reader, the table, the
// Paschalion and the drift.
#include <cstdint>
#include <iterator>

#include "web/module/module_layout.h"

namespace {

module_layout::LayoutPart (*const kParts[])() = {
    module_layout::tokenLayout, module_layout::tableLayout,
    module_layout::paschalionLayout, module_layout::driftLayout};

}  // namespace

int32_t module_layout::modulePartCount() {
  return static_cast<int32_t>(std::size(kParts));
}

module_layout::LayoutPart module_layout::modulePart(int32_t i) {
  return kParts[i]();
}
