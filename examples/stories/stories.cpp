// stories: imports an ETABS export and prints its stories from the top down, as ETABS lists them.
//   stories FOLDER MODEL    reads FOLDER/MODEL.mdb and FOLDER/MODEL.$et
// Exit status: 0 imported, 1 nothing was imported, 2 bad command line.
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "platform/Encoding.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: stories FOLDER MODEL\n");
        return 2;
    }
    // The command line is UTF-8; the library takes GBK.
    CString folder = Utf8ToGbk(argv[1]), model = Utf8ToGbk(argv[2]);
    RbDataObj building;
    if (building.ReadData(folder.c_str(), model.c_str(), 1) == 0) {
        std::fprintf(stderr, "stories: nothing was imported from %s/%s\n", argv[1], argv[2]);
        return 1;
    }
    int count = building.m_arStories.GetSize();
    std::printf("%s: %d stories, base at %d mm\n", argv[2], count, building.GetBase());
    for (int i = count - 1; i >= 0; --i) {
        const RbStory* story = building.m_arStories[i];
        std::printf("  %-16s floor %6d mm  height %5u mm\n", GbkToUtf8(story->GetName().c_str()).c_str(),
                    building.GetElevation(i), static_cast<unsigned>(story->GetLevel().wHeight));
    }
    return 0;
}
