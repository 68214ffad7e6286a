// MemberExportTest: the import tests of members on their stories. An export of story 1F over the
// base with points 1 (0, 0), 2 (6000, 0) and 3 (6000, 3000), concrete sections B300X600 and
// C500X500 and the shell section W200, and the row builders of templates and assignments, so that
// a test adds only the rows it is about; the whole import runs into data, and sink tells the
// doubtful reports from the rest.
#pragma once

#include "model/structure/RbDataObj.h"
#include "tests/import/ImportTestFixture.h"
#include "tests/support/RecordingNotification.h"

#include <string>
#include <vector>

// The sink's texts, and apart those that came as doubtful reports.
class DoubtfulRecorder : public RecordingNotification
{
public:
    void ShowReport(ReportClass kind, const char* text) override
    {
        if (kind == ReportClass::Doubtful) doubtful.push_back(text);
        RecordingNotification::ShowReport(kind, text);
    }
    // The doubtful reports that hold part.
    std::vector<std::string> DoubtfulWith(const std::string& part) const
    {
        std::vector<std::string> found;
        for (const std::string& text : doubtful)
            if (text.find(part) != std::string::npos) found.push_back(text);
        return found;
    }
    std::vector<std::string> doubtful;
};

class MemberExportTest : public ImportTest
{
public:   // public, for tables of cases build and look through them
    using ImportTest::AddStory;
    using ImportTest::fx;

    // Stories 1F (and more given) of height mm over the base, points, materials and sections.
    void Model(double height = 3000.0)
    {
        ExportWithoutStories();
        AddStory("1F", height, height);
        AddStory("BASE", 0.0, 0.0);
        fx.Table("Point Coordinates")
            .Row({{"Point", "2"}, {"X", 6000.0}, {"Y", 0.0}})
            .Row({{"Point", "3"}, {"X", 6000.0}, {"Y", 3000.0}});
        fx.Table("Material Properties").Row({{"Material", "C30"}, {"DesignType", "Concrete"}, {"ConcFc", 30.0}});
        Section("B300X600", 600.0, 300.0, "No", "Yes");
        Section("C500X500", 500.0, 500.0, "Yes", "No");
        fx.Table("Shell Section Properties")
            .Row({{"Section", "W200"}, {"Material", "C30"}, {"MembThick", 200.0}, {"BendThick", 200.0}});
    }
    void Section(const char* name, double depth, double width, const char* concCol, const char* concBeam)
    {
        fx.Table("Frame Section Properties")
            .Row({{"SectionName", name}, {"Material", "C30"}, {"Shape", "Rectangular"}, {"Depth", depth},
                  {"WidthTop", width}, {"ConcCol", concCol}, {"ConcBeam", concBeam}});
    }
    void Beam(const char* name, const char* i, const char* j)
    {
        fx.Table("Beam Connectivity Data").Row({{"Beam", name}, {"IEndPt", i}, {"JEndPt", j}});
    }
    void Column(const char* name, const char* point)
    {
        fx.Table("Column Connectivity Data").Row({{"Column", name}, {"IEndPt", point}, {"JEndPt", point}});
    }
    void Wall(const char* name, const char* p1, const char* p2)
    {
        fx.Table("Wall Connectivity Data")
            .Row({{"Wall", name}, {"Point1", p1}, {"Point2", p2}, {"Point3", p2}, {"Point4", p1}});
    }
    void Assign(const char* story, const char* line, const char* type, const char* section)
    {
        fx.Table("Frame Assignments Summary")
            .Row({{"Story", story}, {"Line", line}, {"LineType", type}, {"DesignSect", section}, {"Releases", "No"}});
    }
    void Area(const char* story, const char* area)
    {
        fx.Table("Area Assignments Summary")
            .Row({{"Story", story}, {"Area", area}, {"AreaType", "Wall"}, {"Section", "W200"}});
    }
    int Import() { return ReadExport(data, &sink); }
    RbStory& Story(const char* name) { return *data.m_arStories[data.GetStoryIndexByName(name)]; }

    RbDataObj data;
    DoubtfulRecorder sink;
};
