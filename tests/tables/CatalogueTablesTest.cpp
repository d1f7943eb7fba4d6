#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/EssaiTables.h"

using namespace tvl;

namespace {

// The order in which every station registers the tables: a change notice names a table by its
// place in it. Never reorder: add new tables at the end.
constexpr const char* kOrdreFige =
    ".CIV.FAM.SFM.NIV.EXA.FIL.BUL.MRQ.DSP.AUP.IFP.PRO.CLA.GRO.MTM.SRM.MAT.SSM.RNM.REM.RPM.MEF.RCM.RMM.ETA"
    ".PAY.DEP.LIE.ENU.RGM.SIT.REP.ETR.MDS.PER.JEU.ELE.REJ.TEL.RFM.RME.RCE.SER.RPS.RES.DEV.RDS.RGC.RGE.NOE"
    ".APS.APA.SIM.COE.RCS.JFE.LTY.STY.SMS.SAB.MOS.ABE.RPC.MOR.ABF.RET.ABI.COU.RCP.RCR.ABR.SQG.SEQ.COR.ORI"
    ".NAT.RON.SAC.SPE.CMT.OPT.ZON.ETC.ORE.LV1.REL.ROE.RSE.RSO.ROA.MOO.BAP.HIS.FCT.IFA.AGE.RAD.ENV.ADS.CAT"
    ".EVT.EVE.SUI.CMM.FGN.AGN.EXC.IBA.DIS.TLG.ICA.IEN.IID.ILR.IRQ.IRC.IRG.STU.STP.IAL.IRE.IEV.IEC.IEG.IEP"
    ".PSI.MAP.ABP.ANC.CCT.CDC.MTF.TAF.DOJ.RDT.RNP.INF.LDO.ADO.ODO.DOS.CMO.NAP.PUN.NAS.SAN.EDO.IBE.IRA";

TEST(Catalogue, OrdreFigeEtEmplacements) {
    std::string ordre;
    std::set<std::string> tags;
    std::set<int> emplacements;
    int position = 0;
    for (const EntreeCatalogue& e : CatalogueTables()) {
        EXPECT_EQ(e.Position, ++position);
        ordre += e.Tag;
        EXPECT_TRUE(tags.insert(e.Tag).second) << e.Tag << " twice";
        EXPECT_TRUE(emplacements.insert(e.Emplacement).second) << e.Tag;
        EXPECT_GE(e.Emplacement, 0);
        EXPECT_LE(e.Emplacement, 150);
    }
    EXPECT_EQ(ordre, kOrdreFige);
    EXPECT_EQ(position, 149);
    // The retired absence reasons and the sanction durations hold no table.
    for (int libre : {53, 123}) EXPECT_EQ(emplacements.count(libre), 0u) << libre;
    EXPECT_EQ(emplacements.size() + 2, 151u);
    struct { int Position; const char* Tag; int Emplacement; } reperes[] = {
        {1, ".CIV", 0}, {2, ".FAM", 62}, {40, ".RFM", 64}, {67, ".ABI", 149}, {98, ".ENV", 57},
        {110, ".TLG", 109}, {111, ".ICA", 129}, {139, ".ADO", 119}, {148, ".IBE", 150}, {149, ".IRA", 132},
    };
    for (const auto& r : reperes) {
        const EntreeCatalogue& e = CatalogueTables()[r.Position - 1];
        EXPECT_STREQ(e.Tag, r.Tag);
        EXPECT_EQ(e.Emplacement, r.Emplacement);
    }
}

TEST(Catalogue, EnregistrementDansLOrdre) {
    essai::PreparerBase();
    ReseauLibererRegistre();
    DefinirTables();
    DeclarerTables();
    ASSERT_EQ(ReseauNombreTables(), 149);
    for (const EntreeCatalogue& e : CatalogueTables()) {
        TUniteTable* u = UniteParPosition(e.Position);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->IndexRegistre(), e.Position) << e.Tag;
        EXPECT_EQ(ReseauEntree(e.Position)->Tag, e.Tag);
        EXPECT_EQ(u->Description().EmplacementCompteur, e.Emplacement);
    }
    EXPECT_EQ(IndexRegistreTables[119], 139) << "the actors' registry index under their table number";
    EXPECT_FALSE(EstSubstitut(*UniteParTag(".ADO")));
    for (const char* tag : {".AUP", ".ENU", ".IEV", ".IEC", ".IEG", ".IEP", ".IRC", ".ICA", ".ILR", ".JFE", ".REP", ".ORE", ".STU", ".STP"})
        EXPECT_FALSE(EstSubstitut(*UniteParTag(tag))) << tag;
    EXPECT_EQ(IndexRegistreTables[9], 10) << "the profiles";
    EXPECT_EQ(IndexRegistreTables[114], 116) << "the item-class links";
    EXPECT_EQ(IndexRegistreTables[116], 118) << "the web connections";
    EXPECT_EQ(IndexRegistreTables[117], 119) << "the web page hits";
    ReseauLibererRegistre();
    essai::RendreBase();
}

// A placeholder writes back the bytes it read, padding included: the one the sent letters had before
// their unit, made from the catalogue's knowledge of them.
TEST(Substitut, RendLesOctetsLus) {
    essai::PreparerBase();
    const EntreeCatalogue* envois = nullptr;
    for (const EntreeCatalogue& e : CatalogueTables())
        if (std::string(e.Tag) == ".ENV") envois = &e;
    ASSERT_NE(envois, nullptr);
    TUniteTable u(DescriptionSubstitut(*envois));
    u.Initialiser();
    ASSERT_TRUE(EstSubstitut(u));
    u.DefinirTable();
    std::vector<uint8_t> octets;
    for (uint32_t ident : {5u, 2u, 9u}) {
        std::vector<uint8_t> r(96);
        for (size_t k = 0; k < r.size(); ++k) r[k] = static_cast<uint8_t>(ident * 7 + k);
        EcrireU32(ident, r.data());
        octets.insert(octets.end(), r.begin(), r.end());
    }
    FluxBaseMemoire flux(octets);
    VersionFichierLu = {5, 0, 0, 0}; // the same size in every version
    u.Charger(flux, 3);
    FluxBaseMemoire sortie;
    u.Enregistrer(sortie, nullptr);
    // Written in ident order: 2, 5, 9.
    ASSERT_EQ(sortie.Octets().size(), octets.size());
    EXPECT_TRUE(std::equal(octets.begin() + 96, octets.begin() + 192, sortie.Octets().begin()));
    EXPECT_TRUE(std::equal(octets.begin(), octets.begin() + 96, sortie.Octets().begin() + 96));
    EXPECT_TRUE(std::equal(octets.begin() + 192, octets.end(), sortie.Octets().begin() + 192));
    essai::RendreBase();
}

TEST(Substitut, RefuseUneTailleInconnue) {
    essai::PreparerBase();
    struct Cas {
        const char* Tag;
        VersionFichier Version;
        bool Lisible;
        bool Substitut = false; // the tag's placeholder, not its unit
    } cas[] = {
        {".STU", {9, 0, 1, 6}, false, true}, // no size known at all
        {".STU", {9, 0, 1, 6}, true},  // the built unit's size is the same in every version
        {".STU", {7, 5, 0, 0}, true},
        {".CDC", {8, 0, 1, 0}, false, true}, // a placeholder meets an older layout it cannot convert
        {".CDC", {9, 0, 1, 6}, true, true},
        {".TAF", {8, 0, 1, 0}, true},  // the built unit's one layout serves every version
        {".ABR", {8, 0, 1, 0}, true},  // a built unit reads its older layout
        {".ABR", {9, 0, 0, 0}, true},
        {".CDC", {9, 0, 1, 6}, true},
    };
    for (const Cas& c : cas) {
        std::unique_ptr<TUniteTable> substitut;
        if (c.Substitut)
            for (const EntreeCatalogue& e : CatalogueTables())
                if (std::string(e.Tag) == c.Tag) {
                    substitut = std::make_unique<TUniteTable>(DescriptionSubstitut(e));
                    substitut->Initialiser();
                }
        TUniteTable& u = substitut ? *substitut : *UniteParTag(c.Tag);
        u.DefinirTable();
        VersionFichierLu = c.Version;
        FluxBaseMemoire vide;
        EXPECT_NO_THROW(u.Charger(vide, 0)) << "an empty table always loads";
        std::vector<uint8_t> octets(400, 0);
        EcrireU32(1, octets.data());
        FluxBaseMemoire flux(octets);
        if (c.Lisible) {
            EXPECT_NO_THROW(u.Charger(flux, 1)) << c.Tag;
            continue;
        }
        try {
            u.Charger(flux, 1);
            ADD_FAILURE() << c.Tag << " loaded";
        } catch (const EChargementBase& e) {
            EXPECT_NE(std::string(e.what()).find(c.Tag), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(TexteVersion(c.Version)), std::string::npos) << e.what();
            EXPECT_EQ(flux.Position(), 0u);
        }
    }
    essai::RendreBase();
}

// Each folder lists its own load steps under the shared ranks: a rank left without its step (a step
// dropped when a folder is reorganised), taken twice, or listed under another moment than its
// section would change what a base's reading does without a word.
TEST(PassesChargement, UneEtapeParRangDansLaSectionDeSonMoment) {
    const std::vector<PasseChargement>& passes = PassesChargement();
    ASSERT_EQ(passes.size(), size_t(EtapeChargement::Fin));
    for (size_t i = 0; i < passes.size(); ++i) {
        EXPECT_EQ(int(passes[i].Rang), int(i)) << "rank " << i << " missing or taken twice";
        EXPECT_NE(passes[i].Faire, nullptr);
        if (i > 0) {
            EXPECT_LE(int(passes[i - 1].Moment), int(passes[i].Moment)) << "rank " << i << " out of its section";
        }
    }
}

} // namespace
