#pragma once
// Pictures of window areas: how large the picture and its screenshot window are, where the
// watermark stands, and the picture encoded as a progressive JPEG file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rw::extras {

// The watermark every picture carries, in red.
inline constexpr std::string_view kWasserzeichen = "© Reihenwerk";

// Sizes in pixels of one picture and of the screenshot window that shows it.
struct FotoMasse {
  int bildBreite = 0, bildHoehe = 0;      // the picture; what the control does not cover stays white
  int markeX = 0, markeY = 0;             // top-left corner of the watermark text
  int clientBreite = 0, clientHoehe = 0;  // the window's client area: two 40-pixel bars and the picture
  int schliessenBreite = 95;              // "Schließen": 95 pixels, 42 in a narrow window
  bool titelZeigen = true;                // the label "Screenshot"
  bool qualitaetZeigen = true;            // the quality slider's panel
  bool pinZeigen = true;                  // the panel of the pin and help buttons
};

// Height of the two tool bars above the picture.
inline constexpr int kLeistenHoehe = 80;
// A window narrower than this shows the close button narrow and no title or quality slider.
inline constexpr int kSchmalUnter = 240;

// A panel of the given size: the picture is its full width and its height minus cut (a negative
// cut adds a white strip below); the watermark stands 105 pixels from the right edge and mark
// pixels above the bottom. Plain and skinned panels alike.
FotoMasse PanelFotoMasse(int breite, int hoehe, int cut, int mark);

// A narrow panel picture: the panel's width minus cut (a negative cut adds a white strip to the
// right and hides the quality and pin panels) and its full height; watermark markx from the
// right and marky from the bottom.
FotoMasse PanelFoto2Masse(int breite, int hoehe, int cut, int markx, int marky);

// A grid: its width, and its height when whole, else its rows at 19 pixels plus 13; the
// watermark 2 pixels from the left and 14 from the bottom; never a quality slider or title.
FotoMasse GridFotoMasse(int breite, int hoehe, int zeilen, bool ganz);

// JPEG quality range of the screenshot window's slider.
inline constexpr int kQualitaetMin = 36;
inline constexpr int kQualitaetMax = 100;

// A picture as 8-bit RGB triples, row after row, no padding.
struct RgbBild {
  int breite = 0;
  int hoehe = 0;
  std::vector<std::uint8_t> rgb;
};

// The picture as a progressive JPEG (quality clamped to 36..100). core::DateiFehler with the
// encoder's message when the picture cannot be encoded.
std::vector<std::uint8_t> JpegKodieren(const RgbBild& bild, int qualitaet);

// The name a picture is written under: the chosen name with its extension replaced by ".jpg".
std::string JpgName(std::string_view gewaehlt);

// Encodes the picture and replaces the file atomically, so a failed write leaves no part of a
// file behind (core::DateiFehler with the reason).
void JpegSchreiben(const RgbBild& bild, int qualitaet, const std::string& datei);

}  // namespace rw::extras
