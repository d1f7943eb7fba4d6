// The column catalogue: its rows, lookups, availability by rights, defaults, and its stored block
// (golden bytes, round trip, damaged blocks refused or cut at whole rows).
#include <gtest/gtest.h>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "app/ProfesseursEssai.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/FichiersAnnexes.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/ColonnesListes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Stream.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

using namespace tvl;

namespace {

// The catalogue is global and has one current row, which each lookup moves. Tests find a row, then
// read or change it through LigneCouranteColonnes(), so any lookup placed between the two changes
// the row being read. In the flags, bit 1 is availability and bit 2 is the shown state: 15 is
// available and shown, 13 is available but hidden.
class Colonnes : public ::testing::Test {
protected:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    // Rebuilding before and after each test discards changed ranks, widths and flags, so neither
    // the next test here nor one outside this fixture inherits them.
    void SetUp() override { ConstruireCatalogueColonnes(); }
    void TearDown() override { ConstruireCatalogueColonnes(); }
    // Leaves the row it found current, and some tests go on to read other fields of that row. A
    // failed lookup is recorded but does not stop the test; the value returned is then that of
    // whichever row is current.
    static uint8_t Drapeaux(uint8_t genre, const char* nom) {
        EXPECT_TRUE(ChercherColonneListe(genre, nom)) << int(genre) << " " << nom;
        return LigneCouranteColonnes().Drapeaux;
    }
    // Every row's stored bytes, in index-3 order.
    static std::vector<uint8_t> Image() {
        // Goes through the real writer, so two images compare the header and every stored field of
        // every row at once.
        rtl::MemoryStream m;
        EXPECT_TRUE(EcrireColonnesListes(m));
        return m.Bytes();
    }
    // Builds one encoded row without touching the catalogue. The row starts zeroed, so the
    // captions, the printout mark and any width not given stay empty or zero. The widths are
    // copied without a bound: pass at most the ten that the row holds.
    static std::vector<uint8_t> Ligne(uint8_t genre, const char* nom, uint8_t drapeaux, uint32_t ordre,
                                      std::vector<int32_t> largeurs) {
        LigneColonneListe l{};
        l.GenreListe = genre;
        l.Nom.Affecter(nom);
        l.Drapeaux = drapeaux;
        l.Ordre = ordre;
        std::copy(largeurs.begin(), largeurs.end(), l.Largeurs);
        std::vector<uint8_t> o(kTailleLigneColonne);
        EncoderLigneColonne(l, o.data());
        return o;
    }
    // The count and row size in the header are taken as given and not derived from the rows, so a
    // test can announce five rows and supply two. A count of -1 is stored as four 0xFF bytes.
    static std::vector<uint8_t> Bloc(int32_t nombre, int32_t taille, const std::vector<std::vector<uint8_t>>& lignes) {
        std::vector<uint8_t> b(8);
        EcrireU32(uint32_t(nombre), b.data());
        EcrireU32(uint32_t(taille), b.data() + 4);
        for (const auto& l : lignes) b.insert(b.end(), l.begin(), l.end());
        return b;
    }
};

TEST_F(Colonnes, LeCatalogueTientSeptCentTrenteCinqLignesParGenre) {
    // 735 is the total over the 27 kinds, that is, the sum of the counts in the table below.
    // Adding a column to a kind means changing both.
    EXPECT_EQ(StockageNombreRecords(CatalogueColonnesListes), 735u);
    const std::map<int, int> attendus = {{0, 6},   {1, 6},   {2, 26},  {3, 26},  {4, 5},   {5, 5},   {6, 16},
                                         {7, 16},  {8, 101}, {9, 101}, {10, 101}, {11, 33}, {12, 33}, {13, 25},
                                         {14, 25}, {15, 4},  {16, 22}, {17, 22}, {18, 21}, {19, 21}, {20, 21},
                                         {21, 21}, {22, 16}, {23, 16}, {24, 18}, {25, 14}, {26, 14}};
    std::map<int, int> comptes, impressions;
    for (bool ok = StockageAllerAuPremier(CatalogueColonnesListes, 2); ok; ok = StockageAllerAuSuivant(CatalogueColonnesListes, 2)) {
        const LigneColonneListe& l = LigneCouranteColonnes();
        ++comptes[l.GenreListe];
        // Each printout row adds its mark of 1, so a sum equal to the row count means that the
        // whole kind is for printing, and a sum of 0 that none of it is.
        impressions[l.GenreListe] += l.Impression;
    }
    EXPECT_EQ(comptes, attendus);
    for (int g : {0, 2, 4, 6, 8, 10, 13, 15, 16, 18, 20, 22}) EXPECT_EQ(impressions[g], 0) << g;
    for (int g : {1, 3, 5, 7, 9, 11, 12, 14, 17, 19, 21, 23, 24, 25, 26}) EXPECT_EQ(impressions[g], attendus.at(g)) << g;
    // Index 2 starts each kind on its placeholder.
    ASSERT_TRUE(ChercherColonneListe(8, "ColEleveBidon"));
    EXPECT_EQ(LigneCouranteColonnes().Ordre, 0u);
    // Flags at creation: the absence counts of kinds 8 and 10, the hidden columns of kind 10.
    EXPECT_EQ(Drapeaux(8, "ColEleveNAbsence"), 0);
    EXPECT_EQ(Drapeaux(10, "ColEleveNRetard"), 0);
    EXPECT_EQ(Drapeaux(9, "ColEleveNAbsence"), 15);
    EXPECT_EQ(Drapeaux(10, "ColEleveClasse"), 15);
    EXPECT_EQ(Drapeaux(10, "ColEleveSexe"), 13);
}

// Two kinds of search are compared: the catalogue lookup takes a kind and a name and ignores case,
// while the PositionColonne functions compare case exactly and give 0 when the name is not found.
TEST_F(Colonnes, RechercheSansCasseEtPositionsExactes) {
    EXPECT_TRUE(ChercherColonneListe(2, "colprofnom"));
    EXPECT_EQ(LigneCouranteColonnes().Nom.Texte(), "ColProfNom");
    EXPECT_EQ(PositionColonneProfesseur("colprofnom"), 0);
    EXPECT_EQ(PositionColonneProfesseur("ColProfNom"), 2);
    // The name exists under kind 8, but a lookup stays within the kind it is given.
    EXPECT_FALSE(ChercherColonneListe(2, "ColEleveNom"));
    EXPECT_FALSE(ModifierDrapeauxColonneListe(2, "ColInconnue", true, 3));
    // The identifiers as they are spelt.
    EXPECT_EQ(PositionColonneEleve("ColELeveTelPort"), 17);
    EXPECT_EQ(PositionColonneEleve("ColEleveTelPort"), 0);
    EXPECT_EQ(PositionColonneAffichageEleve("ColAfficahgeDerogationEleve"), 6);
    EXPECT_EQ(PositionColonneGEleve("ColGEleveOptions"), 18);
    EXPECT_EQ(PositionColonneCEleve("ColCEleveDateSortieClasse"), 30);
    EXPECT_EQ(PositionColonneService("ColServiceJeuCoefficient"), 12);
    // Names are cut to 30 characters before any comparison.
    EXPECT_TRUE(ChercherColonneListe(16, "ColMaitreDeStageDateNaissEleveEtPlus"));
    EXPECT_EQ(PositionColonneMaitreDeStage("ColMaitreDeStageDateNaissEleveEtPlus"), 20);
    // One name, two rows (screen and printout) with the same captions.
    TraduireLibellesColonnes();
    ASSERT_TRUE(ChercherColonneListe(2, "ColProfNom"));
    // The texts are copied because the next lookup moves the current row to the printout's entry.
    const std::string court = LigneCouranteColonnes().LibelleCourt.Texte(), lng = LigneCouranteColonnes().LibelleLong.Texte();
    ASSERT_TRUE(ChercherColonneListe(3, "ColProfNom"));
    EXPECT_EQ(LigneCouranteColonnes().LibelleCourt.Texte(), court);
    EXPECT_EQ(LigneCouranteColonnes().LibelleLong.Texte(), lng);
    EXPECT_EQ(lng, "Nom");
    ASSERT_TRUE(ChercherColonneListe(24, "ColPunPubliSmsIco"));
    EXPECT_EQ(LigneCouranteColonnes().LibelleLong.Texte(), "");
    ASSERT_TRUE(ChercherColonneListe(18, "ColAbsenceEleveHeures"));
    EXPECT_EQ(LigneCouranteColonnes().LibelleLong.Texte(), "Heures cours");
    EXPECT_EQ(LigneCouranteColonnes().LibelleCourt.Texte(), "Heure");
    ASSERT_TRUE(ChercherColonneListe(11, "ColGEleveOptions"));
    // The literal is split because the "e" after \xE9 is itself a hexadecimal digit and would be
    // absorbed into the escape. The accented letter is a single byte here, not UTF-8.
    EXPECT_EQ(LigneCouranteColonnes().LibelleLong.Texte(), "Entr\xE9" "e dans le groupe");
}

// Pins the stored layout byte by byte, since blocks already written must stay readable. Offsets: 0
// printout, 1 kind, 2 name, 33 flags, 34 short caption, 40 long caption, 62 reserved, 64 rank, 68
// widths, 108 in all. Each text begins with its length byte, and numbers have their low byte
// first.
TEST_F(Colonnes, OctetsDUneLigneStockee) {
    TraduireLibellesColonnes();
    ASSERT_TRUE(ChercherColonneListe(2, "ColProfNom"));
    std::vector<uint8_t> o(kTailleLigneColonne);
    EncoderLigneColonne(LigneCouranteColonnes(), o.data());
    // Printout 0, kind 2, "ColProfNom" in 31 bytes, flags 15, "Nom" in 6 and 22 bytes, two zero
    // reserved bytes, rank 2, then the widths 95 100 105 160 180 200 230 230 230 230.
    const uint8_t attendu[108] = {
        0x00, 0x02, 0x0A, 'C', 'o', 'l', 'P', 'r', 'o', 'f', 'N', 'o', 'm', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0,    0,    0,    0,   0,   0,   0x0F, 0x03, 'N', 'o', 'm', 0, 0, 0x03, 'N', 'o', 'm', 0, 0, 0, 0, 0, 0, 0, 0,
        0,    0,    0,    0,   0,   0,   0,   0,   0,   0,   0x00, 0x00, 0x02, 0, 0, 0, 95, 0, 0, 0, 100, 0, 0, 0, 105,
        0,    0,    0,    160, 0,   0,   0,   180, 0,   0,   0,   200, 0,   0,   0,   230, 0, 0, 0, 230, 0, 0, 0, 230, 0,
        0,    0,    230,  0,   0,   0};
    EXPECT_EQ(std::memcmp(o.data(), attendu, 108), 0);
    // Length bytes are clamped to the field, whatever the buffer holds.
    LigneColonneListe l = LigneCouranteColonnes();
    l.Nom.Longueur = 200;
    l.LibelleCourt.Longueur = 200;
    l.LibelleLong.Longueur = 200;
    EncoderLigneColonne(l, o.data());
    // Each limit is the field's size less its length byte: 31 gives 30, 6 gives 5 and 22 gives 21.
    EXPECT_EQ(o[2], 30);
    EXPECT_EQ(o[34], 5);
    EXPECT_EQ(o[40], 21);
}

// Runs the same table twice, first as an ordinary teacher with ENT inactive, then as supervisor
// with ENT active. All three conditional rights therefore change together between the passes.
TEST_F(Colonnes, DisponibiliteSelonChaqueDroit) {
    struct Cas {
        uint8_t genre;
        const char* nom;
        int droit; // 0 administrator, 1 ENT, 2 outside teacher mode, 3 never, 4 always
    };
    const Cas cas[] = {
        {2, "ColProfConsultationCDT", 0},       {3, "ColProfConsultationCDT", 0},  {8, "ColEleveLogin", 0},
        {9, "ColEleveMotDePasse", 0},           {10, "ColEleveLoginENT", 0},       {13, "ColResponsableLogin", 0},
        {14, "ColResponsableMotDePasse", 0},    {16, "ColMaitreDeStageMotDePasse", 0}, {22, "ColInspecteurLogin", 0},
        {23, "ColInspecteurMotDePasse", 0},     {8, "ColEleveLoginENT", 1},        {13, "ColResponsableLoginENT", 1},
        {6, "ColClasseFamille", 2},             {2, "ColProfLoginInternet", 3},    {8, "ColEleveResp2LoginENT", 3},
        {9, "ColEleveContact3TelPro", 3},       {17, "ColMaitreDeStageNomEleve", 3}, {21, "ColPersonnelLogin", 3},
        {7, "ColClasseTauxAbs", 3},             {10, "ColEleveResp1LoginENT", 3},  {12, "ColCEleveOrphelin", 3},
        {2, "ColProfCorrespParentsDEleve", 4},
    };
    // the supervisor; or a teacher of the base, in teacher mode and no administrator
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    CreerBaseVide();
    ASSERT_TRUE(CreerProfesseur("DURAND", "Lucien"));
    // Relies on the teacher just created still being the current record of the table, whose number
    // is passed on.
    ASSERT_TRUE(essai::DonnerProfilProfesseur(StockageNumeroRecordCourant(UniteProfesseurs().Table()), "Enseignant", {}));
    for (bool oui : {false, true}) {
        // The second pass needs fresh flags. "ColEleveResp1LoginENT" loses its two low bits in the
        // first pass and is skipped in the second, so without this rebuild it could not read 13 at
        // the end.
        ConstruireCatalogueColonnes();
        if (oui) ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        else ASSERT_TRUE(connexion.ConnecterProfesseur("DURAND", essai::kSuperviseur.MotDePasse));
        // Set before the availability is applied, which depends on it. The fixture's guard puts
        // the previous hook back after the test.
        AdministrationEcrans.ActiviteENT = [oui] { return oui; };
        AppliquerDisponibiliteColonnes();
        for (const Cas& c : cas) {
            // With an active ENT connection the two kind-10 entries on ENT logins are skipped.
            if (oui && c.genre == 10) continue;
            // Case 4 is expected in both passes and case 3 in neither; the others follow the pass.
            // For example "ColEleveLogin" of kind 8, case 0, gives 0 for the teacher and 3 for the
            // supervisor.
            const bool attendu = c.droit == 4 || (c.droit != 3 && oui);
            // Both low bits are checked together: a column that is not available must not stay
            // marked as shown either.
            EXPECT_EQ(Drapeaux(c.genre, c.nom) & 3, attendu ? 3 : 0) << int(c.genre) << " " << c.nom << " " << oui;
        }
        for (uint8_t g = 0; g < kNombreGenresListe; ++g) {
            // The current row's buffer also serves as the search key. It needs a row to start
            // from, then takes kind g and rank 0, the placeholder's key in index 2. No
            // StockageModifierRecord follows, because these values are a key and not a change to
            // the row.
            ASSERT_TRUE(StockageAllerAuPremier(CatalogueColonnesListes, 2));
            LigneCouranteColonnes().GenreListe = g;
            LigneCouranteColonnes().Ordre = 0;
            StockageChercherCle(CatalogueColonnesListes, 2);
            EXPECT_EQ(LigneCouranteColonnes().Drapeaux & 1, 0) << "placeholder of " << int(g);
        }
        // Unlisted columns keep their flags; the ENT entries of kind 10 were skipped.
        EXPECT_EQ(Drapeaux(8, "ColEleveNom"), 15);
        if (oui) {
            EXPECT_EQ(Drapeaux(10, "ColEleveResp1LoginENT"), 13);
        }
    }
    connexion.QuitterModeEnseignant();
    FermerBase();
}

// Spoils some rows as a user would, resets screens and printouts, then checks that rank, width and
// shown state come back, except for kind 10.
TEST_F(Colonnes, ValeursParDefautParGenre) {
    AppliquerDisponibiliteColonnes();
    // The user's changes, then the resets.
    ASSERT_TRUE(ChercherColonneListe(8, "ColEleveAdresse1"));
    LigneCouranteColonnes().Ordre = 77;
    LigneCouranteColonnes().Largeurs[3] = 1;
    LigneCouranteColonnes().Drapeaux |= 2;
    // The assignments above change the current record's buffer; this call stores them. The reset
    // must then bring the rank from 77 back to 9 and the width from 1 to 150.
    StockageModifierRecord(CatalogueColonnesListes);
    ModifierDrapeauxColonneListe(10, "ColEleveNaissance", false, 2);
    InitialiserColonnesEcransParDefaut();
    InitialiserColonnesImpressionsParDefaut();
    ASSERT_TRUE(ChercherColonneListe(8, "ColEleveAdresse1"));
    EXPECT_EQ(LigneCouranteColonnes().Ordre, 9u);
    EXPECT_EQ(LigneCouranteColonnes().Largeurs[3], 150);
    // Ranks shown by default for pupils, on screen and in print. Rank 9, "ColEleveAdresse1", is
    // not among them, so the loop also proves that the bit set on it above was cleared.
    const std::vector<int> affiches8 = {3, 4, 7, 8, 20, 26, 29, 34, 36, 37};
    for (uint8_t g : {8, 9}) {
        // The placeholder has rank 0 and so comes first in its kind; walking index 2 from it
        // covers the kind, and the test on GenreListe stops at the next one.
        for (bool ok = ChercherColonneListe(g, "ColEleveBidon"); ok && LigneCouranteColonnes().GenreListe == g;
             ok = StockageAllerAuSuivant(CatalogueColonnesListes, 2)) {
            const LigneColonneListe& l = LigneCouranteColonnes();
            // A listed rank is not enough: a column that is not available stays hidden after the
            // reset.
            const bool attendu = (l.Drapeaux & 1) && std::count(affiches8.begin(), affiches8.end(), int(l.Ordre));
            EXPECT_EQ(bool(l.Drapeaux & 2), attendu) << int(g) << " " << l.Nom.Texte();
        }
    }
    EXPECT_EQ(Drapeaux(11, "ColGEleveOption2") & 2, 2);
    EXPECT_EQ(Drapeaux(12, "ColCEleveSexe") & 2, 0);
    EXPECT_EQ(Drapeaux(13, "ColResponsableSituation") & 2, 0);
    EXPECT_EQ(Drapeaux(13, "ColResponsableVille") & 2, 2);
    EXPECT_EQ(Drapeaux(20, "ColPersonnelLogin") & 3, 0);
    // Kind 10 has no reset.
    EXPECT_EQ(Drapeaux(10, "ColEleveNaissance") & 2, 0);
    // Hiding on the pupils screen leaves the pupils printout alone.
    ModifierDrapeauxColonneListe(8, "ColEleveNom", false, 2);
    EXPECT_EQ(Drapeaux(9, "ColEleveNom") & 2, 2);
}

// Writes a changed catalogue, rebuilds it, reads the block back and expects the same bytes.
TEST_F(Colonnes, AllerRetourDuBloc) {
    AppliquerDisponibiliteColonnes();
    InitialiserColonnesEcransParDefaut();
    ModifierDrapeauxColonneListe(8, "ColEleveVille", true, 2);
    ASSERT_TRUE(ChercherColonneListe(3, "ColProfVille"));
    // Extreme values on purpose: this rank fits only in an unsigned 32-bit field, and the width of
    // -4 must keep its sign.
    LigneCouranteColonnes().Ordre = 0xFFFFFFF0u;
    LigneCouranteColonnes().Largeurs[9] = -4;
    StockageModifierRecord(CatalogueColonnesListes);
    const std::vector<uint8_t> avant = Image();
    ASSERT_EQ(avant.size(), 8u + 735u * 108u);
    EXPECT_EQ(LireU32(avant.data()), 735u);
    EXPECT_EQ(LireU32(avant.data() + 4), 108u);

    ConstruireCatalogueColonnes();
    // Reading takes the shown bit from a stored row but not its availability, so availability has
    // to be applied first for the two images to match.
    AppliquerDisponibiliteColonnes();
    rtl::MemoryStream m(avant);
    EXPECT_TRUE(LireColonnesListes(m));
    EXPECT_EQ(m.Position(), int64_t(avant.size()));
    EXPECT_EQ(Image(), avant);
}

// Each damaged block is read into the same starting catalogue, then three things are checked: the
// result, where the stream stops, and whether the catalogue changed. A bad header is refused; a
// bad row is passed over and the read still succeeds.
TEST_F(Colonnes, BlocsStockesAbimes) {
    AppliquerDisponibiliteColonnes();
    InitialiserColonnesEcransParDefaut();
    const std::vector<uint8_t> intact = Image();
    const auto nom = Ligne(8, "ColEleveNom", 1, 5, {80, 90, 100, 110, 0, 0, 0, 0, 0, 0});
    const auto inconnue = Ligne(8, "ColEleveInconnue", 3, 2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    auto longue = Ligne(8, "ColEleveVille", 3, 4, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    // Written after encoding, because the encoder would have clamped the length to 30. The reader
    // must then leave "ColEleveVille" as it was.
    longue[2] = 200;
    struct Cas {
        const char* quoi;
        std::vector<uint8_t> octets;
        bool resultat;
        int64_t position;
        bool intouche;
    };
    const std::vector<uint8_t> taille104 = Bloc(1, 104, {nom});
    std::vector<uint8_t> court = Bloc(5, 108, {nom, inconnue});
    // Adds 50 zero bytes, less than half a row. The block is then 8 + 216 + 50 = 274 bytes long,
    // and reading must end at 224, before the cut row.
    court.resize(court.size() + 50);
    // Keep the short block last: the checks after the loop read the catalogue as that case left
    // it.
    const Cas cas[] = {
        {"taille 104", taille104, false, 8, true},
        {"en-tete coupe", {1, 0, 0, 0, 108, 0}, false, 6, true},
        {"nombre negatif", Bloc(-1, 108, {nom}), false, 8, true},
        {"nom inconnu", Bloc(1, 108, {inconnue}), true, 116, true},
        {"octet de longueur 200", Bloc(1, 108, {longue}), true, 116, true},
        // Two whole rows read, the third cut: the stream goes to P + 108 x (5 - 3).
        {"bloc court", court, true, 8 + 216, false},
    };
    for (const Cas& c : cas) {
        // The same three steps that produced the intact image, so any difference found afterwards
        // comes from the block just read.
        ConstruireCatalogueColonnes();
        AppliquerDisponibiliteColonnes();
        InitialiserColonnesEcransParDefaut();
        rtl::MemoryStream m(c.octets);
        EXPECT_EQ(LireColonnesListes(m), c.resultat) << c.quoi;
        EXPECT_EQ(m.Position(), c.position) << c.quoi;
        EXPECT_EQ(Image() == intact, c.intouche) << c.quoi;
    }
    // The whole row of the short block was taken: the shown bit alone (not availability), the rank,
    // and the widths with class 3 copied into classes 4 to 6.
    ASSERT_TRUE(ChercherColonneListe(8, "ColEleveNom"));
    const LigneColonneListe& l = LigneCouranteColonnes();
    // The stored flags were 1, that is, not shown. Only bit 2 is taken from them, so the row goes
    // from 15 to 13 and keeps its two upper bits.
    EXPECT_EQ(l.Drapeaux, 13);
    EXPECT_EQ(l.Ordre, 5u);
    EXPECT_EQ(std::vector<int32_t>(l.Largeurs, l.Largeurs + 10),
              (std::vector<int32_t>{80, 90, 100, 110, 110, 110, 110, 0, 0, 0}));
}

TEST_F(Colonnes, LignesSansEnteteDesFichiersAnnexes) {
    AppliquerDisponibiliteColonnes();
    InitialiserColonnesEcransParDefaut();
    auto sexe = Ligne(8, "ColEleveSexe", 1, 8, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0});
    std::vector<uint8_t> o = sexe;
    rtl::MemoryStream m(o);
    // With true as the last argument the sex column is shown although its stored flags, 1, say
    // hidden. The second read, with false, follows the row.
    LireColonnesListesSansEntete(m, 1, true);
    EXPECT_EQ(Drapeaux(8, "ColEleveSexe") & 2, 2);
    ASSERT_TRUE(ChercherColonneListe(8, "ColEleveSexe"));
    EXPECT_EQ(LigneCouranteColonnes().Largeurs[4], 0); // no width rule here
    rtl::MemoryStream n(o);
    LireColonnesListesSansEntete(n, 1, false);
    EXPECT_EQ(Drapeaux(8, "ColEleveSexe") & 2, 0);
    // A short stream raises after the whole rows.
    o.insert(o.end(), 20, 0);
    // Shown again first, so that finding it hidden after the exception proves that the whole row
    // was applied before the stream ran out. The stream holds 108 + 20 bytes where two rows need
    // 216.
    ModifierDrapeauxColonneListe(8, "ColEleveSexe", true, 2);
    rtl::MemoryStream p(o);
    EXPECT_THROW(LireColonnesListesSansEntete(p, 2, false), rtl::EReadError);
    EXPECT_EQ(Drapeaux(8, "ColEleveSexe") & 2, 0);
}

// An older base's ".cfg" gives its stored rows to the catalogue through the base files' reader: order
// taken, and before 1.0.10.0 the pupils' sex column shown whatever its row says.
TEST_F(Colonnes, LeFichierDeConfigurationDUneBaseAncienne) {
    // Builds a file image: 66 bytes of header with five 16-bit words from offset 2, low byte
    // first, then the row at offset 66. The first three words carry the version.
    const auto cfg = [](uint16_t majeure, uint16_t mineure, uint16_t revision, const std::vector<uint8_t>& ligne) {
        std::vector<uint8_t> o(2 + 64);
        const uint16_t mots[] = {majeure, mineure, revision, 0, 1};
        for (size_t i = 0; i < 5; ++i) {
            o[2 + 2 * i] = uint8_t(mots[i]);
            o[3 + 2 * i] = uint8_t(mots[i] >> 8);
        }
        o.insert(o.end(), ligne.begin(), ligne.end());
        o.insert(o.end(), 300, 0);  // the blocks after the rows, all at zero
        return o;
    };
    const auto cachee = Ligne(8, "ColEleveSexe", 1, 8, {1, 2, 3, 4, 5, 6, 7, 0, 0, 0});
    // The versions are 1.0.9, 1.0.10 and 1.1.0. The last has revision 0, below 10, yet counts as
    // newer, so the minor number must be compared before the revision.
    const struct {
        uint16_t mineure, revision;
        uint8_t affichee;
    } cas[] = {{0, 9, 2}, {0, 10, 0}, {1, 0, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.mineure) + "." + std::to_string(c.revision));
        // Starts each case with the column shown, so a hidden result can come only from the file's
        // row.
        ASSERT_TRUE(ModifierDrapeauxColonneListe(8, "ColEleveSexe", true, 2));
        LireFluxConfiguration(cfg(1, c.mineure, c.revision, cachee));
        EXPECT_EQ(Drapeaux(8, "ColEleveSexe") & 2, c.affichee);
        // Reads the row that Drapeaux left current on the line above.
        EXPECT_EQ(LigneCouranteColonnes().Ordre, 8u);
    }
    // Reading the stream also affects the configuration, which the fixture does not reset; it only
    // rebuilds the catalogue.
    InitialiserConfiguration();
}

TEST_F(Colonnes, LeBlocDesParametresEstInscritDansLaCoquille) {
    const auto& blocs = RegistreCoquille().BlocsParametres();
    const auto it = std::find_if(blocs.begin(), blocs.end(), [](const TBlocParametres& b) { return b.Cle == kBlocColonnesListes; });
    // Must stop the test on failure, since the iterator is dereferenced just below.
    ASSERT_NE(it, blocs.end());
    // Written, then read back through the registry.
    ModifierDrapeauxColonneListe(8, "ColEleveVille", true, 2);
    rtl::MemoryStream m;
    it->Ecrire(m);
    const std::vector<uint8_t> ecrit = m.Bytes();
    // Drops the change to "ColEleveVille", so that only the block can bring it back.
    ConstruireCatalogueColonnes();
    m.SetPosition(0);
    EXPECT_TRUE(it->Lire(m, 1));
    EXPECT_EQ(Image(), ecrit);
    // A damaged block: refused with a message, and the catalogue takes the base's defaults.
    std::vector<std::string> messages;
    // Declared after the message list, so it is destroyed first: the hook, which refers to that
    // list, is gone before the list is.
    essai::GardeCrochet<TProcAfficherMessage> garde(ProcAfficherMessage);
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return 0;
    };
    // The row size of 104 is enough to have the block refused; no row is needed.
    rtl::MemoryStream abime(Bloc(1, 104, {}));
    EXPECT_FALSE(it->Lire(abime, 1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("colonnes"), std::string::npos);
    // The column was shown by the block read earlier. Hidden now, it proves that the refusal put
    // defaults in place and did not just keep the previous catalogue.
    EXPECT_EQ(Drapeaux(8, "ColEleveVille") & 2, 0);
    EXPECT_EQ(Drapeaux(8, "ColEleveNom") & 2, 2);
    ASSERT_TRUE(ChercherColonneListe(8, "ColEleveNom"));
    EXPECT_EQ(LigneCouranteColonnes().LibelleLong.Texte(), "Nom");
}

TEST_F(Colonnes, PositionsSauveesEtCacheDesEleves) {
    ASSERT_TRUE(ChercherColonneListe(2, "ColProfNom"));
    ColonnesListesSauverPosition();
    ASSERT_TRUE(ChercherColonneListe(8, "ColEleveSexe"));
    ColonnesListesRestaurerPosition();
    EXPECT_EQ(LigneCouranteColonnes().Nom.Texte(), "ColProfNom");
    ColonnesListesRestaurerPosition(); // empty stack: nothing
    EXPECT_EQ(LigneCouranteColonnes().Nom.Texte(), "ColProfNom");

    CreerCacheListeEleves();
    // Refers to the cache's current record: the fields are filled in place, then the add stores
    // them. The second add presents the same pupil, 7, and is refused.
    auto& c = EnregistrementCourant<LigneCacheListeEleves>(CacheListeEleves);
    c.Eleve = 7;
    c.Groupes.Affecter("Latin, Grec");
    EXPECT_TRUE(StockageAjouterRecord(CacheListeEleves));
    EXPECT_FALSE(StockageAjouterRecord(CacheListeEleves)); // one row per pupil
    CreerCacheListeEleves();
    EXPECT_EQ(StockageNombreRecords(CacheListeEleves), 0u);
    LibererCacheListeEleves();
    EXPECT_EQ(CacheListeEleves, nullptr);
}

} // namespace
