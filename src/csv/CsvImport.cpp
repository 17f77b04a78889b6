#include "CsvImport.h"

#include "CommaText.h"
#include "NewRecord.h"
#include "UnitUserInfo.h"
#include "sjis.h"

namespace {

// The fixed CP932 texts of the mapping, converted once.
struct Texts {
    std::string fullWidthSpace = sjis::fromUtf8("　");
    std::string male = sjis::fromUtf8("男性");
    std::string female = sjis::fromUtf8("女性");
    std::string office = sjis::fromUtf8("会社");
    std::string dateMarker = sjis::fromUtf8("[日付]");
    std::string titleMarker = sjis::fromUtf8("[項目]");
    std::string contentMarker = sjis::fromUtf8("[内容]");
};

const Texts& texts() {
    static const Texts t;
    return t;
}

const char kLineBreakMarker[] = "#BR#";

// The part before the first `separator` (all of it when there is none) and the part after it.
std::pair<std::string, std::string> splitAt(const std::string& value, const std::string& separator) {
    const std::size_t at = sjis::find(value, separator);
    if (at == std::string::npos)
        return {value, {}};
    return {value.substr(0, at), value.substr(at + separator.size())};
}

void setSplit(TUserInfo& record, const ImportItem& item, const std::pair<std::string, std::string>& parts) {
    RecordItems::Of(item.first).setText(record, parts.first);
    RecordItems::Of(item.second).setText(record, parts.second);
}

// Applies one field; true when it was the use type.
bool applyField(TUserInfo& record, const ImportItem& item, const std::string& v) {
    const RecordItem& target = RecordItems::Of(item.first);
    switch (item.effect) {
    case ImportEffect::Text:
        target.setText(record, v);
        break;
    case ImportEffect::FullWidth:
        target.setText(record, sjis::toFullWidth(v));
        break;
    case ImportEffect::HalfWidth:
        target.setText(record, sjis::toHalfWidth(v));
        break;
    case ImportEffect::SplitFullWidth:
        setSplit(record, item, splitAt(sjis::toFullWidth(v), texts().fullWidthSpace));
        break;
    case ImportEffect::SplitZip:
        setSplit(record, item, splitAt(sjis::toHalfWidth(v), "-"));
        break;
    case ImportEffect::Sex: {
        const std::string trimmed = sjis::trim(v);
        record.PersonalSex = trimmed == texts().male     ? TThSex::tsMale
                             : trimmed == texts().female ? TThSex::tsFemale
                                                         : TThSex::tsNone;
        break;
    }
    case ImportEffect::Birthday: {
        TDateTime date = 0;
        record.CommonBirthday = parseDate(sjis::toHalfWidth(v), date) ? date : 0;
        break;
    }
    case ImportEffect::Memo:
        record.CommonMemo = sjis::replaceAllIgnoreCase(v, kLineBreakMarker, "\r\n");
        break;
    case ImportEffect::History:
        for (ImportedHistory& entry : ParseHistoryField(v)) {
            THistoryObject* h = record.CommonHistoryObjectList.Add();
            h->HistoryDate = entry.date;
            h->HistoryTitle = std::move(entry.title);
            h->HistoryContent = std::move(entry.content);
        }
        break;
    case ImportEffect::UseType:
        record.CommonUseTypePersonal = !sjis::containsText(v, texts().office);
        return true;
    }
    return false;
}

} // namespace

std::string PreviewFieldText(std::string_view field) {
    return sjis::replaceAllIgnoreCase(field, kLineBreakMarker, "");
}

std::vector<ImportedHistory> ParseHistoryField(std::string_view field) {
    const std::string source = sjis::replaceAllIgnoreCase(field, kLineBreakMarker, "\r\n");
    std::size_t pos = 0;
    const std::vector<CommaToken> tokens = ReadCommaText(source, pos, CommaTextRules{true, false});

    // Entries: a token with the date marker starts one, any other token continues it (the entry is
    // then the source from its first token to its last). Spans first, texts once at the end.
    struct Span {
        std::size_t token, begin, end;
        bool continued = false;
    };
    std::vector<Span> spans;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CommaToken& token = tokens[i];
        if (sjis::find(token.text, texts().dateMarker) != std::string::npos) {
            spans.push_back({i, token.begin, token.end});
        } else if (!spans.empty()) {
            spans.back().end = token.end;
            spans.back().continued = true;
        }
    }
    std::vector<std::string> entries;
    for (const Span& span : spans)
        entries.push_back(span.continued ? source.substr(span.begin, span.end - span.begin)
                                         : tokens[span.token].text);

    std::vector<ImportedHistory> out;
    const std::size_t markerSize = texts().dateMarker.size();
    for (const std::string& entry : entries) {
        const std::size_t date = sjis::find(entry, texts().dateMarker);
        const std::size_t title = sjis::find(entry, texts().titleMarker);
        const std::size_t content = sjis::find(entry, texts().contentMarker);
        if (date == std::string::npos || title == std::string::npos || content == std::string::npos ||
            !(date < title && title < content))
            continue;
        ImportedHistory h;
        if (!parseDate(entry.substr(date + markerSize, title - date - markerSize), h.date))
            continue;
        h.date = dateOf(h.date);
        h.title = entry.substr(title + markerSize, content - title - markerSize);
        h.content = entry.substr(content + markerSize);
        out.push_back(std::move(h));
    }
    return out;
}

bool IsBlankRecord(const std::vector<std::string>& fields) {
    static const std::string fullWidthSpace = sjis::fromUtf8("　");
    bool blank = true;
    for (const std::string& field : fields)
        sjis::forEachChar(field, [&](std::string_view c, std::size_t) {
            blank = blank && (c == fullWidthSpace ||
                              (c.size() == 1 && sjis::isBlankOrControl(static_cast<unsigned char>(c[0]))));
        });
    return blank;
}

void MapFields(TUserInfo& record, const std::vector<std::string>& fields,
               const std::vector<const ImportItem*>& assigned, ImportUseType useType, TDateTime now) {
    ApplyNewRecordDefaults(record, now);
    bool useTypeApplied = false;
    for (std::size_t i = 0; i < assigned.size() && i < fields.size(); ++i)
        if (assigned[i] && applyField(record, *assigned[i], fields[i]))
            useTypeApplied = true;
    if (!useTypeApplied && useType != ImportUseType::NoCheck)
        record.CommonUseTypePersonal = useType == ImportUseType::Personal;
}

int ImportRecords(const CsvTable& table, const ImportOptions& options, TUserInfoList& book,
                  const std::function<void(int)>& progress) {
    std::vector<const ImportItem*> assigned;
    for (const std::string& name : options.assignments)
        assigned.push_back(ImportItems::Find(name));
    const TDateTime now = nowDateTime();
    const std::size_t first = options.skipFirstLine ? 1 : 0;
    int added = 0;
    for (std::size_t i = first; i < table.records.size(); ++i) {
        // Blank lines count as read, so the bar reaches its end on a file ending in them.
        if (!IsBlankRecord(table.records[i].fields)) {
            auto record = std::make_unique<TUserInfo>();
            MapFields(*record, table.records[i].fields, assigned, options.useType, now);
            book.Add(std::move(record));
            ++added;
        }
        if (progress)
            progress(static_cast<int>(i));
    }
    return added;
}
