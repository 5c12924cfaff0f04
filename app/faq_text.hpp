#pragma once
// The help text shown by Help > FAQ.

#include <string_view>

namespace brakmoor {

std::string_view faq_text();

}  // namespace brakmoor
