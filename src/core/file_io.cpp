#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace rw::core {

std::string SystemGrund(int err) {
  switch (err) {
    case ENOENT:
      return "Datei oder Ordner gibt es nicht";
    case EACCES:
    case EPERM:
      return "Zugriff verweigert";
    case ENOSPC:
      return "Kein Platz mehr auf dem Datenträger";
    case EDQUOT:
      return "Das Speicherkontingent ist erschöpft";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt";
    case EISDIR:
      return "Es ist ein Ordner";
    case ENOTDIR:
      return "Ein Teil des Pfads ist kein Ordner";
    case ENAMETOOLONG:
      return "Der Name ist zu lang";
    case ELOOP:
      return "Zu viele symbolische Verknüpfungen";
    case EIO:
      return "Ein-/Ausgabefehler des Datenträgers";
    case EFBIG:
      return "Die Datei wird zu groß";
    case EMFILE:
    case ENFILE:
      return "Zu viele offene Dateien";
    case EBUSY:
    case ETXTBSY:
      return "Die Datei ist in Benutzung";
    case EXDEV:
      return "Verschieben über Datenträger hinweg ist nicht möglich";
    case EEXIST:
      return "Die Datei gibt es schon";
    case ENOMEM:
      return "Nicht genug Arbeitsspeicher";
    case EINVAL:
      return "Ungültiger Name";
    default:
      return "Systemfehler " + std::to_string(err);
  }
}

namespace {

[[noreturn]] void Fehler(const std::string& was, const std::string& path, int err) {
  throw DateiFehler("Die Datei \"" + path + "\" " + was + ": " + SystemGrund(err) + ".");
}

// Closes the descriptor on every path out.
struct Deskriptor {
  int fd;
  explicit Deskriptor(int f) : fd(f) {}
  Deskriptor(Deskriptor&& o) noexcept : fd(o.fd) { o.fd = -1; }
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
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

// The file a path finally names: symbolic links followed (each relative to its own folder),
// the last one's target kept even when it does not exist yet.
std::string Ziel(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path p = path;
  for (int i = 0; i < 40; ++i) {
    std::error_code e;
    if (!fs::is_symlink(fs::symlink_status(p, e))) return p.string();
    const fs::path ziel = fs::read_symlink(p, e);
    if (e) return p.string();
    p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
  }
  Fehler("kann nicht geschrieben werden", path, ELOOP);
}

// Opens a file for reading without blocking on a FIFO that has no writer, and refuses all that
// is not a regular file: reading a device or a pipe would not end.
Deskriptor RegulaerOeffnen(const std::string& path, struct stat& st) {
  Deskriptor d{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (d.fd < 0) {
    const int e = errno;
    if (e == ENOENT) throw DateiFehler("Die Datei \"" + path + "\" gibt es nicht.");
    Fehler("kann nicht gelesen werden", path, e);
  }
  if (::fstat(d.fd, &st) != 0) Fehler("kann nicht gelesen werden", path, errno);
  if (S_ISDIR(st.st_mode)) throw DateiFehler("\"" + path + "\" ist ein Ordner, keine Datei.");
  if (!S_ISREG(st.st_mode))
    throw DateiFehler("\"" + path + "\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Socket).");
  const int flags = ::fcntl(d.fd, F_GETFL);
  if (flags >= 0) ::fcntl(d.fd, F_SETFL, flags & ~O_NONBLOCK);
  return d;
}

// Reads up to n bytes (fewer at the end of the file); with `mehr` it tells whether bytes follow.
std::vector<std::uint8_t> Lesen(const std::string& path, int fd, std::size_t n, bool* mehr) {
  std::vector<std::uint8_t> out;
  std::uint8_t buf[65536];
  for (;;) {
    const std::size_t rest = n - out.size();
    const std::size_t wunsch = mehr != nullptr ? sizeof buf : std::min(rest, sizeof buf);
    if (wunsch == 0) break;
    ssize_t r = ::read(fd, buf, wunsch);
    if (r == 0) break;
    if (r < 0) {
      const int e = errno;
      if (e == EINTR) continue;
      Fehler("kann nicht gelesen werden", path, e);
    }
    const auto k = static_cast<std::size_t>(r);
    if (k > rest) {
      *mehr = true;
      return out;
    }
    out.insert(out.end(), buf, buf + k);
  }
  if (mehr != nullptr) *mehr = false;
  return out;
}

}  // namespace

void DateiAtomarSchreiben(const std::string& gegeben, std::span<const std::uint8_t> bytes) {
  // A link stays a link: the file it points to is replaced.
  const std::string path = Ziel(gegeben);
  // The temporary lies beside the target, so the rename stays within one file system. A new
  // file gets the usual permissions (umask), a replaced one keeps its own.
  struct stat alt;
  const bool gabEs = ::stat(path.c_str(), &alt) == 0;
  if (gabEs) {
    if (S_ISDIR(alt.st_mode))
      throw DateiFehler("Die Datei \"" + gegeben + "\" kann nicht geschrieben werden: Dort ist ein Ordner.");
    if (!S_ISREG(alt.st_mode))
      throw DateiFehler("Die Datei \"" + gegeben +
                        "\" kann nicht geschrieben werden: Sie ist keine gewöhnliche Datei (sondern ein Gerät, eine "
                        "Pipe oder ein Socket).");
    // The rename would replace a file its owner marked read-only; so may not anyone who could
    // not write into it.
    bool schreibbar = (alt.st_mode & 0222) != 0;
    if (schreibbar) {
      Deskriptor probe{::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
      schreibbar = probe.fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS);
    }
    if (!schreibbar)
      throw DateiFehler("Die Datei \"" + gegeben + "\" kann nicht geschrieben werden: Sie ist schreibgeschützt.");
  }
  std::string tmp;
  Deskriptor d{-1};
  static std::atomic<unsigned> zaehler{0};
  for (int versuch = 0; d.fd < 0; ++versuch) {
    tmp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++);
    d.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const int e = errno;
    if (d.fd < 0 && (e != EEXIST || versuch > 100)) Fehler("kann nicht geschrieben werden", gegeben, e);
  }

  int err = 0;
  std::size_t done = 0;
  while (done < bytes.size() && err == 0) {
    ssize_t n = ::write(d.fd, bytes.data() + done, bytes.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (n == 0)
      err = EIO;
    else if (errno != EINTR)
      err = errno;
  }
  if (err == 0 && gabEs && ::fchmod(d.fd, alt.st_mode & 07777) != 0) err = errno;
  if (err == 0 && ::fsync(d.fd) != 0) err = errno;
  if (err == 0) {
    const int fd = d.fd;
    d.fd = -1;
    if (::close(fd) != 0) err = errno;
  }
  if (err == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmp.c_str());
    Fehler("kann nicht geschrieben werden", gegeben, err);
  }
  SyncOrdner(path);
}

std::vector<std::uint8_t> DateiLesen(const std::string& path, std::size_t hoechstens) {
  struct stat st;
  Deskriptor d = RegulaerOeffnen(path, st);
  bool mehr = false;
  std::vector<std::uint8_t> out = Lesen(path, d.fd, hoechstens, &mehr);
  if (mehr)
    throw DateiFehler("Die Datei \"" + path + "\" ist zu groß: Mehr als " + std::to_string(hoechstens) +
                      " Bytes kann sie nicht sinnvoll enthalten.");
  return out;
}

std::vector<std::uint8_t> DateiAnfangLesen(const std::string& path, std::size_t n) {
  struct stat st;
  Deskriptor d = RegulaerOeffnen(path, st);
  return Lesen(path, d.fd, n, nullptr);
}

}  // namespace rw::core
