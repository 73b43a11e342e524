/*
 * Keeps each window's face as an XImage in the visual's pixel format, ready for XPutImage on every
 * expose. The constructor creates the image and either points it at the face buffer's own rows or
 * gives it zeroed memory of its own. Take fills that memory when a face is presented, by row
 * copies, by enlarging straight into it, or by converting each pixel's channels. Put then sends a
 * clipped rectangle of it to the window. The destructor detaches a shared buffer before
 * XDestroyImage frees the image.
 */
#include "platform/x11/face_image.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/errors.h"
#include "pixels/scaled_present.h"

namespace paxte::x11 {
namespace {

// One 8-bit channel of 0x00RRGGBB placed under an arbitrary visual mask, at
// the nearest of the levels the mask's bits hold (3 bits: 0, 36, 73 ... 255).
unsigned long Channel(std::uint32_t value, unsigned long mask) {
  // A visual without this channel gets no bits; the shift loop below would otherwise never find a
  // set bit.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1UL) == 0) ++shift;
  int bits = 0;
  while (((mask >> (shift + bits)) & 1UL) != 0) ++bits;
  // Worked example: mask 0xE0 gives shift 5 and bits 3, so top is 7; value 200 becomes (1400 +
  // 127) / 255 = 5, returned as 5 << 5 = 0xA0. The +127 rounds to the nearest level.
  const unsigned long top = (1UL << bits) - 1;
  const unsigned long scaled = (value * top + 127) / 255;
  return (scaled << shift) & mask;
}

bool LittleEndianHost() {
  // Reads the lowest-addressed byte of a 16-bit 1, which is 1 only on a little-endian host.
  const std::uint16_t probe = 1;
  return *reinterpret_cast<const unsigned char*>(&probe) == 1;
}

}  // namespace

FaceImage::FaceImage(::Display* display, Visual* visual, int depth, int width, int height,
                     Bitmap& face)
    : display_(display) {
  image_ = XCreateImage(display, visual, unsigned(depth), ZPixmap, 0, nullptr, unsigned(width),
                        unsigned(height), 32, 0);
  if (image_ == nullptr) throw PaxteError("Cannot create the window's picture buffer.");
  sameLayout_ = SameLayout();
  // Sharing needs the same pixel layout, the same size and rows without padding, since the face's
  // rows are read directly as the image's lines.
  sharesFace_ = sameLayout_ && face.Width() == width && face.Height() == height &&
                image_->bytes_per_line == width * 4;
  if (sharesFace_) {
    image_->data = reinterpret_cast<char*>(face.Row(0));
    return;
  }
  // Zeroed, so the image is black until the first face is taken.
  image_->data = static_cast<char*>(std::calloc(std::size_t(image_->bytes_per_line), unsigned(height)));
  if (image_->data == nullptr) {
    XDestroyImage(image_);
    throw PaxteError("Out of memory for the window's picture buffer.");
  }
}

FaceImage::~FaceImage() {
  // The face buffer's memory is its owner's to free.
  if (sharesFace_) image_->data = nullptr;
  XDestroyImage(image_);
}

// The common case, a 24- or 32-bit visual of 0xRRGGBB in 32-bit pixels of
// the host's byte order, is our own layout: then a face goes in by rows.
bool FaceImage::SameLayout() const {
  const bool hostOrder = (image_->byte_order == LSBFirst) == LittleEndianHost();
  return image_->bits_per_pixel == 32 && hostOrder && image_->red_mask == 0xFF0000 &&
         image_->green_mask == 0x00FF00 && image_->blue_mask == 0x0000FF;
}

void FaceImage::Take(const Bitmap& face, int scale) {
  // A shared image already holds the face's pixels, so nothing is copied.
  if (IsMemoryOf(face)) return;
  if (scale == 1) {
    Convert(face);
  } else if (sameLayout_ && face.Width() * scale <= image_->width &&
             face.Height() * scale <= image_->height) {
    // Enlarges directly into the image's memory, with the row stride in pixels, but only when the
    // enlarged face fits inside the image.
    PresentScaled(face, scale, reinterpret_cast<std::uint32_t*>(image_->data),
                  std::size_t(image_->bytes_per_line) / 4);
  } else {
    // Otherwise the face is enlarged into a temporary bitmap, and Convert clips it to the image.
    Bitmap enlarged;
    PresentScaled(face, scale, enlarged);
    Convert(enlarged);
  }
}

void FaceImage::Convert(const Bitmap& face) {
  // Only the overlap of face and image is copied.
  const int width = std::min(face.Width(), image_->width);
  const int height = std::min(face.Height(), image_->height);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = face.Row(y);
    if (sameLayout_) {
      std::memcpy(image_->data + std::size_t(y) * image_->bytes_per_line, row, std::size_t(width) * 4);
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      XPutPixel(image_, x, y,
                Channel((p >> 16) & 0xFF, image_->red_mask) |
                    Channel((p >> 8) & 0xFF, image_->green_mask) |
                    Channel(p & 0xFF, image_->blue_mask));
    }
  }
}

void FaceImage::Put(::Window window, GC gc, int x, int y, int width, int height) const {
  // Clamps the rectangle to the image: x = -10 and width 30 on an image 100 wide give left 0 and
  // right 20, so 20 columns are put.
  const int left = std::clamp(x, 0, image_->width);
  const int top = std::clamp(y, 0, image_->height);
  const int right = std::clamp(x + width, left, image_->width);
  const int bottom = std::clamp(y + height, top, image_->height);
  if (right > left && bottom > top) {
    XPutImage(display_, window, gc, image_, left, top, left, top, unsigned(right - left),
              unsigned(bottom - top));
  }
}

}  // namespace paxte::x11
