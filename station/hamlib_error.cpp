/*
 * Finds the message for a Hamlib result by searching a short table in order. The returned views
 * point at string literals, so they stay valid for the whole run.
 */
#include "station/hamlib_error.h"

#include <hamlib/rig.h>

namespace varnolt {
namespace {

struct ErrorText {
  int Code;
  std::string_view Text;
};

// Keyed by Hamlib's own constants, which are zero or positive, so a code must lose its sign before
// the search.
constexpr ErrorText kTexts[] = {
    {RIG_OK, "no error"},
    {RIG_EINVAL, "a value the device does not take (out of its limits?)"},
    {RIG_ECONF, "a configuration token or value it does not know"},
    {RIG_ENOMEM, "out of memory"},
    {RIG_ENIMPL, "not implemented for this model"},
    {RIG_ETIMEOUT, "no answer in time"},
    {RIG_EIO, "cannot reach it (input/output error, or the port cannot be opened)"},
    {RIG_EINTERNAL, "an internal Hamlib error"},
    {RIG_EPROTO, "an answer that does not follow its protocol"},
    {RIG_ERJCTED, "the command was rejected"},
    {RIG_ETRUNC, "done, but a value was cut short"},
    {RIG_ENAVAIL, "not available on this model"},
    {RIG_ENTARGET, "that VFO cannot be addressed"},
    {RIG_BUSERROR, "a bus error"},
    {RIG_BUSBUSY, "the bus is busy"},
    {RIG_EARG, "a bad argument"},
    {RIG_EVFO, "a VFO it does not have"},
    {RIG_EDOM, "a value outside its domain"},
    {RIG_EDEPRECATED, "a deprecated function"},
    {RIG_ESECURITY, "refused for security"},
    {RIG_EPOWER, "it is not powered on"},
};

}  // namespace

std::string_view HamlibErrorText(int code) {
  // Hamlib functions return errors negated, and either sign is taken here: -RIG_EIO and RIG_EIO
  // give the same text. Widening comes before negating because the lowest int has no positive
  // counterpart in int.
  const long long magnitude = code < 0 ? -static_cast<long long>(code) : code;
  for (const ErrorText& text : kTexts) {
    if (text.Code == magnitude) return text.Text;
  }
  // Codes absent from the table still get a text, so callers need no check for an empty one.
  return "an error Hamlib does not name";
}

}  // namespace varnolt
