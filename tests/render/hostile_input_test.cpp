// The renderer against input and targets that would harm it or the user:
// files it must not overwrite, bytes that would cut a path or act on the
// terminal, endless lines, standard output as a pipe, a full or closed one.
#include "renderer_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ml {
namespace {

using test::Stdout;

// One run of the program with all it may leave behind: status, messages, standard output and
// files. Cases without a CSV text test the command line alone.
struct HostileCase {
    const char* name;
    // A std::string and not a plain C string, because some cases hold a NUL byte that would end
    // the text early.
    std::string csv; // written as stimuli.csv when not empty
    QStringList args;
    Stdout stdoutTo;
    int status;
    std::string err;
    QStringList files;     // besides stimuli.csv
    QByteArray outStart;   // what standard output starts with
    // 0 leaves the size unchecked, as for PNG, whose compressed length is not fixed here.
    qsizetype outSize = 0; // and its size, when it starts with something
};

const std::string kCannotRead = "muller-lyer-render: .: cannot read: Is a directory\n";
const std::string kBatch = "muller-lyer-render: stimuli.csv:";
// The length is passed because the last byte is NUL, where a C string would end. After "BM" comes
// the file size, lowest byte first: B6 FC 0A 00 is 720054, the size the cases expect.
const QByteArray kBmp("BM\xB6\xFC\x0A\x00", 6);
const QByteArray kPng("\x89PNG\r\n\x1A\n", 8);
const QStringList kRunBatch{"--batch", "stimuli.csv"};

// The texts with a NUL give std::string their length in bytes, which must be counted again when
// such a text changes. The pipe case expects 2 * 720054 bytes, since its two rows write whole
// images one after the other.
std::vector<HostileCase> hostileCases()
{
    // 70000 bytes exceed the row limit of 65536. The row after it must still be drawn, so the
    // reader has to find the end of the long line and go on.
    const std::string tooLong = "output\n" + std::string(70000, 'x') + "\nok.bmp\n";
    // Of the 1000 nines the message keeps the first 99 and the last 88, so a huge cell cannot
    // flood the terminal.
    const std::string longCell = "output,gap\nx.bmp," + std::string(1000, '9') + "\n";
    // clang-format off
    return {
        {"an output that is the CSV file itself", "output\nstimuli.csv\n", kRunBatch, Stdout::Captured, 2,
            kBatch + "2:1: output: 'stimuli.csv' is the batch's own input file\n", {}, {}},
        {"two rows naming one file", "output,gap\na.bmp,1\nsub/../a.bmp,2\n", kRunBatch, Stdout::Captured, 2,
            kBatch + "3:1: output: 'sub/../a.bmp' is the same file as line 2's output\n", {"a.bmp"}, {}},
        {"pipes may take many rows", "output\n/dev/stdout\n-\n", kRunBatch, Stdout::Captured, 0,
            "", {}, kBmp, 2 * 720054},
        {"NUL in a file name", std::string("output\nnul.bmp\0.png\nok.bmp\n", 26), kRunBatch, Stdout::Captured, 2,
            kBatch + "2:1: output: 'nul.bmp\\x00.png' holds a control character\n", {"ok.bmp"}, {}},
        {"NUL in a setting", std::string("gap,output\n1\0,x.bmp\n", 20), kRunBatch, Stdout::Captured, 2,
            kBatch + "2:1: gap: '1\\x00' holds a control character\n", {}, {}},
        {"a terminal's title sequence", "output\n\x1b]0;owned\x07.bmp\n", kRunBatch, Stdout::Captured, 2,
            kBatch + "2:1: output: '\\x1b]0;owned\\x07.bmp' holds a control character\n", {}, {}},
        {"a long bad cell, cut", longCell, kRunBatch, Stdout::Captured, 2,
            kBatch + "2:2: gap: '" + std::string(99, '9') + "…" + std::string(88, '9') + "' は整数ではありません\n", {}, {}},
        {"an empty output cell", "output,gap\n,1\n", kRunBatch, Stdout::Captured, 2,
            kBatch + "2:1: output: no file name\n", {}, {}},
        {"lines ended by CR alone", "output,gap\ra.bmp,1\rb.bmp,2\r", kRunBatch, Stdout::Captured, 0,
            "", {"a.bmp", "b.bmp"}, {}},
        {"a line past the limit", tooLong, kRunBatch, Stdout::Captured, 2,
            kBatch + "2: row longer than 65536 bytes\n", {"ok.bmp"}, {}},
        {"a folder as the batch", "", {"--batch", "."}, Stdout::Captured, 2, kCannotRead, {}, {}},
        {"an empty batch name", "", {"--batch", ""}, Stdout::Captured, 2,
            "muller-lyer-render: option '--batch' needs a file name (see --help)\n", {}, {}},
        {"an empty output name", "", {"-o", ""}, Stdout::Captured, 2,
            "muller-lyer-render: option '-o' needs a file name (see --help)\n", {}, {}},
        {"a control character in -o", "", {"-o", "a\tb.bmp"}, Stdout::Captured, 2,
            "muller-lyer-render: option '-o': 'a\\x09b.bmp' holds a control character (see --help)\n", {}, {}},
        {"an unknown format", "", {"--format", "gif", "-o", "x"}, Stdout::Captured, 2,
            "muller-lyer-render: --format: 'gif' is neither bmp nor png (see --help)\n", {}, {}},
        {"-o - writes BMP to standard output", "", {"-o", "-"}, Stdout::Captured, 0, "", {}, kBmp, 720054},
        {"--format png to standard output", "", {"--format", "png", "-o", "-"}, Stdout::Captured, 0, "", {}, kPng, 0},
        {"--format bmp for a .png name", "", {"--format", "bmp", "-o", "x.png"}, Stdout::Captured, 0, "", {"x.png"}, {}},
        {"/dev/stdout into a pipe", "", {"-o", "/dev/stdout"}, Stdout::Captured, 0, "", {}, kBmp, 720054},
        {"/proc/self/fd/1 into a pipe", "", {"-o", "/proc/self/fd/1", "--format", "png"}, Stdout::Captured, 0,
            "", {}, kPng, 0},
        {"a reader that leaves: no SIGPIPE", "", {"-o", "-"}, Stdout::Closed, 1,
            "muller-lyer-render: -o: ストリームへの書き込みエラー\n", {}, {}},
        {"--help into a full disk", "", {"--help"}, Stdout::Full, 1,
            "muller-lyer-render: cannot write to standard output: No space left on device\n", {}, {}},
        {"--version into a full disk", "", {"--version"}, Stdout::Full, 1,
            "muller-lyer-render: cannot write to standard output: No space left on device\n", {}, {}},
    };
    // clang-format on
}

TEST(RendererHostileInput, NothingIsOverwrittenByMistakeAndNothingReachesTheTerminalRaw)
{
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir dir;
        // sub/../a.bmp leads to a.bmp only while sub exists. The final listing asks for files
        // alone, so this folder does not appear in it.
        QDir(dir.path()).mkdir("sub");
        const QByteArray csv = QByteArray::fromStdString(c.csv);
        if (!c.csv.empty()) {
            // Declared inside the block so that it is closed, and its bytes are on disk, before
            // the renderer starts.
            QFile file(dir.filePath("stimuli.csv"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(csv);
        }
        const test::RendererRun run = test::runRenderer(c.args, dir.path(), c.stdoutTo);
        EXPECT_EQ(run.status, c.status);
        // Control bytes must come out as visible text such as \x1b or \x00; one sent raw would
        // differ here.
        EXPECT_EQ(run.err.toStdString(), c.err);
        EXPECT_TRUE(run.out.startsWith(c.outStart));
        if (c.outSize != 0) {
            EXPECT_EQ(run.out.size(), c.outSize);
        }

        QStringList expected = c.files;
        if (!c.csv.empty()) {
            expected << "stimuli.csv";
            // Shows that a batch naming its own input as output left it intact. EXPECT_TRUE keeps
            // a failure from printing the whole file, which can be 70000 bytes.
            EXPECT_TRUE(test::fileBytes(dir.filePath("stimuli.csv")) == csv) << "the CSV file was changed";
        }
        // The listing comes sorted by name, while stimuli.csv was appended at the end.
        expected.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }
}

} // namespace
} // namespace ml
