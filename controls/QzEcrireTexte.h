#pragma once
// Writing a text inside a cell and shortening a text with a suffix to a width: the two services the
// notebook's workload grid and other grids call by their class's name. The class is never made.
#include <cstdint>
#include <string>

#include "platform/vcl/Graphics.h"

namespace tvl {

class TQzEcrireTexte {
public:
    TQzEcrireTexte() = delete;

    // The text in the rectangle with the canvas's font, nothing filled: an ampersand stays an
    // ampersand, one line unless DT_WORDBREAK, and a centred text too wide for the cell is written
    // from 3 pixels inside its left edge.
    static void EcrireTexte(vcl::TCanvas& canvas, const vcl::TRect& rectangle, uint16_t format, const std::string& texte);
    // The text shortened in place, one character at a time with the suffix after it, until it is
    // narrower than the width. A text that fits is left whole; a width of 0 or less empties it; when
    // not even one character with the suffix fits, the text is left as it was. Nothing without a
    // canvas or for an empty text.
    static void TronquerTexte(std::string& texte, const vcl::TCanvas* canvas, const std::string& suffixe, int largeurMaximale);
};

} // namespace tvl
