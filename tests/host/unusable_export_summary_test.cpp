// An export that gives no usable story still imports, and the summary says what is wrong among
// what could not be read, rather than showing an empty model as if nothing had happened; an export
// of another ETABS generation, whose tables have other names, is refused as such.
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

TEST(UnusableExportSummary, AnExportWithAnotherGenerationsTableNamesIsRefusedAsNotAnEtabs9TableExport)
{
    ExportFixture other;
    other.Table("Program Control").Column("ProgramName", "TEXT").Column("Version", "TEXT").Column("CurrUnits", "TEXT")
        .Row({{"ProgramName", "ETABS"}, {"Version", "18.1.1"}, {"CurrUnits", "kN, m, C"}});
    other.Table("Story Definitions").Column("Story", "TEXT").Column("Height", "DOUBLE").Row({{"Story", "Story1"}, {"Height", 3.0}});
    other.Write("M");
    HostRunResult refused = RunJob({other.Folder().c_str(), "M", "--answer", "no"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("rcmodel: the database " + other.Folder() + "/M.mdb is not an ETABS 9 table export: "
                               "it has no table [Control Parameters]"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(refused.out, "");

    // An ETABS 9 export that lacks another required table is not taken for another generation's.
    ExportFixture partial;
    partial.Table("Control Parameters").Row({{"ProgramName", "ETABS"}, {"Version", "9.7.4"}, {"CurrUnits", "N-MM"}});
    partial.Write("M");
    HostRunResult failed = RunJob({partial.Folder().c_str(), "M", "--answer", "no"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("rcmodel: nothing was imported from " + partial.Folder() + "/M"), std::string::npos)
        << failed.err;
    EXPECT_EQ(failed.err.find("not an ETABS 9 table export"), std::string::npos) << failed.err;
}

}  // namespace
