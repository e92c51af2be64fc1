/*
 * Writes a generated tone to a scratch file and reads it back by other means than the writer's
 * own. The WAV test checks the header and some samples byte by byte; the Ogg test is built only
 * with Vorbis and decodes the file through vorbisfile, comparing length and loudness.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#if POMUPIKU_HAVE_VORBIS
#include <vorbis/vorbisfile.h>
#endif

#include "Tools/SoundSynth/Loudness.h"
#include "Tools/SoundSynth/Score.h"
#include "Tools/SoundSynth/SoundFile.h"

namespace soundsynth {
namespace {

// Half a second of sine at half of full scale: 22050 samples at 44100 a second.
std::vector<float> testTone() {
  std::vector<float> samples(kSampleRate / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = float(0.5 * std::sin(2 * M_PI * 523.25 * double(i) / kSampleRate));
  }
  return samples;
}

// The process id keeps test programs running side by side apart. Within one process the same
// extension gives the same path, so the tests remove their file after reading it.
std::filesystem::path scratch(const char* extension) {
  return std::filesystem::path(testing::TempDir()) / fmt::format("soundsynth-{}{}", getpid(), extension);
}

// Goes through uint8_t so that a byte of 0x80 or more is not sign-extended over the higher bits.
// The bytes 44 AC 00 00 give 0x44 + 0xAC00 = 44100.
template <typename T>
T littleEndianAt(const std::vector<char>& bytes, size_t offset) {
  T value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value |= T(uint8_t(bytes[offset + i])) << (8 * i);
  return value;
}

TEST(SoundFile, WritesMonoSixteenBitWav) {
  const std::vector<float> samples = testTone();
  const std::filesystem::path file = scratch(".wav");
  writeWav(file, samples);
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(file);

  // A 44-byte header and two bytes a sample: 44 + 2 * 22050 = 44144. It must hold before the fixed
  // offsets below are read.
  ASSERT_EQ(bytes.size(), 44 + 2 * samples.size());
  EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
  // The RIFF size leaves out the tag and the size field themselves, 8 bytes together.
  EXPECT_EQ(littleEndianAt<uint32_t>(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
  EXPECT_EQ(littleEndianAt<uint16_t>(bytes, 20), 1);  // PCM
  EXPECT_EQ(littleEndianAt<uint16_t>(bytes, 22), 1);  // mono
  EXPECT_EQ(littleEndianAt<uint32_t>(bytes, 24), uint32_t(kSampleRate));
  EXPECT_EQ(littleEndianAt<uint16_t>(bytes, 34), 16);
  EXPECT_EQ(std::string(bytes.data() + 36, 4), "data");
  EXPECT_EQ(littleEndianAt<uint32_t>(bytes, 40), 2 * samples.size());
  // The tolerance of one step lets the writer either round or truncate.
  for (size_t i : {size_t(0), size_t(10), size_t(1000), samples.size() - 1}) {
    EXPECT_NEAR(int16_t(littleEndianAt<uint16_t>(bytes, 44 + 2 * i)), samples[i] * 32767, 1) << i;
  }
}

#if POMUPIKU_HAVE_VORBIS
TEST(SoundFile, WritesOggThatDecodesToTheSameLengthAndLevel) {
  ASSERT_TRUE(canWriteOgg());
  const std::vector<float> samples = testTone();
  const std::filesystem::path file = scratch(".ogg");
  writeOgg(file, samples);

  OggVorbis_File vorbis;
  ASSERT_EQ(ov_fopen(file.c_str(), &vorbis), 0);
  EXPECT_EQ(ov_info(&vorbis, -1)->channels, 1);
  EXPECT_EQ(ov_info(&vorbis, -1)->rate, kSampleRate);
  std::vector<float> decoded;
  for (;;) {
    float** channels = nullptr;
    int section = 0;
    const long count = ov_read_float(&vorbis, &channels, 4096, &section);
    // A negative count is a decoding error, while 0 is the end of the file.
    ASSERT_GE(count, 0);
    if (count == 0) break;
    decoded.insert(decoded.end(), channels[0], channels[0] + count);
  }
  // Also closes the file that ov_fopen opened, ahead of its removal.
  ov_clear(&vorbis);
  std::filesystem::remove(file);

  EXPECT_EQ(decoded.size(), samples.size());
  // Vorbis is lossy, so the samples themselves will differ; the loudness has to agree within 0.2
  // dB.
  EXPECT_NEAR(toDecibels(gatedRms(decoded)), toDecibels(gatedRms(samples)), 0.2);
}
#endif

}  // namespace
}  // namespace soundsynth
