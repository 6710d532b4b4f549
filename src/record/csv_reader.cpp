#include "record/csv_reader.h"

namespace ml {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

} // namespace

CsvReader::CsvReader(std::istream& in)
    : in_(in.rdbuf())
{
    skipByteOrderMark();
}

CsvReader::CsvReader(std::string_view text)
    : at_(text.data())
    , end_(text.data() + text.size())
{
    skipByteOrderMark();
}

void CsvReader::skipByteOrderMark()
{
    // A byte-order mark is only skipped whole; anything else stays unread.
    static constexpr char kMark[] = "\xEF\xBB\xBF";
    if (in_ == nullptr) {
        if (std::string_view(at_, static_cast<std::size_t>(end_ - at_)).starts_with(kMark))
            at_ += 3;
        return;
    }
    if (in_->sgetc() == static_cast<unsigned char>(kMark[0])) {
        in_->sbumpc();
        for (int i = 1; i < 3; ++i) {
            if (in_->sgetc() != static_cast<unsigned char>(kMark[i])) {
                // Not a mark after all: give back what was taken.
                for (int k = i - 1; k >= 0; --k)
                    in_->sputbackc(kMark[k]);
                return;
            }
            in_->sbumpc();
        }
    }
}

// The next byte left where it is (peek) or taken uncounted (bump), from the
// stream or the text; kEnd at the end (also of a stream without a buffer).
int CsvReader::peek()
{
    if (in_ != nullptr)
        return in_->sgetc();
    return at_ == end_ ? kEnd : static_cast<unsigned char>(*at_);
}

int CsvReader::bump()
{
    if (in_ != nullptr)
        return in_->sbumpc();
    return at_ == end_ ? kEnd : static_cast<unsigned char>(*at_++);
}

int CsvReader::take()
{
    const int c = bump();
    if (c != kEnd && ++rowBytes_ > kMaxCsvRowBytes)
        fail(rowLine_, "row longer than " + std::to_string(kMaxCsvRowBytes) + " bytes");
    return c;
}

bool CsvReader::atLineEnd()
{
    const int c = peek();
    return c == '\n' || c == '\r';
}

void CsvReader::skipLineEnd()
{
    if (bump() == '\r' && peek() == '\n')
        bump();
    ++line_;
}

void CsvReader::skipRestOfLine()
{
    while (peek() != kEnd && !atLineEnd())
        bump();
    if (peek() != kEnd)
        skipLineEnd();
}

void CsvReader::fail(std::int64_t line, const std::string& message)
{
    // The next row starts after the line where this one went wrong, whatever
    // its quotes; skipped only when asked for, as an endless line (a device)
    // has no end to skip to.
    skipLine_ = true;
    throw CsvSyntaxError(line, message);
}

std::optional<CsvRecord> CsvReader::next()
{
    if (skipLine_) {
        skipLine_ = false;
        skipRestOfLine();
    }
    while (atLineEnd())
        skipLineEnd();
    if (peek() == kEnd)
        return std::nullopt;

    rowBytes_ = 0;
    rowLine_ = line_;
    CsvRecord row{line_, {}};
    for (;;) {
        row.cells.push_back(cell());
        if (peek() == ',') {
            take();
            continue;
        }
        if (peek() != kEnd)
            skipLineEnd(); // cell() stops only at a comma, a line end or the end
        break;
    }
    return row;
}

std::string CsvReader::cell()
{
    if (peek() == '"')
        return quotedCell();
    std::string cell;
    while (peek() != kEnd && peek() != ',' && !atLineEnd())
        cell += static_cast<char>(take());
    return cell;
}

std::string CsvReader::quotedCell()
{
    const std::int64_t opened = line_;
    take();
    std::string cell;
    for (;;) {
        const int c = take();
        if (c == kEnd)
            throw CsvSyntaxError(opened, "quoted cell not closed");
        if (c == '"') {
            if (peek() == '"') {
                cell += static_cast<char>(take());
                continue;
            }
            break;
        }
        // A line break inside quotes is part of the cell; CRLF counts once.
        if (c == '\n' || (c == '\r' && peek() != '\n'))
            ++line_;
        cell += static_cast<char>(c);
    }
    if (peek() != kEnd && peek() != ',' && !atLineEnd())
        fail(line_, "text after a closing quote");
    return cell;
}

} // namespace ml
