/*
 * Recognises and reads the options for what is drawn beyond the program's own picture.
 * parseOptions asks isExtraOption first and hands a name it accepts to parseExtra, which stores
 * the value in PictureExtras. A new option therefore has to be added to both functions, and to the
 * help text.
 */
#include "PictureExtras.h"

namespace zentrel::guide {

bool isExtraOption(const std::string& name) {
    return name == "--pipeline" || name == "--colours" || name == "--flood" || name == "--sheet";
}

bool parseExtra(const std::string& name, const std::string& value, PictureExtras& extras) {
    if (name == "--pipeline") {
        if (value == "program") {
            extras.pipeline = Pipeline::Program;
        } else if (value == "correct") {
            extras.pipeline = Pipeline::Correct;
        } else if (value == "depth-buffer") {
            extras.pipeline = Pipeline::DepthBuffer;
        } else {
            return false;
        }
        return true;
    }
    if (name == "--colours") {
        // The field is set before the value is checked, so an unknown value leaves it false and
        // the function returns false. The flood option below works the same way.
        extras.faceColours = value == "faces";
        return value == "faces" || value == "red";
    }
    if (name == "--flood") {
        extras.seeds = value == "seeds";
        return value == "seeds" || value == "fill";
    }
    if (name == "--sheet") {
        // This option has one value and no word for off; leaving it out keeps the default.
        extras.sheet = value == "stages";
        return value == "stages";
    }
    // Reached just for a name that isExtraOption does not accept.
    return false;
}

const char* extrasHelp() {
    return "  --pipeline P      program (default), correct (the correct stages, faces drawn\n"
           "                    farthest first by overlap tests) or depth-buffer\n"
           "  --colours C       red (default) or faces: every triangle filled in a colour of\n"
           "                    its own (the program's picture: with the fan only)\n"
           "  --flood F         fill (default) or seeds: each flood fill of the program is\n"
           "                    shown as its start pixel in green, drawn last\n"
           "  --sheet stages    the frame with the marked stages added one at a time\n"
           "                    (projection, culling, sort, shade), then the correct\n"
           "                    pipeline, in a 3 x 2 sheet\n";
}

}  // namespace zentrel::guide
