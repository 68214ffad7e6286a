// An export that gives no usable story still imports, and the summary says what is wrong among
// what could not be read, rather than showing an empty model as if nothing had happened.
#include "tests/host/HostRun.h"
#include "tests/support/ExportFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UnusableExportSummary, AnExportWithOnlyTheBaseSaysItHasNoStory)
{
    ExportFixture fx;
    fx.Table("Control Parameters").Row({{"ProgramName", "ETABS"}, {"Version", "9.7.4"}, {"CurrUnits", "N-MM"}});
    fx.Table("Story Data").Row({{"Story", "BASE"}, {"Height", 0.0}, {"Elevation", 0.0}, {"SimilarTo", "None"}});
    fx.Table("Material Properties").Row({{"Material", "C30"}});
    fx.Table("Point Coordinates").Row({{"Point", "1"}});
    fx.Table("Frame Section Properties").Row({{"SectionName", "C500"}});
    fx.Write("M");
    HostRunResult run = RunJob({fx.Folder().c_str(), "M", "--answer", "no"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Stories: 0"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(u8"\n  - 警告：表[Story Data]中除BASE外没有楼层"), std::string::npos) << run.out;
}

}  // namespace
