/*
 * Turns a ConstantSummary into three aligned text tables and one CSV. Each table function starts
 * its rows with the header, appends cells in the same column order and hands everything to
 * alignedColumns, so a changed column must change in both places. The fitted figures arrive as
 * finished strings from constantFigures and constantClassFigures; only proportions and totals are
 * worked out here. Cells store indices, which are resolved through summary.grouping.
 */
#include "summary/constant_table.h"

#include "summary/constant_summary.h"
#include "summary/decimal_text.h"
#include "summary/table_text.h"

namespace ml::summary {

namespace {

std::string conditionOf(const ConstantSummary& summary, const ConstantCell& cell)
{
    return conditionName(summary.grouping.conditions[cell.condition]);
}

std::string standardOf(const ConstantSummary& summary, const ConstantCell& cell)
{
    return std::to_string(summary.grouping.conditions[cell.condition].standard());
}

// Loses nothing for the levels, because summariseConstant makes each x from a whole-number length.
std::string whole(double x)
{
    return decimalText(x, 0);
}

} // namespace

std::string constantLevelsTable(const ConstantSummary& summary)
{
    std::vector<std::vector<std::string>> rows{{"participant", "condition", "standard", "x", "n", "k", "p"}};
    // A level exists only once a trial was counted in it, so n is at least 1 in the division. The
    // cast keeps the division from being a whole-number one, which would give 0 for every k below
    // n: 7 of 10 gives 0.7000.
    for (const ConstantCell& cell : summary.cells)
        for (const PsychometricLevel& level : cell.levels)
            rows.push_back({participantWord(summary.grouping.participants[cell.participant]),
                            conditionOf(summary, cell), standardOf(summary, cell), whole(level.x),
                            std::to_string(level.n), std::to_string(level.k),
                            decimalText(static_cast<double>(level.k) / level.n, 4)});
    return alignedColumns(rows, 2);
}

std::string constantFitTable(const ConstantSummary& summary)
{
    std::vector<std::vector<std::string>> rows{{"participant", "condition", "standard", "levels", "n",
                                                "model", "fit", "pse", "x25", "x75", "dl", "se_pse",
                                                "constant_error", "magnitude_pct", "pse_interpolated"}};
    for (const ConstantCell& cell : summary.cells) {
        // The cell's presentations over all its levels: five levels shown ten times each print 5
        // under levels and 50 under n.
        int n = 0;
        for (const PsychometricLevel& level : cell.levels)
            n += level.n;
        const std::int32_t standard = summary.grouping.conditions[cell.condition].standard();
        // Each cell gets a row for either model even when a fit failed; the fit column then names
        // the outcome and the model's figures read NA.
        for (const PsychometricModel model : {PsychometricModel::Probit, PsychometricModel::Logit}) {
            const ConstantFigures f = constantFigures(cell.fit(model), standard);
            rows.push_back({participantWord(summary.grouping.participants[cell.participant]),
                            conditionOf(summary, cell), std::to_string(standard),
                            std::to_string(cell.levels.size()), std::to_string(n),
                            std::string(modelWord(model)), f.outcome, f.pse, f.x25, f.x75, f.dl,
                            f.pseStandardError, f.constantError, f.magnitude, f.interpolated});
        }
    }
    return alignedColumns(rows, 2);
}

std::string constantClassTable(const ConstantSummary& summary)
{
    std::vector<std::vector<std::string>> rows{{"condition", "standard", "model", "participants", "estimable",
                                                "pse", "sd", "se", "constant_error", "magnitude_pct"}};
    // Goes by condition rather than by cell, since constantClassFigures gathers the participants
    // itself by scanning the cells for index c. A condition without a fitted PSE keeps its rows,
    // with estimable 0 and NA figures.
    for (std::size_t c = 0; c < summary.grouping.conditions.size(); ++c) {
        const SummaryCondition& condition = summary.grouping.conditions[c];
        for (const PsychometricModel model : {PsychometricModel::Probit, PsychometricModel::Logit}) {
            const ConstantClassFigures f = constantClassFigures(summary, c, model);
            rows.push_back({conditionName(condition), std::to_string(condition.standard()),
                            std::string(modelWord(model)), std::to_string(f.participants),
                            std::to_string(f.estimable), f.pse, f.sd, f.se, f.constantError, f.magnitude});
        }
    }
    return alignedColumns(rows, 1);
}

std::string constantLevelsCsv(const ConstantSummary& summary)
{
    std::string csv = "participant,condition,figure_type";
    for (std::size_t i = 0; i < kStimulusSettingCount; ++i)
        csv += ',' + std::string(stimulusSettingName(i));
    // Here k comes before n, the reverse of the levels table; the rows below must keep this order.
    csv += ",x,k,n\r\n";
    for (const ConstantCell& cell : summary.cells) {
        const SummaryCondition& condition = summary.grouping.conditions[cell.condition];
        // The columns that repeat for every level of a cell, built once. The ID goes through
        // csvCell here, not participantWord as in the tables.
        std::string fixed = csvCell(summary.grouping.participants[cell.participant]) + ','
            + csvCell(conditionName(condition)) + ',' + condition.figureType;
        // The values must stand in the order of stimulusSettingName and number
        // kStimulusSettingCount, or they slip out from under their header names.
        for (const std::int32_t value : condition.settings)
            fixed += ',' + std::to_string(value);
        for (const PsychometricLevel& level : cell.levels)
            csv += fixed + ',' + whole(level.x) + ',' + std::to_string(level.k) + ','
                + std::to_string(level.n) + "\r\n";
    }
    return csv;
}

} // namespace ml::summary
