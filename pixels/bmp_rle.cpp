#include "pixels/bmp_rle.h"

#include <string>

namespace paxte::bmp {

namespace {

// Escape codes: a zero count followed by one of these.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

class RleReader {
 public:
  RleReader(std::span<const std::uint8_t> data, const Header& h, IndexedImage& image,
            std::string_view name, RleStart start, std::vector<std::uint32_t>* rowStarts)
      : data_(data), header_(h), image_(image), name_(name), nibbles_(h.bitCount == 4),
        rowStarts_(rowStarts), pos_(start.pos), row_(start.row) {}

  void Run() {
    const int stop = image_.StopRow();
    while (pos_ < data_.size() && row_ < stop) {
      const std::uint8_t count = Next();
      const std::uint8_t value = Next();
      if (count > 0) {
        Repeat(count, value);
      } else if (value == kEndOfLine) {
        x_ = 0;
        if (row_ < header_.height) ++row_;  // further lines hold nothing anyway
        if (rowStarts_ && row_ < header_.height)
          (*rowStarts_)[static_cast<std::size_t>(row_)] = static_cast<std::uint32_t>(pos_);
      } else if (value == kEndOfBitmap) {
        return;
      } else if (value == kDelta) {
        Delta();
      } else {
        Absolute(value);
      }
    }
  }

 private:
  std::uint8_t Next() {
    if (pos_ >= data_.size())
      Fail(name_, "BMP RLE data ends inside a code at byte " +
                      std::to_string(header_.pixelOffset + pos_) + " of the file");
    return data_[pos_++];
  }

  // Checks that `count` pixels fit at the current position before any is
  // written. Called for every code: the check stays inline, the message not.
  void Reserve(int count, const char* what) {
    if (row_ >= header_.height || x_ + count > header_.width) [[unlikely]]
      NoRoom(count, what);
  }

  [[noreturn, gnu::noinline]] void NoRoom(int count, const char* what) const {
    if (row_ >= header_.height)
      Fail(name_, std::string("BMP RLE ") + what + " lies past the last row of the picture");
    Fail(name_, std::string("BMP RLE ") + what + " of " + std::to_string(count) +
                    " pixels at x " + std::to_string(x_) + " runs past the end of row " +
                    std::to_string(row_) + " (width " + std::to_string(header_.width) + ")");
  }

  // An RLE4 byte holds two pixels, high nibble first.
  std::uint32_t Pixel(std::uint8_t byte, int i) const {
    if (!nibbles_) return byte;
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
  }

  void Repeat(int count, std::uint8_t value) {
    Reserve(count, "run");
    if (!nibbles_ || value >> 4 == (value & 0x0F)) {
      image_.PutRun(x_, row_, count, Pixel(value, 0));
      x_ += count;
      return;
    }
    for (int i = 0; i < count; ++i) image_.Put(x_++, row_, Pixel(value, i));
  }

  void Absolute(int count) {
    Reserve(count, "literal run");
    const int bytes = nibbles_ ? (count + 1) / 2 : count;
    if (!nibbles_ && pos_ + std::size_t(count) <= data_.size()) {
      image_.PutIndexes(x_, row_, data_.data() + pos_, count);
      pos_ += std::size_t(count);
      x_ += count;
      if (bytes % 2 == 1 && pos_ < data_.size()) ++pos_;
      return;
    }
    std::uint8_t byte = 0;
    for (int i = 0; i < count; ++i) {
      if (!nibbles_ || i % 2 == 0) byte = Next();
      image_.Put(x_++, row_, Pixel(byte, i));
    }
    // Literal runs are padded to a 16-bit boundary; a missing last pad byte at
    // the very end of the data is harmless.
    if (bytes % 2 == 1 && pos_ < data_.size()) ++pos_;
  }

  void Delta() {
    const int dx = Next();
    const int dy = Next();
    if (x_ + dx > header_.width || row_ + dy > header_.height)
      Fail(name_, "BMP RLE delta (" + std::to_string(dx) + ", " + std::to_string(dy) +
                      ") from x " + std::to_string(x_) + " of row " + std::to_string(row_) +
                      " moves outside the picture");
    x_ += dx;
    row_ += dy;
  }

  std::span<const std::uint8_t> data_;
  const Header& header_;
  IndexedImage& image_;
  std::string_view name_;
  bool nibbles_;
  std::vector<std::uint32_t>* rowStarts_;
  std::size_t pos_;
  int x_ = 0;
  int row_;  // in file order: 0 is the bottom row
};

}  // namespace

void DecodeRle(std::span<const std::uint8_t> data, const Header& header, IndexedImage& image,
               std::string_view name, RleStart start, std::vector<std::uint32_t>* rowStarts) {
  RleReader(data, header, image, name, start, rowStarts).Run();
}

}  // namespace paxte::bmp
