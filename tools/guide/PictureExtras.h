// What the picture maker draws beyond the program's own picture: the correct
// pipeline for the same frame, the faces in colours of their own, the flood
// fill's start pixels, and a sheet of one frame with the stages added in turn.
#pragma once

#include <string>

namespace zentrel::guide {

enum class Pipeline {
    Program,      // the program's own frame
    Correct,      // the correct stages, faces ordered farthest first by overlap tests
    DepthBuffer,  // the correct stages, hidden surfaces by a depth buffer
};

struct PictureExtras {
    Pipeline pipeline = Pipeline::Program;
    bool faceColours = false;  // each triangle filled in a colour of its own
    bool seeds = false;        // flood fills shown as their start pixels, in green
    bool sheet = false;        // the stages added one at a time, side by side
};

bool isExtraOption(const std::string& name);

// Reads the value of one of the options above; false when it is not one of its values.
bool parseExtra(const std::string& name, const std::string& value, PictureExtras& extras);

// The usage text for the options above.
const char* extrasHelp();

}  // namespace zentrel::guide
