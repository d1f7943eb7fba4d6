// A staff member's user account in its two combos with the password as each user may see it; and
// the extraction of the teachers by subject equivalences, ticked and unticked with the mouse, the
// extraction checked in the base after each "Extraire".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "dialogs/ComptesAgents.h"
#include "dialogs/ExtractionProfesseurs.h"
#include "foundation/Codage.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "objectdb/Traduction.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CrochetsTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {
namespace {

// Gives the items in display order, converted to the ANSI text the tables use, so that one
// comparison with a V checks content, count and order together.
std::vector<std::string> ElementsComptes(const QComboBox& c) {
    std::vector<std::string> v;
    for (int i = 0; i < c.count(); ++i) v.push_back(vcl::QStringToAnsi(c.itemText(i)));
    return v;
}
using V = std::vector<std::string>;

// Builds a users base with two groups and three accounts. ABC has a password and DEF keeps the
// default one, while ENT stands for the web account that the combo must leave out. The screen is
// given record numbers, hence numeros, whereas the group assignment takes the Ident.
class ComptesAgents : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserBaseUtilisateurs();
        // A null buffer of length zero gives a base with the built-in accounts, so no file is
        // needed.
        ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
        const uint32_t bidon = ChercherIdentProfilServeur("Bidon");
        ASSERT_TRUE(CreerGroupeUtilisateurs("Vie scolaire"));
        // Read before "Intendance" is created, because the creation moves the current group. The
        // three accounts thus go into "Vie scolaire", which the test expects to see selected.
        const uint32_t groupe = GroupeUtilisateursCourant().Ident;
        ASSERT_TRUE(CreerGroupeUtilisateurs("Intendance"));
        // The order fixes the indexes in numeros: 0 for ABC, 1 for ENT, 2 for DEF. ENT is put
        // between the two others, so a list that kept it would differ from the expected pair.
        for (const char* code : {"ABC", "ENT", "DEF"}) {
            ASSERT_TRUE(CreerUtilisateur(code));
            AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, groupe, bidon);
            numeros.push_back(StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs));
        }
        // The loop leaves DEF as the current user, and the password change works on the current
        // one, so ABC must be found again first. DEF must stay without a password of its own for
        // the third case of the test.
        ASSERT_TRUE(ChercherUtilisateurParCode("ABC"));
        ASSERT_TRUE(ChangerMotDePasseUtilisateur(TMotDePasse::Coder("Sesame42", {}), true));
    }
    void TearDown() override {
        // The connected user's code is a global that the test sets for each case; left filled, it
        // would carry over into the next test.
        CodeUtilisateurCourant.clear();
        ViderBaseUtilisateurs();
        ReinitialiserCrochetsTables();
    }
    std::vector<uint32_t> numeros; // ABC, ENT, DEF
};

TEST_F(ComptesAgents, CombosEtMotDePasse) {
    QComboBox utilisateurs, groupes;
    uint8_t genre = 99;
    struct Cas {
        const char* connecte;
        uint32_t utilisateur;
        std::string attendu;
    };
    const Cas cas[] = {
        {"SPR", numeros[0], "*****"}, // not even an administrator reads it
        {"DEF", numeros[0], "*****"},
        {"SPR", numeros[2], "avant"},    // the default password leaves the text as it was
    };
    // The same two combos serve for the three passes and are not emptied here. The exact lists
    // therefore also show that each call replaces the items instead of adding to them.
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.connecte) + " " + std::to_string(c.utilisateur));
        CodeUtilisateurCourant = c.connecte;
        // Set again for each pass, otherwise the third case would find the "*****" of the second
        // and could not tell an untouched text from a masked one.
        std::string mdp = "avant";
        AfficherCompteUtilisateurAgent(c.utilisateur, &utilisateurs, &groupes, mdp, genre);
        EXPECT_EQ(mdp, c.attendu);
        EXPECT_EQ(ElementsComptes(utilisateurs), (V{"ABC", "DEF"})) << "neither the web account nor the guest";
        // the teachers' group, which the users base gives the guest, is of that kind too
        EXPECT_EQ(ElementsComptes(groupes), (V{TraduireCle("GroupeUtilisateursProfesseurs"), "Vie scolaire", "Intendance"}))
            << "the groups of the user's kind";
        EXPECT_EQ(vcl::QStringToAnsi(groupes.currentText()), "Vie scolaire");
        EXPECT_EQ(genre, ngModification);
    }
    EXPECT_EQ(vcl::QStringToAnsi(utilisateurs.currentText()), "DEF");
    std::string mdp = "x";
    // Record 0 stands for no account: the users' list is emptied, no group is selected and the
    // password text is cleared, unlike the default password, which leaves the text alone.
    AfficherCompteUtilisateurAgent(0, &utilisateurs, &groupes, mdp, genre);
    EXPECT_EQ(utilisateurs.count(), 0);
    EXPECT_EQ(groupes.currentIndex(), -1);
    EXPECT_EQ(mdp, "");
    RemplirComboGroupesUtilisateurs(&groupes, ngAdministration);
    EXPECT_EQ(groupes.count(), 1);
    EXPECT_EQ(groupes.currentIndex(), -1) << "no item chosen";
}

// Sets up four teachers for two subject equivalences: MARTIN and DURAND teach Zoologie, BERNARD
// teaches Astronomie and PETIT has no service. DURAND is historical, so he must stay out although
// his subject is ticked.
class Extraction : public ::testing::Test {
protected:
    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        for (const char* l : {"Zoologie", "Astronomie"})
            ASSERT_TRUE(CreerCorrespondanceMetaMatiere(NormaliserLibelleMatiere(l), l, l));
        struct P {
            const char* nom;
            const char* matiere;
            bool historique;
        };
        for (const P& p : {P{"MARTIN", "Zoologie", false}, P{"BERNARD", "Astronomie", false}, P{"DURAND", "Zoologie", true},
                           P{"PETIT", "", false}}) {
            ASSERT_TRUE(CreerProfesseur(p.nom, "A"));
            const uint32_t prof = StockageNumeroRecordCourant(UniteProfesseurs().Table());
            profs.push_back(prof);
            if (*p.matiere) {
                // DURAND shares MARTIN's subject, so it is looked up before being created. The
                // code is the first three letters of the label, "Zoo" or "Ast".
                if (!MatieresChercherParLibelleEtCode(p.matiere, std::string(p.matiere).substr(0, 3))) {
                    ASSERT_TRUE(CreerMatiere(p.matiere, std::string(p.matiere).substr(0, 3), 0, 0x00A0A0, false));
                }
                // Searched again so that the subject is the current record whichever way the test
                // above went; its record number is read just below.
                ASSERT_TRUE(MatieresChercherParLibelleEtCode(p.matiere, std::string(p.matiere).substr(0, 3)));
                Service s;
                ServicesInitialiserEnregistrement(s);
                s.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
                s.Professeur = prof;
                s.Classe = classe;
                ASSERT_TRUE(ServicesCreer(s, nullptr, true));
            }
            if (p.historique) {
                // The historical mark is set on the current record, so the teacher is made current
                // again first. It comes after the service, so that DURAND is really linked to
                // Zoologie.
                ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), prof));
                ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(true));
            }
        }
        ExtraireTousProfesseurs(true);
    }
    void TearDown() override { FermerBase(); }
    // Follows the order of profs, so an expected vector reads MARTIN, BERNARD, DURAND, PETIT.
    std::vector<bool> Extraits() const {
        std::vector<bool> v;
        for (uint32_t p : profs) v.push_back(ProfesseurEstExtrait(p));
        return v;
    }
    // Finds the grid row of an equivalence from its place in the table's index 2. Positions count
    // from 1 and rows from 0, with the fixed rows on top: position 2 under one fixed row gives 2 -
    // 1 + 1 = 2. An unknown label gives -1. The screen must be open, since FicheExtraction is
    // read.
    static int Ligne(const char* libelle) {
        TTableStockage* t = UniteCorrespondancesMetaMatiere().Table();
        TPositionSauvee p(t);
        CorrespondanceMetaMatiereCourante().Libelle.Affecter(libelle);
        if (!TrouverCorrespondanceMatiere()) return -1;
        return int(StockagePositionCourante(t, 2)) - 1 + FicheExtraction->ListeMatieres->FixedRows();
    }
    static void Cliquer(int row) {
        TVyxStringList* l = FicheExtraction->ListeMatieres;
        // Scrolled as a user would, with the scroll bar, until the row shows.
        vcl::TRect r;
        for (int i = 0; i < 2000; ++i) {
            l->RectangleCellule(0, row, r);
            // The cell must have a height and lie wholly inside the client area; a row cut by the
            // edge is scrolled further. The loop's bound keeps a row that never shows from hanging
            // the test.
            if (r.Bottom > r.Top && r.Top >= 0 && r.Bottom <= l->Client()->height()) break;
            l->verticalScrollBar()->triggerAction(row < l->TopRow() ? QAbstractSlider::SliderSingleStepSub
                                                                    : QAbstractSlider::SliderSingleStepAdd);
        }
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    std::vector<uint32_t> profs; // MARTIN, BERNARD, DURAND (historical), PETIT
};

TEST_F(Extraction, CocherDecocherEtExtraire) {
    std::vector<bool> apresZoologie, apresDeux;
    // Both start at the opposite of what is expected, so the checks fail if the answering function
    // never runs.
    bool actifVide = true, actifUn = false;
    test::Repondeur<TFicheExtraction> r([&](TFicheExtraction* f) {
        // Three clicks on one row tick it, untick it and tick it again. The button is read after
        // the second, with nothing ticked, and after the third.
        Cliquer(Ligne("Zoologie"));
        Cliquer(Ligne("Zoologie"));
        actifVide = f->BtnValider->Enabled();
        Cliquer(Ligne("Zoologie"));
        actifUn = f->BtnValider->Enabled();
        Cliquer(f->BtnValider);
        apresZoologie = Extraits();
        // Zoologie is still ticked here, so the second extraction covers both equivalences.
        Cliquer(Ligne("Astronomie"));
        Cliquer(f->BtnValider);
        apresDeux = Extraits();
        test::SauverImage(f, "extraction-professeurs");
        Cliquer(f->BtnFermer);
    });
    // Record 1 is the default teacher, checked apart at the end. MARTIN must be another record, or
    // his extraction would upset that check.
    ASSERT_NE(profs[0], 1u);
    const bool defautAvant = ProfesseurEstExtrait(1);
    // Returns once the function above has clicked BtnFermer, so the captured values are ready for
    // the checks that follow.
    OuvrirExtractionProfesseurs();
    EXPECT_FALSE(actifVide) << "no tick left: Extraire disabled";
    EXPECT_TRUE(actifUn);
    EXPECT_EQ(apresZoologie, (std::vector<bool>{true, false, false, false})) << "the historical teacher left out";
    EXPECT_EQ(apresDeux, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(ProfesseurEstExtrait(1), defautAvant) << "the default teacher left alone";
}

} // namespace
} // namespace tvl
