// RbWallColumnBuilder: the generator of a story's boundary elements, built on the stack for one story
// by RbDataObj::GetWallColSpanData. In this build it finds no junctions and builds no element.
#pragma once

class RbDataObj;
class RbStory;

class RbWallColumnBuilder
{
public:
    // owner: the data object whose tolerances and outline procedure the elements use; nameCounter:
    // the first number given to element names.
    RbWallColumnBuilder(RbDataObj* owner, int nameCounter);
    RbWallColumnBuilder(const RbWallColumnBuilder&) = delete;
    RbWallColumnBuilder& operator=(const RbWallColumnBuilder&) = delete;
    ~RbWallColumnBuilder() {}

    // Builds the story's boundary elements into its typed arrays; returns the name counter after
    // the run.
    long BuildStoryWallColumns(RbStory* story);

private:
    [[maybe_unused]] RbDataObj* m_pOwner;
    long m_nNameCounter;
};
