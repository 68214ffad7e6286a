// The story of a row found from the answer kept for the name asked last: every name, repeated,
// spelled in another case, missing, or following a miss, gets the answer that the structure's own
// look-up gives (the first story of that name without case).
#include "import/StoryLookup.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CacheCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryOfRepeatedRowNames, EveryNameGetsTheAnswerOfTheStructuresLookUp)
{
    RbStructure structure;
    for (const char* name : {"3F", "2F", "st", "ST", "1F"}) {
        RbStory* story = new RbStory(&structure);
        story->SetName(name);
        structure.m_arStories.Add(story);
    }
    structure.m_arStories.InsertAt(2, static_cast<RbStory*>(nullptr));
    CStoryLookup lookup(structure);
    // Runs of one name, names that differ only in case, misses between hits, the empty name.
    const char* const asked[] = {"2F", "2F", "2f", "1F", "XX", "XX", "1F", "ST", "st", "St", "", "", "3F", "XX", "3F"};
    for (const char* name : asked) {
        const LONG expected = structure.GetStoryIndexByName(name);
        EXPECT_EQ(lookup.IndexOf(name), expected) << name;
        EXPECT_EQ(lookup.Find(name), expected == RbStructure::kNoStory ? nullptr : structure.m_arStories[expected])
            << name;
    }
    EXPECT_EQ(lookup.IndexOf("st"), 3) << "the first story of the name counts";
}

// In a build with the cache checks on, a story renamed while the lookup is in use stops the next
// look-up of the kept name, naming the cache.
TEST(StoryOfRepeatedRowNamesDeathTest, ARenamedStoryStopsTheLookUpOfTheKeptName)
{
    if (!RcCacheChecksOn())
        GTEST_SKIP() << "built without the cache checks";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            RbStructure structure;
            RbStory* story = new RbStory(&structure);
            story->SetName("1F");
            structure.m_arStories.Add(story);
            CStoryLookup lookup(structure);
            lookup.IndexOf("1F");
            story->SetName("2F");
            lookup.IndexOf("1F");
        },
        "stale cache: importer story of the last name");
}

}  // namespace
