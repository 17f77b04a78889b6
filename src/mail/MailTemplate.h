#pragma once
// Mail template files (.mtl): CP932 text, lines ended by CR LF; line 1 is the subject, every
// further line belongs to the body.
#include <string>
#include <string_view>

struct MailTemplate {
    std::string Subject;
    std::string Body; // every line followed by CR LF
};

// CR LF, a lone CR or a lone LF ends a line; an empty text gives an empty template.
MailTemplate ParseMailTemplate(std::string_view text);
// The subject line, then the body's lines, each ended by CR LF.
std::string MailTemplateText(const MailTemplate& mailTemplate);
