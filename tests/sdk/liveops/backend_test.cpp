/*
 * Checks that the backend limits a gzip upload by its inflated size and stops before holding all
 * of it. A small upload first shows that the path works and leaves one line in the analytics file.
 * Then a highly compressed body goes to three paths, and each must refuse it with 413, little
 * added memory and nothing written.
 */
#include "tools/backend/backend.h"

#include <httplib.h>
#include <sys/resource.h>
#include <zlib.h>

#include "engine/data/files.h"
#include "sdk/foundation/http/compression.h"
#include "tests/support/sdk/sdk_test.h"

namespace backend {
namespace {

/// `bytes` zero bytes in gzip, made a piece at a time, so that they never stand in memory whole.
std::string GzipOfZeros(std::size_t bytes) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  const std::string zeros(1 << 20, '\0');
  std::string compressed;
  char out[64 << 10];
  for (std::size_t left = bytes; left > 0 || stream.avail_in > 0;) {
    const std::size_t piece = std::min(left, zeros.size());
    left -= piece;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(piece);
    int result = Z_OK;
    // A full output buffer may mean that more is waiting, so deflate runs again. After the last
    // piece it runs until the stream reports its end; otherwise the gzip trailer could be missing.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out);
      stream.avail_out = sizeof out;
      // `left` is already reduced, so it is zero for the last piece: of 256 pieces of 1 MiB, only
      // the 256th asks to finish.
      result = deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
      compressed.append(out, sizeof out - stream.avail_out);
    } while (stream.avail_out == 0 || (left == 0 && result != Z_STREAM_END));
    if (left == 0) break;
  }
  deflateEnd(&stream);
  return compressed;
}

/// The most memory that this process has held so far, in bytes.
std::size_t PeakMemory() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // Linux gives this value in kilobytes.
  return static_cast<std::size_t>(usage.ru_maxrss) << 10;
}

class BackendTest : public tests::SdkTest {};

TEST_F(BackendTest, CountsTheInflatedBytesOfAnUploadAgainstItsLimit) {
  files.Write("backend.json", "{}");
  const Backend backend(files.Path() / "backend.json", files.Path());
  httplib::Client client(backend.Url());
  const httplib::Headers gzip{{"Content-Encoding", "gzip"}};

  const std::string small = sdk::GzipCompression().Compress(R"({"events": [{"name": "start"}]})");
  EXPECT_EQ(client.Post("/api/v1/appevents", gzip, small, "application/json")->status, 200);
  EXPECT_EQ(engine::ReadFile(files.Path() / "analytics.jsonl"), "{\"events\":[{\"name\":\"start\"}]}\n");

  // About 250 KB on the wire, a quarter of a gigabyte once inflated.
  const std::string bomb = GzipOfZeros(std::size_t{256} << 20);
  // The compressed body must fit the limit, so that a 413 can only come from its inflated size.
  ASSERT_LT(bomb.size(), Backend::kMaxUploadFileSize);
  // Taken once the compressed body exists, so its own memory is not counted. The peak never falls,
  // so the difference below covers all three requests.
  const std::size_t before = PeakMemory();
  for (const char* path : {"/api/v1/appevents", "/v1/metrics", "/api/v4/config"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(client.Post(path, gzip, bomb, "application/json")->status, 413);
  }
  EXPECT_LT(PeakMemory() - before, std::size_t{32} << 20);
  EXPECT_EQ(engine::ReadFile(files.Path() / "analytics.jsonl"), "{\"events\":[{\"name\":\"start\"}]}\n");
  EXPECT_FALSE(std::filesystem::exists(files.Path() / "otlp-metrics.jsonl"));
}

}  // namespace
}  // namespace backend
