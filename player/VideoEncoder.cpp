// MP4 (H.264) and WebM (VP9) through FFmpeg's libraries. The muxer writes
// into the encoder's sink, the file that the saving code is writing, as the
// other formats do; the MP4 muxer reads its own output back to move its
// index to the front, which the callbacks below serve from the same file.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "player/AnimationEncoder.h"
#include "player/Words.h"

namespace {

struct VideoFormat {
  const char* muxer;
  const char* encoder;
  const char* fileKind;  // for the message when the encoder is missing
  int timeBase;          // units a second of the stream's timestamps
  // The encoder's settings, chosen for text on a flat background (the
  // README gives the figures they were chosen by).
  std::vector<std::pair<const char*, const char*>> encoderOptions;
  std::vector<std::pair<const char*, const char*>> muxerOptions;
};

// No B-frames: pictures decoded in the order shown let each one's duration
// stand in the file as given, where reordering shortens the last one in a
// browser. 90 kHz holds the tick of every usual pace (30, 60, 24, 25, 7.5 posts a
// second) exactly; the WebM muxer keeps milliseconds whatever it is given.
const VideoFormat kMp4 = {
    "mp4",
    "libx264",
    "MP4",
    90000,
    {{"preset", "veryfast"}, {"tune", "animation"}, {"crf", "20"}, {"bf", "0"}},
    {{"movflags", "+faststart"}}};
const VideoFormat kWebm = {"webm",
                           "libvpx-vp9",
                           "WebM",
                           1000,
                           {{"deadline", "realtime"},
                            {"cpu-used", "8"},
                            {"tune-content", "screen"},
                            {"crf", "30"},
                            {"b", "0"},
                            {"row-mt", "1"},
                            {"tile-columns", "2"}},
                           {}};

std::string ErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

void Check(int result, const char* step) {
  if (result >= 0) return;
  throw std::runtime_error(Words("VideoEncoder", "The video could not be written (%1: %2).")
                               .Arg(step)
                               .Arg(ErrorText(result)));
}

// The sink, and its failure: an exception cannot pass through FFmpeg's
// callbacks, so it waits here and is raised once the library has returned.
struct Output {
  ByteSink& sink;
  std::exception_ptr failure;
};

// A position in the file that the muxer writes; the MP4 muxer opens a
// second one to read it back while it moves its index.
struct Cursor {
  Output* output;
  int64_t position = 0;
};

int WriteBytes(void* opaque, uint8_t* data, int size) {
  auto* cursor = static_cast<Cursor*>(opaque);
  Output& output = *cursor->output;
  if (output.failure) return AVERROR(EIO);
  try {
    output.sink.Seek(static_cast<uint64_t>(cursor->position));
    output.sink.Write(data, static_cast<size_t>(size));
  } catch (...) {
    output.failure = std::current_exception();
    return AVERROR(EIO);
  }
  cursor->position += size;
  return size;
}

int ReadBytes(void* opaque, uint8_t* data, int size) {
  auto* cursor = static_cast<Cursor*>(opaque);
  Output& output = *cursor->output;
  if (output.failure) return AVERROR(EIO);
  size_t taken = 0;
  try {
    taken = output.sink.ReadAt(static_cast<uint64_t>(cursor->position), data,
                               static_cast<size_t>(size));
  } catch (...) {
    output.failure = std::current_exception();
    return AVERROR(EIO);
  }
  if (taken == 0) return AVERROR_EOF;
  cursor->position += static_cast<int64_t>(taken);
  return static_cast<int>(taken);
}

int64_t SeekBytes(void* opaque, int64_t offset, int whence) {
  auto* cursor = static_cast<Cursor*>(opaque);
  auto size = static_cast<int64_t>(cursor->output->sink.Size());
  switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return size;
    case SEEK_SET: cursor->position = offset; break;
    case SEEK_CUR: cursor->position += offset; break;
    case SEEK_END: cursor->position = size + offset; break;
    default: return AVERROR(EINVAL);
  }
  return cursor->position;
}

AVIOContext* OpenCursor(Output* output, bool writing) {
  constexpr int kBuffer = 1 << 16;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBuffer));
  if (buffer == nullptr) throw std::bad_alloc();
  AVIOContext* io = avio_alloc_context(buffer, kBuffer, writing ? 1 : 0, new Cursor{output},
                                       ReadBytes, writing ? WriteBytes : nullptr, SeekBytes);
  if (io == nullptr) {
    av_free(buffer);
    throw std::bad_alloc();
  }
  return io;
}

void CloseCursor(AVIOContext* io) {
  if (io == nullptr) return;
  avio_flush(io);
  delete static_cast<Cursor*>(io->opaque);
  av_freep(&io->buffer);
  avio_context_free(&io);
}

// The muxer's own opening of its file, for reading it back.
int OpenAgain(AVFormatContext* format, AVIOContext** io, const char*, int flags, AVDictionary**) {
  if (flags & AVIO_FLAG_WRITE) return AVERROR(EPERM);
  *io = OpenCursor(static_cast<Output*>(format->opaque), false);
  return 0;
}

int CloseAgain(AVFormatContext*, AVIOContext* io) {
  CloseCursor(io);
  return 0;
}

AVDictionary* Dictionary(const std::vector<std::pair<const char*, const char*>>& options) {
  AVDictionary* dictionary = nullptr;
  for (const auto& [key, value] : options) av_dict_set(&dictionary, key, value, 0);
  return dictionary;
}

// Frees nothing: the pixels stay the picture's.
void LeaveBorrowed(void*, uint8_t*) {}

// A frame for one conversion, given back with the references it holds.
struct Frame {
  Frame() : frame(av_frame_alloc()) {
    if (frame == nullptr) throw std::bad_alloc();
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  ~Frame() { av_frame_free(&frame); }
  AVFrame* frame;
};

// What the encoder holds of FFmpeg's, given back however far it was made.
struct Handles {
  Handles() = default;
  Handles(const Handles&) = delete;
  Handles& operator=(const Handles&) = delete;
  ~Handles() {
    av_frame_free(&frame);
    av_packet_free(&packet);
    sws_freeContext(scale);
    avcodec_free_context(&codec);
    if (format != nullptr) CloseCursor(format->pb);
    avformat_free_context(format);
  }
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scale = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
};

class VideoEncoder : public AnimationEncoder {
 public:
  VideoEncoder(const VideoFormat& format, int width, int height, ByteSink& sink)
      : output_{sink, nullptr},
        width_(width),
        height_(height),
        evenWidth_((width + 1) & ~1),
        evenHeight_((height + 1) & ~1) {
    // Errors reach the user as exceptions; the libraries' notes are left out.
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* codec = avcodec_find_encoder_by_name(format.encoder);
    if (codec == nullptr) {
      throw std::runtime_error(Words("VideoEncoder",
                                     "This system's FFmpeg libraries have no %1 encoder, which "
                                     "%2 files are written with.")
                                   .Arg(format.encoder)
                                   .Arg(format.fileKind));
    }
    Check(avformat_alloc_output_context2(&format_, nullptr, format.muxer, nullptr), "muxer");
    stream_ = avformat_new_stream(format_, nullptr);
    codec_ = avcodec_alloc_context3(codec);
    if (stream_ == nullptr || codec_ == nullptr) throw std::bad_alloc();
    codec_->width = evenWidth_;
    codec_->height = evenHeight_;
    codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    codec_->time_base = {1, format.timeBase};
    // The pictures' times are their timestamps; the rate only names the
    // level that the stream declares, as a page plays at 30 posts a second.
    codec_->framerate = {30, 1};
    codec_->thread_count = 0;  // as many as the machine has
    // Declared, so that a player converts the colours back as they were made.
    codec_->colorspace = AVCOL_SPC_BT709;
    codec_->color_primaries = AVCOL_PRI_BT709;
    codec_->color_trc = AVCOL_TRC_BT709;
    codec_->color_range = AVCOL_RANGE_MPEG;
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = Dictionary(format.encoderOptions);
    int opened = avcodec_open2(codec_, codec, &options);
    av_dict_free(&options);
    Check(opened, format.encoder);
    Check(avcodec_parameters_from_context(stream_->codecpar, codec_), "parameters");
    stream_->time_base = codec_->time_base;

    format_->pb = OpenCursor(&output_, true);
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    format_->opaque = &output_;
    format_->io_open = OpenAgain;
    format_->io_close2 = CloseAgain;
    muxerOptions_ = format.muxerOptions;

    scale_ = ColourConversion(width_, height_);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (frame_ == nullptr || packet_ == nullptr) throw std::bad_alloc();
    frame_->format = AV_PIX_FMT_YUV420P;
    frame_->width = evenWidth_;
    frame_->height = evenHeight_;
    Check(av_frame_get_buffer(frame_, 0), "frame");
  }

  void Add(const Picture& picture, double startSeconds, double endSeconds) override {
    if (!headerWritten_) {
      AVDictionary* options = Dictionary(muxerOptions_);
      int written = avformat_write_header(format_, &options);
      av_dict_free(&options);
      Checked(written, "header");
      headerWritten_ = true;
    }
    Check(av_frame_make_writable(frame_), "frame");
    Convert(picture);
    // Rounded from the start, so that rounding never adds up.
    int64_t start = std::llround(startSeconds * codec_->time_base.den);
    int64_t end = std::llround(endSeconds * codec_->time_base.den);
    frame_->pts = start;
    durations_[start] = std::max<int64_t>(end - start, 1);
    Check(avcodec_send_frame(codec_, frame_), "encode");
    Drain();
  }

  void Finish() override {
    Check(avcodec_send_frame(codec_, nullptr), "encode");
    Drain();
    Checked(av_write_trailer(format_), "trailer");
    avio_flush(format_->pb);
    if (output_.failure) std::rethrow_exception(output_.failure);
  }

 private:
  // The sink's own failure first, in its own words.
  void Checked(int result, const char* step) {
    if (output_.failure) std::rethrow_exception(output_.failure);
    Check(result, step);
  }

  // The conversion runs on every core: on one it would take longer than
  // libx264 takes for the picture, and hold the encoder back.
  static SwsContext* ColourConversion(int width, int height) {
    SwsContext* scale = sws_alloc_context();
    if (scale == nullptr) throw std::bad_alloc();
    av_opt_set_int(scale, "srcw", width, 0);
    av_opt_set_int(scale, "srch", height, 0);
    av_opt_set_int(scale, "dstw", width, 0);
    av_opt_set_int(scale, "dsth", height, 0);
    av_opt_set_int(scale, "src_format", AV_PIX_FMT_0RGB32, 0);
    av_opt_set_int(scale, "dst_format", AV_PIX_FMT_YUV420P, 0);
    av_opt_set_int(scale, "sws_flags", SWS_BICUBIC | SWS_ACCURATE_RND, 0);
    av_opt_set_int(scale, "threads", 0, 0);  // as many as the machine has
    if (sws_init_context(scale, nullptr, nullptr) < 0) {
      sws_freeContext(scale);
      throw std::bad_alloc();
    }
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(scale, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    return scale;
  }

  // The picture into the frame, its last column and row repeated where the
  // frame is one larger. The frames handed to the conversion borrow the
  // pixels, so that nothing is copied on the way.
  void Convert(const Picture& picture) {
    Frame source, target;
    source.frame->format = AV_PIX_FMT_0RGB32;
    source.frame->width = width_;
    source.frame->height = height_;
    source.frame->linesize[0] = width_ * 4;
    source.frame->data[0] =
        const_cast<uint8_t*>(reinterpret_cast<const uint8_t*>(picture.pixels.data()));
    source.frame->buf[0] = av_buffer_create(source.frame->data[0], picture.pixels.size() * 4,
                                            LeaveBorrowed, nullptr, AV_BUFFER_FLAG_READONLY);
    if (source.frame->buf[0] == nullptr) throw std::bad_alloc();
    Check(av_frame_ref(target.frame, frame_), "frame");
    target.frame->width = width_;
    target.frame->height = height_;
    Check(sws_scale_frame(scale_, target.frame, source.frame), "conversion");
    RepeatLastColumnAndRow(frame_->data[0], frame_->linesize[0]);
  }

  void RepeatLastColumnAndRow(uint8_t* luma, int stride) const {
    if (evenWidth_ > width_) {
      for (int y = 0; y < height_; ++y) luma[y * stride + width_] = luma[y * stride + width_ - 1];
    }
    if (evenHeight_ > height_) {
      std::memcpy(luma + height_ * stride, luma + (height_ - 1) * stride, evenWidth_);
    }
  }

  // Every packet that the encoder has ready, with the time its picture shows.
  void Drain() {
    for (;;) {
      int received = avcodec_receive_packet(codec_, packet_);
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
      Check(received, "encode");
      auto duration = durations_.find(packet_->pts);
      if (duration != durations_.end()) {
        packet_->duration = duration->second;
        durations_.erase(duration);
      }
      packet_->stream_index = stream_->index;
      av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
      Checked(av_interleaved_write_frame(format_, packet_), "write");
    }
  }

  Output output_;  // before the handles, which write into it as they close
  int width_, height_, evenWidth_, evenHeight_;
  Handles handles_;
  AVFormatContext*& format_ = handles_.format;
  AVCodecContext*& codec_ = handles_.codec;
  SwsContext*& scale_ = handles_.scale;
  AVFrame*& frame_ = handles_.frame;
  AVPacket*& packet_ = handles_.packet;
  AVStream* stream_ = nullptr;
  std::vector<std::pair<const char*, const char*>> muxerOptions_;
  std::map<int64_t, int64_t> durations_;  // by the pictures' start, until written
  bool headerWritten_ = false;
};

}  // namespace

std::unique_ptr<AnimationEncoder> MakeMp4Encoder(int width, int height, ByteSink& sink) {
  return std::make_unique<VideoEncoder>(kMp4, width, height, sink);
}

std::unique_ptr<AnimationEncoder> MakeWebmEncoder(int width, int height, ByteSink& sink) {
  return std::make_unique<VideoEncoder>(kWebm, width, height, sink);
}
