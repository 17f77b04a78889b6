#pragma once
// The recipient's name block: personal names with joint names, or one of the company forms.
#include "AddressPrintOptions.h"
#include "PreviewGeometry.h"

struct AddressPageData;
class TextEngine;

// Lays out and draws the block into `box` (device units, inset) in the form the record and the
// print control call for. m is the print margin.
void DrawNameBlock(TextEngine& engine, const AddressPageData& data, const RectDev& box, bool vertical,
                   PrintControl control, int m);
