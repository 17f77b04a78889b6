#include "VCardImport.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "Base64.h"
#include "UnitUserInfo.h"
#include "sjis.h"
#include "textencoding.h"

namespace {

std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// One content line: its name and parameters upper-cased, the value's bytes as in the file.
struct Property {
    std::string name;
    std::set<std::string> types; // TYPE values and 2.1's bare parameters, upper-cased
    std::string encoding, charset, sortAs;
    std::string raw;
};

// The physical lines, joined into content lines: a blank or tab at the start of a line continues
// the line before it, and so does any line after a quoted-printable line that ends with "=".
std::vector<std::string> contentLines(std::string_view text) {
    std::vector<std::string> physical;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        physical.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < physical.size(); ++i) {
        std::string line = physical[i];
        const std::size_t colon = line.find(':');
        const bool quotedPrintable =
            colon != std::string::npos &&
            upperAscii(line.substr(0, colon)).find("QUOTED-PRINTABLE") != std::string::npos;
        for (;;) {
            if (quotedPrintable && !line.empty() && line.back() == '=' && i + 1 < physical.size()) {
                line.pop_back();
                line += physical[++i];
            } else if (i + 1 < physical.size() && !physical[i + 1].empty() &&
                       (physical[i + 1][0] == ' ' || physical[i + 1][0] == '\t')) {
                line += physical[++i].substr(1);
            } else {
                break;
            }
        }
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

// Splits at `separator` outside double quotes.
std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == separator && !quoted)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string unquoted(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

bool parseProperty(const std::string& line, Property& p) {
    // The value starts at the first colon outside a quoted parameter value.
    bool quoted = false;
    std::size_t colon = std::string::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon == std::string::npos)
        return false;
    p.raw = line.substr(colon + 1);
    std::vector<std::string> parts = splitOutsideQuotes(std::string_view(line).substr(0, colon), ';');
    p.name = upperAscii(parts[0]);
    if (const std::size_t dot = p.name.rfind('.'); dot != std::string::npos)
        p.name.erase(0, dot + 1); // "item1.TEL"
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::size_t eq = parts[i].find('=');
        if (eq == std::string::npos) {
            p.types.insert(upperAscii(parts[i]));
            continue;
        }
        const std::string key = upperAscii(parts[i].substr(0, eq));
        const std::string value = parts[i].substr(eq + 1);
        if (key == "TYPE") {
            for (const std::string& t : splitOutsideQuotes(value, ','))
                for (const std::string& u : splitOutsideQuotes(unquoted(t), ','))
                    p.types.insert(upperAscii(u));
        } else if (key == "ENCODING") {
            p.encoding = upperAscii(unquoted(value));
        } else if (key == "CHARSET") {
            p.charset = upperAscii(unquoted(value));
        } else if (key == "SORT-AS") {
            p.sortAs = unquoted(value);
        }
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string decodeQuotedPrintable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
            hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

enum class ValueStatus { Ok, NotShiftJis, UnknownCharset };

// The value as UTF-8, transfer encoding and character set undone.
ValueStatus valueUtf8(const Property& p, std::string& out) {
    std::string bytes = p.raw;
    if (p.encoding == "QUOTED-PRINTABLE") {
        bytes = decodeQuotedPrintable(bytes);
    } else if (p.encoding == "BASE64" || p.encoding == "B") {
        std::string decoded;
        if (Base64Decode(bytes, decoded))
            bytes = std::move(decoded);
    }
    const std::string& cs = p.charset;
    const bool shiftJis = cs == "SHIFT_JIS" || cs == "SHIFT-JIS" || cs == "SJIS" || cs == "CP932" ||
                          cs == "WINDOWS-31J" || cs == "MS_KANJI" || cs == "X-SJIS";
    if (cs.empty() || cs == "UTF-8" || cs == "US-ASCII") {
        if (FindInvalidUtf8(bytes) == std::string::npos) {
            out = std::move(bytes);
            return ValueStatus::Ok;
        }
        if (!cs.empty())
            return ValueStatus::NotShiftJis;
    } else if (cs == "ISO-8859-1") {
        out.clear();
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x80) {
                out += c;
            } else {
                out += static_cast<char>(0xC0 | (b >> 6));
                out += static_cast<char>(0x80 | (b & 0x3F));
            }
        }
        return ValueStatus::Ok;
    } else if (!shiftJis) {
        return ValueStatus::UnknownCharset;
    }
    if (sjis::findInvalid(bytes) != std::string::npos)
        return ValueStatus::NotShiftJis;
    out = sjis::toUtf8(bytes);
    return ValueStatus::Ok;
}

// The components of a structured value (split at unescaped ";"), each unescaped.
std::vector<std::string> components(std::string_view value, char separator = ';') {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            parts.back() += next == 'n' || next == 'N' ? '\n' : next;
        } else if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string component(const std::vector<std::string>& parts, std::size_t index) {
    return index < parts.size() ? parts[index] : std::string();
}

std::string trimmedUtf8(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Readings are katakana in the book; phones often keep them in hiragana.
std::string katakana(const std::string& utf8) {
    std::u16string text = sjis::utf8ToUtf16(utf8);
    for (char16_t& c : text)
        if (c >= u'\u3041' && c <= u'\u3096')
            c = static_cast<char16_t>(c + 0x60);
    return sjis::utf16ToUtf8(text);
}

std::string joinNonEmpty(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (const std::string& part : parts) {
        const std::string t = trimmedUtf8(part);
        if (!t.empty())
            out += (out.empty() ? "" : separator) + t;
    }
    return out;
}

// A name given whole (FN, a one-part SORT-AS): split at its first blank, half or full width.
std::pair<std::string, std::string> splitAtBlank(const std::string& text) {
    const std::string t = trimmedUtf8(text);
    const std::size_t half = t.find(' '), full = t.find("\u3000");
    const std::size_t at = std::min(half, full);
    if (at == std::string::npos)
        return {t, {}};
    return {trimmedUtf8(t.substr(0, at)), trimmedUtf8(t.substr(at + (at == full ? 3 : 1)))};
}

// The CSV import's item names that a card fills, with their UTF-8 values, in the order found.
// Names, readings and the company's are set apart: a card has them in parts already, and they are
// kept as written (only half-width katakana widened), so that a card of the export comes back as it
// went out.
struct CardFields {
    std::vector<std::pair<std::string, std::string>> items;
    std::vector<std::string> memo; // lines for the memo: the note, then what had no place
    std::string family, given, familyKana, givenKana, org, orgKana;

    bool Has(const std::string& name) const {
        return std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.first == name; });
    }
    void Set(const std::string& name, const std::string& value) {
        if (!trimmedUtf8(value).empty() && !Has(name))
            items.emplace_back(name, value);
    }
    // The first free item of the names; false when all are taken.
    bool SetFirstFree(std::initializer_list<const char*> names, const std::string& value) {
        if (trimmedUtf8(value).empty())
            return true;
        for (const char* name : names)
            if (!Has(name)) {
                items.emplace_back(name, value);
                return true;
            }
        return false;
    }
};

// "19800602", "1980-06-02", "1980-06-02T00:00:00Z" → "1980/06/02"; empty for a date without a year.
std::string birthdayText(const std::string& value) {
    const std::string date = value.substr(0, value.find('T'));
    std::string digits;
    for (const char c : date) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != '-' && c != '/' && c != '.')
            return {};
    }
    if (digits.size() != 8 || date.starts_with("--"))
        return {};
    return digits.substr(0, 4) + "/" + digits.substr(4, 2) + "/" + digits.substr(6, 2);
}

// A postal code as the CSV import splits it: "〒1000005" and "100 0005" become "100-0005".
std::string zipText(const std::string& value) {
    std::string digits;
    for (const char32_t c : sjis::utf8ToUtf16(value)) {
        if (c >= u'0' && c <= u'9')
            digits += static_cast<char>(c);
        else if (c >= u'\uFF10' && c <= u'\uFF19')
            digits += static_cast<char>('0' + (c - u'\uFF10'));
    }
    if (digits.size() == 7)
        return digits.substr(0, 3) + "-" + digits.substr(3);
    return trimmedUtf8(value);
}

struct Card {
    int number = 0;
    std::vector<Property> properties;
    bool ended = false;
};

std::string cardName(const CardFields& fields, const std::string& fn) {
    if (!fn.empty())
        return fn;
    if (!fields.family.empty() || !fields.given.empty())
        return joinNonEmpty({fields.family, fields.given}, " ");
    if (!fields.org.empty())
        return fields.org;
    return "名前なし";
}

// The fields of one card; a message when a value cannot be read.
std::string readCard(const Card& card, CardFields& f, std::string& fn) {
    std::string family, given, familyKana, givenKana, sortAsFamily, sortAsGiven, soundFamily, soundGiven;
    std::string org, orgKana, orgSortAs;
    bool haveHome = false, haveWork = false;
    std::vector<std::string> categories;
    for (const Property& p : card.properties) {
        std::string v;
        switch (valueUtf8(p, v)) {
        case ValueStatus::Ok:
            break;
        case ValueStatus::NotShiftJis:
            return "が Shift-JIS としても UTF-8 としても読めないため、インポートできません (" + p.name + ")";
        case ValueStatus::UnknownCharset:
            return "の文字コード " + p.charset + " には対応していないため、インポートできません";
        }
        const bool work = p.types.contains("WORK");
        if (p.name == "FN") {
            fn = trimmedUtf8(components(v, '\0').front());
        } else if (p.name == "N") {
            const std::vector<std::string> n = components(v);
            family = component(n, 0);
            given = component(n, 1);
            if (!p.sortAs.empty()) {
                const std::vector<std::string> sort = components(p.sortAs, ',');
                sortAsFamily = component(sort, 0);
                sortAsGiven = component(sort, 1);
            }
        } else if (p.name == "X-PHONETIC-LAST-NAME") {
            familyKana = components(v, '\0').front();
        } else if (p.name == "X-PHONETIC-FIRST-NAME") {
            givenKana = components(v, '\0').front();
        } else if (p.name == "SOUND" && p.types.contains("X-IRMC-N")) {
            const std::vector<std::string> n = components(v);
            soundFamily = component(n, 0);
            soundGiven = component(n, 1);
        } else if (p.name == "ADR") {
            const std::vector<std::string> a = components(v);
            std::string street = component(a, 2), streetRest;
            if (const std::size_t nl = street.find('\n'); nl != std::string::npos) {
                streetRest = street.substr(nl + 1);
                street.erase(nl);
            }
            const std::string address1 = joinNonEmpty({component(a, 4), component(a, 3), street}, "");
            const std::string address2 = joinNonEmpty({component(a, 1), streetRest, component(a, 0)}, " ");
            const std::string zip = zipText(component(a, 5));
            bool& taken = work ? haveWork : haveHome;
            if (taken || (address1.empty() && address2.empty() && zip.empty())) {
                const std::string all = joinNonEmpty({zip, address1, address2}, " ");
                if (!all.empty())
                    f.memo.push_back("住所: " + all);
                continue;
            }
            taken = true;
            f.Set(work ? "会社郵便番号" : "郵便番号", zip);
            f.Set(work ? "会社住所１" : "住所１", address1);
            f.Set(work ? "会社住所２" : "住所２", address2);
        } else if (p.name == "TEL") {
            std::string number = trimmedUtf8(components(v, '\0').front());
            if (sjis::startsWithIgnoreAsciiCase(number, "tel:"))
                number.erase(0, 4);
            const bool cell =
                p.types.contains("CELL") || p.types.contains("IPHONE") || p.types.contains("MOBILE");
            const bool fax = p.types.contains("FAX");
            const char* item = fax    ? (work ? "会社FAX" : "FAX")
                               : cell ? (work ? "会社携帯電話" : "携帯電話")
                                      : (work ? "会社電話" : "電話");
            if (!f.SetFirstFree({item}, number))
                f.memo.push_back("電話: " + number);
        } else if (p.name == "EMAIL") {
            const std::string mail = trimmedUtf8(components(v, '\0').front());
            const bool placed = work ? f.SetFirstFree({"会社メール１", "会社メール２"}, mail)
                                     : f.SetFirstFree({"メール１", "メール２"}, mail);
            if (!placed)
                f.memo.push_back("メール: " + mail);
        } else if (p.name == "URL") {
            const std::string url = trimmedUtf8(components(v, '\0').front());
            if (!f.SetFirstFree({work ? "会社HP" : "HP"}, url))
                f.memo.push_back("URL: " + url);
        } else if (p.name == "ORG") {
            const std::vector<std::string> o = components(v);
            org = component(o, 0);
            f.Set("会社部署", joinNonEmpty(std::vector<std::string>(o.begin() + 1, o.end()), " "));
            orgSortAs = p.sortAs;
        } else if (p.name == "X-PHONETIC-ORG") {
            orgKana = components(v, '\0').front();
        } else if (p.name == "TITLE") {
            f.Set("会社役職", components(v, '\0').front());
        } else if (p.name == "BDAY") {
            f.Set("生年月日", birthdayText(trimmedUtf8(v)));
        } else if (p.name == "GENDER") {
            const std::string sex = upperAscii(trimmedUtf8(component(components(v), 0)));
            f.Set("性別", sex == "M" ? "男性" : sex == "F" ? "女性" : "");
        } else if (p.name == "NOTE") {
            const std::string note = components(v, '\0').front();
            if (!trimmedUtf8(note).empty())
                f.memo.insert(f.memo.begin(), note);
        } else if (p.name == "CATEGORIES") {
            // Google Contacts writes its own groups among the labels; they are no categories.
            for (const std::string& c : components(v, ','))
                if (const std::string t = trimmedUtf8(c); !t.empty() && t != "myContacts" && t != "starred")
                    categories.push_back(t);
        }
    }

    // A card without N (or with an empty one) is named by FN, unless FN is only the company.
    if (trimmedUtf8(family).empty() && trimmedUtf8(given).empty() && fn != trimmedUtf8(org))
        std::tie(family, given) = splitAtBlank(fn);
    f.family = trimmedUtf8(family);
    f.given = trimmedUtf8(given);
    if (!trimmedUtf8(familyKana).empty() || !trimmedUtf8(givenKana).empty()) {
        f.familyKana = familyKana;
        f.givenKana = givenKana;
    } else if (!trimmedUtf8(sortAsFamily).empty() && trimmedUtf8(sortAsGiven).empty()) {
        std::tie(f.familyKana, f.givenKana) = splitAtBlank(sortAsFamily);
    } else if (!trimmedUtf8(sortAsFamily).empty() || !trimmedUtf8(sortAsGiven).empty()) {
        f.familyKana = sortAsFamily;
        f.givenKana = sortAsGiven;
    } else {
        f.familyKana = soundFamily;
        f.givenKana = soundGiven;
    }
    f.familyKana = katakana(trimmedUtf8(f.familyKana));
    f.givenKana = katakana(trimmedUtf8(f.givenKana));
    f.org = trimmedUtf8(org);
    f.orgKana = katakana(trimmedUtf8(trimmedUtf8(orgKana).empty() ? orgSortAs : orgKana));
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (i < 2)
            f.Set(i == 0 ? "分類１" : "分類２", categories[i]);
    if (categories.size() > 2)
        f.memo.push_back(
            "分類: " +
            joinNonEmpty(std::vector<std::string>(categories.begin() + 2, categories.end()), ", "));
    std::string memo;
    for (const std::string& line : f.memo)
        memo += (memo.empty() ? "" : "\n") + line;
    std::string crlf;
    for (std::size_t i = 0; i < memo.size(); ++i) {
        if (memo[i] == '\r')
            continue;
        crlf += memo[i] == '\n' ? "\r\n" : std::string(1, memo[i]);
    }
    f.Set("備考", crlf);
    return {};
}

std::vector<Card> cardsOf(std::string_view bytes, std::string& error) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::vector<Card> cards;
    Card* open = nullptr;
    for (const std::string& line : contentLines(bytes)) {
        Property p;
        if (!parseProperty(line, p))
            continue;
        const std::string value = upperAscii(trimmedUtf8(p.raw));
        if (p.name == "BEGIN" && value == "VCARD") {
            if (open) { // a card inside a card (2.1's AGENT): its lines are the outer card's no more
                continue;
            }
            cards.push_back({static_cast<int>(cards.size()) + 1, {}, false});
            open = &cards.back();
        } else if (p.name == "END" && value == "VCARD") {
            if (open)
                open->ended = true;
            open = nullptr;
        } else if (open) {
            open->properties.push_back(std::move(p));
        }
    }
    if (cards.empty())
        error = "vCard の連絡先 (BEGIN:VCARD) がないため、インポートできません";
    return cards;
}

} // namespace

VCardImportResult ReadVCards(std::string_view bytes, ImportUseType useType, TDateTime now) {
    VCardImportResult result;
    std::string fileError;
    const std::vector<Card> cards = cardsOf(bytes, fileError);
    if (!fileError.empty()) {
        result.problems.push_back(fileError);
        return result;
    }
    for (const Card& card : cards) {
        CardFields f;
        std::string fn;
        const std::string prefix = std::to_string(card.number) + "件目の連絡先";
        if (std::string problem = readCard(card, f, fn); !problem.empty()) {
            result.problems.push_back(prefix + "「" + cardName(f, fn) + "」" + problem);
            continue;
        }
        if (!card.ended) {
            result.problems.push_back(prefix + "「" + cardName(f, fn) +
                                      "」が END:VCARD で終わっていないため、インポートできません");
            continue;
        }
        std::vector<std::string> fields;
        std::vector<const ImportItem*> assigned;
        bool convertible = true;
        for (const auto& [name, value] : f.items) {
            std::string cp932;
            convertible = convertible && sjis::fromUtf8(value, cp932);
            fields.push_back(std::move(cp932));
            assigned.push_back(ImportItems::Find(sjis::fromUtf8(name)));
        }
        std::string names[6];
        const std::string* parts[6] = {&f.family, &f.given, &f.familyKana, &f.givenKana, &f.org, &f.orgKana};
        for (int i = 0; i < 6; ++i) {
            convertible = convertible && sjis::fromUtf8(*parts[i], names[i]);
            names[i] = sjis::widenKatakana(names[i], true);
        }
        if (!convertible) {
            result.problems.push_back(prefix + "「" + cardName(f, fn) +
                                      "」に Shift-JIS で表せない文字があるため、インポートできません");
            continue;
        }
        fields.insert(fields.end(), std::begin(names), std::end(names)); // for the blank test only
        if (IsBlankRecord(fields))
            continue;
        auto record = std::make_unique<TUserInfo>();
        MapFields(*record, {fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(assigned.size())},
                  assigned, useType, now);
        record->PerSonalName_1 = names[0];
        record->PerSonalName_2 = names[1];
        record->PerSonalKana_1 = names[2];
        record->PerSonalKana_2 = names[3];
        record->OfficeName = names[4];
        record->OfficeKana = names[5];
        result.records.push_back(std::move(record));
    }
    if (!result.problems.empty())
        result.records.clear();
    return result;
}
