#include "systems/sys_katalog.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/lookup_tables.h"
#include "core/text.h"
#include "core/zufall.h"
#include "systems/sys_intern.h"

namespace rw::systems {

namespace {

bool Existiert(const std::string& pfad) {
  std::error_code e;
  return std::filesystem::exists(pfad, e);
}

}  // namespace

KatalogInhalt SysAkteAuswerten(std::span<const std::uint8_t> bytes) {
  KatalogInhalt k;
  const std::size_t n = bytes.size() / TSysAkte::kSize;
  k.restBytes = bytes.size() % TSysAkte::kSize;
  std::vector<TSysAkte> datei;
  datei.reserve(n);
  int intern = 0;
  for (std::size_t i = 0; i < n; ++i) {
    datei.push_back(TSysAkte::Lesen(bytes.subspan(i * TSysAkte::kSize, TSysAkte::kSize)));
    intern += datei.back().intern;
  }
  bool unsere = intern == kSysInternAnz && n >= static_cast<std::size_t>(kSysInternAnz);
  for (int i = 0; unsere && i < kSysInternAnz; ++i)
    unsere = datei[static_cast<std::size_t>(i)] == SysInternAkte(i + 1);
  if (unsere) {
    k.akte = std::move(datei);
    return k;
  }
  k.umschreiben = true;
  k.akte.reserve(kSysInternAnz + datei.size());
  for (int i = 1; i <= kSysInternAnz; ++i) k.akte.push_back(SysInternAkte(i));
  for (TSysAkte& a : datei)
    if (!a.intern) k.akte.push_back(std::move(a));
  return k;
}

KatalogInhalt SysAkteLesen(const std::string& anwPfad) {
  const std::string pfad = anwPfad + kSysAkteName;
  if (!Existiert(pfad)) {
    KatalogInhalt k;
    for (int i = 1; i <= kSysInternAnz; ++i) k.akte.push_back(SysInternAkte(i));
    return k;
  }
  return SysAkteAuswerten(core::DateiLesen(pfad));
}

void SysAkteSchreiben(const std::string& pfad, const std::vector<TSysAkte>& akte) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(akte.size() * TSysAkte::kSize);
  for (const TSysAkte& a : akte) {
    const std::vector<std::uint8_t> b = a.Schreiben();
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  core::DateiAtomarSchreiben(pfad, bytes);
}

std::string fnBilden(const std::string& sysPfad) {
  std::array<std::int32_t, 26> litInt{};
  for (int i = 0; i < 26; ++i) litInt[static_cast<std::size_t>(i)] = i + 1;
  for (;;) {
    core::aZufMix(litInt, 25);
    std::string name;
    for (int i = 0; i < 6; ++i) name += core::lit[static_cast<std::size_t>(litInt[static_cast<std::size_t>(i)])];
    if (!Existiert(sysPfad + name)) return name;
  }
}

std::string SysBeschreibung(const TSysAkte& a, int position) {
  std::string s = a.bk == 1 ? "1 Bank, " : std::to_string(a.bk) + " Bänke, ";
  s += std::to_string(a.zw) + " ZW, " + std::to_string(a.dw) + " DW in " + std::to_string(a.tr) + " Reihen";
  if (position >= 0 && position < 16) s += " *";
  return s;
}

std::string NotizKuerzen(const std::string& satz) {
  const std::string cp = core::Utf8ToCp1252(satz);
  if (cp.size() <= TSysAkte::kNotizKapazitaet) return satz;
  return core::Cp1252ToUtf8(std::string_view(cp).substr(0, TSysAkte::kNotizKapazitaet));
}

TSysAkte NeueAkte(const std::array<std::int32_t, 4>& strukturAnz, std::int32_t nRang, bool gar,
                  const std::string& satz) {
  TSysAkte a;
  a.bk = strukturAnz[0];
  a.zw = strukturAnz[1];
  a.dw = strukturAnz[2];
  a.tr = strukturAnz[3];
  a.nRang = nRang;
  a.gar = gar;
  a.intern = false;
  a.notiz = NotizKuerzen(satz);
  return a;
}

}  // namespace rw::systems
