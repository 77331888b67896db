/*
 * Turns finished GIF, WebP and video output back into pictures, times and sizes that can be
 * compared. The two image decoders take the whole file from memory and the video decoder opens it
 * by name; each appends to its result in the order shown. Input that cannot be opened ends in a
 * std::runtime_error. The MP4 walk decodes no media: it hops from one box header to the next.
 */
#include "tests/player/Decoders.h"

#include <gif_lib.h>
#include <webp/demux.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <stdexcept>

namespace {

// Keeps a reference, so the string must outlive the GIF handle that reads through it.
struct Reader {
  const std::string& bytes;
  size_t position = 0;
};

// giflib's read callback. Near the end it copies what is left and returns that shorter count,
// which giflib takes as a failed read.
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
  // One picture serves the whole file: a frame may cover only part of it, and the rest must stay
  // from the frames before.
  QImage screen(decoded.width, decoded.height, QImage::Format_RGB32);
  screen.fill(Qt::black);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    GraphicsControlBlock control;
    // Without a control block giflib fills in delay 0 and transparent colour -1, which no pixel
    // matches.
    DGifSavedExtensionToGCB(gif, i, &control);
    decoded.delays.push_back(control.DelayTime);
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    const GifImageDesc& d = image.ImageDesc;
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        // The raster holds just the frame's own rectangle: in one 10 wide, pixel (3, 2) is entry
        // 23, drawn at Left + 3, Top + 2.
        int entry = image.RasterBits[y * d.Width + x];
        if (entry == control.TransparentColor) continue;  // the frame before shows through
        const GifColorType& c = map->Colors[entry];
        screen.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
      }
    }
    decoded.frames.push_back(screen.copy());
    for (int e = 0; e < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && e + 1 < image.ExtensionBlockCount) {
        const ExtensionBlock& loop = image.ExtensionBlocks[e + 1];
        // The count is little-endian after a leading byte: 44 and 1 give 44 + 256 = 300. With no
        // such extension, loops stays -1.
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
  // BGRA in memory is what Format_ARGB32 reads on a little-endian machine.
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
    // This image only wraps the decoder's buffer, which the next call may overwrite; the
    // conversion makes the copy that is kept.
    QImage frame(pixels, decoded.width, decoded.height, decoded.width * 4, QImage::Format_ARGB32);
    decoded.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    // WebP timestamps mark a frame's end, so ends of 100 and 250 ms give delays of 100 and 150.
    decoded.delays.push_back(timestamp - previous);
    previous = timestamp;
  }
  WebPAnimDecoderDelete(decoder);
  return decoded;
}

namespace {

// FFmpeg reports errors as negative numbers, so a stream index of 0 or more passes too.
void Check(int result, const char* step) {
  if (result < 0) throw std::runtime_error(std::string("cannot decode the video: ") + step);
}

// The picture in RGB as a player shows it: BT.709, the video's own range.
QImage ToRgb(const AVFrame* frame) {
  QImage image(frame->width, frame->height, QImage::Format_RGB32);
  SwsContext* scale = sws_getContext(
      frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
      frame->height, AV_PIX_FMT_0RGB32, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  // Limited range in, full range out; 1 << 16 is 1.0 in fixed point, leaving contrast and
  // saturation unchanged.
  sws_setColorspaceDetails(scale, bt709, 0, bt709, 1, 0, 1 << 16, 1 << 16);
  uint8_t* planes[] = {image.bits()};
  int strides[] = {static_cast<int>(image.bytesPerLine())};
  sws_scale(scale, frame->data, frame->linesize, 0, frame->height, planes, strides);
  sws_freeContext(scale);
  return image;
}

}  // namespace

DecodedVideo DecodeVideo(const std::string& fileName) {
  AVFormatContext* format = nullptr;
  Check(avformat_open_input(&format, fileName.c_str(), nullptr, nullptr), "open");
  Check(avformat_find_stream_info(format, nullptr), "stream info");
  const AVCodec* codec = nullptr;
  int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  Check(stream, "stream");
  AVCodecContext* context = avcodec_alloc_context3(codec);
  Check(avcodec_parameters_to_context(context, format->streams[stream]->codecpar), "parameters");
  Check(avcodec_open2(context, codec, nullptr), "decoder");
  DecodedVideo decoded;
  decoded.codec = avcodec_get_name(context->codec_id);
  decoded.pixelFormat = av_get_pix_fmt_name(context->pix_fmt);
  decoded.width = context->width;
  decoded.height = context->height;
  decoded.duration = static_cast<double>(format->duration) / AV_TIME_BASE;
  AVRational timeBase = format->streams[stream]->time_base;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // A packet may yield no picture or several, so this drains the decoder until it has none ready.
  auto receive = [&] {
    while (avcodec_receive_frame(context, frame) == 0) {
      // Ticks become seconds: 512 in a time base of 1/15360 is 1/30 s.
      decoded.starts.push_back(static_cast<double>(frame->best_effort_timestamp) *
                               av_q2d(timeBase));
      decoded.last = ToRgb(frame);
    }
  };
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == stream) Check(avcodec_send_packet(context, packet), "packet");
    av_packet_unref(packet);
    receive();
  }
  // A null packet marks the end and releases pictures the decoder still holds back; without it the
  // last ones could be missing.
  Check(avcodec_send_packet(context, nullptr), "flush");
  receive();
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&context);
  avformat_close_input(&format);
  return decoded;
}

std::vector<std::string> Mp4Boxes(const std::string& bytes) {
  std::vector<std::string> boxes;
  size_t at = 0;
  while (at + 8 <= bytes.size()) {
    // Through uint8_t first, since a signed char of 0xff would widen to all ones.
    auto byte = [&](size_t i) { return static_cast<uint64_t>(static_cast<uint8_t>(bytes[i])); };
    uint64_t size = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    // A size of 1 means that the real one follows the name as 64 bits.
    if (size == 1 && at + 16 <= bytes.size()) {
      size = 0;
      for (size_t i = 0; i < 8; ++i) size = size << 8 | byte(at + 8 + i);
    }
    boxes.push_back(bytes.substr(at + 4, 4));
    // Size 0 means the box runs to the file's end; anything under 8 could not step past its own
    // header.
    if (size < 8) break;
    at += size;
  }
  return boxes;
}
