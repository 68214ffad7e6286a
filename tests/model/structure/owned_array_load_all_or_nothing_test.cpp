// A damaged archive never leaves a half-read owned array behind: a story's member and element arrays,
// like the structure's stories, are read whole or left empty, and no array keeps a null slot or an
// element whose block was cut short.
#include "tests/model/structure/SampleModel.h"

#include "tests/support/ArchiveBytes.h"

#include "model/members/RbBeamGroup.h"
#include "platform/CException.h"
#include "wallcolumns/RbLWallColumn.h"
#include "wallcolumns/RbOLWallColumn.h"
#include "wallcolumns/RbOTWallColumn.h"
#include "wallcolumns/RbOTenWallColumn.h"
#include "wallcolumns/RbOneWallColumn.h"
#include "wallcolumns/RbOverlappedWallColumn.h"
#include "wallcolumns/RbRectWallColumn.h"
#include "wallcolumns/RbShenWallColumn.h"
#include "wallcolumns/RbTWallColumn.h"
#include "wallcolumns/RbTenWallColumn.h"
#include "wallcolumns/RbXLWallColumn.h"
#include "wallcolumns/RbXTWallColumn.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Each archived array of a story, as the saved blocks of its elements (a null slot shows as an
// empty block).
typedef std::vector<std::vector<BYTE>> Blocks;

template <class T, class A>
Blocks BlocksOf(const CArray<T*, A>& list)
{
    Blocks blocks;
    for (int i = 0; i < list.GetSize(); ++i)
        blocks.push_back(list[i] != nullptr ? SavedBytes(*list[i]) : std::vector<BYTE>());
    return blocks;
}

struct StoryArray
{
    const char* name;
    std::function<Blocks(RbStory&)> blocks;
};

const std::vector<StoryArray>& StoryArrays()
{
    static const std::vector<StoryArray> arrays = {
        {"beam groups", [](RbStory& s) { return BlocksOf(s.GetBeamGroupArray()); }},
        {"beam spans", [](RbStory& s) { return BlocksOf(s.GetBeamSpanArray()); }},
        {"non-prismatic spans", [](RbStory& s) { return BlocksOf(s.GetNonsprisematicBeamArray()); }},
        {"columns", [](RbStory& s) { return BlocksOf(s.GetColumnArray()); }},
        {"walls", [](RbStory& s) { return BlocksOf(s.GetWallArray()); }},
        {"spandrels", [](RbStory& s) { return BlocksOf(s.GetSpandrelArray()); }},
        {"brief walls", [](RbStory& s) { return BlocksOf(s.GetWallsForReifBriefArray()); }},
        {"Rect", [](RbStory& s) { return BlocksOf(s.GetRectWallColumnArray()); }},
        {"L", [](RbStory& s) { return BlocksOf(s.GetLWallColumnArray()); }},
        {"T", [](RbStory& s) { return BlocksOf(s.GetTWallColumnArray()); }},
        {"One", [](RbStory& s) { return BlocksOf(s.GetOneWallColumnArray()); }},
        {"OL", [](RbStory& s) { return BlocksOf(s.GetOLWallColumnArray()); }},
        {"Shen", [](RbStory& s) { return BlocksOf(s.GetShenWallColumnArray()); }},
        {"OT", [](RbStory& s) { return BlocksOf(s.GetOTWallColumnArray()); }},
        {"Ten", [](RbStory& s) { return BlocksOf(s.GetTenWallColumnArray()); }},
        {"OTen", [](RbStory& s) { return BlocksOf(s.GetOTenWallColumnArray()); }},
        {"XL", [](RbStory& s) { return BlocksOf(s.GetXLWallColumnArray()); }},
        {"XT", [](RbStory& s) { return BlocksOf(s.GetXTWallColumnArray()); }},
        {"overlap groups", [](RbStory& s) { return BlocksOf(s.GetOverlappedWallColArray()); }},
        {"distributed loads", [](RbStory& s) { return BlocksOf(s.GetDistributedLoadDataArray()); }},
        {"point loads", [](RbStory& s) { return BlocksOf(s.GetPointLoadsDataArray()); }},
        {"exported spans", [](RbStory& s) { return BlocksOf(s.GetEtabsBeamspanArray()); }},
        {"exported spandrels", [](RbStory& s) { return BlocksOf(s.GetEtabsSpandrelsArray()); }},
    };
    return arrays;
}

class OwnedArrayLoad : public ModelTest
{
protected:
    void SetUp() override
    {
        sample::Build(data);
        story = data.m_arStories[0];
        good = SavedBytes(*story);
    }

    RbDataObj data;
    RbStory* story = nullptr;
    std::vector<BYTE> good;
};

}  // namespace

// Every cut of a story's block: the load is refused, and each array then holds exactly the elements
// it was saved with, or none; a later good load still gives the story back whole.
TEST_F(OwnedArrayLoad, ACutStoryKeepsEachArrayWholeOrEmpty)
{
    std::vector<Blocks> saved;
    for (const StoryArray& array : StoryArrays())
        saved.push_back(array.blocks(*story));
    auto savedOf = [&saved](const std::string& name) {
        for (size_t k = 0; k < saved.size(); ++k) {
            if (name == StoryArrays()[k].name)
                return saved[k];
        }
        return Blocks();
    };
    // The cuts fall inside an array of several members and inside a boundary element, which finds
    // its wall and column by name as it loads.
    ASSERT_GT(savedOf("columns").size(), 1u);
    ASSERT_EQ(savedOf("One").size(), 1u);

    RbStory loaded(&data);
    int emptied = 0;
    for (size_t cut = 1; cut < good.size(); ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_THROW(LoadFromBytes(loaded, Truncated(good, cut), 2), CArchiveException);
        for (size_t k = 0; k < saved.size(); ++k) {
            Blocks now = StoryArrays()[k].blocks(loaded);
            ASSERT_TRUE(now.empty() || now == saved[k]) << StoryArrays()[k].name;
            emptied += now.empty() && !saved[k].empty() ? 1 : 0;
        }
    }
    EXPECT_GT(emptied, 0);
    LoadFromBytes(loaded, good, 2);
    EXPECT_EQ(SavedBytes(loaded), good);
}

// Every cut inside the stories of a structure: the load is refused and the structure holds no story
// at all, never a null slot or a half-read story.
TEST_F(OwnedArrayLoad, ACutStructureKeepsNoHalfReadStory)
{
    std::vector<BYTE> whole;
    {
        CArchive out(CArchive::store);
        data.RbStructure::Save(out);
        whole = out.GetStoredBytes();
    }
    // The stories end where the two record arrays begin.
    std::vector<BYTE> records;
    {
        CArchive out(CArchive::store);
        out << data.m_arFrameSectionAssigns.GetSize();
        for (int i = 0; i < data.m_arFrameSectionAssigns.GetSize(); ++i)
            data.m_arFrameSectionAssigns[i].Save(out);
        out << data.m_arPointCoordinates.GetSize();
        for (int i = 0; i < data.m_arPointCoordinates.GetSize(); ++i)
            data.m_arPointCoordinates[i].Save(out);
        records = out.GetStoredBytes();
    }
    size_t storiesEnd = whole.size() - records.size();
    size_t storyBytes = SavedBytes(*data.m_arStories[0]).size() + SavedBytes(*data.m_arStories[1]).size();
    for (size_t end = storiesEnd - storyBytes + 1; end < storiesEnd; ++end) {
        SCOPED_TRACE(end);
        RbStructure structure;
        ASSERT_THROW(LoadFromBytes(structure, Truncated(whole, whole.size() - end), 2), CArchiveException);
        ASSERT_EQ(structure.m_arStories.GetSize(), 0);
    }
}
