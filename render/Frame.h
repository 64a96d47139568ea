// One frame: the drawing of the scene (DrawCube with its edges and fills) and
// the pipeline that runs the enabled stages in their fixed order.
#pragma once

#include <cstdint>
#include <string>

#include "DrawingSurface.h"
#include "Marks.h"
#include "Scene.h"

namespace zentrel {

class Frame {
  public:
    Frame(Scene& scene, const Marks& marks, DrawingSurface& surface)
        : scene_(scene), marks_(marks), surface_(surface) {}

    // Rotations X, Y, Z, then the stages of PipeLineWithoutTurning.
    void PipeLine();
    // Depth sort, back-face pass, projection (each under its mark), then
    // DrawCube: the second half of a frame, which a mouse drag runs after its
    // own turn.
    void PipeLineWithoutTurning();
    // Clears the face list and the picture, then draws every face slot that
    // culling lets through, filling it when shading is marked. The picture is
    // complete when it returns.
    void DrawCube();
    void DrawLine(const std::int32_t& p1, const std::int32_t& p2, const std::int32_t& iColor);
    // The fan of 200 lines from p1 to the side p2-p3, drawn by the program
    // itself: the fill of the Mark::API option.
    void FillTriangle(const std::int32_t& p1, const std::int32_t& p2, const std::int32_t& p3);
    // The flood fill, seeded at the face's centroid: the "API" of the name is
    // the drawing library's fill it calls, used while Mark::API is clear.
    void FillTriangleAPI(const std::int32_t& p1, const std::int32_t& p2, const std::int32_t& p3);

    // The slots drawn by the last DrawCube, each followed by one space ("1 2 3 ").
    const std::string& faceList() const { return faceList_; }

  private:
    Scene& scene_;
    const Marks& marks_;
    DrawingSurface& surface_;
    std::string faceList_;
};

}  // namespace zentrel
