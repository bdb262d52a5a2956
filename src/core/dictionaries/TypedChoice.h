// A name typed into a field that offers a list of entries (a course, a green, a half, a
// group...) counts as choosing the entry it names when the field is left. The entry must be
// named exactly: byte for byte as CP932, as the dictionaries compare names, so another case or
// width, or only the beginning of an entry, names nothing and stays typed text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ll {

class CTypedChoice {
  public:
    // The field's text is settled: the user comes to the field, or an entry is picked from its
    // list. Leaving with the settled text again chooses nothing (the choice is made already,
    // or the text is the one the field was given).
    void Settle(std::string_view text) { settled_.assign(text); }
    const std::string& Settled() const { return settled_; }

    // The field is left holding text: the position of the first entry equal to it when it
    // differs from the settled text (it is settled then), else -1.
    int Leave(const std::vector<std::string>& entries, std::string_view text);

  private:
    std::string settled_;
};

} // namespace ll
