// guide_pictures: makes the guide's pictures with the program's own frame and
// checks that the committed ones still show what the code draws.
//
//   guide_pictures picture OUT.png [options]   one picture
//   guide_pictures make DIR                    every picture DIR/pictures.txt lists, and
//                                              DIR/figures.txt
//   guide_pictures check DIR                   renders them all again and compares each with
//                                              the committed file, pixel for pixel
//   guide_pictures figures                     prints the figures the guide quotes
#include <QImage>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Figures.h"
#include "Picture.h"

namespace zentrel::guide {

namespace {

struct Listed {
    std::string file;
    std::vector<std::string> args;
    int line;
};

// The picture list: one picture a line, its file name and then its options;
// blank lines and lines starting with # are skipped.
std::optional<std::vector<Listed>> readList(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "guide_pictures: cannot read " << path << "\n";
        return std::nullopt;
    }
    std::vector<Listed> list;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream words(text);
        Listed item{{}, {}, line};
        if (!(words >> item.file) || item.file[0] == '#') {
            continue;
        }
        for (std::string w; words >> w;) {
            item.args.push_back(w == "''" ? std::string() : w);
        }
        list.push_back(item);
    }
    return list;
}

std::optional<QImage> renderListed(const Listed& item, const std::string& listPath) {
    PictureOptions o;
    if (const auto error = parseOptions(item.args, o)) {
        std::cerr << listPath << ":" << item.line << ": " << *error << "\n";
        return std::nullopt;
    }
    return render(o);
}

std::string figuresText() {
    std::ostringstream out;
    printFigures(out);
    return out.str();
}

int makeAll(const std::string& dir) {
    const std::string listPath = dir + "/pictures.txt";
    const auto list = readList(listPath);
    if (!list) {
        return 1;
    }
    for (const Listed& item : *list) {
        const auto image = renderListed(item, listPath);
        const std::string path = dir + "/" + item.file;
        if (!image || !image->save(QString::fromStdString(path), "PNG")) {
            std::cerr << "guide_pictures: could not make " << path << "\n";
            return 1;
        }
        std::cout << "made " << path << "\n";
    }
    std::ofstream(dir + "/figures.txt") << figuresText();
    std::cout << "made " << dir << "/figures.txt\n";
    return 0;
}

// Compares two pictures pixel for pixel; says where they first differ.
bool samePixels(const QImage& made, const QImage& committed, const std::string& name) {
    if (made.size() != committed.size()) {
        std::cerr << name << ": " << made.width() << " x " << made.height()
                  << " pixels now, the committed picture is " << committed.width() << " x "
                  << committed.height() << "\n";
        return false;
    }
    const QImage a = made.convertToFormat(QImage::Format_RGB32);
    const QImage b = committed.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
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

int checkAll(const std::string& dir) {
    const std::string listPath = dir + "/pictures.txt";
    const auto list = readList(listPath);
    if (!list) {
        return 1;
    }
    bool allSame = true;
    for (const Listed& item : *list) {
        const auto image = renderListed(item, listPath);
        const QImage committed(QString::fromStdString(dir + "/" + item.file));
        if (!image || committed.isNull()) {
            std::cerr << item.file << ": cannot render it or read the committed picture\n";
            allSame = false;
        } else if (!samePixels(*image, committed, item.file)) {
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
    std::cout << list->size() << " pictures and the figures checked: "
              << (allSame ? "all as committed" : "DIFFERENT") << "\n";
    return allSame ? 0 : 1;
}

int onePicture(const std::string& out, const std::vector<std::string>& args) {
    PictureOptions o;
    if (const auto error = parseOptions(args, o)) {
        std::cerr << "guide_pictures: " << *error << "\n" << optionsHelp();
        return 2;
    }
    if (!render(o).save(QString::fromStdString(out), "PNG")) {
        std::cerr << "guide_pictures: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

int usage() {
    std::cerr << "usage: guide_pictures picture OUT.png [options]\n"
                 "       guide_pictures make DIR     (every picture DIR/pictures.txt lists)\n"
                 "       guide_pictures check DIR    (compare them with the committed ones)\n"
                 "       guide_pictures figures\n"
                 "options:\n"
              << optionsHelp();
    return 2;
}

}  // namespace

int run(const std::vector<std::string>& args) {
    if (args.size() >= 2 && args[0] == "picture") {
        return onePicture(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    }
    if (args.size() == 2 && args[0] == "make") {
        return makeAll(args[1]);
    }
    if (args.size() == 2 && args[0] == "check") {
        return checkAll(args[1]);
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
    return zentrel::guide::run(std::vector<std::string>(argv + 1, argv + argc));
}
