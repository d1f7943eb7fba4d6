// The report-card templates: a new template's defaults at their offsets, the five images of the
// base file and of the per-table files, records cut short, the mutators' refusals and journal, the
// deletion that marks the base, the standard template, the repair walk, the imports and the
// queries over periods and classes.
#include <gtest/gtest.h>

#include <functional>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/DeclarationsImport.h"
#include "tables/EssaiLiensPeriodes.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/OctetsHex.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

using namespace tvl;

namespace {

std::string BuStandard() { return TraduireCle("TvlBulletinStandard"); }

// The image a template gets on disk.
std::vector<uint8_t> BuImage(const Bulletin& b) {
    std::vector<uint8_t> d(kTailleDisqueBulletin);
    BulletinEcrireImage(b, d.data());
    return d;
}

// A new template's image, with the fields it keeps from the record it starts from at zero.
std::vector<uint8_t> BuImageDefauts() {
    Bulletin b;
    std::memset(&b, 0, sizeof b);
    BulletinInitialiserParDefaut(b);
    return BuImage(b);
}

uint32_t BuCompteur() { return UniteBulletins().Compteur(); }

class Bulletins : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        BulletinsDefinirTable();
    }
    void TearDown() override {
        VersionFichierLu = VersionFichier{};
        ConversionEnCours = false;
        DecodageDepuisFichierTable = false;
        essai::RendreBase();
    }
    static uint32_t Numero() { return StockageNumeroRecordCourant(UniteBulletins().Table()); }
    static bool Aller(const std::string& nom) {
        for (uint32_t n = 1; n <= 64; ++n)
            if (StockageAllerAuRecord(UniteBulletins().Table(), n) && BulletinCourant().Nom.Texte() == nom) return true;
        return false;
    }
    static std::vector<std::string> Noms() {
        std::vector<std::string> v;
        UniteBulletins().Parcourir(2, [&] {
            v.push_back(BulletinCourant().Nom.Texte());
            return false;
        });
        return v;
    }
};

// ---- a new template

TEST_F(Bulletins, DefautsDUnNouveauModeleASesDecalages) {
    BulletinsCreerParDefaut();
    ASSERT_EQ(BulletinsNombre(), 1u);
    EXPECT_EQ(Numero(), 1u);
    const std::vector<uint8_t> d = BuImage(BulletinCourant());
    ASSERT_EQ(d.size(), 1876u);
    EXPECT_EQ(LireU32(d.data()), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.data() + 5), d[4]), BuStandard());
    EXPECT_EQ(LireU32(d.data() + 28), 3u);
    EXPECT_EQ(LireU32(d.data() + 428), 3u);
    EXPECT_EQ(LireU32(d.data() + 432), 3u);
    const struct {
        uint32_t Decalage;
        const char* Cle; // nullptr: empty
        uint8_t Affichee;
    } rubriques[] = {
        {32, "TvlBulletinAppreciations", 1},        {163, "TvlBulletinProgression", 0},
        {294, "TvlBulletinConseils", 0},            {436, "TvlBulletinAssiduite", 0},
        {567, "TvlBulletinAutonomie", 0},           {698, "TvlBulletinAppreciationGlobale", 1},
        {829, "TvlBulletinCommentaire1", 0},        {960, "TvlBulletinCommentaire2", 0},
        {1091, nullptr, 0},                         {1222, "TvlBulletinAppreciationDuCPE", 1},
        {1404, "TvlBulletinResponsable", 255},      {1445, "TvlBulletinEntete", 255},
        {1476, "TvlBulletinAttestationSecuriteASSR1", 255}, {1612, "TvlBulletinB2I", 255},
        {1744, "TvlBulletinAFPS", 255},
    };
    for (const auto& r : rubriques) {
        SCOPED_TRACE(r.Decalage);
        const std::string attendu = r.Cle ? TraduireCle(r.Cle) : std::string();
        if (r.Cle) {
            EXPECT_NE(attendu, r.Cle) << "the key has its text";
        }
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.data() + r.Decalage + 1), d[r.Decalage]), attendu);
        if (r.Affichee != 255) {
            EXPECT_EQ(d[r.Decalage + 128], r.Affichee);
        }
    }
    // Guidance zones, then every option byte from 1360 to 1397 and past the strings.
    const std::vector<uint8_t> orientations = {0, 1, 1, 1, 1, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(d.begin() + 1353, d.begin() + 1360), orientations);
    // 1385, the header: the letterhead of the settings when there was no template to copy from
    const std::vector<uint8_t> options = {1, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0,
                                          0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(d.begin() + 1360, d.begin() + 1398), options) << "1387-1389 kept: zero here";
    EXPECT_EQ(LireU32(d.data() + 1400), 0u);
    for (uint32_t o : {1604u, 1605u, 1606u, 1607u, 1608u, 1609u, 1610u, 1611u, 1740u, 1741u, 1742u, 1743u, 1872u, 1873u, 1874u, 1875u})
        EXPECT_EQ(d[o], 0) << o;
}

// The header, head teacher, date and council date flags and the rubrics' periods come from the
// template current when another is made; the other options are the defaults whatever it holds.
TEST_F(Bulletins, NouveauModeleGardeCertainsChampsDuCourant) {
    BulletinsCreerParDefaut();
    Bulletin s = BulletinCourant();
    s.EnteteParametres = 1;
    s.ProfesseurPrincipal = 1;
    s.Date = 1;
    s.DateConseil = 1;
    s.Pied[3].DefinirPeriodes(0x0006);
    s.Professeurs[0].DefinirPeriodes(0x0120);
    s.MoyenneClasse = 0;
    s.Portrait = 0;
    ASSERT_TRUE(BulletinModifier(s));
    ASSERT_TRUE(BulletinsCreer("Second"));
    const Bulletin& n = BulletinCourant();
    EXPECT_EQ(n.Nom.Texte(), "Second");
    EXPECT_EQ(n.Ident, 2u);
    EXPECT_TRUE(n.EnteteParametres && n.ProfesseurPrincipal && n.Date && n.DateConseil);
    EXPECT_EQ(n.Pied[3].EnsemblePeriodes(), 0x0006);
    EXPECT_EQ(n.Professeurs[0].EnsemblePeriodes(), 0x0120);
    EXPECT_EQ(n.MoyenneClasse, 1);
    EXPECT_EQ(n.Portrait, 1);
}

// ---- the images of the files

// One template as each image holds it: ident 0x2A, "Notes", two teachers' rubrics of three (labels,
// flags, periods), the old counts 5 and 2, seven footer rubrics, the guidance flags 1,0,1,0,1,0,1,
// the option run 0x40, 0x41... (the pupil's average 7 where the image has it), evolution 1 against
// the class average, tolerance 25, the signatory and the header name; from 6.0.0.0 the road-safety
// attestation printed with its periods and the five bytes after it, from 7.0.0.0 its label and the
// computer-skills certificate, from 9.0.0.0 the first-aid attestation and the reserved last byte.
struct BuDisposition {
    const char* Nom;
    VersionFichier Version;
    uint32_t Taille;
};

// A short string over a field, nothing kept past its length.
void BuChaine(essai::Disque& d, uint32_t a, const std::string& s, uint32_t capacite) {
    d.Octets(a, std::vector<uint8_t>(capacite + 1, 0));
    d.Chaine(a, s);
}

void BuRubriques(essai::Disque& d, uint32_t a, const char* prefixe, int n, bool avecPeriodes, uint16_t base) {
    for (int k = 0; k < n; ++k) {
        BuChaine(d, a + 131 * k, prefixe + std::to_string(k), 127);
        d.Octet(a + 131 * k + 128, uint8_t(k % 2 == 0));
        if (avecPeriodes) d.Octets(a + 131 * k + 129, {uint8_t(base + k), 0x01});
    }
}

// The option run of the current image from 1361 to 1395.
void BuOptions(essai::Disque& d, uint32_t a, uint32_t n = 35) {
    for (uint32_t i = 0; i < n; ++i) d.Octet(a + i, uint8_t(0x40 + i));
}

std::vector<uint8_t> BuAncien(const BuDisposition& c) {
    essai::Disque o(c.Taille);
    o.U32(0, 0x2A);
    if (c.Taille == 1464) {
        o.Chaine(4, "Notes").U32(16, 2);
        BuRubriques(o, 20, "Prof", 3, false, 0);
        o.U32(416, 5).U32(420, 2);
        BuRubriques(o, 424, "Pied", 7, true, 0x10);
        o.Octets(1341, {1, 0, 1, 0, 1, 0, 1});
        BuOptions(o, 1348);
        o.Octet(1383, 0xEE).Octet(1384, 1).Octet(1385, 2).U32(1388, 25).Chaine(1392, "Le principal").Chaine(1433, "College");
        return o;
    }
    o.Chaine(4, "Notes").U32(28, 2);
    BuRubriques(o, 32, "Prof", 3, true, 0);
    o.U32(428, 5).U32(432, 2);
    BuRubriques(o, 436, "Pied", 7, true, 0x10);
    o.Octets(1353, {1, 0, 1, 0, 1, 0, 1});
    if (c.Taille == 1740 || c.Version.Majeure == 7) {
        BuOptions(o, 1360);
        o.Octet(1395, 0xEE);
    } else {
        o.Octet(1360, 7);
        BuOptions(o, 1361);
    }
    o.Octet(1396, 1).Octet(1397, 2).U32(1400, 25).Chaine(1404, "Le principal").Chaine(1445, "College");
    o.Octet(1604, 1).Octets(1605, {0x22, 0x00}).Octets(1607, {1, 2, 3, 4, 5});
    if (c.Taille >= 1744) {
        o.Chaine(1476, "ASSR lue").Chaine(1612, "B2I lu").Octet(1740, 1).Octets(1741, {0x44, 0x00}).Octet(1743, 1);
    }
    if (c.Taille == 1876) o.Chaine(1744, "Secours").Octet(1872, 1).Octets(1873, {0x66, 0x00}).Octet(1875, 9);
    return o;
}

// What the current image holds once the old one is read and written back.
std::vector<uint8_t> BuAttendu(const BuDisposition& c) {
    const std::vector<uint8_t> defauts = BuImageDefauts();
    essai::Disque e(1876);
    e.Octets(0, defauts);
    const bool courant = c.Taille == 1876, k = c.Version.Majeure == 8;
    e.U32(0, 0x2A).Chaine(4, "Notes").U32(28, 2);
    // The teachers' periods only from 8.0.0.0; the counts from 6.0.0.0.
    BuRubriques(e, 32, "Prof", 3, courant || k, 0);
    if (c.Taille > 1464) e.U32(428, 5).U32(432, 2);
    BuRubriques(e, 436, "Pied", 7, true, 0x10);
    e.Octets(1353, {1, 0, 1, 0, 1, 0, 1});
    e.Octet(1360, courant ? 7 : 1);
    BuOptions(e, 1361);
    e.Octet(1366, 1).Octet(1396, 1).Octet(1397, 2).U32(1400, 25);
    BuChaine(e, 1404, "Le principal", 40);
    BuChaine(e, 1445, "College", 30);
    if (c.Taille >= 1740) e.Octet(1604, 1).Octets(1605, {0x22, 0x00});
    if (c.Taille >= 1744) {
        e.Octets(1607, {1, 2, 3, 4, 5}).Octet(1740, 1).Octets(1741, {0x44, 0x00});
        BuChaine(e, 1476, "ASSR lue", 127);
        BuChaine(e, 1612, "B2I lu", 127);
    }
    if (courant || k) e.Octet(1743, 1);
    if (courant) {
        BuChaine(e, 1744, "Secours", 127);
        e.Octet(1872, 1).Octets(1873, {0x66, 0x00}).Octet(1875, 9);
    }
    return e;
}

const BuDisposition kBuDispositions[] = {
    {"1464 below 6.0.0.0", {5, 2, 0, 0}, 1464},
    {"1740 below 7.0.0.0", {6, 1, 0, 0}, 1740},
    {"1744 below 8.0.0.0", {7, 0, 0, 0}, 1744},
    {"1744 below 9.0.0.0", {8, 0, 0, 14}, 1744},
    {"1876 from 9.0.0.0", {9, 0, 1, 6}, 1876},
};

TEST_F(Bulletins, CinqImagesDuFichierDeBase) {
    for (const BuDisposition& c : kBuDispositions) {
        SCOPED_TRACE(c.Nom);
        BulletinsDefinirTable();
        VersionFichierLu = c.Version;
        const std::vector<uint8_t> ancien = BuAncien(c);
        FluxBaseMemoire flux(ancien);
        BulletinsCharger(flux, 1);
        EXPECT_EQ(flux.Position(), ancien.size());
        ASSERT_EQ(BulletinsNombre(), 1u);
        VersionFichierLu = VersionFichier{};
        FluxBaseMemoire sortie;
        BulletinsEnregistrer(sortie, nullptr);
        const std::vector<uint8_t> attendu = BuAttendu(c);
        ASSERT_EQ(sortie.Octets().size(), 1876u);
        for (size_t i = 0; i < attendu.size(); ++i)
            if (sortie.Octets()[i] != attendu[i]) ADD_FAILURE() << "byte " << i << ": " << int(sortie.Octets()[i]) << " for " << int(attendu[i]);
        ASSERT_TRUE(BulletinsTrouverParIdent(0x2A));
        EXPECT_EQ(BulletinCourant().Nom.Texte(), "Notes");
    }
    EXPECT_EQ(BulletinsTailleEnOctets(3), 3u * 1876);
}

// Only while an older base is converted (Shift held) do its per-table files take their old image,
// by the base's version; the layouts before 5.0.0.0 give theirs to the image of 1464 bytes.
TEST_F(Bulletins, ImagesDesFichiersParTable) {
    const struct {
        VersionFichier Version;
        bool Conversion;
        uint32_t Taille;
    } cas[] = {{{2, 0, 0, 0}, true, 1464}, {{5, 9, 0, 0}, true, 1464}, {{6, 0, 0, 0}, true, 1740},
               {{7, 5, 0, 0}, true, 1744},  {{8, 9, 0, 0}, true, 1744}, {{9, 0, 0, 0}, true, 1876},
               {{6, 0, 0, 0}, false, 1876}, {{2, 0, 0, 0}, false, 1876}};
    for (const auto& k : cas) {
        VersionFichierLu = k.Version;
        ConversionEnCours = k.Conversion;
        EXPECT_EQ(UniteBulletins().DispositionDeclaree().Taille, k.Taille) << TexteVersion(k.Version) << " " << k.Conversion;
    }
    // Read from a per-table file, the 1464-byte image gives the counts and the 1744-byte image of
    // 8.x the pupil's-average flag as they stand.
    DecodageDepuisFichierTable = true;
    for (const BuDisposition& c : {kBuDispositions[0], kBuDispositions[3]}) {
        SCOPED_TRACE(c.Nom);
        VersionFichierLu = c.Version;
        ConversionEnCours = true;
        const DispositionDisque& d = UniteBulletins().DispositionDeclaree();
        ASSERT_EQ(d.Taille, c.Taille);
        const std::vector<uint8_t> ancien = BuAncien(c);
        Bulletin b;
        UniteBulletins().InitialiserEnregistrement(&b);
        d.Decoder(ancien.data(), &b, UniteBulletins().Description());
        EXPECT_EQ(b.NombreAncien1, 5);
        EXPECT_EQ(b.NombreAncien2, 2);
        EXPECT_EQ(b.MoyenneEleve, c.Taille == 1464 ? 1 : 7);
        EXPECT_EQ(b.ASSR, c.Taille == 1464 ? 0 : 1);
    }
}

// The older single-file images: each byte lands at its current offset.
TEST_F(Bulletins, ImagesPlusAnciennesDuFichierDeBase) {
    const struct {
        const char* Nom;
        VersionFichier Version;
        uint32_t Taille;
        uint32_t Fonction; // signatory's function (the header name 31 or 41 bytes after)
        uint32_t CapaciteFonction;
        std::vector<std::pair<uint32_t, uint32_t>> Octets; // old offset, current offset
    } cas[] = {
        {"A", {1, 0, 0, 5}, 1288, 1223, 30, {{1210, 1362}, {1212, 1366}, {1222, 1386}}},
        {"B", {1, 0, 3, 0}, 1288, 1225, 30, {{1223, 1387}, {1224, 1388}}},
        {"C", {1, 5, 0, 0}, 1288, 1226, 30, {{1225, 1389}}},
        {"D", {2, 1, 0, 0}, 1292, 1229, 30, {{1214, 1366}, {1221, 1377}, {1228, 1389}}},
        {"E", {3, 0, 0, 1}, 1432, 1370, 30, {{1341, 1362}, {1354, 1377}, {1368, 1396}, {1369, 1397}}},
        {"F", {3, 5, 0, 0}, 1452, 1378, 40, {{1341, 1353}, {1348, 1361}, {1362, 1377}, {1375, 1392}, {1377, 1397}}},
        {"G", {4, 2, 0, 0}, 1460, 1388, 40, {{1348, 1361}, {1379, 1392}, {1381, 1397}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        essai::Disque o(c.Taille);
        o.U32(0, 0x30).Chaine(4, "Ancien").U32(16, 2);
        for (const auto& [ancien, courant] : c.Octets) o.Octet(ancien, uint8_t(0x80 | (courant & 0x3F)));
        o.Chaine(c.Fonction, "Le principal").Chaine(c.Fonction + c.CapaciteFonction + 1, "College");
        BulletinsDefinirTable();
        VersionFichierLu = c.Version;
        const std::vector<uint8_t> octets = o;
        FluxBaseMemoire flux(octets);
        BulletinsCharger(flux, 1);
        EXPECT_EQ(flux.Position(), octets.size());
        ASSERT_EQ(BulletinsNombre(), 1u);
        const Bulletin& b = BulletinCourant();
        EXPECT_EQ(b.Nom.Texte(), "Ancien");
        EXPECT_EQ(b.NombreRubriquesProfesseurs, 2);
        EXPECT_EQ(b.FonctionSignataire.Texte(), "Le principal");
        EXPECT_EQ(b.NomEntete.Texte(), "College");
        const auto* m = reinterpret_cast<const uint8_t*>(&b) + 4;
        for (const auto& [ancien, courant] : c.Octets) EXPECT_EQ(m[courant], 0x80 | (courant & 0x3F)) << ancien << " to " << courant;
    }
}

// A record of any image cut short fails the load with its French message and adds nothing.
TEST_F(Bulletins, ImageTronqueeEchoueSansRienAjouter) {
    for (const BuDisposition& c : kBuDispositions) {
        SCOPED_TRACE(c.Nom);
        BulletinsDefinirTable();
        VersionFichierLu = c.Version;
        std::vector<uint8_t> octets = BuAncien(c);
        octets.pop_back();
        FluxBaseMemoire flux(octets);
        try {
            BulletinsCharger(flux, 1);
            ADD_FAILURE() << "a record of " << octets.size() << " bytes was read";
        } catch (const EChargementBase& e) {
            EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
        }
        EXPECT_EQ(BulletinsNombre(), 0u);
    }
}

// The teachers flag is 1 on disk and after a read, whatever the record or the image holds.
TEST_F(Bulletins, DrapeauDesProfesseursToujoursA1) {
    BulletinsCreerParDefaut();
    Bulletin b = BulletinCourant();
    b.Professeurs_ = 0;
    ASSERT_TRUE(BulletinModifier(b));
    ASSERT_EQ(BulletinCourant().Professeurs_, 0);
    FluxBaseMemoire flux;
    BulletinsEnregistrer(flux, nullptr);
    ASSERT_EQ(flux.Octets().size(), 1876u);
    EXPECT_EQ(flux.Octets()[1366], 1);
    std::vector<uint8_t> image = flux.Octets();
    image[1366] = 0;
    BulletinsDefinirTable();
    FluxBaseMemoire relu(image);
    BulletinsCharger(relu, 1);
    ASSERT_TRUE(BulletinsTrouverParIdent(1));
    EXPECT_EQ(BulletinCourant().Professeurs_, 1);
}

// ---- mutators

TEST_F(Bulletins, NomsCoupesEtUniquesSansCasse) {
    BulletinsCreerParDefaut();
    ASSERT_TRUE(BulletinsCreer("Troisieme trimestre college"));
    EXPECT_EQ(BulletinCourant().Nom.Texte(), "Troisieme trimestre ");
    EXPECT_EQ(BulletinCourant().Nom.Texte().size(), 20u);
    ASSERT_TRUE(BulletinsCreer("Notes"));
    const uint32_t compteur = BuCompteur();
    const struct {
        const char* Nom;
        bool Accepte;
    } creations[] = {{"NOTES", false}, {"notes", false}, {"Troisieme trimestre !!", false}, {"Notes 2", true}};
    for (const auto& c : creations) {
        SCOPED_TRACE(c.Nom);
        essai::Journal journal;
        const uint32_t avant = BulletinsNombre();
        EXPECT_EQ(BulletinsCreer(c.Nom), c.Accepte);
        if (!c.Accepte) {
            EXPECT_EQ(BuCompteur(), compteur) << "the counter put back";
            EXPECT_EQ(BulletinsNombre(), avant);
            EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
            EXPECT_EQ(journal.Texte().find('M'), std::string::npos) << journal.Texte();
        }
    }
    // A rename to a taken name, case aside, is refused and leaves the name.
    ASSERT_TRUE(Aller("Notes 2"));
    {
        essai::Journal journal;
        EXPECT_FALSE(BulletinRenommer("nOtEs"));
        EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
        EXPECT_EQ(journal.Texte().find('M'), std::string::npos) << journal.Texte();
    }
    EXPECT_EQ(BulletinCourant().Nom.Texte(), "Notes 2");
    EXPECT_TRUE(BulletinRenommer("Un nom bien trop long pour tenir"));
    EXPECT_EQ(BulletinCourant().Nom.Texte(), "Un nom bien trop lon");
    Bulletin b = BulletinCourant();
    b.Nom.Affecter("NOTES");
    EXPECT_FALSE(BulletinModifier(b));
}

// Create, rewrite and rename journal their change and mark the base; so does a deletion now.
TEST_F(Bulletins, SuppressionMarqueLaBaseModifiee) {
    BulletinsCreerParDefaut();
    ASSERT_TRUE(BulletinsCreer("Notes"));
    essai::Journal::Observee = &UniteBulletins();
    {
        essai::Journal journal;
        BulletinSupprimer();
        EXPECT_EQ(journal.Texte(), "V1 S2/0:n2 M D1 |");
    }
    EXPECT_EQ(BulletinsNombre(), 1u);
    // The standard template is left, with nothing journalled.
    ASSERT_TRUE(Aller(BuStandard()));
    EXPECT_TRUE(BulletinEstStandard());
    {
        essai::Journal journal;
        BulletinSupprimer();
        EXPECT_EQ(journal.Texte(), "");
    }
    EXPECT_EQ(BulletinsNombre(), 1u);
    EXPECT_TRUE(BulletinEstUtilise()) << "record 1, used by no class";
}

// The preference that hides the general average rewrites every template; a walk stops at the first
// nonzero answer, which it returns, and keeps the cursor.
TEST_F(Bulletins, ParcoursEtMoyenneGenerale) {
    BulletinsCreerParDefaut();
    ASSERT_TRUE(BulletinsCreer("Deux"));
    ASSERT_TRUE(BulletinsCreer("Trois"));
    const auto moyennes = [] {
        std::string s;
        ParcourirNumeros(UniteBulletins().Table(), [&] {
            s += std::to_string(BulletinCourant().MoyenneGenerale);
            return false;
        });
        return s;
    };
    EXPECT_EQ(BulletinsParcourir(BulletinMasquerMoyenneGenerale, nullptr), 0u);
    EXPECT_EQ(moyennes(), "000");
    EXPECT_EQ(Numero(), 3u);
    EXPECT_EQ(BulletinsParcourir(BulletinAfficherMoyenneGenerale, nullptr), 0u);
    EXPECT_EQ(moyennes(), "111");
    uint32_t vus = 0;
    EXPECT_EQ(BulletinsParcourir([](void* d) { return ++*static_cast<uint32_t*>(d) == 2 ? 40u : 0u; }, &vus), 40u);
    EXPECT_EQ(vus, 2u);
    EXPECT_EQ(Numero(), 3u);
}

// ---- repairs

struct BuReparation {
    const char* Nom;
    void (*Poser)(Bulletin&);
    void (*Verifier)(const Bulletin&);
};

TEST_F(Bulletins, ReparationApresChargement) {
    const BuReparation cas[] = {
        {"teachers' count 5", [](Bulletin& b) { b.NombreRubriquesProfesseurs = 5; },
         [](const Bulletin& b) { EXPECT_EQ(b.NombreRubriquesProfesseurs, 3); }},
        {"negative count, compared unsigned", [](Bulletin& b) { b.NombreRubriquesProfesseurs = -1; },
         [](const Bulletin& b) { EXPECT_EQ(b.NombreRubriquesProfesseurs, 3); }},
        {"old counts 9 and 4", [](Bulletin& b) { b.NombreAncien1 = 9, b.NombreAncien2 = 4; },
         [](const Bulletin& b) { EXPECT_EQ(b.NombreAncien1, 7); EXPECT_EQ(b.NombreAncien2, 3); }},
        {"old counts 7 and 3 stay", [](Bulletin& b) { b.NombreAncien1 = 7, b.NombreAncien2 = 3; },
         [](const Bulletin& b) { EXPECT_EQ(b.NombreAncien1, 7); EXPECT_EQ(b.NombreAncien2, 3); }},
        {"flags 2 and 127", [](Bulletin& b) { b.MoyenneEleve = 2, b.Professeurs[1].Affichee = 127; },
         [](const Bulletin& b) { EXPECT_EQ(b.MoyenneEleve, 1); EXPECT_EQ(b.Professeurs[1].Affichee, 1); }},
        {"flag 200 stays", [](Bulletin& b) { b.MoyenneEleve = 200, b.Professeurs[2].Affichee = 200; },
         [](const Bulletin& b) { EXPECT_EQ(b.MoyenneEleve, 200); EXPECT_EQ(b.Professeurs[2].Affichee, 200); }},
        {"tolerance 70000", [](Bulletin& b) { b.ToleranceEvolution = 70000; },
         [](const Bulletin& b) { EXPECT_EQ(b.ToleranceEvolution, 0u); }},
        {"tolerance 65535 stays", [](Bulletin& b) { b.ToleranceEvolution = 65535; },
         [](const Bulletin& b) { EXPECT_EQ(b.ToleranceEvolution, 65535u); }},
        {"teachers flag 0", [](Bulletin& b) { b.Professeurs_ = 0; }, [](const Bulletin& b) { EXPECT_EQ(b.Professeurs_, 1); }},
    };
    for (const BuReparation& c : cas) {
        SCOPED_TRACE(c.Nom);
        BulletinsDefinirTable();
        BulletinsCreerParDefaut();
        Bulletin b = BulletinCourant();
        c.Poser(b);
        ASSERT_TRUE(BulletinModifier(b));
        // Nothing is repaired in a base of today read without a repair.
        BulletinsVerifierApresChargement(false);
        EXPECT_EQ(std::memcmp(&BulletinCourant(), &b, sizeof b), 0) << "left as it was";
        VersionFichierLu = {8, 0, 0, 13};
        BulletinsVerifierApresChargement(false);
        VersionFichierLu = VersionFichier{};
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        c.Verifier(BulletinCourant());
    }
}

// Flags that the repair leaves are never taken as numbers: the count of teachers' rubrics shown
// stays within 0 to 3, a rubric or zone out of range gives nothing.
TEST_F(Bulletins, ValeursLuesJamaisPrisesCommeIndex) {
    BulletinsCreerParDefaut();
    Bulletin b = BulletinCourant();
    b.Professeurs[0].Affichee = 200;
    b.Professeurs[1].Affichee = 0;
    b.Professeurs[2].Affichee = 255;
    ASSERT_TRUE(BulletinModifier(b));
    EXPECT_EQ(BulletinNombreAppreciationsProfesseurs(), 2);
    std::string texte = "x";
    for (int n : {-1, 0, 4, 200}) {
        BulletinLibelleAppreciationProfesseur(n, texte);
        EXPECT_EQ(texte, "") << n;
    }
    BulletinLibelleAppreciationProfesseur(1, texte);
    EXPECT_EQ(texte, TraduireCle("TvlBulletinAppreciations"));
    for (int zone : {-1, 7, 200}) {
        EXPECT_FALSE(BulletinZoneOrientationVisible(zone, AffichagePeriodes.Selection)) << zone;
        EXPECT_EQ(LibelleZoneOrientation(zone), "") << zone;
    }
    EXPECT_EQ(LibelleZoneOrientation(4), "D\xE9" "cision");
}

// ---- imports

TEST_F(Bulletins, ImportDUnModele) {
    BulletinsCreerParDefaut();
    ASSERT_TRUE(BulletinsCreer("Notes"));
    Bulletin lu = BulletinCourant();
    lu.MoyenneClasse = 0;
    lu.ToleranceEvolution = 12;
    EXPECT_TRUE(BulletinsImporterModele(lu));
    EXPECT_EQ(BulletinCourant().Nom.Texte(), "2_Notes");
    EXPECT_EQ(BulletinCourant().ToleranceEvolution, 12u) << "the copy's content, under its new name";
    EXPECT_EQ(BulletinCourant().Ident, 3u);
    EXPECT_FALSE(BulletinsImporterModele(lu)) << "its \"2_\" name is taken as well";
    lu.Nom.Affecter("Vingt caracteres pile");
    EXPECT_TRUE(BulletinsImporterModele(lu));
    EXPECT_TRUE(BulletinsImporterModele(lu));
    EXPECT_EQ(BulletinCourant().Nom.Texte(), "2_Vingt caracteres p");
    EXPECT_EQ(BulletinsNombre(), 5u);
}

// A template of another base with a value out of its bounds is refused whole, not created with it.
TEST_F(Bulletins, ImportDUnModeleHorsBornesRefuse) {
    BulletinsCreerParDefaut();
    const struct {
        const char* Quoi;
        std::function<void(Bulletin&)> Abimer;
    } cas[] = {
        {"average flag", [](Bulletin& b) { b.MoyenneEleve = 7; }},
        {"teacher rubric flag", [](Bulletin& b) { b.Professeurs[1].Affichee = 2; }},
        {"tolerance", [](Bulletin& b) { b.ToleranceEvolution = 70000; }},
        {"teacher rubrics", [](Bulletin& b) { b.NombreRubriquesProfesseurs = 4; }},
        {"negative count", [](Bulletin& b) { b.NombreAncien1 = -1; }},
        {"previous counts", [](Bulletin& b) { b.NombreAncien2 = 9; }},
    };
    const uint32_t avant = BulletinsNombre();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Quoi);
        Bulletin lu;
        UniteBulletins().InitialiserEnregistrement(&lu);
        lu.Nom.Affecter(std::string("Hors ") + c.Quoi);
        c.Abimer(lu);
        EXPECT_FALSE(BulletinsImporterModele(lu));
        EXPECT_EQ(BulletinsNombre(), avant);
    }
    Bulletin sain;
    UniteBulletins().InitialiserEnregistrement(&sain);
    sain.Nom.Affecter("Sain");
    EXPECT_TRUE(BulletinsImporterModele(sain));
}

// Another base's export: its first record and its "Standard" are left; a stream cut short
// imports nothing.
TEST_F(Bulletins, ImportDUneAutreBase) {
    BulletinsCreerParDefaut();
    ASSERT_TRUE(BulletinsCreer("Notes"));
    const auto image = [](const std::string& nom) {
        Bulletin b;
        UniteBulletins().InitialiserEnregistrement(&b);
        b.Ident = 77;
        b.Nom.Affecter(nom);
        return BuImage(b);
    };
    std::vector<uint8_t> octets;
    for (const char* nom : {"Premier", "Standard", "Notes", "Autre", "standard"}) {
        const auto i = image(nom);
        octets.insert(octets.end(), i.begin(), i.end());
    }
    {
        std::vector<uint8_t> coupe = octets;
        coupe.resize(coupe.size() - 10);
        FluxBaseMemoire flux(coupe);
        EXPECT_EQ(BulletinsImporterDUneAutreBase(flux), TraduireCle("TvlBulletinImportTronque"));
        EXPECT_EQ(BulletinsNombre(), 2u);
    }
    FluxBaseMemoire flux(octets);
    EXPECT_EQ(BulletinsImporterDUneAutreBase(flux), "");
    EXPECT_EQ(Noms(), (std::vector<std::string>{"2_Notes", "2_standard", "Autre", "Notes", BuStandard()}));
}

// The import of a chosen table from another base: its standard template is not taken; a template
// is added by the import of one template, under "2_" when its name is taken, and not at all when
// that name is taken as well.
TEST_F(Bulletins, DeclarationDImport) {
    TUniteTable* unite = nullptr;
    const DeclarationImport* d = ImportDeclare(6, &unite);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(unite, &UniteBulletins());
    EXPECT_EQ(d->IndexCle, 0u);
    BulletinsCreerParDefaut();
    ASSERT_TRUE(BulletinsCreer("Notes"));
    Bulletin lu;
    UniteBulletins().InitialiserEnregistrement(&lu);
    lu.Nom.Affecter(BuStandard());
    EXPECT_TRUE(d->Ignorer(&lu));
    lu.Nom.Affecter("Notes");
    EXPECT_FALSE(d->Ignorer(&lu));
    lu.ToleranceEvolution = 12;
    ASSERT_TRUE(d->Ajouter(&lu));
    EXPECT_EQ(BulletinCourant().Nom.Texte(), "2_Notes");
    EXPECT_EQ(BulletinCourant().ToleranceEvolution, 12u);
    EXPECT_FALSE(d->Ajouter(&lu)) << "\"2_Notes\" is taken now";
    lu.Nom.Affecter("Libre");
    EXPECT_TRUE(d->Ajouter(&lu));
    EXPECT_EQ(BulletinCourant().Nom.Texte(), "Libre");
    EXPECT_EQ(Noms(), (std::vector<std::string>{"2_Notes", "Libre", "Notes", BuStandard()}));
}

// A teacher's file: a template is paired by ident, then by name; one with no match is created
// with its name and the defaults.
TEST_F(Bulletins, FusionDUnFichierDeProfesseur) {
    essai::GardeCrochet<std::function<void(int, uint32_t, uint32_t)>> garde(FichierBaseDonnees.AjouterCorrespondanceIdent);
    std::vector<std::string> paires;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int t, uint32_t lu, uint32_t ici) {
        paires.push_back(std::to_string(t) + ":" + std::to_string(lu) + ">" + std::to_string(ici));
    };
    BulletinsCreerParDefaut();
    ASSERT_TRUE(BulletinsCreer("Notes"));
    std::vector<uint8_t> octets;
    for (const auto& [ident, nom] : std::vector<std::pair<uint32_t, std::string>>{{1, "Autre nom"}, {9, "NOTES"}, {12, "Nouveau"}}) {
        Bulletin b;
        UniteBulletins().InitialiserEnregistrement(&b);
        b.Ident = ident;
        b.Nom.Affecter(nom);
        b.MoyenneClasse = 0;
        const auto i = BuImage(b);
        octets.insert(octets.end(), i.begin(), i.end());
    }
    ModeTransfert = true;
    FluxBaseMemoire flux(octets);
    BulletinsCharger(flux, 3);
    ModeTransfert = false;
    EXPECT_EQ(paires, (std::vector<std::string>{"6:1>1", "6:9>2", "6:12>3"}));
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Notes", "Nouveau", BuStandard()}));
    ASSERT_TRUE(Aller("Nouveau"));
    EXPECT_EQ(BulletinCourant().MoyenneClasse, 1) << "created with the defaults";
}

// ---- over periods and classes

class BulletinsPeriodes : public essai::BaseLiensPeriodes {
protected:
    void SetUp() override {
        BaseLiensPeriodes::SetUp();
        // The fixture's template is record 1: it becomes the standard one.
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        ASSERT_TRUE(BulletinRenommer(BuStandard()));
    }
    void TearDown() override {
        AffichagePeriodes.Selection.Periode = periode_;
        BaseLiensPeriodes::TearDown();
    }
    uint32_t periode_ = AffichagePeriodes.Selection.Periode;
};

TEST_F(BulletinsPeriodes, ZonesDOrientationSelonLaPeriode) {
    // By zone: T1 T2 T3 S1 S2 year.
    const struct {
        int Zone;
        bool Visible[6];
    } cas[] = {
        {0, {false, false, false, false, false, false}}, {1, {false, true, false, true, false, false}},
        {2, {false, false, true, false, true, true}},     {3, {false, true, false, true, false, false}},
        {4, {false, false, true, false, true, true}},     {5, {false, false, false, false, false, false}},
        {6, {false, false, false, false, false, false}},
    };
    const uint32_t periodes[6] = {kPeriodeT1, kPeriodeT2, kPeriodeT3, kPeriodeS1, kPeriodeS2, kPeriodeAnnee};
    for (const auto& c : cas)
        for (int p = 0; p < 6; ++p) EXPECT_EQ(OrientationVisiblePourPeriode(periodes[p], c.Zone), c.Visible[p]) << c.Zone << " " << p;
    // The template's own flag comes first: zone 4 is printed in the third trimester unless cleared.
    ASSERT_TRUE(BulletinsCreer("Sans decision"));
    AffichagePeriodes.Selection.Periode = kPeriodeT3;
    EXPECT_TRUE(BulletinZoneOrientationVisible(4, AffichagePeriodes.Selection));
    Bulletin b = BulletinCourant();
    b.Orientations[4] = 0;
    ASSERT_TRUE(BulletinModifier(b));
    EXPECT_FALSE(BulletinZoneOrientationVisible(4, AffichagePeriodes.Selection));
    EXPECT_FALSE(BulletinZoneOrientationVisible(5, AffichagePeriodes.Selection));
}

TEST_F(BulletinsPeriodes, ToleranceAffectationEtPremiereColonne) {
    const uint32_t c = Classe("3A", 1);
    ASSERT_TRUE(BulletinsCreer("Tolerance"));
    const uint32_t evolution = StockageNumeroRecordCourant(UniteBulletins().Table());
    EXPECT_FALSE(BulletinEstUtilise());
    Bulletin b = BulletinCourant();
    b.ToleranceEvolution = 25;
    b.Professeurs[0].Affichee = 0;
    b.Professeurs[1].Affichee = 0;
    b.Professeurs[2].Affichee = 1;
    ASSERT_TRUE(BulletinModifier(b));
    if (!RelationsPeriodeClasseTrouver(c, kPeriodeT2)) {
        ASSERT_TRUE(CreerRelationPeriodeClasse(kPeriodeT2, c));
    }
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(c, kPeriodeT2));
    ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(evolution));
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), evolution));
    EXPECT_TRUE(BulletinEstAffecte());
    EXPECT_TRUE(BulletinEstUtilise());
    AffichagePeriodes.Selection.Periode = kPeriodeT2;
    EXPECT_EQ(BulletinToleranceClasse(c, AffichagePeriodes.Selection), TNote(2 * 256 + 50)) << "2.50";
    EXPECT_EQ(NotesDonnees.ToleranceEvolutionDixiemes(c, kPeriodeT2), 25u);
    EXPECT_EQ(NotesDonnees.PremiereColonneAppreciation(c, kPeriodeT2), 3);
    EXPECT_EQ(NotesDonnees.NomMaquette(evolution), "Tolerance");
    // Without a template of its own, the first by name (the standard one) answers; none shown gives
    // column 1.
    if (RelationsPeriodeClasseTrouver(c, kPeriodeT3)) ModifierBulletinRelationPeriodeClasse(0);
    AffichagePeriodes.Selection.Periode = kPeriodeT3;
    EXPECT_EQ(BulletinToleranceClasse(c, AffichagePeriodes.Selection), TNote(0));
    b.Professeurs[2].Affichee = 0;
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), evolution));
    ASSERT_TRUE(BulletinModifier(b));
    EXPECT_EQ(BulletinPremiereAppreciationProfesseur(c, kPeriodeT2), 1);
    EXPECT_EQ(BulletinPremiereAppreciationProfesseur(c, kPeriodeT3), 1);
}

} // namespace
