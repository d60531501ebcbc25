// Hamlib's error codes in our own words. Hamlib's rigerror is not used: it
// shares one buffer between threads and prepends its debug text.
#pragma once

#include <string_view>

namespace varnolt {

/// A short description of Hamlib's status `code`, given as Hamlib returns it
/// (negative) or as its enum names it (positive). Never throws.
std::string_view HamlibErrorText(int code);

}  // namespace varnolt
