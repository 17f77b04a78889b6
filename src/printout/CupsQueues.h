#pragma once
// The CUPS queues and the paper sizes each accepts, asked from the scheduler through libcups (its
// media-supported attributes: the sizes of the PPD or of the IPP printer). Qt-free.
#include "PaperMedia.h"

#include <optional>
#include <string>
#include <vector>

struct QueueMedia {
    std::string name; // as the queue names it: "jpn_hagaki_100x148mm", "iso_a4_210x297mm", …
    double widthMm = 0;
    double heightMm = 0;
};

struct CupsQueue {
    std::string name;
    bool isDefault = false;
    bool mediaKnown = false; // false when the queue could not be asked (its sizes are then unknown)
    std::vector<QueueMedia> media;
    // Custom sizes the queue takes, when it takes any: from min to max, in mm.
    bool customSizes = false;
    double customMinWidthMm = 0, customMinHeightMm = 0, customMaxWidthMm = 0, customMaxHeightMm = 0;
};

// Every queue of the scheduler (CUPS_SERVER or the local one), with its sizes; none when no
// scheduler answers.
std::vector<CupsQueue> CupsQueues();
// One queue by name; nothing when the scheduler has no such queue.
std::optional<CupsQueue> CupsQueueNamed(const std::string& name);

// Whether the queue takes paper of the media's size, upright or turned, as one of its sizes or as a
// custom size. True when its sizes are unknown: then only the printer itself can tell.
bool QueueTakesMedia(const CupsQueue& queue, const PaperMedia& media);

// "プリンタ「Q」には 100 × 148 mm (jpn_hagaki_100x148mm) の用紙がありません。…", or empty when it has.
std::string MissingMediaText(const CupsQueue& queue, const PaperMedia& media);
