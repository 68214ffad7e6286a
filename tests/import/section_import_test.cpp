// Load cases, materials and sections: rebar degrees and concrete grades in every unit system (the
// single-precision products included), shapes and their 0.1, concrete properties, shell sections,
// names that need quoting in SQL, and exports without the concrete properties tables.
#include "model/structure/CSectionRecord.h"
#include "tests/import/ModelStepFixture.h"

namespace {

// Each test states its export rows with Material, Section or m_fx.Table, then opens the export and
// runs the readers in the import's order. What they build is checked in m_structure.m_arSections,
// where the frame sections stand in the order of their rows.
class SectionImport : public ModelStepFixture
{
protected:
    // The strengths go in as the export writes them, so they must suit the unit codes later given
    // to ReadSections: 30 N/mm2 is 30 under codes 1 and 1, but 30000 under 1000 and 1000.
    void Material(const char* name, const char* designType, double fc, double fy, double fys)
    {
        m_fx.Table("Material Properties")
            .Row({{"Material", name}, {"DesignType", designType}, {"ConcFc", fc}, {"RebarFy", fy}, {"RebarFys", fys}});
    }
    // The defaults flag a concrete beam; a column passes "Yes", "No". A circle gives its diameter
    // as depth and 0 as width.
    void Section(const char* name, const char* material, const char* shape, double depth, double width,
                 const char* concCol = "No", const char* concBeam = "Yes")
    {
        m_fx.Table("Frame Section Properties")
            .Row({{"SectionName", name}, {"Material", material}, {"Shape", shape}, {"Depth", depth},
                  {"WidthTop", width}, {"ConcCol", concCol}, {"ConcBeam", concBeam}});
    }
    // Materials, then the frame sections, as the import runs them.
    void ReadSections(WORD lengthCode = 1, WORD forceCode = 1)
    {
        const CModelImportContext& context = Open(lengthCode, forceCode);
        // ReadFrameSections gets only the context, so m_materials and m_names serve the shell
        // sections and the checks.
        ReadMaterials(context, m_materials, m_names);
        ReadFrameSections(context);
    }
    const CSectionRecord& Record(int i) const { return *m_structure.m_arSections[i]; }
    // GetRebarDegree fills both degrees at once. Here 1 picks the one that follows RebarFy, and
    // any other value the one that follows RebarFys.
    static BYTE Degree(const CSectionRecord& r, int which)
    {
        BYTE d1 = 0, d2 = 0;
        r.GetRebarDegree(d1, d2);
        return which == 1 ? d1 : d2;
    }
    CArray<tagMaterialData, const tagMaterialData&> m_materials;
    CStringArray m_names;
};

struct MaterialCase
{
    // Also the source of the test's name, so it must stay unique once its punctuation has become
    // underscores.
    const char* units;
    // Millimetres per length unit and newtons per force unit. A strength becomes N/mm2 as value *
    // forceCode / lengthCode squared.
    WORD lengthCode, forceCode;
    double fc, fy, fys;
    const char* designType;
    // 235, 335, 400 and 500 N/mm2 give degrees 1 to 4; 0 stands for a strength that matches none
    // of them.
    BYTE degree1, degree2;
    const char* grade;
    const char* message;  // "" for none
};

class MaterialGrades : public SectionImport, public ::testing::WithParamInterface<MaterialCase>
{
};

TEST_P(MaterialGrades, GiveDegreesGradesAndMessages)
{
    const MaterialCase& c = GetParam();
    Material("MAT", c.designType, c.fc, c.fy, c.fys);
    // The division must be in floating point: with code 1000 it gives 0.6 and 0.3, where whole
    // numbers would give 0.
    Section("B1", "MAT", "Rectangular", 600.0 / c.lengthCode, 300.0 / c.lengthCode);
    ReadSections(c.lengthCode, c.forceCode);
    ASSERT_EQ(m_structure.m_arSections.GetSize(), 1);
    EXPECT_EQ(Degree(Record(0), 1), c.degree1);
    EXPECT_EQ(Degree(Record(0), 2), c.degree2);
    EXPECT_EQ(Record(0).GetMaterial(), c.grade);
    EXPECT_EQ(Record(0).GetMaterialType(), 1);
    bool anyMessage = false;
    // rfind from position 0 asks whether the text begins with the word, so other messages in the
    // sink do not count as material messages.
    for (const std::string& text : m_sink.texts) anyMessage |= text.rfind("材料", 0) == 0;
    if (*c.message) {
        EXPECT_TRUE(m_sink.Shown(c.message)) << c.units;
        // A grade or a bar strength the code lacks changes what the export holds.
        const ReportClass* kind = m_sink.ClassOf(c.message);
        ASSERT_NE(kind, nullptr) << c.units;
        EXPECT_EQ(*kind, ReportClass::Doubtful) << c.units;
    } else {
        EXPECT_FALSE(anyMessage) << c.units;
    }
}

// The first four rows are one material in four unit systems: 30000 * 1000 / 1000^2, 0.03 * 1000 /
// 1^2 and 3000 * 1 / 10^2 all come to 30. The others change one strength or the design type: 360
// is reported for concrete, while the steel row gets degrees 0 and no message.
INSTANTIATE_TEST_SUITE_P(
    Units, MaterialGrades,
    ::testing::Values(
        MaterialCase{"N-MM", 1, 1, 30, 335, 235, "Conc", 2, 1, "C30", ""},
        MaterialCase{"KN-M", 1000, 1000, 30000, 335000, 235000, "Conc", 2, 1, "C30", ""},
        // 0.03 and 0.335 are not exact in single precision: the products are formed in float.
        MaterialCase{"KN-MM", 1, 1000, 0.03, 0.335, 0.235, "Conc", 2, 1, "C30", ""},
        MaterialCase{"N-CM", 10, 1, 3000, 33500, 23500, "Conc", 2, 1, "C30", ""},
        MaterialCase{"N-MM 32.5", 1, 1, 32.5, 400, 500, "Conc", 3, 4, "C32",
                     "材料 MAT 混凝土强度不符合中国规范! 取整后按 C32 采用.\n"},
        MaterialCase{"N-MM 360", 1, 1, 30, 360, 235, "Conc", 0, 1, "C30", "材料 MAT 纵筋强度不符合中国规范!\n"},
        MaterialCase{"N-MM 360 stirrup", 1, 1, 30, 335, 360, "Conc", 2, 0, "C30", "材料 MAT 箍筋强度不符合中国规范!\n"},
        MaterialCase{"N-MM steel", 1, 1, 30, 360, 360, "Steel", 0, 0, "C30", ""}),
    [](const ::testing::TestParamInfo<MaterialCase>& tested) {
        std::string name;
        // gtest takes no spaces or punctuation in a parameter name, so "N-MM 32.5" becomes
        // N_MM_32_5. The cast is needed because isalnum is undefined for negative char values.
        for (const char* c = tested.param.units; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(SectionImport, ShapesTakeTheirSizesInMillimetres)
{
    Material("C30", "Conc", 30, 335, 235);
    // 599.99 + 0.1 is cut to 600; without the 0.1 it would be cut to 599, as happens to I600 below
    // with the same depth.
    Section("B300X600", "C30", "Rectangular", 599.99, 300);
    Section("D800", "C30", "Circle", 800, 0, "Yes", "No");
    m_fx.Table("Frame Section Properties")
        .Row({{"SectionName", "I600"}, {"Material", "C30"}, {"Shape", "I/Wide Flange"}, {"Depth", 599.99},
              {"WidthTop", 200.0}, {"ThickTop", 12.0}, {"WebThick", 8.0}, {"WidthBot", 200.0}, {"ThickBot", 12.0}})
        .Row({{"SectionName", "PLATE"}, {"Material", "C30"}, {"Shape", "General"}, {"Depth", 400.0},
              {"WidthTop", 250.0}});
    ReadSections();
    ASSERT_EQ(m_structure.m_arSections.GetSize(), 4);
    // Depth stands in the high 16 bits and width in the low 16.
    EXPECT_EQ(Record(0).GetSize(), (600u << 16) | 300u);
    EXPECT_EQ(Record(1).GetSectionType(), 2);  // the round packing
    // A circle's size is its diameter alone, not shifted into the high half.
    EXPECT_EQ(Record(1).GetSize(), 800u);
    EXPECT_EQ(Record(2).GetSize() >> 16, 599u);  // no 0.1 for other shapes
    EXPECT_EQ(Record(2).GetSectionType(), 3);
    EXPECT_EQ(Record(3).GetSize(), (400u << 16) | 250u);
    // Neither concrete column nor beam: material type 3, the material's own name.
    EXPECT_EQ(Record(3).GetMaterialType(), 3);
    EXPECT_EQ(Record(3).GetMaterial(), "C30");
}

TEST_F(SectionImport, ConcretePropertiesGiveCoversBarsAndPatterns)
{
    Material("C30", "Conc", 30000, 335000, 235000);
    Section("C600", "C30", "Rectangular", 0.6, 0.6, "Yes", "No");
    Section("C800", "C30", "Circle", 0.8, 0, "Yes", "No");
    Section("B300", "C30", "Rectangular", 0.6, 0.3);
    m_fx.Table("Concrete Column Properties")
        .Column("SectionName", "TEXT")
        .Row({{"SectionName", "C600"}, {"ReinfConfig", "Rectangular"}, {"LatReinf", "Ties"}, {"Cover", 0.04},
              {"NumBars3Dir", 5}, {"NumBars2Dir", 4}, {"NumBarsCirc", 0}, {"BarSize", "25d"}, {"CornerBarSize", "28d"}})
        .Row({{"SectionName", "C800"}, {"ReinfConfig", "circular"}, {"LatReinf", "Spiral"}, {"Cover", 0.05},
              {"NumBarsCirc", 16}});
    m_fx.Table("Concrete Beam Properties").Column("SectionName", "TEXT").Row({{"SectionName", "B300"}, {"TopCover", 0.035}, {"BotCover", 0.03}});
    ReadSections(1000, 1000);
    const CSectionRecord& c600 = Record(0);
    // The count along direction 2 is in the high byte and that along direction 3 in the low byte:
    // 4 * 256 + 5 = 1029.
    EXPECT_EQ(c600.GetPattern(), 4 * 256 + 5);
    // The number is taken from the front of the bar name: "25d" gives 25.
    EXPECT_EQ(c600.GetBarSize(), 25);
    EXPECT_EQ(c600.GetCornerBarSize(), 28);
    EXPECT_EQ(c600.GetLatReinf(), "Ties");
    // A circular layout keeps NumBarsCirc as a plain count, with no packing into bytes.
    EXPECT_EQ(Record(1).GetPattern(), 16);
    EXPECT_EQ(Record(1).GetLatReinf(), "Spiral");
    EXPECT_EQ(Record(2).GetMaterial(), "C30");
}

TEST_F(SectionImport, MissingPropertiesTablesLeaveTheDefaults)
{
    // Without "[Concrete Column Properties]" and "[Concrete Beam Properties]" the sections are
    // still read, with no covers or bars, and the import goes on.
    Material("C30", "Conc", 30, 335, 235);
    Section("C600", "C30", "Rectangular", 600, 600, "Yes", "No");
    Section("B300", "C30", "Rectangular", 600, 300);
    ReadSections();
    ASSERT_EQ(m_structure.m_arSections.GetSize(), 2);
    EXPECT_EQ(Record(0).GetPattern(), 0);
    EXPECT_EQ(Record(0).GetMaterial(), "C30");
    // Degree 2 comes from RebarFy 335, so the materials still reach the sections without the
    // properties tables.
    EXPECT_EQ(Degree(Record(1), 1), 2);
}

TEST_F(SectionImport, NamesWithApostrophesAreQuotedInTheQueries)
{
    Material("C30'X", "Conc", 30, 335, 235);
    Section("C'1", "C30'X", "Rectangular", 600, 600, "Yes", "No");
    m_fx.Table("Concrete Column Properties").Column("SectionName", "TEXT").Row({{"SectionName", "C'1"}, {"NumBars3Dir", 3}, {"NumBars2Dir", 3}});
    ReadSections();
    ASSERT_EQ(m_structure.m_arSections.GetSize(), 1);
    // Were the material's row not found, the section would keep the name C30'X; the grade C30
    // shows that the query matched. The pattern below shows the same for the section's own name.
    EXPECT_EQ(Record(0).GetMaterial(), "C30");
    EXPECT_EQ(Record(0).GetPattern(), 3 * 256 + 3);
}

TEST_F(SectionImport, AConcreteSectionWithoutItsMaterialKeepsTheMaterialName)
{
    Material("C30", "Conc", 30, 335, 235);
    Section("B1", "C40", "Rectangular", 600, 300);
    ReadSections();
    EXPECT_EQ(Record(0).GetMaterial(), "C40");
    // Degree 3, not the 2 that 335 would give: nothing is borrowed from the C30 material that does
    // exist.
    EXPECT_EQ(Degree(Record(0), 1), 3);  // the record's starting degrees
}

TEST_F(SectionImport, ShellSectionsFollowTheFrameSections)
{
    Material("C35", "Conc", 35000, 335000, 235000);
    Section("B1", "C35", "Rectangular", 0.6, 0.3);
    m_fx.Table("Shell Section Properties")
        .Row({{"Section", "W200"}, {"Material", "C35"}, {"MembThick", 0.2}, {"BendThick", 0.18}})
        .Row({{"Section", "W300"}, {"Material", "OTHER"}, {"MembThick", 0.3}, {"BendThick", 0.3}});
    // ReadSections is not used here because ReadShellSections needs the same context afterwards.
    const CModelImportContext& context = Open(1000, 1000);
    ReadMaterials(context, m_materials, m_names);
    ReadFrameSections(context);
    CMyArray<CSectionRecord*, CSectionRecord*> shells;
    ReadShellSections(context, m_materials, shells);
    ASSERT_EQ(shells.GetSize(), 2);
    ASSERT_EQ(m_structure.m_arSections.GetSize(), 3);
    EXPECT_EQ(Record(1).GetSectionName(), "W200");
    EXPECT_EQ(Record(1).GetMaterial(), "C35");
    // BendThick goes in the high half and MembThick in the low one: 0.18 and 0.2 m become 180 and
    // 200.
    EXPECT_EQ(Record(1).GetSize(), (180u << 16) | 200u);
    // A shell section whose material is not in m_materials gets an empty name, whereas a frame
    // section keeps the name it was given.
    EXPECT_EQ(Record(2).GetMaterial(), "");
    EXPECT_NE(&Record(1), shells[0]);  // the structure holds copies
    EXPECT_EQ(m_names.GetSize(), 1);
    // Stored in N/mm2: 35000 * 1000 / 1000^2 = 35.
    EXPECT_EQ(m_materials[0].nConcFc, 35);
}

TEST_F(SectionImport, LoadCasesKeepTypeAndName)
{
    m_fx.Table("Static Load Cases").Row({{"Case", "DEAD"}, {"Type", "DEAD"}}).Row({{"Case", "LL"}, {"Type", "LIVE"}});
    CArray<tagLoadCaseData*, tagLoadCaseData*> cases;
    ReadLoadCases(Open(), cases);
    ASSERT_EQ(cases.GetSize(), 2);
    EXPECT_EQ(cases[1]->strType, "LIVE");
    EXPECT_EQ(cases[1]->strCase, "LL");
    // ReadLoadCases hands over the entries as plain pointers, which the caller must delete.
    for (int i = 0; i < cases.GetSize(); ++i) delete cases[i];
}

}  // namespace
