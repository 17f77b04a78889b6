#pragma once
// How a character stands in a column of vertical writing. Fonts here carry no vertical layout
// that the painter would apply, so the drawing turns or moves the horizontal glyph itself.
enum class VerticalForm {
    Upright,     // drawn as it is, centred in its cell
    Rotated,     // turned 90° clockwise: long vowel mark, dashes, wave dash, brackets, half-width Latin
    SmallKana,   // upright, moved towards the upper right of the cell
    Punctuation, // 、。，． : moved from the lower left to the upper right of the cell
};

VerticalForm VerticalFormOf(char16_t c);
