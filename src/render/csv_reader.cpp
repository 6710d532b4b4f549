/*
 * Splits a whole CSV text into rows in one forward pass. records() skips empty lines and calls
 * record() for each row, which calls cell() until a line end or the end of the text. The methods
 * share pos_, the next byte to read, and line_, its line number.
 */
#include "render/csv_reader.h"

namespace ml::render {

namespace {

class CsvParser {
public:
    explicit CsvParser(std::string_view text)
        : text_(text)
    {
        if (text_.starts_with("\xEF\xBB\xBF"))
            pos_ = 3;
    }

    std::vector<CsvRecord> records()
    {
        std::vector<CsvRecord> rows;
        while (pos_ < text_.size()) {
            if (atLineEnd()) {
                skipLineEnd();
                continue;
            }
            rows.push_back(record());
        }
        return rows;
    }

private:
    // Needs pos_ inside the text. A carriage return without a line feed is no line end and stays
    // in the cell.
    bool atLineEnd() const
    {
        return text_[pos_] == '\n'
            || (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
    }

    void skipLineEnd()
    {
        pos_ += text_[pos_] == '\r' ? 2 : 1;
        ++line_;
    }

    CsvRecord record()
    {
        // Taken before the cells are read, since a quoted cell with line breaks moves line_ on.
        CsvRecord row{line_, {}};
        for (;;) {
            // Runs again after each comma, even at the end of the text, so "a," gives two cells,
            // the second empty.
            row.cells.push_back(cell());
            if (pos_ >= text_.size())
                break;
            if (text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            skipLineEnd(); // cell() stops only at a comma, a line end or the end
            break;
        }
        return row;
    }

    std::string cell()
    {
        if (pos_ < text_.size() && text_[pos_] == '"')
            return quotedCell();
        std::string cell;
        while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd())
            cell += text_[pos_++];
        return cell;
    }

    std::string quotedCell()
    {
        // Kept for the error: when the text runs out, line_ may be far past the opening quote.
        const int opened = line_;
        ++pos_;
        std::string cell;
        for (;;) {
            if (pos_ >= text_.size())
                throw CsvSyntaxError(opened, "quoted cell not closed");
            const char c = text_[pos_++];
            if (c == '"') {
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    cell += '"';
                    ++pos_;
                    continue;
                }
                break;
            }
            if (c == '\n')
                ++line_;
            cell += c;
        }
        if (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd())
            throw CsvSyntaxError(line_, "text after a closing quote");
        return cell;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

std::vector<CsvRecord> parseCsv(std::string_view text)
{
    return CsvParser(text).records();
}

} // namespace ml::render
