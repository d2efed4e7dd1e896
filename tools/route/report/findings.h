#pragma once

#include <iosfwd>

#include "route/report/assessment.h"

namespace kablumers::route {

/// Prints an assessment briefly, a finding a line. False if any of them is a fault.
bool printFindings(std::ostream& out, const Assessment& assessment);

/// The head of the Markdown table of stages, and one of its rows.
std::string tableHead();
std::string tableRow(const Assessment& assessment);

}  // namespace kablumers::route
