/*
 * Decodes a whole GIF or WebP animation from memory into full-size RGB32 pictures, with their
 * delays and the loop count. DecodeGif composes the pictures itself from giflib's saved images,
 * while DecodeWebp takes finished canvases from libwebp's animation decoder. Both throw
 * std::runtime_error when the library cannot open the bytes. The common pixel format lets a caller
 * compare frames directly with other RGB32 images.
 */
#include "tests/player/Decoders.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <cstring>
#include <stdexcept>

namespace {

struct Reader {
  const std::string& bytes;
  size_t position = 0;
};

// Read callback for giflib. The min keeps the copy inside the string, and at its end the count
// falls short, down to 0, which giflib takes as a failed read.
int ReadBytes(GifFileType* gif, GifByteType* into, int length) {
  auto reader = static_cast<Reader*>(gif->UserData);
  size_t n = std::min(static_cast<size_t>(length), reader->bytes.size() - reader->position);
  std::memcpy(into, reader->bytes.data() + reader->position, n);
  reader->position += n;
  return static_cast<int>(n);
}

}  // namespace

DecodedAnimation DecodeGif(const std::string& bytes) {
  Reader reader{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadBytes, &error);
  if (gif == nullptr || DGifSlurp(gif) != GIF_OK) throw std::runtime_error("not a GIF");
  DecodedAnimation decoded;
  decoded.width = gif->SWidth;
  decoded.height = gif->SHeight;
  // One canvas serves the whole animation: an image smaller than the screen changes only its own
  // rectangle, and the rest keeps what earlier images drew.
  QImage screen(decoded.width, decoded.height, QImage::Format_RGB32);
  screen.fill(Qt::black);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    GraphicsControlBlock control;
    DGifSavedExtensionToGCB(gif, i, &control);
    decoded.delays.push_back(control.DelayTime);
    // An image's own colour table goes before the one shared by the file.
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    const GifImageDesc& d = image.ImageDesc;
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        const GifColorType& c = map->Colors[image.RasterBits[y * d.Width + x]];
        screen.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
      }
    }
    decoded.frames.push_back(screen.copy());
    for (int e = 0; e < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && e + 1 < image.ExtensionBlockCount) {
        const ExtensionBlock& loop = image.ExtensionBlocks[e + 1];
        // The count is little-endian after a leading byte: bytes 1, 5, 1 give 5 | 256 = 261.
        decoded.loops = loop.Bytes[1] | loop.Bytes[2] << 8;
      }
    }
  }
  DGifCloseFile(gif, &error);
  return decoded;
}

DecodedAnimation DecodeWebp(const std::string& bytes) {
  WebPData data = {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
  WebPAnimDecoderOptions options;
  WebPAnimDecoderOptionsInit(&options);
  options.color_mode = MODE_BGRA;
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
  if (decoder == nullptr) throw std::runtime_error("not a WebP animation");
  WebPAnimInfo info;
  WebPAnimDecoderGetInfo(decoder, &info);
  DecodedAnimation decoded;
  decoded.width = static_cast<int>(info.canvas_width);
  decoded.height = static_cast<int>(info.canvas_height);
  decoded.loops = static_cast<int>(info.loop_count);
  int previous = 0;
  while (WebPAnimDecoderHasMoreFrames(decoder)) {
    uint8_t* pixels = nullptr;
    int timestamp = 0;
    WebPAnimDecoderGetNext(decoder, &pixels, &timestamp);
    QImage frame(pixels, decoded.width, decoded.height, decoded.width * 4, QImage::Format_ARGB32);
    // The QImage above only wraps the decoder's buffer, which the next frame reuses; the
    // conversion gives the stored frame its own pixels.
    decoded.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    // WebP timestamps are end times from the start: 100 then 300 means delays of 100 and 200.
    decoded.delays.push_back(timestamp - previous);
    previous = timestamp;
  }
  WebPAnimDecoderDelete(decoder);
  return decoded;
}
