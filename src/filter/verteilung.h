#pragma once
// The marks on matches whose planned two-way or three-way the filtered rows have narrowed down,
// read from their sign distribution (tipping/zeichenverteilung.h).

#include <array>
#include <span>

#include "core/encodings.h"
#include "tipping/zeichenverteilung.h"

namespace rw::filter {

// Per match 1..13 ([0] unused): banker / two-way.
using Spielflags = std::array<bool, core::kSpiele + 1>;

// The planned structure of a set of rows: a match with one distinct sign is a banker, with two
// a two-way, with three neither.
struct Struktur {
  Spielflags Baenke{};
  Spielflags ZWe{};
};
Struktur StrukturAusReihen(std::span<const core::Reihe> reihen);

// Matches the filtering narrowed down against the planned structure: 1 = unwanted banker (a
// planned two-way or three-way showing one sign), 2 = unwanted two-way (a planned three-way
// showing two signs). Planned bankers are never marked.
struct Ungewollt {
  Spielflags bank{};
  Spielflags zw{};
};
Ungewollt UngewolltBestimmen(const tipping::Verteilung& v, const Spielflags& baenke, const Spielflags& zwe);

}  // namespace rw::filter
