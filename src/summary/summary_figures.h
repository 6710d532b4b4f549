#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ml::summary {

struct Summary;
struct SummaryCondition;

/// A condition's figures over the class, each with two decimals or "NA".
/// A participant's PSE (point of subjective equality) is the mean of their
/// final lengths in the condition; the class's is the mean of those, so that
/// everyone counts once however many trials they made. sd is the standard
/// deviation of the participants' PSEs (n − 1 in the denominator), se is
/// sd / √n; with one participant both are "NA". magnitude is the illusion
/// in percent of the standard, (standard − pse) / standard × 100 ("NA" for a
/// standard of 0). pseAscending and pseDescending are the class means of the
/// participants' means of that series alone, over those who have one.
/// Every figure is worked out exactly in integers and rounded half away from
/// zero, so that every build prints the same digits; a figure whose exact
/// work does not fit 128 bits (trial counts no class has) is "NA" too.
struct ConditionFigures {
    std::size_t participants = 0;
    std::string pse;
    std::string sd;
    std::string se;
    std::string magnitude;
    std::string pseAscending;
    std::string pseDescending;
};

ConditionFigures conditionFigures(const SummaryCondition& condition);

/// One participant's figures in one condition: their PSE and magnitude as
/// above, and their number of trials there.
struct ParticipantFigures {
    std::size_t participant = 0; // index into Summary::participants
    std::size_t condition = 0;   // index into Summary::conditions
    std::int64_t trials = 0;
    std::string pse;
    std::string magnitude;
};

/// Every participant's figures, by participant (in the order first met),
/// then by condition.
std::vector<ParticipantFigures> participantFigures(const Summary& summary);

} // namespace ml::summary
