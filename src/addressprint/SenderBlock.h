#pragma once
// The sender block (差出人): the sender's code, address, company lines, names and contact lines in
// bands across the block, each band's font shrunk to its share.
#include "PreviewGeometry.h"

#include <string>
#include <vector>

class TSenderInfo;
class TextEngine;

struct SenderName {
    std::string family;
    std::string given;
};

struct ContactLine {
    enum Kind { Tel, Fax, Mail, HomePage } kind;
    std::string label; // "電話 ", "ＦＡＸ ", "Ｅメール ", "ＨＰ　"
    std::string value;
};

// TPrintSenderData: the texts of a sender as the block prints them (CP932).
struct SenderBlockData {
    std::string ZipLine;            // "〒" + code when the code goes into the block; else empty
    std::string Address1, Address2; // full width (kanji digits in vertical writing)
    std::vector<SenderName> Names;  // the sender, then the printed joint names (personal use)
    std::string OfficeName, OfficePost, OfficePosition; // company use, when printed
    std::vector<ContactLine> Contacts;                  // telephone, fax, mail, home page, when printed
    std::string FramesCode;                             // FullZip + end marker, for the sender code frames

    int AddressCount() const; // A
    int OfficeCount() const;  // O: office name and post
};

SenderBlockData GatherSenderData(const TSenderInfo& sender, bool officeUse, bool zipInBlock, bool vertical);

// LayoutSender + DrawSender into the inset sender box (device units).
void DrawSenderBlock(TextEngine& engine, const SenderBlockData& data, const RectDev& box, bool vertical,
                     int m);
