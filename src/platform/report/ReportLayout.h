#pragma once
// Where each band prints: the report laid out into pages.

#include <vector>

#include "BandSize.h"
#include "ReportModel.h"

namespace kavri::report {

struct PlacedBand {
    BandPrint print;
    // The band's top on the page, in report units from the paper's top.
    double top = 0;
    // The part of the band on this page, in band units: a band taller than
    // the page prints from `offset` on, `height` of it per page.
    double offset = 0;
    double height = 0;
};

struct PageLayout {
    std::vector<PlacedBand> bands;
};

// Always at least one page. A band that does not fit above the page footer
// starts a new page, unless the page holds nothing else yet; a band taller
// than a whole page starts where it is and goes on over the next pages.
std::vector<PageLayout> LayOut(const Report& report);

}  // namespace kavri::report
