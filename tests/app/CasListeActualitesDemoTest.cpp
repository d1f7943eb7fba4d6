// The edge cases of the news list in the real program, for users made on the users screen: the
// publication state by the day, a published title kept, ten copy titles taken, a deletion asked
// with the answers' count, the category changed from the edit menu, no creation row in
// consultation or without a category; the list mode's picture.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <cmath>
#include <string>
#include <vector>

#include "ActualitesDemoEssai.h"
#include "controls/Ecran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "SelectionEssai.h"
#include "app/FicheMenus.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/TvlCategories.h"

namespace tvl::essai_demo {
namespace {
namespace cas_liste_actualites_demo {

// Today for the list: the 40th day of the school year.
double JourDuTest() { return std::floor(LireCalendrier().PremierJour) + 40; }

// Fixture for the news list's edge cases. OuvrirSurLeJour replaces AujourdhuiPeriodes and nothing
// here puts it back by hand; aujourdhui_ is the member tied to that hook, so it belongs to the
// fixture and not to one test.
class CasListeActualitesDemo : public PageActualitesDemoEssai {
public:
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};

    // Opens the news page on a known day. The hook is set between the two openings, so the
    // publication states the page works out already use JourDuTest and not the machine's date.
    void OuvrirSurLeJour() {
        ASSERT_NO_FATAL_FAILURE(OuvrirRedacteur());
        AujourdhuiPeriodes = JourDuTest;
        ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    }
    // The item of that title given that period and flag, as its entry would write them.
    static void Publier(const std::string& titre, bool publiee, double debut, double fin) {
        // The title is only the way in: the item found gives its Ident, which makes its record the
        // current one, and the modifiers below act on that current record. Titles used in a test
        // must therefore be distinct.
        const auto i = Item(titre);
        ASSERT_TRUE(i) << titre;
        ASSERT_TRUE(InformationDiversePlacerParIdent(i->Ident));
        // The three writes are chained with &&, so the first refusal stops the rest and fails the
        // assertion; the dates go in before the flag.
        ASSERT_TRUE(SurEnregistrement(UniteInformationsDiverses(), InformationDiverseCouranteNumero(), [&] {
            return InformationDiverseModifierDateDebut(debut) && InformationDiverseModifierDateFin(fin) &&
                   InformationDiverseModifierPubliee(publiee);
        }));
        // The list's rows are checked by the callers right after this, so pending events are run
        // first to let it read the item again.
        essai_coquille::TournerJusquAOisivete();
    }
    static uint32_t NumeroItem(const std::string& titre) {
        // Gives 0 when no item has the title. On success it also leaves the current record on that
        // item.
        const auto i = Item(titre);
        return i && InformationDiversePlacerParIdent(i->Ident) ? InformationDiverseCouranteNumero() : 0;
    }
    static std::vector<uint32_t> Eleves(size_t n) {
        std::vector<uint32_t> e;
        TTableStockage* t = UniteEleves().Table();
        // Walks the record numbers from 1 up to the table's capacity, skipping those that read as
        // empty, until n pupils are found. The result can be shorter than n, or empty without a
        // table, so the caller checks its size.
        for (uint32_t k = 1; t && k <= StockageCapacite(t) && e.size() < n; ++k)
            if (LireEnregistrement<Eleve>(k)) e.push_back(k);
        return e;
    }
    static size_t NombreReponses() {
        TTableStockage* t = UniteReponsesQuestionnaire().Table();
        return t ? StockageNombreRecords(t) : 0;
    }
};

TEST_F(CasListeActualitesDemo, EtatDePublicationSelonLeJour) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSurLeJour());
    const double j = JourDuTest();
    struct Cas {
        const char* Titre;
        bool Publiee;
        double Debut, Fin;
        int32_t Etat;
    };
    // The period's two ends are inclusive: with today at j, an end of j is still published and an
    // end of j - 1 is not, while a start of j + 1 is too early. The last case lies well inside its
    // period, so its state can only come from the flag.
    const Cas cas[] = {
        {"Premier jour aujourd'hui", true, j, j + 10, kInfoPubliee},
        {"Dernier jour aujourd'hui", true, j - 10, j, kInfoPubliee},
        {"Dernier jour hier", true, j - 10, j - 1, kInfoHorsPeriode},
        {"Premier jour demain", true, j + 1, j + 10, kInfoHorsPeriode},
        {"Validee plus tard", false, j - 10, j + 10, kInfoNonPubliee},
    };
    for (const Cas& c : cas) {
        // The creation row gives the item its title alone; Publier then finds it by that title and
        // sets its flag and dates.
        ASSERT_EQ(TaperDansLigneCreation(c.Titre), 1) << c.Titre;
        ASSERT_NO_FATAL_FAILURE(Publier(c.Titre, c.Publiee, c.Debut, c.Fin));
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Titre);
        // The state is checked twice, once from the function with explicit dates and day, once as
        // the list stored it, which also proves the list used the replaced day.
        EXPECT_EQ(EtatPublicationInfoDiverse(c.Publiee, c.Debut, c.Fin, j), c.Etat);
        const int r = RangeeDe(c.Titre);
        ASSERT_GE(r, 0) << "the list read the item again";
        EXPECT_EQ(ListeInfosDiversesLignes()[size_t(r - Liste()->FixedRows())].Etat, c.Etat);
    }

    // a published title refuses the in-place entry; an unpublished one takes it
    EXPECT_EQ(::essai::RepondreSaisies({}, [] { DoubleCliquer(kColTitre, RangeeDe("Premier jour aujourd'hui")); }), 0);
    // This item is out of its period yet still flagged as published: the refusal of the entry
    // follows the flag, not the state shown.
    EXPECT_EQ(::essai::RepondreSaisies({}, [] { DoubleCliquer(kColTitre, RangeeDe("Dernier jour hier")); }), 0);
    EXPECT_TRUE(Item("Premier jour aujourd'hui"));
    // One entry is answered, and the item must then be found under its new title.
    EXPECT_EQ(::essai::RepondreSaisies({"Validee un jour"}, [] { DoubleCliquer(kColTitre, RangeeDe("Validee plus tard")); }), 1);
    EXPECT_TRUE(Item("Validee un jour"));

    // the list alone, its first column widened with its small button
    ChangerModeInfosDiverses(kModeInfosDiversesListe);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ListeInfosDiversesVue(), 1);
    TFicheAffInternetListeInfosDiverses* e = FicheAffInternetListeInfosDiverses();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->PanelaffichageSecondaire->isVisible());
    EXPECT_TRUE(e->PanelBoutons->isVisible());
    EXPECT_FALSE(e->BoutonModifierInfosDiverses->isVisible());
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(e->BoutonElargir));
    // 16 is the narrow width the column must come back to once BoutonRetrecir is clicked, so
    // anything above it shows the widening took place.
    EXPECT_GT(e->ListeInfosDiverses->LireLargeurColonneNommee("ColPublie"), 16);
    EXPECT_TRUE(e->BoutonRetrecir->isVisible());
    ASSERT_NO_FATAL_FAILURE(Selectionner("Dernier jour hier"));
    test::SauverImage(f, "actualites-mode-liste-elargie-redacteur");
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(e->BoutonRetrecir));
    EXPECT_EQ(e->ListeInfosDiverses->LireLargeurColonneNommee("ColPublie"), 16);
    test::SauverImage(f, "actualites-mode-liste-redacteur");
}

TEST_F(CasListeActualitesDemo, DixTitresDeCopiePrisPuisSuppressionAvecTroisReponses) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSurLeJour());
    ASSERT_EQ(TaperDansLigneCreation("Kermesse"), 1);
    // Takes by hand each of the ten titles a copy could be given, from n = 1 to 10, so that the
    // duplicate button below finds none free.
    for (int n = 1; n <= 10; ++n) ASSERT_EQ(TaperDansLigneCreation(TitreCopieInfoDiverse("Kermesse", n)), 1) << n;
    const size_t items = NombreItems();
    ASSERT_NO_FATAL_FAILURE(Selectionner("Kermesse"));
    // Emptied just before the click, so that the check for no message concerns the duplication
    // alone.
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(FicheAffInternetListeInfosDiverses()->BoutonDupliquerInfosDiverses));
    EXPECT_EQ(NombreItems(), items) << "ten titles taken: nothing";
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    ASSERT_NE(ListeInfosDiversesLigneSelectionnee(), nullptr);
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee()->Titre, "Kermesse");

    // three pupils answered: the question gives their number, the answers go with the item
    const uint32_t item = NumeroItem("Kermesse");
    const std::vector<uint32_t> eleves = Eleves(3);
    ASSERT_EQ(eleves.size(), 3u);
    // Counted before the three answers are added, since the base may already hold others; the
    // later checks are relative to this number.
    const size_t reponses = NombreReponses();
    const uint8_t choix[7] = {1, 0, 0, 0, 0, 0, 0};
    for (uint32_t e : eleves) ASSERT_TRUE(ReponseQuestionnaireCreer(item, e, choix, JourDuTest(), 0, false));
    ASSERT_EQ(NombreReponses(), reponses + 3);
    std::vector<std::string> questions;
    // Stands in for the message box: it keeps each text and answers Yes, so the deletion goes
    // through without a dialog waiting for a click.
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        questions.push_back(texte);
        return int(vcl::mrYes);
    };
    ASSERT_NO_FATAL_FAILURE(Selectionner("Kermesse"));
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(FicheAffInternetListeInfosDiverses()->BoutonSupprimerInfosDiverses));
    std::string attendue = TraduireCle("EcnAffInternetListeInfosDiversesAvecReponses");
    // The translated text must contain "%d": without it find gives npos and replace throws
    // std::out_of_range.
    attendue.replace(attendue.find("%d"), 2, "3");
    // Comparing whole vectors also proves that exactly one question was asked.
    EXPECT_EQ(questions, std::vector<std::string>{attendue + "\r\n" + TraduireCle("EcnAffInternetListeInfosDiversesSupprimerTout")});
    // The expected text above is built from the same translation keys as the program's, so a wrong
    // translation would match itself. This literal pins the wording and the number independently.
    EXPECT_NE(questions.front().find(Ansi("3 réponses")), std::string::npos) << questions.front();
    EXPECT_FALSE(Item("Kermesse"));
    // Back to the count taken before: the item's three answers went and no others did.
    EXPECT_EQ(NombreReponses(), reponses);
    EXPECT_EQ(NombreItems(), items - 1);
}

TEST_F(CasListeActualitesDemo, CategorieChangeeDepuisLeMenuEdition) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSurLeJour());
    ASSERT_EQ(TaperDansLigneCreation("Portes ouvertes"), 1);
    const uint32_t avant = ListeInfosDiversesCategorie();
    uint32_t autre = 0;
    // Keeps the first category other than the one shown, 0 meaning none found yet. With categories
    // 1, 2, 3 and 1 shown, autre becomes 2 and 3 is passed over.
    for (const LigneCategorieActualites& c : LignesCategories())
        if (c.Numero != avant && autre == 0) autre = c.Numero;
    ASSERT_NE(autre, 0u);
    ASSERT_NO_FATAL_FAILURE(Selectionner("Portes ouvertes"));
    ASSERT_TRUE(RegistreCoquille().Active("CmdChangerCategorieInfoDiverse"));
    bool ouverte = false;
    {
        // The responder has to exist before the command runs, since it answers the selection form
        // that the command opens. If the form never came up the handler would simply not run,
        // hence the ouverte flag.
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
            ouverte = true;
            ::essai::ChoisirDansLaSelection(d, autre);
        });
        FicheMenus()->ExecuterCommande("CmdChangerCategorieInfoDiverse", 0);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_TRUE(ouverte);
    ASSERT_TRUE(Item("Portes ouvertes"));
    EXPECT_EQ(Item("Portes ouvertes")->NumeroCategorie, autre);
    // Item still finds it in the base while RangeeDe looks in the list displayed, which holds one
    // category only; the selection goes with the row.
    EXPECT_EQ(RangeeDe("Portes ouvertes"), -1) << "it left the category shown";
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee(), nullptr);
    // its new category clicked in the categories list: the items list follows, its label too
    const std::vector<LigneCategorieActualites> categories = LignesCategories();
    int rangee = -1;
    for (size_t i = 0; i < categories.size(); ++i)
        if (categories[i].Numero == autre) rangee = int(i) + FicheAffInternetListeCategories->ListeCategories->FixedRows();
    ASSERT_GE(rangee, 0);
    vcl::TRect r;
    // The click needs grid coordinates, so the category's index, shifted by the fixed rows, is
    // turned into the rectangle of its cell in column 1 and the centre is clicked.
    FicheAffInternetListeCategories->ListeCategories->RectangleCellule(1, rangee, r);
    QTest::mouseClick(FicheAffInternetListeCategories->ListeCategories->Client(), Qt::LeftButton, {},
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ListeInfosDiversesCategorie(), autre);
    EXPECT_GE(RangeeDe("Portes ouvertes"), 0);
    const auto nom = LireEnregistrement<Categorie>(autre);
    ASSERT_TRUE(nom);
    EXPECT_EQ(FicheAffInternetListeInfosDiverses()->LabelCategorie->Caption(),
              TraduireCle("EcnAffInternetListeInfosDiversesTitreCategorie") + " \"" + nom->Nom.Texte() + "\"");
    // Reopened so that the category is checked as saved, not as held in memory.
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(Item("Portes ouvertes")->NumeroCategorie, autre);
}

// The item deleted elsewhere while its new category is being chosen: nothing written, the notice.
TEST_F(CasListeActualitesDemo, CategorieChangeePourUnItemSupprimeAilleurs) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSurLeJour());
    ASSERT_EQ(TaperDansLigneCreation("Fete du sport"), 1);
    const uint32_t avant = ListeInfosDiversesCategorie();
    uint32_t autre = 0;
    for (const LigneCategorieActualites& c : LignesCategories())
        if (c.Numero != avant && autre == 0) autre = c.Numero;
    ASSERT_NE(autre, 0u);
    ASSERT_NO_FATAL_FAILURE(Selectionner("Fete du sport"));
    // Counted before the deletion: one less at the end means that the item went and that the
    // command did not create it again.
    const size_t items = NombreItems();
    {
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
            // Runs while the command waits for the choice, so the item was still there when the
            // command started and is gone when the category comes back. The record must be made
            // current first, because the deletion takes no argument.
            const auto i = Item("Fete du sport");
            ASSERT_TRUE(i && InformationDiversePlacerParIdent(i->Ident));
            InformationDiverseSupprimer();
            ::essai::ChoisirDansLaSelection(d, autre);
        });
        FicheMenus()->ExecuterCommande("CmdChangerCategorieInfoDiverse", 0);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_FALSE(Item("Fete du sport"));
    EXPECT_EQ(NombreItems(), items - 1) << "no item written back";
    EXPECT_EQ(RangeeDe("Fete du sport"), -1);
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee(), nullptr);
    ASSERT_NE(FicheAffInternetListeInfosDiverses(), nullptr);
    EXPECT_EQ(FicheAffInternetListeInfosDiverses()->LabelAvis->Caption(), TraduireCle("EcnAffInternetListeInfosDiversesSupprimeeAilleurs"));
}

TEST_F(CasListeActualitesDemo, PasDeLigneDeCreationSansCategorieNiEnConsultation) {
    // the news editor, the program started in consultation
    ASSERT_NO_FATAL_FAILURE(OuvrirRedacteur({"/consultation"}));
    // The right to enter news is there and only the access mode is missing, so the absent creation
    // row below is due to consultation and not to the user's profile.
    ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieActualites());
    ASSERT_FALSE(ModeAccesEnModification());
    ASSERT_TRUE(PageNetVisible(kPageNetActualites));
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    const size_t items = NombreItems();
    EXPECT_EQ(Liste()->FixedRows(), 1);
    // Row 1 is the creation row when the list has two fixed rows. Here only one is fixed, and a
    // double click at the same place must open no entry.
    EXPECT_EQ(::essai::RepondreSaisies({}, [] { DoubleCliquer(kColTitre, 1); }), 0);
    EXPECT_EQ(NombreItems(), items);
    EXPECT_FALSE(FicheAffInternetListeInfosDiverses()->PanelBoutons->isVisible());
}

TEST_F(CasListeActualitesDemo, PasDeLigneDeCreationSansCategorie) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSurLeJour());
    // Two fixed rows to begin with, so the drop to one below comes from the category being
    // withdrawn.
    ASSERT_EQ(Liste()->FixedRows(), 2);
    // the categories panel has none to give
    ListeInfosDiversesChoisirCategorie(0);
    EXPECT_EQ(Liste()->FixedRows(), 1);
    const size_t items = NombreItems();
    EXPECT_EQ(::essai::RepondreSaisies({}, [] { DoubleCliquer(kColTitre, 1); }), 0);
    EXPECT_EQ(NombreItems(), items);
}

// The view's buttons: the entry first, the answers and back, the list's own button hidden; a click
// while the creation row is typed in ends the entry (the item is made) and leaves the mode.
TEST_F(CasListeActualitesDemo, BoutonsDesModesEtSaisieEnCours) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSurLeJour());
    TFicheAffichageInternetInfosDiverses* v = FicheAffichageInternetInfosDiverses();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(ModeInfosDiverses(), kModeInfosDiversesSaisie);
    EXPECT_TRUE(v->BtnAfficherSaisieInfosDiverses->Down());
    EXPECT_FALSE(v->BtnAfficherListeInfosDiverses->isVisible());
    EXPECT_TRUE(v->BtnAfficherReponsesInfosDiverses->isVisible());
    EXPECT_EQ(v->BtnAfficherSaisieInfosDiverses->Hint(), TraduireCle("EcnAffInternetActualitesHint2"));
    struct Cas {
        TVyxSpeedButton* Bouton;
        int Mode;
        bool Boutons, Modifier, Secondaire;
    };
    // every change of mode has the main window lay its view out again
    ::essai::GardeCrochet<std::function<int(bool)>> adapter{CoquilleEcrans.AdapterTailleEcran};
    int misesEnPage = 0;
    // The init capture copies the program's hook before the assignment replaces it, so the wrapper
    // calls the former one and not itself. Only forced layouts are counted.
    CoquilleEcrans.AdapterTailleEcran = [programme = CoquilleEcrans.AdapterTailleEcran, &misesEnPage](bool forcer) {
        if (forcer) ++misesEnPage;
        return programme(forcer);
    };
    // The view starts in entry mode, so the answers come first: each click is then a real change
    // of mode. The flags are the expected visibility of the button panel, the modify button and
    // the secondary panel.
    for (const Cas& c : {Cas{v->BtnAfficherReponsesInfosDiverses, kModeInfosDiversesReponses, false, false, true},
                         Cas{v->BtnAfficherSaisieInfosDiverses, kModeInfosDiversesSaisie, true, true, true}}) {
        SCOPED_TRACE(c.Mode);
        const int avant = misesEnPage;
        ASSERT_NO_FATAL_FAILURE(CliquerWidget(c.Bouton));
        // Compared with the count before the click, not with a fixed number: a change of mode may
        // lay the view out more than once.
        EXPECT_GT(misesEnPage, avant) << "the main window's layout refreshed";
        EXPECT_EQ(ModeInfosDiverses(), c.Mode);
        EXPECT_EQ(ListeInfosDiversesVue(), c.Mode);
        EXPECT_TRUE(c.Bouton->Down());
        TFicheAffInternetListeInfosDiverses* e = FicheAffInternetListeInfosDiverses();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->PanelBoutons->isVisible(), c.Boutons);
        EXPECT_EQ(e->BoutonModifierInfosDiverses->isVisible(), c.Modifier);
        EXPECT_EQ(e->PanelaffichageSecondaire->isVisible(), c.Secondaire);
        EXPECT_NE(FicheAffInternetListeCategories, nullptr);
        EXPECT_TRUE(FicheAffInternetListeCategories->ListeCategories->isVisible()) << "the categories beside the list";
    }

    // a selection kept from one mode to the next
    ASSERT_EQ(TaperDansLigneCreation("Conseil de classe"), 1);
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(v->BtnAfficherReponsesInfosDiverses));
    ASSERT_NE(ListeInfosDiversesLigneSelectionnee(), nullptr);
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee()->Titre, "Conseil de classe");
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(v->BtnAfficherSaisieInfosDiverses));

    // the answers button clicked while a title is typed in the creation row
    bool tape = false;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        TChampsSaisieSimple* champ = ChampSaisieSimple.data();
        // The first ticks may come before the entry field exists or is shown; they are let pass
        // until it can be typed in.
        if (tape || !champ || !champ->isVisible()) return;
        // Set before the keys are sent, so that a tick arriving while they are handled does not
        // type the title a second time.
        tape = true;
        QTest::keyClicks(champ, "Reunion des parents");
        TVyxSpeedButton* b = FicheAffichageInternetInfosDiverses()->BtnAfficherReponsesInfosDiverses;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    });
    // Started before the double click, because the typing has to happen while DoubleCliquer is
    // still running with the entry open; it is stopped as soon as that call returns.
    minuteur.start(5);
    DoubleCliquer(kColTitre, 1);
    minuteur.stop();
    essai_coquille::TournerJusquAOisivete();
    // Without this, a timer that never found the field would go unexplained in the checks that
    // follow.
    EXPECT_TRUE(tape);
    EXPECT_TRUE(Item("Reunion des parents")) << "the entry was ended, not dropped";
    // The click was used up in ending the entry: the mode stays on entry and neither button
    // changes state.
    EXPECT_EQ(ModeInfosDiverses(), kModeInfosDiversesSaisie) << "and the click did nothing else";
    EXPECT_TRUE(FicheAffichageInternetInfosDiverses()->BtnAfficherSaisieInfosDiverses->Down());
    EXPECT_FALSE(FicheAffichageInternetInfosDiverses()->BtnAfficherReponsesInfosDiverses->Down());
}

} // namespace cas_liste_actualites_demo
} // namespace
} // namespace tvl::essai_demo
