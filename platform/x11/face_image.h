#pragma once

#include <X11/Xlib.h>

#include "pixels/bitmap.h"

namespace paxte::x11 {

// A window's back buffer in the visual's own pixel format: a face is
// converted once, when it is presented, and every expose only puts it.
class FaceImage {
 public:
  // `visual` of `depth` bits: a TrueColor or DirectColor one.
  FaceImage(::Display* display, Visual* visual, int depth, int width, int height);
  ~FaceImage();
  FaceImage(const FaceImage&) = delete;
  FaceImage& operator=(const FaceImage&) = delete;

  // Takes the face's pixels, each enlarged to a `scale` x `scale` square
  // (clipped to the image).
  void Take(const Bitmap& face, int scale);
  // Puts the part (x, y, width, height) of the image at the same place.
  void Put(::Window window, GC gc, int x, int y, int width, int height) const;

 private:
  bool SameLayout() const;
  void Convert(const Bitmap& face);

  ::Display* display_;
  XImage* image_ = nullptr;
  bool sameLayout_ = false;
};

}  // namespace paxte::x11
