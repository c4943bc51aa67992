// The archive's container: a zip file held in memory, read through libzip. Every entry is checked
// before its bytes are read (name, method, encryption, declared sizes), and read whole with libzip's
// CRC check.
#include <memory>
#include <set>

#include <fmt/format.h>
#include <zip.h>

#include "platform/fault.h"
#include "platform/internal/archive/object_asset.h"

namespace eng {

namespace {

// Unpacks a zip held in memory in two passes over its directory. The first checks every entry's
// record and adds up the declared sizes; the second allocates buffers and decompresses, so no
// entry's bytes are read until all the records have passed. The second pass reuses the records of
// the first, whose name pointers belong to the open archive, so the archive has to stay open
// throughout. The closers release libzip's handles through unique_ptr, also when a fault is thrown
// midway.
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Relative names of plain characters: no "..", no leading '/', no '\\' and no control characters.
// libzip turns a NUL inside a stored name into a space, so none reaches this check.
void check_name(const std::string& name) {
  if (name.empty()) fault("an entry without a name");
  if (name.front() == '/') fault(fmt::format("entry \"{}\": a name from the root", name));
  // Read as unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and count as control
  // characters.
  for (unsigned char c : name)
    if (c < 0x20 || c == '\\') fault(fmt::format("entry \"{}\": a backslash or control character in its name", name));
  size_t start = 0;
  // Compares whole parts between slashes: "a/../b" faults at its second part, while "a..b" is one
  // part and passes. The <= lets a name ending in '/' yield a last, empty part, which passes too.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) fault(fmt::format("entry \"{}\": a \"..\" in its name", name));
    start = end + 1;
  }
}

// The text is copied into a string before zip_error_fini, since the error object owns the
// characters.
std::string zip_error_text(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

std::vector<ArchiveEntry> read_zip_entries(std::span<const uint8_t> zip, const ArchiveLimits& limits) {
  if (zip.size() > limits.file_bytes) fault(fmt::format("{} bytes, over the cap of {}", zip.size(), limits.file_bytes));
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer with the caller: libzip reads it in place and does not free it, so the
  // bytes must outlive the archive.
  zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, &error);
  if (!source) fault("cannot be opened: " + std::string(zip_error_strerror(&error)));
  // A successful open takes over the source. After a failed one it is still ours, which is why the
  // branch below frees it.
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    // Saved first, because the error is released before the message is built.
    const int code = zip_error_code_zip(&error);
    zip_source_free(source);
    zip_error_fini(&error);
    fault(code == ZIP_ER_EXISTS ? std::string("two entries of one name")
                                : "not a readable zip file: " + zip_error_text(code));
  }
  zip_error_fini(&error);

  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<uint64_t>(count) > limits.entries)
    fault(fmt::format("{} entries, over the cap of {}", count, limits.entries));
  std::vector<zip_stat_t> stats(static_cast<size_t>(count));
  std::set<std::string> names;
  uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t& st = stats[static_cast<size_t>(i)];
    zip_stat_init(&st);
    // ZIP_FL_ENC_RAW gives the name's bytes as stored, without converting their character set.
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0 || !st.name ||
        !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_METHOD))
      fault(fmt::format("entry {}: unreadable directory record", i));
    const std::string name = st.name;
    check_name(name);
    if (!names.insert(name).second) fault(fmt::format("entry \"{}\": two entries of one name", name));
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      fault(fmt::format("entry \"{}\": encrypted", name));
    if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
      fault(fmt::format("entry \"{}\": compression method {} (only stored and deflate)", name, st.comp_method));
    if (st.size > limits.entry_bytes)
      fault(fmt::format("entry \"{}\": {} bytes, over the cap of {}", name, st.size, limits.entry_bytes));
    // The sum is checked after each addition, so it cannot creep past the cap and wrap. With the
    // default limits, four entries of 32 MiB reach 128 MiB and pass; one more byte in a fifth
    // faults.
    total += st.size;
    if (total > limits.total_bytes) fault(fmt::format("entries of over {} bytes in all", limits.total_bytes));
  }

  std::vector<ArchiveEntry> entries;
  for (zip_int64_t i = 0; i < count; ++i) {
    const zip_stat_t& st = stats[static_cast<size_t>(i)];
    ArchiveEntry entry{st.name, std::vector<uint8_t>(static_cast<size_t>(st.size))};
    // Declared after the archive, so each file handle is closed before the archive is discarded.
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
    if (!file) fault(fmt::format("entry \"{}\": cannot be read: {}", entry.name, zip_strerror(archive.get())));
    zip_uint64_t got = 0;
    // zip_fread may return less than was asked, so it is called until the declared size is filled.
    // A 0 means the data ended early, which the size check after the loop reports. An empty entry
    // skips the loop.
    while (got < st.size) {
      const zip_int64_t n = zip_fread(file.get(), entry.bytes.data() + got, st.size - got);
      if (n < 0) fault(fmt::format("entry \"{}\": {}", entry.name, zip_file_strerror(file.get())));
      if (n == 0) break;
      got += static_cast<zip_uint64_t>(n);
    }
    if (got != st.size) fault(fmt::format("entry \"{}\": {} of {} bytes read", entry.name, got, st.size));
    // libzip checks the CRC when the data ends; one more read reaches that end for stored data too.
    uint8_t extra = 0;
    const zip_int64_t more = zip_fread(file.get(), &extra, 1);
    if (more < 0) fault(fmt::format("entry \"{}\": {}", entry.name, zip_file_strerror(file.get())));
    // Without this, data longer than declared would be cut off at st.size unnoticed.
    if (more > 0) fault(fmt::format("entry \"{}\": more bytes than its declared size", entry.name));
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace eng
