#include "CupsQueues.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr double kHundredthsPerMm = 100.0;

bool fits(double w, double h, double minW, double minH, double maxW, double maxH) {
    return w >= minW - kSameSizeMm && h >= minH - kSameSizeMm && w <= maxW + kSameSizeMm &&
           h <= maxH + kSameSizeMm;
}

void readMedia(cups_dest_t* dest, CupsQueue& queue) {
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info)
        return;
    queue.mediaKnown = true;
    const int count = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i) {
        cups_size_t size{};
        if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            continue;
        const QueueMedia media{size.media, size.width / kHundredthsPerMm, size.length / kHundredthsPerMm};
        // The same size comes once per margin set (borderless and not): list it once.
        const bool known = std::any_of(queue.media.begin(), queue.media.end(), [&](const QueueMedia& m) {
            return SameSize(m.widthMm, m.heightMm, media.widthMm, media.heightMm);
        });
        if (!known)
            queue.media.push_back(media);
    }
    // Custom sizes appear in media-supported as a pair of custom_min_ and custom_max_ names.
    if (ipp_attribute_t* supported = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "media")) {
        bool min = false, max = false;
        for (int i = 0; i < ippGetCount(supported); ++i) {
            const char* name = ippGetString(supported, i, nullptr);
            if (!name)
                continue;
            const bool isMin = std::strncmp(name, "custom_min_", 11) == 0;
            const bool isMax = std::strncmp(name, "custom_max_", 11) == 0;
            if (!isMin && !isMax)
                continue;
            const pwg_media_t* pwg = pwgMediaForPWG(name);
            if (!pwg)
                continue;
            (isMin ? queue.customMinWidthMm : queue.customMaxWidthMm) = pwg->width / kHundredthsPerMm;
            (isMin ? queue.customMinHeightMm : queue.customMaxHeightMm) = pwg->length / kHundredthsPerMm;
            (isMin ? min : max) = true;
        }
        queue.customSizes = min && max;
    }
    cupsFreeDestInfo(info);
}

CupsQueue queueOf(cups_dest_t* dest) {
    CupsQueue queue;
    queue.name = dest->name;
    queue.isDefault = dest->is_default != 0;
    readMedia(dest, queue);
    return queue;
}

} // namespace

std::vector<CupsQueue> CupsQueues() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<CupsQueue> queues;
    for (int i = 0; i < count; ++i)
        if (!dests[i].instance) // lpoptions instances are the same queue again
            queues.push_back(queueOf(&dests[i]));
    cupsFreeDests(count, dests);
    std::sort(queues.begin(), queues.end(),
              [](const CupsQueue& a, const CupsQueue& b) { return a.name < b.name; });
    return queues;
}

std::optional<CupsQueue> CupsQueueNamed(const std::string& name) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    if (!dest)
        return std::nullopt;
    CupsQueue queue = queueOf(dest);
    cupsFreeDests(1, dest);
    return queue;
}

bool QueueTakesMedia(const CupsQueue& queue, const PaperMedia& media) {
    if (!queue.mediaKnown)
        return true;
    const double w = media.widthMm, h = media.heightMm;
    for (const QueueMedia& m : queue.media)
        if (SameSize(m.widthMm, m.heightMm, w, h) || SameSize(m.widthMm, m.heightMm, h, w))
            return true;
    if (!queue.customSizes)
        return false;
    const double minW = queue.customMinWidthMm, minH = queue.customMinHeightMm;
    const double maxW = queue.customMaxWidthMm, maxH = queue.customMaxHeightMm;
    return fits(w, h, minW, minH, maxW, maxH) || fits(h, w, minW, minH, maxW, maxH);
}

std::string MissingMediaText(const CupsQueue& queue, const PaperMedia& media) {
    if (QueueTakesMedia(queue, media))
        return {};
    return "プリンタ「" + queue.name + "」には " + MediaText(media) +
           " の用紙がありません。このまま印刷すると、ドライバーが別の用紙 (A4 など) "
           "に合わせて位置や大きさを変えます。";
}
