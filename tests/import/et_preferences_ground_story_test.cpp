// The ground story of the ".$et" general design preferences: CRLF lines, names matched without
// case, later lines overriding earlier ones, lines that quote no name, blocks that end at the end
// of the file or at a Ctrl-Z; a file without the block, a missing file and one that cannot be read
// each say so once.
#include "import/CEtabsImporter.h"
#include "model/kit/COptions.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class EtPreferences : public ImportTest
{
protected:
    EtPreferences()
    {
        // The order of adding fixes the indexes the tests expect: STORY1 is 0, STORY2 is 1 and
        // STORY3 is 2.
        for (const char* name : {"STORY1", "STORY2", "STORY3"}) {
            RbStory* story = new RbStory(&data);
            story->SetName(name);
            data.m_arStories.Add(story);
        }
        // 9 lies outside the indexes 0 to 2, so finding it after a read shows that no story was
        // set.
        Ground(9);
    }
    void Ground(WORD index)
    {
        data.GetOptions()->m_wGroundStory1 = index;
        data.GetOptions()->m_wGroundStory2 = index;
    }
    // ReadEtPreferences over the file text; the two ground-story fields must agree.
    int Read(const std::string& text, const char* model = "MODEL")
    {
        // The text is handed over before Write, and the export is written as MODEL whatever name
        // is asked for. Passing another model name therefore makes the importer look for a file
        // that was not written.
        fx.EtText(text);
        std::string folder = fx.Write("MODEL");
        CEtabsImporter importer(&data);
        importer.setNotification(&sink);
        int result = importer.ReadEtPreferences(folder.c_str(), model);
        EXPECT_EQ(data.GetOptions()->m_wGroundStory1, data.GetOptions()->m_wGroundStory2);
        return result;
    }
    // Reading one field is enough, because Read has already checked that both agree.
    WORD GroundStory() const { return data.GetOptions()->m_wGroundStory1; }

    RbDataObj data;
    RecordingNotification sink;
};

struct EtCase
{
    const char* what;
    std::string text;
    WORD ground;   // 9: unchanged
    bool noBlock = false;  // the file holds no general block, and the reader says so
};

// The text contains the file name MODEL.$et, so it fits only reads that use the default model
// name.
const char kNoBlock[] = "警告：文件MODEL.$et中没有“$ GENERAL DESIGN PREFERENCES”段，未读取底层设置。";

TEST_F(EtPreferences, GeneralPreferencesSetTheGroundStory)
{
    // Ground values are story indexes. In the overriding case STORY1 gives 0 and then STORY3 gives
    // 2; in the next, STORY2 gives 1 and NOSUCH leaves it there. An unquoted name and one whose
    // quote is never closed both leave the earlier 2. A blank line straight after the heading
    // already ends the block, hence 9. The spaces after \x1a also end the hex escape, so the
    // letters that follow cannot be drawn into it.
    const EtCase cases[] = {
        {"CRLF lines, the name without case",
         "$ PROGRAM INFORMATION\r\n  PROGRAM  \"ETABS\"\r\n\r\n$ GENERAL DESIGN PREFERENCES\r\n"
         "  GENERALPREFERENCE  CONSIDERPDELTA \"Yes\"\r\n  GENERALPREFERENCE  GROUNDSTORY \"story2\"\r\n\r\n"
         "$ CONCRETE DESIGN PREFERENCES\r\n  CONCRETEPREFERENCE  SEISMICGRADE \"II\"\r\n",
         1},
        {"a later line overrides", "$ GENERAL DESIGN PREFERENCES\n  GENERALPREFERENCE  GROUNDSTORY \"STORY1\"\n"
                                   "  GENERALPREFERENCE  GROUNDSTORY \"STORY3\"\n", 2},
        {"a name no story bears keeps the earlier one",
         "$ GENERAL DESIGN PREFERENCES\n  GENERALPREFERENCE  GROUNDSTORY \"STORY2\"\n"
         "  GENERALPREFERENCE  GROUNDSTORY \"NOSUCH\"\n", 1},
        {"the value is not trimmed", "$ GENERAL DESIGN PREFERENCES\n  GENERALPREFERENCE  GROUNDSTORY \" STORY2\"\n", 9},
        {"a line that quotes no name is passed over",
         "$ GENERAL DESIGN PREFERENCES\n  GENERALPREFERENCE  GROUNDSTORY \"STORY3\"\n"
         "  GENERALPREFERENCE  GROUNDSTORY STORY1\n  GENERALPREFERENCE  GROUNDSTORY \"STORY1\n", 2},
        {"the block ends at the first other line",
         "$ GENERAL DESIGN PREFERENCES\n\n  GENERALPREFERENCE  GROUNDSTORY \"STORY3\"\n", 9},
        {"the block may end the file, without a line end",
         "$ GENERAL DESIGN PREFERENCES\r\n  GENERALPREFERENCE  GROUNDSTORY \"STORY3\"", 2},
        {"a Ctrl-Z ends the file", "$ GENERAL DESIGN PREFERENCES\n\x1a  GENERALPREFERENCE  GROUNDSTORY \"STORY3\"\n", 9},
        {"no general block", "$ CONCRETE DESIGN PREFERENCES\n  CONCRETEPREFERENCE  SEISMICGRADE \"II\"\n", 9, true},
        {"an empty file", "", 9, true},
    };
    for (const EtCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one data object and one sink, so both are reset here; otherwise the
        // index or the messages of the case before would show up in this one.
        Ground(9);
        sink.calls.clear();
        // The result is 1 even without the block or with an empty file: a file that could be read
        // counts as success, and only the note tells the difference.
        EXPECT_EQ(Read(c.text), 1);
        EXPECT_EQ(GroundStory(), c.ground);
        EXPECT_EQ(sink.Texts(), c.noBlock ? std::vector<std::string>{kNoBlock} : std::vector<std::string>{});
        if (c.noBlock) {
            // The first operand guards the dereference when the sink has no such text.
            EXPECT_TRUE(sink.ClassOf(kNoBlock) && *sink.ClassOf(kNoBlock) == ReportClass::Note);
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EtPreferences, AMissingOrUnreadableFileGivesZeroAndOneWarning)
{
    // The text would set STORY2, index 1, if it were read, so the unchanged 9 shows that the
    // importer did not fall back on MODEL.$et.
    EXPECT_EQ(Read("$ GENERAL DESIGN PREFERENCES\n  GENERALPREFERENCE  GROUNDSTORY \"STORY2\"\n", "OTHER"), 0);
    EXPECT_EQ(GroundStory(), 9);
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{"警告：没有找到文件OTHER.$et，未读取其中的工程设置。"});
    EXPECT_TRUE(boxes.empty());
    // An export may come without the file.
    ASSERT_EQ(sink.log.reports.size(), 1u);
    EXPECT_EQ(sink.log.reports[0].kind, ReportClass::Note);

    // A folder of that name opens but cannot be read.
    sink.calls.clear();
    std::filesystem::create_directory(fx.Folder() + "/DIR.$et");
    EXPECT_EQ(Read("", "DIR"), 0);
    EXPECT_EQ(GroundStory(), 9);
    // Stops the test here if there is no message, since the next lines index the first one. They
    // check only its prefix and the file name, not the full wording.
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_EQ(sink.Texts()[0].find("警告："), 0u) << sink.Texts()[0];
    EXPECT_NE(sink.Texts()[0].find("DIR.$et"), std::string::npos) << sink.Texts()[0];
}

TEST_F(EtPreferences, TheImportRoadTakesTheGroundStoryOfTheSampleFile)
{
    // Unlike the tests above, this one goes through ReadData into a new object, so the stories
    // come from the export and not from the fixture's own list. The last argument of AddStory
    // falls from 9000 to 0 in steps of 3000.
    ExportWithoutStories();
    AddStory("STORY3", 3000.0, 9000.0);
    AddStory("STORY2", 3000.0, 6000.0);
    AddStory("STORY1", 3000.0, 3000.0);
    AddStory("BASE", 0.0, 0.0);
    fx.EtText("$ GENERAL DESIGN PREFERENCES\r\n  GENERALPREFERENCE  GROUNDSTORY \"Story2\"\r\n");
    std::string folder = fx.Write("MODEL");
    RbDataObj imported;
    ASSERT_EQ(imported.ReadData(folder.c_str(), "MODEL", 1), 1);
    // STORY2 has index 1 among the three upper stories counted from either end; counting up from
    // BASE would give 2.
    EXPECT_EQ(imported.GetOptions()->m_wGroundStory1, 1);
    EXPECT_EQ(imported.GetOptions()->m_wGroundStory2, 1);
}

}  // namespace
