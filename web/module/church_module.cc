// The parts of the church year's module, loaded with its view.
#include <cstdint>
#include <iterator>

#include "web/module/module_layout.h"

namespace {

module_layout::LayoutPart (*const kParts[])() = {module_layout::churchLayout,
                                                 module_layout::readingsLayout};

}  // namespace

int32_t module_layout::modulePartCount() {
  return static_cast<int32_t>(std::size(kParts));
}

module_layout::LayoutPart module_layout::modulePart(int32_t i) {
  return kParts[i]();
}
