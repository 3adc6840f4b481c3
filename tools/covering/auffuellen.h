#pragma once
// Spare rows: a covering of radius r with fewer rows than the table holds is filled up with
// distinct rows that cover the least covered points again, so the worst outcome is hit by more
// rows.

#include "raum.h"

namespace rw::covering {

// Adds distinct rows to c until it has `reihen` rows (or the space is full). Deterministic.
void Auffuellen(Code& c, int reihen, int r);

}  // namespace rw::covering
