#include "SenderBlock.h"

#include "PrintText.h"
#include "TextEngine.h"
#include "UnitSenderInfo.h"
#include "nearest.h"
#include "sjis.h"

#include <algorithm>
#include <functional>

namespace {

struct Texts {
    std::string a = sjis::fromUtf8("あ");
    std::string ideographicSpace = sjis::fromUtf8("　");
    std::string postMark = sjis::fromUtf8("〒");
    std::string tel = sjis::fromUtf8("電話 ");
    std::string fax = sjis::fromUtf8("ＦＡＸ ");
    std::string mail = sjis::fromUtf8("Ｅメール ");
    std::string homePage = sjis::fromUtf8("ＨＰ　");
};

const Texts& texts() {
    static const Texts t;
    return t;
}

bool printed(const TInputSetObject& item) {
    return item.PrintData && !sjis::isBlank(item.Content);
}

// Weights of the bands across the block.
constexpr int kAddressWeight = 70, kOfficeWeight = 55, kNameWeight = 100, kContactWeight = 70;

} // namespace

int SenderBlockData::AddressCount() const {
    return !ZipLine.empty() + !Address1.empty() + !Address2.empty();
}

int SenderBlockData::OfficeCount() const {
    return !OfficeName.empty() + !OfficePost.empty();
}

SenderBlockData GatherSenderData(const TSenderInfo& s, bool officeUse, bool zipInBlock, bool vertical) {
    const Texts& t = texts();
    SenderBlockData d;
    const std::string zip = s.FullZip();
    if (zipInBlock && sjis::trim(zip) != "-")
        d.ZipLine = t.postMark + ToFullWidth(zip);
    d.Address1 = ToFullWidth(s.SenderAddress_1);
    d.Address2 = ToFullWidth(s.SenderAddress_2);
    if (vertical) {
        d.Address1 = ToKanjiDigits(d.Address1);
        d.Address2 = ToKanjiDigits(d.Address2);
    }
    d.Names.push_back({ToFullWidth(s.SenderName_1), ToFullWidth(s.SenderName_2)});
    if (officeUse) {
        if (printed(s.OfficeName))
            d.OfficeName = ToFullWidth(s.OfficeName.Content);
        if (printed(s.OfficePost))
            d.OfficePost = ToFullWidth(s.OfficePost.Content);
        if (printed(s.OfficeOfficialPosition))
            d.OfficePosition = ToFullWidth(s.OfficeOfficialPosition.Content);
    } else {
        for (int n = 1; n <= 4; ++n)
            if (s.JointName(n).PrintData) {
                const NameParts parts = SplitJointName(ToFullWidth(s.JointName(n).Content));
                d.Names.push_back({parts.family, parts.given});
            }
    }
    if (printed(s.SenderTel_1))
        d.Contacts.push_back({ContactLine::Tel, t.tel, ToFullWidth(s.SenderTel_1.Content)});
    if (printed(s.SenderFax_1))
        d.Contacts.push_back({ContactLine::Fax, t.fax, ToFullWidth(s.SenderFax_1.Content)});
    if (printed(s.SenderMail_1))
        d.Contacts.push_back({ContactLine::Mail, t.mail, s.SenderMail_1.Content});
    if (printed(s.SenderHomePage) && sjis::trim(s.SenderHomePage.Content) != "http://")
        d.Contacts.push_back({ContactLine::HomePage, t.homePage, s.SenderHomePage.Content});
    d.FramesCode = zip + kEndPostCode;
    return d;
}

void DrawSenderBlock(TextEngine& e, const SenderBlockData& d, const RectDev& box, bool vertical, int m) {
    const Texts& t = texts();
    const double L = box.left, T = box.top, BW = box.width, BH = box.height;
    const double lambda = vertical ? BH : BW;
    const double across = vertical ? BW : BH;
    const int A = d.AddressCount(), O = d.OfficeCount(), P = static_cast<int>(d.Names.size());
    const int Q = static_cast<int>(d.Contacts.size());
    const int total = kAddressWeight * A + kOfficeWeight * O + kNameWeight * P + kContactWeight * Q;
    if (total == 0)
        return;
    auto band = [&](int weight, int count) { return nearest(across * weight * count / total); };
    auto bandFits = [&](int weight, int count, double s) {
        return band(weight, count) >= (m + e.CellHeight(s)) * count;
    };

    // Sizes.
    const double sa = FitSize(12, [&](double s) {
        return bandFits(kAddressWeight, A, s) && e.Measure(s, d.ZipLine) <= lambda &&
               e.Measure(s, d.Address1) <= lambda && e.Measure(s, t.ideographicSpace + d.Address2) <= lambda;
    });
    const bool companyForm = O > 0 || !d.OfficePosition.empty();
    double so = 12, sn = 18, spacing = 0, c = 0.75;
    std::string widestFamily, widestGiven;
    auto widest = [&](double s, bool family) {
        const PrintFont f = e.Font(s);
        std::string best;
        double bestWidth = -1;
        for (const SenderName& n : d.Names) {
            const std::string& text = family ? n.family : n.given;
            if (const double w = e.Measure(f, text); w > bestWidth) {
                best = text;
                bestWidth = w;
            }
        }
        return best;
    };
    if (O > 0) {
        so = FitSize(12, [&](double s) {
            return bandFits(kOfficeWeight, O, s) && e.Measure(s, d.OfficeName) <= 0.85 * lambda &&
                   e.Measure(s, d.OfficePost + t.a) <= 0.85 * lambda;
        });
        c = 0.6;
    }
    const double st =
        FitSize(so, [&](double s) { return e.Measure(s, d.OfficePosition + " ") <= 0.25 * lambda; });
    const double share = c * lambda;
    if (O > 0) {
        widestFamily = d.Names.front().family;
        widestGiven = d.Names.front().given;
        sn = FitSize(18, [&](double s) {
            return bandFits(kNameWeight, P, s) && e.Measure(s, widestFamily + " " + widestGiven) <= share;
        });
    } else {
        sn = FitSize(18, [&](double s) {
            return bandFits(kNameWeight, P, s) &&
                   e.Measure(s, widest(s, true) + " " + widest(s, false)) <= share;
        });
        widestFamily = widest(sn, true);
        widestGiven = widest(sn, false);
    }
    if (const int count = CountChars(widestFamily + widestGiven); count > 0)
        spacing = nearest((share - e.Measure(sn, widestFamily + widestGiven)) / count);

    auto contactFits = [&](double s, std::initializer_list<ContactLine::Kind> kinds) {
        for (const ContactLine& line : d.Contacts)
            if (std::find(kinds.begin(), kinds.end(), line.kind) != kinds.end() &&
                e.Measure(s, line.label + line.value) > share)
                return false;
        return true;
    };
    const double sc = FitSize(12, [&](double s) {
        return bandFits(kContactWeight, Q, s) && contactFits(s, {ContactLine::Tel, ContactLine::Fax});
    });
    const double sm = FitSize(sc, [&](double s) { return contactFits(s, {ContactLine::Mail}); });
    // The home page starts again from 12 but stays within the contacts' band.
    const double sh = FitSize(12, [&](double s) {
        return bandFits(kContactWeight, Q, s) && contactFits(s, {ContactLine::HomePage});
    });

    const PrintFont fa = e.Font(sa), fo = e.Font(so), ft = e.Font(st), fn = e.Font(sn);
    auto contactFont = [&](ContactLine::Kind kind) {
        return e.Font(kind == ContactLine::Mail ? sm : kind == ContactLine::HomePage ? sh : sc);
    };
    // Telephone and fax numbers start together, each line ending at the block's end.
    double phoneWidth = 0;
    for (const ContactLine& line : d.Contacts)
        if (line.kind == ContactLine::Tel || line.kind == ContactLine::Fax)
            phoneWidth = std::max(phoneWidth, e.Measure(contactFont(line.kind), line.value));
    auto valueWidth = [&](const ContactLine& line) {
        return line.kind == ContactLine::Tel || line.kind == ContactLine::Fax
                   ? phoneWidth
                   : e.Measure(contactFont(line.kind), line.value);
    };
    // Address line 2: below line 1 by one character, or ending with the block when both do not fit.
    const double w1 = e.Measure(fa, d.Address1), w2 = e.Measure(fa, d.Address2), wa = e.Measure(fa, t.a);
    const double line2At =
        w2 < w1 ? (lambda < e.Measure(fa, d.Address1 + d.Address2) - wa ? lambda - w2 : w1 - wa) : wa;
    const double givenAt = lambda - e.Measure(fn, widestGiven) - CountChars(widestGiven) * spacing;

    if (vertical) {
        double v = L + BW; // columns from the right edge leftwards
        auto column = [&](double h) { return v = v - h - m; };
        if (!d.ZipLine.empty())
            e.Draw(column(fa.heightDev), T, true, fa, d.ZipLine);
        if (!d.Address1.empty())
            e.Draw(column(fa.heightDev), T, true, fa, d.Address1);
        if (!d.Address2.empty())
            e.Draw(column(fa.heightDev), T + line2At, true, fa, d.Address2);
        if (companyForm) {
            const double top = T + nearest(0.15 * BH);
            if (!d.OfficeName.empty())
                e.Draw(column(fo.heightDev), top, true, fo, d.OfficeName);
            if (!d.OfficePost.empty())
                e.Draw(column(fo.heightDev), top + e.CharWidth(so), true, fo, d.OfficePost);
            const double x = v = v - e.CharWidth(sn) - m;
            const SenderName& name = d.Names.front();
            e.DrawSpaced(x, T + nearest(0.4 * BH), true, fn, name.family, "", spacing);
            e.DrawSpaced(x, T + lambda - e.Measure(fn, name.given) - CountChars(name.given) * spacing, true,
                         fn, "", name.given, spacing);
            e.Draw(x + nearest((fn.heightDev - ft.heightDev) / 2.0), top, true, ft, d.OfficePosition);
        } else {
            for (const SenderName& name : d.Names) {
                const double x = column(fn.heightDev);
                e.DrawSpaced(x, T + nearest(0.25 * BH), true, fn, name.family, "", spacing);
                e.DrawSpaced(x, T + givenAt, true, fn, "", name.given, spacing);
            }
        }
        for (const ContactLine& line : d.Contacts) {
            const PrintFont f = contactFont(line.kind);
            const double x = column(f.heightDev);
            e.Draw(x, nearest(T + BH * (1 - c)), true, f, line.label);
            e.Draw(x, T + BH - valueWidth(line), true, f, line.value);
        }
    } else {
        double y = T + m; // rows from the top edge downwards
        auto row = [&](double h) {
            const double at = y;
            y += h + m;
            return at;
        };
        if (!d.ZipLine.empty())
            e.Draw(L, row(fa.heightDev), false, fa, d.ZipLine);
        if (!d.Address1.empty())
            e.Draw(L, row(fa.heightDev), false, fa, d.Address1);
        if (!d.Address2.empty())
            e.Draw(L + line2At, row(fa.heightDev), false, fa, d.Address2);
        if (companyForm) {
            const double left = L + nearest(0.15 * BW);
            if (!d.OfficeName.empty())
                e.Draw(left, row(fo.heightDev), false, fo, d.OfficeName);
            if (!d.OfficePost.empty())
                e.Draw(left + e.CharWidth(so), row(fo.heightDev), false, fo, d.OfficePost);
            const double at = row(fn.heightDev);
            const SenderName& name = d.Names.front();
            e.DrawSpaced(L + nearest(0.4 * BW), at, false, fn, name.family, "", spacing);
            e.DrawSpaced(L + lambda - e.Measure(fn, name.given) - CountChars(name.given) * spacing, at, false,
                         fn, "", name.given, spacing);
            e.Draw(left, at + nearest((fn.heightDev - ft.heightDev) / 2.0), false, ft, d.OfficePosition);
        } else {
            for (const SenderName& name : d.Names) {
                const double at = row(fn.heightDev);
                e.DrawSpaced(nearest(L + 0.25 * BW), at, false, fn, name.family, "", spacing);
                e.DrawSpaced(L + givenAt, at, false, fn, "", name.given, spacing);
            }
        }
        for (const ContactLine& line : d.Contacts) {
            const PrintFont f = contactFont(line.kind);
            const double at = row(f.heightDev);
            e.Draw(nearest(L + BW * (1 - c)), at, false, f, line.label);
            e.Draw(L + BW - valueWidth(line), at, false, f, line.value);
        }
    }
}
