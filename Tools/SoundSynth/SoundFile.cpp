/*
 * Encodes mono float samples and writes them to disk, either as a WAV assembled in memory or as an
 * Ogg Vorbis stream written page by page. Both writers get their stream from openForWriting and
 * end with finish, which turns a failed write into an exception. The Ogg writer keeps its library
 * state in a VorbisEncoder and calls drain after each block of input, then once more after the end
 * is signalled. Without the Vorbis library, canWriteOgg returns false and writeOgg throws.
 */
#include "Tools/SoundSynth/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#if POMUPIKU_HAVE_VORBIS
#include <vorbis/vorbisenc.h>
#endif

#include "Tools/SoundSynth/Score.h"

namespace soundsynth {
namespace {

constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint16_t kPcmFormat = 1;
constexpr uint32_t kFormatChunkSize = 16;
constexpr uint32_t kHeaderSizeAfterRiff = 36;  // "WAVE", the format chunk and the data chunk's header
constexpr double kFullScale = 32767;

// Creates missing parent directories first; a bare file name has no parent path, so that step is
// skipped. An existing file is emptied on opening.
std::ofstream openForWriting(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  return stream;
}

// Closing flushes the last buffered bytes, so a full disk may only show up here. Stream errors are
// sticky, so this one check also catches earlier failed writes; leaving the close to the
// destructor would lose the error.
void finish(std::ofstream& stream, const std::filesystem::path& file) {
  stream.close();
  if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

template <typename T>
void putLittleEndian(std::vector<char>& bytes, T value) {
  // Shifting puts the low byte first whatever the machine's own byte order: 0x1234 becomes 34 12.
  for (size_t i = 0; i < sizeof(T); ++i) bytes.push_back(char((uint64_t(value) >> (8 * i)) & 0xFF));
}

// A four-letter literal has five chars with its terminator, which is left out of the file.
void putTag(std::vector<char>& bytes, const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }

}  // namespace

// The sizes are known up front, so the header needs no patching later. For 1000 samples the data
// is 2000 bytes, the RIFF size field holds 2036, and the file is 2044 bytes, because that field
// does not count the eight bytes of its own tag and size.
void writeWav(const std::filesystem::path& file, std::span<const float> samples) {
  const uint32_t dataSize = uint32_t(samples.size() * sizeof(int16_t));
  std::vector<char> bytes;
  bytes.reserve(kHeaderSizeAfterRiff + 8 + dataSize);
  putTag(bytes, "RIFF");
  putLittleEndian<uint32_t>(bytes, kHeaderSizeAfterRiff + dataSize);
  putTag(bytes, "WAVE");
  putTag(bytes, "fmt ");
  putLittleEndian<uint32_t>(bytes, kFormatChunkSize);
  putLittleEndian<uint16_t>(bytes, kPcmFormat);
  putLittleEndian<uint16_t>(bytes, kChannels);
  putLittleEndian<uint32_t>(bytes, kSampleRate);
  putLittleEndian<uint32_t>(bytes, kSampleRate * kChannels * kBitsPerSample / 8);
  putLittleEndian<uint16_t>(bytes, kChannels * kBitsPerSample / 8);
  putLittleEndian<uint16_t>(bytes, kBitsPerSample);
  putTag(bytes, "data");
  putLittleEndian<uint32_t>(bytes, dataSize);
  for (const float sample : samples) {
    // Clamping comes first because a value beyond full scale would not fit 16 bits. 1 becomes
    // 32767, -1 becomes -32767 and 0.5 becomes 16384; the unsigned cast keeps the bit pattern of
    // negative values.
    putLittleEndian<uint16_t>(bytes,
                              uint16_t(int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale))));
  }
  std::ofstream stream = openForWriting(file);
  stream.write(bytes.data(), std::streamsize(bytes.size()));
  finish(stream, file);
}

#if POMUPIKU_HAVE_VORBIS

namespace {

// Variable bit rate, from -0.1 to 1: 0.5 keeps soft synthesised tones clean at a small size.
constexpr float kVorbisQuality = 0.5f;
// Samples handed to the encoder per round; finished pages are written between rounds, so output
// does not pile up in memory.
constexpr size_t kEncodeBlock = 4096;

// The encoder's state, cleared in the reverse order of its making.
struct VorbisEncoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;

  VorbisEncoder() {
    vorbis_info_init(&info);
    // The destructor does not run when a constructor throws, so info has to be cleared by hand
    // here.
    if (vorbis_encode_init_vbr(&info, kChannels, kSampleRate, kVorbisQuality) != 0) {
      vorbis_info_clear(&info);
      throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    // The number identifies the logical stream within the file; with a single stream, a constant
    // is enough.
    ogg_stream_init(&stream, 1);
  }
  ~VorbisEncoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // The library's structs point at one another, so a copy would share their memory and clear it
  // twice.
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

// The page's pointers refer to memory held by the ogg stream, so it is written out before the next
// call on that stream.
void writePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Moves what the encoder has finished into pages and writes them.
void drain(VorbisEncoder& encoder, std::ofstream& out) {
  // Each finished block passes through the bitrate manager, which hands back packets. The pageout
  // call yields a page only once enough packets have gathered; the rest wait in the stream for a
  // later call or for the final flush.
  while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
    vorbis_analysis(&encoder.block, nullptr);
    vorbis_bitrate_addblock(&encoder.block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) == 1) {
      ogg_stream_packetin(&encoder.stream, &packet);
      ogg_page page;
      while (ogg_stream_pageout(&encoder.stream, &page) != 0) writePage(out, page);
    }
  }
}

}  // namespace

bool canWriteOgg() { return true; }

void writeOgg(const std::filesystem::path& file, std::span<const float> samples) {
  std::ofstream out = openForWriting(file);
  VorbisEncoder encoder;
  vorbis_comment_add_tag(&encoder.comment, "ENCODER", "pomupiku soundsynth");

  ogg_packet identification;
  ogg_packet comments;
  ogg_packet codebooks;
  vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
  ogg_stream_packetin(&encoder.stream, &identification);
  ogg_stream_packetin(&encoder.stream, &comments);
  ogg_stream_packetin(&encoder.stream, &codebooks);
  ogg_page page;
  // The headers end on a page of their own, as decoders expect.
  while (ogg_stream_flush(&encoder.stream, &page) != 0) writePage(out, page);

  // 10000 samples go in as 4096, 4096 and 1808. The buffer has one array per channel, so mono
  // fills only the first.
  for (size_t start = 0; start < samples.size(); start += kEncodeBlock) {
    const size_t count = std::min(kEncodeBlock, samples.size() - start);
    float** buffer = vorbis_analysis_buffer(&encoder.dsp, int(count));
    std::copy_n(samples.begin() + std::ptrdiff_t(start), count, buffer[0]);
    vorbis_analysis_wrote(&encoder.dsp, int(count));
    drain(encoder, out);
  }
  // A count of zero tells the encoder that the input has ended. It then releases the blocks it was
  // holding back, and the flush below forces out the last, partly filled page.
  vorbis_analysis_wrote(&encoder.dsp, 0);
  drain(encoder, out);
  while (ogg_stream_flush(&encoder.stream, &page) != 0) writePage(out, page);
  finish(out, file);
}

#else

bool canWriteOgg() { return false; }

void writeOgg(const std::filesystem::path& file, std::span<const float>) {
  throw std::runtime_error(fmt::format("cannot write {}: built without libvorbis", file.string()));
}

#endif

}  // namespace soundsynth
