#include "engine/video/VideoDecoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine {

namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;

Format OpenFormat(const std::string& path, std::string* error) {
    AVFormatContext* raw = nullptr;
    if (int code = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); code < 0) {
        if (error != nullptr) *error = "can't open '" + path + "': " + ErrorText(code);
        return nullptr;
    }
    Format format(raw);
    if (int code = avformat_find_stream_info(format.get(), nullptr); code < 0) {
        if (error != nullptr) *error = "can't read the streams of '" + path + "': " + ErrorText(code);
        return nullptr;
    }
    return format;
}

Codec OpenCodec(const AVStream& stream, std::string* error) {
    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    if (decoder == nullptr) {
        if (error != nullptr) *error = "no decoder for its codec";
        return nullptr;
    }
    Codec codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0) {
        if (error != nullptr) *error = "can't set up its decoder";
        return nullptr;
    }
    // One thread: the clips are small, and decoding stays deterministic and cheap to start.
    codec->thread_count = 1;
    if (int code = avcodec_open2(codec.get(), decoder, nullptr); code < 0) {
        if (error != nullptr) *error = "can't open its decoder: " + ErrorText(code);
        return nullptr;
    }
    return codec;
}

} // namespace

struct VideoDecoder::State {
    Format format;
    Codec codec;
    int stream = -1;
    int audioStream = -1;
    std::unique_ptr<AVFrame, FrameFreer> frame{av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScaleFreer> scale;
    bool flushed = false;
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> s) : state(std::move(s)) {}

VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, std::string* error) {
    av_log_set_level(AV_LOG_QUIET);
    auto s = std::make_unique<State>();
    s->format = OpenFormat(path, error);
    if (!s->format) return nullptr;
    s->stream = av_find_best_stream(s->format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s->stream < 0) {
        if (error != nullptr) *error = "'" + path + "' holds no video";
        return nullptr;
    }
    std::string why;
    s->codec = OpenCodec(*s->format->streams[s->stream], &why);
    if (!s->codec) {
        if (error != nullptr) *error = "can't decode '" + path + "': " + why;
        return nullptr;
    }
    if (s->codec->width <= 0 || s->codec->height <= 0) {
        if (error != nullptr) *error = "'" + path + "' has no picture size";
        return nullptr;
    }
    s->audioStream = av_find_best_stream(s->format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder(std::move(s)));
    decoder->path = path;
    return decoder;
}

int VideoDecoder::width() const { return state->codec->width; }
int VideoDecoder::height() const { return state->codec->height; }

double VideoDecoder::duration() const {
    const AVStream* stream = state->format->streams[state->stream];
    if (stream->duration != AV_NOPTS_VALUE) return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    if (state->format->duration != AV_NOPTS_VALUE) return static_cast<double>(state->format->duration) / AV_TIME_BASE;
    return 0.0;
}

double VideoDecoder::frameRate() const {
    const AVRational rate = state->format->streams[state->stream]->avg_frame_rate;
    return rate.den != 0 ? av_q2d(rate) : 0.0;
}

bool VideoDecoder::hasAudio() const { return state->audioStream >= 0; }

bool VideoDecoder::NextFrame(std::vector<std::uint8_t>& rgba, double& seconds) {
    State& s = *state;
    while (true) {
        const int received = avcodec_receive_frame(s.codec.get(), s.frame.get());
        if (received == 0) break;
        if (received != AVERROR(EAGAIN)) return false; // the end, or a broken stream
        if (s.flushed) return false;
        // Feed the decoder the next packet of the picture stream; at the file's end, drain it.
        bool fed = false;
        while (!fed) {
            if (av_read_frame(s.format.get(), s.packet.get()) < 0) {
                avcodec_send_packet(s.codec.get(), nullptr);
                s.flushed = true;
                fed = true;
                break;
            }
            if (s.packet->stream_index == s.stream) {
                const int sent = avcodec_send_packet(s.codec.get(), s.packet.get());
                fed = sent == 0 || sent == AVERROR(EAGAIN);
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    av_packet_unref(s.packet.get());
                    return false;
                }
            }
            av_packet_unref(s.packet.get());
        }
    }
    const AVFrame& f = *s.frame;
    const int w = s.codec->width;
    const int h = s.codec->height;
    s.scale.reset(sws_getCachedContext(s.scale.release(), f.width, f.height, static_cast<AVPixelFormat>(f.format), w, h,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!s.scale) return false;
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {w * 4, 0, 0, 0};
    sws_scale(s.scale.get(), f.data, f.linesize, 0, f.height, planes, strides);
    const AVStream* stream = s.format->streams[s.stream];
    const std::int64_t pts = f.best_effort_timestamp != AV_NOPTS_VALUE ? f.best_effort_timestamp : 0;
    const std::int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    seconds = std::max(0.0, static_cast<double>(pts - start) * av_q2d(stream->time_base));
    av_frame_unref(s.frame.get());
    return true;
}

bool VideoDecoder::Rewind() {
    State& s = *state;
    if (av_seek_frame(s.format.get(), s.stream,
                      s.format->streams[s.stream]->start_time != AV_NOPTS_VALUE ? s.format->streams[s.stream]->start_time : 0,
                      AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(s.codec.get());
    s.flushed = false;
    return true;
}

std::shared_ptr<AudioClip> VideoDecoder::DecodeAudio(const std::string& name) const {
    if (state->audioStream < 0) return nullptr;
    // A reader of its own, so the pictures keep their place.
    Format format = OpenFormat(path, nullptr);
    if (!format) return nullptr;
    const int index = state->audioStream;
    if (index >= static_cast<int>(format->nb_streams)) return nullptr;
    Codec codec = OpenCodec(*format->streams[index], nullptr);
    if (!codec) return nullptr;
    const int channels = std::clamp(codec->ch_layout.nb_channels, 1, 2);
    const int rate = codec->sample_rate;
    if (rate <= 0) return nullptr;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    SwrContext* rawResample = nullptr;
    if (swr_alloc_set_opts2(&rawResample, &outLayout, AV_SAMPLE_FMT_FLT, rate, &codec->ch_layout, codec->sample_fmt, rate, 0,
                            nullptr) < 0)
        return nullptr;
    std::unique_ptr<SwrContext, ResampleFreer> resample(rawResample);
    if (swr_init(resample.get()) < 0) return nullptr;

    std::vector<float> samples;
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    auto drain = [&]() {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            const int room = swr_get_out_samples(resample.get(), frame->nb_samples);
            if (room > 0) {
                const std::size_t at = samples.size();
                samples.resize(at + static_cast<std::size_t>(room) * static_cast<std::size_t>(channels));
                auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + at);
                const int got = swr_convert(resample.get(), &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                            frame->nb_samples);
                samples.resize(at + static_cast<std::size_t>(std::max(got, 0)) * static_cast<std::size_t>(channels));
            }
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet.get()) == 0) drain();
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    if (samples.empty()) return nullptr;
    return std::make_shared<AudioClip>(name, channels, rate, std::move(samples));
}

} // namespace Engine
