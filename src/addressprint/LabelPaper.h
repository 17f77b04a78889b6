#pragma once
// Label sheets: the definitions of paper.cfg, the user's own ("オリジナル") entries, and where each
// label of a sheet lies. paper.cfg is CP932 text, one block of ten lines per label:
//   "*" maker "," title / orientation ' / width ' / height ' / top ' / bottom ' / left ' / right '
//   / columns ' / rows '
// Every value is the text before the first "'" of its line.
#include <optional>
#include <string>
#include <vector>

#include "ReadResult.h"
#include "WriteResult.h"

struct LabelPaper {
    std::string Maker; // CP932
    std::string Title;
    std::string Orientation; // "0" A4 portrait, "1" A4 landscape
    std::string Width, Height;
    std::string TopMargin, BottomMargin, LeftMargin, RightMargin;
    std::string Columns, Rows;
    std::size_t Line = 0; // 1-based line of the block's "*" line in paper.cfg
};

// The makers' tabs, in order (UTF-8); only tab 0 holds the user's own labels.
extern const char* const kLabelMakers[5];

// Every complete block of the file's lines, in file order. A last block of fewer than ten lines
// is not a label and is left out.
std::vector<LabelPaper> ParseLabelPapers(const std::vector<std::string>& lines);
std::vector<LabelPaper> LabelsOfMaker(const std::vector<LabelPaper>& labels, const std::string& maker);

// paper.cfg as lines. A missing file is an error here: the label list then stays empty and the
// user is told why.
ReadResult ReadPaperFile(const std::string& path, std::vector<std::string>& lines);
WriteResult WritePaperFile(const std::string& path, const std::vector<std::string>& lines);

// A new user label as typed in the add dialog (CP932, untrimmed).
struct NewLabel {
    bool Landscape = false;
    std::string Title, Width, Height, TopMargin, BottomMargin, LeftMargin, RightMargin, Columns, Rows;
};
// The message (CP932) for the first field that is blank, in the dialog's order; empty when all are given.
std::string MissingLabelField(const NewLabel& label);
// The index of the first line that is "*オリジナル," + title ignoring letter case, or none.
std::optional<std::size_t> FindUserLabel(const std::vector<std::string>& lines, const std::string& title);
// Appends the ten lines unless a user label of that title exists (false then; lines unchanged).
bool AppendUserLabel(std::vector<std::string>& lines, const NewLabel& label);
// Removes the ten lines of the user label of that title; false when there is none.
bool DeleteUserLabel(std::vector<std::string>& lines, const std::string& title);

// A label's numbers, as the print run uses them.
struct LabelSheet {
    double SheetWidthMm = 210, SheetHeightMm = 297;
    double WidthMm = 0, HeightMm = 0;
    double TopMm = 0, BottomMm = 0, LeftMm = 0, RightMm = 0;
    int Columns = 0, Rows = 0;

    double HorizontalPitchMm() const;
    double VerticalPitchMm() const;
    // Top-left corner of the label in column c and row r (from 0), mm from the sheet's corner.
    double LabelLeftMm(int column) const;
    double LabelTopMm(int row) const;

    // A sheet needs at least one column and one row.
    bool CanPlace() const { return Columns > 0 && Rows > 0; }
    int PerSheet() const { return CanPlace() ? Columns * Rows : 0; }
    // Sheets for `records` labels, each sheet filled row by row from its first cell; 0 when the
    // sheet cannot be placed.
    int SheetCount(int records) const;
};

// One label of a sheet: the index of its record and its cell.
struct PlacedLabel {
    int record = 0;
    int column = 0;
    int row = 0;
};
// The labels of sheet `sheet` (from 0) when `records` labels are printed.
std::vector<PlacedLabel> LabelsOnSheet(const LabelSheet& labels, int sheet, int records);
// The numbers of a definition (values trimmed). None when a value does not read as a number or
// does not fit the sheet: a label size above 0 and within the sheet, margins from 0 to the
// sheet's side, 0 to 300 columns and rows (inf, 1e308 or a negative size are damage of the
// definition). `why` then names the line and the value (CP932).
std::optional<LabelSheet> ToLabelSheet(const LabelPaper& label, std::string* why = nullptr);
