// The settings procedure on arbitrary stored texts, with no file and no Qt:
// whatever the store holds, a read applies values the window can take and
// never crashes, and what a save writes reads back as the same window. The
// input is read as lines of key=text, so that a settings file serves as a seed.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "FuzzWindow.h"
#include "MemorySettingsStore.h"
#include "Settings.h"

using namespace zentrel;
using fuzz::Window;

namespace {

MemorySettingsStore::Texts textsOf(std::string_view input) {
    MemorySettingsStore::Texts texts;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            texts[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
        }
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return texts;
}

bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySettingsStore store(textsOf({reinterpret_cast<const char*>(data), size}));
    Window w;
    Settings("get", w, store);
    if (!Window::usable(w.left) || !Window::usable(w.top) || !(w.width > 0) || !(w.height > 0)) {
        std::abort();
    }
    (void)webHost(store);
    Settings("save", w, store);
    Window again;
    Settings("get", again, store);
    if (!sameBits(again.left, w.left) || !sameBits(again.top, w.top) ||
        !sameBits(again.width, w.width) || !sameBits(again.height, w.height) ||
        again.marks != w.marks) {
        std::abort();
    }
    return 0;
}
