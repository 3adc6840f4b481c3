#include "extras/abbild.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/file_io.h"

namespace rw::extras {

namespace {

// Step 6 of every panel picture: a narrow window has room for the close button only.
void Breite(FotoMasse& m) {
  const bool breit = m.clientBreite >= kSchmalUnter;
  m.schliessenBreite = breit ? 95 : 42;
  m.titelZeigen = breit;
  m.qualitaetZeigen = breit;
}

// A picture is at least one pixel in each direction, however large the cut.
int Mindestens1(int n) { return std::max(1, n); }

}  // namespace

FotoMasse PanelFotoMasse(int breite, int hoehe, int cut, int mark) {
  FotoMasse m;
  m.bildBreite = Mindestens1(breite);
  m.bildHoehe = Mindestens1(hoehe - cut);
  m.markeX = m.bildBreite - 105;
  m.markeY = m.bildHoehe - mark;
  m.clientBreite = m.bildBreite;
  m.clientHoehe = m.bildHoehe + kLeistenHoehe;
  Breite(m);
  return m;
}

FotoMasse PanelFoto2Masse(int breite, int hoehe, int cut, int markx, int marky) {
  FotoMasse m;
  m.bildBreite = Mindestens1(breite - cut);
  m.bildHoehe = Mindestens1(hoehe);
  m.markeX = m.bildBreite - markx;
  m.markeY = m.bildHoehe - marky;
  m.clientBreite = m.bildBreite;
  m.clientHoehe = m.bildHoehe + kLeistenHoehe;
  m.qualitaetZeigen = cut >= 0;
  m.pinZeigen = cut >= 0;
  return m;
}

FotoMasse GridFotoMasse(int breite, int hoehe, int zeilen, bool ganz) {
  FotoMasse m;
  m.bildBreite = Mindestens1(breite);
  m.bildHoehe = Mindestens1(ganz ? hoehe : zeilen * 19 + 13);
  m.markeX = 2;
  m.markeY = m.bildHoehe - 14;
  m.clientBreite = m.bildBreite;
  m.clientHoehe = m.bildHoehe + kLeistenHoehe;
  Breite(m);
  m.titelZeigen = false;
  m.qualitaetZeigen = false;
  return m;
}

namespace {

// libjpeg reports errors by calling error_exit, which by default ends the process; ours jumps
// back to the encoder with the message.
struct Fehlerziel {
  jpeg_error_mgr mgr;
  std::jmp_buf sprung;
  char meldung[JMSG_LENGTH_MAX];
};

[[noreturn]] void FehlerAusgang(j_common_ptr c) {
  auto* f = reinterpret_cast<Fehlerziel*>(c->err);
  (*c->err->format_message)(c, f->meldung);
  std::longjmp(f->sprung, 1);
}

}  // namespace

std::vector<std::uint8_t> JpegKodieren(const RgbBild& bild, int qualitaet) {
  if (bild.breite <= 0 || bild.hoehe <= 0 ||
      bild.rgb.size() != static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.hoehe) * 3)
    throw core::DateiFehler("Das Abbild hat keine gültige Größe.");

  jpeg_compress_struct c{};
  Fehlerziel fehler{};
  c.err = jpeg_std_error(&fehler.mgr);
  fehler.mgr.error_exit = FehlerAusgang;
  // Written by libjpeg with malloc; freed here whatever happens.
  unsigned char* puffer = nullptr;
  unsigned long groesse = 0;
  if (setjmp(fehler.sprung)) {
    jpeg_destroy_compress(&c);
    std::free(puffer);
    throw core::DateiFehler(std::string("Das Abbild lässt sich nicht als JPEG speichern: ") + fehler.meldung);
  }
  jpeg_create_compress(&c);
  jpeg_mem_dest(&c, &puffer, &groesse);
  c.image_width = static_cast<JDIMENSION>(bild.breite);
  c.image_height = static_cast<JDIMENSION>(bild.hoehe);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, std::clamp(qualitaet, kQualitaetMin, kQualitaetMax), TRUE);
  jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  const std::size_t zeilenBytes = static_cast<std::size_t>(bild.breite) * 3;
  while (c.next_scanline < c.image_height) {
    JSAMPROW zeile = const_cast<JSAMPROW>(bild.rgb.data() + c.next_scanline * zeilenBytes);
    jpeg_write_scanlines(&c, &zeile, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<std::uint8_t> bytes(puffer, puffer + groesse);
  jpeg_destroy_compress(&c);
  std::free(puffer);
  return bytes;
}

std::string JpgName(std::string_view gewaehlt) {
  std::filesystem::path p{std::string(gewaehlt)};
  p.replace_extension(".jpg");
  return p.string();
}

void JpegSchreiben(const RgbBild& bild, int qualitaet, const std::string& datei) {
  const std::vector<std::uint8_t> bytes = JpegKodieren(bild, qualitaet);
  core::DateiAtomarSchreiben(datei, bytes);
}

}  // namespace rw::extras
