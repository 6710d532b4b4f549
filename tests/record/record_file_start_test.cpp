#include "record/record_file.h"
#include "record/record_row.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace ml {
namespace {

using test::readText;
using test::TempFolder;

// Two windows started together on one new file (a class's shared record file,
// opened from two shortcuts at once) both find it empty. Only one of them may
// write the header; the other must then take the file as the record file it
// now is, not refuse it or write a second header in its rows.
TEST(RecordFileStart, ProgramsStartingTogetherOnANewFileWriteOneHeader)
{
    constexpr int kRounds = 20;
    constexpr std::size_t kPrograms = 6;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TempFolder folder;
        const std::string path = folder / "class.csv";
        std::vector<RecordFile::Status> opened(kPrograms, RecordFile::Status::Unwritable);
        std::vector<std::string> messages(kPrograms);
        // All start at once: each waits until every one is ready.
        std::atomic<std::size_t> ready = 0;
        std::vector<std::thread> programs;
        for (std::size_t i = 0; i < kPrograms; ++i)
            programs.emplace_back([&, i] {
                RecordFile file(path);
                ++ready;
                while (ready.load() < kPrograms)
                    std::this_thread::yield();
                opened[i] = file.open();
                messages[i] = file.message();
                if (opened[i] == RecordFile::Status::Ready)
                    file.append("P" + std::to_string(i) + ",row\r\n");
            });
        for (std::thread& program : programs)
            program.join();

        for (std::size_t i = 0; i < kPrograms; ++i)
            ASSERT_EQ(opened[i], RecordFile::Status::Ready) << "program " << i << ": " << messages[i];
        const std::string text = readText(path);
        ASSERT_EQ(text.rfind(recordHeader(), 0), 0U) << text;
        EXPECT_EQ(text.find(recordHeader(), 1), std::string::npos) << "a second header:\n" << text;
        EXPECT_EQ(text.size(), recordHeader().size() + kPrograms * std::string("P0,row\r\n").size());
    }
}

} // namespace
} // namespace ml
