// The report-card layout of a class: its lines built from the services (two groups of one teacher
// give one line), the stored orders renumbered 1..n and written only when they change, the
// alphabetical default by heading, groupings made and dissociated, moves of a line or a grouping,
// the copy of a model class, the customised-card flag, the options of one line and the default
// options given to the services that follow them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "marks/perso/LignesBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlSurMatiere.h"

namespace tvl {
namespace {

// Each test starts from an empty base holding classes 6A and 6B, with six services in 6A over five
// subjects. A test writes stored orders with Ordre or Changer, builds the lines with Ouvrir or
// ConstruireLignesBulletinClasse, then checks both sides: Lignes shows the lines built in memory,
// while Stocke and Lire show the service records. The two can differ until the lines are
// renumbered.
class LignesBulletinEssai : public ::testing::Test {
public:
    // These are all record numbers. A 0 in a service's Groupe means that the service has no group.
    uint32_t c6A = 0, c6B = 0, g1 = 0, g2 = 0, martin = 0, roux = 0;
    uint32_t maths = 0, anglais = 0, francais = 0, histoire = 0, physique = 0;
    uint32_t sMaths = 0, sAnglaisG1 = 0, sAnglaisG2 = 0, sFrancais = 0, sHistoire = 0, sPhysique = 0;
    uint32_t sciences = 0, langues = 0;
    // Copy of ParamServiceParDefaut, which outlives a single test and which two of the tests
    // overwrite; TearDown puts it back.
    uint8_t defauts[11] = {};

    void SetUp() override {
        // Saved before the first assertion: TearDown runs even when SetUp stops early, and would
        // otherwise restore zeros.
        std::memcpy(defauts, ParamServiceParDefaut, sizeof defauts);
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        c6A = Classe("6A");
        c6B = Classe("6B");
        // G2 is created before G1, and its ANGLAIS service before the one of G1, so a list reading
        // "G1 G2" cannot come from the creation order.
        ASSERT_TRUE(GroupesCreer("G2"));
        g2 = StockageNumeroRecordCourant(UniteGroupes().Table());
        ASSERT_TRUE(GroupesCreer("G1"));
        g1 = StockageNumeroRecordCourant(UniteGroupes().Table());
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerProfesseur("ROUX", "Tom"));
        roux = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        maths = Matiere("MATHEMATIQUES", "MATHS");
        anglais = Matiere("ANGLAIS", "AGL1");
        francais = Matiere("FRANCAIS", "FRANC");
        histoire = Matiere("HISTOIRE", "HIST");
        physique = Matiere("PHYSIQUE", "PHY");
        // MATHEMATIQUES comes first on purpose: the creation order is not the alphabetical one, so
        // the default order by label is really tested. The two ANGLAIS services share subject,
        // class and teacher and differ only by group.
        sMaths = Service(maths, c6A, 0, roux);
        sAnglaisG2 = Service(anglais, c6A, g2, martin);
        sAnglaisG1 = Service(anglais, c6A, g1, martin);
        sFrancais = Service(francais, c6A, 0, martin);
        sHistoire = Service(histoire, c6A, 0, roux);
        sPhysique = Service(physique, c6A, 0, roux);
        ASSERT_TRUE(CreerSurMatiere("sciences"));
        sciences = StockageNumeroRecordCourant(UniteSurMatieres().Table());
        ASSERT_TRUE(CreerSurMatiere("Langues"));
        langues = StockageNumeroRecordCourant(UniteSurMatieres().Table());
    }
    void TearDown() override {
        std::memcpy(ParamServiceParDefaut, defauts, sizeof defauts);
        LibererLignesBulletin();
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    // The helpers that return a value use EXPECT, because a fatal ASSERT needs a function
    // returning void. The number returned is that of the current record, so it has to be read
    // straight after the creation.
    static uint32_t Classe(const std::string& nom) {
        EXPECT_TRUE(CreerClasse(nom));
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
    static uint32_t Matiere(const std::string& libelle, const std::string& code) {
        EXPECT_TRUE(CreerMatiere(libelle, code, 0, 0, false)) << libelle;
        return StockageNumeroRecordCourant(UniteMatieres().Table());
    }
    // Inside the fixture this function hides the record type of the same name, which is why the
    // type is written tvl::Service throughout.
    static uint32_t Service(uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t prof) {
        tvl::Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.Groupe = groupe;
        s.Professeur = prof;
        EXPECT_TRUE(ServicesCreer(s, nullptr, false));
        return StockageNumeroRecordCourant(UniteServices().Table());
    }
    // Returns a copy, so a test can keep the values read before an operation and compare them with
    // a second reading afterwards.
    static tvl::Service Lire(uint32_t n) {
        TPositionSauvee p(UniteServices().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteServices().Table(), n));
        return ServiceCourant();
    }
    // Copies the record, lets f edit the copy and writes it back. The lines already in memory are
    // not rebuilt here, so a test reopens the class when it needs them to follow. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    template <class F>
    static void Changer(uint32_t n, F f) {
        TPositionSauvee p(UniteServices().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), n));
        tvl::Service r = ServiceCourant();
        f(r);
        ASSERT_TRUE(ServiceModifier(r));
    }
    // The defaults matter: Ordre(n, 3) stores 3.1 and also takes the service out of its grouping.
    // Regroupement and EstRegroupe are written together so that they agree.
    static void Ordre(uint32_t n, int32_t ordre, int32_t sousOrdre = 1, uint32_t regroupement = 0) {
        Changer(n, [&](tvl::Service& r) {
            r.Ordre = ordre;
            r.SousOrdre = sousOrdre;
            r.Regroupement = regroupement;
            r.EstRegroupe = regroupement != 0;
        });
    }
    // Reads the flag stored in the class record, as opposed to the result returned by
    // CalculerBulletinPersonnaliseClasse.
    static uint8_t Personnalise(uint32_t classe) {
        TPositionSauvee p(UniteClasses().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        return ClasseCourante().BulletinPersonnalise;
    }
    // The lines in display order: "order.sub-order SUBJECT[grouping]".
    static std::vector<std::string> Lignes() {
        // Walking the lines leaves the last one current, so a test must call
        // LignesBulletinAllerALigne again before it looks at a particular line.
        std::vector<std::string> l;
        for (uint32_t p = 1; p <= LignesBulletinNombre(); ++p) {
            EXPECT_TRUE(LignesBulletinAllerALigne(p));
            const LigneBulletin& x = LigneBulletinCourante();
            std::string t = std::to_string(x.Ordre) + "." + std::to_string(x.SousOrdre) + " " + LibelleMatiereLigne();
            // A line outside any grouping has a negative Regroupement, whereas a service record
            // has 0 there.
            if (x.Regroupement >= 0) t += "[" + LibelleRegroupementLigne() + "]";
            l.push_back(t);
        }
        return l;
    }
    // The stored order of each service, "order.sub-order".
    static std::string Stocke(uint32_t n) {
        const tvl::Service s = Lire(n);
        return std::to_string(s.Ordre) + "." + std::to_string(s.SousOrdre);
    }
    // Turns a display position into the record number that the grouping and moving functions take.
    // Positions shift after each change, so they are looked up again for every call. In a braced
    // list the calls run from left to right, which keeps the order of selection.
    static uint32_t LigneA(uint32_t position) {
        EXPECT_TRUE(LignesBulletinAllerALigne(position));
        return StockageNumeroRecordCourant(LignesBulletinTable());
    }
    // Building alone writes no order; the refresh that follows renumbers the lines and stores the
    // result in the services.
    void Ouvrir(uint32_t classe) {
        ConstruireLignesBulletinClasse(classe);
        RafraichirLignesBulletin(false, true);
    }
};

TEST_F(LignesBulletinEssai, UneLigneParMatiereEtProfesseur) {
    // A second FRANCAIS teacher brings the class to seven services; the two ANGLAIS groups merge,
    // which leaves six lines.
    Service(francais, c6A, 0, roux);
    ConstruireLignesBulletinClasse(c6A);
    ASSERT_EQ(LignesBulletinNombre(), 6u) << "two groups of one teacher: one line; two teachers: two lines";
    // Nothing placed yet: the lines follow the subjects' labels.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"-1.1 ANGLAIS", "-1.1 FRANCAIS", "-1.1 FRANCAIS", "-1.1 HISTOIRE",
                                                  "-1.1 MATHEMATIQUES", "-1.1 PHYSIQUE"}));
    // Position 1 is ANGLAIS, the line that stands for two services.
    ASSERT_TRUE(LignesBulletinAllerALigne(1));
    EXPECT_EQ(GroupesLigne(), "G1 G2 ");
    EXPECT_EQ(LigneBulletinCourante().Services.Nombre, 2u);
    // The -1 of the unplaced lines becomes 1 to 6, and both services behind the ANGLAIS line
    // receive the same 1.1.
    RenumeroterLignesBulletin();
    EXPECT_EQ(Stocke(sAnglaisG1), "1.1");
    EXPECT_EQ(Stocke(sAnglaisG2), "1.1");
    EXPECT_EQ(Stocke(sPhysique), "6.1");
}

// Take the ties {2, 2, 5, 5, 1}: PHYSIQUE has 1 and stays first, ANGLAIS and FRANCAIS share 2 and
// become 2 and 3, HISTOIRE and MATHEMATIQUES share 5 and become 4 and 5. An order of 0 means not
// placed: with {0, 4, 0, 1, 0}, MATHEMATIQUES gets 1, FRANCAIS 2, and the other three follow as 3,
// 4 and 5.
TEST_F(LignesBulletinEssai, OrdresStockesRenumerotes) {
    // Orders given to ANGLAIS, FRANCAIS, HISTOIRE, MATHEMATIQUES, PHYSIQUE; what opening the class stores.
    const struct {
        const char* Cas;
        std::vector<int32_t> Avant;
        std::vector<std::string> Apres;
    } cas[] = {
        {"gaps", {3, 7, 9, 12, 20}, {"1.1", "2.1", "3.1", "4.1", "5.1"}},
        {"ties broken by subject", {2, 2, 5, 5, 1}, {"2.1", "3.1", "4.1", "5.1", "1.1"}},
        {"unplaced after the placed, by subject", {0, 4, 0, 1, 0}, {"3.1", "2.1", "4.1", "1.1", "5.1"}},
        {"reversed", {5, 4, 3, 2, 1}, {"5.1", "4.1", "3.1", "2.1", "1.1"}},
    };
    const uint32_t services[] = {sAnglaisG1, sFrancais, sHistoire, sMaths, sPhysique};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // Every order is written again for each case, so nothing stored by the case before
        // remains. The index i ties together the service, its order before and its order after.
        for (size_t i = 0; i < 5; ++i) Ordre(services[i], c.Avant[i]);
        // The second ANGLAIS service belongs to the same line, so it is given the same order and
        // must come back with the same number.
        Ordre(sAnglaisG2, c.Avant[0]);
        Ouvrir(c6A);
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Stocke(services[i]), c.Apres[i]) << i;
        EXPECT_EQ(Stocke(sAnglaisG2), c.Apres[0]);
    }
}

TEST_F(LignesBulletinEssai, ClasseDejaOrdonneeNEcritRien) {
    // The first opening does write, since no order is stored yet. The journal is created after it
    // and so covers the second opening alone.
    Ouvrir(c6A);
    essai::Journal journal;
    Ouvrir(c6A);
    EXPECT_EQ(journal.Texte(), "");
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1.1 ANGLAIS", "2.1 FRANCAIS", "3.1 HISTOIRE", "4.1 MATHEMATIQUES", "5.1 PHYSIQUE"}));
}

TEST_F(LignesBulletinEssai, RegroupementCreeDissocie) {
    Ouvrir(c6A);
    // A new grouping goes last, its lines in the order they were chosen.
    RegrouperLignes({LigneA(5), LigneA(4)}, sciences, false);
    // Position 5 was PHYSIQUE and was chosen first, so it gets 4.1 and MATHEMATIQUES 4.2. The
    // three lines left outside keep 1 to 3.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1.1 ANGLAIS", "2.1 FRANCAIS", "3.1 HISTOIRE", "4.1 PHYSIQUE[sciences]",
                                                  "4.2 MATHEMATIQUES[sciences]"}));
    EXPECT_EQ(Lire(sMaths).Regroupement, sciences);
    EXPECT_EQ(Lire(sMaths).EstRegroupe, 1);
    EXPECT_EQ(Personnalise(c6A), 1);
    // A line joining an existing grouping takes its rank, after the grouping's first line.
    RegrouperLignes({LigneA(1)}, sciences, true);
    // ANGLAIS leaves order 1, so the orders behind it close up by one and the grouping goes from 4
    // to 3. ANGLAIS takes sub-order 2 and pushes MATHEMATIQUES to 3.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1.1 FRANCAIS", "2.1 HISTOIRE", "3.1 PHYSIQUE[sciences]", "3.2 ANGLAIS[sciences]",
                                                  "3.3 MATHEMATIQUES[sciences]"}));
    // HISTOIRE is in no grouping, yet it receives the value passed as the last argument.
    EXPECT_EQ(Lire(sHistoire).AfficherMoyenneRegroupement, 1) << "the grouping-average choice applied to all";
    EXPECT_TRUE(ClasseAfficherMoyenneRegroupement());
    // Dissociated lines go after every placed line, by subject.
    DissocierLignes({LigneA(5), LigneA(3)}, true);
    // ANGLAIS stays alone in the grouping, which survives with one line, and its sub-order drops
    // from 2 to 1.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1.1 FRANCAIS", "2.1 HISTOIRE", "3.1 ANGLAIS[sciences]", "4.1 MATHEMATIQUES",
                                                  "5.1 PHYSIQUE"}));
    EXPECT_EQ(Lire(sPhysique).Regroupement, 0u);
    EXPECT_EQ(Lire(sPhysique).EstRegroupe, 0);
}

TEST_F(LignesBulletinEssai, OrdreAlphabetiqueParIntitule) {
    // A grouping is filed under its own heading, not under its first subject: ANGLAIS, inside
    // "Langues", must land after HISTOIRE. PHYSIQUE is put before MATHEMATIQUES to show that the
    // inside of a grouping is not sorted.
    Ordre(sPhysique, 1, 1, sciences);
    Ordre(sMaths, 1, 2, sciences);
    Ordre(sHistoire, 2);
    Ordre(sAnglaisG1, 3, 1, langues);
    Ordre(sAnglaisG2, 3, 1, langues);
    Ordre(sFrancais, 4);
    Ouvrir(c6A);
    OrdonnerLignesAlphabetiquement();
    // Built again from the records, so the lines checked below reflect the stored orders.
    ConstruireLignesBulletinClasse(c6A);
    // "Langues" < "MATHEMATIQUES"... < "sciences": case is ignored; a grouping keeps its own order.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1.1 FRANCAIS", "2.1 HISTOIRE", "3.1 ANGLAIS[Langues]", "4.1 PHYSIQUE[sciences]",
                                                  "4.2 MATHEMATIQUES[sciences]"}));
    EXPECT_EQ(Stocke(sMaths), "4.2");
}

TEST_F(LignesBulletinEssai, DeplacementsAuxBouts) {
    Ordre(sAnglaisG1, 1);
    Ordre(sAnglaisG2, 1);
    Ordre(sMaths, 2, 1, sciences);
    Ordre(sPhysique, 2, 2, sciences);
    Ordre(sFrancais, 3);
    Ordre(sHistoire, 4);
    Ouvrir(c6A);
    const std::vector<std::string> depart = {"1.1 ANGLAIS", "2.1 MATHEMATIQUES[sciences]", "2.2 PHYSIQUE[sciences]", "3.1 FRANCAIS",
                                             "4.1 HISTOIRE"};
    ASSERT_EQ(Lignes(), depart);
    // Selections (display positions), the move, whether it moved, the lines after.
    const struct {
        // The rows run one after the other on the same class, so each starts from the lines the
        // row before left, and their order cannot be changed. The refused moves come first and all
        // leave the starting layout; in the last row position 3 is ANGLAIS, because the grouping
        // has already moved above it.
        const char* Cas;
        std::vector<uint32_t> Selection;
        bool Monter;
        bool Bouge;
        std::vector<std::string> Apres;
    } cas[] = {
        {"top line up", {1}, true, false, depart},
        {"bottom line down", {5}, false, false, depart},
        {"first of its grouping up", {2}, true, false, depart},
        {"last of its grouping down", {3}, false, false, depart},
        {"two lines of different orders", {1, 2}, false, false, depart},
        {"inside the grouping",
         {3},
         true,
         true,
         {"1.1 ANGLAIS", "2.1 PHYSIQUE[sciences]", "2.2 MATHEMATIQUES[sciences]", "3.1 FRANCAIS", "4.1 HISTOIRE"}},
        {"the whole grouping up",
         {2, 3},
         true,
         true,
         {"1.1 PHYSIQUE[sciences]", "1.2 MATHEMATIQUES[sciences]", "2.1 ANGLAIS", "3.1 FRANCAIS", "4.1 HISTOIRE"}},
        {"a line down past the grouping",
         {3},
         false,
         true,
         {"1.1 PHYSIQUE[sciences]", "1.2 MATHEMATIQUES[sciences]", "2.1 FRANCAIS", "3.1 ANGLAIS", "4.1 HISTOIRE"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        std::vector<uint32_t> lignes;
        // The whole selection is resolved to record numbers before the journal starts and before
        // anything moves.
        for (uint32_t p : c.Selection) lignes.push_back(LigneA(p));
        essai::Journal journal;
        // A single line of a grouping moves only inside it and is refused at either end. Selecting
        // all its lines moves the grouping as a block: with {2, 3} going up, orders 2 and 1 change
        // places and the sub-orders stay.
        EXPECT_EQ(c.Monter ? MonterLignes(lignes) : DescendreLignes(lignes), c.Bouge);
        EXPECT_EQ(Lignes(), c.Apres);
        if (!c.Bouge) {
            EXPECT_EQ(journal.Texte(), "") << "nothing written";
        }
    }
    // The records follow the lines: ANGLAIS went from 1 to 2 when the grouping passed it, then to
    // 3 when it went down; MATHEMATIQUES became second in the grouping, then followed it to order
    // 1.
    EXPECT_EQ(Stocke(sAnglaisG1), "3.1");
    EXPECT_EQ(Stocke(sMaths), "1.2");
}

TEST_F(LignesBulletinEssai, DrapeauBulletinPersonnalise) {
    Ouvrir(c6A);
    EXPECT_FALSE(CalculerBulletinPersonnaliseClasse());
    EXPECT_EQ(Personnalise(c6A), 0);
    // The move updates the stored flag by itself; the test does not ask for the calculation here.
    ASSERT_TRUE(DescendreLignes({LigneA(1)}));
    EXPECT_EQ(Personnalise(c6A), 1);
    // With true as its first argument the refresh restores the alphabetical order, so the flag
    // must fall back to 0 although the lines were moved before.
    RafraichirLignesBulletin(true, false);
    EXPECT_FALSE(CalculerBulletinPersonnaliseClasse()) << "back to the alphabetical order";
    EXPECT_EQ(Personnalise(c6A), 0);
}

TEST_F(LignesBulletinEssai, CopieDUneClasseModele) {
    // MATHEMATIQUES has another teacher here than in 6A, and still takes the model's layout: the
    // match is by subject.
    const uint32_t sMaths6B = Service(maths, c6B, 0, martin);
    const uint32_t sAnglais6B = Service(anglais, c6B, 0, martin);
    const uint32_t sChimie6B = Service(Matiere("CHIMIE", "CHIM"), c6B, 0, martin);
    Ordre(sMaths, 1, 1, sciences);
    Ordre(sPhysique, 1, 2, sciences);
    Ordre(sAnglaisG1, 2);
    Ordre(sAnglaisG2, 2);
    Ordre(sFrancais, 3);
    Ordre(sHistoire, 4);
    // Only the G1 service is customised, although the model's ANGLAIS line also covers G2; the
    // service of 6B must still come out customised.
    Changer(sAnglaisG1, [](tvl::Service& r) {
        r.AfficherMoyenneMatiere = 1;
        r.Personnalise = 1;
    });
    CopierPresentationClasseModele(c6A, {c6B});
    // The copy leaves the target class open, so Lignes shows 6B without another call to Ouvrir.
    // PHYSIQUE is not taught there, and the grouping is left with one line.
    EXPECT_EQ(ClasseLignesBulletin(), c6B);
    // The model's subjects keep its layout; CHIMIE, which the model does not teach, goes last.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1.1 MATHEMATIQUES[sciences]", "2.1 ANGLAIS", "3.1 CHIMIE"}));
    EXPECT_EQ(Lire(sMaths6B).Regroupement, sciences);
    EXPECT_EQ(Lire(sAnglais6B).Personnalise, 1);
    EXPECT_EQ(Stocke(sChimie6B), "3.1");
    EXPECT_EQ(Personnalise(c6B), 1);
}

TEST_F(LignesBulletinEssai, OptionsDUneLigne) {
    // The lambda returns a value, so it has to use EXPECT rather than ASSERT.
    const uint32_t ecrit = [&] {
        EXPECT_TRUE(CreerSousMatiere(maths, "Ecrit"));
        return StockageNumeroRecordCourant(UniteSousMatieres().Table());
    }();
    ASSERT_TRUE(CreerSousService(sMaths, ecrit, 256));
    Ouvrir(c6A);
    // In label order MATHEMATIQUES comes fourth, after ANGLAIS, FRANCAIS and HISTOIRE. The next
    // assertion stops the test if another line is current, as everything below edits the current
    // line.
    ASSERT_TRUE(LignesBulletinAllerALigne(4));
    ASSERT_EQ(LibelleMatiereLigne(), "MATHEMATIQUES");
    EXPECT_EQ(NombreSousLignesLigne(), 1u);
    EXPECT_EQ(LibelleSousLigne(1), "Ecrit");
    // Sub-services hidden: hiding the subject average is refused, and so is the appraisal option.
    ASSERT_TRUE(ModifierOptionLigne(kOptionSousServices, false));
    EXPECT_EQ(Lire(sMaths).AfficherMoyenneMatiere, 1);
    EXPECT_FALSE(ModifierOptionLigne(kOptionMoyenneMatiere, false));
    EXPECT_FALSE(ModifierOptionLigne(kOptionSaisieAppreciation, true));
    EXPECT_EQ(Lire(sMaths).AfficherMoyenneMatiere, 1);
    // Shown: hiding the average keeps the sub-services shown.
    ASSERT_TRUE(ModifierOptionLigne(kOptionSousServices, true));
    // One option drives two fields of the record, AfficherSousMatieres and AfficherSousServices.
    EXPECT_EQ(Lire(sMaths).AfficherSousMatieres, 1);
    ASSERT_TRUE(ModifierOptionLigne(kOptionMoyenneMatiere, false));
    EXPECT_EQ(Lire(sMaths).AfficherMoyenneMatiere, 0);
    EXPECT_EQ(Lire(sMaths).AfficherSousServices, 1);
    // The line in memory follows the write at once, without reopening the class.
    EXPECT_EQ(LigneBulletinCourante().MoyenneAffichee, 0);
    EXPECT_EQ(Personnalise(c6A), 1) << "a line showing its sub-services";
    // Customised, then back on the defaults.
    AppliquerParametresParDefautLigne(false);
    EXPECT_EQ(Lire(sMaths).Personnalise, 1);
    // Everything is cleared except bytes 2 and 6, so a 1 found in the record below can be traced
    // to those two. The subject average was 0 just before, so its 1 proves that the defaults were
    // applied.
    for (uint8_t& b : ParamServiceParDefaut) b = 0;
    ParamServiceParDefaut[2] = ParamServiceParDefaut[6] = 1;
    AppliquerParametresParDefautLigne(true);
    const tvl::Service s = Lire(sMaths);
    EXPECT_EQ(s.Personnalise, 0);
    EXPECT_EQ(s.AfficherSousServices, 0);
    EXPECT_EQ(s.AfficherMoyenneMatiere, 1);
    EXPECT_EQ(s.AfficherEnseignantResponsable, 1) << "one sub-service teacher: byte 6";
}

TEST_F(LignesBulletinEssai, OptionsParDefautSelonLesSousServices) {
    // MATHEMATIQUES without sub-service, FRANCAIS with one of its own teacher, HISTOIRE with two teachers.
    const auto sousService = [](uint32_t matiere, uint32_t principal, const char* nom, uint32_t prof) {
        ASSERT_TRUE(CreerSousMatiere(matiere, nom));
        ASSERT_TRUE(CreerSousService(principal, StockageNumeroRecordCourant(UniteSousMatieres().Table()), 256));
        // The sub-service just created is the current record, and its teacher is set afterwards.
        // HISTOIRE therefore ends up with two sub-service teachers, MARTIN and ROUX.
        const uint32_t n = StockageNumeroRecordCourant(UniteServices().Table());
        Changer(n, [prof](tvl::Service& r) { r.Professeur = prof; });
    };
    sousService(francais, sFrancais, "Ecrit", martin);
    sousService(histoire, sHistoire, "Ecrit", martin);
    sousService(histoire, sHistoire, "Oral", roux);
    Changer(sPhysique, [](tvl::Service& r) { r.Personnalise = 1; });
    // Taken once the customised flag is set, so that the final comparison covers nothing but the
    // effect of applying the defaults.
    const tvl::Service physique = Lire(sPhysique);
    // The byte that decides AfficherEnseignantResponsable depends on the sub-services: 5 when
    // there is none, 6 when they have one teacher, 4 when they have several.
    const struct {
        int Octet;
        uint32_t Service;
    } cas[] = {{5, sMaths}, {6, sFrancais}, {4, sHistoire}};
    // Only one of bytes 4 to 6 is set in each round, so exactly one of the three services must
    // show the option. The others must also lose what an earlier round gave them: MATHEMATIQUES
    // gets 1 in the first round and 0 in the second.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Octet);
        for (uint8_t& b : ParamServiceParDefaut) b = 0;
        ParamServiceParDefaut[c.Octet] = 1;
        ParamServiceParDefaut[7] = ParamServiceParDefaut[8] = 1;
        AppliquerParametresServicesParDefaut();
        for (uint32_t s : {sMaths, sFrancais, sHistoire}) {
            EXPECT_EQ(Lire(s).AfficherEnseignantResponsable, s == c.Service ? 1 : 0) << s;
            // Bytes 7 and 8 only for the sub-services of several teachers.
            EXPECT_EQ(Lire(s).AfficherEnseignantsSurMemeLigne, s == sHistoire ? 1 : 0) << s;
        }
    }
    // Read after all three rounds; the whole record is compared, so a change to any field would be
    // noticed.
    const tvl::Service apres = Lire(sPhysique);
    EXPECT_EQ(std::memcmp(&physique, &apres, sizeof apres), 0) << "a customised service keeps its options";
}

} // namespace
} // namespace tvl
