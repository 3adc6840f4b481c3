#pragma once
// Tables whose catalogue sentence is stated in advance: their rows must give exactly that
// sentence, better or worse than what the searches reach.

#include <functional>
#include <optional>
#include <string>

#include "eintrag_bauen.h"

namespace rw::covering {

// Tries the candidates of EintragBauen under several seeds and, for a sentence that states a
// miss rate and worst hit count ("keinen Gewinnrang. In p % … nur h Treffer"), a table with
// exactly that weakness; returns the first whose sentence `passt` accepts.
std::optional<Bau> SatzTreffen(const Auftrag& a, const std::string& satz, const std::function<bool(const Code&)>& passt,
                               int versuche = 12);

}  // namespace rw::covering
