#include "render/batch.h"

#include "platform/rtl/exception.h"
#include "platform/text/shown_text.h"
#include "record/csv_file.h"
#include "record/csv_reader.h"
#include "render/console.h"
#include "render/exit_status.h"
#include "render/file_identity.h"
#include "render/fresh_start.h"
#include "render/image_file.h"
#include "render/render_options.h"
#include "render/stimulus_file.h"
#include "render/stimulus_texts.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

namespace ml::render {

namespace {

constexpr std::string_view kOutputColumn = "output";

/// A fault of the whole file: where it is (the file, a line, a cell) and what.
struct FileFault {
    std::string where;
    std::string message;
};

/// Opens the CSV file for reading as it goes; its identity keeps the rows
/// from writing over it.
std::ifstream openCsv(const std::string& path, std::optional<FileIdentity>& identity)
{
    std::ifstream in;
    if (std::string failure = openCsvFile(path, in); !failure.empty())
        throw FileFault{path, std::move(failure)};
    identity = FileIdentity::of(path);
    return in;
}

std::string_view trimmed(std::string_view name)
{
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t'))
        name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    return name;
}

/// The header's meaning: which cell holds the output path and which holds
/// each option (in the options' order, so a row's faults come out in the
/// order the window reads its fields).
struct Columns {
    std::size_t count = 0;
    std::size_t output = 0;
    std::vector<std::pair<const RenderOption*, std::size_t>> settings;
};

Columns readHeader(const CsvRecord& header, const std::string& where)
{
    Columns columns;
    columns.count = header.cells.size();
    std::optional<std::size_t> output;
    std::vector<std::optional<std::size_t>> byOption(renderOptions().size());

    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        const std::string_view name = trimmed(header.cells[i]);
        const std::string place = where + ':' + std::to_string(i + 1);
        std::optional<std::size_t>* slot = nullptr;
        if (name == kOutputColumn) {
            slot = &output;
        } else if (const RenderOption* option = findOption(name)) {
            slot = &byOption[static_cast<std::size_t>(option - renderOptions().data())];
        } else {
            throw FileFault{place, "unknown column '" + std::string(name) + "'"};
        }
        if (slot->has_value())
            throw FileFault{place, "column '" + std::string(name) + "' given twice"};
        *slot = i;
    }
    if (!output)
        throw FileFault{where, "no column '" + std::string(kOutputColumn) + "'"};
    columns.output = *output;
    for (std::size_t k = 0; k < byOption.size(); ++k)
        if (byOption[k])
            columns.settings.emplace_back(&renderOptions()[k], *byOption[k]);
    return columns;
}

std::string cellPlace(const std::string& file, const CsvRecord& row, std::size_t column,
                      std::string_view name)
{
    return file + ':' + std::to_string(row.line) + ':' + std::to_string(column + 1) + ": "
        + std::string(name);
}

/// What the rows have written so far, and the CSV file itself: a row may
/// write over neither.
class WrittenFiles {
public:
    explicit WrittenFiles(std::optional<FileIdentity> input)
        : input_(std::move(input))
    {
    }

    /// Why path may not be written ("is the batch's own input file", "is
    /// the same file as line N's output"), or empty when it may.
    std::string refusal(const std::string& path) const
    {
        const std::optional<FileIdentity> file = FileIdentity::of(path);
        if (!file)
            return {}; // a pipe or device takes every row's image in turn
        if (file == input_)
            return "'" + path + "' is the batch's own input file";
        if (const auto earlier = byFile_.find(*file); earlier != byFile_.end())
            return "'" + path + "' is the same file as line " + std::to_string(earlier->second) + "'s output";
        return {};
    }

    /// Notes path as written by the row on line, once it has been (its
    /// identity may change with the write).
    void add(const std::string& path, std::int64_t line)
    {
        if (const std::optional<FileIdentity> file = FileIdentity::of(path))
            byFile_.emplace(*file, line);
    }

private:
    std::optional<FileIdentity> input_;
    std::map<FileIdentity, std::int64_t> byFile_;
};

/// Draws and writes one row; returns its exit status.
int renderRow(const std::string& file, const CsvRecord& row, const Columns& columns,
              FreshStartRenderer& renderer, ImageFileWriter& writer, WrittenFiles& written, Console& console)
{
    if (row.cells.size() != columns.count) {
        console.error(file + ':' + std::to_string(row.line),
                      "the header has " + std::to_string(columns.count) + " cells, this row "
                          + std::to_string(row.cells.size()));
        return kInvalid;
    }

    StimulusTexts texts;
    bool valid = true;
    for (const auto& [option, column] : columns.settings) {
        const std::string& cell = row.cells[column];
        if (cell.empty())
            continue;
        // Checked here, not by a throw: an exception's text would end at a NUL.
        if (hasControlCharacter(cell)) {
            console.error(cellPlace(file, row, column, option->name),
                          "'" + cell + "' holds a control character");
            valid = false;
            continue;
        }
        try {
            texts.set(*option, cell);
        } catch (const Exception& e) {
            console.error(cellPlace(file, row, column, option->name), e.what());
            valid = false;
        }
    }

    // A NUL would cut the name short; no other control character is meant.
    const std::string& output = row.cells[columns.output];
    std::string refusal = output.empty() ? "no file name"
        : hasControlCharacter(output)    ? "'" + output + "' holds a control character"
        : output == kStandardOutput      ? std::string()
                                         : written.refusal(output);
    if (!refusal.empty()) {
        console.error(cellPlace(file, row, columns.output, kOutputColumn), refusal);
        valid = false;
    }
    if (!valid)
        return kInvalid;

    const int status = writeStimulusFile(renderer, texts, writer, output, ImageFormat::ByName,
                                         cellPlace(file, row, columns.output, kOutputColumn), console);
    if (output != kStandardOutput)
        written.add(output, row.line);
    return status;
}

} // namespace

int runBatch(const std::string& csvPath, Console& console)
{
    std::ifstream in;
    std::optional<FileIdentity> input;
    Columns columns;
    std::optional<CsvReader> reader;
    try {
        in = openCsv(csvPath, input);
        reader.emplace(in);
        const std::optional<CsvRecord> header = reader->next();
        if (!header)
            throw FileFault{csvPath, in.bad() ? "cannot read" : "no header row"};
        columns = readHeader(*header, csvPath + ':' + std::to_string(header->line));
    } catch (const CsvSyntaxError& e) {
        console.error(csvPath + ':' + std::to_string(e.line), e.what());
        return kInvalid;
    } catch (const FileFault& fault) {
        console.error(fault.where, fault.message);
        return kInvalid;
    }

    FreshStartRenderer renderer;
    ImageFileWriter writer;
    WrittenFiles written(std::move(input));
    bool invalid = false;
    bool writeFailed = false;
    for (std::size_t done = 1;; ++done) {
        std::optional<CsvRecord> row;
        try {
            row = reader->next();
        } catch (const CsvSyntaxError& e) {
            console.error(csvPath + ':' + std::to_string(e.line), e.what());
            invalid = true;
            continue;
        }
        if (!row)
            break;
        const int status = renderRow(csvPath, *row, columns, renderer, writer, written, console);
        invalid = invalid || status == kInvalid;
        writeFailed = writeFailed || status == kWriteFailed;
        console.progress(done);
    }
    console.endProgress();
    if (in.bad()) {
        console.error(csvPath, "cannot read");
        invalid = true;
    }
    return invalid ? kInvalid : writeFailed ? kWriteFailed : kWritten;
}

} // namespace ml::render
