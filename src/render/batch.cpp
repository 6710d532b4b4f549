#include "render/batch.h"

#include "platform/rtl/exception.h"
#include "render/console.h"
#include "render/csv_reader.h"
#include "render/exit_status.h"
#include "render/fresh_start.h"
#include "render/image_file.h"
#include "render/render_options.h"
#include "render/stimulus_texts.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace ml::render {

namespace {

constexpr std::string_view kOutputColumn = "output";

/// A fault of the whole file: where it is (the file, a line, a cell) and what.
struct FileFault {
    std::string where;
    std::string message;
};

std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileFault{path, std::string("cannot read: ") + std::strerror(errno)};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw FileFault{path, "cannot read"};
    return text.str();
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

/// Draws and writes one row; returns its exit status.
int renderRow(const std::string& file, const CsvRecord& row, const Columns& columns,
              FreshStartRenderer& renderer, ImageFileWriter& writer, Console& console)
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
        try {
            texts.set(*option, cell);
        } catch (const Exception& e) {
            console.error(cellPlace(file, row, column, option->name), e.what());
            valid = false;
        }
    }
    if (!valid)
        return kInvalid;

    const std::string failure = writer.write(row.cells[columns.output], renderer.render(texts));
    if (!failure.empty()) {
        console.error(cellPlace(file, row, columns.output, kOutputColumn), failure);
        return kWriteFailed;
    }
    return kWritten;
}

} // namespace

int runBatch(const std::string& csvPath, Console& console)
{
    std::vector<CsvRecord> records;
    Columns columns;
    try {
        records = parseCsv(readWholeFile(csvPath));
        if (records.empty())
            throw FileFault{csvPath, "no header row"};
        columns = readHeader(records.front(), csvPath + ':' + std::to_string(records.front().line));
    } catch (const CsvSyntaxError& e) {
        console.error(csvPath + ':' + std::to_string(e.line), e.what());
        return kInvalid;
    } catch (const FileFault& fault) {
        console.error(fault.where, fault.message);
        return kInvalid;
    }

    FreshStartRenderer renderer;
    ImageFileWriter writer;
    const std::size_t total = records.size() - 1;
    bool invalid = false;
    bool writeFailed = false;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const int status = renderRow(csvPath, records[i], columns, renderer, writer, console);
        invalid = invalid || status == kInvalid;
        writeFailed = writeFailed || status == kWriteFailed;
        console.progress(i, total);
    }
    console.endProgress();
    return invalid ? kInvalid : writeFailed ? kWriteFailed : kWritten;
}

} // namespace ml::render
