#include "VCardExport.h"

#include <cstdio>

#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

namespace {

// A stored text as UTF-8 without the blanks around it.
std::string utf8(const std::string& sjisText) {
    return sjis::toUtf8(sjis::trim(sjisText));
}

// A value escaped for a text property or for one component of a structured one.
std::string escaped(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
        case '\\':
        case ',':
        case ';':
            out += '\\';
            out += c;
            break;
        case '\r':
            if (i + 1 < value.size() && value[i + 1] == '\n')
                ++i;
            out += "\\n";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A parameter value in double quotes; a quote or line break cannot stand in one.
std::string quotedParameter(const std::string& value) {
    std::string out = "\"";
    for (const char c : value)
        if (c != '"' && c != '\r' && c != '\n')
            out += c;
    return out + '"';
}

class CardWriter {
public:
    // Appends "NAME:value" folded: no line longer than 75 octets, a continuation starting with a
    // blank, and never a cut inside a UTF-8 sequence.
    void Line(const std::string& nameAndParameters, const std::string& value) {
        const std::string line = nameAndParameters + ':' + value;
        std::size_t start = 0;
        std::size_t limit = 75;
        while (line.size() - start > limit) {
            std::size_t cut = start + limit;
            while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
                --cut;
            FText.append(line, start, cut - start);
            FText += "\r\n ";
            start = cut;
            limit = 74; // the blank counts
        }
        FText.append(line, start, std::string::npos);
        FText += "\r\n";
    }
    // A text property, left out when empty.
    void Text(const std::string& name, const std::string& value) {
        if (!value.empty())
            Line(name, escaped(value));
    }
    std::string Take() { return std::move(FText); }

private:
    std::string FText;
};

struct Block {
    const char* type; // "home" or "work"
    std::string address1, address2, zip, tel, mobile, fax, mail1, mail2, homePage;
};

void writeBlock(CardWriter& card, const Block& b) {
    if (!b.address1.empty() || !b.address2.empty() || !b.zip.empty())
        card.Line(std::string("ADR;TYPE=") + b.type,
                  ";" + escaped(b.address2) + ";" + escaped(b.address1) + ";;;" + escaped(b.zip) + ";");
    card.Text(std::string("TEL;TYPE=") + b.type + ",voice", b.tel);
    card.Text(std::string("TEL;TYPE=") + b.type + ",cell", b.mobile);
    card.Text(std::string("TEL;TYPE=") + b.type + ",fax", b.fax);
    card.Text(std::string("EMAIL;TYPE=") + b.type, b.mail1);
    card.Text(std::string("EMAIL;TYPE=") + b.type, b.mail2);
    // A new record's home page is the bare scheme, which is no address.
    if (b.homePage != "http://" && b.homePage != "https://")
        card.Text(std::string("URL;TYPE=") + b.type, b.homePage);
}

// The postal code as written on letters: the two parts joined by "-" when both are there.
std::string zipText(const std::string& upper, const std::string& lower) {
    const std::string u = utf8(upper), l = utf8(lower);
    return u.empty() || l.empty() ? u + l : u + "-" + l;
}

} // namespace

std::string BuildVCard(const TUserInfo& r) {
    CardWriter card;
    card.Line("BEGIN", "VCARD");
    card.Line("VERSION", "4.0");

    const std::string family = utf8(r.PerSonalName_1), given = utf8(r.PerSonalName_2);
    const std::string familyKana = utf8(r.PerSonalKana_1), givenKana = utf8(r.PerSonalKana_2);
    const std::string office = utf8(r.OfficeName), officeKana = utf8(r.OfficeKana);
    std::string fullName = family.empty() || given.empty() ? family + given : family + " " + given;
    if (fullName.empty())
        fullName = office;
    card.Line("FN", escaped(fullName));
    std::string n = "N";
    if (!familyKana.empty() || !givenKana.empty())
        n += ";SORT-AS=" + quotedParameter(givenKana.empty() ? familyKana : familyKana + "," + givenKana);
    card.Line(n, escaped(family) + ";" + escaped(given) + ";;;");
    card.Text("X-PHONETIC-LAST-NAME", familyKana);
    card.Text("X-PHONETIC-FIRST-NAME", givenKana);
    if (r.PersonalSex != TThSex::tsNone)
        card.Line("GENDER", r.PersonalSex == TThSex::tsMale ? "M" : "F");
    // Books from before birthdays were left unset gave every new record the day it was entered;
    // only a set birthday earlier than that is one.
    if (r.BirthdaySet() &&
        (dateOf(r.CommonRegistDate) == 0 || dateOf(r.CommonBirthday) < dateOf(r.CommonRegistDate))) {
        const DateParts d = decodeDate(r.CommonBirthday);
        char text[16];
        std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
        card.Line("BDAY", text);
    }

    writeBlock(card, {"home", utf8(r.PerSonalAddress_1), utf8(r.PerSonalAddress_2),
                      zipText(r.PerSonalZip_1, r.PerSonalZip_2), utf8(r.PerSonalTel_1), utf8(r.PerSonalTel_2),
                      utf8(r.PerSonalTel_3), utf8(r.PerSonalMail_1), utf8(r.PerSonalMail_2),
                      utf8(r.PerSonalHomePage)});

    const std::string post = utf8(r.OfficePost);
    if (!office.empty() || !post.empty()) {
        std::string org = "ORG";
        if (!officeKana.empty())
            org += ";SORT-AS=" + quotedParameter(officeKana);
        card.Line(org, escaped(office) + (post.empty() ? "" : ";" + escaped(post)));
    }
    card.Text("X-PHONETIC-ORG", officeKana);
    card.Text("TITLE", utf8(r.OfficeOfficialPosition));
    writeBlock(card,
               {"work", utf8(r.OfficeAddress_1), utf8(r.OfficeAddress_2),
                zipText(r.OfficeZip_1, r.OfficeZip_2), utf8(r.OfficeTel_1), utf8(r.OfficeTel_2),
                utf8(r.OfficeTel_3), utf8(r.OfficeMail_1), utf8(r.OfficeMail_2), utf8(r.OfficeHomePage)});

    const std::string category1 = utf8(r.CommonCategory_1), category2 = utf8(r.CommonCategory_2);
    if (!category1.empty() || !category2.empty())
        card.Line("CATEGORIES", category1.empty()   ? escaped(category2)
                                : category2.empty() ? escaped(category1)
                                                    : escaped(category1) + "," + escaped(category2));
    card.Text("NOTE", sjis::toUtf8(r.CommonMemo));
    card.Line("END", "VCARD");
    return card.Take();
}

std::string BuildVCardText(const TUserInfoList& records) {
    std::string text;
    for (int i = 0; i < records.Count(); ++i)
        text += BuildVCard(*records.Items(i));
    return text;
}
