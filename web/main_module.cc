// The parts of the page's first module: the year reader, the table, the
// Paschalion and the drift.
#include <cstdint>
#include <iterator>

#include "web/module_layout.h"

module_layout::LayoutPart (*const module_layout::kModuleParts[])() = {
    tokenLayout, tableLayout, paschalionLayout, driftLayout};
const int32_t module_layout::kModulePartCount =
    static_cast<int32_t>(std::size(kModuleParts));
