#pragma once
// The text of a form's text object with its values filled in.
//
//   {Name}      the value, without surrounding blanks and with a run of blanks as one; a name
//               without a value gives nothing
//   [ ... ]     a part that is left out when none of the values in it has text; a part that is
//               printed loses its leading separator (",", ";", "/", "-" with their blanks) when no
//               value or part before it on its line (inside the same enclosing part) printed
//               anything and the text before it is empty or ends in a blank or "(" ("Ort: [, {A}]"), and
//               its leading blanks where the text before it ends in a blank
//   \[ \]       the brackets themselves
// A line is left out when none of its values outside parts printed anything ("Datum: {Datum}"
// without a date), or when it holds values or parts and comes out blank ("[Bauvorhaben: [{A}]]"),
// so an empty address line leaves no gap; lines without values stay as the form has them.
#include <functional>
#include <optional>
#include <string>

namespace brn::reports {

// wert answers the text of a name, nullopt when the name has none.
std::string FuelleText(const std::string& vorlage, const std::function<std::optional<std::string>(const std::string&)>& wert);

}  // namespace brn::reports
