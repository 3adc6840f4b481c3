#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace rw::core {
namespace {

std::string SystemText(int err) { return std::strerror(err); }

[[noreturn]] void Fehler(const std::string& was, const std::string& path, int err) {
  throw DateiFehler("Die Datei \"" + path + "\" " + was + ": " + SystemText(err) + ".");
}

// Closes the descriptor on every path out.
struct Deskriptor {
  int fd;
  ~Deskriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Makes the rename itself durable; a failure here leaves a complete file either way.
void SyncOrdner(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string ordner = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  Deskriptor d{::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) ::fsync(d.fd);
}

}  // namespace

void DateiAtomarSchreiben(const std::string& path, std::span<const std::uint8_t> bytes) {
  // The temporary lies beside the target, so the rename stays within one file system. A new
  // file gets the usual permissions (umask), a replaced one keeps its own.
  struct stat alt;
  const bool gabEs = ::stat(path.c_str(), &alt) == 0;
  std::string tmp;
  Deskriptor d{-1};
  static std::atomic<unsigned> zaehler{0};
  for (int versuch = 0; d.fd < 0; ++versuch) {
    tmp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++);
    d.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const int e = errno;
    if (d.fd < 0 && (e != EEXIST || versuch > 100)) Fehler("kann nicht geschrieben werden", path, e);
  }

  int err = 0;
  std::size_t done = 0;
  while (done < bytes.size() && err == 0) {
    ssize_t n = ::write(d.fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) done += static_cast<std::size_t>(n);
    else if (n == 0) err = EIO;
    else if (errno != EINTR) err = errno;
  }
  if (err == 0 && gabEs && S_ISREG(alt.st_mode) && ::fchmod(d.fd, alt.st_mode & 07777) != 0) err = errno;
  if (err == 0 && ::fsync(d.fd) != 0) err = errno;
  if (err == 0) {
    const int fd = d.fd;
    d.fd = -1;
    if (::close(fd) != 0) err = errno;
  }
  if (err == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmp.c_str());
    Fehler("kann nicht geschrieben werden", path, err);
  }
  SyncOrdner(path);
}

std::vector<std::uint8_t> DateiLesen(const std::string& path) {
  Deskriptor d{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (d.fd < 0) {
    const int e = errno;
    if (e == ENOENT) throw DateiFehler("Die Datei \"" + path + "\" gibt es nicht.");
    Fehler("kann nicht gelesen werden", path, e);
  }
  struct stat st;
  if (::fstat(d.fd, &st) == 0 && S_ISDIR(st.st_mode)) Fehler("kann nicht gelesen werden", path, EISDIR);

  std::vector<std::uint8_t> out;
  std::uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(d.fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      const int e = errno;
      if (e == EINTR) continue;
      Fehler("kann nicht gelesen werden", path, e);
    }
    out.insert(out.end(), buf, buf + n);
  }
  return out;
}

}  // namespace rw::core
