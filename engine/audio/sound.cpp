/*
 * Turns a WAV file into a `Sound`. `Load` reads the bytes and `FromWav` finds the format and data
 * chunks, in whichever order they come, checks the format and decodes the samples. A failure at
 * any of these steps gives null, not a partly read sound.
 */
#include "engine/audio/sound.h"

#include <optional>
#include <string>

#include "engine/data/data_files.h"

namespace engine {
namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::uint32_t kMaxSampleRate = 192000;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  // Goes from the last byte to the first: 0x44 0xAC gives 0xAC44, or 44100. The caller makes sure
  // that the bytes are there.
  for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
  return value;
}

std::optional<std::string_view> FindChunk(std::string_view file, std::string_view id) {
  for (std::size_t at = kRiffHeaderSize; at + kChunkHeaderSize <= file.size();) {
    const std::size_t size = LittleEndian(file, at + 4, 4);
    const std::size_t body = at + kChunkHeaderSize;
    // Subtracting cannot wrap, as the loop's condition keeps `body` within the file. A chunk that
    // claims more than is left ends the search.
    if (size > file.size() - body) break;
    if (file.substr(at, 4) == id) return file.substr(body, size);
    // Chunks are padded to an even length: a body of 5 bytes takes up 6.
    at = body + size + size % 2;
  }
  return std::nullopt;
}

bool IsMonoPcm16(std::string_view format) {
  if (format.size() < kFormatSize) return false;
  const std::uint32_t encoding = LittleEndian(format, 0, 2);
  const std::uint32_t channels = LittleEndian(format, 2, 2);
  const std::uint32_t bits = LittleEndian(format, 14, 2);
  return encoding == 1 && channels == 1 && bits == 16;
}

std::unique_ptr<Sound> Load(std::string_view path) {
  const std::optional<std::string> bytes = DataFiles::Read(std::string(path) + ".wav");
  if (!bytes) return nullptr;
  return Sound::FromWav(*bytes);
}

}  // namespace

void Sound::Describe(Type<Sound>& type) { type.LoadWith(&Load); }

std::unique_ptr<Sound> Sound::FromWav(std::string_view bytes) {
  if (bytes.size() < kRiffHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return nullptr;
  const std::optional<std::string_view> format = FindChunk(bytes, "fmt ");
  const std::optional<std::string_view> data = FindChunk(bytes, "data");
  if (!format || !data || !IsMonoPcm16(*format)) return nullptr;
  const std::uint32_t rate = LittleEndian(*format, 4, 4);
  // A rate of 0 would make `Duration` divide by zero.
  if (rate == 0 || rate > kMaxSampleRate) return nullptr;

  // An odd last byte is dropped: 5 bytes give 2 samples.
  std::vector<std::int16_t> samples(data->size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(LittleEndian(*data, 2 * i, 2));
  return std::make_unique<Sound>(std::move(samples), static_cast<int>(rate));
}

}  // namespace engine
