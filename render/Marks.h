// The option marks the frame asks for. The window answers each question by
// reading its menu item's check mark at that moment; nothing caches a mark.
#pragma once

namespace zentrel {

enum class Mark {
    RotateX,
    RotateY,
    RotateZ,
    Painter,
    BackFace,
    Projection,
    Shade,
    API,  // fill by the fan of lines instead of the flood fill
};

class Marks {
  public:
    virtual ~Marks() = default;
    virtual bool checked(Mark m) const = 0;
};

}  // namespace zentrel
