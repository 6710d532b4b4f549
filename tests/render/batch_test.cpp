// Batches from CSV files, run through the real program: which files appear,
// what they hold (each row as the same settings give on the command line,
// which the window comparison covers), the messages and the exit status.
#include "renderer_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace ml {
namespace {

struct Written {
    const char* file;
    QStringList sameAs; // the command-line settings that draw the same image
};

struct BatchCase {
    const char* name;
    const char* csv;
    int status;
    const char* err;
    std::vector<Written> written; // and nothing else besides the CSV file
};

// clang-format off
const BatchCase kBatches[] = {
    {"good rows, a bad cell, an empty cell",
        "fin-angle,output,type\n"
        "10,a10.bmp,\n"
        "abc,bad.bmp,stacked\n"
        ",default.png,brentano\n"
        "60,a60.BMP,brentano\n",
        2, "muller-lyer-render: stimuli.csv:3:1: fin-angle: 'abc' は整数ではありません\n",
        {{"a10.bmp", {"--fin-angle", "10"}}, {"default.png", {"--type", "brentano"}},
         {"a60.BMP", {"--fin-angle", "60", "--type", "brentano"}}}},
    {"every bad cell of a row, in the window's order",
        "gap,fin-angle,output,type\n"
        "x,abc,bad.bmp,Stacked\n"
        "-20,15,good.bmp,\n",
        2, "muller-lyer-render: stimuli.csv:2:2: fin-angle: 'abc' は整数ではありません\n"
           "muller-lyer-render: stimuli.csv:2:1: gap: 'x' は整数ではありません\n"
           "muller-lyer-render: stimuli.csv:2:4: type: 'Stacked' is neither stacked nor brentano\n",
        {{"good.bmp", {"--gap", "-20", "--fin-angle", "15"}}}},
    {"a file that cannot be written",
        "output,length\n"
        "missing/x.bmp,100\n"
        "ok.bmp,$64\n",
        1, "muller-lyer-render: stimuli.csv:2:1: output: ファイル missing/x.bmp を作成できません\n",
        {{"ok.bmp", {"--length", "100"}}}},
    {"quoted cells, CRLF, a short row, a blank line",
        "\xEF\xBB\xBF" "output, gap\r\n"
        "\"q,1.bmp\",\"-20\"\r\n"
        "\r\n"
        "short.bmp\r\n"
        "\"q\"\"2.bmp\", 7\r\n",
        2, "muller-lyer-render: stimuli.csv:4: the header has 2 cells, this row 1\n",
        {{"q,1.bmp", {"--gap", "-20"}}, {"q\"2.bmp", {"--gap", "7"}}}},
    // The first row fills the whole image under a clear pen, which would
    // leave its last column and row to the next row's clear, were the rows
    // drawn on one another.
    {"all rows written, each from a fresh start",
        "output,shaft-width,shaft-length,fill-gray,fin-width,frame-width\n"
        "black.bmp,500,2000,0,0,0\n"
        "after.bmp,,,,,\n"
        "after.png,,,,,\n",
        0, "",
        {{"black.bmp", {"--shaft-width", "500", "--shaft-length", "2000", "--fill-gray", "0", "--fin-width", "0",
                        "--frame-width", "0"}},
         {"after.bmp", {}}, {"after.png", {}}}},
    {"unknown column",        "output,colour\nx.bmp,1\n", 2, "muller-lyer-render: stimuli.csv:1:2: unknown column 'colour'\n", {}},
    {"column given twice",    "gap,output,gap\n1,x.bmp,2\n", 2, "muller-lyer-render: stimuli.csv:1:3: column 'gap' given twice\n", {}},
    {"no output column",      "gap\n5\n",                 2, "muller-lyer-render: stimuli.csv:1: no column 'output'\n", {}},
    {"quote left open",       "output\n\"x.bmp\n",        2, "muller-lyer-render: stimuli.csv:2: quoted cell not closed\n", {}},
    {"empty file",            "",                         2, "muller-lyer-render: stimuli.csv: no header row\n", {}},
};
// clang-format on

TEST(RendererBatch, WritesEveryGoodRowAndNamesEachBadCell)
{
    for (const BatchCase& b : kBatches) {
        SCOPED_TRACE(b.name);
        const QTemporaryDir dir;
        QFile csv(dir.filePath("stimuli.csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write(b.csv);
        csv.close();

        const test::RendererRun run = test::runRenderer({"--batch", "stimuli.csv"}, dir.path());
        EXPECT_EQ(run.status, b.status);
        EXPECT_EQ(run.err.toStdString(), b.err);

        QStringList expectedFiles{"stimuli.csv"};
        for (const Written& w : b.written)
            expectedFiles << QString::fromUtf8(w.file);
        expectedFiles.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedFiles);

        const QTemporaryDir single;
        for (const Written& w : b.written) {
            SCOPED_TRACE(w.file);
            const QString suffix = QString::fromUtf8(w.file).endsWith(".png") ? "x.png" : "x.bmp";
            ASSERT_EQ(test::runRenderer(QStringList(w.sameAs) << "-o" << suffix, single.path()).status, 0);
            EXPECT_TRUE(test::fileBytes(dir.filePath(QString::fromUtf8(w.file)))
                        == test::fileBytes(single.filePath(suffix)));
        }
    }
}

} // namespace
} // namespace ml
