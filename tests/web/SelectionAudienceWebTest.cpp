// The audience chooser of a web item as a user drives it, with the mouse and the arrows, on a small
// school made on disk by the secretary "SEC" (modification group): two levels in use and one whose
// only class is historical, two groups, two teachers and a historical one, an agenda event linked
// to a class and a group. What it fills, the block states, the choices kept from the classes to the
// teachers, Valider with answers at stake, Annuler, and the links written when applied, read back
// from the base saved and reopened.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/EssaiBaseDisque.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/web/SelectionInternet.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/TvlEvenements.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlRelationsInternet.h"
#include "web/SelectionInternetNiveau.h"

using namespace tvl;

namespace {

using Noms = std::set<std::string>;

// Reads the number of the record the table stands on. The creation and positioning calls in these
// tests leave their record current, so the number must be taken right after them, before anything
// moves the table.
uint32_t NumeroCourantSelectionAudience(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

// The shown rows' names, in display order.
std::vector<std::string> NomsAffichesSelectionAudience() {
    // Closed blocks contribute nothing but their own row, so what comes back depends on which
    // blocks the user has opened so far.
    std::vector<std::string> v;
    for (const auto& l : TableSelectionInternetLignesAffichees()) v.push_back(l.NomAffiche.Texte());
    return v;
}

// Every row's state by its shown name.
std::map<std::string, int> EtatsSelectionAudience() {
    // Built from the full row table and not from the shown rows, so "6A" has a state here even
    // while 6E is closed. The name is the key: two rows of one name would keep the later state,
    // hence the distinct names of the fixture.
    std::map<std::string, int> m;
    for (const auto& l : TableSelectionInternetLignes()) m[l.NomAffiche.Texte()] = l.Etat;
    return m;
}

// The grid belongs to the open dialog and is reached through its global pointer, so this may be
// called from inside a gesture only, while the dialog exists.
TVyxStringList* ListeSelectionAudience() { return FicheListeSelectionInternetNiveau->ListeSelection->Liste; }

// A click in a column (0 the check marks, 1 the names) of the shown row of that name.
void CliquerSelectionAudience(int col, const std::string& nom) {
    // Read again at each click, because an earlier click may have opened or closed a block and
    // moved the rows.
    const auto noms = NomsAffichesSelectionAudience();
    int row = -1;
    // A position among the names becomes a grid row by skipping the fixed rows: with one fixed
    // row, the name at index 2 would be at row 3.
    for (size_t i = 0; i < noms.size(); ++i)
        if (noms[i] == nom) row = int(i) + ListeSelectionAudience()->FixedRows();
    // A fatal assertion leaves this helper alone: the calling gesture goes on with its next click,
    // and so still reaches the button that closes the dialog.
    ASSERT_GE(row, 0) << nom << " is shown";
    vcl::TRect r;
    // The cell rectangle is filled in by reference; its middle is where the click lands, on the
    // grid's client widget.
    ListeSelectionAudience()->RectangleCellule(col, row, r);
    QTest::mouseClick(ListeSelectionAudience()->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}

// A real mouse click in the middle of the widget, so the button's own handling runs as it does for
// a user.
void CliquerBoutonSelectionAudience(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Each test gets its own base on disk, its own connection and a message hook that answers in place
// of the user. The tests then open the chooser with Ouvrir, apply the selection, and compare the
// link tables with what the clicks asked for.
class SelectionAudienceWeb : public ::essai::BaseSurDisque {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages_{ProcAfficherMessage};
    ::essai::ConnexionEssai connexion;
    // Texts of the messages raised since SetUp, in order; an empty list proves that nothing was
    // asked.
    std::vector<std::string> questions;
    // Answer given to the next message. The hook reads it when called, so a gesture can change it
    // between two clicks of the same dialog.
    int reponse = vcl::mrYes;
    // Number of the event "Sortie" as created in SetUp. After Rouvrir the tests look the event up
    // again by its title.
    uint32_t evenement = 0;

    // A fatal failure here makes gtest skip the test body but still run TearDown, which must
    // therefore cope with a half-built fixture.
    void SetUp() override {
        PreparerCoquille();
        // The hook captures this fixture, so it must not be called once the fixture is gone;
        // gardeMessages_ was built from the earlier hook before this assignment.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            questions.push_back(t);
            return reponse;
        };
        // The path is set before the new base is saved, and Rouvrir opens the same "Audience.TVL"
        // again.
        choix = Chemin("Audience.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        const uint32_t sixieme = CreerNiveauModifiable("6E"), cinquieme = CreerNiveauModifiable("5E"),
                       quatrieme = CreerNiveauModifiable("4E");
        // A zero level number means the creation failed; going on would attach the classes to no
        // level.
        ASSERT_TRUE(sixieme && cinquieme && quatrieme);
        // The two modifying calls take no class number: they act on the class just made current by
        // CreerClasse, so nothing may come between them. An assertion that fails in here leaves
        // the lambda, not SetUp.
        const auto classe = [](const std::string& nom, uint32_t niveau, bool historique) {
            ASSERT_TRUE(CreerClasse(nom));
            ASSERT_TRUE(ModifierNiveauClasse(niveau));
            if (historique) {
                ASSERT_TRUE(ModifierHistoriqueClasse(true));
            }
        };
        classe("6A", sixieme, false);
        classe("6B", sixieme, false);
        classe("5A", cinquieme, false);
        // 4Z is the one class of 4E and is historical, which leaves that level with nothing to
        // offer.
        classe("4Z", quatrieme, true);
        // LATIN is created before GREC so that a list sorted by name differs from one in creation
        // order.
        ASSERT_TRUE(GroupesCreer("LATIN"));
        ASSERT_TRUE(GroupesCreer("GREC"));
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        ASSERT_TRUE(CreerProfesseur("DURAND", "Paul"));
        ASSERT_TRUE(CreerProfesseur("ANCIEN", "Luc"));
        // Applies to the current teacher, so it has to follow the creation of ANCIEN directly.
        ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(true));
        ASSERT_TRUE(CreerEvenement("Sortie", true, 0, 46000, 46000, 0, 0, "", true));
        // Taken at once, while the new event is still the current record; the two links below need
        // it.
        evenement = NumeroCourantSelectionAudience(UniteEvenements());
        ASSERT_TRUE(ClassesPositionnerSurNom("6A"));
        // The class is the first argument and the event the second, yet in the stored link the
        // event is field A and the class field B, as MembresDe reads them.
        ASSERT_TRUE(CreerRelationEvenementClasse(NumeroCourantSelectionAudience(UniteClasses()), evenement));
        ASSERT_TRUE(CreerRelationEvenementGroupe(NumeroGroupe("LATIN"), evenement));
        ASSERT_TRUE(EnregistrerBase(0));
    }
    void TearDown() override {
        // A dialog left behind by a test is closed first, then the selection is freed. The
        // selection outlives the dialog, and several tests end without applying it, so it would
        // otherwise reach the next test. Both go before the base itself.
        if (FicheListeSelectionInternetNiveau) FinaliserSelectionInternet();
        TableSelectionInternetLiberer();
        BaseSurDisque::TearDown();
    }
    static uint32_t NumeroGroupe(const std::string& nom) {
        // Zero stands for "no group of that name". The callback returns true once a number is
        // found, which ends the walk on that record.
        uint32_t n = 0;
        ParcourirNumeros(UniteGroupes().Table(), [&] {
            if (GroupeCourant().Nom.Texte() == nom) n = NumeroCourantSelectionAudience(UniteGroupes());
            return n != 0;
        });
        return n;
    }
    // Opens the chooser with a scripted user; the dialog's result.
    int32_t Ouvrir(uint8_t genreElement, uint8_t genreSelection, uint32_t element,
                   std::function<void(TFicheListeSelectionInternetNiveau*)> geste) {
        // The responder has to exist before the opening call, which returns only when the dialog
        // has closed. A gesture must therefore end with Valider, Annuler or Escape; for the same
        // reason it can capture the test's locals by reference.
        test::Repondeur<TFicheListeSelectionInternetNiveau> r([&](TFicheListeSelectionInternetNiveau* f) { geste(f); });
        return SelectionInternetOuvrir(genreElement, genreSelection, element, "titre");
    }
    // The names of the event's members in a relation table, read from the base as it stands.
    template <class Membre>
    static Noms MembresDe(TUniteRelations& u, uint32_t element, std::function<std::string(const Membre&)> nom) {
        // Keeps the links whose field A is the element and reads the member from field B. A link
        // whose member can't be read is passed over, and a set shows a doubled link once, so the
        // number of links has to be checked by counting the table.
        Noms s;
        ParcourirNumeros(u.Unite.Table(), [&] {
            if (u.Courante().A == element)
                if (const auto m = LireEnregistrement<Membre>(u.Courante().B)) s.insert(nom(*m));
            // False keeps the walk going to the last link, unlike the searches by name, which stop
            // at the first match.
            return false;
        });
        return s;
    }
    // Finds the event by its title, giving 0 when there is none; the tests use it on a reopened
    // base instead of a number kept from before.
    static uint32_t EvenementNomme(const std::string& titre) {
        uint32_t n = 0;
        ParcourirNumeros(UniteEvenements().Table(), [&] {
            if (EvenementCourant().Titre.Texte() == titre) n = NumeroCourantSelectionAudience(UniteEvenements());
            return n != 0;
        });
        return n;
    }
    static Noms ClassesDe(uint32_t e) {
        return MembresDe<Classe>(UniteRelationsEvenementClasse(), e, [](const Classe& c) { return c.Nom.Texte(); });
    }
    static Noms GroupesDe(uint32_t e) {
        return MembresDe<Groupe>(UniteRelationsEvenementGroupe(), e, [](const Groupe& g) { return g.Nom.Texte(); });
    }
    static Noms ProfesseursDe(uint32_t e) {
        // The family name alone: a teacher shown as "DURAND Paul" in the chooser is "DURAND" here.
        return MembresDe<Professeur>(UniteRelationsEvenementProfesseur(), e, [](const Professeur& p) { return p.Nom.Texte(); });
    }
    // Saves, closes and reads the file again, so that later checks see what reached the disk and
    // not what was still in memory. Its assertions leave this method only, which is why callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void Rouvrir() {
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Chemin("Audience.TVL"), false));
    }
};

// ---- What it shows ----------------------------------------------------------------------------------

TEST_F(SelectionAudienceWeb, RemplissageSelonLeGenreDuChoix) {
    // an inactive class is not a historical one: it is offered
    ASSERT_TRUE(CreerClasse("5B"));
    ASSERT_TRUE(ModifierNiveauClasse(NiveauParLibelle("5E")));
    // Acts on the current class, 5B, so that it differs from 5A by this one attribute.
    ASSERT_TRUE(ModifierActiveClasse(false));
    std::vector<std::string> classes, professeurs;
    Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        // The names are copied while the dialog is open and compared after it closes.
        classes = NomsAffichesSelectionAudience();
        CliquerBoutonSelectionAudience(f->BtnAnnuler);
    });
    // Levels by name, then the groups block; the level of the historical class has no row.
    EXPECT_EQ(classes, (std::vector<std::string>{"5E", "6E", TraduireCle("TvlSelectionInternetGroupes")}));
    Ouvrir(kElementEvenement, kChoixProfesseurs, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        professeurs = NomsAffichesSelectionAudience();
        CliquerBoutonSelectionAudience(f->BtnAnnuler);
    });
    EXPECT_EQ(professeurs, (std::vector<std::string>{"DURAND Paul", "MARTIN Anne"})) << "by name, the historical teacher left out";

    // The selection is still there after Annuler, and it holds classes, groups and teachers
    // together whichever of them was shown last.
    const auto etats = EtatsSelectionAudience();
    EXPECT_EQ(etats.count("4Z"), 0u);
    EXPECT_EQ(etats.count("4E"), 0u);
    EXPECT_EQ(etats.count("ANCIEN Luc"), 0u);
    // A member is 2 when ticked and 0 when not; a block is 2 when full, 0 when empty and 1 in
    // between. 6E holds 6A at 2 and 6B at 0, hence 1; the groups block is 1 in the same way, with
    // LATIN linked and GREC not.
    const std::map<std::string, int> attendus = {{"6A", 2}, {"6B", 0}, {"6E", 1}, {"5A", 0}, {"5B", 0}, {"5E", 0}, {"LATIN", 2},
                                                 {"GREC", 0}, {TraduireCle("TvlSelectionInternetGroupes"), 1},
                                                 {"MARTIN Anne", 0}, {TraduireCle("TvlSelectionInternetProfesseurs"), 0}};
    // A name missing from the rows makes at() throw, so an absent row fails the test instead of
    // passing as 0.
    for (const auto& [nom, etat] : attendus) EXPECT_EQ(etats.at(nom), etat) << nom << ": the links of the event at opening";
}

// ---- The blocks -------------------------------------------------------------------------------------

TEST_F(SelectionAudienceWeb, BlocCocheePartielleDecochee) {
    struct Cas {
        const char* geste;
        int colonne;
        const char* nom;
        // States expected after the click for 6E, 6A and 6B, in that order. The cases build on one
        // another and can't be reordered: unticking 6A gives 1, 0, 2, and that partial level is
        // what the next click turns into 2, 2, 2.
        int niveau, a, b;
    };
    // From the opening state (6A ticked, 6B not): each click in turn, then the level and its classes.
    const std::vector<Cas> cas = {
        {"6B ticked by its name", 1, "6B", 2, 2, 2},
        {"6A unticked by its mark", 0, "6A", 1, 0, 2},
        {"a partial level ticked", 0, "6E", 2, 2, 2},
        {"a full level unticked", 0, "6E", 0, 0, 0},
        {"6A ticked again", 0, "6A", 1, 2, 0},
    };
    Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        // In the names column a click on a block opens or closes it, while a click on a member
        // ticks it, as the first case does with 6B.
        CliquerSelectionAudience(1, "6E"); // opens the level
        EXPECT_EQ(NomsAffichesSelectionAudience(), (std::vector<std::string>{"5E", "6E", "6A", "6B", TraduireCle("TvlSelectionInternetGroupes")}));
        for (const Cas& c : cas) {
            // The row is looked up by name on each pass, and the states are read back at once,
            // before the next click changes them.
            CliquerSelectionAudience(c.colonne, c.nom);
            const auto e = EtatsSelectionAudience();
            EXPECT_EQ(e.at("6E"), c.niveau) << c.geste;
            EXPECT_EQ(e.at("6A"), c.a) << c.geste;
            EXPECT_EQ(e.at("6B"), c.b) << c.geste;
        }
        // Opens the groups block, so the picture has both blocks open with 6E and the groups
        // partly ticked.
        CliquerSelectionAudience(1, TraduireCle("TvlSelectionInternetGroupes"));
        test::SauverImage(f, "selection-audience-web-bloc-partiel-SEC");
        CliquerSelectionAudience(1, "6E"); // closes it
        // The class rows go with their level while the open groups block keeps its own, sorted by
        // name.
        EXPECT_EQ(NomsAffichesSelectionAudience(),
                  (std::vector<std::string>{"5E", "6E", TraduireCle("TvlSelectionInternetGroupes"), "GREC", "LATIN"}));
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
}

TEST_F(SelectionAudienceWeb, ToutCocherSelonLeGenreDuChoix) {
    Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        // No block is opened beforehand: the button also reaches members whose rows are hidden.
        CliquerBoutonSelectionAudience(f->BtnCocher);
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    // 6A, 6B and 5A; the historical 4Z is not counted.
    EXPECT_EQ(SelectionInternetNombreClasses(), 3u);
    EXPECT_EQ(SelectionInternetNombreGroupes(), 2u);
    EXPECT_EQ(SelectionInternetNombreProfesseurs(), 0u) << "the teachers are another choice";
    Ouvrir(kElementEvenement, kChoixProfesseurs, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        CliquerBoutonSelectionAudience(f->BtnCocher);
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    EXPECT_EQ(SelectionInternetNombreProfesseurs(), 2u);
    Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        // Unticks what this opening offers, classes and groups; the two teachers ticked in the
        // previous opening must remain.
        CliquerBoutonSelectionAudience(f->BtnDecocher);
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    EXPECT_EQ(SelectionInternetNombreClasses() + SelectionInternetNombreGroupes(), 0u);
    EXPECT_EQ(SelectionInternetNombreProfesseurs(), 2u);
}

// ---- Opening twice, Valider and Annuler ----------------------------------------------------------------

TEST_F(SelectionAudienceWeb, ClassesPuisProfesseursGardeLesChoix) {
    // Holds only if the test before left no selection behind, which TearDown sees to.
    EXPECT_FALSE(SelectionInternetExiste());
    EXPECT_EQ(Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
                  // 5A has no row to click until its level is open.
                  CliquerSelectionAudience(1, "5E");
                  CliquerSelectionAudience(0, "5A");
                  CliquerBoutonSelectionAudience(f->BtnValider);
              }),
              vcl::mrOk);
    EXPECT_TRUE(SelectionInternetExiste());
    std::vector<std::string> vus;
    EXPECT_EQ(Ouvrir(kElementEvenement, kChoixProfesseurs, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
                  vus = NomsAffichesSelectionAudience();
                  CliquerSelectionAudience(0, "MARTIN Anne");
                  test::SauverImage(f, "selection-audience-web-professeurs-SEC");
                  CliquerBoutonSelectionAudience(f->BtnValider);
              }),
              vcl::mrOk);
    EXPECT_EQ(vus, (std::vector<std::string>{"DURAND Paul", "MARTIN Anne"}));
    EXPECT_EQ(SelectionInternetNombreClasses(), 2u) << "6A from the link, 5A from the first opening";
    EXPECT_EQ(SelectionInternetNombreGroupes(), 1u);
    EXPECT_EQ(SelectionInternetNombreProfesseurs(), 1u);
    const auto e = EtatsSelectionAudience();
    EXPECT_EQ(e.at("5A"), 2);
    // 5A is the only class of 5E, so ticking it makes the level full (2) and not partial (1).
    EXPECT_EQ(e.at("5E"), 2);
}

TEST_F(SelectionAudienceWeb, AnnulerRevientALEtatDOuverture) {
    // This validated change gives Annuler a state to return to that differs from the saved links:
    // 5A is ticked here but not linked in the base.
    Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        CliquerSelectionAudience(1, "5E");
        CliquerSelectionAudience(0, "5A");
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    const auto valides = EtatsSelectionAudience();
    EXPECT_EQ(Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
                  // Several kinds of change are piled up, a block tick, the button that unticks
                  // everything and a single group, so that undoing just the last one would show.
                  CliquerSelectionAudience(0, "6E");
                  CliquerBoutonSelectionAudience(f->BtnDecocher);
                  CliquerSelectionAudience(1, TraduireCle("TvlSelectionInternetGroupes"));
                  CliquerSelectionAudience(0, "GREC");
                  CliquerBoutonSelectionAudience(f->BtnAnnuler);
              }),
              vcl::mrCancel);
    EXPECT_EQ(EtatsSelectionAudience(), valides) << "the states of the last Valider";
    // Escape answers as Annuler does.
    Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        // Something has to change before Escape, or equal states would prove nothing.
        CliquerBoutonSelectionAudience(f->BtnCocher);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_EQ(EtatsSelectionAudience(), valides);
    // The groups block was opened in the cancelled dialog and 5E in the validated one, yet no
    // member row is left.
    EXPECT_EQ(NomsAffichesSelectionAudience(), (std::vector<std::string>{"5E", "6E", TraduireCle("TvlSelectionInternetGroupes")}))
        << "the levels and the groups block shown again";
}

TEST_F(SelectionAudienceWeb, ReponsesEnJeuDemandentConfirmation) {
    // A pupil of 6B answered the item while in the class.
    const double debut = LireCalendrier().PremierJour;
    ASSERT_TRUE(InformationDiverseCreer(0, 0, "Sortie", "", "", kReponseOuiNon, debut, debut, debut + 363, false, 0, 100));
    // Read while the new item is still current; the answer and the openings below all refer to it
    // by this number.
    const uint32_t info = InformationDiverseCouranteNumero();
    ASSERT_TRUE(ClassesPositionnerSurNom("6B"));
    const uint32_t classeAvecReponses = NumeroCourantSelectionAudience(UniteClasses());
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("BLANC");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t eleve = NumeroCourantSelectionAudience(UniteEleves());
    // The pupil's time in 6B runs from the first day to day 364, so the answer given on day 10
    // falls within it.
    ASSERT_TRUE(CreerRelationClasseEleve(classeAvecReponses, eleve, debut, debut + 364));
    // The first of the seven bytes is given; the language sets the other six to zero.
    const uint8_t oui[7] = {2};
    ASSERT_TRUE(ReponseQuestionnaireCreer(info, eleve, oui, debut + 10, 0, true));
    // Ticked and validated: the class is ticked at opening from now on.
    Ouvrir(kElementInformation, kChoixClassesGroupes, info, [&](TFicheListeSelectionInternetNiveau* f) {
        CliquerSelectionAudience(1, "6E");
        // Ticking a class that has answers puts none of them at stake, so this Valider raises no
        // message.
        CliquerSelectionAudience(0, "6B");
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    EXPECT_TRUE(questions.empty()) << "nothing unticked";
    // Set before the opening, so that the first question is refused.
    reponse = vcl::mrNo;
    bool resteOuverte = false;
    EXPECT_EQ(Ouvrir(kElementInformation, kChoixClassesGroupes, info, [&](TFicheListeSelectionInternetNiveau* f) {
                  CliquerSelectionAudience(1, "6E");
                  CliquerSelectionAudience(0, "6B");
                  CliquerBoutonSelectionAudience(f->BtnValider);
                  // Pending events run first: a close already posted would take effect here and be
                  // seen by the next check.
                  QApplication::processEvents();
                  // Copied into a local because the dialog is gone by the time the test can assert
                  // it; mrNone means Valider gave no result.
                  resteOuverte = f->isVisible() && f->ModalResult() == vcl::mrNone;
                  EXPECT_EQ(EtatsSelectionAudience().at("6B"), 0) << "still unticked";
                  // The same dialog is validated again with 6B still unticked; this time the hook
                  // says yes and the dialog ends with mrOk.
                  reponse = vcl::mrYes;
                  CliquerBoutonSelectionAudience(f->BtnValider);
              }),
              vcl::mrOk);
    EXPECT_TRUE(resteOuverte) << "no keeps the dialog open";
    // One question for each Valider that left 6B unticked, the refused one and the accepted one.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0], TraduireCle("TvlSelectionInternetEffacerReponses"));
    EXPECT_EQ(EtatsSelectionAudience().at("6B"), 0);
}

TEST_F(SelectionAudienceWeb, FlechesChoisissentLaLigne) {
    Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        auto* l = f->ListeSelection;
        // Selected rows are numbered from 1, so 0 can stand for no selection. With the blocks
        // closed there are three rows: 5E, 6E and the groups.
        const auto ligne = [&] { return l->NombreLignesSelectionnees() ? l->LigneSelectionnee(1) : 0; };
        struct Cas {
            Qt::Key touche;
            int attendue;
        };
        // none selected: down goes to the last row; then up, up, up (held at the first), down
        for (const Cas& c : std::vector<Cas>{{Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 1}, {Qt::Key_Down, 2}}) {
            QTest::keyClick(l->Liste, c.touche);
            EXPECT_EQ(ligne(), c.attendue);
        }
        // Back to no selection, since Up from a selected row would move by one instead.
        l->ViderSelection();
        QTest::keyClick(l->Liste, Qt::Key_Up);
        EXPECT_EQ(ligne(), 1) << "none selected: up goes to the first row";
        CliquerBoutonSelectionAudience(f->BtnAnnuler);
    });
}

// ---- Applying ------------------------------------------------------------------------------------

TEST_F(SelectionAudienceWeb, AppliquerCreeEtSupprimeLesLiens) {
    Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        CliquerSelectionAudience(1, "6E");
        CliquerSelectionAudience(0, "6A"); // linked: unticked
        CliquerSelectionAudience(0, "6B");
        // LATIN is linked and left alone, GREC is ticked beside it: one group link must survive
        // and one be created.
        CliquerSelectionAudience(1, TraduireCle("TvlSelectionInternetGroupes"));
        CliquerSelectionAudience(0, "GREC");
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    // The second opening adds to the same selection; nothing is written until the single
    // application below, which handles the three kinds together.
    Ouvrir(kElementEvenement, kChoixProfesseurs, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        CliquerSelectionAudience(0, "DURAND Paul");
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    // Deletes the link to 6A and creates those to 6B, GREC and DURAND; the link to LATIN is not
    // touched.
    SelectionInternetAppliquer(evenement);
    EXPECT_FALSE(SelectionInternetExiste()) << "applying frees the selection";
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    const uint32_t e = EvenementNomme("Sortie");
    ASSERT_NE(e, 0u);
    EXPECT_EQ(ClassesDe(e), (Noms{"6B"}));
    EXPECT_EQ(GroupesDe(e), (Noms{"GREC", "LATIN"}));
    EXPECT_EQ(ProfesseursDe(e), (Noms{"DURAND"}));

    // Opened again on the saved links, a second application with nothing changed writes nothing.
    const uint32_t liens = UniteRelationsEvenementClasse().Unite.Compter() + UniteRelationsEvenementGroupe().Unite.Compter() +
                           UniteRelationsEvenementProfesseur().Unite.Compter();
    std::map<std::string, int> etats;
    Ouvrir(kElementEvenement, kChoixClassesGroupes, e, [&](TFicheListeSelectionInternetNiveau* f) {
        // Taken before any click, so these are the states loaded from the links just read back
        // from disk.
        etats = EtatsSelectionAudience();
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    EXPECT_EQ(etats.at("6B"), 2);
    EXPECT_EQ(etats.at("6A"), 0);
    // The teachers' states are loaded even though this opening offers classes and groups.
    EXPECT_EQ(etats.at("DURAND Paul"), 2);
    SelectionInternetAppliquer(e);
    EXPECT_EQ(UniteRelationsEvenementClasse().Unite.Compter() + UniteRelationsEvenementGroupe().Unite.Compter() +
                  UniteRelationsEvenementProfesseur().Unite.Compter(),
              liens);
}

TEST_F(SelectionAudienceWeb, AppliquerSansElementNeChangeAucunLien) {
    Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        CliquerBoutonSelectionAudience(f->BtnDecocher);
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    EXPECT_TRUE(SelectionInternetExiste());
    // Element 0 means there is no item to link: the selection is freed and the unticked 6A and
    // LATIN stay linked to the event.
    SelectionInternetAppliquer(0);
    EXPECT_FALSE(SelectionInternetExiste());
    // With no selection the count answers 0.
    EXPECT_EQ(SelectionInternetNombreClasses(), 0u);
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    const uint32_t e = EvenementNomme("Sortie");
    EXPECT_EQ(ClassesDe(e), (Noms{"6A"}));
    EXPECT_EQ(GroupesDe(e), (Noms{"LATIN"}));
    EXPECT_TRUE(ProfesseursDe(e).empty());
}

// Between the opening and the application the link noted at the opening goes (another station's
// change brought in) and its number is given to another event's link: that link stays.
TEST_F(SelectionAudienceWeb, AppliquerNeSupprimePasLeLienDUnAutreElement) {
    Ouvrir(kElementEvenement, kChoixClassesGroupes, evenement, [&](TFicheListeSelectionInternetNiveau* f) {
        CliquerSelectionAudience(1, "6E");
        CliquerSelectionAudience(0, "6A");
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    TUniteRelations& u = UniteRelationsEvenementClasse();
    // The event has a single class link, to 6A, so the first one found is the link the selection
    // noted at its opening.
    uint32_t ancien = 0;
    ParcourirNumeros(u.Unite.Table(), [&] {
        if (u.Courante().A == evenement) ancien = StockageNumeroRecordCourant(u.Unite.Table());
        return ancien != 0;
    });
    ASSERT_NE(ancien, 0u);
    // The deletion below takes no argument and removes the current link, so the table has to be
    // put on that record first.
    ASSERT_TRUE(StockageAllerAuRecord(u.Unite.Table(), ancien));
    SupprimerRelationEvenementClasse();
    ASSERT_TRUE(CreerEvenement("Conseil", true, 0, 46001, 46001, 0, 0, "", true));
    const uint32_t conseil = NumeroCourantSelectionAudience(UniteEvenements());
    ASSERT_TRUE(ClassesPositionnerSurNom("5A"));
    ASSERT_TRUE(CreerRelationEvenementClasse(NumeroCourantSelectionAudience(UniteClasses()), conseil));
    // The condition the test rests on: unless the new link takes the old number, applying could
    // not confuse the two.
    ASSERT_EQ(NumeroCourantSelectionAudience(u.Unite), ancien) << "the freed number is given again";

    // 6A is unticked and its noted link number now belongs to "Conseil" and 5A. Deleting by number
    // alone would remove that link, so the application has to find out whose it is.
    SelectionInternetAppliquer(evenement);
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(ClassesDe(EvenementNomme("Conseil")), (Noms{"5A"}));
    // Empty because the link to 6A was deleted by hand above and the selection asks for no other
    // class.
    EXPECT_TRUE(ClassesDe(EvenementNomme("Sortie")).empty());
    EXPECT_EQ(GroupesDe(EvenementNomme("Sortie")), (Noms{"LATIN"}));
}

// A new item (no record yet): nothing is ticked; the choices go to the item created afterwards.
TEST_F(SelectionAudienceWeb, NouvelElementRecoitLesChoix) {
    Ouvrir(kElementEvenement, kChoixClassesGroupes, 0, [&](TFicheListeSelectionInternetNiveau* f) {
        EXPECT_EQ(EtatsSelectionAudience().at("6A"), 0) << "no link for a new event";
        // The level is ticked while closed, and 5A, its only class, is ticked with it; this is
        // what the new event receives.
        CliquerSelectionAudience(0, "5E");
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    ASSERT_TRUE(CreerEvenement("Conseil", true, 0, 46001, 46001, 0, 0, "", true));
    // The element is named at the application, so it may be an event that did not exist when the
    // dialog was open.
    SelectionInternetAppliquer(NumeroCourantSelectionAudience(UniteEvenements()));
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(ClassesDe(EvenementNomme("Conseil")), (Noms{"5A"}));
    // The event from SetUp keeps its link: the choices went to the number given and nowhere else.
    EXPECT_EQ(ClassesDe(EvenementNomme("Sortie")), (Noms{"6A"}));
}

} // namespace

namespace {

// An information item: its group links are the items' own table, its class links their relation
// table; the event's tables are left alone.
TEST_F(SelectionAudienceWeb, InformationPasseParSesPropresLiens) {
    const double debut = LireCalendrier().PremierJour;
    ASSERT_TRUE(InformationDiverseCreer(0, 0, "Conseil", "", "", kReponseAucune, debut, debut, debut + 363, false, 0, 100));
    const uint32_t info = InformationDiverseCouranteNumero();
    const uint32_t latin = NumeroGroupe("LATIN"), grec = NumeroGroupe("GREC");
    // One link exists before the opening, so the test covers a deletion (LATIN) as well as a
    // creation (GREC).
    ASSERT_TRUE(RelationGroupeInfosDiversesCreer(info, latin));
    const uint32_t lienLatin = RelationGroupeInfoDiverseDe(info, latin);
    // Here 0 means no such link; the same call is expected to give 0 once LATIN has been unticked
    // and applied.
    ASSERT_NE(lienLatin, 0u);
    std::map<std::string, int> ouverture;
    Ouvrir(kElementInformation, kChoixClassesGroupes, info, [&](TFicheListeSelectionInternetNiveau* f) {
        ouverture = EtatsSelectionAudience();
        CliquerSelectionAudience(1, TraduireCle("TvlSelectionInternetGroupes"));
        CliquerSelectionAudience(0, "LATIN");
        CliquerSelectionAudience(0, "GREC");
        CliquerBoutonSelectionAudience(f->BtnValider);
    });
    EXPECT_EQ(ouverture.at("LATIN"), 2) << "the item's group link";
    EXPECT_EQ(ouverture.at("6A"), 0) << "the event's class link is not the item's";
    // Counts the links of the three event tables together, so it can be taken before and after the
    // application.
    const auto liens = [] {
        return UniteRelationsEvenementClasse().Unite.Compter() + UniteRelationsEvenementGroupe().Unite.Compter() +
               UniteRelationsEvenementProfesseur().Unite.Compter();
    };
    const uint32_t avant = liens();
    SelectionInternetAppliquer(info);
    // The exact list is compared: GREC was added and LATIN removed in the item's own group table.
    EXPECT_EQ(GroupesDeInformationDiverse(info), (std::vector<uint32_t>{grec}));
    EXPECT_EQ(RelationGroupeInfoDiverseDe(info, latin), 0u) << "the link to LATIN deleted";
    EXPECT_EQ(liens(), avant);
    EXPECT_FALSE(SelectionInternetExiste());
}

} // namespace
