// The parts of the church year's module, loaded with its view.
#include <cstdint>
#include <iterator>

#include "web/module_layout.h"

module_layout::LayoutPart (*const module_layout::kModuleParts[])() = {
    churchLayout};
const int32_t module_layout::kModulePartCount =
    static_cast<int32_t>(std::size(kModuleParts));
