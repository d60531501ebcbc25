/*
 * Turns records into lines of output in one of three layouts, appending to the caller's string.
 * Write picks the layout, whose method walks the chosen fields in order, gets a value for each
 * through ValueOf and formats it by kind or by text form. Csv and json mark a missing value in its
 * place, while text leaves the field out, except for an azimuth in a good record. The writing
 * methods are const and keep nothing between records, so for csv the caller has to call Begin
 * once, before the first Write.
 */
#include "cli/record_writer.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "cli/clean_text.h"
#include "geodesy/az_el_chord.h"
#include "numtext/fixed_text.h"
#include "numtext/utf8.h"

namespace varnolt::cli {
namespace {

constexpr std::string_view kDegreeSign = "\xC2\xB0";
// The six characters of a json escape, not the character itself, so it may only go inside a json
// string.
constexpr std::string_view kReplacement = "\\ufffd";
// The coordinates' fewest decimals in text: a locator centre's 1e-4 degree.
constexpr int kCoordinateDecimals = 4;
// The echo delay's fewest: a millisecond, as EME operators quote it.
constexpr int kSecondsDecimals = 3;

// The longest value, -9223372036854775808, takes 20 characters, so the buffer cannot run out and
// the conversion's error code needs no check.
void AppendInteger(long long value, std::string& out) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// Without a format or precision to_chars gives the shortest text that reads back as the same
// double, at most 24 characters, and ignores the locale: 0.1 stays 0.1.
void AppendNumber(double value, std::string& out) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// The blanks that pad the number to its width are dropped, so a short number does not widen the
// gap after its name.
void AppendFixed(long double value, int width, int decimals, std::string& out) {
  const ShortText<255> fixed = FixedText(value, width, decimals);
  std::string_view text = fixed.View();
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  out += text;
}

// Text for people: a number that rounds to zero shows no sign.
void DropNegativeZeroSign(std::size_t start, std::string& out) {
  // Looks only at what was appended from start on. "-0.0" holds nothing but zeros and a point
  // after the sign and becomes "0.0"; "-0.04" keeps its sign. It has to run before a unit is
  // appended, as the unit's characters would end the match.
  if (start < out.size() && out[start] == '-' &&
      out.find_first_not_of("0.", start + 1) == std::string::npos) {
    out.erase(start, 1);
  }
}

void AppendShownFixed(long double value, int decimals, std::string& out) {
  const std::size_t start = out.size();
  AppendFixed(value, 1, decimals, out);
  DropNegativeZeroSign(start, out);
}

// Nothing is rounded here, so only a true negative zero loses its sign; -0.0000001 keeps it.
void AppendShownNumber(double value, std::string& out) {
  const std::size_t start = out.size();
  AppendNumber(value, out);
  DropNegativeZeroSign(start, out);
}

// An azimuth that rounds to 360 is shown as the 0 it is the same as.
void AppendShownAzimuth(double value, int decimals, std::string& out) {
  const std::size_t start = out.size();
  AppendShownFixed(value, decimals, out);
  // With one decimal 359.96 gives "360.0", which becomes "0.0": only the three digits are
  // replaced, so the decimals stay as many as asked for.
  if (out.compare(start, 3, "360") == 0 &&
      out.find_first_not_of("0.", start + 3) == std::string::npos) {
    out.replace(start, 3, "0");
  }
}

// The `index`th field (from 0) of the window's "az;el;dist;", without the
// blanks it is padded with.
void AppendWindowField(const AzElChord& numbers, int index, std::string& out) {
  const ResultText result = AzElDistText(numbers);
  std::string_view text = result.View();
  // Each turn drops one field with its semicolon, so index 2 skips the azimuth and the elevation
  // and leaves the distance in front.
  for (int i = 0; i < index; ++i) text.remove_prefix(text.find(';') + 1);
  text = text.substr(0, text.find(';'));
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  out += text;
}

bool NeedsCsvQuotes(std::string_view text) {
  return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

// A csv cell; bytes that are not UTF-8 become U+FFFD, as in json.
void AppendCsvText(std::string_view text, std::string& out) {
  if (!NeedsCsvQuotes(text)) {
    AppendUtf8(text, out);
    return;
  }
  out += '"';
  // Copies up to each quote and writes that quote twice, so a"b becomes "a""b". Cutting at a quote
  // cannot split a UTF-8 character, because the bytes of a longer character are all above 0x7F.
  while (true) {
    const std::size_t quote = text.find('"');
    AppendUtf8(text.substr(0, quote), out);
    if (quote == std::string_view::npos) break;
    out += "\"\"";
    text.remove_prefix(quote + 1);
  }
  out += '"';
}

// A json string; bytes that are not UTF-8 become U+FFFD.
void AppendJsonText(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  while (!text.empty()) {
    // Where char is signed, a byte above 0x7F would be negative and would pass the test for
    // control characters below; unsigned, it reaches the UTF-8 branch.
    const auto c = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      length = Utf8CharacterBytes(text);
      // A length of 0 marks a byte that starts no valid character. It is replaced and skipped
      // alone, so the loop moves on and the next byte gets its own check.
      if (length == 0) {
        out += kReplacement;
        length = 1;
      } else {
        out += text.substr(0, length);
      }
    }
    text.remove_prefix(length);
  }
  out += '"';
}

FieldValue ValueOf(const Field& field, const Record& record) {
  // The field's getter is not called for a failed record, whose other members may still hold an
  // earlier record's values.
  if (!field.InErrors && !record.Error.empty()) return {FieldValue::Kind::kNull, 0, 0, {}};
  return field.Get(record);
}

// csv's form, also the text format's plain one.
void AppendPlain(const FieldValue& value, std::string& out) {
  switch (value.Kind) {
    case FieldValue::Kind::kNull:
      break;
    case FieldValue::Kind::kInteger:
      AppendInteger(value.Integer, out);
      break;
    case FieldValue::Kind::kBool:
      out += value.Integer != 0 ? "true" : "false";
      break;
    case FieldValue::Kind::kNumber:
      // A number that carries its own text is written as that text instead of being formatted
      // again. Json takes it without quotes, so the text has to be a valid json number.
      if (value.Text.empty()) {
        AppendNumber(value.Number, out);
      } else {
        out += value.Text;
      }
      break;
    case FieldValue::Kind::kText:
      AppendCsvText(value.Text, out);
      break;
    case FieldValue::Kind::kMessage:
      AppendCsvText(Printable(value.Text), out);
      break;
  }
}

}  // namespace

// Only the pointers are kept, so the fields have to outlive the writer.
RecordWriter::RecordWriter(Format format, std::vector<const Field*> fields, int decimals)
    : format_(format), fields_(std::move(fields)), decimals_(decimals) {}

void RecordWriter::Begin(std::string& out) const {
  if (format_ != Format::kCsv) return;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (i > 0) out += ',';
    // Names are written without quoting or escaping, here and as json keys, so a field's name must
    // hold no comma, quote or backslash.
    out += fields_[i]->Name;
  }
  out += '\n';
}

void RecordWriter::Write(const Record& record, std::string& out) const {
  switch (format_) {
    case Format::kText:
      WriteText(record, out);
      break;
    case Format::kCsv:
      WriteCsv(record, out);
      break;
    case Format::kJsonl:
      WriteJson(record, out);
      break;
  }
  out += '\n';
}

void RecordWriter::WriteCsv(const Record& record, std::string& out) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // The comma depends on the position and not on the value, so a null leaves an empty cell and
    // the later cells stay under their headers.
    if (i > 0) out += ',';
    AppendPlain(ValueOf(*fields_[i], record), out);
  }
}

void RecordWriter::WriteJson(const Record& record, std::string& out) const {
  out += '{';
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    out += fields_[i]->Name;
    out += "\":";
    const FieldValue value = ValueOf(*fields_[i], record);
    if (value.Kind == FieldValue::Kind::kNull) {
      out += "null";
    } else if (value.Kind == FieldValue::Kind::kText) {
      AppendJsonText(value.Text, out);
    } else if (value.Kind == FieldValue::Kind::kMessage) {
      AppendJsonText(Printable(value.Text), out);
    } else {
      // Integers, booleans and numbers look the same in csv and json, so they share the plain
      // form.
      AppendPlain(value, out);
    }
  }
  out += '}';
}

void RecordWriter::WriteText(const Record& record, std::string& out) const {
  // With one decimal, azimuth, elevation and distance are cut out of the window's own text rather
  // than formatted here, so the two cannot differ by a rounding.
  const bool asWindow = decimals_ == 1;
  // The string may already hold earlier records, so whether it is empty cannot tell if a separator
  // is due.
  bool first = true;
  for (const Field* field : fields_) {
    const FieldValue value = ValueOf(*field, record);
    // A good record can lack an azimuth, and the field then stays in the line with a placeholder;
    // in a failed record it is left out like other nulls.
    const bool noAzimuth = field->Text == TextForm::kWindowAzimuth && record.Error.empty();
    if (value.Kind == FieldValue::Kind::kNull && !noAzimuth) continue;
    if (!first) out += "  ";
    first = false;
    out += field->TextName;
    out += ' ';
    switch (field->Text) {
      case TextForm::kPlain:
        if (value.Kind == FieldValue::Kind::kText || value.Kind == FieldValue::Kind::kMessage) {
          // Text for people gets no csv quotes, so strings do not go through AppendPlain here.
          AppendPrintable(value.Text, out);
        } else {
          const std::size_t start = out.size();
          AppendPlain(value, out);
          DropNegativeZeroSign(start, out);
        }
        break;
      case TextForm::kWindowAzimuth:
      case TextForm::kWindowElevation:
        if (asWindow) {
          // Reads the record's Numbers and not the field's value, so Numbers has to be filled in
          // whenever such a field is shown for a good record.
          AppendWindowField(record.Numbers, field->Text == TextForm::kWindowAzimuth ? 0 : 1, out);
        } else if (value.Kind == FieldValue::Kind::kNull) {
          out += "---.-";
        } else {
          AppendFixed(value.Number, 4, decimals_, out);
        }
        if (value.Kind != FieldValue::Kind::kNull) out += kDegreeSign;
        break;
      case TextForm::kWindowDistance:
        if (asWindow) {
          AppendWindowField(record.Numbers, 2, out);
        } else {
          // Stored as a double first, as the window does.
          AppendFixed(static_cast<double>(value.Number * 0.001L), 5, decimals_, out);
        }
        out += " km";
        break;
      case TextForm::kAngle:
        AppendShownFixed(value.Number, decimals_, out);
        out += kDegreeSign;
        break;
      case TextForm::kAzimuth:
        AppendShownAzimuth(value.Number, decimals_, out);
        out += kDegreeSign;
        break;
      case TextForm::kKm:
        // The value is in metres: 12345 with one decimal shows as 12.3 km.
        AppendShownFixed(value.Number * 0.001L, decimals_, out);
        out += " km";
        break;
      case TextForm::kCoordinate:
        // One decimal asked for still shows four, while six shows six.
        AppendShownFixed(value.Number, std::max(kCoordinateDecimals, decimals_), out);
        out += kDegreeSign;
        break;
      case TextForm::kDegrees:
        // Degrees and metres in this form ignore the decimals setting and show the shortest exact
        // text.
        AppendShownNumber(value.Number, out);
        out += kDegreeSign;
        break;
      case TextForm::kMetres:
        AppendShownNumber(value.Number, out);
        out += " m";
        break;
      case TextForm::kWholeKm:
        // Reads Integer and not Number, so a field with this form has to give an integer value.
        AppendInteger(value.Integer, out);
        out += " km";
        break;
      case TextForm::kSeconds:
        AppendShownFixed(value.Number, std::max(kSecondsDecimals, decimals_), out);
        out += " s";
        break;
      case TextForm::kWholeSeconds:
        AppendInteger(value.Integer, out);
        out += " s";
        break;
      case TextForm::kMetresPerSecond:
        AppendShownFixed(value.Number, decimals_, out);
        out += " m/s";
        break;
      case TextForm::kDecibels:
        AppendShownFixed(value.Number, decimals_, out);
        out += " dB";
        break;
      case TextForm::kHertz:
        AppendShownFixed(value.Number, decimals_, out);
        out += " Hz";
        break;
      case TextForm::kDays:
        AppendShownFixed(value.Number, decimals_, out);
        out += " d";
        break;
    }
  }
}

}  // namespace varnolt::cli
