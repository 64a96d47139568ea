// guide_pictures: makes the guide's pictures with the program's own frame (and
// the correct pipeline beside it), its diagrams and figures, and checks that
// the committed ones still show what the code draws.
//
//   guide_pictures picture OUT.png [options]   one picture
//   guide_pictures make DIR                    every picture DIR/pictures.txt lists, the
//                                              diagrams and DIR/figures.txt
//   guide_pictures check DIR [GUIDE.md]        renders them all again and compares each with
//                                              the committed file, pixel for pixel, and the
//                                              diagrams and figures text for text; with
//                                              GUIDE.md, also that it shows exactly those
//                                              pictures and diagrams and that each exercise's
//                                              answer states the numbers the figures give
//   guide_pictures figures                     prints the figures the guide quotes
#include <QImage>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Diagrams.h"
#include "Drawings.h"
#include "Exercises.h"
#include "Figures.h"
#include "Picture.h"

namespace zentrel::guide {

namespace {

// One entry of the picture list. The arguments are kept as plain words and are not checked until
// renderListed parses them; the line number is there for its error message.
struct Listed {
    std::string file;
    std::vector<std::string> args;
    int line;
};

// The picture list: one picture a line, its file name and then its options;
// blank lines and lines starting with # are skipped.
std::optional<std::vector<Listed>> readList(const std::string& path) {
    // A list that cannot be opened gives no value, which callers treat as failure. A file with no
    // entries gives an empty list, which is not an error.
    std::ifstream in(path);
    if (!in) {
        std::cerr << "guide_pictures: cannot read " << path << "\n";
        return std::nullopt;
    }
    std::vector<Listed> list;
    std::string text;
    // The count goes up for skipped lines too, so it matches the line an editor shows.
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream words(text);
        Listed item{{}, {}, line};
        // The read fails on a blank line, and then the second test is not made, so file[0] is
        // looked at just when the name has a character.
        if (!(words >> item.file) || item.file[0] == '#') {
            continue;
        }
        for (std::string w; words >> w;) {
            // Reading by words cannot yield an empty one, so the list writes '' for it. The words
            // --marks '' thus become an empty value, which checks no marks.
            item.args.push_back(w == "''" ? std::string() : w);
        }
        list.push_back(item);
    }
    return list;
}

std::optional<QImage> renderListed(const Listed& item, const std::string& listPath) {
    // Each picture starts from the default options, so nothing carries over from the entry before
    // it.
    PictureOptions o;
    if (const auto error = parseOptions(item.args, o)) {
        std::cerr << listPath << ":" << item.line << ": " << *error << "\n";
        return std::nullopt;
    }
    return makePicture(o);
}

// The figures as one string, so that makeAll writes and checkAll compares the same text.
std::string figuresText() {
    std::ostringstream out;
    printFigures(out);
    return out.str();
}

// Stops at the first picture that fails and returns 1. Pictures made before it stay on disk, while
// the diagrams and figures, which come after all the pictures, are then not written.
int makeAll(const std::string& dir) {
    const std::string listPath = dir + "/pictures.txt";
    const auto list = readList(listPath);
    if (!list) {
        return 1;
    }
    for (const Listed& item : *list) {
        const auto image = renderListed(item, listPath);
        const std::string path = dir + "/" + item.file;
        // The image is tested first because renderListed gives none when the options are wrong;
        // save is then not called.
        if (!image || !image->save(QString::fromStdString(path), "PNG")) {
            std::cerr << "guide_pictures: could not make " << path << "\n";
            return 1;
        }
        std::cout << "made " << path << "\n";
    }
    for (const Diagram& d : diagrams()) {
        // The stream is a temporary, so the file is closed at the end of this statement.
        std::ofstream(dir + "/" + d.file) << d.svg;
        std::cout << "made " << dir << "/" << d.file << "\n";
    }
    std::ofstream(dir + "/figures.txt") << figuresText();
    std::cout << "made " << dir << "/figures.txt\n";
    return 0;
}

// Compares two pictures pixel for pixel; says where they first differ.
bool samePixels(const QImage& made, const QImage& committed, const std::string& name) {
    // Equal sizes are needed before the loops, which take their bounds from one picture and read
    // both.
    if (made.size() != committed.size()) {
        std::cerr << name << ": " << made.width() << " x " << made.height()
                  << " pixels now, the committed picture is " << committed.width() << " x "
                  << committed.height() << "\n";
        return false;
    }
    // A picture read back from a PNG file may be stored in another format than the one just
    // rendered. Bringing both to RGB32 makes the comparison one of colours, with alpha taking no
    // part.
    const QImage a = made.convertToFormat(QImage::Format_RGB32);
    const QImage b = committed.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                // The count is zero just once, so the position kept is the first in reading order:
                // the topmost row with a difference, and its leftmost differing pixel.
                if (differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    }
    if (differing != 0) {
        std::cerr << name << ": " << differing << " pixels differ, the first at (" << firstX << ", "
                  << firstY << ")\n";
    }
    return differing == 0;
}

bool endsWith(const std::string& name, const std::string& end) {
    // The name must be longer than the ending, so a bare ".png" does not count as a picture name.
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// Every picture and diagram the guide shows is made, and every one made is shown.
bool guideShowsTheList(const std::string& guidePath, const std::vector<Listed>& list) {
    std::ifstream in(guidePath);
    if (!in) {
        std::cerr << "guide_pictures: cannot read " << guidePath << "\n";
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::set<std::string> shown;
    const std::string prefix = "](guide/";
    // Finds Markdown links into the guide folder: "](guide/cube.png)" yields cube.png. Links with
    // other endings are passed over. A set is used, so a picture shown twice counts once.
    for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        const auto start = at + prefix.size();
        const auto end = text.find(')', start);
        const std::string name = text.substr(start, end - start);
        if (endsWith(name, ".png") || endsWith(name, ".svg")) {
            shown.insert(name);
        }
    }
    std::set<std::string> listed;
    for (const Listed& item : list) {
        listed.insert(item.file);
    }
    for (const Diagram& d : diagrams()) {
        listed.insert(d.file);
    }
    // Both directions are checked, and neither loop stops at a mismatch, so one run names every
    // picture that is missing on either side.
    bool same = true;
    for (const std::string& name : shown) {
        if (!listed.count(name)) {
            std::cerr << guidePath << " shows " << name << ", which the list does not make\n";
            same = false;
        }
    }
    for (const std::string& name : listed) {
        if (!shown.count(name)) {
            std::cerr << "the list makes " << name << ", which " << guidePath << " never shows\n";
            same = false;
        }
    }
    return same;
}

// Carries on after a difference so that one run reports them all; just an unreadable list ends it
// early. Nothing is written to the folder. The result is the exit status, 0 when everything
// matches and 1 otherwise.
int checkAll(const std::string& dir, const std::optional<std::string>& guidePath) {
    const std::string listPath = dir + "/pictures.txt";
    const auto list = readList(listPath);
    if (!list) {
        return 1;
    }
    bool allSame = true;
    for (const Listed& item : *list) {
        const auto image = renderListed(item, listPath);
        const QImage committed(QString::fromStdString(dir + "/" + item.file));
        // QImage is null when the file is missing or cannot be decoded. Both cases are ruled out
        // here, before the next branch dereferences the rendered image.
        if (!image || committed.isNull()) {
            std::cerr << item.file << ": cannot render it or read the committed picture\n";
            allSame = false;
        } else if (!samePixels(*image, committed, item.file)) {
            allSame = false;
        }
    }
    if (guidePath && !guideShowsTheList(*guidePath, *list)) {
        allSame = false;
    }
    if (guidePath) {
        std::ifstream guide(*guidePath);
        const std::string text{std::istreambuf_iterator<char>(guide), {}};
        // The answers are held against freshly computed figures, not against the committed
        // figures.txt, which has its own comparison below.
        if (!guideStatesTheAnswers(text, figuresText(), std::cerr)) {
            allSame = false;
        }
    }
    for (const Diagram& d : diagrams()) {
        // A file that cannot be opened reads as empty text, so a missing diagram is reported as
        // differing from the one drawn now.
        std::ifstream file(dir + "/" + d.file);
        const std::string committed{std::istreambuf_iterator<char>(file), {}};
        if (committed != d.svg) {
            std::cerr << d.file
                      << ": the diagram the code draws now differs from the committed "
                         "one\n";
            allSame = false;
        }
    }
    std::ifstream in(dir + "/figures.txt");
    const std::string committed{std::istreambuf_iterator<char>(in), {}};
    if (figuresText() != committed) {
        std::cerr << "figures.txt: the figures the code gives now differ from the committed "
                     "ones (guide_pictures figures prints them)\n";
        allSame = false;
    }
    std::cout << list->size() << " pictures, " << diagrams().size()
              << " diagrams and the figures checked: "
              << (allSame ? "all as committed" : "DIFFERENT") << "\n";
    return allSame ? 0 : 1;
}

// Returns 2 when the options are wrong, after printing the help, and 1 when the picture cannot be
// saved. The options are parsed in full before anything is drawn.
int onePicture(const std::string& out, const std::vector<std::string>& args) {
    PictureOptions o;
    if (const auto error = parseOptions(args, o)) {
        std::cerr << "guide_pictures: " << *error << "\n" << optionsHelp() << extrasHelp();
        return 2;
    }
    if (!makePicture(o).save(QString::fromStdString(out), "PNG")) {
        std::cerr << "guide_pictures: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

int usage() {
    std::cerr
        << "usage: guide_pictures picture OUT.png [options]\n"
           "       guide_pictures make DIR     (every picture DIR/pictures.txt lists)\n"
           "       guide_pictures check DIR [GUIDE.md]  (compare them with the committed ones)\n"
           "       guide_pictures figures\n"
           "options:\n"
        << optionsHelp() << extrasHelp();
    return 2;
}

}  // namespace

// Chooses the command by its name and its number of arguments, and returns the exit status. The
// counts are exact except for picture, which passes on whatever follows the file name; with
// nothing there, the default options apply. Anything else, such as make without a folder, gets the
// usage text and status 2.
int run(const std::vector<std::string>& args) {
    if (args.size() >= 2 && args[0] == "picture") {
        return onePicture(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    }
    if (args.size() == 2 && args[0] == "make") {
        return makeAll(args[1]);
    }
    if (args.size() == 2 && args[0] == "check") {
        return checkAll(args[1], std::nullopt);
    }
    if (args.size() == 3 && args[0] == "check") {
        return checkAll(args[1], args[2]);
    }
    if (args.size() == 1 && args[0] == "figures") {
        printFigures(std::cout);
        return 0;
    }
    return usage();
}

}  // namespace zentrel::guide

// Images and PNG files need Qt's GUI library but no application object and no display.
int main(int argc, char** argv) {
    // Starting at argv + 1 leaves out the program's name, so args[0] in run is the command.
    return zentrel::guide::run(std::vector<std::string>(argv + 1, argv + argc));
}
