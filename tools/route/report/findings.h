#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "route/report/assessment.h"

namespace kablumers::route {

/// Prints an assessment briefly, a finding a line. False if any of them is a fault.
bool printFindings(std::ostream& out, const Assessment& assessment);

/// The head of the Markdown table of stages, and one of its rows, with what the stage teaches.
std::string tableHead();
std::string tableRow(const Assessment& assessment, std::string_view lessons);

}  // namespace kablumers::route
