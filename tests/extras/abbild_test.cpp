// Picture geometry of the capture routines and the JPEG they save, decoded back.
#include "extras/abbild.h"

#include <gtest/gtest.h>

#include <jpeglib.h>
#include <unistd.h>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/file_io.h"

namespace {

using namespace rw::extras;

TEST(FotoMasse, PanelBreitUndSchmal) {
  const FotoMasse m = PanelFotoMasse(500, 300, 0, 230);
  EXPECT_EQ(m.bildBreite, 500);
  EXPECT_EQ(m.bildHoehe, 300);
  EXPECT_EQ(m.markeX, 395);
  EXPECT_EQ(m.markeY, 70);
  EXPECT_EQ(m.clientBreite, 500);
  EXPECT_EQ(m.clientHoehe, 380);
  EXPECT_EQ(m.schliessenBreite, 95);
  EXPECT_TRUE(m.qualitaetZeigen && m.titelZeigen && m.pinZeigen);

  // Narrow from 239 pixels down: the close button only.
  for (int breite : {200, 239}) {
    const FotoMasse s = PanelFotoMasse(breite, 100, 0, 16);
    EXPECT_EQ(s.clientBreite, breite);
    EXPECT_EQ(s.schliessenBreite, 42);
    EXPECT_FALSE(s.qualitaetZeigen || s.titelZeigen);
  }
  EXPECT_TRUE(PanelFotoMasse(240, 100, 0, 16).qualitaetZeigen);

  // A negative cut adds a white strip below in which the watermark stands.
  const FotoMasse n = PanelFotoMasse(300, 200, -14, 13);
  EXPECT_EQ(n.bildHoehe, 214);
  EXPECT_EQ(n.markeY, 201);
  EXPECT_EQ(n.clientHoehe, 294);
  // A cut larger than the panel still leaves a picture.
  EXPECT_EQ(PanelFotoMasse(300, 20, 50, 10).bildHoehe, 1);
}

TEST(FotoMasse, Panel2UndGrid) {
  const FotoMasse p = PanelFoto2Masse(150, 60, -1, 100, 35);
  EXPECT_EQ(p.bildBreite, 151);
  EXPECT_EQ(p.clientBreite, 151);
  EXPECT_EQ(p.clientHoehe, 140);
  EXPECT_EQ(p.markeX, 51);
  EXPECT_EQ(p.markeY, 25);
  EXPECT_FALSE(p.qualitaetZeigen || p.pinZeigen);
  EXPECT_TRUE(PanelFoto2Masse(150, 60, 0, 100, 35).qualitaetZeigen);

  const FotoMasse g = GridFotoMasse(420, 600, 10, false);
  EXPECT_EQ(g.bildHoehe, 203);
  EXPECT_EQ(g.markeX, 2);
  EXPECT_EQ(g.markeY, 189);
  EXPECT_EQ(g.clientHoehe, 283);
  EXPECT_EQ(g.schliessenBreite, 95);
  EXPECT_FALSE(g.qualitaetZeigen || g.titelZeigen);
  EXPECT_EQ(GridFotoMasse(420, 600, 10, true).bildHoehe, 600);
}

TEST(Jpeg, NameEndetAufJpg) {
  EXPECT_EQ(JpgName("/tmp/bild.png"), "/tmp/bild.jpg");
  EXPECT_EQ(JpgName("/tmp/a.b/bild"), "/tmp/a.b/bild.jpg");
  EXPECT_EQ(JpgName("Tipp1.jpg"), "Tipp1.jpg");
}

struct Dekodiert {
  int breite = 0, hoehe = 0;
  bool progressiv = false;
  std::vector<unsigned char> rgb;
};

Dekodiert Dekodieren(const std::vector<std::uint8_t>& bytes) {
  jpeg_decompress_struct d{};
  jpeg_error_mgr e{};
  d.err = jpeg_std_error(&e);
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&d, TRUE);
  d.out_color_space = JCS_RGB;
  Dekodiert r;
  r.progressiv = jpeg_has_multiple_scans(&d);
  jpeg_start_decompress(&d);
  r.breite = static_cast<int>(d.output_width);
  r.hoehe = static_cast<int>(d.output_height);
  r.rgb.resize(static_cast<std::size_t>(r.breite) * r.hoehe * 3);
  while (d.output_scanline < d.output_height) {
    JSAMPROW z = r.rgb.data() + d.output_scanline * r.breite * 3;
    jpeg_read_scanlines(&d, &z, 1);
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  return r;
}

// The start-of-frame marker of a progressive JPEG, SOF2.
bool HatSof2(const std::vector<std::uint8_t>& b) {
  for (std::size_t i = 0; i + 1 < b.size(); ++i)
    if (b[i] == 0xFF && b[i + 1] == 0xC2) return true;
  return false;
}

RgbBild Testbild(int w, int h) {
  RgbBild b{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3, 255)};
  // A red block in the left half.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w / 2; ++x) {
      std::uint8_t* p = &b.rgb[(static_cast<std::size_t>(y) * w + x) * 3];
      p[0] = 255, p[1] = 0, p[2] = 0;
    }
  return b;
}

TEST(Jpeg, ProgressivInDerGroesseDesBildes) {
  const RgbBild b = Testbild(123, 45);
  const std::vector<std::uint8_t> hoch = JpegKodieren(b, 100);
  ASSERT_TRUE(HatSof2(hoch));
  const Dekodiert d = Dekodieren(hoch);
  EXPECT_TRUE(d.progressiv);
  EXPECT_EQ(d.breite, 123);
  EXPECT_EQ(d.hoehe, 45);
  // The colours survive: red on the left, white on the right.
  const unsigned char* links = &d.rgb[(20 * 123 + 10) * 3];
  const unsigned char* rechts = &d.rgb[(20 * 123 + 110) * 3];
  EXPECT_GT(links[0], 230);
  EXPECT_LT(links[1], 30);
  EXPECT_GT(rechts[1], 230);

  // The quality is the slider's: lower quality, smaller file; out-of-range values are clamped.
  EXPECT_LT(JpegKodieren(b, 36).size(), hoch.size());
  EXPECT_EQ(JpegKodieren(b, 5), JpegKodieren(b, 36));
  EXPECT_EQ(JpegKodieren(b, 500), hoch);
}

TEST(Jpeg, SchreibenUndFehler) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("rw_abbild_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string datei = (dir / "bild.jpg").string();
  JpegSchreiben(Testbild(8, 8), 80, datei);
  std::ifstream f(datei, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
  EXPECT_EQ(Dekodieren(bytes).breite, 8);

  // A folder that does not exist: an error, and nothing left behind.
  const std::string fehlt = (dir / "fehlt" / "bild.jpg").string();
  EXPECT_THROW(JpegSchreiben(Testbild(8, 8), 80, fehlt), rw::core::DateiFehler);
  EXPECT_FALSE(fs::exists(dir / "fehlt"));
  EXPECT_THROW(JpegKodieren(RgbBild{0, 5, {}}, 80), rw::core::DateiFehler);
  fs::remove_all(dir);
}

}  // namespace
