// An icon made of PNG pictures, each read as PNG by name: left to guess the
// format, Qt would load every image plugin to ask each whether it reads the
// file, which costs milliseconds at start-up.
#pragma once

#include <QIcon>
#include <QStringList>

namespace zentrel {

// A null icon when one of the pictures cannot be read.
QIcon pngIcon(const QStringList& paths);

// Every size of the program's icon compiled into the resources (:/icons).
QIcon programIcon();

}  // namespace zentrel
