#include "MailTemplate.h"

#include "ListFile.h"

MailTemplate ParseMailTemplate(std::string_view text) {
    MailTemplate t;
    const std::vector<std::string> lines = splitListText(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0)
            t.Subject = lines[0];
        else
            t.Body += lines[i] + "\r\n";
    }
    return t;
}

std::string MailTemplateText(const MailTemplate& t) {
    std::string out = t.Subject + "\r\n";
    for (const std::string& line : splitListText(t.Body))
        out += line + "\r\n";
    return out;
}
