/*
 * Reads the value of a time option into an instant, or takes the fallback when the option is
 * absent, and words each refusal so that it starts with the option's name.
 */
#include "cli/time_option.h"

#include "ephemeris/body_position.h"
#include "ephemeris/ephemeris_error.h"

namespace varnolt::cli {

bool ReadTimeOption(const std::optional<std::string>& text, std::string_view option,
                    UtcInstant fallback, UtcInstant& instant, std::string& error) {
  if (!text) {
    instant = fallback;
    return true;
  }
  // The start of each message below; success has to clear it again.
  error = option;
  if (text->empty()) {
    error += " is empty; write a UTC time such as 2026-12-24T03:00:00Z";
    return false;
  }
  try {
    instant = ParseInstant(*text);
  } catch (const EphemerisError& e) {
    error += ' ';
    error += e.what();
    return false;
  }
  if (instant < kFirstBodyInstant || instant > kLastBodyInstant) {
    error += " \"" + *text +
             "\" must lie between 1900 and 2100, the years the Moon and the Sun "
             "are computed for";
    return false;
  }
  error.clear();
  return true;
}

}  // namespace varnolt::cli
