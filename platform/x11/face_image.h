#pragma once

#include <X11/Xlib.h>

#include "pixels/bitmap.h"

namespace paxte::x11 {

// A window's face in the visual's own pixel format: a face is converted
// once, when it is presented, and every expose only puts it. When the visual
// holds pixels as the face does and the window shows the face unenlarged, the
// image is the face's own memory and nothing is converted or copied.
class FaceImage {
 public:
  // `visual` of `depth` bits: a TrueColor or DirectColor one. `face` is the
  // window's face buffer, which must keep its memory as long as the image lives.
  FaceImage(::Display* display, Visual* visual, int depth, int width, int height, Bitmap& face);
  ~FaceImage();
  FaceImage(const FaceImage&) = delete;
  FaceImage& operator=(const FaceImage&) = delete;

  // Takes the face's pixels, each enlarged to a `scale` x `scale` square
  // (clipped to the image).
  void Take(const Bitmap& face, int scale);
  // True when the image is a face buffer's memory itself; IsMemoryOf, when it
  // is `face`'s.
  bool SharesFace() const { return sharesFace_; }
  bool IsMemoryOf(const Bitmap& face) const {
    return sharesFace_ && face.Width() != 0 && image_->data == reinterpret_cast<const char*>(face.Row(0));
  }
  // Puts the part (x, y, width, height) of the image at the same place.
  void Put(::Window window, GC gc, int x, int y, int width, int height) const;

 private:
  bool SameLayout() const;
  void Convert(const Bitmap& face);

  ::Display* display_;
  XImage* image_ = nullptr;
  bool sameLayout_ = false;
  bool sharesFace_ = false;
};

}  // namespace paxte::x11
