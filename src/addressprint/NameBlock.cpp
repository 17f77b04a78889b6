#include "NameBlock.h"

#include "AddressPageData.h"
#include "PrintText.h"
#include "TextEngine.h"
#include "nearest.h"
#include "sjis.h"

#include <algorithm>
#include <vector>

namespace {

struct Texts {
    std::string space = " ";
    std::string ideographicSpace = sjis::fromUtf8("　");
    std::string a = sjis::fromUtf8("あ");
    std::string onchu = sjis::fromUtf8("御中");
    std::string dono = sjis::fromUtf8("殿");
};

const Texts& texts() {
    static const Texts t;
    return t;
}

// The box with its two lengths: along the lines (Λ) and across them (Θ).
struct Block {
    double L, T, BW, BH;
    bool vertical;
    double along() const { return vertical ? BH : BW; }
    double across() const { return vertical ? BW : BH; }
};

struct PersonLine {
    NameParts name;
    std::string honorific;
};

// Personal form: the main name and its joint names, family parts, given parts and honorifics each
// aligned, spread with one spacing over the block's length.
void drawPersonal(TextEngine& e, const AddressPageData& d, const Block& b, int m) {
    std::vector<PersonLine> lines{{SplitName(d.FullName), d.Honorific}};
    for (const JointNameText& joint : d.JointNames) {
        NameParts parts = SplitJointName(joint.Name);
        // Of the same family: the given name alone, under the main given name.
        if (!parts.family.empty() && parts.family == lines.front().name.family)
            parts.family.clear();
        lines.push_back({parts, joint.Honorific});
    }
    const int k = static_cast<int>(lines.size()) - 1;
    const double lambda = b.along();

    auto widest = [&](double size, auto part) {
        const PrintFont f = e.Font(size);
        std::string best;
        double bestWidth = -1;
        for (const PersonLine& line : lines) {
            const std::string& text = part(line);
            const double w = e.Measure(f, text);
            if (w > bestWidth) {
                best = text;
                bestWidth = w;
            }
        }
        return best;
    };
    auto family = [](const PersonLine& l) -> const std::string& { return l.name.family; };
    auto given = [](const PersonLine& l) -> const std::string& { return l.name.given; };
    auto honorific = [](const PersonLine& l) -> const std::string& { return l.honorific; };
    auto spacing = [&](double size) {
        const std::string fgs = widest(size, family) + widest(size, given) + widest(size, honorific);
        const int count = CountChars(fgs);
        return count == 0 ? 0.0 : double(nearest((lambda - e.Measure(size, fgs + texts().space)) / count));
    };

    const double size = FitSize(42, [&](double s) {
        const double h = e.CellHeight(s);
        if (b.across() / (k + 1) < h + m)
            return false;
        const std::string fgs = widest(s, family) + widest(s, given) + widest(s, honorific);
        if (e.Measure(s, fgs + texts().space) > lambda)
            return false;
        return 2 * spacing(s) >= e.Measure(s, texts().ideographicSpace);
    });

    const PrintFont f = e.Font(size);
    const double h = f.heightDev;
    const double p = spacing(size);
    const std::string fStar = widest(size, family);
    const double givenAt = e.Measure(f, fStar) + CountChars(fStar) * p;
    const double honorificAt = lambda - e.Measure(f, widest(size, honorific));
    for (int j = 0; j <= k; ++j) {
        const PersonLine& line = lines[static_cast<std::size_t>(j)];
        if (b.vertical) {
            const double x = b.L + b.BW - h - m - j * (h + m);
            e.DrawSpaced(x, b.T, true, f, line.name.family, "", p);
            e.DrawSpaced(x, b.T + givenAt, true, f, "", line.name.given, p);
            e.Draw(x, b.T + honorificAt, true, f, line.honorific);
        } else {
            const double y = b.T + j * (h + m);
            e.DrawSpaced(b.L, y, false, f, line.name.family, "", p);
            e.DrawSpaced(b.L + givenAt, y, false, f, "", line.name.given, p);
            e.Draw(b.L + honorificAt, y, false, f, line.honorific);
        }
    }
}

// 会社御中: the company name and "　御中" as one text.
void drawCompanyOnchu(TextEngine& e, const AddressPageData& d, const Block& b, int m) {
    const std::string text = d.OfficeName + texts().ideographicSpace + texts().onchu;
    const double size = FitSize(36, [&](double s) {
        if (b.vertical && b.BW < e.CellHeight(s) + m)
            return false;
        return e.Measure(s, text) <= b.along();
    });
    const PrintFont f = e.Font(size);
    if (b.vertical)
        e.Draw(b.L + b.BW - f.heightDev - m, b.T, true, f, text);
    else
        e.Draw(b.L, b.T, false, f, text);
}

// 会社部署御中: the company name, then the department one character in, "御中" at the end.
void drawCompanyPostOnchu(TextEngine& e, const AddressPageData& d, const Block& b, int m) {
    const double lambda = b.along();
    const std::string spacedOnchu = texts().space + texts().onchu;
    const double so = FitSize(36, [&](double s) { return e.Measure(s, d.OfficeName) <= lambda; });
    const double wo = e.CharWidth(so);
    const double sp = FitSize(
        25, [&](double s) { return e.Measure(s, d.OfficePost) <= lambda - wo - e.Measure(s, spacedOnchu); });
    const PrintFont fo = e.Font(so), fp = e.Font(sp);
    const int count = CountChars(d.OfficePost);
    const double p =
        count == 0
            ? 0
            : nearest((lambda - (e.Measure(fp, d.OfficePost) + wo + e.Measure(fp, spacedOnchu))) / count);
    const double onchuAt = lambda - e.Measure(fp, texts().onchu);
    if (b.vertical) {
        const double xo = b.L + b.BW - fo.heightDev - m;
        const double xp = xo - fp.heightDev - m;
        e.Draw(xo, b.T, true, fo, d.OfficeName);
        e.DrawSpaced(xp, b.T + wo, true, fp, d.OfficePost, "", p);
        e.Draw(xp, b.T + onchuAt, true, fp, texts().onchu);
    } else {
        e.Draw(b.L, b.T, false, fo, d.OfficeName);
        e.DrawSpaced(b.L + wo, b.T + fo.heightDev, false, fp, d.OfficePost, "", p);
        e.Draw(b.L + onchuAt, b.T + fo.heightDev, false, fp, texts().onchu);
    }
}

// 会社部署役職殿: company, department, then the position spread to "殿" at the end.
void drawCompanyPostPositionDono(TextEngine& e, const AddressPageData& d, const Block& b, int m) {
    const double lambda = b.along();
    const bool hasOffice = !d.OfficeName.empty(), hasPost = !d.OfficePost.empty();
    const double so = FitSize(36, [&](double s) {
        if (!hasOffice)
            return true;
        return e.CellHeight(s) <= b.across() * 150 / 480 && e.Measure(s, d.OfficeName) <= lambda;
    });
    const double wo = hasOffice ? e.CharWidth(so) : 0, ho = hasOffice ? e.CellHeight(so) : 0;
    const double sp =
        FitSize(so, [&](double s) { return !hasPost || wo + e.Measure(s, d.OfficePost) <= lambda; });
    const double wp = hasPost ? e.CharWidth(sp) : 0, hp = hasPost ? e.CellHeight(sp) : 0;
    const std::string spacedDono = texts().space + texts().dono;
    const double st = FitSize(so + 4, [&](double s) {
        return e.Measure(s, d.OfficePosition) <= lambda - e.Measure(s, spacedDono) - wp - wo;
    });
    const PrintFont fo = e.Font(so), fp = e.Font(sp), ft = e.Font(st);
    const int count = CountChars(d.OfficePosition);
    const double p =
        count == 0 ? 0 : nearest((lambda - (wo + wp + e.Measure(ft, d.OfficePosition + spacedDono))) / count);
    const double donoAt = lambda - e.Measure(ft, texts().dono);
    if (b.vertical) {
        const double right = b.L + b.BW;
        const double xt = right - ho - hp - ft.heightDev;
        e.Draw(right - ho - m, b.T, true, fo, d.OfficeName);
        e.Draw(right - ho - hp, b.T + wo, true, fp, d.OfficePost);
        e.DrawSpaced(xt, b.T + wo + wp, true, ft, d.OfficePosition, "", p);
        e.Draw(xt, b.T + donoAt, true, ft, texts().dono);
    } else {
        e.Draw(b.L, b.T, false, fo, d.OfficeName);
        e.Draw(b.L + wo, b.T + ho, false, fp, d.OfficePost);
        e.DrawSpaced(b.L + wo + wp, b.T + ho + hp, false, ft, d.OfficePosition, "", p);
        e.Draw(b.L + donoAt, b.T + ho + hp, false, ft, texts().dono);
    }
}

// 会社部署役職名前: company and department above, then the position and the person's name.
void drawCompanyFull(TextEngine& e, const AddressPageData& d, const Block& b, int m) {
    const double lambda = b.along(), theta = b.across();
    const NameParts name = SplitName(d.FullName);
    const std::string& s = d.Honorific;
    const std::string fg = name.family + name.given;
    const std::string& blank = texts().ideographicSpace;

    double sn = FitSize(50, [&](double z) {
        return e.CellHeight(z) < theta * 200 / 480 - m &&
               e.Measure(z, name.family + name.given + blank + s) <= nearest(0.7 * lambda);
    });
    const std::string position = d.OfficePosition + texts().space;
    const double st =
        FitSize(std::max(1.0, sn - 10), [&](double z) { return e.Measure(z, position) <= 0.3 * lambda; });
    const PrintFont ft = e.Font(st);
    const double a = e.Measure(ft, position);
    auto spacing = [&](double z) {
        return double(nearest((lambda - a - e.Measure(z, blank + s + fg)) / CountChars(fg)));
    };
    // A block without a person's name keeps its size: spreading nothing gives no reason to shrink.
    if (!fg.empty())
        sn = FitSize(sn, [&](double z) { return 2 * spacing(z) >= e.Measure(z, blank); });
    const double p = fg.empty() ? 0 : spacing(sn);

    const bool hasOffice = !d.OfficeName.empty(), hasPost = !d.OfficePost.empty();
    const double so = FitSize(std::max(1.0, sn - 5),
                              [&](double z) { return !hasOffice || e.Measure(z, d.OfficeName) <= lambda; });
    const double wo = hasOffice ? e.CharWidth(so) : 0, ho = hasOffice ? e.CellHeight(so) : 0;
    const double sp =
        FitSize(so, [&](double z) { return !hasPost || wo + e.Measure(z, d.OfficePost) <= lambda; });
    const double hp = hasPost ? e.CellHeight(sp) : 0;
    const PrintFont fo = e.Font(so), fp = e.Font(sp), fn = e.Font(sn);
    const double hn = fn.heightDev, ht = ft.heightDev;
    const double honorificAt = lambda - e.Measure(fn, s);
    if (b.vertical) {
        const double right = b.L + b.BW;
        const double xn = right - ho - hp - hn - 3 * m;
        e.Draw(right - ho - m, b.T, true, fo, d.OfficeName);
        e.Draw(right - ho - hp - 2 * m, b.T + wo, true, fp, d.OfficePost);
        e.Draw(right - ho - hp - ht - nearest((hn - ht) / 2) - 3 * m, b.T, true, ft, d.OfficePosition);
        e.DrawSpaced(xn, b.T + a, true, fn, name.family, name.given, p);
        e.Draw(xn, b.T + honorificAt, true, fn, s);
    } else {
        const double wn = e.CharWidth(sn);
        e.Draw(b.L, b.T, false, fo, d.OfficeName);
        e.Draw(b.L + wo, b.T + ho, false, fp, d.OfficePost);
        e.Draw(b.L, b.T + ho + hp + nearest((wn - ht) / 2), false, ft, d.OfficePosition);
        e.DrawSpaced(b.L + a, b.T + ho + hp, false, fn, name.family, name.given, p);
        e.Draw(b.L + honorificAt, b.T + ho + hp, false, fn, s);
    }
}

} // namespace

void DrawNameBlock(TextEngine& engine, const AddressPageData& data, const RectDev& box, bool vertical,
                   PrintControl control, int m) {
    const Block b{double(box.left), double(box.top), double(box.width), double(box.height), vertical};
    if (data.PersonalUse || control == PrintControl::PersonalName)
        return drawPersonal(engine, data, b, m);
    switch (control) {
    case PrintControl::CompanyOnchu:
        return drawCompanyOnchu(engine, data, b, m);
    case PrintControl::CompanyPostOnchu:
        return drawCompanyPostOnchu(engine, data, b, m);
    case PrintControl::CompanyPostPositionDono:
        return drawCompanyPostPositionDono(engine, data, b, m);
    default:
        return drawCompanyFull(engine, data, b, m);
    }
}
