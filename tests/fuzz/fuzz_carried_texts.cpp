// Any bytes as a text in any place the script carries one: the first byte
// picks the place (a key box, the name, the date, a value field, a game
// setting), the rest is the text. Read back by the console's rules, the
// script must have the commands it has with a plain text there, and the game
// must get the text, less what cannot live in a console word, as the value.
#include "carried_texts.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using bindsmith::testing::CarriedTextCheck;
    // One check a place, each writing and reading its plain script once.
    static const std::vector<std::unique_ptr<CarriedTextCheck>> checks = [] {
        std::vector<std::unique_ptr<CarriedTextCheck>> all;
        for (const bindsmith::testing::TextCarrier& carrier : bindsmith::testing::textCarriers())
            all.push_back(std::make_unique<CarriedTextCheck>(carrier));
        return all;
    }();
    if (size == 0)
        return 0;
    const CarriedTextCheck& check = *checks[data[0] % checks.size()];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string fault = check.faultOf(text);
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz_carried_texts: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
